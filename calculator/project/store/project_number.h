// A project number as it names the project's documents: "Ведомость" and
// "Специфи..." write workbooks named by it, so two numbers that give one
// file name would write over each other's documents and count as one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/project_record.h"

namespace ovalto {

// The number as a file name holds it: trimmed, and each character a file
// name can't hold (the nine of the desktop's file system, the slash, control
// characters) a "~", so the name never leaves its folder.
std::string NumberInFileName(const std::string& number);

// Whether the project opened under `openNumber` ("" for a new one) may not
// take `number`: it is not the number it was opened under, and one of
// `otherNumbers`, those of every other stored project, gives the same file
// name.
bool NumberTaken(const std::string& number, const std::string& openNumber,
                 const std::vector<std::string>& otherNumbers);

// The numbers of every project in `table` but the one in `openRow`.
std::vector<std::string> OtherNumbers(const ProjectTable& table, std::optional<size_t> openRow);

}  // namespace ovalto
