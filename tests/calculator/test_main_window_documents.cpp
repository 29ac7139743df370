/*
 * Drives the project editor's two workbook buttons on a main window built over recording message
 * boxes, a recording shell, in-memory user data and a temporary program folder. SetUp opens a new
 * project, adds a pipeline with its entered lines under the tree's first system, and fills the
 * developer and name fields. That leaves only the project number for each test to set. The tests
 * check which workbook files are written and opened, and when a number is refused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolBar>

#include "main_window.h"
#include "project_editor.h"
#include "recording_message_boxes.h"
#include "recording_shell.h"

namespace ovalto {
namespace {

class DocumentButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    QApplication::processEvents();
    window.ImMainMouseUp(2);  // "СОЗДАТЬ ПРОЕКТ"
    editor = window.ProjectEditorPanel();
    ProjectTree& tree = editor->TV->Tree();
    TreeNode& system = *tree.Root()->Child(0);
    tree.InsertNode(system, {kImagePipeline,
                             "Трубопровод Т1",
                             {{kImageEnteredLine, "Диаметр = 57 мм", {}},
                              {kImageEnteredLine, "Длина = 10 м", {}},
                              {kImageEnteredLine, "Толщина изоляции = 13 мм", {}},
                              {kImageEnteredLine, "Тип изоляции : \"KALDERON Vardo\"", {}},
                              {kImageEnteredLine, "Тип покрытия : \"Без покрытия\"", {}}}});
    editor->Edit2->setText("Иванов");
    editor->Edit3->setText("Котельная");
  }

  // A widget on a QToolBar is shown or hidden through its action, so visibility is read from the
  // action that widgetForAction maps to the button; a button not found on the bar counts as
  // hidden.
  bool ShownOnBar(QWidget* button) const {
    for (QAction* action : editor->TreeBar->actions()) {
      if (editor->TreeBar->widgetForAction(action) == button) return action->isVisible();
    }
    return false;
  }

  QTemporaryDir folder;
  testing::RecordingMessageBoxes messages;
  testing::RecordingShell shell;
  testing::MemoryUserData userData;
  // Declared after the collaborators it is given, so they are constructed first and destroyed
  // after the window.
  TfMain window{{messages, shell, userData, folder.path()}};
  ProjectEditor* editor = nullptr;
};

TEST_F(DocumentButtonsTest, WriteTheWorkbooksOfTheEditorsTreeAndOpenThem) {
  EXPECT_TRUE(ShownOnBar(editor->bbVDM));
  EXPECT_TRUE(ShownOnBar(editor->bbCLK));
  editor->Edit1->setText("  7/1 ");
  editor->bbVDM->click();
  editor->bbCLK->click();
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(editor->Edit1->text(), "7/1");
  const std::string base = (window.ProgramFolder()).toStdString();
  // The number, trimmed to 7/1, appears in each file name as 7~1, and both files lie directly in
  // the program folder.
  ASSERT_EQ(shell.Opened, (std::vector<std::string>{base + "Ведомость.7~1.xlsx", base + "Спецификация.7~1.xlsx"}));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell.Opened[0])).size() > 0);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(shell.Opened[1])).size() > 0);
}

TEST_F(DocumentButtonsTest, AStoredProjectsNumberIsRefused) {
  // Stores a project numbered 15 straight into the table; the test needs Replace to return false
  // before it goes on.
  ASSERT_FALSE(window.Projects().Replace({{"15", "01.02.2026", "Склад", "Петров", "", ""}}));
  editor->Edit1->setText("15");
  window.activateWindow();
  // Focus is first put on another field, so that finding it on Edit1 afterwards shows the refusal
  // moved it there.
  editor->Edit2->setFocus();
  editor->bbCLK->click();
  EXPECT_EQ(messages.RaisedErrors, std::vector<std::string>{"Укажите уникальный номер проекта !"});
  EXPECT_TRUE(shell.Opened.empty());
  EXPECT_EQ(QApplication::focusWidget(), editor->Edit1);
}

// Another copy stored a project since this one read the file: its number is
// refused here as there, so the workbook named by it is not replaced.
TEST_F(DocumentButtonsTest, ANumberAnotherCopyStoredSinceIsRefused) {
  testing::RecordingMessageBoxes otherMessages;
  TfMain other{{otherMessages, shell, userData, folder.path()}};
  other.show();
  other.ImMainMouseUp(2);
  ProjectEditor& otherEditor = *other.ProjectEditorPanel();
  otherEditor.Edit1->setText("P-9");
  otherEditor.Edit2->setText("Петров");
  otherEditor.Edit3->setText("Склад");
  otherEditor.bbSave->click();
  ASSERT_EQ(other.Projects().Table().size(), 1u);

  editor->Edit1->setText("P-9");
  editor->bbVDM->click();
  EXPECT_EQ(messages.RaisedErrors, std::vector<std::string>{"Укажите уникальный номер проекта !"});
  EXPECT_TRUE(shell.Opened.empty());
}

}  // namespace
}  // namespace ovalto
