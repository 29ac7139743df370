/*
 * Tests how a project number becomes a workbook file name and path, and how a start removes the
 * temporaries that interrupted workbook writes left behind. Names must stay inside the program
 * folder, must not begin with a dot and must hold no control characters. The cleanup removes only
 * names of the exact temporary form and leaves alone a write that is still under way.
 */
#include "workbook/workbook_file_name.h"

#include <stdlib.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "files.h"

namespace ovalto {
namespace {

TEST(WorkbookFileName, UnfitCharactersBecomeTildes) {
  // Blanks are trimmed, then "/" and ":" each become one tilde.
  EXPECT_EQ(WorkbookFileName(DocumentKind::InstallationList, "  12/07:А  "), "Ведомость.12~07~А.xlsx");
  // Seven unfit characters give seven tildes.
  EXPECT_EQ(WorkbookFileName(DocumentKind::MaterialSchedule, "1\"*<>?\\|2"), "Спецификация.1~~~~~~~2.xlsx");
  EXPECT_EQ(WorkbookPath("/opt/Ovalto4/", DocumentKind::MaterialSchedule, "П-1"), "/opt/Ovalto4/Спецификация.П-1.xlsx");
}

TEST(WorkbookFileName, NeverLeavesTheFolderNorHides) {
  for (const std::string number : {"..", "../../etc/x", "/etc/passwd", ".hidden", "a\nb\tc\x7f", "\x01"}) {
    for (DocumentKind kind : {DocumentKind::InstallationList, DocumentKind::MaterialSchedule}) {
      const std::string name = WorkbookFileName(kind, number);
      EXPECT_EQ(name.find('/'), std::string::npos) << number;
      EXPECT_NE(name.front(), '.') << number;
      for (unsigned char c : name) EXPECT_GE(c, 0x20) << number;
      EXPECT_EQ(name.find('\x7f'), std::string::npos) << number;
    }
  }
  // Dots stay, but they follow the kind's prefix and cannot begin the name; only the slash becomes
  // a tilde.
  EXPECT_EQ(WorkbookFileName(DocumentKind::InstallationList, "../x"), "Ведомость...~x.xlsx");
}

TEST(WorkbookFileName, AStartRemovesOnlyWhatKilledWritesOfWorkbooksLeft) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ovalto-workbooks-XXXXXX").string();
  const std::string folder = std::string(::mkdtemp(pattern.data())) + "/";
  // Removed: a leading dot, a kind's name, a number, ".xlsx", ".ovalto-temp-" and a six-character
  // suffix.
  const std::set<std::string> left = {".Ведомость.П-1.xlsx.ovalto-temp-a1B2c3",
                                      ".Спецификация.12~07.xlsx.ovalto-temp-Zz9yY8"};
  // Kept: each name breaks one part of that form, lacking the suffix, having four characters,
  // ".xls", an unknown kind, no number, or no leading dot.
  const std::set<std::string> others = {"Ведомость.П-1.xlsx",
                                        ".Ведомость.П-1.xlsx.ovalto-temp-a1B2",
                                        ".Ведомость.П-1.xls.ovalto-temp-a1B2c3",
                                        ".Отчёт.xlsx.ovalto-temp-a1B2c3",
                                        ".Ведомость.xlsx.ovalto-temp-a1B2c3",
                                        "Ведомость.П-1.xlsx.ovalto-temp-a1B2c3"};
  for (const std::string& name : left) ASSERT_FALSE(ReplaceFileAtomically(folder + name, "left"));
  for (const std::string& name : others) ASSERT_FALSE(ReplaceFileAtomically(folder + name, "kept"));
  FileReplacement writing;  // another copy's write, under way
  // This temporary belongs to a live write and must survive the cleanup.
  ASSERT_FALSE(writing.Start(folder + "Ведомость.П-2.xlsx"));

  RemoveLeftoverWorkbookTemporaries(folder);
  std::set<std::string> now;
  for (const std::string& name : NamesIn(folder)) now.insert(name);
  std::set<std::string> kept = others;
  kept.insert(NameOf(writing.TemporaryPath()));
  EXPECT_EQ(now, kept);
  // Finish reports no error after the cleanup, so its temporary was still there.
  EXPECT_FALSE(writing.Finish()) << "the write under way ends as it would have";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ovalto
