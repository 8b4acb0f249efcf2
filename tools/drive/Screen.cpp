// What the driver reads off the game: the texts it draws, its form stack and questions, and the
// commands that read windows through or print what is shown.
#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "platform/Clock.h"
#include "platform/Machine.h"
#include "platform/Window.h"
#include "tools/drive/Run.h"

namespace drive {
namespace {

using pivra::morla::util::Language;

constexpr const char* STAND_IN_PREFIX = "standin_";
// The presses after which a window that select and back have not closed counts as stuck.
constexpr int STUCK_PRESSES = 8;

// Kana, kanji and half-width katakana; the middle dot also serves Latin lists.
bool IsJapanese(const String& text) {
  for (const char16_t unit : text.Units()) {
    const bool kanaOrKanji = unit >= 0x3041 && unit <= 0x9FFF && unit != 0x30FB;
    if (kanaOrKanji || (unit >= 0xFF66 && unit <= 0xFF9D)) return true;
  }
  return false;
}

// A place that the text's filling left empty: "<0>" as the translations write it, "{0}", "%s" or
// "%d". Drawn as it stands, it is a mistake a player reads.
bool HasUnfilledPlace(const String& text) {
  const std::u16string_view units = text.Units();
  for (size_t i = 0; i + 1 < units.size(); i++) {
    const char16_t next = units[i + 1];
    if (units[i] == u'%' && (next == u's' || next == u'd')) return true;
    const bool opens = units[i] == u'<' || units[i] == u'{';
    if (opens && i + 2 < units.size() && next >= u'0' && next <= u'9' &&
        units[i + 2] == (units[i] == u'<' ? u'>' : u'}')) {
      return true;
    }
  }
  return false;
}

// A language offered by its own name, as the language button shows it in every language.
bool IsLanguageName(const String& text) { return text == String("日本語"); }

std::string Json(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// Whether any of the text lies inside its clip and on the screen.
bool IsSeen(const DrawObserver::Text& text) {
  const platform::Window& window = platform::Machine::Current().window();
  const auto& area = text.area;
  const auto& clip = text.clip;
  const float left = std::max<float>(clip.left, 0);
  const float top = std::max<float>(clip.top, 0);
  const float right = std::min<float>(clip.right, static_cast<float>(window.Width()));
  const float bottom = std::min<float>(clip.bottom, static_cast<float>(window.Height()));
  return area.left < right && area.right > left && area.top < bottom && area.bottom > top;
}

}  // namespace

void Watcher::OnText(const Text& text) {
  if (text.isEffect || !text.text || !IsSeen(text)) return;
  drawing_.push_back({text.text, text.area});
  // The game may change its language during the run, as the title's language button does.
  if (english_ && !Language::Japanese() && IsJapanese(text.text) && !IsLanguageName(text.text)) {
    Note("Japanese in an English run: " + text.text.Utf8());
  }
  if (HasUnfilledPlace(text.text))
    Note("a text is drawn with a place unfilled: " + text.text.Utf8());
}

void Watcher::OnImage(pivra::morla::ui::Image& image) {
  const String& name = image.GetName();
  if (name && name.StartsWith(STAND_IN_PREFIX)) Note("a stand-in is drawn: " + name.Utf8());
}

void Watcher::OnMissingFrame(const pivra::morla::ui::Seb& seb, int frame) {
  Note(fmt::format("frame {} of the sprite set '{}' is asked for, which has {}", frame,
                   seb.GetName() ? seb.GetName().Utf8() : "", seb.GetMaxFrame()));
}

// The form stack from the bottom, as the forms name themselves.
std::vector<std::string> Run::FormNames() const {
  std::vector<std::string> names;
  if (const Ptr<IApplication> root = host_->Root()) {
    if (const auto manager = root->GetFormManager()) {
      for (const auto& form : manager->GetForms()) {
        if (form) names.push_back(form->ToString().Utf8());
      }
    }
  }
  return names;
}

bool Run::TalkOnTop() const {
  const Sight sight = See();
  return !sight.forms.empty() && sight.forms.back().rfind("SubForm:0,", 0) == 0;
}

Sight Run::See() const {
  Sight sight;
  sight.forms = FormNames();
  for (const ShownText& shown : watcher_->Shown()) sight.texts.push_back(shown.text.Utf8());
  if (options_.play) sight.play = options_.play();
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    sight.question = true;
    for (const Prompt::Button& button : prompt->GetContent().buttons) {
      if (button.label) sight.answers.push_back(button.label.Utf8());
    }
  }
  return sight;
}

// Presses select while a window stands over the screen at the bottom of the stack, and declines
// every question but the one a window asks that it cannot otherwise leave; the screen itself is
// left alone.
bool Run::Read() {
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    if (InputSettled()) prompt->Cancel();
    return true;
  }
  const Ptr<IApplication> root = host_->Root();
  const auto manager = root ? root->GetFormManager() : nullptr;
  if (!manager) return false;
  const Array<Ref<pivra::morla::form::FormBase>> forms = manager->GetForms();
  if (forms.Length() < 2 || forms[forms.Length() - 1] == forms[0]) return false;
  if (!InputSettled()) return true;
  // A window that select does not close, such as a list, gets the right soft key, its back key,
  // every other press from its third on.
  const auto& top = forms[forms.Length() - 1];
  const int pressed = readPresses_.Of(top.Shared())++;
  // A yes-or-no dialog over a window that neither select nor back has closed in many presses is
  // the question that window asks before it lets go (the own wrestler's page with points left):
  // declined, it would stand for ever, so it is answered with its first button.
  const auto& under = forms[forms.Length() - 2];
  if (forms.Length() >= 3 && top->ToString().Utf8().rfind("SubForm:1,", 0) == 0 &&
      readPresses_.Of(under.Shared()) >= STUCK_PRESSES) {
    Press(KeyFor(pressed == 0 ? "left" : "select"));
    return true;
  }
  Press(KeyFor(pressed >= 3 && pressed % 2 == 1 ? "soft2" : "select"));
  return true;
}

void Run::PrintTexts() {
  std::vector<String> printed;
  const auto print = [&](const String& text) {
    if (!text || text.IsEmpty() || std::ranges::count(printed, text)) return;
    printed.push_back(text);
    out_ << text.Utf8() << '\n';
  };
  for (const ShownText& shown : watcher_->Shown()) print(shown.text);
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    print(prompt->GetContent().title);
    print(prompt->GetContent().message);
    for (const Prompt::Button& button : prompt->GetContent().buttons) print(button.label);
  }
  out_.flush();
}

void Run::PrintState() {
  std::vector<std::string> forms;
  for (const std::string& form : FormNames()) forms.push_back(Json(form));
  std::string prompt = "null";
  if (const Ref<Prompt> top = Overlay::Get().Top()) {
    const String& title = top->GetContent().title;
    prompt = Json(title ? title.Utf8() : "");
  }
  std::string play;
  if (options_.play) {
    if (const std::optional<PlayState> state = options_.play()) {
      play = fmt::format(
          R"(,"date":{{"year":{},"month":{},"week":{}}},"money":{},"rank":{},"matches":{},"wins":{})",
          state->year, state->month, state->week, state->money, state->rank, state->matches,
          state->wins);
    }
  }
  out_ << fmt::format(R"({{"frame":{},"millis":{},"forms":[{}],"prompt":{}{}}})", frames_,
                      machine_->clock().MonotonicMicros() / 1000, fmt::join(forms, ","), prompt,
                      play)
       << std::endl;
}

// The text that equals the wanted one, else the first that holds it.
const ShownText* Run::FindShown(const String& text) const {
  const std::vector<ShownText>& shown = watcher_->Shown();
  for (const ShownText& candidate : shown) {
    if (candidate.text == text) return &candidate;
  }
  for (const ShownText& candidate : shown) {
    if (candidate.text.Contains(text)) return &candidate;
  }
  return nullptr;
}

}  // namespace drive
