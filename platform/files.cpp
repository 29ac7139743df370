#include "files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "system_error.h"

namespace ovalto {

namespace {

// A temporary file is hidden and carries the program's mark, so that the
// clean-up after a killed write takes no file of the user's for one: a
// user's "projects.iso.backup" or "projects.iso.241212" is left alone.
constexpr const char* kTemporaryPrefix = ".";
constexpr const char* kTemporaryMark = ".ovalto-temp-";
constexpr size_t kTemporaryRandom = 6;  // what mkstemp puts for "XXXXXX"

constexpr int kLinkHops = 40;  // as many as the system follows itself

std::string UserName(uid_t user) {
  const passwd* entry = ::getpwuid(user);
  return entry ? entry->pw_name : std::to_string(user);
}

std::string GroupName(gid_t group) {
  const struct group* entry = ::getgrgid(group);
  return entry ? entry->gr_name : std::to_string(group);
}

// Why the user may not replace the file at `path`; nothing when there is no
// file. Root may write any file, so its rights are read from the bits too.
std::optional<std::string> ReplaceRefusal(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if ((info.st_mode & 0222) == 0) return "файл доступен только для чтения";
  if (::access(path.c_str(), W_OK) == 0) return std::nullopt;
  if (errno != EACCES) return SystemErrorText(errno);
  return "нет прав на запись в файл (владелец " + UserName(info.st_uid) + ", группа " + GroupName(info.st_gid) + ")";
}

bool InGroup(uid_t user, gid_t group) {
  const passwd* entry = ::getpwuid(user);
  if (!entry) return false;
  const std::string name = entry->pw_name;
  const gid_t primary = entry->pw_gid;
  if (primary == group) return true;
  int count = 0;
  ::getgrouplist(name.c_str(), primary, nullptr, &count);
  std::vector<gid_t> groups(static_cast<size_t>(count));
  if (::getgrouplist(name.c_str(), primary, groups.data(), &count) < 0) return false;
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

std::string OutsideGroup(const char* step, uid_t user, gid_t group, const std::string& consequence) {
  const std::string who = UserName(user);
  const std::string name = GroupName(group);
  return std::string(step) + ": нет доступа — пользователь " + who + " не входит в группу файла " + name + ", " +
         consequence + "; смените группу файла или включите пользователя " + who + " в группу " + name;
}

// mkstemp makes the new file the user's, in the user's own group. The old
// file's owner and group go over to it where the user may give them (root
// both, a member of the old group that group), so that its owner and the
// other members of a shared folder's group write it as before. Where one
// cannot be given, the write goes on only when no one loses a right: the
// group's members none that all others have not, the owner none that the
// file's group or all others, whichever the owner then falls under, have
// not. Returns why the write may not go on.
std::optional<std::string> OwnershipRefusal(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return SystemErrorText(errno);
  if (now.st_uid != old.st_uid && ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) == 0) now.st_uid = old.st_uid;
  if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) now.st_gid = old.st_gid;
  const mode_t owner = (old.st_mode >> 6) & 07;
  const mode_t group = (old.st_mode >> 3) & 07;
  const mode_t others = old.st_mode & 07;
  if (now.st_gid != old.st_gid && (group & ~others) != 0)
    return OutsideGroup("группа файла", now.st_uid, old.st_gid, "и новый файл её не получит");
  if (now.st_uid != old.st_uid && (owner & ~(InGroup(old.st_uid, now.st_gid) ? group : others)) != 0)
    return OutsideGroup("владелец файла", old.st_uid, now.st_gid,
                        "а новый файл станет файлом пользователя " + UserName(now.st_uid) +
                            ", и прежний владелец потеряет к нему доступ");
  return std::nullopt;
}

// What the link `path` holds; nothing when it is no link.
std::optional<std::string> LinkContents(const std::string& path) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
    buffer.resize(buffer.size() * 2);
  }
}

// The file at `path`, following every link, with the reason when something
// lies there that cannot be read.
FileContents ReadFileAt(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {true, std::nullopt, SystemErrorText(errno)};
  }
  // Only a regular file is read: a folder reads as nothing, a pipe would wait.
  if (!S_ISREG(info.st_mode)) {
    return {true, std::nullopt, S_ISDIR(info.st_mode) ? SystemErrorText(EISDIR) : "это не обычный файл"};
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != EACCES) return {true, std::nullopt, SystemErrorText(errno)};
    return {true, std::nullopt,
            "нет прав на чтение файла (владелец " + UserName(info.st_uid) + ", группа " + GroupName(info.st_gid) + ")"};
  }
  std::string bytes;
  char buffer[1 << 16];
  ssize_t length;
  while ((length = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (length < 0 && errno == EINTR) continue;
    if (length < 0) {
      const int error = errno;
      ::close(fd);
      return {true, std::nullopt, SystemErrorText(error)};
    }
    bytes.append(buffer, static_cast<size_t>(length));
  }
  ::close(fd);
  return {true, std::move(bytes), {}};
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

void LetWritesFailPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& path) { return ReadFileAt(path).Bytes; }

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

WritePlace PlaceToWrite(const std::string& path) {
  WritePlace place{path, path, std::nullopt};
  for (int hop = 0; hop <= kLinkHops; ++hop) {
    struct stat link {};
    if (::lstat(place.Path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return place;
    if (link.st_uid != ::geteuid() && link.st_uid != 0) {
      place.Refusal = "ссылка \"" + place.Path + "\" принадлежит другому пользователю (" + UserName(link.st_uid) +
                      "): программа не читает и не пишет по ней";
      return place;
    }
    const std::optional<std::string> next = LinkContents(place.Path);
    if (!next || next->empty()) return place;
    place.Path = next->front() == '/' ? *next : FolderOf(place.Path) + "/" + *next;
  }
  return {path, path, "переход по ссылке: " + SystemErrorText(ELOOP)};
}

FileReplacement::~FileReplacement() { Discard(); }

std::optional<std::string> FileReplacement::Start(const std::string& path) { return Start(PlaceToWrite(path)); }

std::optional<std::string> FileReplacement::Start(const WritePlace& place) {
  Discard();
  path_ = place.Named;
  target_ = place.Path;
  if (place.Refusal) return place.Refusal;
  if (std::optional<std::string> refusal = ReplaceRefusal(target_)) return Described(*refusal);
  const std::string pattern = FolderOf(target_) + "/" + kTemporaryPrefix + NameOf(target_) + kTemporaryMark + "XXXXXX";
  // A clean-up may take the file between its making and its lock: then a
  // new one is made. Where the file system has no locks the write goes on
  // all the same.
  for (int attempt = 0;; ++attempt) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return Failure("создание временного файла");
    ::flock(fd_, LOCK_EX);
    struct stat made {};
    if (::fstat(fd_, &made) != 0 || made.st_nlink > 0 || attempt > 0) {
      temporary_ = name.data();
      return std::nullopt;
    }
    ::close(std::exchange(fd_, -1));
  }
}

std::optional<std::string> FileReplacement::Finish() {
  std::optional<std::string> failure;
  if (::fsync(fd_) != 0) failure = Failure("сброс на диск");
  // mkstemp makes the file private; the new file keeps the old one's rights.
  struct stat old {};
  const bool replaces = ::stat(target_.c_str(), &old) == 0;
  if (!failure && replaces) {
    if (std::optional<std::string> refusal = OwnershipRefusal(fd_, old)) failure = Described(*refusal);
  }
  if (!failure && ::fchmod(fd_, replaces ? (old.st_mode & 07777) : 0644) != 0) failure = Failure("права доступа");
  // Renamed while still open and locked: no clean-up takes it for a
  // leftover in between. Its contents are on the disk already, so closing
  // it has nothing more to report.
  if (!failure && ::rename(temporary_.c_str(), target_.c_str()) != 0) failure = Failure("переименование");
  if (failure) {
    Discard();
    return failure;
  }
  ::close(std::exchange(fd_, -1));
  temporary_.clear();
  // The rename itself reaches the disk only with its folder.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

std::string FileReplacement::Failure(const char* step) const {
  const int error = errno;
  return Described(std::string(step) + ": " + SystemErrorText(error));
}

std::string FileReplacement::Described(const std::string& reason) const {
  if (target_ == path_) return reason;
  return "ссылка ведёт на \"" + target_ + "\": " + reason;
}

void FileReplacement::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  temporary_.clear();
}

std::optional<std::string> ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  return ReplaceFileAtomically(PlaceToWrite(path), bytes);
}

std::optional<std::string> ReplaceFileAtomically(const WritePlace& place, const std::string& bytes) {
  FileReplacement file;
  if (std::optional<std::string> failure = file.Start(place)) return failure;
  if (!WriteAll(file.Descriptor(), bytes)) return file.Failure("запись");
  return file.Finish();
}

std::optional<std::string> TemporaryFileTarget(const std::string& name) {
  const std::string_view prefix(kTemporaryPrefix);
  const std::string_view mark(kTemporaryMark);
  if (name.size() <= prefix.size() + mark.size() + kTemporaryRandom || !name.starts_with(prefix)) return std::nullopt;
  const size_t markAt = name.size() - kTemporaryRandom - mark.size();
  if (name.compare(markAt, mark.size(), mark) != 0) return std::nullopt;
  for (size_t i = markAt + mark.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  }
  return name.substr(prefix.size(), markAt - prefix.size());
}

void RemoveLeftoverTemporaries(const std::string& folder, const std::function<bool(const std::string&)>& ofTarget) {
  for (const std::string& name : NamesIn(folder)) {
    const std::optional<std::string> target = TemporaryFileTarget(name);
    if (!target || !ofTarget(*target)) continue;
    // Not blocking on a pipe that carries the name.
    const std::string path = folder + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
}

FileContents ContentsOf(const std::string& path) {
  const WritePlace place = PlaceToWrite(path);
  if (place.Refusal) return {true, std::nullopt, *place.Refusal};
  return ReadFileAt(place.Path);
}

}  // namespace ovalto
