/*
 * Checks that ProjectStore keeps a folder's projects file and its in-memory table in step. Each
 * Save and Delete is expected on disk at once. A damaged file is copied aside before anything
 * overwrites it, and a failed write leaves both file and table unchanged. Several stores or
 * processes on one folder are expected to merge each other's changes, and to ask before going over
 * them. Tests drive the store through Load, Save, Delete, Refresh and Write, then check the table,
 * the folder's files through testing::ProjectFolder, and what a fresh store reads back;
 * FileSizeLimit and FileLock stand in for a full disk and for another copy holding the lock.
 */
#include "store/project_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "file_lock.h"
#include "file_size_limit.h"
#include "project_folder.h"
#include "tree/tree_editing.h"
#include "tree/tree_text.h"

namespace ovalto {
namespace {

// Only the number and tree text vary between forms; date, name, developer and the two note lines
// are fixed, so the default tree text gives each test a minimal two-line tree that needs no setup.
ProjectForm Form(std::string number, std::string treeText = "00СИСТЕМЫ¶\t09Новая система 1¶") {
  return {std::move(number), CivilDate{2026, 12, 9}, "Котельная", "Иванов", {"a", "b"}, std::move(treeText)};
}

// A new project saved under `number`, as the editor's "Сохранить" does.
ProjectStore::SaveResult SaveNew(ProjectStore& store, std::string number) {
  ProjectForm form = Form(std::move(number));
  // No opened project is passed, so the form is saved as a new project rather than over an
  // existing row.
  return store.Save(form, std::nullopt);
}

// Deletes the project in `row` as the list shows it, as the list's "Удалить"
// does; whether it went with nothing to tell.
bool DeleteShown(ProjectStore& store, size_t row) {
  // OpenProject takes the row as the list shows it, and Delete works from that snapshot. Any of
  // the three results (a question about another copy's change, a write error or a read report)
  // makes this return false, so asserting it proves the delete went straight through.
  const ProjectStore::DeleteResult deleted = store.Delete(OpenProject(store.Table(), row));
  return !deleted.OtherCopy && !deleted.WriteError && !deleted.ReadReport;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  // Directory order is unspecified, so the names are sorted to make vector comparisons in the
  // tests stable.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ProjectStore, MissingFileIsAnEmptyTable) {
  testing::ProjectFolder folder;
  ProjectStore store(folder.Path());
  // Load returns a message only when there is something to tell; a missing file is not one of
  // those cases.
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.Table().empty());
}

TEST(ProjectStore, EverySaveAndDeleteIsInTheFileAtOnce) {
  testing::ProjectFolder folder;
  ProjectStore store(folder.Path());
  ASSERT_TRUE(SaveNew(store, "1").Saved());
  const ProjectStore::SaveResult saved = SaveNew(store, "2");
  ASSERT_TRUE(saved.Saved());
  // Row is the saved project's index in the table: the second new project is appended after the
  // first, at index 1.
  EXPECT_EQ(saved.Row, 1u);

  // A second store on the same folder, with no Write called on the first, must read the same
  // table; this proves each Save reached the file by itself.
  ProjectStore restarted(folder.Path());
  ASSERT_FALSE(restarted.Load());
  EXPECT_EQ(restarted.Table(), store.Table());
  // The form's note lines {"a", "b"} are kept as one string with each line ended by ¶.
  EXPECT_EQ(restarted.Table()[0].Note, "a¶b¶");

  ASSERT_TRUE(DeleteShown(store, 0));
  ASSERT_TRUE(DeleteShown(store, 0));
  // After the last delete the file still exists and is empty, so a restart finds no projects
  // rather than an older content.
  EXPECT_EQ(folder.Read("projects.iso"), "") << "a deleted last project does not come back";
  ASSERT_FALSE(restarted.Load());
  EXPECT_TRUE(restarted.Table().empty());
  // Only the data file and its lock remain, so whatever the store writes through is renamed or
  // removed by the time Save and Delete return.
  EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"projects.iso", "projects.lock"}))
      << "no temporary file is left";
}

TEST(ProjectStore, TextTypedWithSeparatorsInEveryFieldComesBackInItsPlace) {
  testing::ProjectFolder folder;
  ProjectStore store(folder.Path());
  ProjectTree tree;
  ResetTree(tree, true);
  tree.SetText(*tree.Root()->Child(0), EditedText("Сис\tтема¶1\r\n"));
  // Every field carries tab, ¶ or CR LF, which separate fields, records and lines in the file; the
  // test expects each such character to come back as a space. For example, "Имя\r\nпроекта" reads
  // back as "Имя  проекта" with two spaces. The number "N\t1¶" is expected as "N 1", while the
  // tree node keeps the two trailing spaces from its "\r\n".
  ProjectForm form{"N\t1¶",   CivilDate{2026, 12, 9}, "Имя\r\nпроекта",
                   "Раз¶раб", {"стр\tока¶1", "2"},    BuildTreeText(tree)};
  ASSERT_TRUE(store.Save(form, std::nullopt).Saved());
  // A plain record after the awkward one shows that no typed separator split a record or moved
  // fields into the next.
  ASSERT_TRUE(SaveNew(store, "x").Saved());

  ProjectStore restarted(folder.Path());
  ASSERT_FALSE(restarted.Load());
  ASSERT_EQ(restarted.Table().size(), 2u);
  const ProjectRecord& record = restarted.Table()[0];
  EXPECT_EQ(record.Number, "N 1");
  EXPECT_EQ(record.ProjectName, "Имя  проекта");
  EXPECT_EQ(record.Developer, "Раз раб");
  EXPECT_EQ(NoteLinesOf(record.Note), (std::vector<std::string>{"стр ока 1", "2"}));
  const ParsedTree parsed = ParseTreeText(record.TreeText);
  ASSERT_TRUE(parsed.Complete());
  EXPECT_EQ(parsed.TopLevel[0].Children.at(0).Text, "Сис тема 1  ");
  EXPECT_EQ(restarted.Table()[1].Number, "x");
}

TEST(ProjectStore, TextTheCodePageLacksIsKeptAsTheFileGivesItBack) {
  testing::ProjectFolder folder;
  ProjectStore store(folder.Path());
  ProjectForm form{"λ-1", CivilDate{2026, 12, 9}, "Δp ≤ 5 м²", "Иванов ✓", {"λ = 0,04"}, "00СИСТЕМЫ¶\t09Сеть λ¶"};
  const ProjectStore::SaveResult saved = store.Save(form, std::nullopt);
  ASSERT_TRUE(saved.Saved());
  // Save rewrites the form it is given: a character the file's code page lacks comes back as '?',
  // so "λ-1" becomes "?-1", while Cyrillic text is kept.
  EXPECT_EQ(form.Number, "?-1") << "the editor shows what is stored";

  ProjectStore restarted(folder.Path());
  ASSERT_FALSE(restarted.Load());
  EXPECT_EQ(restarted.Table(), store.Table()) << "the list after a save is the list after a restart";
  EXPECT_EQ(store.Table()[0].ProjectName, "?p ? 5 м?");
  EXPECT_EQ(store.Table()[0].Note, "? = 0,04¶");
  EXPECT_EQ(store.Table()[0].TreeText, "00СИСТЕМЫ¶\t09Сеть ?¶");

  // "μ-1" would also be stored as "?-1", so Save sets Check with the uniqueness message instead of
  // writing a second equal number.
  EXPECT_EQ(SaveNew(store, "μ-1").Check->Text, "Укажите уникальный номер проекта !")
      << "numbers that the file would make equal";
}

TEST(ProjectStore, UnreadableFileIsKeptBesideBeforeTheFirstWrite) {
  testing::ProjectFolder folder;
  const std::string damaged = "1\td\tn\tdev\t\t00R\xB6\t\t\t16x\xB6\r\nno tabs here\r\n";
  folder.Write("projects.iso", damaged);
  folder.Write("projects.damaged.iso", "an older copy");
  ProjectStore store(folder.Path());
  const std::optional<std::string> message = store.Load();
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("строка 1: Неверный уровень (3)"), std::string::npos) << *message;
  EXPECT_NE(message->find("строка 2: не хватает полей"), std::string::npos);
  // Both lines still give a row in the table even though each is reported.
  EXPECT_EQ(store.Table().size(), 2u) << "what could be read is loaded";
  // projects.damaged.iso already holds other content, so the copy goes under the next free name
  // and the older copy is left as it was.
  EXPECT_EQ(store.KeptAsidePath(), folder.File("projects.damaged.2.iso"));
  EXPECT_EQ(folder.Read("projects.damaged.2.iso"), damaged);
  EXPECT_EQ(folder.Read("projects.damaged.iso"), "an older copy");
  // Write after Load has nothing to report, and the copy taken at Load is neither taken again nor
  // changed.
  ASSERT_FALSE(store.Write());
  EXPECT_EQ(folder.Read("projects.damaged.2.iso"), damaged);
}

TEST(ProjectStore, AnUnreadableFileIsNeverOverwrittenBeforeItIsKeptBeside) {
  testing::ProjectFolder folder;
  const std::string damaged = "no tabs here\r\n";
  folder.Write("projects.iso", damaged);
  ProjectStore store(folder.Path());
  {
    // A zero size limit makes writing the copy fail, so Load is expected to say that the file will
    // not be overwritten, and KeptAsidePath stays empty.
    testing::FileSizeLimit full(0);  // no room for the copy
    const std::optional<std::string> message = store.Load();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("не будет перезаписан"), std::string::npos) << *message;
  }
  EXPECT_EQ(store.KeptAsidePath(), "");
  ProjectForm form = Form("1");
  {
    testing::FileSizeLimit full(0);
    // While the copy still cannot be made, Save must not touch the damaged file and reports a
    // write error.
    EXPECT_TRUE(store.Save(form, std::nullopt).WriteError);
  }
  EXPECT_EQ(folder.Read("projects.iso"), damaged);
  // With the limit gone, the test expects the copy to be made before the file is replaced; the
  // table holds the damaged file's row plus the new one.
  ASSERT_TRUE(store.Save(form, std::nullopt).Saved()) << "once there is room, the copy comes first";
  EXPECT_EQ(folder.Read("projects.damaged.iso"), damaged);
  EXPECT_EQ(store.Table().size(), 2u);
}

TEST(ProjectStore, FailedWriteLeavesTheFileAndTheTableAsTheyWere) {
  testing::ProjectFolder folder;
  ProjectStore store(folder.Path());
  ASSERT_TRUE(SaveNew(store, "1").Saved());
  const std::string before = folder.Read("projects.iso");
  {
    // The disk fills half-way through the next write.
    testing::FileSizeLimit full(before.size() + 100);
    // The limit sits 100 bytes above the current file while the new tree text is about 100000
    // bytes, so the write begins and then fails partway.
    ProjectForm big = Form("2", "00R¶" + std::string(100000, 'x') + "¶");
    const ProjectStore::SaveResult result = store.Save(big, std::nullopt);
    ASSERT_TRUE(result.WriteError);
    // The error text must contain the projects file's full path.
    EXPECT_NE(result.WriteError->find(folder.File("projects.iso")), std::string::npos) << "names the file";
  }
  EXPECT_EQ(folder.Read("projects.iso"), before);
  EXPECT_EQ(store.Table().size(), 1u);
  // The failed write leaves no temporary file behind.
  EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"projects.iso", "projects.lock"}));
  ProjectStore restarted(folder.Path());
  EXPECT_FALSE(restarted.Load());
  EXPECT_EQ(restarted.Table(), store.Table());
}

TEST(ProjectStore, CloseWritesOnlyWhatTheFileDoesNotHold) {
  testing::ProjectFolder folder;
  // This content reads back without a message, so the table matches the file exactly.
  folder.Write("projects.iso", "1\t01.01.2026\tn\td\t\t00R\xB6\r\n");
  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  {
    testing::FileSizeLimit unwritable(0);
    // Write has nothing to store, so even a disk that takes no bytes gives no error at close.
    EXPECT_FALSE(store.Write()) << "nothing to store: closing is not held up";
  }
  // The added tree line is reported at Load, so the table as read is taken to differ from the
  // file, and Write must write.
  folder.Write("projects.iso", "1\t01.01.2026\tn\td\t\t00R\xB6\t\t\t16x\xB6\r\n");
  ASSERT_TRUE(store.Load());
  {
    testing::FileSizeLimit unwritable(0);
    EXPECT_TRUE(store.Write()) << "what was read differs from the file";
  }
  // Once there is room, Write succeeds, and the file is expected to hold its former bytes
  // unchanged.
  EXPECT_FALSE(store.Write());
  EXPECT_EQ(folder.Read("projects.iso"), "1\t01.01.2026\tn\td\t\t00R\xB6\t\t\t16x\xB6\r\n");
}

TEST(ProjectStore, DeleteAddressesTheRowNotTheNumber) {
  testing::ProjectFolder folder;
  // Both records carry the number "A", so only the row can tell them apart.
  folder.Write("projects.iso", "A\t\tfirst\t\t\t\r\nA\t\tsecond\t\t\t\r\n");
  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  // Deleting row 1 must remove "second"; removing by number would have taken the first match.
  ASSERT_TRUE(DeleteShown(store, 1));
  ASSERT_EQ(store.Table().size(), 1u);
  EXPECT_EQ(store.Table()[0].ProjectName, "first");
}

// Two copies of the program on one folder: each change is made on what the
// other wrote meanwhile, and the table shows the merged file.
TEST(ProjectStore, TwoCopiesKeepWhatTheOtherSavedOrDeleted) {
  testing::ProjectFolder folder;
  folder.Write("projects.iso", "X\t01.01.2026\tn\td\t\t00R\xB6\r\n");
  ProjectStore a(folder.Path());
  ProjectStore b(folder.Path());
  // Both stores start from the same one-record file.
  ASSERT_FALSE(a.Load());
  ASSERT_FALSE(b.Load());
  ASSERT_TRUE(SaveNew(a, "A-1").Saved());
  // b's save is expected to build on a's change: B-1 lands at row 2, after X and A-1, and b's
  // table shows all three.
  const ProjectStore::SaveResult saved = SaveNew(b, "B-1");
  ASSERT_TRUE(saved.Saved());
  EXPECT_EQ(saved.Row, 2u);
  ASSERT_EQ(b.Table().size(), 3u) << "the list shows the merged table";
  EXPECT_EQ(b.Table()[1].Number, "A-1");

  // After a deletes X, b's table still shows B-1 at row 2 while the file has it at row 1; b's save
  // of its opened project must still find it.
  ASSERT_TRUE(DeleteShown(a, 0));  // X
  ProjectForm renamed = Form("B-1");
  renamed.ProjectName = "Склад";
  ASSERT_TRUE(b.Save(renamed, OpenProject(b.Table(), 2)).Saved()) << "row 2 of b is row 1 of the file now";
  ASSERT_TRUE(SaveNew(a, "A-2").Saved());
  // a took A-2 after b last read the file, so b's new save is refused with the uniqueness message.
  EXPECT_EQ(SaveNew(b, "A-2").Check->Text, "Укажите уникальный номер проекта !")
      << "the number the other copy took meanwhile";
  // Neither store has anything left to write at close.
  ASSERT_FALSE(a.Write());
  ASSERT_FALSE(b.Write());

  ProjectStore restarted(folder.Path());
  ASSERT_FALSE(restarted.Load());
  ASSERT_EQ(restarted.Table().size(), 3u) << "the deleted project does not come back";
  EXPECT_EQ(restarted.Table()[0].Number, "A-1");
  EXPECT_EQ(restarted.Table()[1].ProjectName, "Склад");
  EXPECT_EQ(restarted.Table()[2].Number, "A-2");
  // The restart and a see the same merged table: A-1, b's renamed project, then A-2.
  EXPECT_EQ(restarted.Table(), a.Table());
}

// Copy a deletes from a list shown before copy b renumbered, changed or
// deleted the project: a finds the project the list showed, asks, deletes
// only what its question named, and never a project b made since.
TEST(ProjectStore, ADeleteFromAnOldListAsksAndNeverDeletesAnotherProject) {
  testing::ProjectFolder folder;
  ProjectStore a(folder.Path());
  ProjectStore b(folder.Path());
  // b writes the three projects before a loads, so a's list shows P-1, P-2, P-3.
  for (const char* number : {"P-1", "P-2", "P-3"}) ASSERT_TRUE(SaveNew(b, number).Saved());
  ASSERT_FALSE(a.Load());
  ProjectForm renumbered = Form("P-2x");
  renumbered.NoteLines = {"и изменён"};
  ASSERT_TRUE(b.Save(renumbered, OpenProject(b.Table(), 1)).Saved());
  ProjectForm newP2 = Form("P-2");
  newP2.ProjectName = "Склад";
  // The new P-2 has the number a's list showed but is another project; a's delete must not take it
  // for the shown one.
  ASSERT_TRUE(b.Save(newP2, std::nullopt).Saved());
  const std::string saved = folder.Read("projects.iso");

  const OpenedProject shownP2 = OpenProject(a.Table(), 1);
  // a's list still shows P-2 at row 1, but the file now holds it renumbered, so Delete asks
  // instead of deleting.
  ProjectStore::DeleteResult deleted = a.Delete(shownP2);
  ASSERT_TRUE(deleted.OtherCopy);
  EXPECT_EQ(OtherCopyDeleteQuestion(*deleted.OtherCopy),
            "Проект \"P-2\" получил номер \"P-2x\" в другой копии программы после того, как был показан в списке "
            "здесь.\r\rЗдесь: проект \"P-2\" от 09.12.2026: «Котельная», разработчик Иванов.\r"
            "В файле сейчас: проект \"P-2x\" от 09.12.2026: «Котельная», разработчик Иванов.\r\r"
            "Удалить его ?\r\rДа — удалить проект \"P-2x\", сохранённый другой копией;\rНет — оставить его.");
  EXPECT_EQ(folder.Read("projects.iso"), saved) << "nothing deleted before the answer";

  // Renumbered again while the question was open: its "Да" stands for P-2x only.
  ProjectForm again = Form("P-2y");
  ASSERT_TRUE(b.Save(again, OpenProject(b.Table(), 1)).Saved());
  // The earlier OtherCopy is passed back as the answer "Да". Because b renumbered again while the
  // question was open, a new question naming P-2y is expected and nothing is deleted.
  deleted = a.Delete(shownP2, deleted.OtherCopy);
  ASSERT_TRUE(deleted.OtherCopy);
  EXPECT_EQ(deleted.OtherCopy->Found->Number, "P-2y");
  // Answering the fresh question deletes; no further question comes.
  ASSERT_FALSE(a.Delete(shownP2, deleted.OtherCopy).OtherCopy);
  ProjectStore restarted(folder.Path());
  ASSERT_FALSE(restarted.Load());
  ASSERT_EQ(restarted.Table().size(), 3u);
  // Of the three rows left (P-1, P-3 and b's new P-2), the new P-2 is the one expected last.
  EXPECT_EQ(restarted.Table()[2].Number, "P-2") << "the project b made since stays";
  EXPECT_EQ(restarted.Table()[2].ProjectName, "Склад");

  // Changed, or deleted, since the list showed it.
  ASSERT_FALSE(a.Refresh());
  ASSERT_FALSE(b.Refresh());
  const OpenedProject shownP1 = OpenProject(a.Table(), 0);
  const OpenedProject shownP3 = OpenProject(a.Table(), 1);
  ProjectForm changed = Form("P-3");
  changed.Developer = "Петров";
  ASSERT_TRUE(b.Save(changed, OpenProject(b.Table(), 1)).Saved());
  ASSERT_TRUE(DeleteShown(b, 0));
  deleted = a.Delete(shownP3);
  ASSERT_TRUE(deleted.OtherCopy);
  EXPECT_EQ(deleted.OtherCopy->Change, ProjectChange::Changed);
  // rfind with position 0 matches only at the start, so this checks that the question begins with
  // the changed-project wording.
  EXPECT_EQ(OtherCopyDeleteQuestion(*deleted.OtherCopy).rfind("Проект \"P-3\" изменён в другой копии программы", 0),
            0u);
  deleted = a.Delete(shownP1);
  ASSERT_TRUE(deleted.OtherCopy);
  // A project that another copy deleted gives a Deleted question and no write error; nothing is
  // written until the user answers.
  EXPECT_EQ(deleted.OtherCopy->Change, ProjectChange::Deleted);
  EXPECT_FALSE(deleted.WriteError);
  ASSERT_FALSE(restarted.Load());
  EXPECT_EQ(restarted.Table(), b.Table()) << "nothing deleted without a \"Да\"";
}

// A "Да" to the save's question goes over what the question showed, and no
// other change the other copy made while the question was open.
TEST(ProjectStore, ASaveGoesOverOnlyTheChangeItsQuestionShowed) {
  testing::ProjectFolder folder;
  ProjectStore a(folder.Path());
  ProjectStore b(folder.Path());
  // b writes both projects before a loads, so a opens P-2 as the file had it then.
  for (const char* number : {"P-1", "P-2"}) ASSERT_TRUE(SaveNew(b, number).Saved());
  ASSERT_FALSE(a.Load());
  const OpenedProject opened = OpenProject(a.Table(), 1);
  ProjectForm otherEdit = Form("P-2");
  otherEdit.Developer = "Петров";
  ASSERT_TRUE(b.Save(otherEdit, OpenProject(b.Table(), 1)).Saved());

  // and a line that does not read as saved: told once, not at every retry.
  folder.Write("projects.iso", folder.Read("projects.iso") + "P-9\t01.01.2026\tn\x01m\td\t\t00R\xB6\r\n");
  ProjectForm edited = Form("P-2");
  edited.ProjectName = "Гараж";
  // The file's P-2 differs from the one a opened, so Save returns a question instead of writing.
  const ProjectStore::SaveResult asked = a.Save(edited, opened);
  ASSERT_TRUE(asked.OtherCopy);
  EXPECT_TRUE(asked.ReadReport);
  EXPECT_FALSE(a.Save(edited, opened).ReadReport);
  EXPECT_EQ(OtherCopyQuestion(*asked.OtherCopy),
            "Проект \"P-2\" изменён в другой копии программы после того, как был открыт здесь.\r\r"
            "Здесь: проект \"P-2\" от 09.12.2026: «Котельная», разработчик Иванов.\r"
            "В файле сейчас: проект \"P-2\" от 09.12.2026: «Котельная», разработчик Петров.\r\r"
            "Записать поверх него проект из этого редактора ?\r\rДа — записать проект из этого редактора;\r"
            "Нет — оставить проект, сохранённый другой копией, а изменения этого редактора не записывать;\r"
            "Отмена — вернуться в редактор, ничего не записывая.");

  otherEdit.Developer = "Сидоров";
  ASSERT_TRUE(b.Save(otherEdit, OpenProject(b.Table(), 1)).Saved());
  const std::string changedAgain = folder.Read("projects.iso");
  // The earlier question is passed back as "Да". Because b changed P-2 again, a new question is
  // expected and the file stays as b left it.
  const ProjectStore::SaveResult askedAgain = a.Save(edited, opened, asked.OtherCopy);
  ASSERT_TRUE(askedAgain.OtherCopy) << "the file changed again while the question was open";
  // Passing true to OtherCopyQuestion puts a notice that the file changed again before the usual
  // wording.
  EXPECT_EQ(OtherCopyQuestion(*askedAgain.OtherCopy, true)
                .find("Пока был открыт вопрос, другая копия программы снова изменила файл.\r\rПроект \"P-2\" "
                      "изменён"),
            0u);
  EXPECT_NE(OtherCopyQuestion(*askedAgain.OtherCopy)
                .find("В файле сейчас: проект \"P-2\" от 09.12.2026: «Котельная», разработчик Сидоров."),
            std::string::npos);
  EXPECT_EQ(folder.Read("projects.iso"), changedAgain);

  // The fresh question, answered "Да", lets the save go over Сидоров's version.
  ASSERT_TRUE(a.Save(edited, opened, askedAgain.OtherCopy).Saved());
  ASSERT_FALSE(b.Refresh());
  EXPECT_EQ(b.Table()[1].ProjectName, "Гараж");
}

// Another copy's write whose file times stay as they were, as on a mount with
// coarse times: it writes through a shared mapping of a page already dirty,
// which the system does not stamp again.
TEST(ProjectStore, AWriteTheFileTimesDoNotShowIsSeenByItsBytes) {
  testing::ProjectFolder folder;
  folder.Write("projects.iso", "P-1\t01.01.2026\tA\td\t\t00R\xB6\r\n");
  const std::string path = folder.File("projects.iso");
  const int fd = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  const size_t size = std::filesystem::file_size(path);
  // A shared writable mapping lets the test change file bytes in place without write(2), the way
  // the test's comment describes another copy's write.
  char* bytes = static_cast<char*>(::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
  ASSERT_NE(bytes, MAP_FAILED);
  const size_t name = std::string_view(bytes, size).find('A');
  bytes[name] = 'B';  // the page is dirty from now on

  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  // Load reads the byte already written through the mapping.
  ASSERT_EQ(store.Table()[0].ProjectName, "B");
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  bytes[name] = 'C';
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  ::munmap(bytes, size);
  ::close(fd);
  // The check only means something when the inode, size and both times are unchanged after the
  // second change; otherwise the change shows in the metadata and the test is skipped.
  if (!(before.st_ino == after.st_ino && before.st_size == after.st_size &&
        before.st_mtim.tv_sec == after.st_mtim.tv_sec && before.st_mtim.tv_nsec == after.st_mtim.tv_nsec &&
        before.st_ctim.tv_sec == after.st_ctim.tv_sec && before.st_ctim.tv_nsec == after.st_ctim.tv_nsec))
    GTEST_SKIP() << "the system wrote the page back between the two reads and moved the file's times";

  // Refresh must find the changed byte by reading the file's content, since none of its metadata
  // moved.
  EXPECT_FALSE(store.Refresh());
  EXPECT_EQ(store.Table()[0].ProjectName, "C");
}

TEST(ProjectStore, CopiesSavingAtTheSameTimeLoseNothing) {
  testing::ProjectFolder folder;
  constexpr int kCopies = 4;
  constexpr int kSaves = 15;
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    // Each child process runs a store of its own on the shared folder, so the saves contend
    // through the lock at the same time.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ProjectStore store(folder.Path());
      bool saved = !store.Load();
      for (int k = 0; k < kSaves; ++k) {
        // SaveNew comes first in the && so that every save runs even after an earlier failure;
        // short-circuiting would skip it. Numbers such as "2-7" are unique across children.
        saved = SaveNew(store, std::to_string(copy) + "-" + std::to_string(k)).Saved() && saved;
      }
      ::_exit(saved ? 0 : 1);
    }
    copies.push_back(pid);
  }
  for (const pid_t pid : copies) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed, or that had a save or its Load fail, fails the test here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  // Four copies of fifteen saves each must leave 60 rows: no save may overwrite another's.
  EXPECT_EQ(store.Table().size(), static_cast<size_t>(kCopies * kSaves));
}

TEST(ProjectStore, AFieldCutWhileReadingIsReportedAndTheFileKeptBeside) {
  testing::ProjectFolder folder;
  const std::string original =
      std::string(33, '7') + "\t01.01.2026\tn\td\t\t00R\xB6\r\n" + "2\t09.12.2026 12:00:00\tn\td\t\t00R\xB6\r\n";
  folder.Write("projects.iso", original);
  ProjectStore store(folder.Path());
  const std::optional<std::string> message = store.Load();
  ASSERT_TRUE(message);
  EXPECT_NE(message->find(folder.File("projects.iso")), std::string::npos) << *message;
  EXPECT_NE(message->find("строка 1: номер длиннее 32 знаков"), std::string::npos) << *message;
  EXPECT_NE(message->find("строка 2: дата длиннее 16 знаков"), std::string::npos) << *message;
  // The damaged file is expected to be copied aside unchanged before the first save replaces it.
  ASSERT_TRUE(SaveNew(store, "3").Saved());
  EXPECT_EQ(folder.Read("projects.damaged.iso"), original);
}

TEST(ProjectStore, AFileCutInsideItsLastRecordIsReportedAndKeptBeside) {
  const std::string whole =
      "P-1\t01.01.2026\tn\td\t\t00R\xB6\r\n"
      "P-3\t01.01.2026\tn\td\t\t00R\xB6\t09\xD1\xE8\xF1\xF2\xE5\xEC\xE0 1\xB6"  // 09Система 1¶
      "\t09\xD1\xE8\xF1\xF2\xE5\xEC\xE0 2\xB6\r\n";                             // 09Система 2¶
  // Three cut points: right before the second system's tab, six bytes short of the end (inside the
  // last system's text), and two bytes into the second system's tab and level.
  const size_t secondSystem = whole.rfind("\t09");
  for (const size_t cut : {secondSystem, whole.size() - 6, secondSystem + 2}) {
    testing::ProjectFolder folder;
    const std::string original = whole.substr(0, cut);
    folder.Write("projects.iso", original);
    ProjectStore store(folder.Path());
    const std::optional<std::string> message = store.Load();
    ASSERT_TRUE(message) << "cut at " << cut;
    EXPECT_NE(message->find(folder.File("projects.iso")), std::string::npos) << *message;
    EXPECT_NE(message->find("строка 2, проект \"P-3\": запись оборвана"), std::string::npos) << *message;
    // Both records give a row, P-3 as far as its text goes.
    EXPECT_EQ(store.Table().size(), 2u) << "the records are read as far as they go";
    EXPECT_EQ(folder.Read("projects.damaged.iso"), original);
  }
}

TEST(ProjectStore, RecordsTheUserDidNotSaveKeepWhatTheyHeld) {
  testing::ProjectFolder folder;
  // P¶N, Имя¶имя, Раз¶раб in code page 1251.
  const std::string kept =
      "P\xB6N\t09.12.2026\t\xC8\xEC\xFF\xB6\xE8\xEC\xFF\t\xD0\xE0\xE7\xB6\xF0\xE0\xE1\t\t00R\xB6\r\n";
  folder.Write("projects.iso", kept);
  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  EXPECT_EQ(store.Table()[0].ProjectName, "Имя¶имя");
  ASSERT_TRUE(SaveNew(store, "2").Saved());
  ASSERT_TRUE(DeleteShown(store, 1));
  // After a save and a delete that leave this record untouched, its bytes are written back exactly
  // as read.
  EXPECT_EQ(folder.Read("projects.iso"), kept);
}

TEST(ProjectStore, AFileTheUserMayNotWriteIsNotReplaced) {
  testing::ProjectFolder folder;
  const std::string before = "1\t01.01.2026\tn\td\t\t00R\xB6\r\n";
  folder.Write("projects.iso", before);
  const std::string path = folder.File("projects.iso");
  // The file is made read-only before the store opens it.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  struct stat old {};
  ASSERT_EQ(::stat(path.c_str(), &old), 0);
  ASSERT_EQ(old.st_mode & 0777, 0444u);
  ProjectStore store(folder.Path());
  ASSERT_FALSE(store.Load());
  const ProjectStore::SaveResult result = SaveNew(store, "2");
  ASSERT_TRUE(result.WriteError);
  // The exact message is expected: the path, then the read-only reason.
  EXPECT_EQ(*result.WriteError, "Не удалось записать файл \"" + path + "\":\rфайл доступен только для чтения");
  struct stat now {};
  ASSERT_EQ(::stat(path.c_str(), &now), 0);
  // An unchanged inode shows that the file was not replaced by a rename.
  EXPECT_EQ(now.st_ino, old.st_ino) << "the file was not renamed over";
  EXPECT_EQ(folder.Read("projects.iso"), before);
  EXPECT_EQ(store.Table().size(), 1u);
}

// A projects file linked to a shared folder's file, as two copies of the
// program on two program folders share it.
TEST(ProjectStore, ALinkedFileStaysALinkAndIsLockedAndKeptBesideWhereItLies) {
  testing::ProjectFolder program;
  testing::ProjectFolder shared;
  const std::string damaged = "no tabs here\r\n";
  shared.Write("projects.iso", damaged);
  shared.Write(".projects.iso.ovalto-temp-a1B2c3", "left by a killed write");
  // The program folder holds only a link to the shared folder's file.
  ASSERT_EQ(::symlink(shared.File("projects.iso").c_str(), program.File("projects.iso").c_str()), 0);
  ProjectStore store(program.Path());
  ASSERT_TRUE(store.Load());
  // The damaged copy goes beside the link's target, in the shared folder.
  EXPECT_EQ(store.KeptAsidePath(), shared.File("projects.damaged.iso"));
  ProjectForm form = Form("1");
  {
    // Taking the shared folder's lock with no wait stands in for the other copy; a save that fails
    // while it is held proves the store locks beside the target, not beside the link.
    const FileLock otherCopy(shared.File("projects.lock"), std::chrono::milliseconds(0));
    ASSERT_TRUE(otherCopy.Held());
    EXPECT_TRUE(store.Save(form, std::nullopt).WriteError) << "the shared file's lock is the one taken";
  }
  ASSERT_TRUE(store.Save(form, std::nullopt).Saved());
  // The link is still a link, the program folder holds nothing else, and the shared folder has the
  // copy, the saved file and its lock; the leftover temporary file there is gone.
  EXPECT_TRUE(std::filesystem::is_symlink(program.File("projects.iso")));
  EXPECT_EQ(FilesIn(program.Path()), std::vector<std::string>{"projects.iso"});
  EXPECT_EQ(FilesIn(shared.Path()),
            (std::vector<std::string>{"projects.damaged.iso", "projects.iso", "projects.lock"}));
  EXPECT_EQ(ParseProjectsFile(shared.Read("projects.iso")).Table, store.Table()) << "the shared file holds the save";
}

// In a folder shared by a group, another member replaced the projects file
// by a link into this user's private folder.
TEST(ProjectStore, AnotherUsersLinkIsNotWrittenThrough) {
  // lchown to another user needs root.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another user";
  constexpr uid_t kOtherUser = 54322;
  testing::ProjectFolder shared;
  testing::ProjectFolder own;
  own.Write("notes.txt", "my notes\n");
  ASSERT_EQ(::chmod(own.Path().c_str(), 0700), 0);
  const std::string link = shared.File("projects.iso");
  ASSERT_EQ(::symlink(own.File("notes.txt").c_str(), link.c_str()), 0);
  // The link belongs to another user and leads into a folder only this user may enter.
  ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
  ProjectStore store(shared.Path());
  const std::optional<std::string> told = store.Load();
  ASSERT_TRUE(told);
  EXPECT_NE(told->find("не читается: ссылка \"" + link + "\" принадлежит другому пользователю"), std::string::npos);
  // The store is expected to refuse to read through the link, so the table stays empty.
  EXPECT_TRUE(store.Table().empty()) << "nor read through";
  const ProjectStore::SaveResult saved = SaveNew(store, "1");
  ASSERT_TRUE(saved.WriteError);
  EXPECT_NE(saved.WriteError->find("ссылка \"" + link + "\" принадлежит другому пользователю"), std::string::npos)
      << *saved.WriteError;
  EXPECT_EQ(own.Read("notes.txt"), "my notes\n");
  // The private folder gets no lock, copy or temporary file, and the link is left in place.
  EXPECT_EQ(FilesIn(own.Path()), std::vector<std::string>{"notes.txt"}) << "no lock, copy or temporary file there";
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(ProjectStore, LeftoversDoNotPileUp) {
  testing::ProjectFolder folder;
  const std::string damaged = "no tabs here\r\n";
  folder.Write("projects.iso", damaged);
  // Leftovers are named "." plus a file's name plus a temporary suffix; the last belongs to a file
  // the store does not keep.
  for (const char* leftover : {".projects.iso.ovalto-temp-a1B2c3", ".projects.damaged.2.iso.ovalto-temp-Zz9yY8",
                               ".projects.tmp.ovalto-temp-Qw3Er4", ".notes.txt.ovalto-temp-a1B2c3"}) {
    folder.Write(leftover, "left by a killed write");
  }
  {
    // Another copy writing now: its temporary file is no leftover.
    const FileLock writing(folder.File("projects.lock"), std::chrono::milliseconds(0));
    ASSERT_TRUE(writing.Held());
    ProjectStore store(folder.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(folder.Read(".projects.iso.ovalto-temp-a1B2c3"), "left by a killed write");
  }
  // Three starts on the same damaged file are expected to keep one copy under the first name, with
  // no numbered copies of the same content.
  for (int start = 0; start < 3; ++start) {
    ProjectStore store(folder.Path());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(store.KeptAsidePath(), folder.File("projects.damaged.iso"));
  }
  // Leftovers of the store's files are removed; the one of notes.txt stays.
  EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{".notes.txt.ovalto-temp-a1B2c3", "projects.damaged.iso",
                                                              "projects.iso", "projects.lock"}))
      << "one copy of one damaged content";
}

// The user's own copies beside the projects file, here and beside the file
// a link leads to, are no leftovers of the program's writes.
TEST(ProjectStore, TheStartRemovesNoFileOfTheUsers) {
  testing::ProjectFolder program;
  testing::ProjectFolder shared;
  // Names that resemble the store's own files but lack the leftover form belong to the user and
  // must survive a start.
  const std::vector<std::string> own = {"projects.iso.backup", "projects.iso.241212", "projects.tmp.SAVED1",
                                        "projects.iso.bak", "projects.damaged.iso.COPY01"};
  for (const testing::ProjectFolder* folder : {&program, &shared}) {
    for (const std::string& name : own) folder->Write(name, "the user's copy");
    folder->Write(".projects.iso.ovalto-temp-a1B2c3", "left by a killed write");
  }
  shared.Write("projects.iso", "1\t01.01.2026\tn\td\t\t00R\xB6\r\n");
  ASSERT_EQ(::symlink(shared.File("projects.iso").c_str(), program.File("projects.iso").c_str()), 0);
  ProjectStore store(program.Path());
  ASSERT_FALSE(store.Load());
  for (const testing::ProjectFolder* folder : {&program, &shared}) {
    for (const std::string& name : own) EXPECT_EQ(folder->Read(name), "the user's copy") << folder->File(name);
    // In both folders only the leftover of the program's write is removed.
    EXPECT_FALSE(FileExists(folder->File(".projects.iso.ovalto-temp-a1B2c3"))) << folder->Path();
  }
}

// What an editor, a slip or a link leaves in the file's place is told at
// start as a damaged file is, not shown as a list of other projects.
TEST(ProjectStore, AFileThatDoesNotReadAsSavedIsToldAtStart) {
  testing::ProjectFolder marked;
  marked.Write("projects.iso", "\xEF\xBB\xBFP-1\t01.01.2026\tn\td\t\t00R\xB6\r\n");
  ProjectStore store(marked.Path());
  const std::optional<std::string> message = store.Load();
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("строка 1: недопустимые символы"), std::string::npos) << *message;
  ASSERT_EQ(store.Table().size(), 1u);
  EXPECT_EQ(store.Table()[0].Number, "P-1");
  // The record read that way takes part in the uniqueness check.
  EXPECT_EQ(SaveNew(store, "P-1").Check->Text, "Укажите уникальный номер проекта !");

  // Nothing at all reads from a folder, links in a circle or a file the user
  // may not read (root, which may read any file, reads it as another user):
  // no project is shown, and the start and the save tell why.
  testing::ProjectFolder folder;
  // A folder where the file should be.
  std::filesystem::create_directory(folder.File("projects.iso"));
  testing::ProjectFolder circle;
  // A link that leads to itself.
  ASSERT_EQ(::symlink("projects.iso", circle.File("projects.iso").c_str()), 0);
  testing::ProjectFolder locked;
  locked.Write("projects.iso", "P-1\t01.01.2026\tn\td\t\t00R\xB6\r\n");
  ASSERT_EQ(::chmod(locked.File("projects.iso").c_str(), 0), 0);
  // The folder is opened to everyone so that, for the other user, only the file's own mode can
  // refuse the read.
  ASSERT_EQ(::chmod(locked.Path().c_str(), 0777), 0);
  // The expected reason names the effective user as the file's owner.
  const std::string noRight = std::string("нет прав на чтение файла (владелец ") + ::getpwuid(::geteuid())->pw_name;
  constexpr uid_t kOtherUser = 54322;
  for (const auto& [program, reason] :
       {std::pair<testing::ProjectFolder*, std::string>{&folder, "на месте файла папка"},
        {&circle, "ссылки ведут по кругу"},
        {&locked, noRight}}) {
    // Root may read any file, so in the locked case the test switches its effective user for Load
    // and Save.
    const bool asOther = program == &locked && ::geteuid() == 0;
    if (asOther) {
      ASSERT_EQ(::seteuid(kOtherUser), 0);
    }
    ProjectStore started(program->Path());
    const std::optional<std::string> told = started.Load();
    const ProjectStore::SaveResult saved = SaveNew(started, "1");
    // The user is switched back before any assertion, since a failing ASSERT returns from the test
    // and would leave it running as the other user.
    if (asOther) {
      ASSERT_EQ(::seteuid(0), 0);
    }
    ASSERT_TRUE(told) << reason;
    // Every message is expected to begin with the quoted path and the not-readable wording, then
    // give the reason.
    EXPECT_EQ(told->rfind("Файл \"" + program->File("projects.iso") + "\" не читается: ", 0), 0u) << *told;
    EXPECT_NE(told->find(reason), std::string::npos) << *told;
    EXPECT_TRUE(started.Table().empty()) << reason;
    ASSERT_TRUE(saved.WriteError) << reason;
    EXPECT_NE(saved.WriteError->find(reason), std::string::npos) << *saved.WriteError;
  }
  // The folder standing in place of the file is left as it is; only the lock is added beside it.
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("projects.iso")));
  EXPECT_EQ(FilesIn(folder.Path()), (std::vector<std::string>{"projects.iso", "projects.lock"}));
}

}  // namespace
}  // namespace ovalto
