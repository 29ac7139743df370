#include "engine/calculation_run.h"

#include <array>

#include "engine/scheme_frame.h"
#include "grid/grid_editors.h"
#include "grid/grid_navigation.h"
#include "kinds/calc_kind_setup.h"
#include "number_format.h"
#include "state/variable_list.h"

namespace ovalto {

namespace {

// The cold heat-flow kinds size against a heat gain, which only a negative
// norm expresses.
bool HasWrongSign(CalcSession& session) {
  const int code = session.CalcKindCode;
  if (code != 21121 && code != 21211 && code != 51121 && code != 52121) return false;
  return session.Variables.GetVariable(ListHasVariable(session.VariableList, "QL") ? "QL" : "Qf") >= 0;
}

void WarnOfWrongSign(CalcSession& session) {
  session.Messages.Show(MessageType::Warning,
                        "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !",
                        kButtonCancel);
}

// The annual cost shown is that of the thickness shown, the series step the
// cheapest one went up to, as the cost chart gives it.
void ShowCostOfShownThickness(CalcSession& session, const EngineState& state) {
  if (session.SoughtVariable != "Egod") return;
  const double thickness = session.Variables.GetVariable("Wiz");
  for (const ThicknessStep& step : state.StdThicknessTable) {
    if (step.ThicknessMm == thickness) {
      session.Variables.SetVariable("Egod", "!", RoundHalfEven(step.Series1Value, 2));
      return;
    }
  }
}

// A calculated thickness goes up to the next step of the object's series;
// a pipe over 35 mm takes no tube thinner than 9 mm.
void RoundThicknessToSeries(CalcSession& session, const EngineState& state) {
  VariableTable& variables = session.Variables;
  double thickness = variables.GetVariable("Wiz");
  if (thickness < 1) {
    variables.SetVariable("Wiz", "!", 0);
    session.Messages.Show(MessageType::Warning,
                          "Требуемая толщина изоляции менее 1 мм.\r\rПроверьте введенные данные для расчета !",
                          kButtonOk);
    return;
  }
  const std::uint8_t series = ObjectShape(session) < kShapeRoundDuct ? kPipeTankSeries : kDuctSeries;
  for (std::size_t i = 1; i < state.StdThicknessTable.size(); ++i) {
    const ThicknessStep& step = state.StdThicknessTable[i];
    if ((step.SeriesFlags & series) && step.ThicknessMm >= thickness) {
      thickness = step.ThicknessMm;
      variables.SetVariable("Wiz", "!", thickness);
      break;
    }
  }
  if (ListHasVariable(session.VariableList, "Dn") && variables.GetVariable("Dn") > 35 && thickness < 9) {
    variables.SetVariable("Wiz", "!", 9);
  }
}

// The values of this run become the defaults the grid shows next time, a
// calculated thickness rounded to the series. A run that did not complete
// gives only the inputs its check took from the grid: the rest, a given
// thickness it refused or a thickness it did not calculate among them, keep
// the values remembered before.
void RememberValues(CalcSession& session, bool completed) {
  VariableTable& variables = session.Variables;
  auto& records = variables.Records();
  const std::array<int, 2> sought = SoughtIndices(session);
  // A pipe's additional losses follow from its material and diameter each
  // time its grid is built; a kind without the material list keeps its own,
  // which a pipe's never replaces.
  const VariableRecord* pipeLosses = variables.VariableRow("Ms_") > 0 ? variables.Find("Kdp") : nullptr;
  for (std::size_t index = 0; index < records.size(); ++index) {
    VariableRecord& record = records[index];
    if (record.GridRow <= 0 || &record == pipeLosses) continue;
    const auto at = static_cast<int>(index);
    if (completed || (at < session.CheckedBefore && at != sought[0] && at != sought[1])) {
      record.RememberedText = record.ValueType == 'F' ? variables.NumberText(record) : record.Text;
    }
  }
}

// With the thickness given, a condensation kind finds the humidity its
// surface keeps dry; the dew point beside it is derived from that humidity
// as the grid derives one from a typed humidity. The derivation leaves the
// run's chart and reports offered.
void DeriveDewPointOfFoundHumidity(CalcSession& session, CalculationEngine& engine) {
  const int dewPoint = DewPointIndex(session);
  if (ScanMode(session) != ThicknessMode::Given || dewPoint < 0) return;
  const VariableRecord& record = session.Variables.Records()[static_cast<std::size_t>(dewPoint)];
  if (record.GridRow <= 0) return;
  const OutputControls outputs = engine.State.Outputs;
  engine.CalculateScheme(record.Name);
  engine.State.Outputs = outputs;
}

// The first press for a kind steps down to the last row; each step leaves
// a row, which derives what lies below it.
void StepThroughGrid(CalcSession& session) {
  while (session.Grid.CurrentRow < session.Grid.RowCount() - 1) {
    const int row = session.Grid.CurrentRow;
    SelectNextInputRow(session, true);
    if (session.Grid.CurrentRow == row) break;
  }
}

// The grid derives nothing while a run steps through it and checks its
// inputs. Every way the run ends lets the grid derive again.
class CalculatingMark {
 public:
  explicit CalculatingMark(CalcSession& session) : session_(session) { session_.CalkTag = 1; }
  ~CalculatingMark() { session_.CalkTag = 0; }
  CalculatingMark(const CalculatingMark&) = delete;
  CalculatingMark& operator=(const CalculatingMark&) = delete;

 private:
  CalcSession& session_;
};

// The check, the sign rule of the cold kinds and the engine's full run. A
// failed check or a failed run has said what is wrong; no thickness was
// computed, so neither the sign rule nor the thickness messages follow.
enum class RunEnd { Completed, Failed, WrongSign };

RunEnd CheckAndCalculate(CalcSession& session, CalculationEngine& engine) {
  const CalculatingMark calculating(session);
  // A calculated thickness meets the typed norm, so a norm of the wrong
  // sign is refused before anything is computed. A given thickness yields
  // the flow: its sign is known only after the run, whose result is then
  // not offered beside the warning.
  const bool normTyped = ScanMode(session) == ThicknessMode::Calculated;
  try {
    if (engine.ValidateInputs(true) != kAllInputsValid) return RunEnd::Failed;
    if (normTyped && HasWrongSign(session)) {
      WarnOfWrongSign(session);
      return RunEnd::WrongSign;
    }
    RunScheme(session, engine.State, "");
  } catch (const CalculationFailure& failure) {
    session.Messages.Show(MessageType::Warning, failure.what(), kButtonCancel);
    return RunEnd::Failed;
  }
  if (!normTyped && HasWrongSign(session)) {
    engine.State.Outputs = {};
    WarnOfWrongSign(session);
    return RunEnd::WrongSign;
  }
  return RunEnd::Completed;
}

}  // namespace

bool RunCalculation(CalcSession& session, CalculationEngine& engine, const std::function<void(bool busy)>& busy) {
  // The press is one action, however many rows its first time steps through.
  const UserAction press(session.Messages);
  VariableTable& variables = session.Variables;
  SelectNextInputRow(session, true);
  if (session.CbarTag != session.CalcKindCode) {
    if (busy) busy(true);
    StepThroughGrid(session);
    if (busy) busy(false);
    session.CbarTag = session.CalcKindCode;
  }

  const RunEnd end = CheckAndCalculate(session, engine);
  // No result came of this run: none of an earlier run or kind stays shown.
  if (end != RunEnd::Completed) ClearSoughtResults(session);
  if (end == RunEnd::WrongSign) return false;
  const bool completed = end == RunEnd::Completed;
  session.Grid.bbGetKT.Tag = 0;

  if (completed && ScanMode(session) == ThicknessMode::Calculated) {
    if (variables.GetVariable("Wiz") >= 120) {
      engine.State.Outputs.Print = false;
      engine.State.Outputs.Excel = false;
      session.Messages.Show(
          MessageType::Warning,
          "Рассчитанная толщина изоляции превышает 120 мм.\r\rПроверьте введенные данные для расчета !", kButtonCancel);
    }
    RoundThicknessToSeries(session, engine.State);
    ShowCostOfShownThickness(session, engine.State);
  }
  if (completed) DeriveDewPointOfFoundHumidity(session, engine);
  RememberValues(session, completed);
  return completed;
}

}  // namespace ovalto
