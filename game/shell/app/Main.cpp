/*
 * Turns the host's callbacks into the game's run. Creation sets up the plugin, the hub, the canvas
 * and the form stack, puts the boot form on it and then installs the texts. Each update runs the
 * forms first, then the jingle countdown and the debug speed, and last hands the resulting frame
 * rate to the host. Drawing goes to the same form stack. The jingle and its countdown are static,
 * shared with whatever code calls SetJingle. Destruction takes the played game apart before the
 * plugin finishes.
 */
#include "game/shell/app/Main.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/resources/sound/SoundBase.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/characters/Character2.h"
#include "game/match/MatchManager.h"
#include "game/services/tapjoy/MyTapjoy.h"
#include "game/shell/AppData.h"
#include "game/shell/app/AppPlugin.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/boot/BootForm.h"
#include "game/shell/config/AnalyticsTracker.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/support/SpForm.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "platform/Machine.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::RecordStore;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::SoundBase;
using pivra::morla::ui::SoundPlayer;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using pivra::morla::util::StringUtil;

Main::Main() {
  // A new application plays no jingle: the sound of an earlier one went with its resources.
  jingle_ = nullptr;
  Init(this);
}

Main::~Main() = default;

// Null when there is no current application or it is of another type, since the cast fails
// quietly.
Ptr<Main> Main::GetInstance() { return dynamic_cast<Main*>(GetCurrentApp().get()); }

// A null sound ends the jingle and brings the music back at the saved level; without a system save
// the volume stays as it is. A level of 5 gives 5 * 51 = 255.
void Main::SetJingle(Ptr<SoundBase> sound, int wait) {
  jingle_ = sound;
  jingleWait_ = wait;
  const auto player = SoundPlayer::GetInstance();
  if (sound) {
    player->SetVolume(SoundPlayer::TYPE_BGM, 0);
  } else if (AppData::Exists() && AppData::GetInstance()->sysSave_) {
    const int level = AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL];
    player->SetVolume(SoundPlayer::TYPE_BGM, level * 51);
  }
}

Ptr<const pivra::common::cfg::GameConfig> Main::GetGameConfig() const {
  // Built on the first call and kept for the whole run, so the pointer handed out stays valid.
  static const pivra::common::cfg::GameConfig config = cfg::MyConfig::GameConfig();
  return &config;
}

Ref<pivra::morla::form::FormBase> Main::CreateSupportForm() { return MakeRef<form::SpForm>(); }

Ptr<pivra::morla::form::FormManagerBase> Main::GetFormManager() {
  return form::FormManager::GetInstance();
}

void Main::OnCreate() {
  native::AppPlugin::Init(Language::Get(), Config::PRINT);
  SetViewport(LOGICAL_WIDTH, LOGICAL_HEIGHT);
  const Ptr<AppData> apdat = AppData::GetInstance();
  Canvas::GetInstance()->SetBackground(static_cast<int>(0xff000000));
  form::FormManager::GetInstance();
  Canvas::GetInstance()->SetDisplayCurrent(this);
  form::FormManager::GetInstance()->ChangeCurrentForm(apdat->frmBoot_);
  // The offerwall sits on the root object, where the service client looks for it.
  pivra::morla::system::PivraBase::tapjoy_ = system::tapjoy::MyTapjoy::GetInstance().get();
  InstallTextTables();
}

// The soft-key labels and the translations of the texts in the code, from the data archive. The
// game runs without them, untranslated.
void Main::InstallTextTables() {
  try {
    const Bytes bytes = RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS);
    JarInflater archive(bytes);
    Finally close([&] { archive.Close(); });
    // A null list leaves this table alone, and the other is still tried. A thrown error skips the
    // rest, but a table already set stays in use.
    if (const Array<String> lines = StringUtil::LoadStringArray(archive, "softkey.txt")) {
      Language::Rows rows(lines.Length());
      // Cells are neither trimmed nor dropped when empty.
      for (int i = 0; i < lines.Length(); i++) {
        rows[i] = StringUtil::Split(lines[i], "\t", false, false, false);
      }
      Language::SetSoftLabelTable(rows);
    }
    if (const Array<String> lines = StringUtil::LoadStringArray(archive, "text.txt")) {
      Language::Rows rows(lines.Length());
      for (int i = 0; i < lines.Length(); i++) {
        // The file holds one row a line, so a break within a text is written as a backslash and an
        // n, and becomes a real one here.
        rows[i] = StringUtil::Split(StringUtil::Replace(lines[i], "\\n", "\n"), "\t", false, false,
                                    false);
      }
      Language::SetTextTable(rows);
    }
  } catch (const Exception& e) {
    Log::Info(e);
  }
}

void Main::OnUpdate() {
  const Ptr<AppData> apdat = AppData::GetInstance();
  const Ptr<form::FormManager> manager = form::FormManager::GetInstance();
  apdat->commonFramesUpdate_ = true;
  // Set anew each frame, so a speed from a held debug key lasts only while the key is down.
  manager->tagFps_ = TARGET_FPS;
  try {
    manager->Execute();
    UpdateJingle();
    ApplyDebugSpeed();
    // The host paces the frames; there is no vertical sync to wait for.
    platform::Machine::Current().SetTargetFrameRate(manager->GetTargetFps());
  } catch (const ThreadExit&) {
    // Caught ahead of the wider handlers, so that a thread's exit passes on to the host and is not
    // reported as an error.
    throw;
  } catch (const Exception& e) {
    OnFrameError(e);
  } catch (const std::exception& e) {
    OnFrameError(Exception(e.what()));
  }
}

void Main::UpdateJingle() {
  if (!jingle_) return;
  const int state = jingle_->GetState();
  if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA) return;
  // The countdown moves only in frames that find the jingle stopped. With a wait of 2, three such
  // frames see 2, 1 and 0, and the third ends the jingle.
  if (jingleWait_-- < 1) SetJingle(nullptr, AppData::JINGLE_WAIT);
}

void Main::ApplyDebugSpeed() {
  if (!Config::DEBUG) return;
  const Ptr<form::FormManager> manager = form::FormManager::GetInstance();
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  if (Config::DEBUG_FAST && canvas->CheckKeyState(Canvas::KEY_4)) manager->tagFps_ = DEBUG_FAST_FPS;
  // With both keys held this later check wins: 400 gives way to 2.
  if (Config::DEBUG_SLOW && canvas->CheckKeyState(Canvas::KEY_ASTERISK)) {
    manager->tagFps_ = DEBUG_SLOW_FPS;
  }
}

void Main::OnDraw() {
  try {
    form::FormManager::GetInstance()->OnDraw();
  } catch (const Exception& e) {
    // A failed paint is only logged: the game goes on, and the next frame draws again.
    Log::Error(e);
  }
}

void Main::OnSuspend() { analytics::AnalyticsTracker::DispatchPageView(); }

void Main::OnDestroy() {
  // The persons, parties, facilities and the grid's nodes of the game being played point at each
  // other: cut the links, as a new game does, so that the game is freed with the hub.
  if (AppData::Exists()) {
    AppData& hub = *AppData::GetInstance();
    game::MatchManager::GetInstance()->Release_match();
    hub.DisposeAllPersons();
    game::UserData::GetInstance()->Clear_tenantList();
    if (hub.mapchip_) game::Map::ReleaseGrid();
  }
  // Runs also when there is no hub to take apart.
  native::AppPlugin::Finish();
}

}  // namespace quilmar::main
