#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io

namespace pivra::morla::io {

// The numbered scratch pads of old phones. This device has none: every pad is empty and stays so.
class ScratchPad {
 public:
  static Ref<java::io::DataInputStream> OpenDataInputStream(int, int, int) { return nullptr; }
  static Ref<java::io::DataOutputStream> OpenDataOutputStream(int, int, int) { return nullptr; }
  static Object Open(int /*spid*/, int /*pos*/, int /*length*/, int /*mode*/) { return nullptr; }
  static Bytes ReadByteArray(int /*spid*/, int /*pos*/, int /*length*/) { return nullptr; }
  static int ReadInt(int /*spid*/, int /*pos*/) { return 0; }
  static int64_t ReadLong(int /*spid*/, int /*pos*/) { return 0; }
  static void WriteByteArray(int /*spid*/, int /*pos*/, const Bytes&) {}
  static void WriteInt(int /*spid*/, int /*pos*/, int) {}
  static void WriteLong(int /*spid*/, int /*pos*/, int64_t) {}
  static int GetSPSize(int /*spid*/) { return 0; }
};

}  // namespace pivra::morla::io
