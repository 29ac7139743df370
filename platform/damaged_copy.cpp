/*
 * Names and writes the copies that keep a file's unread bytes: KeepDamagedCopy reuses an existing
 * copy holding the same bytes, or else writes one atomically under the first free number.
 */
#include "damaged_copy.h"

#include <utility>

#include "files.h"

namespace ovalto {

namespace {

// "projects.iso" gives "projects" and ".iso".
std::pair<std::string, std::string> StemAndExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  // A name with no dot, or with only a leading one such as ".ini", has no extension, so the whole
  // name is the stem.
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

std::string DamagedCopyName(const std::string& fileName, int n) {
  const auto [stem, extension] = StemAndExtension(fileName);
  std::string name = stem + ".damaged";
  // Copy 1 carries no number, as "projects.damaged.iso"; copy 2 is "projects.damaged.2.iso".
  if (n != 1) name.append(".").append(std::to_string(n));
  return name + extension;
}

}  // namespace

bool IsDamagedCopyName(const std::string& name, const std::string& fileName) {
  const auto [stem, extension] = StemAndExtension(fileName);
  const std::string start = stem + ".damaged";
  if (name.size() < start.size() + extension.size() || name.compare(0, start.size(), start) != 0 ||
      name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
    return false;
  }
  const std::string number = name.substr(start.size(), name.size() - start.size() - extension.size());
  if (number.empty()) return true;
  // The part between stem and extension must be a dot and at least one digit, so
  // "projects.damaged.x.iso" is not a copy.
  return number.size() >= 2 && number[0] == '.' && number.find_first_not_of("0123456789", 1) == std::string::npos;
}

DamagedCopy KeepDamagedCopy(const std::string& path, const std::string& bytes) {
  const std::string folder = FolderOf(path) + "/";
  const std::string fileName = NameOf(path);
  // A copy that already holds the same bytes is returned, so repeated failed reads of one file do
  // not pile up copies.
  for (const std::string& name : NamesIn(folder)) {
    if (IsDamagedCopyName(name, fileName) && ReadWholeFile(folder + name) == bytes) return {folder + name, {}};
  }
  int n = 1;
  while (FileExists(folder + DamagedCopyName(fileName, n))) ++n;
  const std::string copy = folder + DamagedCopyName(fileName, n);
  if (std::optional<std::string> failure = ReplaceFileAtomically(copy, bytes)) return {{}, failure};
  return {copy, std::nullopt};
}

}  // namespace ovalto
