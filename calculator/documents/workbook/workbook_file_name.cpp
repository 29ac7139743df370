#include "workbook/workbook_file_name.h"

#include "store/project_number.h"

namespace ovalto {

std::string WorkbookFileName(DocumentKind kind, const std::string& projectNumber) {
  const char* word = kind == DocumentKind::InstallationList ? "Ведомость." : "Спецификация.";
  return word + NumberInFileName(projectNumber) + ".xlsx";
}

std::string WorkbookPath(const std::string& programFolder, DocumentKind kind, const std::string& projectNumber) {
  return programFolder + WorkbookFileName(kind, projectNumber);
}

}  // namespace ovalto
