#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid/grid_editors.h"
#include "grid/input_editors.h"
#include "kind_picker.h"
#include "kind_session.h"
#include "kinds/calc_kinds.h"

namespace ovalto {
namespace {

using Names = std::vector<std::string>;

class InsulationEditorsTest : public testing::KindScreenTest {
 protected:
  const Names& CoveringsOf(int code, const std::string& line) {
    screen.Choose(code);
    grid.cbTI.Items = {line};
    SelectItem(grid.cbTI, 0);
    cbTIChange(session);
    return grid.cbTP.Items;
  }
};

TEST_F(InsulationEditorsTest, CoveringsByKindLineAndPlace) {
  const Names all = {"Без покрытия", "PELLORIT TK", "PELLORIT TK CK", "PELLORIT CT", "PELLORIT AL"};
  EXPECT_EQ(CoveringsOf(11111, "KALDERON Vardo"), all);
  EXPECT_EQ(grid.cbTP.Tag, 0);
  // Outdoors the line must be covered.
  EXPECT_EQ(CoveringsOf(11121, "KALDERON Vardo"), Names(all.begin() + 1, all.end()));
  EXPECT_EQ(grid.cbTP.Tag, 1);
  // A foil face is its own covering.
  EXPECT_EQ(CoveringsOf(11121, "KALDERON Vardo AL"), (Names{"Без покрытия"}));
  EXPECT_EQ(grid.cbTP.Tag, -1);
  // Tanks and the ventilation page take the soft covering only.
  EXPECT_EQ(CoveringsOf(11211, "KALDERON Vardo"), (Names{"Без покрытия", "PELLORIT TK"}));
  EXPECT_EQ(CoveringsOf(31111, "KALDERON Corvane"), (Names{"Без покрытия", "PELLORIT TK"}));
  EXPECT_EQ(CoveringsOf(31221, "KALDERON Corvane DUCT"), (Names{"PELLORIT TK"}));
  EXPECT_EQ(CoveringsOf(31226, "KALDERON Corvane DUCT AL"), (Names{"Без покрытия"}));
}

// The conductivity the line's change shows is the one the run works with:
// the line's at the mean temperature of the layer, 0.035 below 20 °C.
TEST(InsulationLineConductivity, IsTheOneTheRunUses) {
  testing::RecordingMessageBoxes messages;
  CalcSession session(messages);
  CalculationEngine engine(session);
  session.Engine = &engine;
  const auto conductivityOfLine = [&](int kind, std::initializer_list<std::pair<const char*, double>> values) {
    session.PageTag = PageOfKind(kind);
    PickCalcKind(session, kind, [] {});
    for (const auto& [name, value] : values) session.Variables.Find(name)->Value = value;
    cbTIChange(session);
    return session.Grid.Values.at(static_cast<std::size_t>(session.Variables.VariableRow("Liz")));
  };
  // "KALDERON Vardo" at Tb 90: the layer from 90 to 40 °C, 0.0002 * 65 + 0.035.
  EXPECT_EQ(conductivityOfLine(11111, {{"Tb", 90}}), "0,048");
  EXPECT_EQ(conductivityOfLine(11111, {{"Tb", 19.9}}), "0,035");
  // A temperature change: the layer from T1 100 to the ambient 20 °C.
  EXPECT_EQ(conductivityOfLine(11114, {{"T1", 100}, {"Tn", 20}}), "0,047");
  // "KALDERON Corvane DUCT" under air of 60 °C: 0.0002 * 50 + 0.038.
  EXPECT_EQ(conductivityOfLine(31313, {{"Tb", 60}, {"T1", 0}}), "0,048");
  EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(InsulationEditorsTest, TheRememberedCoveringIsShownWithItsOwnCoefficient) {
  session.Variables.Find("Tp_")->RememberedText = "PELLORIT CT";
  screen.Choose(11111);
  std::vector<std::string> coveringsWhenDerived;
  screen.Engine.OnCalculate = [&](const std::string& name) {
    if (name == "An") coveringsWhenDerived.push_back(grid.cbTP.Text);
  };
  cbTIChange(session);
  EXPECT_EQ(grid.cbTP.Text, "PELLORIT CT");
  EXPECT_EQ(coveringsWhenDerived, (Names{"PELLORIT CT"}));
}

TEST_F(InsulationEditorsTest, CoveringDerivesTheCoefficientOnlyWhenEveryInputIsValid) {
  screen.Choose(11111);
  screen.Engine.Derived.clear();
  screen.Engine.ValidResult = 400;
  cbTPChange(session);
  EXPECT_TRUE(screen.Engine.Derived.empty());
  screen.Engine.ValidResult = kAllInputsValid;
  cbTPChange(session);
  EXPECT_EQ(screen.Engine.Derived, (Names{"An"}));
}

}  // namespace
}  // namespace ovalto
