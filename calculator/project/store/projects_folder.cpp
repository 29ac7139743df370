/*
 * Takes the projects file's lock beside the file where its path really leads. It also clears the
 * temporaries that killed writes left, both in the program folder and in the folder a link leads
 * to.
 */
#include "store/projects_folder.h"

#include "damaged_copy.h"
#include "files.h"
#include "store/projects_file.h"

namespace ovalto {

namespace {

// The projects file as it really lies: its folder, with a separator, and
// its name there.
struct ProjectsFilePlace {
  std::string Folder;
  std::string Name;
};

ProjectsFilePlace PlaceOf(const WritePlace& file) { return {FolderOf(file.Path) + "/", NameOf(file.Path)}; }

void RemoveTemporariesOf(const std::string& folder, const std::string& fileName) {
  RemoveLeftoverTemporaries(folder, [&](const std::string& target) {
    return target == fileName || target == kTreeScratchFileName || IsDamagedCopyName(target, fileName);
  });
}

}  // namespace

ProjectsFileLock::ProjectsFileLock(const std::string& folder, std::chrono::milliseconds wait)
    : file_(PlaceToWrite(folder + kProjectsFileName)) {
  // A place that refuses writing takes no lock, so Held() is false and Failure() gives the
  // refusal.
  if (!file_.Refusal) lock_.emplace(PlaceOf(file_).Folder + kProjectsLockFileName, wait);
}

void RemoveLeftoverTemporaries(const std::string& folder, const ProjectsFileLock& lock) {
  RemoveTemporariesOf(folder, kProjectsFileName);
  const ProjectsFilePlace place = PlaceOf(lock.File());
  // The linked folder is swept only when it differs from the program folder's own file, so the
  // same place is not swept twice.
  if (place.Folder != folder || place.Name != kProjectsFileName) RemoveTemporariesOf(place.Folder, place.Name);
}

}  // namespace ovalto
