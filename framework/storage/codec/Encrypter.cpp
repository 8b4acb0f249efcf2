#include "framework/storage/codec/Encrypter.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <mutex>
#include <vector>

#include "framework/storage/codec/DefaultKeys.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::util {
namespace {

// Loader threads read the key while the UI thread may switch it for a plug-in.
std::mutex keyLock;
Bytes currentKey{0};
std::vector<Bytes> keyStack_;
Bytes storedKey_;

Bytes CurrentKey() {
  std::lock_guard lock(keyLock);
  return currentKey;
}

// A mistyped key must not pass silently: it would make every save look damaged.
Bytes KeySetting(const std::string& name, const KeyBytes& defaultKey) {
  const std::string hex = platform::Machine::Current().settings().GetString(name);
  if (hex.empty()) return Bytes::CopyOf(defaultKey);
  if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos) {
    throw FormatException("the setting " + name + " must be pairs of hexadecimal digits");
  }
  const Bytes key(static_cast<int>(hex.size() / 2));
  for (int i = 0; i < key.Length(); i++) std::from_chars(&hex[2 * i], &hex[2 * i + 2], key[i], 16);
  return key;
}

}  // namespace

void Encrypter::SetEncryptionKey(const Bytes& key) {
  std::lock_guard lock(keyLock);
  currentKey = key;
  keyStack_.clear();
}

void Encrypter::PushEncryptionKey(const Bytes& key) {
  std::lock_guard lock(keyLock);
  keyStack_.push_back(std::exchange(currentKey, key));
}

void Encrypter::PopEncryptionKey() {
  std::lock_guard lock(keyLock);
  if (keyStack_.empty()) return;
  currentKey = keyStack_.back();
  keyStack_.pop_back();
}

void Encrypter::BackupKey() {
  std::lock_guard lock(keyLock);
  storedKey_ = currentKey;
}

void Encrypter::RestoreKey() {
  std::lock_guard lock(keyLock);
  if (storedKey_) currentKey = storedKey_;
}

void Encrypter::Encode(Span<uint8_t> src) { Encode(src, CurrentKey()); }

void Encrypter::Encode(Span<uint8_t> src, Span<const uint8_t> key) {
  if (src.Length() == 0) return;
  // A key of no bytes enciphers nothing: an index error, as for any empty array.
  if (key.Length() == 0) checks::ThrowIndex(0, 0);
  // The key repeated over a few kilobytes, laid over the data from its first byte, so that a save
  // of a megabyte is enciphered in long runs.
  constexpr int TILE_BYTES = 4096;
  std::vector<uint8_t> tile;
  const int repeats = std::max(1, std::min(TILE_BYTES, src.Length()) / key.Length());
  for (int r = 0; r < repeats; r++) tile.insert(tile.end(), key.begin(), key.end());
  const int period = static_cast<int>(tile.size());
  for (int start = 0; start < src.Length(); start += period) {
    const Span<uint8_t> piece = src.Slice(start, std::min(period, src.Length() - start));
    std::transform(piece.begin(), piece.end(), tile.begin(), piece.begin(), std::bit_xor<>());
  }
}

Bytes Encrypter::RecordKey() { return KeySetting("keys.record", DEFAULT_RECORD_KEY); }
Bytes Encrypter::DefaultRecordKey() { return Bytes::CopyOf(DEFAULT_RECORD_KEY); }
Bytes Encrypter::IntentKey() { return KeySetting("keys.intent", DEFAULT_INTENT_KEY); }

Bytes Encrypter::PackageKey() {
  const Bytes key = CurrentKey();
  return key.SameElements(RecordKey()) ? Bytes::CopyOf(DEFAULT_RECORD_KEY) : key;
}

}  // namespace pivra::morla::util
