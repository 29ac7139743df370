// How a substance flowing along a pipe or a duct approaches the ambient.
// A run's transfer units are the heat conductance of its whole length over
// the heat capacity of the flow, kdp * 3.6 * L / (cp * G * SumR) on a pipe.
#pragma once

#include "engine/scheme_frame.h"

namespace ovalto {

enum class TemperatureLaw { Exponential, Linear };

// The end temperature after the given transfer units. The linear law holds
// for small changes only: where it would carry the substance past the
// ambient, the substance ends at the ambient.
double EndTemperature(TemperatureLaw law, double start, double ambient, double transferUnits);

// The law for a change from start to end: the exponential one from half the
// start difference on, r = (start - ambient) / (end - ambient) >= 2, and
// where that division fails (r := 2); the linear one below.
TemperatureLaw LawForEnd(double start, double ambient, double end);

// One law for the whole run, which every step of the chart follows: a law
// chosen step by step lets a thicker layer end further from the start where
// it switches. In the calculated mode the required end chooses it. With a
// given thickness the bare pipe's exponential end does, the same for every
// thickness given on the same inputs, so that a thicker layer never ends
// further from the start; as the exponential end is never nearer the
// ambient than the linear one, a calculated thickness given back still
// meets its requirement.
// transferUnitsAt(thicknessMm) gives the run's transfer units under a layer.
template <class TransferUnitsAt>
TemperatureLaw LawOfTheRun(const SchemeRun& run, double start, double ambient, double requiredEnd,
                           TransferUnitsAt&& transferUnitsAt) {
  if (ScanMode(run.Session) == ThicknessMode::Calculated) return LawForEnd(start, ambient, requiredEnd);
  const double bareUnits = transferUnitsAt(0.0);
  return LawForEnd(start, ambient, EndTemperature(TemperatureLaw::Exponential, start, ambient, bareUnits));
}

}  // namespace ovalto
