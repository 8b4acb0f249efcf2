/*
 * Reads and writes the settings behind touch controls, each addressed by a GameView value type.
 * The getter and the setter both choose a case by the upper 16 bits of the type. Values live in
 * the save arrays, AppData or UserData; the setter stores the new one first and then makes it
 * felt, for instance by redrawing the forms, changing the volume or checking the screen rotation.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "slots/sound.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::ui::SoundPlayer;
using surface::GameView;

namespace {

constexpr int RESSOUND_SND_SE_06_DECIDE = SOUND_SE_DECIDE;
constexpr int VOLUME_STEP = 51;  // a level of 0 to 5 makes a volume of 0 to 255

// SetTouchValue and SetVolumeLevel write through the returned array and rely on it being the
// record's own data, so an assignment to an element is what stores the setting.
Array<int> SystemInts() { return AppData::GetInstance()->sysSave_->ints; }
Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }

void DrawAllForms() {
  if (const auto manager = pivra::morla::form::FormManagerBase::GetInstance()) {
    manager->DrawAllForms();
  }
}

// Stores a volume level and applies it to its channel; true when it changed.
bool SetVolumeLevel(int slot, int channel, int value) {
  const Array<int> ints = SystemInts();
  // An unchanged level stops here, so the player is not touched and the sound effect case plays no
  // sample.
  if (ints[slot] == value) return false;
  ints[slot] = value;
  const auto player = SoundPlayer::GetInstance();
  // Level 3 gives volume 153 and level 5 gives 255. Level 0 also mutes the channel.
  // ReflectVolumeAndMute comes last, once both settings are in.
  player->SetVolume(channel, value * VOLUME_STEP);
  player->SetMute(channel, value == 0);
  player->ReflectVolumeAndMute();
  return true;
}

[[noreturn]] void Unknown(const char* operation, int type) {
  throw ArgumentException(String(operation) + " : not found value type (" + String::Of(type) + ")");
}

}  // namespace

int MyFormBase::GetTouchValue(int type, int /*index*/) {
  // The mask clears the low 16 bits, so types that differ only there share a case: 0x30005 is
  // handled as 0x30000.
  switch (type & ~0xFFFF) {
    case GameView::VALUE_KEY:
    case GameView::VALUE_PIVRAAD:
    case GameView::VALUE_AUTOEQUIP: return 0;
    case GameView::VALUE_QUALITY: return AppData::GetInstance()->Get_qualityDraw();
    case GameView::VALUE_GAMESPEED: return GameInts()[AppData::SAVEI_GAME_SPEED];
    case GameView::VALUE_BGM_VOLUME: return SystemInts()[AppData::SYSSAVEI_BGM_LEVEL];
    case GameView::VALUE_SE_VOLUME: return SystemInts()[AppData::SYSSAVEI_SE_LEVEL];
    case GameView::VALUE_CURRENCY: return SystemInts()[AppData::SYSSAVEI_CURRENCY];
    case GameView::VALUE_ORIENTATION: return SystemInts()[AppData::SYSSAVEI_SCREEN_ORIENTATION];
    case GameView::VALUE_USERGENDER:
      return game::UserData::GetInstance()->Get_paramValue(game::UserData::PARAMI_PRESIDENT_GENDER);
    case GameView::VALUE_CONFIG_MASK:
      return game::UserData::GetInstance()->Get_paramValue(
          game::UserData::PARAMI_CONFIG_NOTDRAWMASK);
    default:
      // An unknown type throws only when Config::PRINT is on; otherwise it reads as 0.
      if (pivra::common::cfg::Config::PRINT) Unknown("getTouchValue()", type);
      return 0;
  }
}

void MyFormBase::SetTouchValue(int type, int value) {
  const auto apdat = AppData::GetInstance();
  switch (type & ~0xFFFF) {
    case GameView::VALUE_KEY: canvas_->KeyClick(Bit(value)); return;
    case GameView::VALUE_SELECT:
    case GameView::VALUE_PIVRAAD:
    case GameView::VALUE_AUTOEQUIP: return;
    case GameView::VALUE_QUALITY:
      // The quality must be stored before the filter is set, because Is_qualityDraw is asked for
      // the result.
      apdat->Set_qualityDraw(value);
      canvas_->SetLinearFilterEnable(apdat->Is_qualityDraw());
      DrawAllForms();
      return;
    case GameView::VALUE_GAMESPEED: GameInts()[AppData::SAVEI_GAME_SPEED] = value; return;
    case GameView::VALUE_BGM_VOLUME:
      SetVolumeLevel(AppData::SYSSAVEI_BGM_LEVEL, SoundPlayer::TYPE_BGM, value);
      return;
    case GameView::VALUE_SE_VOLUME:
      // A new level plays the decide sound as a sample of it.
      if (SetVolumeLevel(AppData::SYSSAVEI_SE_LEVEL, SoundPlayer::TYPE_SE, value)) {
        apdat->PlaySe(RESSOUND_SND_SE_06_DECIDE);
      }
      return;
    case GameView::VALUE_CURRENCY: {
      SystemInts()[AppData::SYSSAVEI_CURRENCY] = value;
      // The game form may not exist when the currency changes, so its fields are reset only if it
      // does. The redraw calls below run either way.
      if (apdat->frmGame_) {
        auto& town = *apdat->frmGame_;
        town.offYear_ = town.offMonth_ = town.offHour_ = town.offSeason_ = -1;
        town.offMoney_ = -1;
      }
      DrawAllForms();
      GameForm::Set_allDraw(2);
      return;
    }
    case GameView::VALUE_ORIENTATION: {
      // With ADMOB_ENABLE on, the setting is neither stored nor applied.
      if (cfg::MyConfig::ADMOB_ENABLE) return;
      SystemInts()[AppData::SYSSAVEI_SCREEN_ORIENTATION] = value;
      // A value of -1 is passed on as it is; for any other value the application gets its own
      // current orientation, not the stored value.
      app_->SetOrientation(value == -1 ? -1 : app_->GetOrientation());
      DrawAllForms();
      if (const auto surfaces = canvas_->GetSurfaceManager()) surfaces->CheckScreenRotation(true);
      return;
    }
    case GameView::VALUE_USERGENDER:
      game::UserData::GetInstance()->Set_paramValue(game::UserData::PARAMI_PRESIDENT_GENDER, value);
      return;
    case GameView::VALUE_CONFIG_MASK:
      // The mask is stored first, since Change_config_maskDrawOnOff is given no argument and
      // cannot learn the new value from this call.
      game::UserData::GetInstance()->Set_paramValue(game::UserData::PARAMI_CONFIG_NOTDRAWMASK,
                                                    value);
      data::CharacterData::Change_config_maskDrawOnOff();
      return;
    default:
      if (pivra::common::cfg::Config::PRINT) Unknown("setTouchValue()", type);
      return;
  }
}

}  // namespace quilmar::form
