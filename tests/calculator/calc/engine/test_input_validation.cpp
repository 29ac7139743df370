/*
 * Tests `ValidateInputs`. The fixture picks a calculation kind and types a valid value into every
 * shown number row. Each test then breaks one input and reads back the last message shown, the
 * return code, the current row, the focused editor and the stored variables.
 * `RecordingMessageBoxes` collects messages instead of displaying them, so tests can compare their
 * text, type and buttons. A separate test loops over every kind from `CalcKinds()` and three
 * places of the climate table, and checks that the ambient temperature and wind cells survive both
 * the check and a full run.
 */
#include "engine/input_validation.h"

#include <gtest/gtest.h>

#include "engine/calculation_run.h"
#include "engine/engine.h"
#include "grid/grid_editors.h"
#include "grid/grid_navigation.h"
#include "grid/input_editors.h"
#include "headless_run.h"
#include "kind_picker.h"
#include "kinds/calc_kinds.h"
#include "recording_message_boxes.h"
#include "state/calc_session.h"
#include "state/scheme_engine.h"
#include "tables/climate_tables.h"

namespace ovalto {
namespace {

class InputValidationTest : public ::testing::Test {
 protected:
  // Picks the kind and types a valid value into every number row, so each
  // test breaks exactly one.
  void Pick(int kind) {
    session.Engine = &engine;
    session.PageTag = PageOfKind(kind);
    PickCalcKind(session, kind, [] {});
    // Only rows shown in the grid (`GridRow >= 0`) with float values get "1". Hidden or non-float
    // variables keep whatever `PickCalcKind` left.
    for (const VariableRecord& record : session.Variables.Records()) {
      if (record.GridRow >= 0 && record.ValueType == 'F') Type(record.Name, "1");
    }
    // 60 also clears the floor of 20 that hot kinds put on the substance, so every kind starts
    // valid.
    Type("Tb", "60");  // within every insulation line's working range
    Type("Tn", "20");
    // Typing may already have shown messages. Clearing them here means `Check` reads only what the
    // check itself shows.
    messages.Shown.clear();
  }

  // The name must be one of the picked kind's variables. Input kinds 12 and 13 are typed into the
  // `cbVD` and `cbTS` editors; every other kind goes into the grid cell at the variable's row.
  void Type(const std::string& name, const std::string& text) {
    const VariableRecord* record = session.Variables.Find(name);
    if (record->InputKind == 12) {
      session.Grid.cbVD.Text = text;
    } else if (record->InputKind == 13) {
      session.Grid.cbTS.Text = text;
    } else {
      session.Grid.SetCell(record->GridRow, text);
    }
  }

  // The one message the check showed ("" when none).
  std::string Check() {
    // `true` lets the check show its message and move the focus.
    // `SilentCheckShowsNothingAndKeepsTheFocus` shows that `false` does neither.
    const int result = ValidateInputs(session, engine.State.Outputs, true);
    lastResult = result;
    // Only the last message is returned, so a message from a later check hides any earlier one
    // from the same call.
    return messages.Shown.empty() ? std::string() : messages.Shown.back().Text;
  }

  // Members are built in declaration order. `messages` must exist before `session` takes it, and
  // `session` before `engine`.
  testing::RecordingMessageBoxes messages;
  CalcSession session{messages};
  CalculationEngine engine{session};
  // The code from the last `Check`. Tests expect `kAllInputsValid`, 1 for dimensions, 2 for a bad
  // value or temperature, and 4 for a list without a choice.
  int lastResult = 0;
};

TEST_F(InputValidationTest, AllValidStoresEveryNumber) {
  Pick(11111);
  Type("Tb", "90,5");
  // All four outputs start true, so the test sees which ones the check resets: `ChartButton`,
  // `Print` and `Excel` drop, `Chart` stays.
  engine.State.Outputs = {true, true, true, true};
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(lastResult, kAllInputsValid);
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Tb"), 90.5);
  EXPECT_FALSE(engine.State.Outputs.ChartButton || engine.State.Outputs.Print || engine.State.Outputs.Excel);
  EXPECT_TRUE(engine.State.Outputs.Chart);
}

TEST_F(InputValidationTest, NotANumberFocusesItsRow) {
  Pick(11111);
  Type("Tb", "");
  // An empty text is not a number. The result is code 2, a warning with a cancel button, the Tb
  // row made current and no editor focused.
  EXPECT_EQ(Check(), "Укажите корректное значение 'Температура вещества, °С' !");
  EXPECT_EQ(lastResult, 2);
  EXPECT_EQ(session.Grid.CurrentRow, session.Variables.VariableRow("Tb"));
  EXPECT_EQ(session.FocusedEditor, nullptr);
  EXPECT_EQ(messages.Shown.back().Type, MessageType::Warning);
  EXPECT_EQ(messages.Shown.back().Buttons, kButtonCancel);
}

TEST_F(InputValidationTest, DimensionsArePositive) {
  Pick(11111);
  Type("Dn", "0");
  EXPECT_EQ(Check(), "Укажите положительные значения всех габаритов !");
  EXPECT_EQ(lastResult, 1);
  // A failed dimension focuses the `cbVD` editor rather than a grid row.
  EXPECT_EQ(session.FocusedEditor, &session.Grid.cbVD);
}

TEST_F(InputValidationTest, LaterCheckReplacesTheEarlierMessage) {
  Pick(11110);
  Type("Dn", "-5");
  // -5 for Dn gives the general refusal, not the dimension message: the later check's message is
  // the one read back.
  EXPECT_EQ(Check(), "Пожалуйста, введите значение, имеющее смысл !");
}

TEST_F(InputValidationTest, WallNotTakenIntoAccountReadsAsZero) {
  Pick(11111);
  Type("Lst", "не учитывать");
  EXPECT_EQ(Check(), "");
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Lst"), 0);
}

TEST_F(InputValidationTest, HotKindsAskForASubstanceOf20AtLeast) {
  const std::string cold = "Пожалуйста, выполните расчёт для холодного\rводоснабжения или кондиционирования !";
  Pick(11111);
  Type("Tb", "19,9");
  EXPECT_EQ(Check(), cold);
  // Kind 21121 accepts 19.9, while 11111 and 51211 refuse it.
  Pick(21121);
  Type("Tb", "19,9");
  EXPECT_EQ(Check(), "");
  Pick(51211);
  Type("Tb", "19,9");
  EXPECT_EQ(Check(), cold);
}

TEST_F(InputValidationTest, InsulationWorkingLimit) {
  const std::string tooHot = "Заданная температура вещества\rвыше рабочей температуры изоляции !";
  Pick(11111);
  // 100 passes and 100.01 fails. Kind 11114 holds its T2 row to the same limit.
  Type("Tb", "100");
  EXPECT_EQ(Check(), "");
  Type("Tb", "100,01");
  EXPECT_EQ(Check(), tooHot);
  Pick(11114);
  Type("T2", "101");
  EXPECT_EQ(Check(), tooHot);
}

TEST_F(InputValidationTest, EachZoneHoldsTheSurfaceToItsOwnLimit) {
  for (const int kind : {11112, 21112, 51112, 11212, 52112}) {
    for (const int zone : {0, 1, 2}) {  // not taken into account, working and serviced, outside the working zone
      // Zone 1 allows 35 and zones 0 and 2 allow 75. A surface exactly at the limit passes, and
      // 0.1 above it fails.
      const std::string limit = zone == 1 ? "35" : "75";
      Pick(kind);
      SelectItem(session.Grid.cbZN, zone);
      Type("Tp", limit);
      EXPECT_EQ(Check(), "") << kind << " zone " << zone;
      Type("Tp", limit + ",1");
      EXPECT_EQ(Check(), "Обратите внимание, что температура поверхности выше безопасной !") << kind << zone;
    }
  }
}

TEST_F(InputValidationTest, ValuesNoLayerMaterialOrAirCanHaveAreRefusedInEveryKind) {
  struct Case {
    int Kind;
    std::string Name, Text;
    bool Refused;
  };
  // A thickness is given; the limits themselves pass.
  for (const Case& c :
       {Case{11125, "Wiz", "-5", true}, Case{52114, "Wiz", "0", true}, Case{11212, "Wiz", "-5", true},
        Case{11212, "Wiz", "0,1", false}, Case{11214, "Liz", "-1", true}, Case{31211, "Liz", "0", true},
        Case{11114, "Lst", "-1", true}, Case{11125, "Kz", "-1", true}, Case{11125, "Kz", "100,5", true},
        Case{11125, "Kz", "100", false}, Case{31221, "W", "-5", true}, Case{31221, "W", "0", false},
        Case{11110, "Tn", "-300", true}, Case{11110, "Tn", "-273,15", false}, Case{21123, "Tb", "-273,2", true}}) {
    Pick(c.Kind);
    // Tn is typed first so that only the case's own row can fail.
    Type("Tn", "-20");
    // `ItemIndex` 1 makes the thickness given, so Wiz becomes an input for the Wiz cases. For
    // example, Kz 100 passes but 100.5 fails, and Tn -273.15 passes but -300 fails.
    session.Grid.cbWI.ItemIndex = c.Name == "Wiz" ? 1 : 0;
    Type(c.Name, c.Text);
    EXPECT_EQ(Check(), c.Refused ? "Пожалуйста, введите значение, имеющее смысл !" : "") << c.Kind << " " << c.Name;
    // A refused value must also make its own row current.
    EXPECT_TRUE(!c.Refused || session.Grid.CurrentRow == session.Variables.VariableRow(c.Name)) << c.Kind;
  }
}

TEST_F(InputValidationTest, TheInsulationLineHoldsTheSubstanceWithinItsWorkingRange) {
  const std::string tooHot = "Заданная температура вещества\rвыше рабочей температуры изоляции !";
  const std::string tooCold = "Заданная температура вещества\rниже рабочей температуры изоляции !";
  // The duct lines work up to 80 °C, the others from -40 to 100 °C.
  Pick(31211);
  // The 80 °C limit belongs to this default line, so the test stops here if another line is
  // selected.
  ASSERT_EQ(session.Grid.cbTI.SelectedText(), "KALDERON Corvane DUCT");
  Type("Tb", "80");
  EXPECT_EQ(Check(), "");
  Type("Tb", "80,5");
  EXPECT_EQ(Check(), tooHot);
  EXPECT_EQ(lastResult, 2);
  EXPECT_EQ(session.Grid.CurrentRow, session.Variables.VariableRow("Tb"));

  Pick(51121);
  Type("Tb", "-40");
  EXPECT_EQ(Check(), "");
  // The current row is moved away first so the test can see the check move it back to Tb.
  session.Grid.CurrentRow = 1;
  Type("Tb", "-70");
  EXPECT_EQ(Check(), tooCold);
  EXPECT_EQ(session.Grid.CurrentRow, session.Variables.VariableRow("Tb"));
  EXPECT_EQ(session.FocusedEditor, nullptr);

  // Start and end temperatures where the kind shows them; the end
  // temperature is no input while it is sought.
  Pick(31224);
  Type("T1", "85");
  EXPECT_EQ(Check(), tooHot);
  Type("T1", "30");
  Type("T2", "-41");
  EXPECT_EQ(Check(), tooCold);
  // With the thickness given, T2 is sought rather than typed, so its -41 is no longer checked.
  session.Grid.cbWI.ItemIndex = 1;
  Type("Wiz", "20");
  // If the check shows nothing, `back()` would still return the earlier refusal. Clearing `Shown`
  // lets `Check` return "".
  messages.Shown.clear();
  EXPECT_EQ(Check(), "");

  // The first three checks speak first.
  Pick(11111);
  Type("Tb", "-50");
  // -50 is also below the insulation range, but the hot-kind check comes first and its message is
  // the one shown.
  EXPECT_EQ(Check(), "Пожалуйста, выполните расчёт для холодного\rводоснабжения или кондиционирования !");
}

TEST_F(InputValidationTest, FreezeProtectionTemperatures) {
  Pick(21215);
  Type("Tz", "0");
  Type("Tn", "0");
  // A freezing point and an ambient temperature both of 0 are refused with the ambient-temperature
  // message.
  EXPECT_EQ(Check(), "Расчет не может быть выполнен.\r\rУкажите корректное значение температуры окружающей среды !");
  // Tb + Tz - 2 Tn with Tb of this walk and Tz, Tn as stored before it.
  Pick(21215);
  Type("Tb", "10");
  session.Variables.Find("Tz")->Value = 0;
  session.Variables.Find("Tn")->Value = 5;
  Type("Tn", "-20");
  // With stored values Tz 0 and Tn 5, 10 + 0 - 2 × 5 = 0, which is refused. The typed Tn of -20
  // would give 50 instead.
  EXPECT_EQ(Check(), "Расчет не может быть выполнен.\r\rУкажите корректные значение всех температур !");
}

TEST_F(InputValidationTest, FreezeProtectionRefusesASubstanceAlreadyFrozen) {
  const std::string temperatures = "Расчет не может быть выполнен.\r\rУкажите корректные значение всех температур !";
  // Water in a cold-water pipe; the other kinds carry substances of 20 °C
  // and more, such as a melt freezing at 30 °C.
  struct Case {
    int Kind;
    std::string FreezingPoint, Above, At, Below;
  };
  // Tb half a degree above the freezing point passes. Tb at or below it is refused, and the Tz row
  // becomes current.
  for (const Case& c : {Case{21215, "0", "0,5", "0", "-5"}, Case{11125, "30", "30,5", "30", "25"},
                        Case{51215, "30", "30,5", "30", "25"}}) {
    Pick(c.Kind);
    Type("Tz", c.FreezingPoint);
    Type("Tn", "-20");
    Type("Tb", c.Above);
    EXPECT_EQ(Check(), "") << c.Kind;
    Type("Tb", c.At);
    EXPECT_EQ(Check(), temperatures) << c.Kind;
    Type("Tb", c.Below);
    EXPECT_EQ(Check(), temperatures) << c.Kind;
    EXPECT_EQ(session.Grid.CurrentRow, session.Variables.VariableRow("Tz")) << c.Kind;
  }
}

TEST_F(InputValidationTest, ListsNeedAChoice) {
  Pick(11111);
  // `ItemIndex` -1 means nothing is chosen. The check answers with code 4 and names the list.
  session.Grid.cbTI.ItemIndex = -1;
  EXPECT_EQ(Check(), "Выберите значение 'Тип изоляции' из списка !");
  EXPECT_EQ(lastResult, 4);
}

TEST_F(InputValidationTest, SoughtVariableIsNoInput) {
  Pick(11111);
  Type("Wiz", "");
  Type("QL", "");
  EXPECT_EQ(Check(), "Укажите корректное значение 'Тепловой поток, Вт/м' !");  // calculated: QL is the norm
  session.Grid.cbWI.ItemIndex = 1;
  EXPECT_EQ(Check(), "Укажите корректное значение 'Толщина изоляции, мм' !");  // given: Wiz is typed
  Type("Wiz", "20");
  // Clearing is needed for the same reason as above: a silent pass would otherwise return the
  // stale message.
  messages.Shown.clear();
  EXPECT_EQ(Check(), "");
}

TEST_F(InputValidationTest, SilentCheckShowsNothingAndKeepsTheFocus) {
  Pick(11111);
  Type("Tb", "");
  const int row = session.Grid.CurrentRow;
  // The same failure still returns code 2, but shows nothing and leaves `CurrentRow` where it was.
  EXPECT_EQ(ValidateInputs(session, engine.State.Outputs, false), 2);
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(session.Grid.CurrentRow, row);
}

TEST_F(InputValidationTest, FocusedRegionBringsItsCostsAndClimate) {
  Pick(11120);
  session.FocusedEditor = &session.Grid.cbRG;
  // The empty region line still fills Ktr 5, Zpl 30000 and the text "-" for Rg_.
  session.Grid.cbRG.ItemIndex = 0;  // the empty line
  EXPECT_EQ(Check(), "");
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Ktr"), 5);
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Zpl"), 30000);
  EXPECT_EQ(session.Variables.Find("Rg_")->Text, "-");

  const ClimateRecord& first = ClimateTable().front();
  // The region list is replaced by an empty line plus the table's first region, so `SelectText`
  // can find that region.
  session.Grid.cbRG.Items = {"", std::string(first.Region)};
  session.Grid.cbRG.SelectText(std::string(first.Region));
  Type("Z", "8760");
  EXPECT_EQ(Check(), "");
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Ktr"), first.TransportPercent);
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Zpl"), first.Wages);
  // No settlement chosen: no settlement's climate either.
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Tn"), 20);

  session.Grid.cbNP.Items = {std::string(first.Settlement)};
  session.Grid.cbNP.SelectText(std::string(first.Settlement));
  EXPECT_EQ(Check(), "");
  ASSERT_TRUE(first.AnnualMeanTemp.has_value());
  // Once a settlement is chosen, Tn takes its annual mean temperature.
  EXPECT_DOUBLE_EQ(session.Variables.GetVariable("Tn"), *first.AnnualMeanTemp);
}

// A place of the climate table and what its climate leaves in the grid.
struct Place {
  std::string Region;
  std::string Settlement;
};

// Holds the Tn and W cell texts. The defaulted `==` compares both strings.
struct Climate {
  std::string Tn;
  std::string W;
  bool operator==(const Climate&) const = default;
};

Climate ClimateCells(const CalcSession& session) {
  auto cell = [&session](const char* name) {
    const int row = session.Variables.VariableRow(name);
    // A variable with no grid row reads as "(hidden)". Kinds without Tn or W then compare equal
    // instead of failing the lookup.
    return row >= 0 ? session.Grid.Values.at(static_cast<std::size_t>(row)) : std::string("(hidden)");
  };
  return {cell("Tn"), cell("W")};
}

// The grid of any kind filled from its top down, the place left out.
HeadlessInputs FilledGrid(int kind) {
  HeadlessInputs in;
  in.KindCode = kind;
  in.Texts = {{"Ms_", "Сталь"}, {"Dn", "114"}, {"Dv", "250"}, {"Lv", "400"}, {"Hv", "200"}, {"De", "2000"},
              {"He", "2000"},   {"L", "10"},   {"Tb", "90"},  {"T1", "90"},  {"T2", "80"},  {"Gm", "1000"},
              {"Zv", "10"},     {"Wb", "5"},   {"Vlv", "50"}, {"QL", "35"},  {"Qf", "50"}};
  return in;
}

// Whichever list keeps the focus when "Расчет" is pressed, the run leaves
// the ambient temperature and the wind that choosing the place gave the
// kind. Москва has every value, Новомосковский АО no annual mean, winter
// design or warm-season temperature, and Краснодар is not the first
// settlement of its region.
TEST(InputValidationClimate, PressKeepsTheClimateThatChoosingThePlaceGave) {
  const Place places[] = {{"Московская область", "Москва"},
                          {"Московская область", "Новомосковский АО"},
                          {"Краснодарский край", "Краснодар"}};
  int cases = 0;
  int differing = 0;
  for (const Place& place : places) {
    for (const CalcKind& kind : CalcKinds()) {
      for (const bool regionFocused : {true, false}) {
        testing::RecordingMessageBoxes messages;
        CalcSession session{messages};
        CalculationEngine engine{session};
        session.Engine = &engine;
        // The region list is filled from `RegionListItems()`, so `SelectText` can find each
        // place's region.
        session.Grid.cbRG.Items = RegionListItems();
        session.PageTag = PageOfKind(kind.Code);
        PickCalcKind(session, kind.Code, [] {});
        FillGrid(session, FilledGrid(kind.Code));

        session.FocusedEditor = nullptr;
        session.Grid.cbRG.SelectText(place.Region);
        // Each selection is followed by that list's change handler. `chosen` records what the two
        // handlers leave in the cells.
        cbRGChange(session);
        session.Grid.cbNP.SelectText(place.Settlement);
        cbNPChange(session);
        const Climate chosen = ClimateCells(session);

        // The check as "Расчет" makes it with the list focused, then the
        // whole press, which moves on from the list first.
        EditorEntered(session, regionFocused ? session.Grid.cbRG : session.Grid.cbNP);
        engine.ValidateInputs(true);
        const Climate checked = ClimateCells(session);
        RunCalculation(session, engine);
        const Climate pressed = ClimateCells(session);
        ++cases;
        // A case passes only if both the check and the press leave the chosen cells unchanged.
        if (checked == chosen && pressed == chosen) continue;
        ++differing;
        // `ADD_FAILURE` reports the case and goes on, so one run lists every kind and place that
        // differs.
        ADD_FAILURE() << kind.Code << " " << place.Settlement << (regionFocused ? ", region" : ", settlement")
                      << " focused: Tn " << chosen.Tn << " -> " << checked.Tn << " -> " << pressed.Tn << ", W "
                      << chosen.W << " -> " << checked.W << " -> " << pressed.W;
      }
    }
  }
  EXPECT_EQ(differing, 0) << "of " << cases << " cases";
}

TEST_F(InputValidationTest, MessagesNameTheRowAsTheGridShowsIt) {
  Pick(31211);  // the duct's diameter is the tank's variable under its own caption
  Type("De", "0");
  EXPECT_EQ(Check(), "Укажите положительные значения всех габаритов !");
  Type("De", "abc");
  EXPECT_EQ(Check(), "Укажите корректное значение 'Диаметр воздуховода, мм' !");

  Pick(31213);
  // Kind 31213 names its Dn row with the same duct-diameter caption.
  Type("Dn", "");
  EXPECT_EQ(Check(), "Укажите корректное значение 'Диаметр воздуховода, мм' !");
}

TEST_F(InputValidationTest, HumidityAboveSaturationIsRefused) {
  Pick(21123);
  Type("Vla", "100");
  EXPECT_EQ(Check(), "");
  // 100 % passes and 100.5 fails. Kind 31226 applies the same rule to Vlv under its own caption.
  Type("Vla", "100,5");
  EXPECT_EQ(Check(), "Укажите корректное значение 'Относит. влажность воздуха, %' !");
  Pick(31226);
  Type("Vlv", "101");
  EXPECT_EQ(Check(), "Укажите корректное значение 'Относит. влажность вещества, %' !");
}

}  // namespace
}  // namespace ovalto
