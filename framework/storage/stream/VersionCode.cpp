#include "framework/storage/stream/VersionCode.h"

#include "framework/storage/files/JarInflater.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::common::ver {

using morla::util::JarInflater;
using morla::util::StreamUtil;

VersionCode& VersionCode::Push(int version) {
  queue_.push_back(version);
  return *this;
}

void VersionCode::Pop() {
  if (!queue_.empty()) queue_.pop_back();
}

Ref<VersionOutputStream> VersionCode::OpenWrite() const {
  return MakeRef<VersionOutputStream>(*this);
}

Ref<VersionInputStream> VersionCode::OpenRead(const Bytes& data) {
  return MakeRef<VersionInputStream>(data, *this);
}

Ref<VersionInputStream> VersionCode::OpenRead(const JarInflater& jar, const String& file) {
  return jar.Exist(file) ? OpenRead(jar.GetData(file)) : nullptr;
}

VersionOutputStream::VersionOutputStream(const VersionCode& version) {
  StreamUtil::WriteInt(*this, version);
}

VersionInputStream::VersionInputStream(const Bytes& data, VersionCode& version)
    : ByteArrayInputStream(data) {
  const int stored = StreamUtil::ReadInt(*this);
  if (stored > version.Latest()) {
    throw Exception(
        String(
            "書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。") +
        "データバージョン[" + stored + "] > アプリバージョン[" + version.Latest() + "]");
  }
  version_ = &version.Push(stored);
}

void VersionInputStream::Dispose() {
  Release();
  Close();
}

void VersionInputStream::Release() {
  if (version_) version_->Pop();
  version_ = nullptr;
}

}  // namespace pivra::common::ver
