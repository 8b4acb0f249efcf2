#pragma once

#include <memory>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/subscreens/SubForm.h"
#include "tests/support/MachineTest.h"

namespace test {

// A bare main screen under the sub-screens: the town's form id, and nothing else.
class MainScreen : public pivra::morla::form::FormBase {
 public:
  explicit MainScreen(int id) : FormBase(id) {}
  String GetTypeName() const override { return "MainScreen"; }
  bool Update() override {
    updates++;
    return true;
  }
  int updates = 0;
};

// The application under the game's forms: it pushes the main screen, runs the form manager, and
// ends its repaints without painting, since the hub has no packs to draw with.
class FormsRoot : public pivra::morla::ui::IApplication {
 public:
  explicit FormsRoot(Ref<MainScreen> main) : main_(std::move(main)) {}
  void OnStart() override { quilmar::form::FormManager::GetInstance()->Push(main_); }
  void OnUpdate() override { quilmar::form::FormManager::GetInstance()->Execute(); }
  void OnDraw() override {
    const auto forms = quilmar::form::FormManager::GetInstance();
    forms->DrawSkip();
    forms->OnDraw();
  }
  void OnDestroy() override { quilmar::form::FormManager::GetInstance()->RemoveAllForms(); }

 private:
  Ref<MainScreen> main_;
};

// The game's form manager on a headless machine, stepped frame by frame without drawing, with
// the hub made but not loaded. Sub-screens are pushed over a main screen and driven by keys.
class SubScreenMachine : public MachineTest {
 protected:
  using SubForm = quilmar::form::SubForm;
  using Canvas = pivra::morla::ui::Canvas;

  explicit SubScreenMachine(int mainFormId = quilmar::main::AppData::FORMID_GAME)
      : MachineTest({.packageFolder = "/nonexistent"}), main(MakeRef<MainScreen>(mainFormId)) {
    host_ = std::make_unique<pivra::morla::host::Host>(
        [this] { return Ref<pivra::morla::ui::IApplication>(MakeRef<FormsRoot>(main)); }, plugin_);
    quilmar::main::AppData::canvas_ = Canvas::GetInstance();
    quilmar::main::AppData::GetInstance();
    Step(1);
    // Without packs the hub finds no surfaces; the sub-screens do without them.
    TakeErrors();
  }
  ~SubScreenMachine() override {
    SubForm::effect_.RemoveAllElements();
    host_.reset();
    // A closing sub-screen asks the town for a redraw, which is not written yet.
    for (const String& error : TakeErrors()) {
      if (!error.Contains("GameForm::Set_allDraw")) ADD_FAILURE() << "Logged error: " << error;
    }
  }

  // The hub with a new game record and system record, and the sub-screens bound to it.
  static Ptr<quilmar::main::AppData> HubWithNewRecords() {
    using quilmar::main::AppData;
    const Ptr<AppData> hub = AppData::GetInstance();
    hub->save_ = AppData::NewGameRecord();
    hub->sysSave_ = AppData::NewSystemRecord();
    SubForm::Setting();
    return hub;
  }
  // An item table of one bare item 0, which wrestlers wear in every slot.
  static void GiveBareItem(quilmar::main::AppData& hub) {
    const auto bare = MakeRef<quilmar::data::ItemData>();
    bare->paramAdd_ = Array<int>(quilmar::data::CharacterData::PARAMID_MAX);
    hub.itemData_ = Array<Ref<quilmar::data::ItemData>>({bare});
  }

  // Frames of the form manager, at its 20 a second.
  void Step(int frames) {
    for (int i = 0; i < frames; i++) {
      Advance(50);
      host_->Step();
    }
  }
  // A key pressed for the next frame.
  void Press(int key) { Canvas::GetInstance()->KeyClick(key); }
  // A click and the frame after it, in which the key is up again.
  void PressAndStep(int key) {
    Press(key);
    Step(2);
  }
  void Push(const Ref<SubForm>& form) { quilmar::form::FormManager::GetInstance()->Push(form); }
  Ref<pivra::morla::form::FormBase> Top() {
    return quilmar::form::FormManager::GetInstance()->GetTopForm();
  }
  bool OnStack(const Ref<SubForm>& form) {
    const auto manager = quilmar::form::FormManager::GetInstance();
    return manager->GetFormIndex(form.get()) >= 0 &&
           form->GetProcessMode() != pivra::morla::form::FormBase::MODE_FINISH;
  }

  Ref<MainScreen> main;

 private:
  Ref<pivra::morla::native::ScriptedPlugin> plugin_ =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
  std::unique_ptr<pivra::morla::host::Host> host_;
};

}  // namespace test
