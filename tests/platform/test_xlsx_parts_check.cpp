#include "xlsx_parts_check.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include <gtest/gtest.h>
#include <zlib.h>

#include "files.h"
#include "xlsx_output.h"

// The largest block the program asked for since the last reset: a check
// that believed a size the workbook declares would ask for that much.
namespace {
std::atomic<std::size_t> largestAllocation{0};
}  // namespace

void* operator new(std::size_t size) {
  std::size_t largest = largestAllocation.load();
  while (size > largest && !largestAllocation.compare_exchange_weak(largest, size)) {
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace ovalto {
namespace {

constexpr size_t kEndOfDirectorySize = 22;
constexpr size_t kDirectoryEntrySize = 46;

std::uint32_t Number(const std::string& bytes, size_t at, size_t width) {
  std::uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void SetNumber(std::string& bytes, size_t at, size_t width, std::uint32_t value) {
  for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// What packed data inflate to; empty when they do not inflate whole.
std::string Inflated(const std::string& packed) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {};
  std::string out(1 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return whole ? out : std::string();
}

// A workbook as the documents write it, and where its directory lists each
// part.
class XlsxPartsCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A name of this test's own: the tests of this file run side by side.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("xlsx_parts_check_" + std::to_string(::getpid()) + ".xlsx"))
            .string();
    XlsxOutput output;
    ASSERT_FALSE(output.Open(path));
    output.AddSheet("Лист1", 40, 19);
    for (int row = 1; row <= 40; ++row) output.WriteText(row, 1, "Трубопровод " + std::to_string(row), CellStyle{});
    ASSERT_FALSE(output.Close());
    workbook_ = ReadWholeFile(path).value_or("");
    std::filesystem::remove(path);
    endOfDirectory_ = workbook_.size() - kEndOfDirectorySize;
    ASSERT_EQ(Number(workbook_, endOfDirectory_, 4), 0x06054b50u) << "a workbook without a comment";
    for (size_t at = Number(workbook_, endOfDirectory_ + 16, 4); at < endOfDirectory_;
         at += kDirectoryEntrySize + Number(workbook_, at + 28, 2) + Number(workbook_, at + 30, 2) +
               Number(workbook_, at + 32, 2)) {
      entries_.push_back(at);
    }
    ASSERT_EQ(entries_.size(), Number(workbook_, endOfDirectory_ + 10, 2));
    ASSERT_TRUE(WorkbookPartsComplete(workbook_));
  }

  // The workbook with the directory entry of part `k` taken out.
  std::string WithoutEntry(size_t k) const {
    const size_t length = (k + 1 < entries_.size() ? entries_[k + 1] : endOfDirectory_) - entries_[k];
    std::string bytes = workbook_;
    bytes.erase(entries_[k], length);
    const size_t end = endOfDirectory_ - length;
    SetNumber(bytes, end + 8, 2, static_cast<std::uint32_t>(entries_.size() - 1));
    SetNumber(bytes, end + 10, 2, static_cast<std::uint32_t>(entries_.size() - 1));
    SetNumber(bytes, end + 12, 4, Number(bytes, end + 12, 4) - static_cast<std::uint32_t>(length));
    return bytes;
  }

  std::string workbook_;
  size_t endOfDirectory_ = 0;
  std::vector<size_t> entries_;
};

TEST_F(XlsxPartsCheckTest, FindsAWorkbookCutOrDamagedAnywhere) {
  for (size_t length = 0; length < workbook_.size(); length += 7) {
    EXPECT_FALSE(WorkbookPartsComplete(workbook_.substr(0, length))) << "cut at " << length;
  }
  for (size_t k = 0; k < entries_.size(); ++k) {
    EXPECT_FALSE(WorkbookPartsComplete(WithoutEntry(k))) << "a part the directory lacks: " << k;
    std::string crc = workbook_;
    crc[entries_[k] + 16] ^= 0x01;
    EXPECT_FALSE(WorkbookPartsComplete(crc)) << "a CRC that does not match: " << k;
    std::string shorter = workbook_;
    SetNumber(shorter, entries_[k] + 24, 4, Number(workbook_, entries_[k] + 24, 4) - 1);
    EXPECT_FALSE(WorkbookPartsComplete(shorter)) << "a part longer than declared: " << k;
  }
  for (const size_t entry : entries_) {
    // The part's CRC and sizes in its local header, and its packed data.
    const size_t header = Number(workbook_, entry + 42, 4);
    const size_t data = header + 30 + Number(workbook_, header + 26, 2) + Number(workbook_, header + 28, 2);
    std::vector<size_t> places;
    for (size_t at = header + 14; at < header + 26; ++at) places.push_back(at);
    // The last byte's high bits pad the packed data out and hold nothing.
    const size_t packedSize = Number(workbook_, entry + 20, 4);
    for (size_t at = data; at + 1 < data + packedSize; at += 3) places.push_back(at);
    for (const size_t at : places) {
      std::string damaged = workbook_;
      damaged[at] ^= 0x20;
      // Deflate may leave a bit unused that is not the last: a part that
      // still unpacks to its own bytes is whole.
      if (at >= data && Inflated(damaged.substr(data, packedSize)) == Inflated(workbook_.substr(data, packedSize)))
        continue;
      EXPECT_FALSE(WorkbookPartsComplete(damaged)) << "a byte changed at " << at;
    }
  }
}

TEST_F(XlsxPartsCheckTest, ASizeTheDirectoryDeclaresTakesNoMemory) {
  for (size_t k = 0; k < entries_.size(); ++k) {
    std::string huge = workbook_;
    SetNumber(huge, entries_[k] + 24, 4, 256u << 20);
    largestAllocation = 0;
    EXPECT_FALSE(WorkbookPartsComplete(huge)) << k;
    EXPECT_LT(largestAllocation.load(), std::size_t{1} << 20) << k;
  }
}

}  // namespace
}  // namespace ovalto
