#pragma once

#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::util {

// Names a type at run time, for StreamUtil::WriteObject and ReadObject:
//
//   StreamUtil::WriteObject(os, value, StreamType::Of<Array<int>>("int[]"));
struct StreamType {
  template <class T>
  static StreamType Of(const char* name) {
    StreamType type{name};
    if constexpr (element::IsSupported<T>()) {
      type.write = Write<T>;
      type.read = Read<T>;
    }
    return type;
  }

  const char* name;
  // Both are null for a type that has no encoding.
  void (*write)(java::io::OutputStream&, const Object&) = nullptr;
  Object (*read)(java::io::InputStream&) = nullptr;

 private:
  static constexpr int LENGTH_BYTES = 4;

  // An array that stands alone has a presence byte in place of the absent length.
  template <class T>
  static void Write(java::io::OutputStream& os, const Object& value) {
    if constexpr (element::IsArray<T>) {
      StreamUtil::WriteBoolean(os, static_cast<bool>(value));
      if (!value) return;
    }
    StreamUtil::WriteElement(os, value.As<T>(), LENGTH_BYTES);
  }

  template <class T>
  static Object Read(java::io::InputStream& stream) {
    if constexpr (element::IsArray<T>) {
      if (!StreamUtil::ReadBoolean(stream)) return nullptr;
    }
    return Object(StreamUtil::ReadElement<T>(stream, LENGTH_BYTES));
  }
};

}  // namespace pivra::morla::util
