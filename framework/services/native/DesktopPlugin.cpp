/*
 * Answers the framework's phone calls with what a computer offers: device and window readings,
 * prompts on the overlay, records kept as files and links handed to the system browser. Each
 * question is built as a Prompt and goes through Ask, which lets OnPrompt answer it before it is
 * shown. The blocking calls read the result as soon as Ask returns. The started panels stay in a
 * member instead, to be polled with the matching finish call before the result is fetched. Records
 * are reached by an encoded file name, which listing the keys decodes again.
 */
#include "framework/services/native/DesktopPlugin.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/host/Prompt.h"
#include "framework/app/panel/Components.h"
#include "framework/app/panel/Dialog.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "framework/services/native/FontBlocks.h"
#include "framework/services/native/util/PercentCode.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::native {

using host::Overlay;
using host::Prompt;
using morla::util::FileAccess;
using morla::util::Language;
using ui::Dialog;

namespace {

// The phone's battery states; a computer without a battery reports the unknown one.
constexpr int BATTERY_UNKNOWN = 1;
constexpr int BATTERY_CHARGING = 2;
constexpr int BATTERY_DISCHARGING = 3;
constexpr int SHORT_TOAST_MILLIS = 2000;
constexpr int LONG_TOAST_MILLIS = 3500;
constexpr const char* RECORD_ENDING = ".bin";

platform::Machine& Machine() { return platform::Machine::Current(); }

int64_t SteadyMillis() { return Machine().clock().MonotonicMicros() / 1000; }

String RecordFolder() { return FileAccess::DataFolder() + "/records"; }

// Encoded, so that no key can name a file elsewhere.
String RecordPath(const String& key) {
  return RecordFolder() + "/" + util::PercentEncode(key) + RECORD_ENDING;
}

// A null starting text becomes an empty one. Dismissing the prompt counts as cancel, so ResultOf
// needs to test for BUTTON_OK alone.
Ref<Prompt> MakeTextPrompt(const NativePlugin::InputPanel& panel) {
  return MakeRef<Prompt>(Prompt::Content{
      .title = panel.title,
      .buttons = {{panel.positive, Dialog::BUTTON_OK}, {panel.negative, Dialog::BUTTON_CANCEL}},
      .cancelResult = Dialog::BUTTON_CANCEL,
      .text = panel.text.OrEmpty(),
      .digitsOnly = panel.mode == panel::TextBox::NUMBER,
      .maxLength = panel.maxLength});
}

// The first entry is the text only when it was confirmed, the second is the text as it stands
// either way: "abc" gives {"abc", "abc"} after OK and {null, "abc"} after cancel. Without a prompt
// both entries stay unset.
NativePlugin::PanelResult ResultOf(Ptr<const Prompt> prompt) {
  if (!prompt) return Array<String>(2);
  const String text = prompt->Text();
  return {prompt->Result() == Dialog::BUTTON_OK ? text : nullptr, text};
}

}  // namespace

// A key that was never set reads as an empty string, not as null.
String DesktopPlugin::GetParam(const String& key) {
  const auto param = params_.find(key);
  return param == params_.end() ? "" : param->second;
}

String DesktopPlugin::GetModel() { return Machine().device().Model(); }

int DesktopPlugin::GetAppWidth() { return Machine().window().FullWidth(); }

int DesktopPlugin::GetAppHeight() { return Machine().window().FullHeight(); }

// A percentage, not a factor. The smaller of the two ratios wins, so that the scaled area fits
// both ways: a 960 by 640 area in a 1920 by 1080 window gives 200 and 168.75, hence 168.75.
float DesktopPlugin::GetScaleRatio(int width, int height, int extraWidth, int extraHeight) {
  const auto percent = [](int room, int size) {
    return static_cast<float>(room) * 100 / static_cast<float>(size);
  };
  return std::min(percent(GetAppWidth() + extraWidth, width),
                  percent(GetAppHeight() + extraHeight, height));
}

Array<int> DesktopPlugin::GetBatteryInfo() {
  const platform::Battery battery = Machine().device().GetBattery();
  if (!battery.present) return {BATTERY_UNKNOWN, 0};
  return {battery.charging ? BATTERY_CHARGING : BATTERY_DISCHARGING, battery.percent};
}

// Keeps the distance to the steady clock rather than the time itself, so later changes to the
// computer's date do not move the game's time. A time of 1,000,000 set at steady 5,000 stores
// 995,000, and at steady 8,000 reads as 1,003,000.
void DesktopPlugin::SetClockTime(int64_t time, int /*precision*/) {
  clockOffset_ = time - SteadyMillis();
}

int64_t DesktopPlugin::GetClockTime() {
  // Until a time has been set, the computer's own UTC time serves.
  return clockOffset_ ? *clockOffset_ + SteadyMillis() : Machine().clock().UtcMillis();
}

// OnPrompt must come first: a prompt it answers never reaches the overlay, and the code after Ask
// reads its result as if a player had chosen it.
void DesktopPlugin::Ask(const Ref<Prompt>& prompt, bool blocking) {
  OnPrompt(*prompt);
  if (prompt->IsAnswered()) return;
  if (blocking) {
    Overlay::Get().RunModal(prompt);
  } else {
    Overlay::Get().Open(prompt);
  }
}

int DesktopPlugin::ShowDialog(int type, const String& title, const String& msg,
                              const String& buttons, int focus) {
  // Texts and results are parallel arrays, one pair a button. At least one pair is needed, since
  // the cancel result is taken from the last button.
  const Dialog::Buttons offered = Dialog::ButtonsOf(type, buttons);
  Prompt::Content content{.title = title, .message = msg, .alarming = type == Dialog::DIALOG_ERROR};
  for (int i = 0; i < offered.results.Length(); i++) {
    content.buttons.push_back({offered.texts[i], offered.results[i]});
  }
  // The last button is the one that declines: no, cancel, or the only one.
  content.cancelResult = content.buttons.back().result;
  content.firstFocus = focus;
  const auto prompt = MakeRef<Prompt>(std::move(content));
  Ask(prompt, true);
  return prompt->Result();
}

String DesktopPlugin::ImeOnBlock(const String& text, int /*displayMode*/, int inputMode) {
  // An unset first entry means the input was not confirmed, and then the text passed in is
  // returned unchanged.
  const PanelResult result = ShowInputPanel(
      {"", text, inputMode, panel::Button("決定").label_, panel::Button("戻る").label_});
  return result[0] ? result[1] : text;
}

NativePlugin::PanelResult DesktopPlugin::ShowInputPanel(const InputPanel& panel) {
  const Ref<Prompt> prompt = MakeTextPrompt(panel);
  Ask(prompt, true);
  return ResultOf(prompt);
}

void DesktopPlugin::StartInputPanel(const InputPanel& panel) {
  // Only one started input panel is tracked. The earlier one is cancelled before its reference is
  // replaced, as nothing here could reach it afterwards.
  if (inputPanel_) inputPanel_->Cancel();
  inputPanel_ = MakeTextPrompt(panel);
  Ask(inputPanel_, false);
}

// Also true when no panel was ever started, so that a polling loop cannot wait for a prompt that
// does not exist.
bool DesktopPlugin::IsInputPanelFinish() { return !inputPanel_ || inputPanel_->IsAnswered(); }

NativePlugin::PanelResult DesktopPlugin::GetInputPanelResult() { return ResultOf(inputPanel_); }

// Each language button answers with its index in the list, which leaves -1 free to mean cancelled,
// both for the added last button and for dismissal.
void DesktopPlugin::StartLanguagePanel(const Array<String>& languages, int index,
                                       const String& /*customPackLocation*/, int /*mode*/) {
  Prompt::Content content{.title = "Language", .cancelResult = -1, .firstFocus = index};
  for (int i = 0; i < languages.Length(); i++) content.buttons.push_back({languages[i], i});
  content.buttons.push_back({Language::LT("中止"), -1});
  languagePanel_ = MakeRef<Prompt>(std::move(content));
  Ask(languagePanel_, false);
}

bool DesktopPlugin::IsLanguagePanelFinish() {
  return !languagePanel_ || languagePanel_->IsAnswered();
}

// Choosing the third language gives "2" in the first entry. A cancelled or never started panel
// leaves it unset, and the second entry is not filled in any case.
Array<String> DesktopPlugin::GetLanguagePanelResult() {
  Array<String> result(2);
  if (languagePanel_ && languagePanel_->Result() >= 0) {
    result[0] = String::Of(languagePanel_->Result());
  }
  return result;
}

void DesktopPlugin::ShowToast(const String& text, int duration) {
  Overlay::Get().ShowToast(text, duration == 0 ? SHORT_TOAST_MILLIS : LONG_TOAST_MILLIS);
}

void DesktopPlugin::PutPreference(const String& key, const Bytes& data) {
  FileAccess::Write(RecordPath(key), data);
}

bool DesktopPlugin::ExistPreference(const String& key) {
  return FileAccess::IsFile(RecordPath(key));
}

Bytes DesktopPlugin::GetPreference(const String& key) { return FileAccess::Read(RecordPath(key)); }

String DesktopPlugin::GetPreferencePlace(const String& key) { return RecordPath(key); }

void DesktopPlugin::RemovePreference(const String& key) { FileAccess::Remove(RecordPath(key)); }

Array<String> DesktopPlugin::GetPreferenceKeys() {
  Vector<String> keys;
  for (const String& name : FileAccess::ListFiles(RecordFolder())) {
    if (!name.EndsWith(RECORD_ENDING)) continue;
    // The last dot is where the ending begins, so dots within the key survive: "a.b.bin" yields
    // "a.b". Decoding then undoes what RecordPath did, so the keys come back as they were given.
    keys.Add(util::PercentDecode(name.Substring(0, name.LastIndexOf(u'.'))));
  }
  return keys.ToArray();
}

bool DesktopPlugin::SaveToSd(const String& name, const Bytes& data) {
  // The added slashes let one search find ".." at the start, in the middle or at the end: "../x"
  // is tested as "/../x/" and refused, while "a..b" passes.
  if (name.IsEmpty() || ("/" + name + "/").Contains("/../")) return false;
  FileAccess::Write(FileAccess::DataFolder() + "/screenshots/" + name, data);
  return true;
}

bool DesktopPlugin::FileExists(const String& path) { return FileAccess::IsFile(path); }

Bytes DesktopPlugin::ReadFile(const String& path) { return FileAccess::Read(path); }

Bytes DesktopPlugin::MakeFontTexture(const String& text, int color, int size) {
  return FontBlocks::Render(text, color, size, 0);
}

Bytes DesktopPlugin::MakeFontTextureBold(const String& text, int color, int size, int outlineWidth,
                                         int /*outlineQuality*/) {
  return FontBlocks::Render(text, color, size, outlineWidth);
}

Bytes DesktopPlugin::GetFontTextureSize(const String& text, int size) {
  return FontBlocks::Measure(text, size);
}

String DesktopPlugin::GetLaunchArguments() {
  String line = "";
  // Each argument gets its own quotes, so one with spaces stays whole: a b and c become "a b" "c".
  for (const String argument : Machine().launchArguments) {
    // The reader knows no escapes, so a quote cannot be passed on.
    line += (line.IsEmpty() ? "\"" : " \"") + argument.Replace("\"", "") + "\"";
  }
  return line;
}

bool DesktopPlugin::IsBrowserLink(const String& url) {
  if (!url) return false;
  const String lower = url.Trim().ToLower();
  for (const char* scheme : {"http://", "https://"}) {
    // The length test refuses a bare scheme with nothing after it. For mail links the 7 is the
    // length of "mailto:".
    if (lower.StartsWith(scheme) && lower.Length() > String(scheme).Length()) return true;
  }
  return lower.StartsWith("mailto:") && lower.Length() > 7;
}

void DesktopPlugin::LaunchCustomTab(const String& url) {
  if (!IsBrowserLink(url)) {
    morla::util::Log::Info("[WebBox] not a web page: " + url.OrEmpty());
    return;
  }
  // Trimmed here too, because IsBrowserLink judged the trimmed text.
  ui::Canvas::OpenBrowser(url.Trim());
}

}  // namespace pivra::morla::native
