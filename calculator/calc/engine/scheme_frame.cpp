/*
 * Implements the shared frame of the scheme sections: checked powers, forced writes of results,
 * the opening steps and the rules for keeping a scanned candidate. OpenScheme sets the layer's
 * mean temperature and conductivity, and it answers a substance or conductivity derivation. The
 * two openings call it, then reload their working values from the grid. OuterCoefficientStep ends
 * every other derivation before a scan. OfferCandidate and OfferMeeting keep their result in
 * Engine.BestValue and BestThickness, each starting from its own sentinel, and FinishScan writes
 * the kept thickness back.
 */
#include "engine/scheme_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tables/reference_tables.h"

namespace ovalto {

void FailCalculation() { throw CalculationFailure(); }

// An exponent of 0 gives 1 for any base. Base 0 with a negative exponent fails, and so does a
// negative base with a fractional exponent: Power(-8, 0.5) fails, while Power(-8, 2) gives 64.
double Power(double base, double exponent) {
  if (exponent == 0) return 1;
  if (base == 0) {
    if (exponent > 0) return 0;
    FailCalculation();
  }
  if (base < 0 && std::trunc(exponent) != exponent) FailCalculation();
  return Finite(std::pow(base, exponent));
}

void SchemeRun::Write(std::string_view name, double value) { Session.Variables.SetVariable(name, "!", Finite(value)); }

bool OpenScheme(SchemeRun& run, double layerMeanTemperature, double lineTestTemperature,
                std::initializer_list<std::string_view> substanceNames) {
  EngineState& engine = run.Engine;
  engine.Tm = layerMeanTemperature;
  if (const InsulationTypeRecord* line = FindInsulationType(run.Session.Grid.cbTI.SelectedText())) {
    // Below 20 °C the lines' conductivities meet; the datasheets give one value.
    engine.Liz = lineTestTemperature < 20 ? 0.035 : line->LambdaSlope * engine.Tm + line->Lambda0;
    engine.OuterRadiationCoefficient = line->RadiationCoefficient;
  }

  // The property depends on the derived name: Pb takes density, Cp heat capacity and Rb freezing
  // heat, and any other name takes the freezing point. This branch returns false even when no
  // substance is selected.
  if (std::find(substanceNames.begin(), substanceNames.end(), run.DerivedName) != substanceNames.end()) {
    // Without a substance there is nothing to derive, and a derivation
    // never goes on into the whole scheme.
    if (const SubstanceRecord* substance = FindSubstance(run.Session.Grid.cbVV.SelectedText())) {
      const double value = run.Derives("Pb")   ? substance->Density
                           : run.Derives("Cp") ? substance->HeatCapacity
                           : run.Derives("Rb") ? substance->FreezingHeat
                                               : substance->FreezingPoint;
      run.Write(run.DerivedName, value);
    }
    return false;
  }

  if (run.Derives("Liz")) {
    run.Write("Liz", engine.Liz);
    return false;
  }
  return true;
}

bool OpenAtSubstanceTemperature(SchemeRun& run, std::initializer_list<std::string_view> substanceNames) {
  const double tb = run.Var("Tb");
  // The layer's mean temperature lies between the substance and 40 °C: a Tb of 150 gives 95.
  if (!OpenScheme(run, (tb + 40) / 2, tb, substanceNames)) return false;
  // This overwrites the conductivity OpenScheme computed with the grid's value.
  run.Engine.Liz = run.Var("Liz");
  run.Engine.Tb = tb;
  run.Engine.Tn = run.Var("Tn");
  return true;
}

bool OpenAtStartTemperature(SchemeRun& run, std::initializer_list<std::string_view> substanceNames) {
  const double t1 = run.Var("T1");
  const double tn = run.Var("Tn");
  if (!OpenScheme(run, (t1 + tn) / 2, t1, substanceNames)) return false;
  run.Engine.Liz = run.Var("Liz");
  run.Engine.T1 = t1;
  run.Engine.T2 = run.Var("T2");
  run.Engine.Tn = tn;
  return true;
}

bool OuterCoefficientStep(SchemeRun& run) {
  CalcOuterCoefficient(run.Session, run.Engine);
  if (run.Derives("An")) {
    run.Write("An", run.Engine.An);
    return false;
  }
  // Every derivation is answered by now; one the scheme does not make ends
  // here rather than running the scan over inputs not yet given.
  if (!run.DerivedName.empty()) return false;
  run.Engine.An = run.Var("An");
  return true;
}

double PipeWallResistance(double outerDiameterMm, double boreMm, double wallConductivity) {
  if (wallConductivity == 0) return 0;
  return Div(Ln(Div(outerDiameterMm, boreMm)), 2 * std::numbers::pi * wallConductivity);
}

ThicknessMode ScanMode(const CalcSession& session) {
  return session.Grid.cbWI.ItemIndex == 0 ? ThicknessMode::Calculated : ThicknessMode::Given;
}

namespace {
// OfferCandidate tests BestValue against kNothingKept, and OfferMeeting against kNotMetYet.
constexpr double kNothingKept = -77777;
constexpr double kNotMetYet = 77777;
}  // namespace

void StartSmallestCriterion(EngineState& engine) { engine.BestValue = kNothingKept; }

bool OfferCandidate(EngineState& engine, double criterion, double thicknessMm, bool passes) {
  // The result is discarded; the call only fails the run on inf or nan.
  Finite(criterion);
  // While nothing is kept, an offer is taken even when passes is false.
  if (engine.BestValue != kNothingKept && !(passes && criterion < engine.BestValue)) return false;
  engine.BestValue = criterion;
  engine.BestThickness = thicknessMm;
  return true;
}

bool WithinNorm(double heatFlow, double norm) {
  if (norm == 0) return heatFlow == 0;
  return std::abs(heatFlow) <= std::abs(norm);
}

double ResistanceForNorm(double driving, double norm) { return std::abs(Div(driving, norm)); }

void StartThinnestMeeting(EngineState& engine) {
  engine.BestValue = kNotMetYet;
  engine.BestThickness = 120;
}

void OfferMeeting(EngineState& engine, double thicknessMm, bool meets) {
  // Once a step has met, BestValue is 0, so later offers are ignored and the first meeting step in
  // scan order stays.
  if (engine.BestValue != kNotMetYet || !meets) return;
  engine.BestValue = 0;
  engine.BestThickness = thicknessMm;
}

bool EndTemperatureMeets(double start, double ambient, double end, double required) {
  // With start 90, ambient 10 and required 60, an end of 62 meets and 58 does not.
  return start >= ambient ? end >= required : end <= required;
}

void FinishScan(SchemeRun& run, double thicknessMm, std::uint8_t chartMode) {
  // In the given mode, Wiz keeps the thickness the user typed.
  if (ScanMode(run.Session) == ThicknessMode::Calculated) run.Write("Wiz", thicknessMm);
  run.Engine.Outputs.ChartButton = true;
  run.Engine.ChartMode = chartMode;
}

}  // namespace ovalto
