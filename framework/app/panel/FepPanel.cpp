/*
 * Hands the panel's texts to the device's input panel and brings back the answer, either blocking
 * through Show or polled through Start and Update. Both ways end in TakeResult, and both need a
 * label, a text box and two buttons added beforehand. During polled input the shared current_
 * reference owns the panel.
 */
#include "framework/app/panel/FepPanel.h"

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::panel {

using common::cfg::Config;
using native::PivraPlugin;

namespace {

// The bridge asks for the current panel on whichever thread wants the screen's size.
std::mutex currentMutex;
Ref<FepPanel> current_;

// The old panel is returned, so its last reference is released after the lock is.
Ref<FepPanel> ExchangeCurrent(Ref<FepPanel> panel) {
  const std::lock_guard lock(currentMutex);
  return std::exchange(current_, std::move(panel));
}

}  // namespace

Ref<FepPanel> FepPanel::Current() {
  const std::lock_guard lock(currentMutex);
  return current_;
}

void FepPanel::ClearCurrent() { ExchangeCurrent(nullptr); }

bool FepPanel::IsSimpleChara(char16_t c) {
  // Printable ASCII and the half-width katakana block.
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

int FepPanel::GetStringLength(const String& text) {
  // Counts everything as 2, then takes 1 back for each half-width character: "abあ" gives 6 - 2 =
  // 4.
  return 2 * text.Length() - static_cast<int>(std::ranges::count_if(text, IsSimpleChara));
}

void FepPanel::Add(const Ref<Component>& component) {
  if (const auto label = component.As<Label>()) label_ = label;
  if (const auto textBox = component.As<TextBox>()) text_ = textBox;
  // The first button added fills btn1_; later ones go to btn2_.
  if (const auto button = component.As<Button>()) (btn1_ ? btn2_ : btn1_) = button;
}

void FepPanel::Show() {
  if (Config::PRINT) {
    util::Log::Info(
        "入力パネルはiPhone対応に向けて処理をブロックさせず、jvq.paenl.MainPanel.Show() "
        "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  }
  TakeResult(PivraPlugin::ShowFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_,
                                       btn2_->label_, text_->maxLength_));
}

void FepPanel::Start() {
  ExchangeCurrent(RefTo(this));
  delay_ = 2;
  PivraPlugin::StartFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_,
                             btn2_->label_, text_->maxLength_);
}

bool FepPanel::Update() {
  // With delay_ at 2, the editor skips the first poll and asks the bridge from the second on.
  if (Config::MORLA_EDITOR && --delay_ > 0) return false;
  if (!PivraPlugin::IsFepPanelFinish()) return false;
  // This may be the last owner, and the action is still to run.
  const Ref<FepPanel> keepAlive = ExchangeCurrent(nullptr);
  // Runs after current_ was cleared, so an action that starts another panel keeps its
  // registration.
  TakeResult(PivraPlugin::GetFepPanelResult());
  return true;
}

void FepPanel::TakeResult(const Array<String>& result) {
  // Stored before the action runs, so the action can read the new text. The presence of result[0]
  // decides which button counts as pressed.
  text_->text_ = result[1];
  ComponentAction(result[0] ? btn1_ : btn2_, BUTTON_PRESSED, 0);
}

}  // namespace pivra::morla::panel
