/*
 * Keeps the record of received bonuses and runs the two ways of getting a new one: the companion
 * app's screen, through LaunchBonusFlow, and web requests, through ConnectOneTimeCode and
 * ConnectBonus. Both ways send the description built by WriteSendData and get back a result and
 * possibly a BonusItem. An item passes EnableBonusItemData, then ExecuteApplyBonus, then
 * Provisioning, which enters it in the record and saves. The pending item sits in ibBonus along
 * the way, and Provisioning records an item only while it is that very object. Load and Write
 * carry the record between saves, so their field order has to stay the same.
 */
#include "game/services/install/InstallManager.h"

#include <string>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/ClockTime.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/foundation/time/JTimeZone.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/PivraClub.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/Base64.h"
#include "framework/storage/codec/IntentUtil.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/account/LoginForm.h"
#include "game/services/install/InstallForm.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"

namespace quilmar::system::install::ui {

using pivra::common::cfg::Config;
using pivra::morla::system::PivraBase;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

BonusItem::BonusItem(const String& packed)
    : BonusItem(pivra::morla::util::IntentUtil::UnpackReceivedData(packed)) {}

// The order of the reads is the format itself. Both sources share it: the packed string from the
// companion app is unpacked and delegated here, and ConnectBonus passes the decoded bytes
// directly.
BonusItem::BonusItem(const Bytes& data) {
  java::io::ByteArrayInputStream in(data);
  gid = StreamUtil::ReadInt(in);
  bonusValue = StreamUtil::ReadInt(in);
  receivedTimeMillis = StreamUtil::ReadLong(in);
  state = StreamUtil::ReadInt(in);
  installDataGid = StreamUtil::ReadInt(in);
  const int count = StreamUtil::ReadInt(in);
  // Each app takes two ints, 8 bytes, so the count is checked against the bytes left before the
  // loop trusts it. With 20 bytes left, 20 / 8 = 2, so a count of 2 passes and 3 raises. A count
  // of 0 gives an empty list.
  if (count < 0 || count > in.Available() / 8) {
    throw IOException(String("a bonus item of ") + count + " apps");
  }
  for (int i = 0; i < count; i++) {
    GameAppliState app;
    app.gid = StreamUtil::ReadInt(in);
    app.flag = StreamUtil::ReadInt(in);
    gameAppliStateList.push_back(app);
  }
}

// Gives the member its first value and gives Load a clean record to read into, so nothing of an
// earlier record shows through.
Ref<pivra::morla::util::SecureProperty> InstallManager::NewInstallSave() {
  // Fresh arrays: the record's slots are replaced on every write.
  return MakeRef<pivra::morla::util::SecureProperty>(
      defInstallSaveP.Clone(), defInstallSaveI.Clone(), defInstallSaveL.Clone(),
      defInstallSaveS.Clone(), defInstallSaveB.Clone());
}

// Packs the current fields into byte arrays 0 and 1 of installSave and returns the whole record.
// The other slots go out as they were loaded or defaulted. A field added here has to be read at
// the same place in Load.
Bytes InstallManager::Write() {
  const auto hub = PivraBase::GetInstance();
  if (!hub->Check(0x1)) hub->On(0x1);
  java::io::ByteArrayOutputStream install;
  StreamUtil::WriteByte(install, hasReceivedToday);
  StreamUtil::WriteLong(install, lastReceivedTimeMillis);
  StreamUtil::WriteInt(install, state);
  // This count is a short while the app count below is an int; Load reads them with the same
  // widths.
  StreamUtil::WriteShort(install, static_cast<int>(installList.size()));
  for (const InstallDataInfo& info : installList) {
    StreamUtil::WriteInt(install, info.gid);
    StreamUtil::WriteLong(install, info.gottenTime);
  }
  java::io::ByteArrayOutputStream apps;
  StreamUtil::WriteInt(apps, static_cast<int>(gameAppliStateList.size()));
  for (const GameAppliState& app : gameAppliStateList) {
    StreamUtil::WriteInt(apps, app.gid);
    StreamUtil::WriteInt(apps, app.flag);
  }
  installSave->bins[0] = install.ToByteArray();
  installSave->bins[1] = apps.ToByteArray();
  return installSave->ToByteArray();
}

void InstallManager::Load(const Bytes& data) {
  installSave = NewInstallSave();
  installSave->Load(data);
  const Bytes install = installSave->bins[0];
  // A record that was never written has an empty block here, and the values set by Init then stay
  // in force.
  if (install && install.Length() > 0) {
    java::io::ByteArrayInputStream in(install);
    hasReceivedToday = StreamUtil::ReadByte(in);
    lastReceivedTimeMillis = StreamUtil::ReadLong(in);
    state = StreamUtil::ReadInt(in);
    const int count = StreamUtil::ReadShort(in);
    // Filled aside and assigned at the end, so a read that raises midway leaves installList as it
    // was.
    std::vector<InstallDataInfo> list;
    for (int i = 0; i < count; i++) {
      const int gid = StreamUtil::ReadInt(in);
      list.emplace_back(gid, StreamUtil::ReadLong(in));
    }
    installList = list;
  }
  const Bytes apps = installSave->bins[1];
  if (apps && apps.Length() > 0) {
    java::io::ByteArrayInputStream in(apps);
    const int count = StreamUtil::ReadInt(in);
    // The same bound as in BonusItem: 8 bytes for each app, so a damaged count raises before the
    // list grows.
    if (count < 0 || count > in.Available() / 8) {
      throw IOException(String("an install record of ") + count + " apps");
    }
    std::vector<GameAppliState> list;
    for (int i = 0; i < count; i++) {
      GameAppliState app;
      app.gid = StreamUtil::ReadInt(in);
      app.flag = StreamUtil::ReadInt(in);
      list.push_back(app);
    }
    gameAppliStateList = list;
  }
}

// Returns an empty array, since this manager keeps nothing per game; LoadGame accordingly ignores
// its data. The one effect is switching on 0x200000 in the hub if it is off.
Bytes InstallManager::WriteGame() {
  const auto hub = PivraBase::GetInstance();
  if (!hub->Check(0x200000)) hub->On(0x200000);
  return Bytes(0);
}

// Puts the fields back to their starting values and looks up the shared objects. The form manager
// and AppData are fetched only if they already exist, so fm and apdat may be null afterwards;
// RunBonusFlow tests fm before each use. installSave and helper are left alone.
void InstallManager::Init() {
  app = pivra::morla::ui::IApplication::GetCurrentApp();
  fm = pivra::morla::form::FormManagerBase::GetInstance()
           ? quilmar::form::FormManager::GetInstance()
           : nullptr;
  apdat = quilmar::main::AppData::Exists() ? quilmar::main::AppData::GetInstance() : nullptr;
  hasReceivedToday = 1;
  lastReceivedTimeMillis = 0;
  ibResult = nullptr;
  ibBonus = nullptr;
  state = -1;
  installList.clear();
  gameAppliStateList.clear();
}

// Serialises the game's identity, its rate table and the whole received record in a fixed order,
// used alike for the companion app and for the account server. Nothing in the manager is changed.
Bytes InstallManager::WriteSendData(const String& objId) {
  java::io::ByteArrayOutputStream os;
  StreamUtil::WriteString(os, objId ? objId : String(" "));
  StreamUtil::WriteInt(os, Config::PID);
  StreamUtil::WriteString(os, pivra::morla::ui::IApplication::GetPackageName().OrEmpty());
  const Array<Array<int>> table = GetBonusItemRateTable();
  // The byte is 0 when a table follows and 1 when there is none. The default table {{0, 100},
  // {100, 300}} goes out as 0, then 2 rows, then 2, 0, 100 and 2, 100, 300. Each row carries its
  // own length, so an override may return rows of different sizes.
  StreamUtil::WriteByte(os, table ? 0 : 1);
  if (table) {
    StreamUtil::WriteInt(os, table.Length());
    for (const Array<int>& row : table) {
      StreamUtil::WriteInt(os, row.Length());
      for (const int v : row) StreamUtil::WriteInt(os, v);
    }
  }
  StreamUtil::WriteString(os, BONUS_NAME);
  StreamUtil::WriteByte(os, hasReceivedToday);
  StreamUtil::WriteLong(os, lastReceivedTimeMillis);
  StreamUtil::WriteInt(os, LAYOUT_ID);
  StreamUtil::WriteByte(os, 1);
  StreamUtil::WriteInt(os, state);
  StreamUtil::WriteInt(os, BONUS_MAX);
  StreamUtil::WriteShort(os, static_cast<int>(installList.size()));
  for (const InstallDataInfo& info : installList) {
    StreamUtil::WriteInt(os, info.gid);
    StreamUtil::WriteLong(os, info.gottenTime);
  }
  StreamUtil::WriteInt(os, static_cast<int>(gameAppliStateList.size()));
  for (const GameAppliState& app : gameAppliStateList) {
    StreamUtil::WriteInt(os, app.gid);
    StreamUtil::WriteInt(os, app.flag);
  }
  const Bytes data = os.ToByteArray();
  if (Config::PRINT) {
    Log::Info("[writeSendData] GameDataRecord.Data size is " + String::Of(data.Length()) +
              "bytes.");
  }
  return data;
}

// True once the calendar day of the last bonus is over; a time of 0 means none was received yet.
// The calendar is moved to 00:00 of the following day and compared with now. For a bonus of 4 May,
// 15:30, that is 5 May, 00:00: at 23:00 on the 4th about an hour remains and the answer is false,
// and after midnight the difference is negative and the answer is true.
bool InstallManager::EnableTodayBonus() const {
  if (LAYOUT_ID != 0) return false;
  if (lastReceivedTimeMillis == 0) return true;
  if (lastReceivedTimeMillis < 0) return false;
  java::util::JCalendar calendar;
  calendar.SetTimeInMillis(lastReceivedTimeMillis);
  calendar.Set(calendar.Get(java::util::JCalendar::YEAR),
               calendar.Get(java::util::JCalendar::MONTH),
               calendar.Get(java::util::JCalendar::DAY_OF_MONTH) + 1, 0, 0, 0);
  return calendar.GetTimeInMillis() - pivra::morla::util::ClockTime::GetTime() < 1;
}

// The campaign is matched by the item's installDataGid, not by its own gid, so two different items
// of one campaign count as the same bonus.
bool InstallManager::EnableBonusItemData(const Ref<BonusItem>& item) const {
  if (!item || LAYOUT_ID != 0) return false;
  return SearchInstallDataInfo(item->GetInstallDataGid()) == nullptr;
}

// The pointer leads into installList itself, so it must not be kept across Load, Init or
// Provisioning, which can replace, empty or grow the list.
const InstallDataInfo* InstallManager::SearchInstallDataInfo(int gid) const {
  for (const InstallDataInfo& info : installList) {
    if (info.gid == gid) return &info;
  }
  return nullptr;
}

// Caps the value, so with BONUS_MAX at 100 an item of 150 becomes 100 and one of 40 stays, then
// has the item recorded and saved. The value is not turned into anything in the game here. The
// item must not be null.
bool InstallManager::ExecuteApplyBonus(const Ref<BonusItem>& item) {
  if (item->GetBonusValue() > BONUS_MAX) item->ClampBonusValue(BONUS_MAX);
  Provisioning(item);
  return true;
}

void InstallManager::Provisioning(const Ref<BonusItem>& item) {
  // Compares the object, not its contents. Any other item, or one already recorded, skips the
  // update and only causes a save.
  if (item && item == ibBonus) {
    // The later time wins, so a bonus with an older stamp cannot move the last reception back.
    lastReceivedTimeMillis = std::max(lastReceivedTimeMillis, item->GetReceivedTimeMillis());
    // Only a change between 0 and -1 is taken over from the item; with any other pair of values
    // the state stays as it is.
    if (state == 0 && item->GetState() == -1) {
      state = -1;
    } else if (state == -1 && item->GetState() == 0) {
      state = 0;
    }
    bool found = false;
    for (InstallDataInfo& info : installList) {
      if (info.gid == item->GetInstallDataGid()) {
        info.gottenTime = item->GetReceivedTimeMillis();
        found = true;
        break;
      }
    }
    if (!found) installList.emplace_back(item->GetInstallDataGid(), item->GetReceivedTimeMillis());
    // Replaces the list instead of merging it, so an item without apps empties it.
    gameAppliStateList = item->GetGameAppliStateList();
    // RunBonusFlow passes ibBonus itself by reference, so this line makes `item` null as well. Any
    // further use of the item has to come before it.
    ibBonus = nullptr;
  }
  // Up to three tries, with half a second of sleep on the calling thread after each failure. After
  // the third failure the method returns normally, so callers are not told that the save did not
  // succeed.
  for (int attempt = 0; attempt < 3; attempt++) {
    try {
      PivraBase::GetInstance()->SaveAll();
      return;
    } catch (const Exception& e) {
      if (Config::PRINT) Log::Info(e);
      try {
        java::lang::JThread::Sleep(500);
      } catch (const Exception& interrupted) {
        if (Config::PRINT) Log::Info(interrupted);
      }
    }
  }
}

void IbHelper::LogDebug(const String& msg) const {
  if (debugLog) Log::Info(msg);
}

void IbHelper::LogError(const String& msg) const {
  if (debugLog) Log::Info("Install bonus error: " + msg);
}

void IbHelper::LaunchBonusFlow(const pivra::morla::util::SecureString& data, int code,
                               OnIbBonusFinished listener, const String& /*extraData*/) {
  requestCode = code;
  bonusListener = std::move(listener);
  const Array<String> answer = pivra::morla::native::PivraPlugin::LaunchBonusFlow(data, code);
  auto result = MakeRef<IbResult>(java::lang::JInteger::ParseInt(answer[0]), answer[1]);
  Ref<BonusItem> item;
  if (answer[2]) {
    try {
      item = MakeRef<BonusItem>(answer[2]);
    } catch (const Exception& e) {
      static const char* const UNREADABLE = "Failed to read install bonus data.";
      LogError(UNREADABLE);
      LogError(e.Message().OrEmpty());
      // Replaces whatever code the plug-in gave, even 0. RunBonusFlow then sees -1 without an item
      // and raises with this text.
      result = MakeRef<IbResult>(-1, UNREADABLE);
      item = nullptr;
    }
  }
  if (bonusListener) bonusListener(result, item);
}

// Makes the helper on first use and keeps it. LaunchBonusFlow calls this before RunBonusFlow,
// which uses `helper` without testing it.
Ptr<IbHelper> InstallManager::GetIbHelper() {
  if (!helper) {
    ibResult = nullptr;
    helper = MakeRef<IbHelper>();
    helper->EnableDebugLogging(Config::PRINT);
  }
  return helper;
}

String InstallManager::GetUserObjectId() { return form::LoginForm::GetUsrObjId(); }

void InstallManager::LogDebug(const String& msg) {
  if (Config::PRINT) Log::Info("InstallManager: " + msg);
}

void InstallManager::LogError(const String& msg) {
  if (Config::PRINT) Log::Error("InstallManager error: " + msg);
}

bool InstallManager::LaunchBonusFlow() {
  const auto base = PivraService::GetInstance();
  GetIbHelper();
  base->SetReserveSaveEnable(false);
  bool handled = false;
  try {
    handled = RunBonusFlow();
  } catch (...) {
    // The same two steps as on the normal way out, in the same order: save first, then allow
    // reserved saves again. Without this branch an exception from the flow would leave them
    // switched off.
    base->Save();
    base->SetReserveSaveEnable(true);
    throw;
  }
  base->Save();
  base->SetReserveSaveEnable(true);
  return handled;
}

bool InstallManager::RunBonusFlow() {
  if (pivra::morla::system::PivraClub::FinishActivity() && fm) {
    // The companion app's screen was still open: a moment of the waiting page while it closes.
    fm->Push(MakeRef<form::InstallForm>(form::InstallForm::TYPE_BOOT_WAIT));
    // Drawn directly because this thread sleeps right after the push; the page would otherwise not
    // be drawn from here before it is popped.
    fm->DrawAllForms();
    java::lang::JThread::Sleep(1000);
    form::InstallForm::close_ = true;
    fm->Pop();
  }
  // Cleared first, so that an outcome left by an earlier run cannot be taken for this one's.
  ibResult = nullptr;
  ibBonus = nullptr;
  const auto data = pivra::morla::util::IntentUtil::PackSendData(WriteSendData(nullptr));
  // The listener runs before this call returns, so both fields can be read on the next lines.
  helper->LaunchBonusFlow(
      data, REQUEST_CODE,
      [this](const Ref<IbResult>& result, const Ref<BonusItem>& item) {
        ibResult = result;
        ibBonus = item;
      },
      nullptr);
  if (!ibResult) return false;
  const int code = ibResult->GetResponse();
  // -2: there is no bonus screen to run, so the page that tells of the companion app opens.
  if (code == -2 && fm) fm->Push(MakeRef<form::InstallForm>(form::InstallForm::TYPE_NO_INSTALL));
  // A non-zero code raises only when no item came; with an item the flow goes on to the campaign
  // check. Code -2 without an item opens the page above and still raises, with a text that starts
  // with "-2,". Code 0 without an item counts as handled.
  if (code != 0 && !ibBonus) {
    throw IOException(String::Of(code) + "," + ibResult->GetMessage().OrEmpty());
  }
  // A campaign already received is never applied a second time.
  if (ibBonus && EnableBonusItemData(ibBonus)) {
    ExecuteApplyBonus(ibBonus);
  } else {
    ibBonus = nullptr;
  }
  return true;
}

// Works on the UTF-8 bytes, so a character outside ASCII becomes several escapes. "a/b" gives
// "?code=a%2Fb": the slash is 0x2F, whose upper half picks '2' and lower half 'F'. A null code
// gives just "?code=".
String InstallManager::CodeQuery(const String& code) {
  static const char* const HEX = "0123456789ABCDEF";
  std::string out = "?code=";
  for (const char c : code.OrEmpty().Utf8()) {
    // Made unsigned because a plain char may be negative for bytes from 0x80 up, and the shift
    // below would then index outside HEX.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '.' || b == '_' || b == '~') {
      out += c;
    } else {
      out += '%';
      out += HEX[b >> 4];
      out += HEX[b & 15];
    }
  }
  return String(out);
}

// The reply body is taken as the code exactly as it came, without trimming.
String InstallManager::ConnectOneTimeCode(const String& objId) {
  const Bytes reply =
      PivraBase::Connect(Config::PIVRA_ACOUNT_SERVER + "recv_app_data/oneTimePassword.php?tmtyp=1",
                         WriteSendData(objId));
  return reply ? String(std::string(reply.begin(), reply.end())) : String("");
}

namespace {

// CodeQuery has to come first, as it brings the '?' that opens the query.
String CommonQuery(const String& code) {
  return InstallManager::CodeQuery(code) +
         PivraBase::MakeQuery("tmzone", java::util::JTimeZone::GetDefault().GetID()) +
         PivraBase::MakeQuery("_lh", pivra::morla::util::Language::GetLanguageCode());
}

}  // namespace

String InstallManager::InstallListUrl(const String& code) {
  return Config::PIVRA_ACOUNT_SERVER + "installList.php" + CommonQuery(code);
}

// Expects a reply of at least three fields split by '|': a number, a message and the Base64 of a
// bonus record. An empty reply or a campaign already received gives false; too few fields or an
// unreadable record raises.
bool InstallManager::ConnectBonus(const String& code, const String& objId) {
  const Bytes reply = PivraBase::Connect(
      Config::PIVRA_ACOUNT_SERVER + "recv_app_data/getBonus.php" + CommonQuery(code),
      WriteSendData(objId));
  if (!reply || reply.Length() == 0) return false;
  const Array<String> fields = String(std::string(reply.begin(), reply.end())).Split("|");
  if (fields.Length() < 3)
    throw IOException("a bonus reply of " + String::Of(fields.Length()) + " fields");
  // Stored before the record is decoded, so GetIbResult gives the server's answer even when the
  // item is then unreadable or refused.
  SetIbResult(java::lang::JInteger::ParseInt(fields[0].Trim()), fields[1].Trim());
  const auto item = MakeRef<BonusItem>(pivra::morla::util::Base64::Decode(fields[2].Trim()));
  if (!EnableBonusItemData(item)) return false;
  // Has to precede the apply step: Provisioning records an item only if it is ibBonus, and would
  // otherwise save without entering the campaign.
  ibBonus = item;
  return ExecuteApplyBonus(item);
}

}  // namespace quilmar::system::install::ui
