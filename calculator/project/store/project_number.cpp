/*
 * Reduces a project number to the file name it gives, with a "~" for each character a file name
 * cannot hold, and counts a number as taken when another project's number gives that same name.
 */
#include "store/project_number.h"

#include <algorithm>
#include <string_view>

#include "text_case.h"

namespace ovalto {

namespace {

bool Unfit(char c) {
  constexpr std::string_view kUnfit = "\"*/:<>?\\|";
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || kUnfit.find(c) != std::string_view::npos;
}

}  // namespace

std::string NumberInFileName(const std::string& number) {
  std::string name(Trimmed(number));
  // Every unfit character is ASCII, so a byte-wise pass keeps UTF-8 intact.
  std::replace_if(name.begin(), name.end(), Unfit, '~');
  return name;
}

bool NumberTaken(const std::string& number, const std::string& openNumber,
                 const std::vector<std::string>& otherNumbers) {
  // Keeping the number the project was opened under is always allowed, compared as typed.
  if (number == openNumber) return false;
  const std::string name = NumberInFileName(number);
  // So "A:1" and "A?1" clash, since both give "A~1".
  return std::any_of(otherNumbers.begin(), otherNumbers.end(),
                     [&](const std::string& other) { return NumberInFileName(other) == name; });
}

std::vector<std::string> OtherNumbers(const ProjectTable& table, std::optional<size_t> openRow) {
  std::vector<std::string> numbers;
  for (size_t i = 0; i < table.size(); ++i) {
    // An empty openRow never equals an index, so a new project is checked against every row.
    if (i != openRow) numbers.push_back(table[i].Number);
  }
  return numbers;
}

}  // namespace ovalto
