// Whole-file reads and writes for the files the program keeps. A write
// replaces a file in one step: after a crash, a full disk or any failure the
// file holds either its old contents or the new ones, never part of them.
//
// A file that is a symbolic link stays one: a write replaces the file the
// link leads to, in that file's folder, and the link keeps leading there
// (PlaceToWrite tells which links a write, and ContentsOf, follows).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ovalto {

// Makes a write past the process's file-size limit (ulimit -f) fail with
// its own error, which every write here reports, instead of ending the
// program with SIGXFSZ and taking the user's unsaved work with it. Called
// once as a program starts.
void LetWritesFailPastTheSizeLimit();

bool FileExists(const std::string& path);

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The names of what `folder` holds; none when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder);

// The folder of `path`, without a trailing separator; "." for a bare name.
std::string FolderOf(const std::string& path);

// The name of `path` in its folder.
std::string NameOf(const std::string& path);

// Where a write of a file lands: the file named, or where its chain of
// symbolic links leads (whether that file exists or not). A link is
// followed only when it belongs to the user running the program or to root,
// as the system itself follows links in shared folders: another user's link
// would send the write wherever that user chose.
struct WritePlace {
  std::string Named;
  std::string Path;                    // where the file lies
  std::optional<std::string> Refusal;  // why no write may go there
};
WritePlace PlaceToWrite(const std::string& path);

// A file written under a temporary name beside where a write lands, which
// takes that file's place only when it is complete. One never finished is
// removed with the object, so no part of a file is ever left. The temporary
// file is locked until it has its place, so that a clean-up after a killed
// write (RemoveLeftoverTemporaries) never takes one still being written.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Makes the temporary file. Returns the reason of a failure, or nothing.
  // A file that nobody may write, or that the user may not, is not
  // replaced: the rename would go round its rights.
  std::optional<std::string> Start(const std::string& path);
  // The same at a place worked out before: the write follows no link again.
  std::optional<std::string> Start(const WritePlace& place);
  // Where the contents go; the file is open for writing as Descriptor().
  const std::string& TemporaryPath() const { return temporary_; }
  int Descriptor() const { return fd_; }
  // Flushes the temporary file to the disk, gives it the owner, the group
  // and the rights of the file it replaces and renames it over that file.
  // Returns the reason of a failure (the temporary file is removed then),
  // or nothing.
  std::optional<std::string> Finish();
  // The reason of a failure in `step`, from errno, naming the target when
  // it is reached through a link.
  std::string Failure(const char* step) const;
  // Removes the temporary file: the target stays as it was.
  void Discard();

 private:
  std::string Described(const std::string& reason) const;

  std::string path_;
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
};

// Writes `bytes` through a FileReplacement of `path`. Returns the reason of
// a failure, or nothing on success.
std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes);
std::optional<std::string> ReplaceFileAtomically(const WritePlace& place, const std::string& bytes);

// The file that a temporary file of a FileReplacement named `name` was to
// replace, as a name in the same folder; nothing for any other name.
std::optional<std::string> TemporaryFileTarget(const std::string& name);

// Removes what killed writes left in `folder` (a folder with a separator):
// the temporary files of the targets `ofTarget` names, but none that a
// FileReplacement is writing now.
void RemoveLeftoverTemporaries(const std::string& folder, const std::function<bool(const std::string&)>& ofTarget);

// What a file held when it was read, to tell whether another copy of the
// program wrote it since. The bytes themselves: the file's times are coarse
// on shared and FAT mounts, and a write within their step, or one whose
// times were set back, leaves them as they were.
struct FileContents {
  bool Exists = false;               // something lies there; all missing files are equal
  std::optional<std::string> Bytes;  // nothing when it could not be read
  std::string Failure;               // why it could not be read
  bool operator==(const FileContents&) const = default;
};

// Read through the links a write follows, and no other: another user's link
// is not read, as it is not written (PlaceToWrite). A folder in the file's
// place, a file the user may not read (its owner named) and links in a
// circle are told as the Failure.
FileContents ContentsOf(const std::string& path);

}  // namespace ovalto
