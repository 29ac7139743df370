/*
 * Exercises what the input grid shows once a kind is chosen through screen.Choose: which variables
 * appear and in what order, where the group header rows and their captions sit, which editors are
 * visible and where they are placed, and which cell texts come from defaults, the chosen material
 * or substance, or remembered values. Every test works on the fixture's shared session, grid and
 * screen, choosing one or more kinds and then reading rows back by variable name. Captions that
 * depend on the kind or the object's shape are compared across kinds, and the last test rebuilds a
 * session with no kind by calling BuildInputGrid directly.
 */
#include "grid/grid_build.h"

#include <gtest/gtest.h>

#include "grid/input_editors.h"
#include "kind_session.h"
#include "kinds/calc_kind_setup.h"
#include "kinds/calc_kinds.h"

namespace ovalto {
namespace {

using Names = std::vector<std::string>;

using GridBuildTest = testing::KindScreenTest;

TEST_F(GridBuildTest, FreshHeatingPipeShowsItsGroupsWithDefaults) {
  screen.Choose(11110);
  // The order here is the row order: group headers take rows of their own between these names, so
  // a name's grid row is its index plus the headers above it.
  EXPECT_EQ(screen.ShownNames(), (Names{"Ms_", "Dn", "Wst", "Lst", "Kdp", "Z", "Tb", "Rg_", "Np_", "Tn", "Ti_", "Liz",
                                        "Tp_", "An", "Be", "Wiz", "Egod"}));
  // Seven groups, each under its header row.
  EXPECT_EQ(grid.RowCount(), 17 + 7);
  // The header rows follow from the group sizes: header 0, then Ms_ to Kdp on rows 1 to 5, header
  // 6, Z and Tb on 7 and 8, header 9, Rg_ to Tn on 10 to 12, header 13, Ti_ and Liz, header 16,
  // Tp_ and An, header 19, Be, header 21, Wiz and Egod on 22 and 23, which gives the 24 rows
  // above.
  std::vector<int> headers;
  for (const auto& group : session.Variables.GroupHeaders()) headers.push_back(group.HeaderRow);
  EXPECT_EQ(headers, (std::vector<int>{0, 6, 9, 13, 16, 19, 21}));
  EXPECT_TRUE(grid.GroupCaptions[2].Visible);
  // A group caption's Top is its header row times kRowHeight plus 2, so the third group, whose
  // header is row 9, sits at 9 * kRowHeight + 2.
  EXPECT_EQ(grid.GroupCaptions[2].Top, 9 * GridModel::kRowHeight + 2);
  EXPECT_EQ(grid.Captions[1], "Материал стенки трубы");
  // Captions are indexed by grid row, so row 0, a header, has an empty caption while row 1 holds
  // the first variable's.
  EXPECT_EQ(grid.Captions[0], "");

  EXPECT_EQ(screen.Cell("Z"), "4560");
  EXPECT_EQ(screen.Cell("Be"), "500");
  EXPECT_EQ(screen.Cell("Lst"), "45,4");  // steel, from the material
  EXPECT_EQ(screen.Cell("Kdp"), "1,2");
  EXPECT_EQ(screen.Cell("Tn"), "20");  // indoors
  EXPECT_EQ(grid.cbTS.Text, "0");
  EXPECT_EQ(grid.cbMS.Text, "Сталь");
  EXPECT_EQ(grid.cbVD.Items.size(), 15u);
  EXPECT_EQ(grid.cbWI.Text, "рассчитывается");
  EXPECT_TRUE(session.CalkEnabled);
  EXPECT_FALSE(grid.cbZN.Visible);
  EXPECT_TRUE(grid.bbGetKT.Visible);
  // The button sits one pixel below the top of the An row, while the region editor sits exactly at
  // its own row's top.
  EXPECT_EQ(grid.bbGetKT.Top, screen.Row("An") * GridModel::kRowHeight + 1);
  EXPECT_EQ(grid.cbRG.Top, screen.Row("Rg_") * GridModel::kRowHeight);
}

TEST_F(GridBuildTest, OperatingHoursDependOnThePageNotOnWhatWasRemembered) {
  // The remembered "5000" is set before choosing and still loses: 21211 shows 8760 and 11120 shows
  // 4560.
  session.Variables.Find("Z")->RememberedText = "5000";
  screen.Choose(21211);
  EXPECT_EQ(screen.Cell("Z"), "8760");
  screen.Choose(11120);
  EXPECT_EQ(screen.Cell("Z"), "4560");
}

TEST_F(GridBuildTest, AfterARunTheRememberedValuesAreShown) {
  // The remembered texts must be set before Choose, because the grid reads them while it builds.
  for (auto [name, text] :
       {std::pair{"Tb", "95"}, {"Dn", "48"}, {"Wst", "3,5"}, {"Ms_", "Медь"}, {"Ti_", "KALDERON Vardo AL"}}) {
    session.Variables.Find(name)->RememberedText = text;
  }
  screen.Choose(11111);
  EXPECT_EQ(screen.Cell("Tb"), "95");
  EXPECT_EQ(grid.cbMS.Text, "Медь");
  // Lst follows the remembered material, 384 here against steel's 45,4 in the fresh pipe.
  EXPECT_EQ(screen.Cell("Lst"), "384");
  // The sizes outlive the lists that the material rebuilds.
  EXPECT_EQ(grid.cbVD.Text, "48");
  EXPECT_EQ(grid.cbTS.Text, "3,5");
  EXPECT_EQ(grid.cbTI.Text, "KALDERON Vardo AL");
  EXPECT_EQ(grid.cbTP.Items, (Names{"Без покрытия"}));
}

TEST_F(GridBuildTest, SizedObjectShowsItsLength) {
  // ObjectKind has to be set before Choose. With 10 the L row appears third, between Dn and Wst,
  // which moves every row below it down by one.
  session.ObjectKind = 10;
  screen.Choose(11110);
  const Names shown = screen.ShownNames();
  EXPECT_EQ(Names(shown.begin(), shown.begin() + 4), (Names{"Ms_", "Dn", "L", "Wst"}));
  EXPECT_EQ(screen.Caption("L"), "Длина трубы, м");

  // With ObjectKind 13 the duct kind 31211 gets L straight after De, and the captions name the
  // duct instead of the pipe.
  session.ObjectKind = 13;
  screen.Choose(31211);
  EXPECT_EQ(screen.ShownNames(),
            (Names{"De", "L", "Kdp", "Vv_", "Tb", "Wb", "Rg_", "Np_", "Tn", "Ti_", "Liz", "Tp_", "An", "Wiz", "QL"}));
  EXPECT_EQ(screen.Caption("L"), "Длина воздуховода, м");
  EXPECT_EQ(screen.Caption("De"), "Диаметр воздуховода, мм");
}

TEST_F(GridBuildTest, RectangularDuctsAskTheNormPerSquareMetre) {
  // Their norm is compared with the heat flux of the side; a round duct's
  // and a pipe's with the flow per metre of length.
  for (const int kind : {31311, 31321}) {
    screen.Choose(kind);
    EXPECT_EQ(screen.Caption("QL"), "Плотность теплового потока, Вт/м2") << kind;
  }
  for (const int kind : {31211, 31221, 11111}) {
    screen.Choose(kind);
    EXPECT_EQ(screen.Caption("QL"), "Тепловой поток, Вт/м") << kind;
  }
}

TEST_F(GridBuildTest, CaptionsGiveTheUnitsOfTheirValues) {
  screen.Choose(21215);
  EXPECT_EQ(screen.Caption("Rb"), "Теплота замерзания, кДж/кг");
  // A pipe's annual cost is that of a metre of it, a tank's the whole tank's.
  for (const int kind : {11110, 11120}) {
    screen.Choose(kind);
    EXPECT_EQ(screen.Caption("Egod"), "Суммарные затраты в год, руб./м") << kind;
  }
  for (const int kind : {11210, 11220}) {
    screen.Choose(kind);
    EXPECT_EQ(screen.Caption("Egod"), "Суммарные затраты в год, руб.") << kind;
  }
}

TEST_F(GridBuildTest, SubstanceListFollowsTheKind) {
  screen.Choose(11114);
  // 11114 offers 11 substances, and the density and heat capacity cells take the values of the one
  // selected.
  EXPECT_EQ(grid.cbVV.Items.size(), 11u);
  EXPECT_EQ(grid.cbVV.Text, "вода");
  EXPECT_EQ(screen.Cell("Pb"), "998");  // the chosen substance's properties
  EXPECT_EQ(screen.Cell("Cp"), "4,182");
  EXPECT_EQ(grid.cbGW.Text, "кг/ч");

  screen.Choose(11125);
  EXPECT_EQ(grid.cbVV.Items, (Names{"вода"}));
  EXPECT_EQ(screen.Cell("Tz"), "0");

  screen.Choose(31224);
  EXPECT_EQ(grid.cbVV.Items, (Names{"воздух"}));
  EXPECT_EQ(screen.Cell("Pb"), "1,205");
  EXPECT_EQ(grid.cbGW.Text, "кг/ч") << "a unit chosen before stays";
}

TEST_F(GridBuildTest, DuctsFlowInMetresPerSecondByDefault) {
  screen.Choose(31324);
  EXPECT_EQ(grid.cbGW.Text, "м/с");
}

// Walks every kind in CalcKinds. Each shown row (GridRow 0 or more) of value type 'S', except Rg_
// and Np_, must have an editor for its InputKind that is visible and has an item selected.
TEST_F(GridBuildTest, EveryKindOffersAChoiceInEachOfItsLists) {
  for (const CalcKind& kind : CalcKinds()) {
    screen.Choose(kind.Code);
    for (const VariableRecord& record : session.Variables.Records()) {
      if (record.GridRow < 0 || record.ValueType != 'S' || record.Name == "Rg_" || record.Name == "Np_") continue;
      const EditorState* editor = EditorOfInputKind(grid, record.InputKind);
      ASSERT_NE(editor, nullptr) << kind.Code << " " << record.Name;
      EXPECT_TRUE(editor->Visible) << kind.Code << " " << record.Name;
      EXPECT_GE(editor->ItemIndex, 0) << kind.Code << " " << record.Name;
    }
    // A rectangular duct's norm is asked per square metre, a pipe's annual cost per metre.
    if (IsRectangularDuctKind(kind.Code) || (session.SoughtVariable == "Egod" && ObjectShape(session) == kShapePipe)) {
      continue;
    }
    // For every remaining kind the grid caption of the sought variable is the record's own
    // Caption, unchanged.
    EXPECT_EQ(screen.Caption(session.SoughtVariable), session.Variables.Find(session.SoughtVariable)->Caption);
  }
}

// After a normal build the kind code and variable list are cleared and the grid is rebuilt by
// hand, which must leave no rows, disable the calculation and hide the editors and group captions.
TEST_F(GridBuildTest, PageWithoutKindHasNoRows) {
  screen.Choose(11110);
  session.CalcKindCode = 0;
  session.VariableList.clear();
  BuildInputGrid(session);
  EXPECT_EQ(grid.RowCount(), 0);
  EXPECT_FALSE(session.CalkEnabled);
  EXPECT_FALSE(grid.cbMS.Visible);
  EXPECT_FALSE(grid.GroupCaptions[0].Visible);
}

}  // namespace
}  // namespace ovalto
