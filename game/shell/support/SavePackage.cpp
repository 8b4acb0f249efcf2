/*
 * Builds and parses the byte form of a save package. PackStore collects the blocks of the local
 * store and passes them to Write, which puts a seven-byte header before them; Read takes such
 * bytes apart again through a bounds-checked Reader. Read holds no partial result: the first
 * missing byte or bad length throws, and the caller gets no package.
 */
#include "game/shell/support/SavePackage.h"

#include <span>

#include "framework/foundation/config/Config.h"
#include "framework/storage/files/ScratchPad.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/ByteListOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/AppData.h"

namespace quilmar::form {

using pivra::common::cfg::Config;
using pivra::morla::io::ByteListOutputStream;
using pivra::morla::io::RecordStore;
using pivra::morla::io::ScratchPad;
using pivra::morla::util::StreamUtil;

namespace {

constexpr std::string_view MAGIC = "save";

// Reads a package front to back, and refuses anything that is not there.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.Length(); }
  int Byte() {
    Need(1);
    return bytes_[at_++];
  }
  int Int() {
    Need(4);
    uint32_t value = 0;
    // Built in an unsigned value, so a set top bit shifts without trouble: 00 00 01 02 gives 258,
    // and FF FF FF FF becomes -1 in the cast, the mark of an absent block.
    for (int i = 0; i < 4; i++) value = value << 8 | bytes_[at_++];
    return static_cast<int>(value);
  }
  Bytes Block() {
    const int length = Int();
    if (length == -1) return nullptr;
    if (length < -1) throw IOException("a package block of length " + String::Of(length));
    Need(length);
    const Bytes block =
        Bytes::CopyOf(std::span(bytes_.begin() + at_, bytes_.begin() + at_ + length));
    at_ += length;
    return block;
  }

 private:
  void Need(int count) const {
    // Compares with the bytes that are left instead of adding count to at_, because a length near
    // the int limit would overflow that sum and pass the test.
    if (count > bytes_.Length() - at_) {
      throw IOException("the package ends " + String::Of(count - (bytes_.Length() - at_)) +
                        " bytes early, at " + String::Of(at_));
    }
  }

  // Only a reference: the bytes must outlive the reader.
  const Bytes& bytes_;
  int at_ = 0;
};

}  // namespace

bool SavePackage::IsPackage(const Bytes& bytes) {
  if (!bytes || bytes.Length() < HEADER_SIZE) return false;
  for (int i = 0; i < static_cast<int>(MAGIC.size()); i++) {
    if (bytes[i] != static_cast<uint8_t>(MAGIC[i])) return false;
  }
  return true;
}

Bytes SavePackage::PackStore() {
  SavePackage package;
  package.appliType = Config::APPLI_TYPE;
  if (Config::APPLI_TYPE == 0) {
    package.blocks.push_back(ScratchPad::ReadByteArray(0, 0, ScratchPad::GetSPSize(0)));
  } else {
    const Ref<RecordStore> store = RecordStore::OpenRecordStore(main::AppData::RS_SYSTEM);
    // Closes the store also when a record throws halfway through the loop.
    Finally close([&] { store->CloseRecordStore(); });
    const int n = store->GetNumRecords();
    for (int r = 0; r < n; r++) package.blocks.push_back(store->ReadRecord(r));
  }
  return Write(package);
}

Bytes SavePackage::Write(const SavePackage& package) {
  ByteListOutputStream os;
  for (const char c : MAGIC) os.Write(c);
  os.Write(package.format);
  os.Write(package.appliType & 0xFF);
  // A negative kind goes out as its low byte, -1 as 255; Read casts the byte to int8_t to get the
  // sign back.
  os.Write(package.kind & 0xFF);
  for (const Bytes& block : package.blocks) StreamUtil::Write(os, block, true);
  return os.ToByteArray();
}

SavePackage SavePackage::Read(const Bytes& bytes) {
  if (!IsPackage(bytes)) throw IOException("not a save package");
  Reader reader(bytes);
  // Skips the magic. IsPackage has made sure of the whole header, so these reads and the three
  // after them cannot run short.
  for (size_t i = 0; i < MAGIC.size(); i++) reader.Byte();
  SavePackage package;
  package.format = reader.Byte();
  package.appliType = reader.Byte();
  package.kind = static_cast<int8_t>(reader.Byte());
  while (!reader.AtEnd()) package.blocks.push_back(reader.Block());
  // The least number of blocks for the kind. An absent block counts too, since it is stored as a
  // null entry, and surplus blocks are accepted.
  const size_t needed = package.kind >= 0                  ? 1
                        : package.kind == KIND_SCRATCHPADS ? 2
                        : package.kind == KIND_STORE       ? 1
                                                           : 0;
  if (package.blocks.size() < needed) {
    throw IOException("a package of kind " + String::Of(package.kind) + " with " +
                      String::Of(static_cast<int>(package.blocks.size())) + " blocks");
  }
  return package;
}

}  // namespace quilmar::form
