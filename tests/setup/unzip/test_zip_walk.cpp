// The walk's handling of names, existing files, failures and events, on small archives made
// here: hostile names stay inside the target, and every entry that can't be written is
// reported, leaves nothing behind and makes the run fail.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "file_size_limit.h"
#include "messages.h"
#include "tunzip.h"
#include "unzip_test_support.h"

namespace unzip::test {
namespace {

namespace fs = std::filesystem;

// One OnError call: the entry name, the extra text and the message code.
struct Report {
  std::string fn, msgEx;
  int code;
};

class WalkTest : public ::testing::Test {
 protected:
  WalkTest() {
    // Records every error the walk reports. The fourth string is ignored.
    zip.OnError = [this](TUnZIP&, const std::string& fn, const std::string& msgEx, const std::string&, int code) {
      reports.push_back({fn, msgEx, code});
    };
  }

  // Sets the walk up without running it, so that a test can run it later under a file size limit.
  // Each call writes the archive over the previous one.
  void Prepare(const Bytes& archive, const std::vector<std::string>& specs = {"*.*"}) {
    const fs::path path = scratch.Path() / "archive.zip";
    WriteFileBytes(path, archive);
    zip.SetArchiveFile(path.string());
    zip.SetFileSpec(specs);
    zip.SetExtractDir(target.string());
  }
  // Extracts; the result is the count, or -(number of the failure) when the run failed.
  int Extract(const Bytes& archive, const std::vector<std::string>& specs = {"*.*"}) {
    Prepare(archive, specs);
    return Run();
  }
  // Turns the E_RAISE that ends a failed run into minus its code, so a single int shows both
  // outcomes.
  int Run() {
    try {
      return zip.ExtractFiles();
    } catch (const E_RAISE& error) {
      return -error.Code();
    }
  }
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const Report& report : reports) codes.push_back(report.code);
    return codes;
  }
  std::string Content(const std::string& name) const {
    const Bytes bytes = ReadFileBytes(target / name);
    return std::string(bytes.begin(), bytes.end());
  }

  ScratchFolder scratch;
  // Members are built in the order they are declared: scratch before target, and platform before
  // zip, which is built from it.
  fs::path target = scratch.Path() / "out";
  FakeUnzipPlatform platform;
  TUnZIP zip{platform};
  std::vector<Report> reports;
};

TEST_F(WalkTest, NamesThatClimbOutAreRefusedAndTheRestIsWritten) {
  const int result = Extract(MakeZip({{"good.txt", TextBytes("good")},
                                      {"../evil.txt", TextBytes("evil")},
                                      {"sub/../../evil2.txt", TextBytes("evil")},
                                      {"..\\evil3.txt", TextBytes("evil")},
                                      {"sub\\..\\inside.txt", TextBytes("evil")}}));
  // The run fails with the code of the entries that would have left the target, while good.txt is
  // still written.
  EXPECT_EQ(result, -kMsgErrorOpening);
  EXPECT_EQ(Content("good.txt"), "good");
  EXPECT_EQ(zip.FailedCount(), 4);
  // Four refused names: the two with ../, the one with ..\, and sub\..\inside.txt, since a
  // backslash is also a separator.
  EXPECT_EQ(Codes(), std::vector<int>(4, kMsgErrorOpening));
  for (const auto& item : fs::recursive_directory_iterator(scratch.Path())) {
    EXPECT_EQ(item.path().filename().string().find("evil"), std::string::npos) << item.path();
    EXPECT_NE(item.path().filename(), "inside.txt");
  }
}

TEST_F(WalkTest, DrivesAndRootsAreDroppedBothSeparatorsCount) {
  // Drive letters such as C: and d:, and leading slashes or backslashes, are dropped, and the rest
  // of the name stays below the target.
  EXPECT_EQ(Extract(MakeZip({{"C:\\dir\\f.txt", TextBytes("1")},
                             {"\\root.txt", TextBytes("2")},
                             {"/abs/g.txt", TextBytes("3")},
                             {"d:h.txt", TextBytes("4")}})),
            4);
  EXPECT_EQ(Content("dir/f.txt"), "1");
  EXPECT_EQ(Content("root.txt"), "2");
  EXPECT_EQ(Content("abs/g.txt"), "3");
  EXPECT_EQ(Content("h.txt"), "4");

  // With UseStoredDirs false, only the file name is kept.
  zip.UseStoredDirs = false;
  fs::remove_all(target);
  EXPECT_EQ(Extract(MakeZip({{"C:\\dir\\f.txt", TextBytes("1")}})), 1);
  EXPECT_EQ(Content("f.txt"), "1");
}

TEST_F(WalkTest, FailedEntriesAreReportedDeletedAndFailTheRun) {
  bool crcPassOfBad = true;
  zip.OnEnd = [&](TUnZIP&, const std::string& fn, bool crcPass) {
    if (fn.ends_with("bad.txt")) crcPassOfBad = crcPass;
  };
  fs::create_directories(target / "blocked.txt");  // a folder where a file should go
  // bad.txt is built so that its CRC check fails. Method 9 is one the walk does not support.
  // blocked.txt cannot be opened because a folder has its name.
  const int result = Extract(MakeZip({{"bad.txt", TextBytes("damaged"), 0, 0, 0x20, true},
                                      {"method9.bin", TextBytes("????"), 9},
                                      {"blocked.txt", TextBytes("x")},
                                      {"fine.txt", TextBytes("fine")}}));
  // Three entries fail, and the run is raised with the code of the first of them.
  EXPECT_EQ(result, -kMsgCrcFailed);
  EXPECT_EQ(Codes(), (std::vector<int>{kMsgCrcFailed, kMsgUnsupportedMethod, kMsgErrorOpening}));
  EXPECT_EQ(reports[0].fn, "bad.txt");
  EXPECT_FALSE(crcPassOfBad);
  EXPECT_EQ(zip.FailedCount(), 3);
  EXPECT_TRUE(zip.Incomplete());
  // Entries that fail leave no file behind.
  EXPECT_FALSE(fs::exists(target / "bad.txt"));
  EXPECT_FALSE(fs::exists(target / "method9.bin"));
  EXPECT_EQ(Content("fine.txt"), "fine");
}

TEST_F(WalkTest, AFullDiskIsAFailureNotASilentSuccess) {
  // The fake platform reports 10 free bytes: the 100 bytes of big.bin do not fit, but the 2 bytes
  // of small.txt do.
  platform.freeBytes = 10;
  EXPECT_EQ(Extract(MakeZip({{"big.bin", Bytes(100, 7)}, {"small.txt", TextBytes("ok")}})), -kMsgErrorWriting);
  EXPECT_FALSE(fs::exists(target / "big.bin"));
  EXPECT_EQ(Content("small.txt"), "ok");
}

TEST_F(WalkTest, AWriteThatFailsHalfWayLeavesNothing) {
  Prepare(MakeZip({{"big.bin", Bytes(50000, 7)}, {"small.txt", TextBytes("ok")}}));
  // The system refuses to let a file grow past 1000 bytes, as a full disk would.
  const int result = [this] {
    const ovalto::testing::FileSizeLimit limit(1000);
    // The limit is lifted when the lambda returns, before the checks read the files.
    return Run();
  }();

  EXPECT_EQ(result, -kMsgErrorWriting);
  EXPECT_EQ(Codes(), std::vector<int>{kMsgErrorWriting});
  // 50000 bytes stop at 1000, and the partial big.bin is deleted.
  EXPECT_FALSE(fs::exists(target / "big.bin"));
  EXPECT_EQ(Content("small.txt"), "ok");
}

TEST_F(WalkTest, ExistingFilesAreKeptWithoutAnOverwriteHandler) {
  fs::create_directories(target);
  WriteFileBytes(target / "a.txt", TextBytes("old"));
  // a.txt is skipped and not counted, so only b.txt makes the count of 1.
  EXPECT_EQ(Extract(MakeZip({{"a.txt", TextBytes("new")}, {"b.txt", TextBytes("b")}})), 1);
  EXPECT_EQ(Content("a.txt"), "old");
  EXPECT_EQ(Content("b.txt"), "b");
  // omSkip is the default when no OnFileExists handler is set.
  EXPECT_EQ(zip.OverwriteMode, TOverwriteMode::omSkip);

  // With a handler that says overwrite, even a read-only file is replaced.
  zip.OverwriteMode = TOverwriteMode::omOverwrite;
  TDateTime seenDate = 0;
  zip.OnFileExists = [&](TUnZIP&, const std::string&, TDateTime date, TOverwriteMode& mode) {
    seenDate = date;
    mode = TOverwriteMode::omOverwrite;
  };
  // a.txt is left readable by its owner only, and the overwrite still replaces it.
  fs::permissions(target / "a.txt", fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(Extract(MakeZip({{"a.txt", TextBytes("new")}})), 1);
  EXPECT_EQ(Content("a.txt"), "new");
  // TDateTime counts days, so .43 of a day is about 10:20:30, since 37230 s / 86400 s ≈ 0.431.
  EXPECT_NEAR(seenDate, 45366.43, 0.01);  // 15 March 2024 10:20:30
}

TEST_F(WalkTest, SelectionByFileSpec) {
  const Bytes archive = MakeZip(
      {{"docs/", {}, 0, 0, 0x10}, {"a.txt", TextBytes("a")}, {"b.txt", TextBytes("b")}, {"c.htm", TextBytes("c")}});
  // An empty spec list selects nothing and does not even create the target.
  EXPECT_EQ(Extract(archive, {}), 0);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(Extract(archive, {"folder/b.txt"}), 1);  // reduced to its file name
  EXPECT_TRUE(fs::exists(target / "b.txt"));
  fs::remove_all(target);
  // The directory entry docs/, with attribute 0x10, matches *.txt no more than c.htm does.
  EXPECT_EQ(Extract(archive, {"*.txt"}), 2);
  EXPECT_FALSE(fs::exists(target / "c.htm"));
  EXPECT_FALSE(fs::exists(target / "docs"));
}

TEST_F(WalkTest, RunEventsAndDates) {
  std::vector<std::string> events;
  zip.OnActivate = [&](TUnZIP&) { events.push_back("activate"); };
  zip.OnDeactivate = [&](TUnZIP&) { events.push_back("deactivate"); };
  zip.OnBegin = [&](TUnZIP&, const std::string& fn, int number, bool&) {
    events.push_back("begin " + fs::path(fn).filename().string() + " " + std::to_string(number));
  };
  zip.OnRenameCompressedFile = [&](TUnZIP&, std::string& name) { name += ".renamed"; };
  zip.OnEnd = [&](TUnZIP&, const std::string&, bool crcPass) { events.push_back(crcPass ? "end ok" : "end bad"); };
  // Attribute 0x21 marks the file archive and read-only.
  TestEntry readOnly{"ro.txt", TextBytes("r"), 0, 0, 0x21};
  EXPECT_EQ(Extract(MakeZip({readOnly})), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"activate", "begin ro.txt 1", "end ok", "deactivate"}));
  const fs::path written = target / "ro.txt.renamed";
  struct stat info {};
  ASSERT_EQ(stat(written.c_str(), &info), 0);
  // The read-only attribute gives a file with no write bit for anyone.
  EXPECT_EQ(info.st_mode & 0222, 0u);
  std::tm local{};
  // ZIP times are local, so the stored time is checked in local time. 30 is even, which a
  // two-second DOS time can hold.
  localtime_r(&info.st_mtime, &local);
  EXPECT_EQ(local.tm_year + 1900, 2024);
  EXPECT_EQ(local.tm_hour, 10);
  EXPECT_EQ(local.tm_sec, 30);
}

TEST_F(WalkTest, ARenameHandlerCannotLeadOutsideTheTarget) {
  // The handler returns an absolute path outside the target, which is refused like a climbing
  // name.
  zip.OnRenameCompressedFile = [&](TUnZIP&, std::string& name) { name = (scratch.Path() / "moved.txt").string(); };
  EXPECT_EQ(Extract(MakeZip({{"a.txt", TextBytes("a")}})), -kMsgErrorOpening);
  EXPECT_FALSE(fs::exists(scratch.Path() / "moved.txt"));
}

TEST_F(WalkTest, ALinkInTheTargetDoesNotLeadOutside) {
  fs::create_directories(target);
  // up leads back to scratch, so up/escaped.txt would land outside the target if the link were
  // followed.
  fs::create_directory_symlink(scratch.Path(), target / "up");
  EXPECT_EQ(Extract(MakeZip({{"up/escaped.txt", TextBytes("x")}})), -kMsgErrorOpening);
  EXPECT_FALSE(fs::exists(scratch.Path() / "escaped.txt"));
}

TEST_F(WalkTest, DirectoryRecordsSharingTheirDataAreRefused) {
  // Two more directory records pointing at the first entry's data, under other names.
  Bytes archive = MakeZip({{"a.txt", TextBytes("aaaa")}});
  // One entry named a.txt: a 22-byte end record and a 46 + 5 byte directory record.
  const std::size_t directoryStart = archive.size() - 22 - (46 + 5);
  Bytes record(archive.begin() + static_cast<std::ptrdiff_t>(directoryStart), archive.end() - 22);
  Bytes end(archive.end() - 22, archive.end());
  archive.resize(archive.size() - 22);
  for (char copy : {'b', 'c'}) {
    // Byte 46 is the first byte of the name, so the copies are named b.txt and c.txt and point at
    // the same data.
    record[46] = static_cast<std::uint8_t>(copy);
    archive.insert(archive.end(), record.begin(), record.end());
  }
  end[8] = end[10] = 3;
  // Byte 8 and byte 10 hold the number of records, and byte 12 the directory's size, 3 × 51 = 153.
  // The directory's offset does not change.
  end[12] = 3 * 51;
  archive.insert(archive.end(), end.begin(), end.end());
  EXPECT_EQ(Extract(archive), -kMsgBadLocalHeader);
  EXPECT_EQ(zip.FailedCount(), 2);
  // Only the first record is allowed to use the data, and the two copies fail.
  EXPECT_EQ(Content("a.txt"), "aaaa");
  EXPECT_FALSE(fs::exists(target / "b.txt"));
}

TEST_F(WalkTest, CancelStopsTheRunWithoutAHalfFile) {
  zip.OnProgress = [](TUnZIP& sender, std::uint8_t byFile, std::uint8_t) {
    // Cancels at the first progress report for a file, so big.bin is stopped part way. Neither it
    // nor next.txt is left.
    if (byFile > 0) sender.SetCancel(true);
  };
  EXPECT_EQ(Extract(MakeZip({{"big.bin", Bytes(200000, 1)}, {"next.txt", TextBytes("n")}})), 1);
  EXPECT_FALSE(fs::exists(target / "big.bin"));
  EXPECT_FALSE(fs::exists(target / "next.txt"));
}

TEST_F(WalkTest, ArchivesThatCantBeUsedRaiseAtOnce) {
  bool activated = false;
  zip.OnActivate = [&](TUnZIP&) { activated = true; };
  // With no archive set, the error is reported and the exception comes out of ExtractFiles itself.
  EXPECT_THROW(zip.ExtractFiles(), E_RAISE);
  EXPECT_EQ(Codes(), std::vector<int>{kMsgFileNotFound});
  // The gzip signature padded out to 64 bytes is refused as the wrong archive type, before
  // OnActivate would run.
  const Bytes gzip = Padded({0x1F, 0x8B, 8, 0}, 64, 0);
  EXPECT_EQ(Extract(gzip), -kMsgBadArchiveType);
  EXPECT_FALSE(activated);
}

TEST_F(WalkTest, LongNamesAreReadWhole) {
  const std::string deep = std::string(300, 'd') + "/" + std::string(200, 'n') + ".txt";
  // 65535 is the largest name that fits the 16-bit length field. deep has a 300-character folder
  // name.
  const std::string tooLong(65535, 'x');
  EXPECT_EQ(Extract(MakeZip({{tooLong, TextBytes("x")}, {deep, TextBytes("deep")}, {"z.txt", TextBytes("z")}})),
            -kMsgErrorOpening);
  EXPECT_EQ(zip.FailedCount(), 2);  // neither name fits this file system
  EXPECT_EQ(Content("z.txt"), "z");
}

TEST_F(WalkTest, PasswordsFromTheListFromPromptsAndNone) {
  const Bytes encrypted = ReadFileBytes(DataPath("encrypted.zip"));
  // No password and nobody to ask: every entry is reported and the run fails.
  EXPECT_EQ(Extract(encrypted), -kMsgEventNotAssigned);
  // With no OnGetPassword, each of the five entries is reported, and msgEx names the missing
  // event.
  EXPECT_EQ(reports.size(), 5u);
  EXPECT_EQ(reports[0].msgEx, "OnGetPassword");
  EXPECT_FALSE(fs::exists(target / "en_text.txt"));

  // A wrong answer first, then the right one, which joins the list for the other entries.
  reports.clear();
  int prompts = 0;
  zip.OnGetPassword = [&](TUnZIP&, const std::string&, std::string& password, bool& tryAgain) {
    password = ++prompts == 1 ? "wrong" : "secret";
    tryAgain = true;
  };
  EXPECT_EQ(Extract(encrypted), 5);
  // Only two prompts for all five entries: once "secret" works, it is added to Passwords and tried
  // first for the rest.
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(Codes(), std::vector<int>{kMsgInvalidPassword});
  ASSERT_FALSE(zip.Passwords.empty());
  EXPECT_EQ(zip.Passwords[0], "secret");

  // Prompts that never fit end the walk.
  fs::remove_all(target);
  reports.clear();
  zip.Passwords.clear();
  zip.OnGetPassword = [](TUnZIP&, const std::string&, std::string& password, bool& tryAgain) {
    password = "wrong";
    tryAgain = true;
  };
  EXPECT_EQ(Extract(encrypted), -kMsgPasswordFailed);
  // Three wrong answers are each reported as invalid, then the walk gives up with
  // kMsgPasswordFailed.
  EXPECT_EQ(Codes(),
            (std::vector<int>{kMsgInvalidPassword, kMsgInvalidPassword, kMsgInvalidPassword, kMsgPasswordFailed}));
  EXPECT_FALSE(fs::exists(target / "en_text.txt"));
}

}  // namespace
}  // namespace unzip::test
