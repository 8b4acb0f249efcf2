#pragma once

#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"

namespace pivra::morla::util {
class JarInflater;
}

namespace pivra::common::ver {

class VersionInputStream;
class VersionOutputStream;

// The version of a data format, which travels as an int at the head of every blob. While a reader
// is open it is the version of that reader's data, and otherwise the latest.
class VersionCode {
 public:
  explicit VersionCode(int version) : latest_(version) {}

  int Latest() const { return latest_; }
  void SetLatest(int version) { latest_ = version; }
  int Version() const { return queue_.empty() ? latest_ : queue_.back(); }
  operator int() const { return Version(); }

  VersionCode& Push(int version);
  void Pop();

  Ref<VersionOutputStream> OpenWrite() const;
  // Data newer than Latest() is refused. This code must outlive the stream.
  Ref<VersionInputStream> OpenRead(const Bytes& data);
  // Null when the archive has no such file.
  Ref<VersionInputStream> OpenRead(const morla::util::JarInflater& jar, const String& file);

 private:
  int latest_;
  std::vector<int> queue_;
};

class VersionOutputStream : public java::io::ByteArrayOutputStream {
 public:
  explicit VersionOutputStream(const VersionCode& version);
  // The bytes stay available.
  void Dispose() override { Flush(); }
};

class VersionInputStream : public java::io::ByteArrayInputStream {
 public:
  VersionInputStream(const Bytes& data, VersionCode& version);
  VersionInputStream(const VersionInputStream&) = delete;
  VersionInputStream& operator=(const VersionInputStream&) = delete;
  ~VersionInputStream() override { Release(); }
  void Dispose() override;

 private:
  void Release();

  Ptr<VersionCode> version_;  // null once our version has been popped
};

}  // namespace pivra::common::ver
