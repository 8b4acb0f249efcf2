#include "framework/services/client/PivraBase.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/language/Language.h"
#include "framework/services/notify/NotifyManager.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system {
namespace {

using common::cfg::Config;
using util::Language;
using util::Log;

class PivraDummy final : public PivraBase {
 public:
  PivraDummy() { LoadAppList(); }
  void Save() override {}
  void SaveAll() override {}
};

}  // namespace

PivraBase::~PivraBase() {
  if (instance_ == this) instance_ = nullptr;
  if (thBackupThread_ && thBackupThread_->IsAlive()) {
    thBackupThread_->Interrupt();
    thBackupThread_->Join();
  }
}

Ptr<PivraBase> PivraBase::GetInstance() {
  static PivraDummy dummy_;
  return instance_ ? instance_ : &dummy_;
}

void PivraBase::SetGameState(bool playing) {
  const bool entered = !isPlaying_.exchange(playing) && playing;
  const auto notify = notification::ui::NotifyManager::instance_;
  if (entered && notify) notify->DoCancel();
}

void PivraBase::SetReserveSave(bool all) {
  int none = RESERVE_NONE;
  if (all) {
    reserveSave = RESERVE_SAVE_ALL;
  } else {
    reserveSave.compare_exchange_strong(none, RESERVE_SAVE);
  }
}

void PivraBase::RunReservedSave() {
  if (!reserveSaveEnable) return;
  const int level = reserveSave.exchange(RESERVE_NONE);
  if (level == RESERVE_SAVE_ALL) SaveAll();
  if (level == RESERVE_SAVE) Save();
}

Array<appli::GameAppli> PivraBase::GetAppList(bool languageOnly, bool releaseOnly) {
  if (appList_.Length() == 0) LoadAppList();
  const auto inLanguage = [](const appli::GameAppli& app) {
    if (app.Language_.IsNullOrEmpty()) return true;
    if (Language::Japanese()) return app.Language_ == "ja";
    if (Language::English()) return app.Language_ == "en";
    return true;
  };
  const auto released = [](const appli::GameAppli& app) {
    switch (Config::APPLI_TYPE) {
      case Config::APPLITYPE_ANDROID: return app.AndDate != -1;
      case Config::APPLITYPE_IPHONE: return app.IOSDate != -1;
      case Config::APPLITYPE_STEAM: return false;
      default: return true;
    }
  };
  Vector<appli::GameAppli> kept;
  for (const appli::GameAppli& app : appList_) {
    if ((!languageOnly || inLanguage(app)) && (!releaseOnly || released(app))) kept.Add(app);
  }
  return kept.ToArray();
}

void PivraBase::LoadAppList() {
  const auto take = [&](const char* name, const Bytes& data) {
    try {
      if (!data) return;
      int date = -1;
      const Array<appli::GameAppli> apps = LoadAppList(data, date);
      if (appListDate_ < date) {
        appList_ = apps;
        appListDate_ = date;
      }
    } catch (const Exception& e) {
      Log::Info(String("app list ") + name, e);
    }
  };
  const auto read = [](int media, const char* name) -> Bytes {
    try {
      return io::Storage::Read(media, media == io::Storage::MEDIA_RESOURCE ? 0 : 1, name);
    } catch (const Exception& e) {
      Log::Info(String("app list ") + name, e);
      return nullptr;
    }
  };
  take(APPLIST_RESOURCE, read(io::Storage::MEDIA_RESOURCE, APPLIST_RESOURCE));
  Bytes downloaded = read(io::Storage::MEDIA_DATAFOLDER, APPLIST_FILE);
  if (downloaded) util::Encrypter::Decode(Span<uint8_t>(downloaded.data(), downloaded.size()));
  take(APPLIST_FILE, downloaded);
}

Array<appli::GameAppli> PivraBase::LoadAppList(const Bytes& data, int& date) {
  constexpr int COLUMN_IDS = 50;
  date = -1;
  if (!data || data.Length() == 0) return Array<appli::GameAppli>(0);
  java::io::ByteArrayInputStream stream(data);
  const int stamp = util::StreamUtil::ReadInt(stream);
  const Array<String> lines = util::StreamUtil::ReadString(stream).OrEmpty().Split('\n');

  Array<int> column = Array<int>::Filled(COLUMN_IDS, -1);
  const Array<String> header = lines[0].Split(',');
  for (int k = 0; k < header.Length(); k++) {
    const int id = java::lang::JInteger::ParseInt(header[k].Trim());
    if (id < 0 || id >= COLUMN_IDS) throw FormatException("app list column " + String::Of(id));
    column[id] = k;
  }

  Vector<appli::GameAppli> apps;
  for (int i = 1; i < lines.Length(); i++) {
    const Array<String> cells = lines[i].Split(',');
    const auto cell = [&](int id) -> String {
      const int at = column[id];
      return at >= 0 && at < cells.Length() ? cells[at] : String();
    };
    const auto number = [&](int id, int fallback) {
      const String text = cell(id);
      return text ? java::lang::JInteger::ParseInt(text.Trim()) : fallback;
    };
    const auto day = [&](int id) {
      const String text = cell(id);
      if (!text) return -1;
      const int64_t value = java::lang::JLong::ParseLong(text.Trim());
      return value < -1 ? 0 : static_cast<int>(value);
    };
    appli::GameAppli app;
    app.Pid = number(0, 0);
    if (const String language = cell(1)) app.Language_ = language.ToLower().Trim();
    app.Name = cell(2);
    app.AndPkg = cell(10);
    app.AndPrice = number(11, 0);
    app.AndDate = day(12);
    app.IOSId = cell(20);
    app.IOSPrice = number(21, 0);
    app.IOSDate = day(22);
    app.IOSPkg = cell(23);
    apps.Add(app);
  }
  date = stamp;
  return apps.ToArray();
}

}  // namespace pivra::morla::system
