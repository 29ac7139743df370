// Where a document's workbook is written: "Ведомость." or "Спецификация."
// with the project number, in the program's folder.
#pragma once

#include <string>

#include "materials/material_row.h"

namespace ovalto {

// The file name without a folder: the number as a file name holds it
// (NumberInFileName), after the document's word, so it is never hidden.
std::string WorkbookFileName(DocumentKind kind, const std::string& projectNumber);

// programFolder ends with a separator.
std::string WorkbookPath(const std::string& programFolder, DocumentKind kind, const std::string& projectNumber);

// Removes from the program's folder the temporary files that killed writes
// of workbooks left (".Ведомость.П-1.xlsx.ovalto-temp-XXXXXX"), and no file
// of any other name nor one a write of another copy is making now.
void RemoveLeftoverWorkbookTemporaries(const std::string& programFolder);

}  // namespace ovalto
