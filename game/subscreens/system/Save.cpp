// The save screen (type 11): a manual save with its progress, result and error log; and the
// review prompt (type 38), which records the review, saves and opens the store page.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/lib/Lib.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/town/GameUtil.h"
#include "slots/common.h"
#include "slots/event.h"

namespace quilmar::form {

using game::GameUtil;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::Log;

namespace {

// Update_type_save goes through these in order, one step per update: the text is put up, the save
// runs, and then the screen waits in the last state for a key.
constexpr int SAVESTATE_SHOWN = 0, SAVESTATE_SAVING = 1, SAVESTATE_DONE = 2;
// One failed save keeps this much of the error log.
constexpr int SAVE_ERROR_LOG_MAX = 1024;

void Init_type_save(SubForm& f) { f.InitDialog(SubForm::LT("ゲームセーブ中"), ""); }

// Runs the save inside a single update. Success and failure both replace f.text_ and end in
// SAVESTATE_DONE, so the player can close the screen either way.
void RunSave(SubForm& f) {
  auto& hub = *f.apdat_;
  try {
    hub.SaveGame(false, true);
    f.text_ = SubForm::LT("ゲームセーブ完了");
  } catch (const Exception& error) {
    if (cfg::MyConfig::PRINT) Log::Error("SubForm: the game could not be saved", error);
    f.text_ = SubForm::LT("セーブに失敗しました【<0>】", String::Of(hub.saveLine_)) +
              String(error.what());
    // f.text_ has to be set before this, because the log entry contains it.
    hub.AppendErrorLog(String(error.what()) + ":" + f.text_, SAVE_ERROR_LOG_MAX);
    try {
      // The inner try matters: an exception leaving here would skip the last line, and saveState_
      // would remain SAVESTATE_SAVING.
      hub.WriteSystem();
    } catch (const Exception&) {
      // The message already tells of the failure; the log stays in memory for the next write.
    }
  }
  f.saveState_ = SAVESTATE_DONE;
}

void Update_type_save(SubForm& f) {
  switch (f.saveState_) {
    case SAVESTATE_SHOWN:
      // One frame shows the saving text before the save holds up the frame.
      f.saveState_ = SAVESTATE_SAVING;
      break;
    case SAVESTATE_SAVING: RunSave(f); break;
    default:
      if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU) ||
          f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        FormManagerBase::GetInstance()->Pop(nullptr);
      }
      break;
  }
}

// ---- The review prompt

constexpr FixedArray<int, 7> REVIEW_CAST{5, 10, 0, 1, 3, 7, 8};

void Draw_review(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  // Drawn from back to front: window, box, picture, confetti, stars and cast, so each later layer
  // covers the earlier ones.
  hub.Draw_window_wrestling(g, 220, 177, SubForm::LT("イベント"), 21, 0);
  hub.Draw_box(g, 16, 140, 208, 30);
  const auto main = hub.resEvent_->img[RESEVENT_IMG_EVENT_MAIN01];
  g.DrawImage(main, 30, 56);
  SubForm::Draw_confetti(g, 30, 56, main->GetWidth(), main->GetHeight(), f.frame2_, 0, false);
  const auto back = hub.resEvent_->img[RESEVENT_IMG_RANKUP_BACK01];
  g.DrawImage(back, 120 - back->GetWidth() / 2, 59);
  const int rank = f.udat_->Get_townRank();
  for (int i = 0; i < rank; i++) {
    // The row of stars is centred on x 120 at a spacing of 13: rank 3 gives 107, 120 and 133. Rank
    // 0 draws none.
    hub.resCom_->DrawSeb(g, 120 - 13 * (rank - 1) / 2 + 13 * i, 66, RESCOM_SEB_RANKUP_STAR, 0);
  }
  // A cycle of 26 frames: the cast stands for t 0 to 9 and hops for t 10 to 25, which feeds 0 to
  // 15 into the 16-frame parabola.
  const int t = Mod(f.frame2_, 26);
  const bool hop = t >= 10;
  const int ay = hop ? static_cast<int>(GameUtil::GetParabolaValue(8, 16, t - 10, true)) : 0;
  for (int k = 0; k < REVIEW_CAST.Length(); k++) {
    // The 6 is the last index of REVIEW_CAST, so it must change with the table's length. The first
    // figure stands at x 53, the last at 187.
    const int x = GameUtil::RateConvert(k, 0, 6, 53, 187, true);
    // The shadow stays at y 128 while the figure is lifted by ay, which makes the hop readable.
    game::Character2::Draw_charaShadow_insert(g, x, 128, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, REVIEW_CAST[k], 0, 1, hop ? 1 : 0, x, 128 - ay);
  }
  SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("レビューをよろしくお願いします！"), 120,
                                            149, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER,
                                            198, 7);
  f.Draw_systemButton1_select(g, 73, 174, SubForm::LT("レビューする！"), 87, 0, f.select_ == 0);
  f.Draw_systemButton1_select(g, 169, 174, SubForm::LT("また今度！"), 87, 1, f.select_ == 1);
}

// Works in two stages held in page_: the choice first, then the store page once the save screen is
// gone.
void Update_review(SubForm& f) {
  if (f.page_ == 1) {
    // The save screen above has closed.
    const String package = cfg::MyConfig::PACKAGE_NAME;
    if (AppData::IsAmazon()) {
      quilmar::ext::util::Lib::OpenAmazonStoreBrowser(package, package, "review");
    } else {
      quilmar::ext::util::Lib::OpenGooglePlayBrowser(package, package, "review");
    }
    f.Pop();
    return;
  }
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) ||
      f.canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    // With two buttons, left and right do the same: 0 becomes 1 and 1 becomes 0.
    f.select_ = 1 - f.select_;
  }
  if (!f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  if (f.select_ == 1) {
    f.Pop();
    return;
  }
  // Set before the push, so that the next update opens the store even when the save screen could
  // not open and the error was only logged.
  f.page_ = 1;
  // Recorded before the save screen is pushed, so the flag is already in sysSave_ when the save
  // runs.
  f.apdat_->sysSave_->ints[AppData::SYSSAVEI_REVIEWED] = 1;
  try {
    f.Push(MakeRef<SubForm>(SubForm::TYPE_SAVE));
  } catch (const Exception& error) {
    Log::Error("SubForm: the save screen of the review could not open", error);
  }
}

}  // namespace

namespace subform {

// A const at namespace scope is private to its source file by default; extern lets other files
// link to it.
extern const ScreenOps kSave{Init_type_save, [](SubForm& f, Graphics& g) { f.Draw_type_dialog(g); },
                             Update_type_save};
extern const ScreenOps kReview{nullptr, Draw_review, Update_review};

}  // namespace subform

}  // namespace quilmar::form
