#include "workbook/workbook_file_name.h"

#include <string_view>

#include "files.h"
#include "text_case.h"

namespace ovalto {
namespace {

bool Unfit(char c) {
  constexpr std::string_view kUnfit = "\"*/:<>?\\|";
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || kUnfit.find(c) != std::string_view::npos;
}

constexpr DocumentKind kKinds[] = {DocumentKind::InstallationList, DocumentKind::MaterialSchedule};
constexpr std::string_view kExtension = ".xlsx";

std::string_view WordOf(DocumentKind kind) {
  return kind == DocumentKind::InstallationList ? "Ведомость." : "Спецификация.";
}

// Whether `name` is one WorkbookFileName gives.
bool IsWorkbookFileName(const std::string& name) {
  for (DocumentKind kind : kKinds) {
    const std::string_view word = WordOf(kind);
    if (name.size() >= word.size() + kExtension.size() && name.starts_with(word) && name.ends_with(kExtension))
      return true;
  }
  return false;
}

}  // namespace

std::string WorkbookFileName(DocumentKind kind, const std::string& projectNumber) {
  std::string number(Trimmed(projectNumber));
  // Every unfit character is ASCII, so a byte-wise pass keeps UTF-8 intact.
  for (char& c : number) {
    if (Unfit(c)) c = '~';
  }
  return std::string(WordOf(kind)).append(number).append(kExtension);
}

std::string WorkbookPath(const std::string& programFolder, DocumentKind kind, const std::string& projectNumber) {
  return programFolder + WorkbookFileName(kind, projectNumber);
}

void RemoveLeftoverWorkbookTemporaries(const std::string& programFolder) {
  for (const std::string& name : NamesIn(programFolder)) {
    const std::optional<std::string> target = TemporaryFileTarget(name);
    if (target && IsWorkbookFileName(*target)) RemoveLeftoverTemporary(programFolder + name);
  }
}

}  // namespace ovalto
