// Optimise tables. They stay in memory for every block of every large picture, so records and
// access codes are kept in bytes wherever they fit.
#include <algorithm>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/graphics/image/Image.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {

using java::io::InputStream;
using util::StreamUtil;
using Record = Image::OptimizeRecord;

namespace {

constexpr int SPRITE_MODE = 0xFF;
// As a sprite's first byte: the second is an index into the 16-bit table.
constexpr int WIDE_SPRITE = 0xFF;
// An access code is a record index, with the top bit set for the 16-bit table; all ones is an empty
// slot.
constexpr int BYTE_CODE_WIDE = 0x80, SHORT_CODE_WIDE = 0x8000;
// Each is one below what the remaining bits can hold: index 127 with the top bit set would be
// 0xFF, and 0x7FFF would become 0xFFFF, the codes of an empty slot.
constexpr int LARGEST_BYTE_INDEX = 126, LARGEST_SHORT_INDEX = 0x7FFE;

int ReadUnsigned(InputStream& in) { return static_cast<uint8_t>(StreamUtil::ReadByte(in)); }

int ReadCount(InputStream& in) {
  const int count = StreamUtil::ReadByte(in);
  if (count < 0) throw FormatException("Negative count in an optimise file.");
  return count;
}

std::vector<Record> ReadRecords(InputStream& in, int count) {
  std::vector<Record> records(count);
  for (Record& record : records) {
    for (int& value : record) value = StreamUtil::ReadShort(in);
  }
  return records;
}

// The reference is kept as a signed byte and the other values as unsigned ones, which is how
// GetOptimize widens them again. A reference of -5 beside a value of 200 fits; a single 256 sends
// the whole record to the 16-bit table. The check needs OPT_REF to be the first column.
bool FitsBytes(const Record& record) {
  return record[Image::OPT_REF] == static_cast<int8_t>(record[Image::OPT_REF]) &&
         std::all_of(record.begin() + 1, record.end(),
                     [](int value) { return value >= 0 && value <= 255; });
}

// A whole file, read before the image is touched.
struct OptimizeFile {
  explicit OptimizeFile(InputStream& in) {
    // Since 0xFF selects the sprite layout, the blocks of a grid can be at most 254 wide.
    const int first = ReadUnsigned(in);
    spriteMode = first == SPRITE_MODE;
    if (spriteMode) {
      for (int left = ReadCount(in); left > 0; left--) ReadSprite(in);
      return;
    }
    blockWidth = first;
    blockHeight = ReadUnsigned(in);
    columns = ReadCount(in);
    rows = ReadCount(in);
    for (int i = 0; i < columns * rows; i++) blocks.push_back(ReadRecords(in, ReadCount(in)));
  }

  // The record count stands before the key and the records after it, so these reads must keep
  // their order.
  void ReadSprite(InputStream& in) {
    const int count = ReadCount(in);
    FixedArray<int, Image::OPTSEB_END> key;
    for (int& value : key) value = ReadUnsigned(in);
    if (key[Image::OPTSEB_U] == WIDE_SPRITE) {
      // The index is taken before the key is added, so the first wide sprite gets 0 and the second
      // 1. The zeros keep the entries of `sprites` equally long.
      sprites.insert(sprites.end(),
                     {WIDE_SPRITE, static_cast<int>(wideSprites.size()) / Image::OPTSEB_END, 0, 0});
      wideSprites.insert(wideSprites.end(), key.begin(), key.end());
    } else {
      sprites.insert(sprites.end(), key.begin(), key.end());
    }
    blocks.push_back(ReadRecords(in, count));
  }

  bool spriteMode = false;
  int blockWidth = -1, blockHeight = -1;
  int columns = 0, rows = 0;
  std::vector<int> sprites, wideSprites;
  std::vector<std::vector<Record>> blocks;  // or sprites
};

struct RecordTables {
  explicit RecordTables(const std::vector<std::vector<Record>>& blocks) {
    // The fullest block must be known before any block is padded. Blocks of 2, 0 and 1 records
    // give 2 slots and the codes a, b, -1, -1, c, -1.
    for (const auto& records : blocks) slots = std::max(slots, static_cast<int>(records.size()));
    for (const auto& records : blocks) {
      for (const Record& record : records) access.push_back(Store(record));
      access.insert(access.end(), slots - records.size(), -1);
    }
  }

  // Each table counts its own records, and the code tells which table is meant: the fourth wide
  // record gets 3 | 0x8000, or 0x8003.
  int Store(const Record& record) {
    const bool fits = FitsBytes(record);
    std::vector<int>& table = fits ? narrow : wide;
    const int index = static_cast<int>(table.size()) / Image::OPT_END;
    if (index > LARGEST_SHORT_INDEX) throw FormatException("Too many records in an optimise file.");
    largestIndex = std::max(largestIndex, index);
    table.insert(table.end(), record.begin(), record.end());
    return fits ? index : index | SHORT_CODE_WIDE;
  }

  // Moves the table bit from bit 15 to bit 7, so that 0x8003 becomes 0x83; the -1 of an empty slot
  // turns into 0xFF without a case of its own. Indexes above LARGEST_BYTE_INDEX would lose bits or
  // look empty, so the caller must check largestIndex first.
  Bytes ByteAccess() const {
    Bytes codes(static_cast<int>(access.size()));
    std::transform(access.begin(), access.end(), codes.begin(), [](int code) {
      return (code & 0x7F) | (code & SHORT_CODE_WIDE ? BYTE_CODE_WIDE : 0);
    });
    return codes;
  }

  int slots = 1;
  int largestIndex = 0;
  std::vector<int> narrow, wide, access;
};

Array<int16_t> ShortsOrNone(const std::vector<int>& values) {
  return values.empty() ? nullptr : Array<int16_t>::CopyOf(values);
}

}  // namespace

void Image::LoadOptimize(const Bytes& bytes, const Array<Ref<Image>>& images) {
  if (!bytes) return;
  java::io::ByteArrayInputStream stream(bytes);
  LoadOptimize(stream, images);
}

void Image::LoadOptimize(InputStream& stream, const Array<Ref<Image>>& images) {
  const OptimizeFile file(stream);
  const RecordTables tables(file.blocks);

  images_ = images;
  optimizeBlockWidth_ = static_cast<int16_t>(file.blockWidth);
  optimizeBlockHeight_ = static_cast<int16_t>(file.blockHeight);
  optimizeWidthNum_ = file.columns;
  optimizeHeightNum_ = file.rows;
  optimizeSeb_ = file.spriteMode ? Array<int8_t>::CopyOf(file.sprites) : nullptr;
  optimizeSebEx_ = ShortsOrNone(file.wideSprites);

  optimizePass_ = tables.slots;
  optimize_ = Array<int8_t>::CopyOf(tables.narrow);
  optimizeEx_ = ShortsOrNone(tables.wide);
  // One index above 126 in either table makes all codes shorts. The array not used is set to null,
  // because GetOptimize takes the byte codes whenever they are there.
  const bool byteCodes = tables.largestIndex <= LARGEST_BYTE_INDEX;
  optimizeAccess_ = byteCodes ? tables.ByteAccess() : nullptr;
  optimizeAccessL_ = byteCodes ? nullptr : ShortsOrNone(tables.access);
}

// Blocks lie row by row, with optimizePass_ codes each: with 3 slots and 4 columns, slot 1 of
// column 2, row 1 is at 1 + 3 * (2 + 1 * 4) = 19. In sprite mode the number of columns is 0, so
// `column` is the sprite's number and `row` has no effect.
std::optional<Record> Image::GetOptimize(int column, int row, int slot) const {
  const int at = slot + optimizePass_ * (column + row * optimizeWidthNum_);
  // The element type of the array picks the overload that decodes the code, so changing that type
  // would change the decoding too.
  if (optimizeAccess_) return GetOptimize(optimizeAccess_[at]);
  if (optimizeAccessL_) return GetOptimize(optimizeAccessL_[at]);
  return std::nullopt;
}

std::optional<Record> Image::GetOptimize(uint8_t accessCode) const {
  if (accessCode == 0xFF) return std::nullopt;
  return GetOptimize(accessCode & BYTE_CODE_WIDE ? 1 : 0, accessCode & (BYTE_CODE_WIDE - 1));
}

std::optional<Record> Image::GetOptimize(int16_t accessCode) const {
  if (accessCode == -1) return std::nullopt;
  // 0x8003 arrives here as a negative number, but the masks still give table 1 and index 3.
  return GetOptimize(accessCode & SHORT_CODE_WIDE ? 1 : 0, accessCode & (SHORT_CODE_WIDE - 1));
}

Record Image::GetOptimize(int tableType, int index) const {
  Record record;
  for (int column = 0; column < OPT_END; column++) {
    const int at = index * OPT_END + column;
    record[column] = tableType == 1      ? optimizeEx_[at]
                     : column == OPT_REF ? optimize_[at]
                                         : optimize_[at] & 0xFF;
  }
  return record;
}

FixedArray<int, Image::OPTSEB_END> Image::GetOptimizeSeb(int sprite) const {
  FixedArray<int, OPTSEB_END> key;
  for (int i = 0; i < OPTSEB_END; i++) key[i] = optimizeSeb_[sprite * OPTSEB_END + i] & 0xFF;
  if (key[OPTSEB_U] != WIDE_SPRITE) return key;
  // The entry's second byte counts whole keys, so it is scaled to a position: with keys of four
  // values, index 2 starts at 8.
  const int first = key[1] * OPTSEB_END;
  for (int i = 0; i < OPTSEB_END; i++) key[i] = optimizeSebEx_[first + i];
  return key;
}

}  // namespace pivra::morla::ui
