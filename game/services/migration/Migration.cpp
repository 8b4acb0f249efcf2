/*
 * Keeps the record of a data move and covers a host screen while that move is started or complete.
 * The host calls Update and Draw; Update pushes MigrationForm workers that ask the service to
 * cancel or to report the state, and those workers write the answer back through the shared
 * MyMigration, where a later Update finds it. Write and Load turn the record into bytes and back,
 * and the button's two methods lead to the page where a move begins.
 */
#include "game/services/migration/Migration.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/client/PivraBase.h"
#include "game/screens/GameView.h"
#include "game/services/migration/MigrationForm.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/ServiceButton.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::migration {

namespace ui {

using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Matrix;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::Language;
using pivra::morla::util::SecureProperty;
using pivra::morla::util::TimeUtil;
using quilmar::form::MyFormBase;
using quilmar::form::SubForm;
using quilmar::main::AppData;
using quilmar::system::form::MigrationForm;
using R::Library::Pivralib;

Migration::Migration() : migSave_(NewRecord()) {}

Ref<SecureProperty> Migration::NewRecord() {
  Array<int> ints(MIGSAVEI_END);
  ints[MIGSAVEI_MIGRATION_VER] = 100;
  // State -1 is neither started nor complete, so a fresh record puts no overlay on the host.
  ints[MIGSAVEI_MIGRATION_STATE] = -1;
  ints[MIGSAVEI_FORCE_MIGRATION] = 0;
  return MakeRef<SecureProperty>(
      Array<Ref<SecureProperty>>(MIGSAVEP_END), ints, Array<int64_t>(MIGSAVEL_END),
      Array<String>::Filled(MIGSAVES_END, ""), Array<Bytes>(MIGSAVEB_END));
}

void Migration::Init() {
  app_ = IApplication::instance_;
  fm_ = FormManagerBase::GetInstance();
  apdat_ = AppData::GetInstance();
}

// Reads the shared MyMigration, not the object at hand. A completed move counts as well, since
// this device then stays closed to play.
bool Migration::IsMigrationStarted() {
  const int state = MyMigration::GetInstance()->GetState();
  return state == pivra::morla::system::PivraBase::MIGRATION_START ||
         state == pivra::morla::system::PivraBase::MIGRATION_COMPLETE;
}

bool Migration::Update(MyFormBase& form) {
  if (dialog_) {
    // Taken out before it is read, so one answer is handled once. Result 0 is the first button,
    // yes.
    const Ref<SubForm> dialog = std::exchange(dialog_, nullptr);
    if (dialog->dialogId_ == DLGID_MIG_CANCEL && dialog->result_ == 0) {
      form.Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, GetCode()));
    }
  }
  if (!IsMigrationStarted()) return true;
  const auto hub = AppData::GetInstance();
  form.canvas_->SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                             AppData::softLabels_[CANCEL_SOFT_KEY]);
  if (hub->IsPushSoftLabel(CANCEL_SOFT_KEY)) {
    // A forced migration is cancelled without asking.
    if (GetForce() == 1) {
      form.Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_CANCEL, GetCode()));
    } else {
      const Ref<SubForm> question =
          SubForm::MakeDialog(MyFormBase::LT("データ移行を中止します"),
                              MyFormBase::LT("はい") + "\t" + MyFormBase::LT("いいえ"), 1);
      question->dialogId_ = DLGID_MIG_CANCEL;
      dialog_ = question;
      hub->Push(question);
    }
    return true;
  }
  // The first pass only starts the clock. With a start at 5,000, a check goes out once the time is
  // past 15,000, and only while the host is the top form, so no worker is stacked on a dialog or
  // on another worker.
  const int64_t now = TimeUtil::GetTimeMillis();
  if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
  if (form.Is_topForm() && now - migrationCheckTime_ > CHECK_INTERVAL_MS) {
    migrationCheckTime_ = now;
    form.Push(MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_STATE, GetCode()));
  }
  return false;
}

bool Migration::Draw(Graphics& g) {
  if (!IsMigrationStarted()) return true;
  const auto view = surface::GameView::GetInstance();
  const int x = view->GetGameWidth() / 2;
  // For a game height of 240, b is 40 and the panel reaches from 160 to 240.
  const int b = (view->GetGameHeight() - 160) / 2;
  g.SetColor(255, 255, 255);
  // Two nested boxes, the inner one set in by 2 pixels, leave a white border.
  MigrationForm::FillArcRect(g, x - 105, b + 120, 210, 80, 3);
  g.SetColor(0, 60, 120);
  MigrationForm::FillArcRect(g, x - 103, b + 122, 206, 76, 2);
  const String text =
      GetState() == pivra::morla::system::PivraBase::MIGRATION_START
          ? Language::LT(
                "移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co="
                "255,255,0><0></co>』",
                GetCode())
          : Language::LT(
                "データの移行が完了しました。\nこちらのデータではもう遊べません。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』",
                GetCode());
  TextLayout::Draw(g, text, x - 100, b + 125, 200, 70, Graphics::WHITE, 6,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  return true;
}

void Migration::DrawButton(Graphics& g, int x, int y) {
  const Ref<pivra::morla::ui::Seb> icon = Pivralib::ButtonMigration();
  // Kind and value must match what OnTouchEvent compares.
  DrawServiceButton(g, x, y, icon, 0, icon, BUTTON_KIND, BUTTON_VALUE);
}

// True means the event was not for this button. Other events on it are consumed too, but just the
// release opens the page.
bool Migration::OnTouchEvent(const TouchEvent& e) {
  if (!e.component || e.component->id != BUTTON_KIND || e.component->value != BUTTON_VALUE) {
    return true;
  }
  if (e.type == TouchEvent::TYPE_UP) {
    if (const auto forms = FormManagerBase::GetInstance()) {
      forms->Push(MigrationForm::CreateMigration());
    }
  }
  return false;
}

Bytes Migration::Write() {
  // Stamped at every write, over whatever version Load brought in.
  migSave_->ints[MIGSAVEI_MIGRATION_VER] = MIGRATION_VER;
  const auto client = pivra::morla::system::PivraBase::GetInstance();
  if (!client->Check(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA)) {
    client->On(PivraService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  }
  return migSave_->ToByteArray();
}

void Migration::Load(const Bytes& data) {
  // Loaded aside first: if Load throws, the current record stays.
  const Ref<SecureProperty> record = NewRecord();
  record->Load(data);
  migSave_ = record;
}

}  // namespace ui

Ptr<MyMigration> MyMigration::GetInstance() {
  // Lives as long as the program.
  static const Ref<MyMigration> made(std::shared_ptr<MyMigration>(new MyMigration()));
  return made;
}

void MyMigration::Init() {
  Migration::Init();
  // Set after the base Init, replacing the default index.
  CANCEL_SOFT_KEY = SOFT_LABEL_CANCEL;
}

}  // namespace quilmar::system::migration
