/*
 * Runs a one-line text prompt: it builds the controls, waits for a button, checks the text, and
 * either hands back a result or says why not and asks again. Init must come before either Show,
 * since it creates the controls and sets the limits that the checks read. Button presses arrive in
 * ComponentAction, which goes through RefusalOf to Accept or Refuse, and end_ tells whether the
 * panel is finished. blocking_ decides what reopens it: the loop in the blocking Show, or Start.
 * Show saves the canvas's soft labels and Close puts them back.
 */
#include "framework/app/panel/MainPanel.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"

namespace jvq::panel {

using namespace pivra::morla::panel;
using pivra::common::cfg::Config;
using pivra::common::cfg::Platforms;
using pivra::morla::ui::Dialog;
using pivra::morla::util::Language;

namespace {

// Up to this limit every character counts as one, in any language.
constexpr int SHORT_LIMIT = 3;
// Widens a row of maxLength letters w into the pixel limit: 14 letters of 10 pixels each allow
// about 182.
constexpr float WIDTH_ALLOWANCE = 1.3f;
constexpr int BACK_GUARD_MILLIS = 100;
constexpr const char* FORBIDDEN_PAIR = "';";
constexpr const char* CANNOT_USE = "システムの都合上 <0> は使えません";

int WidthOf(const String& text) { return pivra::morla::ui::Font().StringWidth(text); }

String LongestBeginning(const String& text, int maxWidth) {
  int length = 0;
  while (length < text.Length()) {
    // A high surrogate is taken together with the unit after it, so that the cut never falls
    // inside a character.
    const bool pair = (text[length] & 0xFC00) == 0xD800 && length + 1 < text.Length();
    const int longer = length + (pair ? 2 : 1);
    if (WidthOf(text.Substring(0, longer)) > maxWidth) break;
    length = longer;
  }
  return text.Substring(0, length);
}

String WithoutTrailingMarks(const String& text) {
  if (!text) return text;
  // For a text of marks alone find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves
  // the empty text.
  return String(text.Units().substr(0, text.Units().find_last_not_of(MainPanel::END_MARK) + 1));
}

bool IsBlank(const String& text) {
  String rest = WithoutTrailingMarks(text);
  while (rest.StartsWith("\b")) rest = rest.Substring(1);
  return rest.Trim().IsEmpty();
}

String Message(const String& source, const String& value = nullptr) {
  const String text = Language::TranslateText(source, true);
  return value ? pivra::morla::util::StringUtil::Replace(text, value) : text;
}

bool IsThai(const String& languageCode) {
  return languageCode && languageCode.ToLower().StartsWith("th");
}

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

bool MainPanel::IsSupportsLanguage() {
  // On that console a missing code still counts as supported, although Init shows the plain prompt
  // for it.
  return Config::Platform() != Platforms::NSwitch || !IsThai(Language::GetLanguageCode());
}

void MainPanel::Init(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  originalText_ = defaultText;
  maxLength_ = maxLength;
  inputMode_ = inputMode;
  if (itemName) itemName_ = itemName;
  // Sets both flags for every mode but KANA, so SetEndMark and SetTrim have to follow Init to
  // last.
  if (inputMode != TextBox::KANA) {
    endMark_ = false;
    trim_ = true;
  }
  maxWidth_ = ToInt(static_cast<float>(WidthOf(String(u'w', maxLength))) * WIDTH_ALLOWANCE);

  // That console's keyboard has no Thai letters to show a prompt in.
  const String code = Language::GetLanguageCode();
  const bool plainPrompt = Config::Platform() == Platforms::NSwitch && (!code || IsThai(code));
  AddControls(plainPrompt ? "Change Name" : label,
              Language::Japanese() ? defaultText : LongestBeginning(defaultText, maxWidth_));
}

void MainPanel::AddControls(const String& label, const String& shownText) {
  lbl1 = MakeRef<Label>(label);
  txtBox = MakeRef<TextBox>(shownText, 20, 1, TextBox::DISPLAY_ANY);
  txtBox->SetInputMode(inputMode_);
  txtBox->SetMaxLength(maxLength_);
  btn = MakeRef<Button>("決定");
  btn2 = MakeRef<Button>("戻る");
  // Read back once the mode and the limit are set, so that Accept compares with what the box
  // really holds.
  defaultText_ = txtBox->GetText();
  Add(lbl1);
  Add(txtBox);
  Add(btn);
  Add(btn2);
}

void MainPanel::SetProhibition(const Array<char16_t>& words) {
  // A null array empties the list, the four default characters included.
  prohibition_ = words ? words.Clone() : Array<char16_t>(0);
}

String MainPanel::Show(Ptr<Canvas> canvas) {
  SaveSoftLabels(canvas);
  blocking_ = true;
  end_ = false;
  for (FepPanel::Show(); !end_; FepPanel::Show()) pivra::morla::ui::IApplication::Sleep(1);
  return result_;
}

void MainPanel::Show(Ptr<Canvas> canvas, OnFinishMethod onFinishMethod) {
  // Saved before the labels are blanked, or Close would put back the blank ones.
  SaveSoftLabels(canvas);
  canvas->SetSoftLabel("", "", nullptr, nullptr);
  canvas->UpdateSoftLabel();
  blocking_ = false;
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();
}

void MainPanel::SaveSoftLabels(Ptr<Canvas> canvas) {
  bkCanvas_ = canvas;
  for (int i = 0; i < bkSoftLabels_.Length(); i++) bkSoftLabels_[i] = canvas->GetSoftLabel(i);
}

void MainPanel::ComponentAction(Ptr<Component> component, int type, int /*param*/) {
  if (type == BUTTON_PRESSED && component == btn.get()) {
    String text = txtBox->GetText().Replace(u'\n', u' ');
    if (trim_) text = text.Trim();
    // Leaves at once, because Refuse arranges the reopening itself; going on would also call Start
    // below when not blocking.
    if (const String refusal = RefusalOf(text)) return Refuse(refusal);
    Accept(text);
  } else if (type == BUTTON_PRESSED) {
    result_ = nullptr;
    end_ = true;
    bkCanvas_->SetInputGuard(BACK_GUARD_MILLIS);
  }
  if (end_) {
    Close();
  } else if (!blocking_) {
    Start();
  }
}

bool MainPanel::IsTooLong(const String& text) const {
  // With a limit of 3, four units are too many in any language. With 14, Japanese text is measured
  // by GetStringLength and other text by its width in pixels.
  const bool over = maxLength_ <= SHORT_LIMIT ? text.Length() > maxLength_
                    : Language::Japanese()    ? GetStringLength(text) > maxLength_
                                              : WidthOf(text) > maxWidth_;
  if (over && Config::DEBUG && inputMode_ == TextBox::NUMBER) {
    pivra::morla::util::Log::Info("文字数を超えましたが無視します　※デバッグ版");
    return false;
  }
  return over;
}

String MainPanel::RefusalOf(const String& text) const {
  // Measured first though reported last, so the debug log of IsTooLong appears even when another
  // reason is given.
  const bool tooLong = IsTooLong(text);
  if (text.Contains(FORBIDDEN_PAIR)) return Message(CANNOT_USE, FORBIDDEN_PAIR);
  if (IsBlank(text)) return Message("<0>を入力して下さい", itemName_);
  if (std::ranges::any_of(prohibition_, [&](char16_t c) { return text.Contains(c); })) {
    String all;
    for (const char16_t c : prohibition_) all = all ? all + " " + c : String::Of(c);
    return Message(CANNOT_USE, all);
  }
  return tooLong ? LengthRefusal() : nullptr;
}

String MainPanel::LengthRefusal() const {
  if (!Language::Japanese()) return Message("内容を短くして下さい");
  if (inputMode_ == TextBox::KANA && maxLength_ > SHORT_LIMIT) {
    // The player is told half the limit, in full-width characters: 14 is shown as 7.
    return Message("全角<0>文字以内にして下さい", String::Of(maxLength_ / 2));
  }
  return Message("<0>文字以内にして下さい", String::Of(maxLength_));
}

void MainPanel::Accept(const String& text) {
  // An untouched box gives back the caller's whole text, even where only its beginning fitted the
  // box.
  result_ = text == defaultText_ ? originalText_ : text + END_MARK;
  if (!endMark_) result_ = WithoutTrailingMarks(result_);
  end_ = true;
}

// The blocking Show opens the panel again by itself.
void MainPanel::Refuse(const String& message) {
  Dialog dialog(Dialog::DIALOG_WARNING, "ﾒｯｾｰｼﾞ");
  dialog.SetText(message);
  if (blocking_) {
    dialog.Show();
  } else {
    dialog.Show([self = RefTo(this)](int /*answer*/) { self->Start(); });
  }
}

// The callback runs before the labels go back, so the saved ones replace any that it sets on the
// same canvas.
void MainPanel::Close() {
  // Taken out, since the callback often holds the screen that holds this panel.
  if (const OnFinishMethod callback = std::exchange(onFinishMethod_, nullptr)) callback(result_);
  bkCanvas_->SetSoftLabel(bkSoftLabels_[0], bkSoftLabels_[1], bkSoftLabels_[2], bkSoftLabels_[3]);
}

}  // namespace jvq::panel
