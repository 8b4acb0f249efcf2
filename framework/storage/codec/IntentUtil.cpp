/*
 * Turns a payload into text for other applications and back. Packing compresses, adds the check
 * value, enciphers and writes Base64; unpacking undoes these steps in the opposite order, so a
 * change to one side needs its counterpart.
 */
#include "framework/storage/codec/IntentUtil.h"

#include "framework/storage/codec/Base64.h"
#include "framework/storage/codec/CRC64.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/codec/Encrypter.h"

namespace pivra::morla::util {

SecureString IntentUtil::PackSendData(const Bytes& data) {
  return EncodeSendData(AddCrcTo(Compressor::Compress(data)));
}

Bytes IntentUtil::UnpackReceivedData(const String& text) {
  return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(text)));
}

Bytes IntentUtil::AddCrcTo(const Bytes& data) { return CRC64::Seal(data); }

Bytes IntentUtil::RemoveCrcFrom(const Bytes& data) {
  const Bytes payload = CRC64::Unseal(data);
  // Tests for an absent result, not for an empty one.
  if (!payload) throw Exception();
  return payload;
}

SecureString IntentUtil::EncodeSendData(const Bytes& data) {
  // Overwrites the caller's array; PackSendData hands over a temporary.
  Encrypter::Encode(data, Encrypter::IntentKey());
  return Base64::Encode(data);
}

Bytes IntentUtil::DecodeReceivedData(const String& text) {
  const Bytes data = Base64::Decode(text);
  Encrypter::Decode(data, Encrypter::IntentKey());
  return data;
}

}  // namespace pivra::morla::util
