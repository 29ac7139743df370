#include "engine/temperature_change.h"

#include <algorithm>
#include <cmath>

namespace ovalto {

double EndTemperature(TemperatureLaw law, double start, double ambient, double transferUnits) {
  if (law == TemperatureLaw::Exponential) {
    // Over e^-x: a long run with a small flow has x past the range of e^x,
    // and its end is the ambient.
    return Finite(ambient + (start - ambient) * Exp(-transferUnits));
  }
  // The heat given off follows the mean of the start and end differences.
  const double linear = Div(2 * start - transferUnits * start + 2 * transferUnits * ambient, transferUnits + 2);
  return start >= ambient ? std::max(linear, ambient) : std::min(linear, ambient);
}

TemperatureLaw LawForEnd(double start, double ambient, double end) {
  const double endDifference = end - ambient;
  const double ratio = endDifference == 0 ? 2 : (start - ambient) / endDifference;
  return !std::isfinite(ratio) || ratio >= 2 ? TemperatureLaw::Exponential : TemperatureLaw::Linear;
}

}  // namespace ovalto
