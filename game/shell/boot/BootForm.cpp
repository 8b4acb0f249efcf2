#include "game/shell/boot/BootForm.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/screens/TitleForm.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/loading/PackagedFile.h"
#include "game/shell/support/SpForm.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using java::lang::JThread;
using main::AppData;
using pivra::common::cfg::Config;
using pivra::morla::io::RecordStore;
using pivra::morla::io::Storage;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Image;
using pivra::morla::ui::ResourceManager;
using pivra::morla::util::Language;
using pivra::morla::util::Log;

namespace {

constexpr int FRAME_MAIN_WRAP = 2147483647;
constexpr int FRAME_WAIT_PERIOD = 16;
constexpr int SYSTEM_VERSION_RAISED_FROM = 126;
constexpr int KEY_REPEAT_INTERVAL = 10;
constexpr int KEY_DOUBLE_INTERVAL = 4;
constexpr int CYCLES = 4;
constexpr int LOGO_BELOW_CENTRE = 61;
constexpr int LOAD_NUMBER_FONT_SIZE = 10;
constexpr int LOAD_NUMBER_ANCHOR = 4;
constexpr int WRESTLER_WIDTH = 64;
constexpr int WRESTLER_HEIGHT = 54;

Ptr<AppData> Hub() { return AppData::GetInstance(); }

// Sleeps of the boot give the loader and the pool workers the processor; an interruption only
// shortens one. The loader's image steps wait for the UI thread, so the queue is served meanwhile.
void Nap(int ms) {
  try {
    IApplication::SleepServing(ms);
  } catch (const ThreadInterruptedException&) {
  }
}

}  // namespace

BootForm::BootForm() : MyFormBase(AppData::FORMID_BOOT) {}

BootForm::~BootForm() = default;

String BootForm::ToString() const { return String("BootForm:") + String::Of(state_.load()); }

bool BootForm::Init() {
  MyFormBase::Init();
  // A start over a game in play (the restart after a save moved in) reads the tables again, under
  // that game's objects: it is over, and a load that follows has no running game to keep.
  Hub()->save_ = nullptr;
  // The pad shows the version from a start until the title gives way; a start over (after a
  // change of language or a save moved in) shows it again, as the first start did.
  surface::GamePad::versionVisible_ = true;
  if (!Hub()->LoadSystem()) InitApp();
  Init2();
  return true;
}

// The system record is the first file of the store and is written whole or not at all: a start
// that fails or is killed before it stands leaves an empty store, and the next start is a first
// start again. The game records' empty places follow; they are only places, and a start goes on
// without them.
void BootForm::InitApp() {
  RecordStore::CreateRecordStore();
  Hub()->InitSystemSaveData();
  Hub()->SaveSystem();
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  Finally close([&] { store->CloseRecordStore(); });
  if (!store->ExistRecord(AppData::RSSYS_SYSSAVE)) return;
  try {
    for (int i = store->GetNumRecords(); i < AppData::RSSYS_NUM; i++) {
      store->AddRecord(AppData::RSSYS_SIZE_SAVE1);
    }
  } catch (const Exception& e) {
    Log::Info("The empty game records were not made", e);
  }
}

void BootForm::Init2() {
  // The game's random source is made as the game starts, seeded by the machine that runs it: made
  // with the program, it would take the seed of the machine standing by, whatever the run's seed.
  game::GameUtil::random = java::util::JRandom();
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  canvas->SetKeyRepeatInterval(KEY_REPEAT_INTERVAL);
  canvas->SetKeyDoubleInterval(KEY_DOUBLE_INTERVAL);
  resLoad_ = MakeRef<ResourceManager>();
  ext::util::ReadingPackagedFile("load.dat", [this] {
    resLoad_->Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, "load.dat"), 3);
  });
  Graphics::SetAutoTextLayout(true);
  ChangeState(STATE_BOOT);
  {
    std::lock_guard lock(errorLock_);
    error_ = nullptr;
  }
  errorShown_ = false;
  dialog_ = nullptr;
  // The loader reads the tables meanwhile; the packs, which it reads next, find their pictures in
  // the atlases.
  atlasesPlaced_ = false;
  const Ref<BootForm> self = RefTo(this);
  th_ = MakeRef<JThread>([self] { self->Run(); });
  th_->Start();
  {
    Finally placed([this] {
      atlasesPlaced_ = true;
      JThread::Notify();
    });
    if (cfg::MyConfig::LOAD_ATLAS) LoadPrebuiltAtlases();
    ReserveSharedAtlases();
  }
  IApplication::GetCurrentApp()->ResetOrientation();
  loadNumber_ = 0;
  frame_main += ANIME_WRESTLING_ONE[3] * game::GameUtil::Random(CYCLES);
}

// The loader changes the state too: the labels and the frame count are the UI thread's, and the
// change is made there.
void BootForm::ChangeState(int state) {
  IApplication::RunOnUiThread([&] {
    const auto& labels = AppData::softLabels_;
    SetSoftLabel(labels[softLabels_[state][0]], labels[softLabels_[state][1]]);
    state_ = state;
    frame_wait = 0;
  });
}

// The system record and the service's client are the UI thread's, which saves them whenever the
// player changes a setting: the loader reads and writes them there.
void BootForm::Run() {
  loadMax_ = 0;
  loadCnt_ = 0;
  try {
    if (state_ == STATE_BOOT) {
      java::lang::JSystem::Gc();
      IApplication::RunOnUiThread([this] { RaiseSystemVersion(); });
      ChangeState(STATE_LOAD);
    }
    if (state_ == STATE_LOAD) {
      Load();
      IApplication::RunOnUiThread([] {
        Hub()->SaveSystem();
        // The service logs in, when one is set up, while the last picture stays.
        system::PivraService::BeginAtBoot();
      });
    }
  } catch (const Exception& e) {
    // The player's report names the file that failed.
    std::fprintf(stderr, "quilmar: %s\n", e.ToString().Utf8().c_str());
    Log::Error(e);
    {
      std::lock_guard lock(errorLock_);
      e_ = e;
      error_ = LT("読み込みに失敗しました。");
    }
    ChangeState(STATE_ERROR);
    return;
  }
  WaitAfterLoading();
  // A login that takes longer fills the gauge once more.
  system::PivraService::EndAtBoot([this](int percent) {
    loadMax_ = 100;
    loadCnt_ = percent;
  });
  ChangeState(STATE_FINISH);
}

void BootForm::RaiseSystemVersion() {
  auto& version = Hub()->sysSave_->ints[AppData::SYSSAVEI_VER];
  if (version > SYSTEM_VERSION_RAISED_FROM) return;
  version = AppData::APPLI_VERSION;
  Hub()->SaveSystem();
}

// The last picture stays for a moment, unless the select key cuts it short.
void BootForm::WaitAfterLoading() {
  bowWait_ = BOW_WAIT;
  do {
    Nap(STEP_MS);
    bowWait_ -= 1;
    // The keys are read and consumed by the UI thread's frames.
    if (IApplication::RunOnUiThread(
            [] { return Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT); })) {
      bowWait_ = 0;
      break;
    }
  } while (bowWait_ > 0);
}

bool BootForm::Update() {
  MyFormBase::Update();
  frame_wait = (frame_wait + 1) % FRAME_WAIT_PERIOD;
  frame_main = (frame_main + 1) % FRAME_MAIN_WRAP;
  switch (state_) {
    case STATE_FINISH:
      // The boot count shares its int with seen wrestlers, so the boot leaves it alone.
      formManager_->ChangeCurrentForm(Hub()->frmTitle_);
      Nap(STEP_MS);
      break;
    case STATE_ERROR: ShowError(); break;
    default: Nap(STEP_MS); break;
  }
  return true;
}

void BootForm::ShowError() {
  if (!dialog_ && !errorShown_) {
    String error;
    {
      std::lock_guard lock(errorLock_);
      error = error_;
    }
    errorShown_ = true;
    if (Hub()->resWrestlingCom_) {
      if ((dialog_ = SubForm::Make_dialog(error, "", 0))) {
        Push(dialog_);
        return;
      }
    }
    // The title is the same translated word in every language.
    Dialog dialog(Dialog::DIALOG_INFO, LT("ｴﾗｰ"));
    dialog.SetPlainText(error);
    dialog.Show();
  }
  formManager_->RemoveAllForms();
  // Closing the error's window emptied the keypad's state, so a "#" held since is asked of the
  // keyboard as well.
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  if ((canvas->GetKeypadState() & Canvas::KEY_POUND) ||
      canvas->IsKeyboardKeyDown(Canvas::KEY_POUND)) {
    OpenSupportForm();
  }
}

// The support form, which can send the store as it stands to the support service.
void BootForm::OpenSupportForm() {
  std::optional<Exception> error;
  {
    std::lock_guard lock(errorLock_);
    error = e_;
  }
  formManager_->Push(MakeRef<SpForm>(error ? &*error : nullptr, ""));
}

bool BootForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool BootForm::Finish() {
  MyFormBase::Finish();
  if (resLoad_) {
    resLoad_->Dispose();
    resLoad_ = nullptr;
  }
  return true;
}

String BootForm::Get_loadNumberStr() const {
  if (!cfg::MyConfig::CREATE_ATLAS) return "";
  return String::Of(loadNumber_ + 1) + "/2";
}

void BootForm::Update_loadNumber() {
  if (loadNumber_ == 0 && loadMax_ >= 100) loadNumber_ = 1;
}

void BootForm::SmartBeginPaint(Graphics& g) {
  g.SetOrigin(static_cast<float>((GameWidth() - 240) / 2),
              static_cast<float>((GameHeight() - 240) / 2));
}

// The loading screen lies in the game view, in its logical pixels; the canvas counts those of the
// window.
int BootForm::GameWidth() const {
  return view_ ? view_->GetGameWidth() : Canvas::GetInstance()->GetWidth();
}

int BootForm::GameHeight() const {
  return view_ ? view_->GetGameHeight() : Canvas::GetInstance()->GetHeight();
}

int BootForm::WrestlerFrame(int frameMain) {
  const int period = ANIME_WRESTLING_ONE[3];
  const int phase = frameMain % period;
  int key = 0;
  for (int k = 0; k < ANIME_WRESTLING_ONE.Length(); k++) {
    if (phase < ANIME_WRESTLING_ONE[k]) {
      key = k;
      break;
    }
  }
  return key + CYCLES * ((frameMain / period) % CYCLES);
}

void BootForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (state_ != STATE_LOAD || !resLoad_) return;
  const int w = GameWidth();
  const int h = GameHeight();
  const Ref<Image> back = resLoad_->img[RESLOAD_IMG_LOADING_BACK];
  // A picture of no size would never fill the screen.
  if (back->Width() > 0 && back->Height() > 0) {
    for (int y = 0; y < h; y += back->Height()) {
      for (int x = 0; x < w; x += back->Width()) g.DrawImage(back, x, y);
    }
  }
  SmartBeginPaint(g);
  LoadBox(g, nullptr, loadCnt_, loadMax_);
  g.SetOrigin(0, 0);
  const Ref<Image> logo = resLoad_->img[RESLOAD_IMG_LUMBREL];
  g.DrawImage(logo, w / 2 - logo->Width() / 2, h / 2 + LOGO_BELOW_CENTRE);
}

void BootForm::LoadBox(Graphics& g, const String& /*str*/, int cnt, int num) {
  Update_loadNumber();
  const int cx = GameWidth() / 2 - g.GetOriginX();
  const int cy = GameHeight() / 2 - g.GetOriginY();
  const int fw = resLoad_->seb[RESLOAD_SEB_LOADING_FONT]->GetSprites(3)[0].W();
  Hub()->DrawSebScale(g, static_cast<float>(cx - 20), static_cast<float>(cy - 38),
                      resLoad_->seb[RESLOAD_SEB_LOADING_CHARA], WrestlerFrame(frame_main),
                      WRESTLER_WIDTH, WRESTLER_HEIGHT);
  const int percent = game::GameUtil::RateConvert(cnt, 0, num, 0, 100, true);
  const Ref<Image> gage = resLoad_->img[RESLOAD_IMG_LOADING_GAGE];
  g.DrawImage(gage, cx - 36, cy + 39, 0, 0, 72, 6);
  const int fill = game::GameUtil::RateConvert(percent, 0, 100, 0, 70, true);
  if (fill > 0) g.DrawImage(gage, cx - 35, cy + 40, 1, 7, fill, 4);
  Hub()->DrawSeb(g, static_cast<float>(cx - fw / 2), static_cast<float>(cy + 26),
                 resLoad_->seb[RESLOAD_SEB_LOADING_FONT], resLoad_->img[RESLOAD_IMG_LOADING_FONT],
                 (frame_main % 40) / 10);
  const String number = Get_loadNumberStr();
  if (!number.IsEmpty()) {
    SubForm::DrawString_colorAndFontSize(g, number, cx - fw / 2 + fw + 2, cy + 26,
                                         AppData::COLOR_WHITE, LOAD_NUMBER_FONT_SIZE,
                                         LOAD_NUMBER_ANCHOR);
  }
}

void BootForm::LoadPrebuiltAtlases() {
  for (int i = 0; i < IMAGEATLAS_NUM; i++) {
    const String stem = String("atlas/ImageAtlas") + String::Of(i);
    const Bytes hint = Storage::Read(Storage::MEDIA_RESOURCE, 0, stem + ".txt");
    // The pictures of a sheet whose layout is missing are drawn one by one: the game goes on,
    // but the installation is at fault.
    if (!hint) {
      Log::Error(String("The packaged file ") + stem + ".txt is missing");
      continue;
    }
    // A sheet that holds no picture would only take up memory, here and on the GPU.
    if (!PlacesPictures(hint)) continue;
    const String picture = stem + ".png";
    const Bytes png = Storage::Read(Storage::MEDIA_RESOURCE, 0, picture);
    const Ref<Image> image = png ? Image::Load(png) : nullptr;
    if (!image || image->Width() <= 0) {
      Log::Error(String("The packaged file ") + picture +
                 (png ? " cannot be read" : " is missing"));
      continue;
    }
    RegisterAtlas(i, image, hint, stem + ".txt");
  }
}

// The people's pictures are too many for the prebuilt atlases, and are drawn a few at a time: each
// goes into one of these as it is first drawn, so that a crowd is drawn in a few batches. They are
// made with their first picture.
void BootForm::ReserveSharedAtlases() {
  const auto atlases = pivra::morla::ui::ImageAtlasManager::GetInstance();
  for (int id = SHARED_ATLAS_FIRST; id < SHARED_ATLAS_FIRST + SHARED_ATLAS_NUM; id++)
    atlases->ReserveAtlas(id, SHARED_ATLAS_WIDTH, SHARED_ATLAS_HEIGHT);
}

// A hint is the side, one height a column, the count of pictures and then a line for each.
bool BootForm::PlacesPictures(const Bytes& hint) {
  if (!hint) return false;
  std::istringstream lines(std::string(hint.begin(), hint.end()));
  std::string line;
  int side = 0, count = 0;
  if (!std::getline(lines, line) || !(std::istringstream(line) >> side) || side < 0) return true;
  for (int column = 0; column < side && std::getline(lines, line); column++) {
  }
  // Whatever cannot be read is left for the atlas to judge.
  if (!std::getline(lines, line) || !(std::istringstream(line) >> count)) return true;
  return count > 0;
}

// The sheets are placed in the atlases by their hint texts.
void BootForm::RegisterAtlas(int id, const Ref<Image>& image, const Bytes& hint,
                             const String& source) {
  pivra::morla::ui::ImageAtlasManager::GetInstance()->LoadImageAtlas(
      id, image, java::lang::JString::New(hint), Array<String>(0), source);
}

}  // namespace quilmar::form
