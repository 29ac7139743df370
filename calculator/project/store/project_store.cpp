/*
 * Keeps the projects table in memory together with the file bytes it was last read from or written
 * as, and compares those bytes to notice writes by other copies. Every read passes through
 * ReadProjects and then Settle, which decides whether the file must be kept aside before anything
 * overwrites it and words the report once per contents. Every change goes through ChangeUnderLock.
 * It takes the folder lock, gets CurrentBase (re-parsed only when the bytes differ), applies the
 * change to a copy of the table, and hands it to WriteTable. The table and bytes held change only
 * after a completed read or a successful write.
 */
#include "store/project_store.h"

#include <chrono>

#include "damaged_copy.h"
#include "store/projects_folder.h"

namespace ovalto {

namespace {

// At most this many problems are listed, and more end in an ellipsis line.
constexpr size_t kProblemsShown = 5;
// A write of the file takes a small part of this; no copy waits longer for
// another, so a copy that hangs holding the lock does not hang this one.
constexpr std::chrono::milliseconds kLockWait{3000};

struct FileReading {
  ProjectTable Table;
  std::vector<std::string> Problems;  // of a file read in part
  FileContents Contents;
};

// Something lies in the file's place that cannot be read at all: a folder,
// another user's link, a file the user may not read. No project of it is
// shown, and nothing is written over it while it cannot be kept aside.
bool Unreadable(const FileContents& contents) { return contents.Exists && !contents.Bytes; }

FileReading ReadProjects(FileContents contents) {
  FileReading reading;
  reading.Contents = std::move(contents);
  // A missing or unreadable file has no bytes and gives an empty table with no problems.
  if (!reading.Contents.Bytes) return reading;
  ProjectsFileContents parsed = ParseProjectsFile(*reading.Contents.Bytes);
  reading.Table = std::move(parsed.Table);
  reading.Problems = std::move(parsed.Problems);
  return reading;
}

std::string WriteFailure(const std::string& path, const std::string& reason) {
  return "Не удалось записать файл \"" + path + "\":\r" + reason;
}

}  // namespace

std::optional<std::string> ProjectStore::Load() {
  // Without the lock (a folder the user may not write) nothing is removed
  // or kept aside: another copy may be writing.
  const ProjectsFileLock lock(folder_, kLockWait);
  // Read runs without the lock too, and Settle then reports the lock's failure instead of keeping
  // the file aside.
  if (lock.Held()) RemoveLeftoverTemporaries(folder_, lock);
  return Read(lock, ContentsOf(FilePath()));
}

std::optional<std::string> ProjectStore::Refresh() {
  FileContents now = ContentsOf(FilePath());
  // Unchanged bytes cost no lock and no parse.
  if (now == contents_) return std::nullopt;
  const ProjectsFileLock lock(folder_, kLockWait);
  return Read(lock, std::move(now));
}

std::optional<std::string> ProjectStore::Read(const ProjectsFileLock& lock, FileContents contents) {
  // Cleared so KeptAsidePath names only a copy made for this reading.
  keptAside_.clear();
  FileReading reading = ReadProjects(std::move(contents));
  std::optional<std::string> report = Settle(reading.Problems, reading.Contents, lock);
  table_ = std::move(reading.Table);
  contents_ = std::move(reading.Contents);
  // A file read in part leaves this false, so Write at close rewrites it whole.
  fileHoldsTable_ = reading.Problems.empty();
  return report;
}

std::optional<std::string> ProjectStore::Settle(const std::vector<std::string>& problems, const FileContents& contents,
                                                const ProjectsFileLock& lock) {
  keepAsidePending_ = !problems.empty() || Unreadable(contents);
  if (!keepAsidePending_) {
    // Forgetting the last report lets a damaged file that returns with the same bytes be reported
    // again.
    reported_.reset();
    return std::nullopt;
  }
  std::string report;
  if (Unreadable(contents)) {
    report = "Файл \"" + FilePath() + "\" не читается: " + contents.Failure +
             ".\r\rПроекты из него не показаны; сохранить проект не удастся, пока файл не читается.";
  } else {
    // Keeping aside needs the lock; without it, the lock's failure goes into the message.
    report =
        PartReadMessage(problems, lock.Held() ? KeepAside(lock.File()) : std::optional<std::string>(lock.Failure()));
  }
  // A file read again for each retry of a question is told of once.
  if (reported_ == contents) return std::nullopt;
  reported_ = contents;
  return report;
}

std::string ProjectStore::PartReadMessage(const std::vector<std::string>& problems,
                                          const std::optional<std::string>& keepError) const {
  std::string message = "Файл \"" + FilePath() + "\" прочитан не полностью:";
  for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) message += "\r" + problems[i];
  if (problems.size() > kProblemsShown) message += "\r…";
  message += "\r\rЗагружено то, что удалось прочитать.";
  if (keepError) {
    message += "\rИсходный файл не удалось сохранить под другим именем (" + *keepError +
               "); он не будет перезаписан, пока это не удастся.";
  } else {
    message += "\rИсходный файл сохранён как \"" + keptAside_ + "\".";
  }
  return message;
}

std::optional<std::string> ProjectStore::KeepAside(const WritePlace& file) {
  // The bytes are read again at the locked path, so the kept copy is the file as it is now.
  const FileContents now = ContentsOf(file.Path);
  if (!now.Bytes) return "файл не читается" + (now.Failure.empty() ? "" : ": " + now.Failure);
  DamagedCopy copy = KeepDamagedCopy(file.Path, *now.Bytes);
  if (copy.Error) return copy.Error;
  // With a copy kept, later writes may replace the file.
  keepAsidePending_ = false;
  keptAside_ = std::move(copy.Path);
  return std::nullopt;
}

ProjectStore::Base ProjectStore::CurrentBase(const ProjectsFileLock& lock) {
  FileContents now = ContentsOf(FilePath());
  // Unchanged bytes: the base gets a copy of table_, so a change made on it leaves table_ alone
  // until WriteTable succeeds.
  if (now == contents_) return {table_, std::move(now), fileHoldsTable_, std::nullopt};
  FileReading reading = ReadProjects(std::move(now));
  std::optional<std::string> report = Settle(reading.Problems, reading.Contents, lock);
  return {std::move(reading.Table), std::move(reading.Contents), reading.Problems.empty(), std::move(report)};
}

std::optional<std::string> ProjectStore::WriteTable(ProjectTable table, const ProjectsFileLock& lock) {
  const std::string path = FilePath();
  std::optional<std::string> error;
  // While the file still cannot be read, KeepAside fails and the write is abandoned, so nothing
  // goes over it.
  if (keepAsidePending_) error = KeepAside(lock.File());
  std::string bytes = SerializeProjectsFile(table);
  if (!error) error = ReplaceFileAtomically(lock.File(), bytes);
  if (error) return WriteFailure(path, *error);
  table_ = std::move(table);
  // Holding the written bytes keeps the next Refresh or CurrentBase from re-reading this store's
  // own write.
  contents_ = {true, std::move(bytes), {}};
  fileHoldsTable_ = true;
  return std::nullopt;
}

std::optional<std::string> ProjectStore::Replace(ProjectTable table) {
  const ProjectsFileLock lock(folder_, kLockWait);
  // No re-read: the new table goes over whatever the file holds.
  if (!lock.Held()) return WriteFailure(FilePath(), lock.Failure());
  return WriteTable(std::move(table), lock);
}

template <class Result, class Change>
Result ProjectStore::ChangeUnderLock(Change&& change) {
  Result result;
  const ProjectsFileLock lock(folder_, kLockWait);
  if (!lock.Held()) {
    result.WriteError = WriteFailure(FilePath(), lock.Failure());
    return result;
  }
  Base base = CurrentBase(lock);
  result.ReadReport = std::move(base.Report);
  // The change returns false on a failed check or an unanswered change by another copy, and then
  // nothing is written.
  if (change(base.Table, result)) result.WriteError = WriteTable(std::move(base.Table), lock);
  return result;
}

ProjectStore::SaveResult ProjectStore::Save(ProjectForm& form, const std::optional<OpenedProject>& opened,
                                            const std::optional<OtherCopyChange>& accepted) {
  return ChangeUnderLock<SaveResult>([&](ProjectTable& table, SaveResult& result) {
    std::optional<size_t> row;
    if (opened) {
      const ProjectPlace place = FindProject(table, *opened);
      result.OtherCopy = OtherCopyChangeOf(table, *opened, place);
      // A change equal to the accepted one counts as answered; any differing change is put to the
      // user again.
      if (result.OtherCopy == accepted) result.OtherCopy.reset();
      if (result.OtherCopy) return false;
      // For an accepted deletion place.Row is empty, so the form is stored as a new last row.
      row = place.Row;
    }
    // Checked against the re-read table, so a number another copy took meanwhile is caught.
    result.Check = CheckProjectForm(form, table, row);
    if (result.Check) return false;
    result.Row = StoreProject(table, row, form);
    return true;
  });
}

ProjectStore::DeleteResult ProjectStore::Delete(const OpenedProject& shown,
                                                const std::optional<OtherCopyChange>& accepted) {
  return ChangeUnderLock<DeleteResult>([&](ProjectTable& table, DeleteResult& result) {
    const ProjectPlace place = FindProject(table, shown);
    result.OtherCopy = OtherCopyChangeOf(table, shown, place);
    // Any change not accepted stops the delete, and a deleted project stops it even when accepted,
    // as there is no row to erase.
    if (result.OtherCopy && (result.OtherCopy != accepted || !place.Row)) return false;
    result.OtherCopy.reset();
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(*place.Row));
    return true;
  });
}

std::optional<std::string> ProjectStore::Write() {
  if (fileHoldsTable_) return std::nullopt;
  const ProjectsFileLock lock(folder_, kLockWait);
  if (!lock.Held()) return WriteFailure(FilePath(), lock.Failure());
  Base base = CurrentBase(lock);
  if (base.HoldsFile) {
    // Another copy wrote the file whole since: nothing of this one is missing.
    table_ = std::move(base.Table);
    contents_ = std::move(base.Contents);
    fileHoldsTable_ = true;
    return std::nullopt;
  }
  // Otherwise the base table is written, which is this store's own when the bytes are unchanged.
  // The report on a re-read is returned only after a successful write.
  if (std::optional<std::string> error = WriteTable(std::move(base.Table), lock)) return error;
  return base.Report;
}

}  // namespace ovalto
