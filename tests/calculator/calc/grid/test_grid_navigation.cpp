/*
 * Exercises moving between rows of the input grid and the keys that drive it: SGKeyPress,
 * SelectNextInputRow, SelectPreviousInputRow, SetGridRow, EditorKeyPress and EditorEntered. The
 * fixture's Choose picks a kind and only then hooks FocusRequested to record each editor asked
 * for, so requests made while picking are not counted and tests can tell a request apart from
 * session.FocusedEditor. Moves step over group header rows, and a row that is left is stored in
 * grid.Tag for the derivations that SGExit runs.
 */
#include "grid/grid_navigation.h"

#include <gtest/gtest.h>

#include "kind_session.h"

namespace ovalto {
namespace {

class GridNavigationTest : public testing::KindScreenTest {
 protected:
  // requested is cleared and the hook installed after screen.Choose, so only requests made by the
  // test's own calls are recorded.
  void Choose(int code) {
    screen.Choose(code);
    requested.clear();
    session.FocusRequested = [this](const EditorState* editor) { requested.push_back(editor); };
  }

  // Each focus request in order, with nullptr where a move asked for no editor.
  std::vector<const EditorState*> requested;
};

TEST_F(GridNavigationTest, PickingAKindStartsInTheFirstInputRow) {
  screen.Choose(11110);
  EXPECT_EQ(grid.CurrentRow, 1);
  EXPECT_EQ(session.FocusedEditor, &grid.cbMS);
}

TEST_F(GridNavigationTest, EnterJumpsOverGroupHeadersAndFocusesTheRowsEditor) {
  Choose(11211);  // Kdp | Tb | Rg_ Np_ Tn | Ti_ Liz | Tp_ An | Wiz Qf
  ASSERT_EQ(grid.CurrentRow, screen.Row("Kdp"));
  // Enter is swallowed (0 is returned) and moves to Tb; the single nullptr request shows Tb gets
  // no editor focused.
  EXPECT_EQ(SGKeyPress(session, kKeyEnter), 0u);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Tb"));
  EXPECT_EQ(requested, (std::vector<const EditorState*>{nullptr}));
  // With true the move goes ahead to Rg_ and focuses its editor; the call at 398 with false leaves
  // the row where it was.
  SelectNextInputRow(session, true);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Rg_"));
  EXPECT_EQ(session.FocusedEditor, &grid.cbRG);
  // Leaving a row left it: the row left is remembered for the derivations.
  EXPECT_EQ(grid.Tag, screen.Row("Rg_"));
}

TEST_F(GridNavigationTest, TheLastRowAndAStandingStillDoNothing) {
  Choose(11211);
  SelectNextInputRow(session, false);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Kdp"));
  SetGridRow(session, grid.RowCount() - 1);
  // Validations is read before the move, so an unchanged count shows no exit ran from the last
  // row.
  const int validations = screen.Engine.Validations;
  SelectNextInputRow(session, true);
  EXPECT_EQ(grid.CurrentRow, grid.RowCount() - 1);
  EXPECT_EQ(screen.Engine.Validations, validations) << "no row left, no exit";
}

TEST_F(GridNavigationTest, ZoneAndFlowUnitAreNotFocusedOnTheirRows) {
  screen.Choose(11112);  // starts with the zone
  EXPECT_EQ(grid.CurrentRow, screen.Row("Zn_"));
  EXPECT_EQ(session.FocusedEditor, nullptr);
  screen.Choose(11114);
  // From Cp the next row is Gm, whose flow-unit editor is not focused.
  SetGridRow(session, screen.Row("Cp"));
  SelectNextInputRow(session, true);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Gm"));
  EXPECT_EQ(session.FocusedEditor, nullptr);
}

TEST_F(GridNavigationTest, ShiftTabOnATankGoesBackOverHeadersAndEmptyCells) {
  Choose(11211);
  SetGridRow(session, screen.Row("Np_"));  // the region above is empty
  ASSERT_EQ(screen.Cell("Rg_"), "");
  SelectPreviousInputRow(session);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Rg_"));
  EXPECT_EQ(session.FocusedEditor, &grid.cbRG);
  SelectPreviousInputRow(session);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Tb"));
  SelectPreviousInputRow(session);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Kdp"));
  SelectPreviousInputRow(session);
  // The first input row is 1, because row 0 is a header.
  EXPECT_EQ(grid.CurrentRow, 1) << "never above the first input row";
}

TEST_F(GridNavigationTest, ShiftTabOnADuctBelowAnEmptySizeStaysInTheGrid) {
  Choose(31211);  // De Kdp | ...
  SetGridRow(session, screen.Row("Kdp"));
  SelectPreviousInputRow(session);
  EXPECT_EQ(grid.CurrentRow, screen.Row("De"));
}

TEST_F(GridNavigationTest, ValueCellsTakeNumbersOnly) {
  Choose(11110);
  SetGridRow(session, screen.Row("Tb"));
  // A point is turned into the decimal comma, digits, minus and Backspace pass unchanged, and
  // letters (Latin or Cyrillic) and space are rejected with 0.
  EXPECT_EQ(SGKeyPress(session, U'.'), U',');
  EXPECT_EQ(SGKeyPress(session, U'7'), U'7');
  EXPECT_EQ(SGKeyPress(session, U'-'), U'-');
  EXPECT_EQ(SGKeyPress(session, kKeyBackspace), kKeyBackspace);
  EXPECT_EQ(SGKeyPress(session, U'e'), 0u);
  EXPECT_EQ(SGKeyPress(session, U'ж'), 0u);
  EXPECT_EQ(SGKeyPress(session, U' '), 0u);
}

TEST_F(GridNavigationTest, DerivedValuesAreNotTypedButTabLeavesThem) {
  Choose(11110);
  SetGridRow(session, screen.Row("Liz"));
  // Liz is a derived value: digits and Backspace are rejected with 0, and Tab is swallowed but
  // still moves to Tp_.
  EXPECT_EQ(SGKeyPress(session, U'5'), 0u);
  EXPECT_EQ(SGKeyPress(session, kKeyBackspace), 0u);
  EXPECT_EQ(SGKeyPress(session, kKeyTab), 0u);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Tp_"));
}

TEST_F(GridNavigationTest, EditorsPassKeysButTabAndEnter) {
  Choose(11110);
  // Inside an editor ordinary keys pass through; Tab returns 0 and moves from the first input row
  // to Dn, focusing its editor.
  EXPECT_EQ(EditorKeyPress(session, U'5'), U'5');
  EXPECT_EQ(EditorKeyPress(session, kKeyTab), 0u);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Dn"));
  EXPECT_EQ(session.FocusedEditor, &grid.cbVD);
}

TEST_F(GridNavigationTest, EnteringAnEditorMovesTheRowToIt) {
  Choose(11110);
  screen.Engine.Derived.clear();
  EditorEntered(session, grid.cbTI);
  EXPECT_EQ(grid.CurrentRow, screen.Row("Ti_"));
  EXPECT_EQ(session.FocusedEditor, &grid.cbTI);
  // The lines were offered again, the line shown bringing its conductivity,
  // then what lies below the row left was derived, the covering's outer
  // coefficient with it.
  EXPECT_EQ(screen.Engine.Derived, (std::vector<std::string>{"Liz", "Liz", "An"}));
  // cbWI has no row of its own, so entering it leaves the row at Ti_.
  EditorEntered(session, grid.cbWI);  // over the thickness: no row of its own to go to
  EXPECT_EQ(grid.CurrentRow, screen.Row("Ti_"));
}

}  // namespace
}  // namespace ovalto
