/*
 * Covers the start of the game with a black screen and steps through states until STATE_READY
 * hands over to nextForm_ and pops. Update raises frame_ and acts on state_; ChangeState sets
 * frame_ to zero, so a state measures its own time. A state that asks the player needs two passes:
 * one pushes a dialog and keeps it in dialogForm_, the next takes the answer and clears it.
 * STATE_RESUMECHECK stands apart: it waits until Run has cleared th_, then leaves without using
 * nextForm_.
 */
#include "framework/app/builtin/SplashForm.h"

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/builtin/FormLook.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/Trophy.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Prefbox.h"

namespace pivra::morla::form {
namespace {

using native::PivraPlugin;
using R::Library::Pivralib;
using ui::Dialog;
using ui::Graphics;
using util::Log;

constexpr int SPLASH_FRAMES = 60;
constexpr int AUTOSAVE_NOTICE_FRAMES = 120;
constexpr int BLANK_FRAMES = 3;
constexpr float GAME_OUTLINE_WIDTH = 0.5f;

}  // namespace

bool SplashForm::Init() {
  LibraryFormBase::Init();
  ChangeState(STATE_SPLASHWAIT);
  SetSoftLabel("", "");
  // The setting is static in Graphics and outlives this form, so the old value is kept for Finish.
  saveAutoTextLayout_ = Graphics::IsAutoTextLayout();
  Graphics::SetAutoTextLayout(false);
  isInit_ = true;
  return true;
}

bool SplashForm::Finish() {
  LibraryFormBase::Finish();
  SetSoftLabel("", "");
  // Without an Init before it there is no saved value to put back.
  if (isInit_) Graphics::SetAutoTextLayout(saveAutoTextLayout_);
  return true;
}

void SplashForm::ChangeState(State state) {
  frame_ = 0;
  state_ = state;
}

void SplashForm::SetTrophyData(int trophyMax) {
  util::Trophy::SetData(trophyMax);
  // A trophyMax of -1 asks for the skip, which counts only in debug builds. There it sticks: a
  // later call with 50 leaves it on.
  trophySkip_ = common::cfg::Config::DEBUG && (trophySkip_ || trophyMax == -1);
}

void SplashForm::Run() {
  // Cleared after tagChange_ has been written, because CheckCloud goes by tagChange_ as soon as
  // th_ is false.
  Finally ended([&] { th_ = false; });
  tagChange_ = PivraPlugin::iCloudCheckUpdateSync();
}

void SplashForm::Ask(int type, const String& message) {
  dialogForm_ = MakeRef<DialogForm>(type, LT("メッセージ"), LT(message));
  Push(dialogForm_);
}

// Needs a dialogForm_ that is set, so callers test it first. Clearing it keeps a later pass from
// taking the same answer twice.
bool SplashForm::TakeYes() {
  return std::exchange(dialogForm_, nullptr)->result_ == Dialog::BUTTON_YES;
}

bool SplashForm::Update() {
  LibraryFormBase::Update();
  frame_++;
  switch (state_) {
    case STATE_SPLASHWAIT:
      // frame_ has already been raised, so 60 updates are spent here and the 61st moves on.
      if (frame_ <= SPLASH_FRAMES) break;
      ChangeState(STATE_READY);
      Graphics::SetOutlineWidth(GAME_OUTLINE_WIDTH);
      break;
    case STATE_FADEIN:
      if (frame_ > FADE_MAX) ChangeState(STATE_TROPHYINIT);
      break;
    case STATE_TROPHYINIT: InitTrophies(); break;
    case STATE_CHECKBROKEN:
      // Without a dialog the start simply goes on. With one, yes leads to STATE_RESTORE and no to
      // the question in STATE_RESTART.
      ChangeState(!dialogForm_ ? STATE_READY : TakeYes() ? STATE_RESTORE : STATE_RESTART);
      break;
    case STATE_CHECKSPACE:
    case STATE_CLOUDLOAD:
    case STATE_CLOUDWAIT: ChangeState(STATE_READY); break;
    case STATE_RESTART:
      if (dialogForm_) {
        // A no leads to STATE_EXITGAME, whose notice returns here once it is closed. The player
        // thus circles between the two until the answer is yes.
        ChangeState(TakeYes() ? STATE_READY : STATE_EXITGAME);
      } else {
        Ask(Dialog::DIALOG_YESNO, "破損したセーブデータを削除して<br>ゲームを開始しますか？");
      }
      break;
    case STATE_RESTORE:
      // Any answer will do here: a dialog still held is dropped and leads to STATE_RESTART, and
      // without one the start goes on.
      ChangeState(std::exchange(dialogForm_, nullptr) ? STATE_RESTART : STATE_READY);
      break;
    case STATE_AUTOSAVE:
      if (frame_ > AUTOSAVE_NOTICE_FRAMES) ChangeState(STATE_READY);
      break;
    case STATE_READY:
      formManager_->ChangeCurrentForm(nextForm_);
      Pop();
      break;
    case STATE_EXITGAME:
      if (std::exchange(dialogForm_, nullptr)) {
        ChangeState(STATE_RESTART);
      } else {
        Ask(Dialog::DIALOG_INFO, "ゲームを終了してください。");
      }
      break;
    case STATE_ARCADESPLASH: EndArcadeSplash(); break;
    case STATE_RESUMECHECK: CheckCloud(); break;
    default: break;
  }
  return true;
}

void SplashForm::InitTrophies() {
  Log::Info(String("trophySkip_(") + trophySkip_ + ")");
  if (!trophySkip_) {
    Log::Info("PivraPlugin.TrophyInitialise[Start]");
    util::Trophy::Initialise();
    Log::Info("PivraPlugin.TrophyInitialise[End]");
  }
  // Reached with or without the trophies, so a skip does not hold up the start.
  ChangeState(STATE_CHECKBROKEN);
}

void SplashForm::EndArcadeSplash() {
  // Asked again on each update; the state stays as it is until the plugin reports the end.
  if (!PivraPlugin::IsEndArcadeSplash()) return;
  ChangeState(STATE_CLOUDLOAD);
  Graphics::SetOutlineWidth(GAME_OUTLINE_WIDTH);
  io::Prefbox::SetInt(PREF_ARCADE_DISP, 1);
  io::Prefbox::Save();
}

void SplashForm::CheckCloud() {
  // An answered dialog comes first, or it would be pushed anew. Then comes a check still running,
  // and tagChange_ is read last, as it is not settled while th_ is set.
  if (dialogForm_) {
    // Yes removes all forms, any other answer closes just this one.
    TakeYes() ? formManager_->RemoveAllForms() : Pop();
  } else if (th_) {
    if (!IsPushSoftLabel(SOFTLABEL_CANCEL)) return;
    th_ = false;
    Pop();
  } else if (tagChange_) {
    Log::Info("STATE_RESUMECHECK    Change Dialog");
    dialogForm_ =
        MakeRef<DialogForm>(Dialog::DIALOG_YESNO, LT("メッセージ"), LT(ICLOUD_UPDATE_MESSAGE),
                            LT(ICLOUD_YES_RECEIVE) + "," + LT(ICLOUD_NO_CONTINUE), true);
    dialogForm_->SetDrawBG(false);
    Push(dialogForm_);
  } else {
    Log::Info("STATE_RESUMECHECK    No Change Pop");
    Pop();
  }
}

void SplashForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  const int w = view_->GetGameWidth();
  const int h = view_->GetGameHeight();
  g.FillRect(0, 0, w, h, Graphics::BLACK);

  if (state_ == STATE_RESUMECHECK) return Pivralib::DrawConnectingAnim(g, w / 2, h / 2 + 12);
  // The splash stays black until frame_ reaches 3; other states show the mascot at once.
  if (state_ != STATE_SPLASHWAIT || frame_ >= BLANK_FRAMES) DrawMascot(g, w, h);

  if (state_ == STATE_AUTOSAVE) {
    g.PushFont(10);
    Finally popFont([&] { g.PopFont(); });
    g.DrawString2(
        "このゲームはオートセーブに対応しています。<br><br>"
        "このアイコンが表示されている間は<br>電源を切らないでください。",
        w / 2, h / 2 - 12, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, Graphics::WHITE);
  } else if (state_ == STATE_FADEIN) {
    // Painted after the mascot, so that the whole picture emerges as the black goes from 255 to 0
    // over FADE_MAX frames.
    g.SetColor(0, 0, 0, graph::Graph::Easing(255, 0, FADE_MAX, frame_, 0));
    g.FillRect(0, 0, w, h);
  }
}

void SplashForm::DrawMascot(Graphics& g, int w, int h) {
  Pivralib::Pivrakun()->Draw(g, w - 24, h - 8);
  g.SetColor(Graphics::WHITE);
  // Anchored by its right edge, so a longer translation grows to the left and its end stays 24
  // units left of the mascot's drawing point.
  g.DrawStringBold(LT("システム準備中"), w - 48, h - 14, look::INK_COLOR,
                   Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
}

}  // namespace pivra::morla::form
