// The whole game on a headless machine, booted to its title, with a new game started in slot 0
// and played frame by frame; every window that the game opens over the town is read through with
// the select key, as a player would.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/TenantData.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameForm.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"
#include "platform/Input.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/MachineTest.h"

namespace test {

// The key that the framework reads as the right soft key.
inline platform::KeyCode SoftRight() {
  return pivra::morla::ui::Canvas::ShiftIsSoftKey() ? platform::KeyCode::RightShift
                                                    : platform::KeyCode::X;
}

// The key that the framework reads as the left soft key, the town's Save.
inline platform::KeyCode SoftLeft() {
  return pivra::morla::ui::Canvas::ShiftIsSoftKey() ? platform::KeyCode::LeftShift
                                                    : platform::KeyCode::Z;
}

// The town's first facility of the kind that `is` picks out, or none.
template <typename Pick>
Ref<quilmar::game::Tenant> FirstTenant(Pick is) {
  for (const auto& tenant : quilmar::game::UserData::GetInstance()->tenantList_) {
    if (is(*tenant->Get_tenantData())) return tenant;
  }
  return nullptr;
}

// The town's first facility whose first work kind is `wType1`, or none.
inline Ref<quilmar::game::Tenant> FirstTenantOfKind(int wType1) {
  return FirstTenant([wType1](const auto& data) { return data.wType1_ == wType1; });
}

class TownPlayTest : public MachineTest {
 protected:
  using AppData = quilmar::main::AppData;
  using FormManagerBase = pivra::morla::form::FormManagerBase;

  // Frames a key stays down, and then up: the game reads a press over more than one frame.
  static constexpr int KEY_FRAMES = 3;

  // At twice the game's logical size; pass Drawing::Real for pixels.
  explicit TownPlayTest(Drawing drawing = Drawing::Counted, const std::string& language = "en")
      : MachineTest({.width = 480, .height = 600, .graphics = drawing, .language = language}),
        host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
             player) {
    for (int frame = 0; frame < 3000 && !IsTop(AppData::FORMID_TITLE); frame++) host.Step();
    hub = AppData::GetInstance();
  }
  // The game ends with its process, its hub with it; the next test starts a game of its own, whose
  // hub takes the new canvas and forms.
  ~TownPlayTest() override {
    drawn_.reset();
    ReleaseGame();
    host.Quit();
    ForgetTheEndedGame();
  }

  // The persons, parties, facilities and the grid's nodes of the last game point at each other;
  // the links are cut before the hub lets go of them, as a new game does.
  void ReleaseGame() {
    if (!hub) return;
    for (const auto* list : {&hub->charaList_, &hub->guestList_, &hub->matchCharaList_,
                             &hub->matchGuestList_, &hub->zooVehicleList_}) {
      for (int i = 0; *list && i < list->Size(); i++) {
        if ((*list)[i]) (*list)[i]->Dispose();
      }
    }
    const auto& tenants = quilmar::game::UserData::GetInstance()->tenantList_;
    for (int i = 0; i < tenants.Size(); i++) tenants[i]->Release_links();
    quilmar::game::Map::ReleaseGrid();
  }

  static bool IsTop(int formId) {
    const auto forms = FormManagerBase::GetInstance();
    const auto top = forms ? forms->GetTopForm() : nullptr;
    return top && top->GetId() == formId;
  }

  // Whether a window of `type` stands over the town, on top or under another.
  static bool IsOpen(int type) {
    for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
      const auto* sub = dynamic_cast<const quilmar::form::SubForm*>(form.get());
      if (sub && sub->type_ == type) return true;
    }
    return false;
  }

  // As the new-game screen starts it, in save slot 0.
  void StartGame() {
    ASSERT_TRUE(IsTop(AppData::FORMID_TITLE)) << "the title never showed";
    hub->NewGame(0, "Iron Harbour", true);
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
    host.Step();
  }

  // Takes up the placing of another facility of `tenant`'s kind, unturned, as a pick in the Build
  // menu does.
  void StartPlacing(const quilmar::game::Tenant& tenant) {
    using quilmar::data::TenantData;
    TenantData::tenantBuildId = tenant.Get_tenantData()->id_;
    TenantData::tenantBuildRotate = 0;
    TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
    hub->frmGame_->ChangeState(quilmar::form::GameForm::STATE_BUILD);
  }

  // The type of the sub-screen on top, or -1 when the top window is none.
  static int TopType() {
    const auto* sub = dynamic_cast<const quilmar::form::SubForm*>(
        FormManagerBase::GetInstance()->GetTopForm().get());
    return sub ? sub->type_ : -1;
  }

  // Lets the game run with no key pressed for it.
  void Step(int frames) {
    for (int i = 0; i < frames; i++) {
      host.Step();
      TakeLoggedErrors();
    }
  }
  // Lets the game run until `ms` have passed on its clock since `from`.
  void StepUntil(int64_t from, int64_t ms) {
    while (java::lang::JSystem::CurrentTimeMillis() - from < ms) Step(1);
  }
  // Presses `key` for as long as the game reads a press, and lets `framesAfter` frames run after.
  void TapKey(platform::KeyCode key, int framesAfter = KEY_FRAMES) {
    machine.input().PostKey(key, true);
    Step(KEY_FRAMES);
    machine.input().PostKey(key, false);
    Step(framesAfter);
  }
  // A click of the mouse at (x, y), in the window's pixels from its bottom left: the button is held
  // down for `downFrames` frames, and `framesAfter` frames run after it is let go.
  void ClickAt(float x, float y, int downFrames = 2, int framesAfter = 0) {
    machine.input().PostMouseMove(x, y);
    Step(1);
    machine.input().PostMouseButton(0, true);
    Step(downFrames);
    machine.input().PostMouseButton(0, false);
    Step(framesAfter);
  }
  // The middle of a drawn text's area, in the window's pixels from its bottom left.
  static std::pair<float, float> Middle(const pivra::morla::graphics::RectangleF& area,
                                        int windowHeight) {
    return {(area.left + area.right) / 2, windowHeight - (area.top + area.bottom) / 2};
  }
  // The sub-screen on top, or none.
  static quilmar::form::SubForm* Top() {
    return dynamic_cast<quilmar::form::SubForm*>(
        FormManagerBase::GetInstance()->GetTopForm().get());
  }
  // Closes the windows over the town, each at once, and lets the town settle.
  void PopToTheTown() {
    for (int i = 0; i < 50 && !IsTop(AppData::FORMID_GAME) && Top(); i++) {
      Top()->Pop();
      Step(1);
    }
    Settle();
  }

  // Lets the game run; a window over the town gets the select key, until it closes.
  void Play(int frames) {
    for (int frame = 0; frame < frames; frame++) {
      // A window that select does not close, such as a list, gets its back key, the right
      // soft key, every other press from its third on.
      if (keyFrames_ == 0 && !IsTop(AppData::FORMID_GAME)) {
        const int pressed = presses_[FormManagerBase::GetInstance()->GetTopForm().get()]++;
        key_ = pressed >= 3 && pressed % 2 == 1 ? SoftRight() : platform::KeyCode::Return;
        machine.input().PostKey(key_, true);
        keyFrames_ = 2 * KEY_FRAMES;
      } else if (keyFrames_ == KEY_FRAMES) {
        machine.input().PostKey(key_, false);
      }
      if (keyFrames_ > 0) keyFrames_--;
      host.Step();
      TakeLoggedErrors();
    }
  }
  // Plays on until the town stands alone, its clock running.
  void Settle() {
    for (int frame = 0; frame < 2000 && (keyFrames_ > 0 || !IsTop(AppData::FORMID_GAME)); frame++) {
      Play(1);
    }
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME)) << "a window stays open over the town";
  }

  // Has the town open a "Type learned!" window for the promotion's first wrestler, with the first
  // type he has not learned: that type, or -1 where he has them all.
  int QueueTypeLearned() {
    const auto state = quilmar::game::UserData::GetInstance();
    const int wrestler = state->memberPlayerDataList_[0]->id_;
    for (int id = 0; id < hub->typeData_.Length(); id++) {
      if (hub->typeData_[id] &&
          !hub->characterData_[wrestler]->Is_learnTypeData(hub->typeData_[id])) {
        state->Regist_bonusReport(quilmar::game::UserData::BONUSREPORTTYPE_TYPELEARN, wrestler,
                                  Array<int>{id});
        return id;
      }
    }
    return -1;
  }

  // Books a singles bout of the promotion's first wrestler against `opponent` of `rival` and asks
  // for the match screen, as a match day does.
  void PushSinglesBout(const Ptr<quilmar::data::OrganizationData>& rival,
                       const Ptr<quilmar::data::CharacterData>& opponent) {
    const auto state = quilmar::game::UserData::GetInstance();
    state->Set_matchEntry_charaDataId(0, hub->characterData_[0]);
    state->Set_matchEntry_charaDataId(1, nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    state->Regist_matchEntry(rival, 1, opponent, nullptr, false);
    quilmar::game::MatchManager& director = *quilmar::game::MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    hub->Push(MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_CHANGE_FORM,
                                              AppData::FORMID_MATCH));
  }

  // The town's first rival, Riverside.
  static constexpr int RIVERSIDE = 1;
  // The data id of `rival`'s first wrestler.
  static int FirstWrestlerOf(const Ptr<quilmar::data::OrganizationData>& rival) {
    return rival->Get_belongCharaInfo(
        1, 0)[quilmar::data::OrganizationData::BELONGCHARAINFO_IDX_DATAID];
  }
  // Opens the booking's page of the first rival's first wrestler, as the opponent list does.
  void OpenFirstOpponent() {
    const auto rival = hub->organizationData_[RIVERSIDE];
    hub->Push(quilmar::form::booking::OpenOpponent(rival, FirstWrestlerOf(rival), 0));
  }

  // Books a singles bout of the promotion's first member against `rival`'s first wrestler.
  void BookSingles(const Ptr<quilmar::data::OrganizationData>& rival) {
    const auto state = quilmar::game::UserData::GetInstance();
    state->Set_matchEntry_charaDataId(0, state->memberPlayerDataList_[0]);
    state->Set_matchEntry_charaDataId(1, nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    state->Regist_matchEntry(rival, 1, hub->characterData_[FirstWrestlerOf(rival)], nullptr, false);
  }

  // Any logged error fails the test.
  void TakeLoggedErrors() {
    for (const String& error : TakeErrors()) ADD_FAILURE() << "logged: " << error.Utf8();
  }

  // Where the texts stand in the frame after `frames` more, a frame with no logged error.
  std::map<std::string, pivra::morla::graphics::RectangleF> TextsAfter(int frames) {
    for (int frame = 0; frame < frames; frame++) host.Step();
    DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    return texts.areas;
  }
  // The same, of the texts drawn on the screen only: the town behind a window may draw the same
  // name out of sight.
  std::map<std::string, pivra::morla::graphics::RectangleF> OnScreenTextsAfter(int frames) {
    class OnScreen : public DrawnTexts {
     public:
      void OnText(const Text& text) override {
        if (text.area.left >= 0 && text.area.top >= 0) DrawnTexts::OnText(text);
      }
    };
    for (int frame = 0; frame < frames; frame++) host.Step();
    OnScreen texts;
    host.Step();
    TakeLoggedErrors();
    return texts.areas;
  }
  // `screen` pushed over the town, with the word that a list seen for the first time opens with
  // read away; whether it then stands on top.
  bool OpenOverTheTown(const Ref<quilmar::form::SubForm>& screen) {
    hub->Push(screen);
    for (int frame = 0; frame < 10; frame++) host.Step();
    for (int frame = 0; frame < 600 && FormManagerBase::GetInstance()->GetTopForm() != screen;
         frame++) {
      if (frame % 10 == 0) {
        pivra::morla::ui::Canvas::GetInstance()->KeyClick(pivra::morla::ui::Canvas::KEY_SELECT);
      }
      host.Step();
    }
    return FormManagerBase::GetInstance()->GetTopForm() == screen;
  }
  // Pushes the window of `type` over the town, lets `frames` frames run and catches what the next
  // one draws. The catch listens on until the next call or the test's end.
  DrawnTexts& DrawnOnOpening(int type, int frames) {
    hub->Push(MakeRef<quilmar::form::SubForm>(type));
    for (int frame = 0; frame < frames; frame++) host.Step();
    drawn_.reset();
    drawn_.emplace();
    host.Step();
    return *drawn_;
  }

  // The blocks of the game record that the last save wrote.
  std::vector<Bytes> Blocks() const {
    std::vector<Bytes> blocks;
    for (int block = 0; block < AppData::SAVEB_NUM; block++) {
      blocks.push_back(hub->save_->bins[block].Clone());
    }
    return blocks;
  }

  // The title's slot panel on the manual save of a slot, as the player opens it.
  Ptr<quilmar::form::TitleForm> Title(int slot) {
    using quilmar::form::TitleForm;
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmTitle_);
    host.Step();
    hub->frmTitle_->ChangeState(TitleForm::STATE_SAVESLOT);
    hub->frmTitle_->selectSave_ = slot;
    hub->frmTitle_->selectSaveType_ = 1;
    return hub->frmTitle_;
  }

  // Quits as every way out of the town does (the quit question's "Yes", the system menu's quit,
  // a termination signal): with the slot's automatic save; then the title continues it, as the
  // next start of the game does, with a town screen of its own: only what the save holds goes on.
  void QuitAndContinue() {
    hub->frmGame_->Save_beforeQuit();
    const auto title = Title(0);
    hub->frmGame_ = MakeRef<quilmar::form::GameForm>();
    title->selectSaveType_ = 0;
    title->ContinueGame();
    host.Step();
    TakeLoggedErrors();
  }

  // The text of the window on top, or "(no window)".
  String TopText() const {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    const auto* sub = dynamic_cast<quilmar::form::SubForm*>(top.get());
    return sub ? sub->text_ : String("(no window)");
  }

  // Answers the questions the game asks, and keeps a record of them.
  Ref<pivra::morla::native::ScriptedPlugin> player =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
  pivra::morla::host::Host host;
  Ptr<AppData> hub;

 private:
  std::optional<DrawnTexts> drawn_;
  int keyFrames_ = 0;
  platform::KeyCode key_ = platform::KeyCode::Return;
  std::map<const void*, int> presses_;
};

// A town played and drawn for real in the language the test is run with, "en" or "ja".
class LanguageTownPlayTest : public TownPlayTest,
                             public ::testing::WithParamInterface<const char*> {
 protected:
  LanguageTownPlayTest() : TownPlayTest(Drawing::Real, GetParam()) {}

  bool English() const { return std::string(GetParam()) == "en"; }
};

}  // namespace test
