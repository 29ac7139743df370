/*
 * Tests WriteSpreadsheetDocument, which turns a project tree into an installation list or a
 * material schedule workbook, writes it through an output service, opens it through a shell
 * service and reports where it stopped as a DocumentOutcome. The fixture builds one request
 * together with recording message, shell, user-data and spreadsheet services. Most tests can
 * therefore check what was shown, written or opened without touching a file. Two tests use the
 * real xlsx output in a temporary folder to check the file on disk and the cells read back from
 * it.
 */
#include "workbook/workbook_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_limit.h"
#include "files.h"
#include "recording_message_boxes.h"
#include "recording_shell.h"
#include "recording_spreadsheet.h"
#include "sample_project.h"
#include "xlsx_output.h"
#include "xlsx_reader.h"

namespace ovalto {
namespace {

using testing::SampleTree;

// The price catalogues are loaded once and shared by all tests; messages raised while loading go
// to a local recorder and are not checked.
const Catalogues& BuiltInCatalogues() {
  static const Catalogues catalogues = [] {
    testing::RecordingMessageBoxes messages;
    return LoadPrices(messages);
  }();
  return catalogues;
}

class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() {
    userData.Values["Компания"] = "ООО Теплопроект";
    // The number is typed with blanks around it; the expected result "12-07/Т" shows that they are
    // trimmed.
    request.NumberText = " 12-07/Т ";
    // These are the numbers of other stored projects; the typed number must not equal any of them,
    // even after its unfit characters become tildes.
    request.OtherNumbers = {"15", "P~9"};
    request.CurrentProjectNumber = "12-07/Т";
    request.ProjectName = "Котельная";
    request.Developer = "Иванов И.И.";
    request.Tree = SampleTree(2).Tree;
    // The folder ends with a slash and the file name is appended to it directly.
    request.ProgramFolder = "/opt/Ovalto4/";
  }

  // Sets the kind and builds the services anew on each call over the same recorders, so recordings
  // pile up across calls within one test.
  DocumentResult Run(DocumentKind kind) {
    request.Kind = kind;
    DocumentServices services{messages, shell, userData, output};
    return WriteSpreadsheetDocument(request, BuiltInCatalogues(), services);
  }

  DocumentRequest request;
  testing::RecordingMessageBoxes messages;
  testing::RecordingShell shell;
  testing::MemoryUserData userData;
  testing::RecordingSpreadsheet output;
};

TEST_F(DocumentTest, WritesAndOpensTheWorkbookOfTheOpenProject) {
  const DocumentResult result = Run(DocumentKind::InstallationList);
  EXPECT_EQ(result.Outcome, DocumentOutcome::Opened);
  EXPECT_EQ(result.Number, "12-07/Т");
  // The slash in the number becomes a tilde in the file name.
  EXPECT_EQ(result.Path, "/opt/Ovalto4/Ведомость.12-07~Т.xlsx");
  EXPECT_EQ(output.Path, result.Path);
  EXPECT_TRUE(output.Closed);
  EXPECT_EQ(shell.Opened, std::vector<std::string>{result.Path});
  EXPECT_TRUE(messages.Shown.empty());
  EXPECT_EQ(output.Sheets.size(), 1u);
  // The company comes from the user-data store, not from the request.
  EXPECT_EQ(result.Filled.Model.Sheets[0].TextAt(45, 15), "ООО Теплопроект");
}

TEST_F(DocumentTest, TheNumberMustBeGivenAndNotAnotherProjects) {
  request.NumberText = "  ";
  // Five refusals follow: a blank number, another project's number, that number with tabs around
  // it, a number naming the same workbook as "P~9", and a new project under a stored number.
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NumberRefused);
  request.NumberText = "15";
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NumberRefused);
  request.NumberText = "\t15 \t";  // pasted with its TABs: still the stored project's number
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NumberRefused);
  request.NumberText = "P:9";  // its workbook is the one of "P~9"
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NumberRefused);
  request.CurrentProjectNumber = "";  // a new project under a stored number
  request.OtherNumbers.push_back("12-07/Т");
  request.NumberText = "12-07/Т";
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NumberRefused);
  // Each refusal raises the same error and nothing was written.
  EXPECT_EQ(messages.RaisedErrors, std::vector<std::string>(5, "Укажите уникальный номер проекта !"));
  EXPECT_TRUE(output.Path.empty());
  request.NumberText = "16";
  // A free number goes through on the same request.
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::Opened);
}

TEST_F(DocumentTest, NoRowsNoDocument) {
  request.Tree = {{0, 0, "СИСТЕМЫ"}, {1, 9, "Отопление"}};
  // A system with no objects gives no rows for either kind. Each kind has its own warning, with
  // only a cancel button, and no file is written.
  EXPECT_EQ(Run(DocumentKind::InstallationList).Outcome, DocumentOutcome::NoRows);
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NoRows);
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[0].Text, "Нет позиций для техномонтажной ведомости !");
  EXPECT_EQ(messages.Shown[1].Text, "Нет позиций для спецификации !");
  EXPECT_EQ(messages.Shown[1].Type, MessageType::Warning);
  EXPECT_EQ(messages.Shown[1].Buttons, unsigned(kButtonCancel));
  EXPECT_TRUE(output.Path.empty());
}

TEST_F(DocumentTest, TheBillsProblemsReachTheUserBeforeAnyFile) {
  testing::TreeBuilder tree;
  tree.System().Object({.Name = "Старый", .Insulation = "KALDERON Ulterra"});
  request.Tree = tree.Nodes();
  EXPECT_EQ(Run(DocumentKind::InstallationList).Outcome, DocumentOutcome::NoRows);
  ASSERT_EQ(messages.Shown.size(), 2u);
  // The first message names the object. The object then yields no rows, so the no-rows warning
  // follows it.
  EXPECT_NE(messages.Shown[0].Text.find("\"Старый\""), std::string::npos);
  EXPECT_EQ(messages.Shown[1].Text, "Нет позиций для техномонтажной ведомости !");

  testing::TreeBuilder endless;
  // A thickness of 100000000 mm makes the build fail: one raised error names the object, and no
  // output path is set.
  endless.System().Object({.Name = "Стояк", .ThicknessMm = 100000000});
  request.Tree = endless.Nodes();
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::BuildFailed);
  ASSERT_EQ(messages.RaisedErrors.size(), 1u);
  EXPECT_NE(messages.RaisedErrors[0].find("\"Стояк\""), std::string::npos);
  EXPECT_TRUE(output.Path.empty());
}

TEST_F(DocumentTest, TwoObjectsOfTheSameTubeGiveOneMaterialScheduleRow) {
  const DocumentResult result = Run(DocumentKind::MaterialSchedule);
  const ModelSheet& sheet = result.Filled.Model.Sheets[0];
  EXPECT_EQ(sheet.TextAt(5, 2), "Изделие теплоизоляционное из вспененного полиэтилена");
  EXPECT_NE(sheet.TextAt(5, 6).find("57/13"), std::string::npos) << sheet.TextAt(5, 6);
  EXPECT_EQ(sheet.NumberAt(5, 11), 25);
  // Rows go in steps of two from row 5; no later row repeats row 5's size text, so both objects
  // fall into the one row with quantity 25.
  for (int row = 7; row <= 33; row += 2) EXPECT_NE(sheet.TextAt(row, 6), sheet.TextAt(5, 6));
  EXPECT_EQ(sheet.TextAt(7, 2), "Аксессуар");
}

TEST_F(DocumentTest, AFileThatCannotBeWrittenIsTold) {
  // CloseFails makes closing the output fail. The error text joins its heading, the quoted path
  // and the reason with carriage returns, and nothing is opened.
  output.CloseFails = true;
  EXPECT_EQ(Run(DocumentKind::InstallationList).Outcome, DocumentOutcome::FileFailed);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text,
            "Ошибка создания файла !\r\"/opt/Ovalto4/Ведомость.12-07~Т.xlsx\":\rзапись: нет места на диске");
  EXPECT_EQ(messages.Shown[0].Type, MessageType::Error);
  EXPECT_TRUE(shell.Opened.empty());
}

TEST_F(DocumentTest, AFullDiskLeavesTheEarlierDocumentAsItWasAndNoPartOfANewOne) {
  // mkdtemp replaces the X's with a unique new folder name.
  char pattern[] = "/tmp/ovalto-documents-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  request.ProgramFolder = folder + "/";
  XlsxOutput real;
  DocumentServices services{messages, shell, userData, real};
  // This first write has no limit and makes the earlier document whose bytes must survive the
  // failures that follow.
  const std::string earlierPath = WriteSpreadsheetDocument(request, BuiltInCatalogues(), services).Path;
  const std::optional<std::string> earlier = ReadWholeFile(earlierPath);
  ASSERT_TRUE(earlier);
  // Room for a packed workbook of this size, not for its 27 KB styles part
  // unpacked, which the library lays out in a temporary file first; then no
  // room at all.
  ASSERT_LT(earlier->size(), 16000u);
  for (const rlim_t room : {rlim_t{20000}, rlim_t{4096}}) {
    // Each limit is tried with a larger tree under the same number, so a successful write would
    // replace the earlier file.
    request.Tree = SampleTree(3).Tree;
    messages.Shown.clear();
    DocumentResult result;
    {
      // The size limit holds only inside this block, so the read-back and checks below run without
      // it.
      testing::FileSizeLimit full(room);
      result = WriteSpreadsheetDocument(request, BuiltInCatalogues(), services);
    }
    EXPECT_EQ(result.Outcome, DocumentOutcome::FileFailed) << room;
    // Equal bytes show that a failed write left the earlier file untouched.
    EXPECT_TRUE(ReadWholeFile(earlierPath) == earlier) << "the earlier document is as it was";
    ASSERT_EQ(messages.Shown.size(), 1u);
    // rfind at position 0 checks that the text starts with the heading and the earlier path.
    EXPECT_EQ(messages.Shown[0].Text.rfind("Ошибка создания файла !\r\"" + earlierPath + "\":\r", 0), 0u)
        << messages.Shown[0].Text;
    EXPECT_NE(messages.Shown[0].Text.find("файл слишком велик"), std::string::npos)
        << "the system's reason, whichever write failed: " << messages.Shown[0].Text;
  }
  // "Q" has no earlier file, so the folder check below shows that a failed write leaves neither a
  // new file nor its temporary behind.
  request.NumberText = request.CurrentProjectNumber = "Q";
  {
    testing::FileSizeLimit full(4096);
    EXPECT_EQ(WriteSpreadsheetDocument(request, BuiltInCatalogues(), services).Outcome, DocumentOutcome::FileFailed);
  }
  // Only the earlier workbook remains in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no part of a file is left";
  std::filesystem::remove_all(folder);
}

TEST_F(DocumentTest, ADesktopWithoutASpreadsheetProgramIsToldAndTheFileStays) {
  shell.Opens = false;
  // When the shell cannot open the file, the outcome is NotOpened, but the output was still
  // closed, so the written file stays.
  EXPECT_EQ(Run(DocumentKind::MaterialSchedule).Outcome, DocumentOutcome::NotOpened);
  EXPECT_TRUE(output.Closed);
  ASSERT_EQ(messages.Shown.size(), 1u);
  EXPECT_EQ(messages.Shown[0].Text, "Ошибка инициализации OLE => Excel !");
  EXPECT_EQ(messages.Shown[0].Buttons, unsigned(kButtonCancel));
}

TEST_F(DocumentTest, WhatALongProjectLeavesOutIsNamedAndCounted) {
  // 177 lines: the system's, then five a pipeline (its own with the tube,
  // glue, tape, cleaner, clamps).
  request.Tree = SampleTree(100).Tree;
  EXPECT_EQ(Run(DocumentKind::InstallationList).Outcome, DocumentOutcome::Opened);
  // The document stops at the ten sheets of the form.
  EXPECT_EQ(output.Sheets.size(), 10u);
  // 200 empty systems after ten pipelines: every position fits, 74 systems do not.
  request.Tree = SampleTree(10).Tree;
  // Adds systems 2 to 201 at level 1 with image 9, for 201 systems in all.
  for (int i = 2; i <= 201; ++i) request.Tree.push_back({1, 9, std::string("Система ").append(std::to_string(i))});
  EXPECT_EQ(Run(DocumentKind::InstallationList).Outcome, DocumentOutcome::Opened);
  // Messages pile up over both runs: the first comes from the 100-pipeline tree, where 500
  // positions are 100 pipelines times five lines, and the second from the 201 systems.
  ASSERT_EQ(messages.Shown.size(), 2u);
  EXPECT_EQ(messages.Shown[0].Type, MessageType::Warning);
  EXPECT_EQ(messages.Shown[0].Text,
            "Документ занял все 10 листов формы: записано объектов 36 из 100, позиций 176 из 500.\r"
            "Остальные объекты и позиции в документ не вошли !");
  EXPECT_EQ(messages.Shown[1].Text,
            "Документ занял все 10 листов формы: записано систем 127 из 201.\rОстальные системы в документ не вошли !");
}

TEST(FlatNodesOf, KeepsTheTreesOrderWithLevelsAndImages) {
  ProjectTree tree;
  // Flattening walks the tree depth first, so ГВС comes after every nested line of Отопление and
  // is back at level 1.
  tree.Assign({{0, "СИСТЕМЫ", {{9, "Отопление", {{10, "Трубопровод", {{16, "Длина = 5 м", {}}}}}}, {9, "ГВС", {}}}}});
  const std::vector<FlatTreeNode> nodes = FlatNodesOf(tree);
  ASSERT_EQ(nodes.size(), 5u);
  const int levels[] = {0, 1, 2, 3, 1};
  const int images[] = {0, 9, 10, 16, 9};
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i].Level, levels[i]) << i;
    EXPECT_EQ(nodes[i].Image, images[i]) << i;
  }
  EXPECT_EQ(nodes[3].Text, "Длина = 5 м");
}

TEST_F(DocumentTest, BothWorkbooksReadBack) {
  // Both kinds are written with the real xlsx output into one temporary folder and read back from
  // disk.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ovalto_documents_test";
  std::filesystem::create_directories(folder);
  request.ProgramFolder = folder.string() + "/";
  request.Tree = SampleTree(8).Tree;
  XlsxOutput list;
  DocumentServices listServices{messages, shell, userData, list};
  request.Kind = DocumentKind::InstallationList;
  const DocumentResult listResult = WriteSpreadsheetDocument(request, BuiltInCatalogues(), listServices);
  XlsxOutput schedule;
  DocumentServices scheduleServices{messages, shell, userData, schedule};
  request.Kind = DocumentKind::MaterialSchedule;
  const DocumentResult scheduleResult = WriteSpreadsheetDocument(request, BuiltInCatalogues(), scheduleServices);
  ASSERT_EQ(listResult.Outcome, DocumentOutcome::Opened);
  ASSERT_EQ(scheduleResult.Outcome, DocumentOutcome::Opened);

  const auto listSheets = testing::ReadXlsx(listResult.Path);
  ASSERT_GE(listSheets.size(), 2u);
  EXPECT_EQ(listSheets[0].Name, "Лист1");
  EXPECT_EQ(listSheets[1].Name, "Лист2");
  EXPECT_EQ(listSheets[0].Cells.at("A7"), "Отопление Т1");
  // The system's row is merged from column A to column S.
  EXPECT_NE(std::find(listSheets[0].Merges.begin(), listSheets[0].Merges.end(), "A7:S7"), listSheets[0].Merges.end());
  EXPECT_EQ(listSheets[0].Cells.at("B9"), "Трубопровод 1");
  EXPECT_EQ(listSheets[0].Cells.at("C9"), "57");
  // Numbers read back from the file with a dot as the decimal separator.
  EXPECT_EQ(listSheets[0].Cells.at("D9"), "12.5");
  EXPECT_EQ(listSheets[0].Cells.at("K38"), "Проект № 12-07/Т");
  EXPECT_EQ(listSheets[0].Cells.at("K45"), "Ведомость");
  // S44 holds the total sheet count, so it equals the number of sheets read back.
  EXPECT_EQ(listSheets[0].Cells.at("S44"), std::to_string(listSheets.size()));
  EXPECT_EQ(listSheets[1].Cells.at("K44"), "Котельная");
  EXPECT_EQ(listSheets[0].Cells.at("A2"), "Изолируемые оборудование, трубопровод");

  const auto scheduleSheets = testing::ReadXlsx(scheduleResult.Path);
  ASSERT_EQ(scheduleSheets.size(), 1u);
  EXPECT_EQ(scheduleSheets[0].Cells.at("A5"), "1");
  // The cell holds a line break between its two lines of text.
  EXPECT_EQ(scheduleSheets[0].Cells.at("C5"), "KALDERON\nCTO 31862740-002-2009");
  EXPECT_EQ(scheduleSheets[0].Cells.at("K5"), "100");
  EXPECT_EQ(scheduleSheets[0].Cells.at("H37"), "Проект № 12-07/Т");
  EXPECT_EQ(scheduleSheets[0].Cells.at("P43"), "1");
  EXPECT_EQ(scheduleSheets[0].Cells.at("A1"), "Поз.");
  // F5:I6 spans the two rows of the first position, matching the rows in steps of two seen above.
  EXPECT_NE(std::find(scheduleSheets[0].Merges.begin(), scheduleSheets[0].Merges.end(), "F5:I6"),
            scheduleSheets[0].Merges.end());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ovalto
