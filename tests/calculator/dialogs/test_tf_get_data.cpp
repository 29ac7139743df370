/*
 * Tests the print-data dialog against an in-memory user-data store. The fixture fills the store
 * with three kept values and shows the dialog. Each test then edits grid cells or the open editor,
 * presses apply or cancel, and checks what the store, the dialog's tag and its values hold.
 * GetUserData runs the dialog modally, so a zero-delay timer acts on the active modal widget once
 * that loop starts.
 */
#include "dialogs/tf_get_data.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "recording_shell.h"

namespace ovalto {
namespace {

// Each test gets a fresh store and dialog; the store is declared first so that it already exists
// when the dialog is built from it.
class TfGetDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Values = {{"Компания", "ООО Тепло"}, {"Фамилия", "Иванов И.И."}, {"Телефон", "123-45-67"}};
    dialog.show();
    // Processing events lets the shown dialog lay itself out before any test reads column widths
    // or the focus widget.
    QApplication::processEvents();
  }

  QString Cell(int row, int column) const { return dialog.SGD()->item(row, column)->text(); }

  testing::MemoryUserData store;
  TfGetData dialog{store};
};

TEST_F(TfGetDataTest, ShowsTheSixRowsWithWhatWasKept) {
  EXPECT_EQ(dialog.windowTitle(), "Введите данные для печати");
  EXPECT_EQ(dialog.size(), QSize(451, 124));
  ASSERT_EQ(dialog.SGD()->rowCount(), 6);
  EXPECT_EQ(Cell(0, 0), "Компания");
  EXPECT_EQ(Cell(3, 0), "Телефон / Факс");
  EXPECT_EQ(Cell(5, 0), "Наименование объекта");
  EXPECT_EQ(Cell(0, 1), "ООО Тепло");
  EXPECT_EQ(Cell(2, 1), "") << "never written";
  EXPECT_EQ(Cell(3, 1), "123-45-67");
  const int width = dialog.SGD()->viewport()->width();
  // Column 0 takes a third of the viewport and column 1 the rest less 6; a 400-wide viewport, for
  // example, gives 133 and 261.
  EXPECT_EQ(dialog.SGD()->columnWidth(0), width / 3);
  EXPECT_EQ(dialog.SGD()->columnWidth(1), width - width / 3 - 6);
  EXPECT_EQ(dialog.SGD()->currentRow(), 0);
  EXPECT_EQ(dialog.bbOKTag(), 0);
}

TEST_F(TfGetDataTest, ApplyKeepsTheTextStillBeingTyped) {
  // The editor is open on the first value: typing replaces it.
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
  qobject_cast<QLineEdit*>(editor)->selectAll();
  // An ampersand and angle brackets check that the text is stored exactly as typed.
  QTest::keyClicks(editor, QStringLiteral("Cold & <Co>"));
  // Apply is pressed while the editor still holds the text, so apply must take the editor's text
  // before writing.
  dialog.bbOKClick();
  EXPECT_EQ(dialog.bbOKTag(), 1);
  EXPECT_EQ(store.Values["Компания"], "Cold & <Co>");
  EXPECT_EQ(store.Values["Фамилия"], "Иванов И.И.");
  EXPECT_EQ(dialog.Values()[0], "Cold & <Co>");
}

// Two copies of the program share the settings: each writes what its user
// changed, not what it read on opening.
TEST_F(TfGetDataTest, ApplyWritesOnlyWhatTheUserChangedHere) {
  // A second dialog on the same store, opened before either applies, acts as another copy of the
  // program. Had it written every row it read, Компания would go back to "ООО Тепло"; a size of 3
  // shows that no empty row was written either.
  TfGetData other{store};
  other.show();
  QApplication::processEvents();
  dialog.SGD()->item(0, 1)->setText(QStringLiteral("A Corp"));
  dialog.bbOKClick();
  other.SGD()->item(3, 1)->setText(QStringLiteral("765-43-21"));
  other.bbOKClick();
  EXPECT_EQ(store.Values["Компания"], "A Corp");
  EXPECT_EQ(store.Values["Телефон"], "765-43-21");
  EXPECT_EQ(store.Values.size(), 3u);
}

TEST_F(TfGetDataTest, CancellingOrClosingWritesNothing) {
  dialog.SGD()->item(0, 1)->setText(QStringLiteral("другое"));
  dialog.bbOtmClick();
  EXPECT_EQ(dialog.bbOKTag(), 0);
  EXPECT_EQ(store.Values["Компания"], "ООО Тепло");
  EXPECT_EQ(store.Values.size(), 3u);

  testing::MemoryUserData other;
  // The timer fires inside the modal loop and closes the dialog as the window's close button
  // would, so GetUserData returns no value.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_FALSE(GetUserData(nullptr, other));
  EXPECT_TRUE(other.Values.empty());
}

TEST(GetUserData, GivesTheAppliedRows) {
  testing::MemoryUserData store;
  store.Values["Название"] = "Котельная";
  // The same timer presses apply instead, and row 4 brings back the kept "Название".
  QTimer::singleShot(0, [] { static_cast<TfGetData*>(QApplication::activeModalWidget())->bbOKClick(); });
  const auto values = GetUserData(nullptr, store);
  ASSERT_TRUE(values);
  EXPECT_EQ((*values)[4], "Котельная");
}

}  // namespace
}  // namespace ovalto
