#include "xlsx_parts_check.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ovalto {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kDataDescriptor = 0x08074b50;
constexpr size_t kEndOfDirectorySize = 22;
constexpr size_t kDirectoryEntrySize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kDataDescriptorSize = 12;  // CRC and the two sizes, without the signature
constexpr size_t kLongestComment = 0xFFFF;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kSizesAfterData = 1 << 3;
// A part is unpacked this much at a time, whatever size it declares.
constexpr size_t kPiece = 64 * 1024;
// What the check of an XML part needs of it: its root element's start and
// its closing tag.
constexpr size_t kEdge = 4096;

// Little-endian numbers at `at`; nothing past the end.
std::optional<std::uint32_t> Number(std::string_view bytes, size_t at, size_t width) {
  if (at > bytes.size() || bytes.size() - at < width) return std::nullopt;
  std::uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A part as the directory lists it.
struct Part {
  std::string_view Name;
  std::uint16_t Method = 0;
  std::uint16_t Flags = 0;
  std::uint32_t Crc = 0;
  std::uint32_t PackedSize = 0;
  std::uint32_t Size = 0;
  std::uint32_t Header = 0;  // where its local header starts
};

// The directory's entries from `at` on; nothing when one of them is cut or
// is no entry.
std::optional<std::vector<Part>> DirectoryAt(std::string_view bytes, size_t at, std::uint32_t entries) {
  std::vector<Part> parts;
  for (std::uint32_t entry = 0; entry < entries; ++entry) {
    if (Number(bytes, at, 4) != kDirectoryEntry) return std::nullopt;
    const auto flags = Number(bytes, at + 8, 2);
    const auto method = Number(bytes, at + 10, 2);
    const auto crc = Number(bytes, at + 16, 4);
    const auto packedSize = Number(bytes, at + 20, 4);
    const auto size = Number(bytes, at + 24, 4);
    const auto nameLength = Number(bytes, at + 28, 2);
    const auto extraLength = Number(bytes, at + 30, 2);
    const auto commentLength = Number(bytes, at + 32, 2);
    const auto header = Number(bytes, at + 42, 4);
    if (!flags || !method || !crc || !packedSize || !size || !nameLength || !extraLength || !commentLength || !header)
      return std::nullopt;
    const size_t nameAt = at + kDirectoryEntrySize;
    if (nameAt + *nameLength > bytes.size()) return std::nullopt;
    parts.push_back({bytes.substr(nameAt, *nameLength), static_cast<std::uint16_t>(*method),
                     static_cast<std::uint16_t>(*flags), *crc, *packedSize, *size, *header});
    at = nameAt + *nameLength + *extraLength + *commentLength;
  }
  return parts;
}

// The start and the end of a part's text, with its size and CRC, gathered
// piece by piece.
class PartText {
 public:
  void Add(const char* piece, size_t length) {
    crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(piece), static_cast<uInt>(length));
    size_ += length;
    const std::string_view text(piece, length);
    if (head_.size() < kEdge) head_.append(text.substr(0, kEdge - head_.size()));
    tail_.append(text.size() > kEdge ? text.substr(text.size() - kEdge) : text);
    if (tail_.size() > kEdge) tail_.erase(0, tail_.size() - kEdge);
  }
  std::uint64_t Size() const { return size_; }
  std::uint32_t Crc() const { return static_cast<std::uint32_t>(crc_); }
  const std::string& Head() const { return head_; }
  const std::string& Tail() const { return tail_; }
  bool Whole() const { return size_ <= kEdge; }  // the head holds all of it

 private:
  uLong crc_ = crc32(0, nullptr, 0);
  std::uint64_t size_ = 0;
  std::string head_;
  std::string tail_;
};

// Unpacks the part's data into `text`; false when the data does not unpack
// whole or holds more than the part declares.
bool Unpack(std::string_view packed, const Part& part, PartText& text) {
  if (part.Method == kStored) {
    text.Add(packed.data(), packed.size());
    return true;
  }
  if (part.Method != kDeflated) return false;
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::vector<char> piece(kPiece);
  int result = Z_OK;
  while (result == Z_OK && text.Size() <= part.Size) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = static_cast<uInt>(piece.size());
    result = inflate(&stream, Z_NO_FLUSH);
    text.Add(piece.data(), piece.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  return result == Z_STREAM_END && stream.avail_in == 0;
}

bool IsXmlPart(std::string_view name) { return name.ends_with(".xml") || name.ends_with(".rels"); }

// The root element ends the part: its closing tag, or its own "/>" when it
// is the part's one element.
bool XmlComplete(const PartText& text) {
  const std::string_view head = text.Head();
  size_t root = head.find('<');
  while (root != std::string_view::npos && head.substr(root, 2) == "<?") root = head.find('<', root + 1);
  if (root == std::string_view::npos) return false;
  const size_t nameEnd = head.find_first_of(" \t\r\n/>", root + 1);
  if (nameEnd == std::string_view::npos) return false;
  const std::string closing = "</" + std::string(head.substr(root + 1, nameEnd - root - 1)) + ">";
  std::string_view tail = text.Tail();
  tail = tail.substr(0, tail.find_last_not_of(" \t\r\n") + 1);
  return tail.ends_with(closing) || (text.Whole() && tail.ends_with("/>") && tail.rfind('<') == root);
}

// Where the part's data starts after its local header, and ends with what
// follows it; nothing when the header is not there or is another part's.
std::optional<std::pair<size_t, size_t>> DataOf(std::string_view bytes, const Part& part) {
  if (Number(bytes, part.Header, 4) != kLocalHeader) return std::nullopt;
  const auto nameLength = Number(bytes, part.Header + 26, 2);
  const auto extraLength = Number(bytes, part.Header + 28, 2);
  if (!nameLength || !extraLength) return std::nullopt;
  const size_t nameAt = part.Header + kLocalHeaderSize;
  if (bytes.substr(nameAt, *nameLength) != part.Name) return std::nullopt;
  // Without sizes after the data, the local header repeats the directory's.
  if (!(part.Flags & kSizesAfterData) &&
      (Number(bytes, part.Header + 14, 4) != part.Crc || Number(bytes, part.Header + 18, 4) != part.PackedSize ||
       Number(bytes, part.Header + 22, 4) != part.Size)) {
    return std::nullopt;
  }
  const size_t dataAt = nameAt + *nameLength + *extraLength;
  if (dataAt > bytes.size() || bytes.size() - dataAt < part.PackedSize) return std::nullopt;
  size_t end = dataAt + part.PackedSize;
  if (part.Flags & kSizesAfterData) end += (Number(bytes, end, 4) == kDataDescriptor ? 4 : 0) + kDataDescriptorSize;
  return std::pair{dataAt, end};
}

}  // namespace

bool WorkbookPartsComplete(const std::string& file) {
  const std::string_view bytes(file);
  if (bytes.size() < kEndOfDirectorySize) return false;
  const size_t lowest =
      bytes.size() > kEndOfDirectorySize + kLongestComment ? bytes.size() - kEndOfDirectorySize - kLongestComment : 0;
  size_t end = bytes.size() - kEndOfDirectorySize;
  while (Number(bytes, end, 4) != kEndOfDirectory) {
    if (end == lowest) return false;
    --end;
  }
  const std::optional<std::uint32_t> entries = Number(bytes, end + 10, 2);
  const std::optional<std::uint32_t> directorySize = Number(bytes, end + 12, 4);
  const std::optional<std::uint32_t> directory = Number(bytes, end + 16, 4);
  if (!entries || !directorySize || !directory || *entries == 0 || *directory + std::uint64_t{*directorySize} != end)
    return false;
  std::optional<std::vector<Part>> parts = DirectoryAt(bytes, *directory, *entries);
  if (!parts) return false;
  // The parts lie one after another up to the directory: a gap holds a part
  // the directory lacks.
  std::sort(parts->begin(), parts->end(), [](const Part& a, const Part& b) { return a.Header < b.Header; });
  size_t next = 0;
  for (const Part& part : *parts) {
    const auto data = DataOf(bytes, part);
    if (part.Header != next || !data) return false;
    PartText text;
    if (!Unpack(bytes.substr(data->first, part.PackedSize), part, text)) return false;
    if (text.Size() != part.Size || text.Crc() != part.Crc) return false;
    if (IsXmlPart(part.Name) && !XmlComplete(text)) return false;
    next = data->second;
  }
  return next == *directory;
}

}  // namespace ovalto
