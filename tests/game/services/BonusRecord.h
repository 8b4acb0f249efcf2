// A bonus item's record as the account server sends it and the companion app hands it back.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/install/InstallManager.h"

namespace test {

// The record of a bonus worth `bonus`, received at `at`, of the campaign `campaign`, with the
// state of the maker's other apps.
inline Bytes BonusRecord(
    int bonus, int64_t at, int campaign,
    const std::vector<quilmar::system::install::ui::GameAppliState>& apps = {}) {
  using pivra::morla::util::StreamUtil;
  java::io::ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, 25);
  StreamUtil::WriteInt(os, bonus);
  StreamUtil::WriteLong(os, at);
  StreamUtil::WriteInt(os, 0);
  StreamUtil::WriteInt(os, campaign);
  StreamUtil::WriteInt(os, static_cast<int>(apps.size()));
  for (const auto& app : apps) {
    StreamUtil::WriteInt(os, app.gid);
    StreamUtil::WriteInt(os, app.flag);
  }
  return os.ToByteArray();
}

}  // namespace test
