#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Repeating-key XOR, in place, with one current key for the whole process. Until one is set, the
// key is a single zero and changes nothing.
class Encrypter {
 public:
  // Also empties the key stack.
  static void SetEncryptionKey(const Bytes& key);
  static void PushEncryptionKey(const Bytes& key);
  static void PopEncryptionKey();
  static void BackupKey();
  static void RestoreKey();

  static void Encode(Span<uint8_t> src);
  static void Encode(Span<uint8_t> src, Span<const uint8_t> key);
  static void Decode(Span<uint8_t> src) { Encode(src); }
  static void Decode(Span<uint8_t> src, Span<const uint8_t> key) { Encode(src, key); }

  // This installation's keys: the settings keys.record and keys.intent, in hexadecimal, or else
  // those of DefaultKeys.h.
  static Bytes RecordKey();
  // The record key of an installation whose settings name none.
  static Bytes DefaultRecordKey();
  static Bytes IntentKey();
  // The key for packaged files. It is the current one, except that the game's own files are
  // packed with the default record key, whatever key the settings choose for saves.
  static Bytes PackageKey();
};

}  // namespace pivra::morla::util
