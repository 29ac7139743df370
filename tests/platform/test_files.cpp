/*
 * Checks that ReplaceFileAtomically either leaves the old file or puts the whole new one in its
 * place, through a full disk, a killed writer, symbolic links and, when run as root, other owners
 * and groups. Each test gets a fresh temporary folder from the fixture. A returned error string
 * means failure and an empty optional means success. ReadWholeFile and FileCount then check what
 * is left on disk: the contents, and that no temporary file stays behind.
 */
#include "files.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file_size_limit.h"

namespace ovalto {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovalto-files-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the pattern must be a writable
    // string and not a literal.
    folder_ = ::mkdtemp(pattern.data());
    path_ = folder_ + "/projects.iso";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Counts every entry in the folder, temporary files included, so a count of 1 proves that a
  // replace left nothing beside the target.
  size_t FileCount() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  std::string folder_;
  std::string path_;
};

TEST_F(FilesTest, ReplacesTheWholeFileAndKeepsItsRights) {
  ASSERT_FALSE(ReplaceFileAtomically(path_, "old"));
  ::chmod(path_.c_str(), 0640);
  // The second write replaces a file whose rights were narrowed to 0640, and the check below shows
  // those rights carry over to the new file.
  ASSERT_FALSE(ReplaceFileAtomically(path_, "new contents"));
  EXPECT_EQ(ReadWholeFile(path_), "new contents");
  struct stat info {};
  ::stat(path_.c_str(), &info);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_FALSE(ReadWholeFile(folder_ + "/missing"));
  // FileExists is false for a directory, even one that exists.
  EXPECT_FALSE(FileExists(folder_)) << "a folder is no file";
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
  ASSERT_FALSE(ReplaceFileAtomically(path_, "old"));
  {
    // The limit applies only inside this block: 100000 bytes cannot fit under 4096, so the write
    // fails part way through.
    testing::FileSizeLimit full(4096);  // the disk fills after 4 KiB
    const std::optional<std::string> error = ReplaceFileAtomically(path_, std::string(100000, 'x'));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("запись"), std::string::npos) << *error;
  }
  EXPECT_EQ(ReadWholeFile(path_), "old");
  EXPECT_EQ(FileCount(), 1u) << "the temporary file is removed";
  // A missing parent folder fails at the first step, before any data is written, and the whole
  // message is compared.
  EXPECT_EQ(ReplaceFileAtomically(folder_ + "/no/such/folder/file", "x"), "создание временного файла: папка не найдена")
      << "the system's reasons in Russian";
}

TEST_F(FilesTest, ALinkStaysALinkAndTheFileItLeadsToIsReplaced) {
  const std::string shared = folder_ + "/shared";
  const std::string program = folder_ + "/program";
  std::filesystem::create_directories(shared);
  std::filesystem::create_directories(program);
  ASSERT_FALSE(ReplaceFileAtomically(shared + "/projects.iso", "old"));
  // A relative link is resolved against the link's own folder, program, so it leads to
  // shared/projects.iso.
  std::filesystem::create_symlink("../shared/projects.iso", program + "/projects.iso");
  ASSERT_FALSE(ReplaceFileAtomically(program + "/projects.iso", "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(program + "/projects.iso"));
  EXPECT_EQ(ReadWholeFile(shared + "/projects.iso"), "new");

  // An absolute link to a file not yet created: the replace creates the file at the link's target.
  std::filesystem::create_symlink(shared + "/first.iso", program + "/first.iso");
  ASSERT_FALSE(ReplaceFileAtomically(program + "/first.iso", "made")) << "a link to no file yet makes the file";
  EXPECT_TRUE(std::filesystem::is_symlink(program + "/first.iso"));
  EXPECT_EQ(ReadWholeFile(shared + "/first.iso"), "made");

  // The link's target folder is missing, so the error starts with where the link leads and then
  // gives the usual reason.
  std::filesystem::create_symlink(folder_ + "/gone/x.iso", program + "/lost.iso");
  EXPECT_EQ(ReplaceFileAtomically(program + "/lost.iso", "x"),
            "ссылка ведёт на \"" + folder_ + "/gone/x.iso\": создание временного файла: папка не найдена");
  std::filesystem::create_symlink("b.iso", program + "/a.iso");
  std::filesystem::create_symlink("a.iso", program + "/b.iso");
  // a.iso and b.iso lead to each other, so following the link never ends at a file and the replace
  // stops with an error.
  EXPECT_EQ(ReplaceFileAtomically(program + "/a.iso", "x"), "переход по ссылке: ссылки ведут по кругу");
  for (const char* name : {"projects.iso", "first.iso", "lost.iso", "a.iso", "b.iso"})
    EXPECT_TRUE(std::filesystem::is_symlink(program + "/" + name)) << name;
  // Only projects.iso and first.iso should be in shared.
  EXPECT_EQ(static_cast<size_t>(std::distance(std::filesystem::directory_iterator(shared), {})), 2u)
      << "no temporary file is left";
}

// What a write of `path` as the user `user` in `groups` gives: its refusal,
// or "written".
std::string WriteAs(uid_t user, const std::vector<gid_t>& groups, const std::string& path) {
  // Runs the write in a forked child so that dropping root affects only the child, and passes the
  // outcome back through a pipe.
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t writer = ::fork();
  if (writer == 0) {
    std::string reason = "could not become another user";
    // Groups and gid must be set before setuid, because once the child is no longer root the other
    // two calls would fail. The gid is given the same number as the uid.
    if (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0)
      reason = ReplaceFileAtomically(path, "another user's").value_or("written");
    ::write(pipe[1], reason.data(), reason.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string reason;
  char buffer[256];
  // Reads until end of file, which comes once the child exits. The parent closed its own copy of
  // the write end so that the end of file can arrive.
  for (ssize_t length; (length = ::read(pipe[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, length);
  ::close(pipe[0]);
  ::waitpid(writer, nullptr, 0);
  return reason;
}

// A folder shared by a group: a save by root or by a member leaves a file
// its owner and the other members may write as before, and one who may not
// is told why.
TEST_F(FilesTest, AReplacedFileKeepsItsGroupAndARefusalNamesItsReason) {
  // Only root can chown the file to these ids and fork children that act as them.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file other owners and groups and to write as other users";
  constexpr gid_t kGroup = 54321;
  // kOwner is not in kGroup, which matters for the cases below.
  constexpr uid_t kOwner = 54322;  // not in the group
  constexpr uid_t kMember = 54323;
  ASSERT_FALSE(ReplaceFileAtomically(path_, "old"));
  ASSERT_EQ(::chown(path_.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(::chmod(path_.c_str(), 0664), 0);
  // A save by root keeps the file's owner, group and mode, setuid and sticky bits included.
  ASSERT_FALSE(ReplaceFileAtomically(path_, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kOwner);
  EXPECT_EQ(info.st_gid, kGroup);
  EXPECT_EQ(info.st_mode & 07777, 0664u);

  // The folder is opened to everyone so that the other users can create their temporary file
  // beside the target.
  ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
  const struct {
    uid_t Writer;
    std::vector<gid_t> Groups;
    uid_t Owner;
    mode_t Mode;
    std::string Refusal;
  } cases[] = {
      {kOwner, {}, 0, 0664, "нет прав на запись в файл (владелец root, группа 54321)"},
      {kOwner, {}, kOwner, 0660,
       "группа файла: нет доступа — пользователь 54322 не входит в группу файла 54321, и новый файл её не получит; "
       "смените группу файла или включите пользователя 54322 в группу 54321"},
      {kMember, {kGroup}, kOwner, 0660,
       "владелец файла: нет доступа — пользователь 54322 не входит в группу файла 54321, а новый файл станет файлом "
       "пользователя 54323, и прежний владелец потеряет к нему доступ; смените группу файла или включите пользователя "
       "54322 в группу 54321"},
  };
  // Each case sets the file's owner and mode anew and expects a refusal. The file keeps "new" and
  // no temporary file is left.
  for (const auto& write : cases) {
    ASSERT_EQ(::chown(path_.c_str(), write.Owner, kGroup), 0);
    ASSERT_EQ(::chmod(path_.c_str(), write.Mode), 0);
    EXPECT_EQ(WriteAs(write.Writer, write.Groups, path_), write.Refusal) << write.Writer;
    EXPECT_EQ(ReadWholeFile(path_), "new");
    EXPECT_EQ(FileCount(), 1u);
  }
}

TEST_F(FilesTest, AProcessKilledWhileWritingLeavesTheOldFileOrTheNewOneWhole) {
  const std::string old = "old";
  // 64 MiB, large enough that the write is most likely still running when the child is killed 30
  // ms later.
  const std::string large(64 << 20, 'n');
  ASSERT_FALSE(ReplaceFileAtomically(path_, old));
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ReplaceFileAtomically(path_, large);
    ::_exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  const std::optional<std::string> now = ReadWholeFile(path_);
  ASSERT_TRUE(now);
  // Any other size means a partly written file was put in place of the old one.
  EXPECT_TRUE(*now == old || *now == large) << "a file of " << now->size() << " bytes";
}

}  // namespace
}  // namespace ovalto
