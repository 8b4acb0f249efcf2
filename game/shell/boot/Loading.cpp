#include "Columns.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"
#include "game/shell/boot/Tables.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/loading/PackagedFile.h"
#include "game/shell/loading/ThreadLoadResource.h"

// Everything that the game reads from its packaged data before the title: the tables, the talk,
// news and event texts, and the packs. It runs on the boot form's loader thread, at start and
// after every change of language.

namespace quilmar::form {

using main::AppData;
using pivra::common::cfg::Config;
using pivra::morla::io::RecordStore;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::SoundPlayer;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Log;
using pivra::morla::util::StringUtil;

namespace {

Ptr<AppData> Hub() { return AppData::GetInstance(); }

// The packs in load order, with their atlas sizes: A stands for an atlas of IMAGEATLAS_SIZE.
struct PackEntry {
  int rsId;
  bool atlas;
};
constexpr FixedArray<PackEntry, 33> PACK_LIST{{
    {AppData::RSRES_DRELL_COM, false},
    {AppData::RSRES_COM, false},
    {AppData::RSRES_COMNUMBER2, false},
    {AppData::RSRES_MAPCHIP, true},
    {AppData::RSRES_MAPCHIPMATCH, true},
    {AppData::RSRES_MAPCHIPMATCH_ELSE, true},
    {AppData::RSRES_EFFECT, false},
    {AppData::RSRES_COM2, false},
    {AppData::RSRES_EVENT, false},
    {AppData::RSRES_CHARA_BODY, true},
    {AppData::RSRES_CHARA_HAND, true},
    {AppData::RSRES_CHARA_HEAD, true},
    {AppData::RSRES_ZORVIK_COM, false},
    {AppData::RSRES_IMAGEELSE, false},
    {AppData::RSRES_IMAGEMATCHELSE, false},
    {AppData::RSRES_WEATHER, false},
    {AppData::RSRES_VESSA_COM, false},
    {AppData::RSRES_CHARAW2_UPPER, true},
    {AppData::RSRES_CHARAW2_LOWER, true},
    {AppData::RSRES_CHARAW2_FRONTHAND, true},
    {AppData::RSRES_CHARAW2_BEHINDHAND, true},
    {AppData::RSRES_CHARAW2_COSTUME, false},
    {AppData::RSRES_CHARAW3_UPPER, true},
    {AppData::RSRES_CHARAW3_LOWER, true},
    {AppData::RSRES_CHARAW3_FRONTHAND, true},
    {AppData::RSRES_CHARAW3_BEHINDHAND, true},
    {AppData::RSRES_CHARA_HEAD_WRESTLING, true},
    {AppData::RSRES_MATCH_UI, false},
    {AppData::RSRES_REFEREE_BODY, false},
    {AppData::RSRES_REFEREE_FRONTHAND, false},
    {AppData::RSRES_REFEREE_HEAD, false},
    {AppData::RSRES_RESTLING_COM, false},
    {AppData::RSRES_SOUND, false},
}};

}  // namespace

Array<String> boot::ReadPieces(JarInflater& archive, const String& entry) {
  const Bytes bytes = archive.GetData(entry);
  if (!bytes) throw FileNotFoundException(String("No entry ") + entry + " in the data archive");
  return StringUtil::Split(java::lang::JString::New(bytes), "|", true, false, false);
}

Array<Array<int>> BootForm::PackList() {
  Array<Array<int>> list(PACK_LIST.Length());
  const int atlasSize = cfg::MyConfig::DEBUG_SYSTEM_NOTUSE_ATLAS ? -1 : IMAGEATLAS_SIZE;
  for (int i = 0; i < PACK_LIST.Length(); i++) {
    list[i] = Array<int>{PACK_LIST[i].rsId, PACK_LIST[i].atlas ? atlasSize : -1};
  }
  return list;
}

void BootForm::Load() {
  loadMax_ = TABLE_PROGRESS_MAX;
  loadCnt_ = 0;
  if (Hub()->resCom_) Hub()->resCom_->Dispose();
  Step();
  ext::util::ReadingPackagedFile(
      RecordStore::GetFileName(AppData::RS_RESOURCE, AppData::RSRES_XLS), [this] {
        JarInflater archive(RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
        Finally close([&] { archive.Close(); });
        LoadTables(archive);
        LoadTexts(archive);
      });
  java::lang::JThread::WaitUntil([this] { return atlasesPlaced_.load(); });
  LoadPacks();
  if (Config::DEBUG_CMD) Log::Println(String("loadCnt ") + String::Of(loadCnt_.load()));
  Setting();
  Set_pic();
}

void BootForm::LoadTables(JarInflater& archive) {
  boot::LoadAllTables(archive, *Hub(), [this] { Step(); });
}

void BootForm::LoadTexts(JarInflater& archive) {
  AppData::talks_ = boot::ReadPieces(archive, "talk.txt");
  Step();
  LoadNews(archive);
  Step();
  Hub()->eventMsgs_ = boot::ReadPieces(archive, "evtmsgs.txt");
  Step();
  LoadEvents(archive);
  Step();
}

// A news text that cannot be read leaves the news as far as they came, and the load goes on.
void BootForm::LoadNews(JarInflater& archive) {
  try {
    const Array<String> pieces = boot::ReadPieces(archive, "news.txt");
    const int n = pieces.Length();
    Hub()->newsTypes_ = Array<int>(n);
    Hub()->newsTitles_ = Array<String>(n);
    Hub()->newsTexts_ = Array<String>(n);
    for (int i = 0; i < n; i++) {
      namespace column = columns::news;
      const Array<String> cells = StringUtil::Split(pieces[i], "\t", true, false, false);
      Hub()->newsTypes_[i] = java::lang::JInteger::ParseInt(cells[column::TYPE]);
      Hub()->newsTitles_[i] =
          cells.Length() > column::HEADLINE ? cells[column::HEADLINE] : String("");
      Hub()->newsTexts_[i] = cells.Length() > column::ARTICLE ? cells[column::ARTICLE] : String("");
    }
  } catch (const Exception& e) {
    Log::Error(String("The news text is faulty"), e);
  }
}

void BootForm::LoadEvents(JarInflater& archive) {
  Hub()->eventData_ = AppData::AdjustDataList(boot::LoadEventRows(archive), AppData::DATA_EVENT);
}

// Every pack of the list on the worker pool, each replacing the one of an earlier run. A pack that
// fails to load ends the boot: the game cannot run without any of them.
void BootForm::LoadPacks() {
  using ext::util::ThreadLoadResource;
  ThreadLoadResource::Init(PackList(), GetPack, SetPack);
  ThreadLoadResource::RegistLoadSound(AppData::RSRES_SOUND,
                                      [this](const Ref<ResourceManager>& res) { LoadSound(*res); });
  const bool notUseAtlas = cfg::MyConfig::DEBUG_SYSTEM_NOTUSE_ATLAS ||
                           !cfg::MyConfig::CREATE_ATLAS || cfg::MyConfig::LOAD_ATLAS;
  // The layout of the last start is kept in the system record, which is the UI thread's.
  const Bytes stored = IApplication::RunOnUiThread(
      [] { return Hub()->sysSave_->bins[AppData::SYSSAVEB_IMG_ATLAS]; });
  const Bytes layout = ThreadLoadResource::Load(stored, loadCnt_, loadMax_, notUseAtlas);
  Log::Info(String("atlas layout ") + (layout ? String::Of(layout.Length()) : String("null")));
  IApplication::RunOnUiThread([&layout] {
    Hub()->sysSave_->bins[AppData::SYSSAVEB_IMG_ATLAS] = layout;
    Hub()->SaveSystem();
  });
}

Ref<ResourceManager> BootForm::GetPack(int rsId) {
  Ref<ResourceManager>* field = Hub()->PackField(rsId);
  return field ? *field : nullptr;
}

void BootForm::SetPack(int rsId, const Ref<ResourceManager>& res) {
  Ref<ResourceManager>* field = Hub()->PackField(rsId);
  if (!field) throw InvalidOperationException(LT("未対応のリソースID : <0>", rsId));
  *field = res;
}

void BootForm::LoadSound(ResourceManager& res) {
  // The sound pack is a folder of its own among the packaged files, listed by its snd.txt.
  const String folder = AppData::RSFILENAMESS[1][AppData::RSRES_SOUND];
  ext::util::ReadingPackagedFile(folder + "/snd.txt", [&] {
    res.Load(folder, 3);
    Step();
    for (const int index : AppData::BGM) {
      res.sound[index]->SetLoop(SoundPlayer::LOOP_INFINITY);
      res.sound[index]->SetSoundType(SoundPlayer::TYPE_BGM);
    }
    for (const int index : AppData::SE) res.sound[index]->SetSoundType(SoundPlayer::TYPE_SE);
  });
}

void BootForm::Setting() {
  boot::BindAllTables();
  Hub()->SetEffectData();
  cfg::MyConfig::ClearReleaseSwitches();
}

}  // namespace quilmar::form
