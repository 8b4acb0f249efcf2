#pragma once

#include "framework/storage/masked/SecureString.h"

namespace pivra::morla::util {

// Packs what the game hands to other applications: compressed, checksummed, enciphered with the
// intent key and written as Base64. Unpacking anything else raises an error.
class IntentUtil {
 public:
  static SecureString PackSendData(const Bytes& data);
  static Bytes UnpackReceivedData(const String& text);

  static Bytes AddCrcTo(const Bytes& data);
  static Bytes RemoveCrcFrom(const Bytes& data);
  // Enciphers `data` in place.
  static SecureString EncodeSendData(const Bytes& data);
  static Bytes DecodeReceivedData(const String& text);
};

}  // namespace pivra::morla::util
