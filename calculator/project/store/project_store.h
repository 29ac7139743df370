// The projects of the user: the table in memory and "projects.iso" in the
// program folder, which every change rewrites at once so that nothing saved
// is lost to a crash. This is the projects' one entry for the windows, the
// tests and the benchmark.
//
// Several copies of the program may share the folder. Each change is made
// under their common lock on the file as it is then: when another copy wrote
// it since this store read or wrote it (its bytes differ), it is read again
// and only this store's change (the record saved or deleted) is made on what
// it holds, so the table after a change is the merged one. A project that
// another copy changed, renumbered or deleted since an editor opened it or
// the list showed it is neither saved over nor deleted without the user's
// word.
#pragma once

#include <optional>
#include <string>

#include "files.h"
#include "store/project_record.h"
#include "store/project_save.h"
#include "store/projects_file.h"
#include "store/projects_folder.h"

namespace ovalto {

class ProjectStore {
 public:
  // `folder` ends with a separator.
  explicit ProjectStore(std::string folder = {}) : folder_(std::move(folder)) {}

  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  std::string FilePath() const { return folder_ + kProjectsFileName; }
  const ProjectTable& Table() const { return table_; }

  // Reads the projects file; a missing file is an empty table. Returns what
  // to tell the user when the file could not be read whole (nothing
  // otherwise): what was read is loaded, and the file is kept aside under a
  // new name before anything overwrites it; of a file that cannot be read at
  // all (ContentsOf) nothing is loaded, and nothing is written over it.
  // Removes first what writes killed midway left in the folder.
  std::optional<std::string> Load();
  // Takes the file as it is now when another copy wrote it since this store
  // last read or wrote it; the table stays as it is otherwise.
  std::optional<std::string> Refresh();

  // Each change writes the whole file and takes effect only when the write
  // succeeded; a failure returns the error naming the file and leaves both
  // the table and the file as they were.
  struct SaveResult {
    std::optional<FormError> Check;  // a save check failed: nothing written
    // Another copy changed the opened project since: nothing written until
    // the user decides whether this editor's version goes over it.
    std::optional<OtherCopyChange> OtherCopy;
    std::optional<std::string> WriteError;
    // Saved, but the file another copy left did not read whole: the report,
    // as Load gives it.
    std::optional<std::string> ReadReport;
    size_t Row = 0;  // the stored row on success
    bool Saved() const { return !Check && !OtherCopy && !WriteError; }
  };
  // `opened` is the project as the editor opened it, nothing for a new one.
  // `accepted` is what the user agreed to write over: the editor's version
  // goes over the project (back in when it was deleted) only while another
  // copy's change is still exactly that one.
  SaveResult Save(ProjectForm& form, const std::optional<OpenedProject>& opened,
                  const std::optional<OtherCopyChange>& accepted = std::nullopt);

  struct DeleteResult {
    // Another copy changed, renumbered or deleted the project since the list
    // showed it: nothing deleted until the user decides (a deleted one is
    // only to be told).
    std::optional<OtherCopyChange> OtherCopy;
    std::optional<std::string> WriteError;
    // The report on a file another copy left that did not read whole.
    std::optional<std::string> ReadReport;
  };
  // Deletes the project `shown` as the list showed it; `accepted` as for
  // Save. The table is to be shown again whatever the result.
  DeleteResult Delete(const OpenedProject& shown, const std::optional<OtherCopyChange>& accepted = std::nullopt);
  // Writes the table as it is (at close) unless the file already holds it,
  // so a program folder that cannot be written does not keep the program
  // from closing when there is nothing to store.
  std::optional<std::string> Write();
  // A whole new table, whatever the file holds (tests and the benchmark
  // build files this way).
  std::optional<std::string> Replace(ProjectTable table);

  // Where the unreadable file was kept; empty when nothing was kept aside.
  const std::string& KeptAsidePath() const { return keptAside_; }

 private:
  // The table a change starts from, with what goes with it.
  struct Base {
    ProjectTable Table;
    FileContents Contents;
    bool HoldsFile = true;              // the file holds the table
    std::optional<std::string> Report;  // read again, and not whole
  };
  Base CurrentBase(const ProjectsFileLock& lock);
  // A change of the table as the file holds it now, under the lock:
  // `change(table, result)` makes it on the table and tells whether the table
  // is to be written; a failure to take the lock, a report on the file read
  // again and a failed write go into the result.
  template <class Result, class Change>
  Result ChangeUnderLock(Change&& change);
  // Takes the file as read into the table.
  std::optional<std::string> Read(const ProjectsFileLock& lock, FileContents contents);
  // After a read: keeps the file aside when it did not read whole and `lock`
  // is held, and returns the report on it, once for the same contents.
  std::optional<std::string> Settle(const std::vector<std::string>& problems, const FileContents& contents,
                                    const ProjectsFileLock& lock);
  std::string PartReadMessage(const std::vector<std::string>& problems,
                              const std::optional<std::string>& keepError) const;
  std::optional<std::string> KeepAside(const WritePlace& file);
  std::optional<std::string> WriteTable(ProjectTable table, const ProjectsFileLock& lock);

  std::string folder_;
  ProjectTable table_;
  FileContents contents_;       // the file as this store last read or wrote it
  bool fileHoldsTable_ = true;  // the file was read whole or written last
  bool keepAsidePending_ = false;
  std::string keptAside_;
  std::optional<FileContents> reported_;  // the file last reported as not read whole
};

}  // namespace ovalto
