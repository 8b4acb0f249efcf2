// Moving a save to another device through a code, and messages from one player to a friend.
#include <string>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/notify/NotifyManager.h"
#include "framework/storage/codec/Compressor.h"

namespace pivra::morla::system {
namespace {

constexpr const char* MIGRATION = "migration.php";

String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String("");
}

int NumberOf(const Bytes& reply) { return java::lang::JInteger::ParseInt(TextOf(reply).Trim()); }

int MigrationNumber(const char* mode, const String& pw) {
  if (PivraBase::OfflineMode()) return PivraBase::MIGRATION_NONE;
  return NumberOf(PivraBase::Connect(MIGRATION + PivraBase::MakeQuery("mode", mode) +
                                     PivraBase::MakeQuery("pw", pw)));
}

}  // namespace

String PivraBase::ConnectMigrationStart(const Bytes& data) {
  if (OfflineMode()) return nullptr;
  return TextOf(Connect(MIGRATION + MakeQuery("mode", "start"), data));
}

Bytes PivraBase::ConnectMigrationRead(const String& pw) {
  if (OfflineMode()) return nullptr;
  return Expand(Connect(MIGRATION + MakeQuery("mode", "read") + MakeQuery("pw", pw)));
}

int PivraBase::ConnectMigrationComplete(const String& pw) {
  return MigrationNumber("complete", pw);
}

int PivraBase::ConnectMigrationCancel(const String& pw) { return MigrationNumber("cancel", pw); }

int PivraBase::ConnectMigrationState(const String& pw) { return MigrationNumber("state", pw); }

int64_t PivraBase::ConnectMigrationCheck(const String& pw, int backUserid) {
  if (OfflineMode()) return -1;
  const Bytes reply = Connect(MIGRATION + MakeQuery("mode", "check") + MakeQuery("pw", pw) +
                              MakeQuery("back_userid", backUserid));
  try {
    const int64_t seconds = java::lang::JLong::ParseLong(TextOf(reply).Trim());
    return seconds >= 1 ? seconds : -1;
  } catch (const Exception&) {
    return -1;  // not a number, or none that fits
  }
}

Bytes PivraBase::Expand(const Bytes& data) {
  if (!data) return nullptr;
  if (data.Length() > 3 && data[0] == 'Z' && data[1] == 'I' && data[2] == 'P') {
    return util::Compressor::Expand(
        Bytes::CopyOf(std::span<const uint8_t>(data.data() + 3, data.size() - 3)));
  }
  return data;
}

void PivraBase::ConnectNotificationSend(const String& friendId, const String& text,
                                        const String& key) {
  if (OfflineMode()) return;
  const auto notify = notification::ui::NotifyManager::instance_;
  if (notify && !notify->IsPushEnable()) {
    util::Log::Info(
        "プッシュ通知が無効になっています。PivraBase.SetPushNotification で有効にしてください。");
    return;
  }
  const auto client = GetInstance();
  Connect("notification.php" + MakeQuery("friendid", client->GetFriendId()) +
              MakeQuery("mode", "send") + MakeQuery("to_friendid", friendId) +
              MakeQuery("key", key),
          Bytes::CopyOf(text.OrEmpty().Utf8()));
}

}  // namespace pivra::morla::system
