// Copies of files that did not read whole, kept beside them before anything
// overwrites them, so that what the program could not read is not lost:
// "projects.iso" is kept as "projects.damaged.iso", or as
// "projects.damaged.N.iso" with the first free N.
#pragma once

#include <optional>
#include <string>

namespace ovalto {

// Whether `name` is the name of a copy of the file named `fileName`.
bool IsDamagedCopyName(const std::string& name, const std::string& fileName);

// Keeps `bytes` beside the file at `path` (where it really lies), unless a
// copy holding the same bytes is there already. Returns the copy's path, or
// the reason it could not be written.
struct DamagedCopy {
  std::string Path;
  std::optional<std::string> Error;
};
DamagedCopy KeepDamagedCopy(const std::string& path, const std::string& bytes);

}  // namespace ovalto
