// What the program folder holds beside "projects.iso": the lock that the
// copies of the program take before they write it, the temporary files of
// writes that were killed midway, and the copies of files that did not read
// whole (damaged_copy.h). A "projects.iso" that links to a file elsewhere
// (a shared folder) has its lock, its temporary files and its copies beside
// that file, so that every copy of the program writing it takes the same
// lock.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "file_lock.h"
#include "files.h"

namespace ovalto {

inline constexpr const char* kProjectsLockFileName = "projects.lock";

// The lock of the projects file of a program folder, taken beside the file
// where it really lies. That place is worked out once, as the lock is
// taken, and the change made under the lock writes the file and keeps its
// copies there: a link changed meanwhile does not send them elsewhere. A
// link the projects file may not be written through takes no lock.
class ProjectsFileLock {
 public:
  ProjectsFileLock(const std::string& folder, std::chrono::milliseconds wait);

  bool Held() const { return lock_ && lock_->Held(); }
  // Why the lock is not held.
  const std::string& Failure() const { return lock_ ? lock_->Failure() : *file_.Refusal; }
  // Where the projects file lies.
  const WritePlace& File() const { return file_; }

 private:
  WritePlace file_;
  std::optional<FileLock> lock_;
};

// Removes the temporary files that writes of the projects file, of its
// copies and of the tree's scratch file left when they were killed, in the
// program folder `folder` and beside the file a link leads to. Only under
// the lock: no copy of the program is writing the first two then, and a
// scratch file that fails to be written does not matter.
void RemoveLeftoverTemporaries(const std::string& folder, const ProjectsFileLock& lock);

}  // namespace ovalto
