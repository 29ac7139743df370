/*
 * Builds the document workbooks' names from a kind and a project number, and recognises such names
 * so that leftover temporaries of workbook writes can be removed. The name builder and the check
 * share the kind's word and the extension, so they stay in step.
 */
#include "workbook/workbook_file_name.h"

#include <string_view>

#include "files.h"
#include "store/project_number.h"

namespace ovalto {
namespace {

constexpr DocumentKind kKinds[] = {DocumentKind::InstallationList, DocumentKind::MaterialSchedule};
constexpr std::string_view kExtension = ".xlsx";

std::string_view WordOf(DocumentKind kind) {
  return kind == DocumentKind::InstallationList ? "Ведомость." : "Спецификация.";
}

// Whether `name` is one WorkbookFileName gives.
bool IsWorkbookFileName(const std::string& name) {
  for (DocumentKind kind : kKinds) {
    const std::string_view word = WordOf(kind);
    // The length check keeps the word and the extension from overlapping, so a name must hold both
    // whole.
    if (name.size() >= word.size() + kExtension.size() && name.starts_with(word) && name.ends_with(kExtension))
      return true;
  }
  return false;
}

}  // namespace

std::string WorkbookFileName(DocumentKind kind, const std::string& projectNumber) {
  return std::string(WordOf(kind)).append(NumberInFileName(projectNumber)).append(kExtension);
}

std::string WorkbookPath(const std::string& programFolder, DocumentKind kind, const std::string& projectNumber) {
  return programFolder + WorkbookFileName(kind, projectNumber);
}

void RemoveLeftoverWorkbookTemporaries(const std::string& programFolder) {
  RemoveLeftoverTemporaries(programFolder, IsWorkbookFileName);
}

}  // namespace ovalto
