// The intent that started the application, the plug-in's record database, the companion app's
// account and the data kept under it on the maker's server.
#include <optional>

#include "framework/app/root/Bundle.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/PivraClub.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/bridge/Bridge.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Settings.h"

namespace pivra::morla::native {

using namespace bridge;
using morla::util::Log;
using morla::util::StreamUtil;
using system::PivraBase;

namespace {

enum RecordType : uint8_t { TYPE_INT = 0, TYPE_STRING = 1, TYPE_BYTES = 2, TYPE_NULL = 3 };

constexpr const char* CLUB_TABLE = "club_user";
constexpr const char* CLUB_ACCOUNT = "account";
// The folder of the game's scripts on the development service, "tp" and the game's number unless
// the settings name another.
constexpr const char* CATALOGUE_SETTING = "service.catalogue";

String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String(nullptr);
}

// A text as the stream format writes one: its UTF-8 length, -1 for none, then the bytes.
void WriteText(java::io::OutputStream& out, const String& text) {
  StreamUtil::Write(out, text ? Bytes::CopyOf(text.Utf8()) : nullptr, true);
}

String ReadText(java::io::InputStream& in) { return TextOf(StreamUtil::Read(in, true)); }

PivraPlugin::Row ReadRow(const Bytes& bytes) {
  PivraPlugin::Row row;
  java::io::ByteArrayInputStream in(bytes);
  while (in.Available() > 0) {
    const String key = ReadText(in);
    const int type = StreamUtil::ReadUnsignedByte(in);
    PivraPlugin::RecordValue value;
    switch (type) {
      case TYPE_INT: value = StreamUtil::ReadInt(in); break;
      case TYPE_STRING: value = ReadText(in); break;
      case TYPE_BYTES: value = StreamUtil::Read(in, true); break;
      case TYPE_NULL: break;
      default:
        throw IOException("a record of the plug-in's database has the type " + String::Of(type));
    }
    row[key] = std::move(value);
  }
  return row;
}

// The development service and its script of the cloud data, with the account's query; none when
// the settings name no such service.
struct CloudRequest {
  String host;
  String script;  // the whole address, so that the folder is the settings' own
};

std::optional<CloudRequest> CloudRequestFor(const String& mode, const String& account) {
  String host = system::ServiceHosts::Get(system::ServiceHosts::SERVICE_DEV).Trim();
  while (host.EndsWith("/")) host = host.Substring(0, host.Length() - 1);
  if (host.IsEmpty()) return std::nullopt;
  if (!host.StartsWith("http")) host = "http://" + host;
  String folder(platform::Machine::Current().settings().GetString(CATALOGUE_SETTING));
  if (folder.Trim().IsEmpty()) folder = "tp" + String::Of(Config::PID);
  // The account comes from another application's database: encoded, it stays one value.
  const String script = io::Http::GetHttpsUrl(host) + "/android/" + folder.Trim() +
                        "/cgi/user.php?mode=" + mode + PivraBase::MakeQuery("userid", account);
  return CloudRequest{host, script};
}

}  // namespace

// ---- The intent

bool PivraPlugin::HasIntent() { return Ask(&NativePlugin::HasIntent, false); }

String PivraPlugin::GetIntentAction() {
  return HasIntent() ? Ask(&NativePlugin::GetIntentAction, nullptr) : String(nullptr);
}

String PivraPlugin::GetIntentPackage() {
  return HasIntent() ? Ask(&NativePlugin::GetIntentPackage, nullptr) : String(nullptr);
}

String PivraPlugin::GetIntentScheme() {
  return HasIntent() ? Ask(&NativePlugin::GetIntentScheme, nullptr) : String(nullptr);
}

Ref<ui::Bundle> PivraPlugin::GetIntentExtras() {
  if (!HasIntent()) return nullptr;
  return MakeRef<ui::Bundle>(Ask(&NativePlugin::GetIntentExtras, nullptr).OrEmpty());
}

void PivraPlugin::setEmptyIntent() { Tell(&NativePlugin::SetEmptyIntent); }

String PivraPlugin::ResultExtrasText(const Array<Array<String>>& extras) {
  String text = "";
  if (!extras) return text;
  for (const Array<String>& pair : extras) {
    if (!text.IsEmpty()) text += " , ";
    text += pair[0].OrEmpty() + " = \"" + pair[1].OrEmpty().Replace("\"", "\\\"") + "\" ";
  }
  return text;
}

void PivraPlugin::SetResult(int resultCode, const Array<Array<String>>& extras) {
  Tell(&NativePlugin::SetResult, resultCode, ResultExtrasText(extras));
}

void PivraPlugin::Share(const String& /*text*/, const String& /*url*/,
                        const String& /*textureUrl*/) {
  OnUiThread([] {});
}

// ---- The record database

Bytes PivraPlugin::PackRecords(const Records& records) {
  java::io::ByteArrayOutputStream out;
  for (const auto& [key, value] : records) {
    WriteText(out, key);
    if (const auto* number = std::get_if<int32_t>(&value)) {
      StreamUtil::WriteByte(out, TYPE_INT);
      StreamUtil::WriteInt(out, *number);
    } else if (const auto* text = std::get_if<String>(&value)) {
      StreamUtil::WriteByte(out, TYPE_STRING);
      WriteText(out, *text);
    } else if (const auto* bytes = std::get_if<Bytes>(&value)) {
      StreamUtil::WriteByte(out, TYPE_BYTES);
      StreamUtil::Write(out, *bytes, true);
    } else {
      StreamUtil::WriteByte(out, TYPE_NULL);
    }
  }
  return out.ToByteArray();
}

Array<PivraPlugin::Row> PivraPlugin::ReadSelectAnswer(const Bytes& answer) {
  std::vector<Row> rows;
  java::io::ByteArrayInputStream in(answer);
  while (in.Available() > 0) {
    const Bytes row = StreamUtil::Read(in, true);
    rows.push_back(row ? ReadRow(row) : Row());
  }
  const Array<Row> result(static_cast<int>(rows.size()));
  for (int i = 0; i < result.Length(); i++) result[i] = std::move(rows[static_cast<size_t>(i)]);
  return result;
}

void PivraPlugin::InsertSQL(const String& table, const Records& records) {
  const Bytes block = PackRecords(records);
  Tell(&NativePlugin::InsertSQL, table, block);
}

void PivraPlugin::UpdateSQL(const String& table, const Records& records, const String& where,
                            const Array<String>& whereArgs) {
  const Bytes block = PackRecords(records);
  Tell(&NativePlugin::UpdateSQL, table, block, where, whereArgs);
}

void PivraPlugin::DeleteSQL(const String& table, const String& where,
                            const Array<String>& whereArgs) {
  Tell(&NativePlugin::DeleteSQL, table, where, whereArgs);
}

bool PivraPlugin::ExistsSQL(const String& table, const String& where) {
  // The column that the condition tests; a condition without one asks for every column.
  String get = nullptr;
  if (where && where.IndexOf(u'=') >= 0) get = where.Substring(0, where.IndexOf(u'=')).Trim();
  const Bytes answer =
      Ask([&](NativePlugin& plugin) { return plugin.SelectSQL(table, get, where); }, nullptr);
  return static_cast<bool>(answer);
}

Array<PivraPlugin::Row> PivraPlugin::SelectSQL(const String& table, const String& get,
                                               const String& where) {
  const Bytes answer =
      Ask([&](NativePlugin& plugin) { return plugin.SelectSQL(table, get, where); }, nullptr);
  return answer ? ReadSelectAnswer(answer) : nullptr;
}

// ---- The companion app's account and its cloud data

bool PivraPlugin::IsInstalledPivraClub() {
  return IsInstalledApplication(system::PivraClub::PACKAGE_NAME());
}

String PivraPlugin::GetAccount() {
  if (!IsInstalledPivraClub() || !ExistsSQL(CLUB_TABLE, nullptr)) return nullptr;
  const Array<Row> rows = SelectSQL(CLUB_TABLE, nullptr, nullptr);
  if (!rows || rows.Length() == 0) return nullptr;
  const Row& first = rows[0];
  const auto found = first.find(CLUB_ACCOUNT);
  if (found == first.end()) return nullptr;
  const RecordValue& value = found->second;
  if (const auto* text = std::get_if<String>(&value)) return *text;
  if (const auto* number = std::get_if<int32_t>(&value)) return String::Of(*number);
  if (const auto* bytes = std::get_if<Bytes>(&value)) return TextOf(*bytes);
  return nullptr;
}

Bytes PivraPlugin::GetCloudData() {
  if (PivraBase::OfflineMode()) return nullptr;
  const String account = GetAccount();
  if (account.IsNullOrEmpty()) return nullptr;
  const std::optional<CloudRequest> request = CloudRequestFor("get_data", account);
  if (!request) return nullptr;
  const Bytes answer = PivraBase::SConnect(request->host, request->script, nullptr);
  return answer && answer.Length() > 0 ? answer : nullptr;
}

void PivraPlugin::SetCloudData(const Bytes& data) {
  if (PivraBase::OfflineMode()) return;
  const String account = GetAccount();
  if (account.IsNullOrEmpty()) return;
  if (const std::optional<CloudRequest> request = CloudRequestFor("set_data", account)) {
    PivraBase::SConnect(request->host, request->script, data ? data : Bytes(0));
  }
}

// ---- The platform's game service

void PivraPlugin::AchievementResetAll() {
  const auto done = [](bool reset) {
    Log::Info(reset ? "AchievementResetAll success" : "AchievementResetAll failed");
  };
  if (IsDeviceBuild()) {
    OnUiThread([&] { Plugin().AchievementResetAll(done); });
  } else {
    done(false);
  }
  Log::Info("[AchievementResetAll]End");
}

}  // namespace pivra::morla::native
