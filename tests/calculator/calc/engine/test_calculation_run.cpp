#include "engine/calculation_run.h"

#include <gtest/gtest.h>

#include "engine_inputs.h"
#include "grid/grid_editors.h"
#include "grid/grid_navigation.h"
#include "grid/input_editors.h"
#include "kind_picker.h"
#include "kinds/calc_kinds.h"
#include "recording_message_boxes.h"
#include "tables/climate_tables.h"

namespace ovalto {
namespace {

using testing::Given;
using testing::kCannotCalculate;
using testing::kThickerThan120;
using testing::kThinnerThan1;
using testing::PipeInputs;
using testing::Shows;
using testing::TankInputs;

TEST(CalculationRun, ColdHeatFlowNeedsANegativeNorm) {
  HeadlessInputs in = PipeInputs(21121);
  in.Texts["Tb"] = "5";
  in.Texts["QL"] = "0";
  HeadlessResult result = RunHeadless(in);
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_EQ(result.Messages[0].Text,
            "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !");
  // The run ends there: no thickness message follows.
}

TEST(CalculationRun, WrongSignComputesNothing) {
  // A positive norm on a cold kind is refused before the engine runs: the
  // thickness stays as it was before the press, and nothing can be printed.
  for (const int kind : {21121, 21211, 51121, 52121}) {
    HeadlessInputs in = kind == 52121 ? TankInputs(kind) : PipeInputs(kind);
    in.Texts["Tb"] = "5";
    in.Texts[kind == 52121 ? "Qf" : "QL"] = "40";
    HeadlessResult result = RunHeadless(in);
    ASSERT_EQ(result.Messages.size(), 1u) << kind;
    EXPECT_EQ(result.Messages[0].Text,
              "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !");
    EXPECT_EQ(result.Cells["Wiz"], "") << kind;
    EXPECT_FALSE(result.Outputs.ChartButton || result.Outputs.Print || result.Outputs.Excel) << kind;
  }
  // A given thickness yields the flow, here a loss of a pipe warmer than
  // the room: neither is that result offered beside the warning.
  HeadlessInputs warm = Given(PipeInputs(21121), "20");
  warm.Texts["Tb"] = "30";
  const HeadlessResult result = RunHeadless(warm);
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_EQ(result.Messages[0].Text,
            "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !");
  EXPECT_FALSE(result.Outputs.ChartButton || result.Outputs.Print || result.Outputs.Excel);
}

TEST(CalculationRun, FailedCheckEndsTheRunWithItsOwnMessage) {
  HeadlessInputs in = PipeInputs(11111);
  in.Texts["QL"] = "";
  HeadlessResult result = RunHeadless(in);
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_EQ(result.Messages[0].Text, "Укажите корректное значение 'Тепловой поток, Вт/м' !");
  // No thickness was computed: the cell keeps its text.
  EXPECT_EQ(result.Cells["Wiz"], "");
  EXPECT_FALSE(result.Outputs.Print || result.Outputs.ChartButton);
}

TEST(CalculationRun, FailedEngineRunIsNotFollowedByAThicknessMessage) {
  HeadlessInputs in = PipeInputs(11111);
  in.Texts["QL"] = "40";
  in.Texts["Wst"] = "30";  // no bore left
  HeadlessResult result = RunHeadless(in);
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_EQ(result.Messages[0].Text, kCannotCalculate);
}

TEST(CalculationRun, ColdNormOfZeroIsOutOfReach) {
  // No layer stops the heat gain of a cold pipe entirely.
  HeadlessInputs in = PipeInputs(31111);
  in.Texts["Tb"] = "5";
  in.Texts["Tn"] = "20";
  in.Texts["QL"] = "0";
  HeadlessResult result = RunHeadless(in);
  EXPECT_TRUE(Shows(result, kThickerThan120));
  EXPECT_FALSE(Shows(result, kThinnerThan1));
  EXPECT_EQ(result.Cells["Wiz"], "120");

  in.KindCode = 21121;  // the sign rule of the cold kinds speaks first
  result = RunHeadless(in);
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_EQ(result.Messages[0].Text,
            "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !");
}

TEST(CalculationRun, SurfaceLimitBelowTheAmbientIsOutOfReach) {
  HeadlessInputs in = PipeInputs(11112);
  in.Texts["Tn"] = "30";
  in.Texts["Tp"] = "25";
  HeadlessResult result = RunHeadless(in);
  EXPECT_TRUE(Shows(result, kThickerThan120));
  EXPECT_FALSE(Shows(result, kThinnerThan1));
  EXPECT_EQ(result.Cells["Wiz"], "120");
}

TEST(CalculationRun, FailedEngineRunIsAWarningNeverAnInfinity) {
  // A wall as thick as the pipe's radius leaves no bore: Rin divides by 0.
  HeadlessInputs in = Given(PipeInputs(11111), "20");
  in.Texts["Wst"] = "30";
  HeadlessResult result = RunHeadless(in);
  ASSERT_FALSE(result.Messages.empty());
  EXPECT_EQ(result.Messages[0].Text, kCannotCalculate);
  for (const auto& [name, text] : result.Cells) {
    EXPECT_EQ(text.find("INF"), std::string::npos) << name;
    EXPECT_EQ(text.find("NAN"), std::string::npos) << name;
  }
}

TEST(CalculationRun, SaturatedAirWetsOnlyASurfaceColderThanItself) {
  // Air at 100 % condenses on a surface colder than itself whatever the
  // layer; on a warmer one, outside a pipe or a wall or inside a duct, it
  // needs none, as below 100 %.
  for (const int kind : {21123, 52123, 31226, 31326}) {
    const bool outside = kind % 10 == 3;
    HeadlessInputs in;
    in.KindCode = kind;
    in.Texts = {{"Dn", "60"},  {"Dv", "250"}, {"Lv", "400"},
                {"Hv", "200"}, {"Wb", "5"},   {"W", "3"},
                {"Tb", "20"},  {"Tn", "20"},  {outside ? "Vla" : "Vlv", "100"}};
    for (const bool colder : {true, false}) {
      in.Texts[outside ? "Tb" : "Tn"] = colder ? "5" : "35";
      EXPECT_TRUE(Shows(RunHeadless(in), colder ? kThickerThan120 : kThinnerThan1)) << kind << colder;
    }
  }
}

TEST(CalculationRun, EveryHeatFlowKindComparesTheFlowWithTheNormBySize) {
  // A norm of either sign gives the same thickness, whichever way the heat
  // flows: into cold pipes and ducts, out of a hot pipe and a tank.
  for (const int kind : {31111, 31211, 31311, 11111, 11211}) {
    const bool cold = kind / 10000 == 3;
    HeadlessInputs in;
    in.KindCode = kind;
    in.Texts = {{"Dn", "60"}, {"De", "200"}, {"Lv", "400"}, {"Hv", "200"}, {"Wb", "5"}, {"Tb", cold ? "7" : "90"}};
    const char* norm = kind == 11211 ? "Qf" : "QL";
    in.Texts[norm] = cold ? "10" : "40";
    const double thickness = RunHeadless(in).Values["Wiz"];
    in.Texts[norm] = cold ? "-10" : "-40";
    EXPECT_DOUBLE_EQ(RunHeadless(in).Values["Wiz"], thickness) << kind;
    EXPECT_GE(thickness, 1) << kind;
  }
}

class CalculationRunSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session.Engine = &engine;
    PickCalcKind(session, 11111, [] {});
    for (auto [name, text] : PipeInputs(11111).Texts) {
      const VariableRecord* record = session.Variables.Find(name);
      if (record->InputKind == 12) session.Grid.cbVD.Text = text;
      if (record->InputKind == 13) session.Grid.cbTS.Text = text;
      if (record->InputKind == 0) session.Grid.SetCell(record->GridRow, text);
    }
    session.Grid.SetCell(session.Variables.VariableRow("QL"), "40");
    // Not the first press, and the user left the last row: nothing is
    // derived over the inputs.
    session.CbarTag = session.CalcKindCode;
    session.Grid.CurrentRow = session.Grid.Tag = session.Grid.RowCount() - 1;
    messages.Shown.clear();
  }

  testing::RecordingMessageBoxes messages;
  CalcSession session{messages};
  CalculationEngine engine{session};
};

TEST_F(CalculationRunSession, RunRemembersItsInputsAndReleasesTheChosenCoefficient) {
  session.Grid.bbGetKT.Tag = 1;
  RunCalculation(session, engine);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(session.CalkTag, 0);
  EXPECT_EQ(session.Grid.bbGetKT.Tag, 0);
  EXPECT_EQ(session.Variables.Find("Tb")->RememberedText, "90");
  EXPECT_EQ(session.Variables.Find("Kdp")->RememberedText, "1,1");  // a pipe's own is derived at each build
  EXPECT_EQ(session.Variables.Find("Wiz")->RememberedText, "20");   // as shown, rounded to the series
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Wiz"), 20);
  EXPECT_EQ(session.Variables.Find("Ti_")->RememberedText, "KALDERON Vardo");
}

TEST_F(CalculationRunSession, ColdSignStopRemembersNothing) {
  session.CalcKindCode = 21121;
  session.Grid.SetCell(session.Variables.VariableRow("Tb"), "5");
  session.Grid.SetCell(session.Variables.VariableRow("QL"), "5");
  RunCalculation(session, engine);
  EXPECT_EQ(session.Variables.Find("Tb")->RememberedText, "");
}

// A calculation screen with the real engine, on which the user enters values
// with the mouse: a click on the cell, then the value.
class CalculationRunByMouse : public ::testing::Test {
 protected:
  void SetUp() override { session.Engine = &engine; }

  void Choose(int kind) {
    session.PageTag = PageOfKind(kind);
    PickCalcKind(session, kind, [] {});
  }
  void ClickAndType(const std::string& name, const std::string& text) {
    const int row = session.Variables.VariableRow(name);
    SetGridRow(session, row);
    session.Grid.SetCell(row, text);
  }
  std::size_t Boxes() const { return messages.Shown.size() + messages.RaisedErrors.size(); }
  const std::string& Cell(const std::string& name) const {
    return session.Grid.Values.at(static_cast<std::size_t>(session.Variables.VariableRow(name)));
  }
  // A steel pipe outdoors priced at the defaults of its grid.
  void PricePipeOutdoors() {
    HeadlessInputs pipe;
    pipe.KindCode = 11120;
    pipe.Texts = {{"Dn", "57"}, {"Tb", "90"}, {"Tn", "-5"}, {"W", "3"}};
    Choose(pipe.KindCode);
    FillGrid(session, pipe);
    ASSERT_TRUE(RunCalculation(session, engine));
    ASSERT_NE(Cell("Egod"), "");
  }

  testing::RecordingMessageBoxes messages;
  CalcSession session{messages};
  CalculationEngine engine{session};
};

TEST_F(CalculationRunByMouse, AfterTheSignWarningTheGridDerivesAgain) {
  // A cold tank: a positive norm at 40 °C first; then the user mends the
  // temperature and the norm and presses again. The run takes the
  // conductivity of a cold substance and sizes as a fresh run does.
  HeadlessInputs in;
  in.KindCode = 52121;
  in.Texts = {{"Tb", "40"}, {"Qf", "40"}};
  Choose(in.KindCode);
  FillGrid(session, in);
  RunCalculation(session, engine);
  ASSERT_EQ(messages.Shown.size(), 1u);
  ASSERT_EQ(messages.Shown[0].Text,
            "Для этого типа расчета необходимо указать\rотрицательное значение теплового потока !");

  ClickAndType("Tb", "10");
  ClickAndType("Qf", "-8");
  RunCalculation(session, engine);
  in.Texts = {{"Tb", "10"}, {"Qf", "-8"}};
  HeadlessResult fresh = RunHeadless(in);
  EXPECT_DOUBLE_EQ(fresh.Values["Liz"], 0.035);
  EXPECT_EQ(session.Variables.GetVariable("Liz"), fresh.Values["Liz"]);
  EXPECT_EQ(session.Variables.GetVariable("Wiz"), fresh.Values["Wiz"]);
  EXPECT_EQ(fresh.Values["Wiz"], 50);
}

TEST_F(CalculationRunByMouse, TheValueMendedAfterAFailedCheckDerivesAgain) {
  // Too cold for a heating pipe: the check takes the user to the row of the
  // substance's temperature, where the value is mended and "Расчет" pressed.
  HeadlessInputs in = PipeInputs(11111);
  in.Texts.erase("Liz");
  in.Texts.erase("An");
  in.Texts["Tb"] = "10";
  in.Texts["QL"] = "40";
  Choose(in.KindCode);
  FillGrid(session, in);
  RunCalculation(session, engine);
  ASSERT_EQ(messages.Shown.size(), 1u);
  ASSERT_EQ(session.Grid.CurrentRow, session.Variables.VariableRow("Tb"));

  session.Grid.SetCell(session.Grid.CurrentRow, "90");
  RunCalculation(session, engine);
  in.Texts["Tb"] = "90";
  HeadlessResult fresh = RunHeadless(in);
  EXPECT_DOUBLE_EQ(fresh.Values["Liz"], 0.048);
  EXPECT_EQ(session.Variables.GetVariable("Liz"), fresh.Values["Liz"]);
  EXPECT_EQ(session.Variables.GetVariable("An"), fresh.Values["An"]);
  EXPECT_EQ(session.Variables.GetVariable("Wiz"), fresh.Values["Wiz"]);
  EXPECT_EQ(messages.Shown.size(), 1u);
}

TEST_F(CalculationRunByMouse, AThicknessIsShownOnlyAsTheResultOfARunOfTheKindOnScreen) {
  const auto chooseMode = [this](int item) {
    SelectItem(session.Grid.cbWI, item);
    cbWIChange(session);
  };
  // An outdoor tank sized to the series' 110 mm, then a cold tank indoors.
  HeadlessInputs outdoor;
  outdoor.KindCode = 52211;
  outdoor.Texts = {{"De", "1000"}, {"He", "2000"}, {"Tb", "90"}, {"Tn", "-10"}, {"W", "3"}, {"Qf", "50"}};
  Choose(outdoor.KindCode);
  FillGrid(session, outdoor);
  ASSERT_TRUE(RunCalculation(session, engine));
  ASSERT_EQ(Cell("Wiz"), "110");

  HeadlessInputs cold;
  cold.KindCode = 52121;
  cold.Texts = {{"Tb", "5"}, {"Qf", "40"}};
  Choose(cold.KindCode);
  EXPECT_EQ(Cell("Wiz"), "");
  FillGrid(session, cold);
  RunCalculation(session, engine);  // the norm's sign is refused
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(Cell("Wiz"), "");
  // A given thickness starts from the one remembered, as it was shown.
  chooseMode(1);
  EXPECT_EQ(Cell("Wiz"), "110");
  chooseMode(0);
  EXPECT_EQ(Cell("Wiz"), "");

  // A refused run remembers no thickness it did not take: neither one it
  // did not calculate nor one it refused.
  ClickAndType("Qf", "-8");
  ClickAndType("Tb", "");
  RunCalculation(session, engine);  // the input is refused
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(Cell("Wiz"), "");
  chooseMode(1);
  EXPECT_EQ(Cell("Wiz"), "110");
  ClickAndType("Tb", "5");
  ClickAndType("Wiz", "abc");
  RunCalculation(session, engine);
  ASSERT_EQ(messages.Shown.at(2).Text, "Укажите корректное значение 'Толщина изоляции, мм' !");
  Choose(52111);
  chooseMode(1);
  EXPECT_EQ(Cell("Wiz"), "110");
}

TEST_F(CalculationRunByMouse, WhatARunSeeksIsShownOnlyAsTheResultOfARunOfTheKindOnScreen) {
  // A run shows its result; a run whose input is refused shows none.
  const auto runThenRefuse = [this](const std::string& result, const std::string& input, const std::string& text) {
    ASSERT_TRUE(RunCalculation(session, engine));
    ASSERT_NE(Cell(result), "");
    ClickAndType(input, text);
    messages.Shown.clear();
    RunCalculation(session, engine);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(Cell(result), "");
  };
  PricePipeOutdoors();
  // A tank outdoors: the pipe's annual cost is not the tank's.
  Choose(11220);
  EXPECT_EQ(Cell("Egod"), "");
  ClickAndType("De", "1000");
  ClickAndType("He", "2000");
  runThenRefuse("Egod", "He", "0");

  // With the thickness given, the heat flow is what the run seeks.
  HeadlessInputs given = Given(PipeInputs(11121), "40");
  Choose(given.KindCode);
  FillGrid(session, given);
  runThenRefuse("QL", "Tb", "");
}

TEST_F(CalculationRunByMouse, ARefusedRunRemembersOnlyTheValuesTheCheckTookFromTheGrid) {
  PricePipeOutdoors();
  // The tank's height is refused: its diameter above was read, the rows
  // below were not.
  Choose(11220);
  ClickAndType("De", "1000");
  RunCalculation(session, engine);
  ASSERT_EQ(messages.Shown.size(), 1u);
  ASSERT_EQ(messages.Shown[0].Text, "Укажите корректное значение 'Высота ёмкости, мм' !");
  EXPECT_EQ(session.Variables.Find("De")->RememberedText, "1000");

  Choose(11120);
  EXPECT_EQ(Cell("Tb"), "90");
  EXPECT_EQ(Cell("Tn"), "-5");
  EXPECT_EQ(Cell("W"), "3");
  EXPECT_EQ(Cell("Be"), "500");
  EXPECT_EQ(session.Variables.Find("Ti_")->RememberedText, "KALDERON Vardo");
}

TEST_F(CalculationRunByMouse, OnePressShowsOneBoxHoweverManyRowsItSteps) {
  // The first press steps through every row; each row left derives what
  // lies below it, and each derivation here fails.
  Choose(11125);
  ClickAndType("Tb", "1E308");
  ASSERT_EQ(Boxes(), 0u);
  RunCalculation(session, engine);
  EXPECT_EQ(Boxes(), 1u);

  Choose(31313);
  ClickAndType("Tb", "-0");
  ClickAndType("Vla", "-5");
  messages.Shown.clear();
  messages.RaisedErrors.clear();
  RunCalculation(session, engine);
  EXPECT_EQ(Boxes(), 1u);
}

// A tank after other kinds in Москва gives what it gives run fresh, entered
// row by row or by mouse with the covering chosen last: from the region's
// list, where Enter took the focus, or straight from the substance's row.
TEST(CalculationRunAfterOtherKinds, ATanksResultDependsOnlyOnWhatItsGridShows) {
  enum Entry { kRowByRow, kByMouseFromTheRegionsList, kByMouseFromTheSubstancesRow };
  using Texts = std::map<std::string, std::string>;
  const auto inMoscow = [](int kind, Texts texts) {  // Kdp derived unless typed
    texts.insert({{"Tb", "80"}, {"QL", "40"}, {"Qf", "50"}, {"Rg_", "Московская область"}, {"Np_", "Москва"}});
    HeadlessInputs in;
    in.KindCode = kind;
    in.Texts = std::move(texts);
    in.Covering = "PELLORIT TK";
    return in;
  };
  const struct {
    std::vector<HeadlessInputs> Before;
    Entry HowEntered;
    const char* Kdp;  // what the tank's grid shows
  } kCases[] = {
      {{inMoscow(11111, {{"Dn", "60"}})}, kRowByRow, "1,1"},
      {{inMoscow(11110, {{"Dn", "165"}})}, kRowByRow, "1,1"},
      {{inMoscow(11110, {{"Dn", "76"}})}, kByMouseFromTheRegionsList, "1,1"},
      {{inMoscow(11120, {{"Ms_", "Полипропилен"}, {"Dn", "110"}})}, kByMouseFromTheSubstancesRow, "1,1"},
      {{inMoscow(11211, {{"Kdp", "1,3"}}), inMoscow(11111, {{"Dn", "60"}})}, kByMouseFromTheRegionsList, "1,3"}};
  const Texts tank = {{"De", "1000"}, {"He", "2000"}, {"Tb", "80"}};
  for (const auto& each : kCases) {
    testing::RecordingMessageBoxes messages;
    CalcSession session{messages};
    CalculationEngine engine{session};
    session.Engine = &engine;
    session.Grid.cbRG.Items = RegionListItems();
    for (const HeadlessInputs& kind : each.Before) {
      PickCalcKind(session, kind.KindCode, [] {});
      FillGrid(session, kind);
      ASSERT_TRUE(RunCalculation(session, engine)) << kind.KindCode;
    }
    PickCalcKind(session, 11210, [] {});
    const auto row = [&](const std::string& name) { return session.Variables.VariableRow(name); };
    EXPECT_EQ(session.Grid.Cell(row("Kdp")), each.Kdp);
    HeadlessInputs entered = inMoscow(11210, tank);
    if (each.HowEntered == kRowByRow) FillGrid(session, entered);
    for (const auto& [name, text] : each.HowEntered == kRowByRow ? Texts() : tank) {  // a click, then the value
      session.FocusedEditor = nullptr;
      SetGridRow(session, row(name));
      session.Grid.SetCell(row(name), text);
    }
    if (each.HowEntered == kByMouseFromTheRegionsList) SGKeyPress(session, kKeyEnter);
    if (each.HowEntered != kRowByRow) {
      EditorEntered(session, session.Grid.cbTP);
      session.Grid.cbTP.SelectText(entered.Covering);
      cbTPChange(session);
    }
    ASSERT_TRUE(RunCalculation(session, engine));
    entered.Texts["Kdp"] = each.Kdp;
    HeadlessResult fresh = RunHeadless(entered);
    for (const char* name : {"Kdp", "Ktr", "Zpl", "Wiz", "Egod"}) {
      EXPECT_EQ(session.Variables.GetVariable(name), fresh.Values[name]) << name;
    }
  }
}

}  // namespace
}  // namespace ovalto
