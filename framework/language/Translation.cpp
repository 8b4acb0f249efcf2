// Looking a text up, and the cache in front of that.
#include <atomic>
#include <mutex>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/LanguageState.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using ui::Canvas;
using ui::IApplication;

std::atomic<bool> translateEnable = true;
std::atomic<bool> internalTranslateEnable = true;
thread_local bool useResourceLanguage = true;

// Screens ask for the same texts every frame. An answer is dropped after a second without that.
class TranslateCache {
 public:
  // Gives the stored answer or works one out with `translate`. The lock is open during that call
  // because LT's `translate` comes back here through TranslateText, and a std::mutex must not be
  // locked twice by one thread. Two threads may therefore work out one text at the same time.
  template <class Translate>
  String Answer(const String& source, const String& args, bool tabCheck, Translate translate) {
    const Ptr<Canvas> canvas = Canvas::GetInstance(false);
    const Key key{source, args, tabCheck,
                  canvas ? canvas->GetCurrentInputDevice() : Canvas::InputDevices::Unknown};
    std::unique_lock lock(lock_);
    if (const auto hit = entries_.find(key); hit != entries_.end()) {
      hit->second.frame = IApplication::TotalFrames();
      return hit->second.result;
    }
    // If Clear raises the number from 4 to 5 meanwhile, the caller still gets this answer, but it
    // is not stored.
    const int64_t generation = generation_;
    lock.unlock();
    const String result = translate();
    lock.lock();
    // An answer from before a switch of language must not outlive it.
    if (generation == generation_) entries_[key] = {result, IApplication::TotalFrames()};
    return result;
  }

  void Clear() {
    std::scoped_lock lock(lock_);
    entries_.clear();
    generation_++;
  }

  void RemoveExpired() {
    const int now = IApplication::TotalFrames();
    std::scoped_lock lock(lock_);
    // An entry last used in frame 100 stays at 119 and goes at 120. A last use later than `now`
    // gives a negative difference, which turns huge as unsigned, so that entry goes too and is
    // worked out again when asked for.
    std::erase_if(entries_, [&](const auto& entry) {
      return static_cast<unsigned>(now - entry.second.frame) >= LIFETIME_FRAMES;
    });
  }

 private:
  static constexpr unsigned LIFETIME_FRAMES = 20;

  struct Key {
    String source;
    String args;
    bool tabCheck;
    Canvas::InputDevices device;  // the wording may depend on it
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    // Leaves out tabCheck and device; keys that differ just there have the same hash, and
    // operator== tells them apart.
    size_t operator()(const Key& key) const {
      return std::hash<String>()(key.source) * 31 + std::hash<String>()(key.args);
    }
  };
  struct Entry {
    String result;
    int frame = 0;  // of the last use
  };

  std::mutex lock_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int64_t generation_ = 0;
};

TranslateCache& Cache() {
  static TranslateCache cache;
  return cache;
}

String TrimUnits(const String& text, const std::u16string_view units, bool alsoStart) {
  std::u16string_view view = text.Units();
  while (!view.empty() && units.find(view.back()) != units.npos) view.remove_suffix(1);
  while (alsoStart && !view.empty() && units.find(view.front()) != units.npos)
    view.remove_prefix(1);
  return String(view);
}

// Tries a text in the tables of one state, in every spelling that they may hold it under. Each
// step gives back its input when it finds nothing.
class Translator {
 public:
  String Translate(const String& source, bool tabCheck) const {
    static const Pattern upperCaseColor("<co=[0-9A-Z]+>");
    // A warning from the days of phones whose power key cut a save short.
    if (source == "電源キーを押さないでください。") return "";

    String text = source.Replace(u'\\', u'¥');
    // A backspace marks what the player typed, which is never translated.
    if (text.Contains(u'\b')) {
      // Without force rules such a text goes back at once, minus its marks. With them the marks at
      // both ends are cut and the text goes on, so that the rules can see it.
      if (!state_->forceRules) return text.Replace("\b", "");
      text = TrimUnits(text, u"\b", true);
    }
    if (!translateEnable) return Language::TranslateConsoleText(text);
    if (text.Contains(u'<'))
      text =
          upperCaseColor.Replace(text, [](const Pattern::Groups& tag) { return tag[0].ToLower(); });

    if (text.Contains(u'\t')) return TranslateTabbed(text, tabCheck);
    const String result = TranslateEither(text, LineFeedsToTags(text));
    return result ? result : text;
  }

 private:
  // Absent when neither spelling is known.
  String TranslateEither(const String& first, const String& second) const {
    // A result equal to its input counts as unknown, so a row that translates a text to itself
    // lets the second spelling be tried.
    if (const String result = TranslateTagged(first); result != first) return result;
    if (second == first) return nullptr;
    const String result = TranslateTagged(second);
    return result != second ? result : nullptr;
  }

  String TranslateTabbed(const String& text, bool partByPart) const {
    // The tables are asked for a tab as the two characters "¥t", the yen sign standing for a
    // backslash; a hit has its tabs brought back below.
    const String escaped = text.Replace("\t", "¥t");
    if (const String whole = TranslateEither(escaped, escaped.Replace("\n", "<br>")))
      return whole.Replace("¥t", "\t");
    if (!partByPart) return text;
    const Array<String> parts = StringUtil::Split(text, "\t");
    for (String& part : parts) part = TranslateTagged(part);
    return String::Join("\t", parts);
  }

  // The tables may hold a text without the closing tags at its end.
  String TranslateTagged(const String& text) const {
    static const Pattern closingTag("</[a-z]+>\\z");
    // "A</co></si>" is tried whole, then as "A</co>", then as "A"; a hit on "A" gets "</co></si>"
    // put back. The body shrinks with each round, so the loop ends.
    for (String body = text;;) {
      const String result = TranslateExact(body, true);
      if (result != body) return result + text.Substring(body.Length());
      const Pattern::Groups tag = body.EndsWith(">") ? closingTag.Find(body) : nullptr;
      if (!tag) return text;
      body = body.Substring(0, body.Length() - tag[0].Length());
    }
  }

  // Asks the installed table, then the built-in texts, then the soft labels, and lets the force
  // rules work on what none of the first two knew. The source's alignment tag is kept and the one
  // in a translation dropped.
  String TranslateExact(const String& aligned, bool force) const {
    const String alignment = aligned.Substring(0, AlignmentTagLength(aligned));
    const String text = aligned.Substring(alignment.Length());

    String result = Lookup(state_->textTable, text);
    if (result) result = result.Substring(AlignmentTagLength(result));
    if (!result && !Language::Japanese()) result = Lookup(&BuiltInsOf(*state_).texts, text);
    if (result) return alignment + Language::TranslateConsoleText(result);

    result = Language::TranslateConsoleText(Language::TranslateSoftLabel(text));
    if (force && state_->forceRules) {
      for (const ForceRule& rule : *state_->forceRules) {
        // Passing false keeps the rules off the replacement's own translation; a rule whose
        // replacement matches its own pattern would otherwise recurse without end. Each rule sees
        // what the earlier ones made.
        if (rule.pattern.Find(result))
          result = rule.pattern.Replace(result, TranslateExact(rule.replacement, false));
      }
    }
    return alignment + result;
  }

  // Held for the translator's whole life, which keeps the tables and the reference from BuiltInsOf
  // alive through a lookup.
  const Ref<const State> state_ = Current();
};

}  // namespace

String Language::LT(const String& text, const String& args) {
  if (args.IsNullOrEmpty()) return TranslateText(text, true);
  // The arguments go in after the translation and are not looked up themselves. The inner
  // TranslateText has its own entry with null arguments, so a changing number reuses the
  // translated sentence.
  return Cache().Answer(text, args, true,
                        [&] { return StringUtil::Replace(TranslateText(text, true), args); });
}

String Language::LT(const String& text, int64_t number) { return LT(text, String::Of(number)); }

String Language::LT(const String& text, const Exception& error) {
  return LT(text, error.ToString());
}

String Language::TranslateText(const String& text, bool tabCheck) {
  if (text.IsNullOrEmpty()) return text;
  return Cache().Answer(text, nullptr, tabCheck, [&] {
    const String result = Translator().Translate(text, tabCheck);
    // What a pack leaves in English, the framework may still know in that language.
    const Ref<const State> state = Current();
    // With a pack loaded, a text it does not define counts as lacking even if the translator
    // changed it; the framework's own wording then wins if there is one.
    const bool packLacksIt =
        state->pack && !(state->packDefines && state->packDefines->contains(text));
    const String own =
        result == text || packLacksIt ? TranslateBuiltInMultiLangText(text) : nullptr;
    return own ? TranslateConsoleText(own) : result;
  });
}

String Language::TranslateSoftLabel(const String& label) {
  if (label.IsNullOrEmpty() || !translateEnable) return label;
  const Ref<const State> state = Current();
  // An installed label beats the rest. After it, Japanese keeps the label as it is, while other
  // languages try the framework's wording if a pack is loaded, then the built-in one. An unknown
  // label comes back unchanged.
  if (const String installed = Lookup(state->softLabelTable, label)) return installed;
  if (Japanese()) return label;
  if (state->pack) {
    if (const String own = TranslateBuiltInMultiLangText(label)) return TranslateConsoleText(own);
  }
  const String builtIn = Lookup(&BuiltInsOf(*state).softLabels, label);
  return builtIn ? builtIn : label;
}

String Language::TranslateConsoleText(const String& text) {
  const Ref<const MultiLangTables> tables = Current()->multiLang;
  if (!text || !tables || tables->consoleTexts.empty() || !ui::Joystick::IsShown()) return text;

  const String alignment = text.Substring(0, AlignmentTagLength(text));
  const String key = alignment.IsEmpty() ? text : WithoutAlignmentTags(text);
  // Up to four spellings are tried: the key, the key without carriage returns at its end, and the
  // same two with line feeds as "<br>".
  for (const String& spelling : {key, LineFeedsToTags(key)}) {
    for (const String& exact : {spelling, TrimUnits(spelling, u"\r", false)}) {
      if (const String wording = Lookup(&tables->consoleTexts, exact)) return alignment + wording;
    }
  }
  return text;
}

bool Language::TranslateEnable() { return translateEnable; }

void Language::SetTranslateEnable(bool enable) {
  // exchange sets the flag and reports the old value in one step, so the laid-out texts are thrown
  // away just when the flag really changed.
  if (translateEnable.exchange(enable) != enable) ui::TextLayout::ClearCache();
}

bool Language::InternalTranslateEnable() { return internalTranslateEnable; }

void Language::SetInternalTranslateEnable(bool enable) { internalTranslateEnable = enable; }

bool Language::UseResourceLanguage() { return useResourceLanguage; }

void Language::SetUseResourceLanguage(bool use) { useResourceLanguage = use; }

void Language::ClearCache() { Cache().Clear(); }

// Entries do not expire by themselves: without regular calls, unused ones stay until ClearCache.
void Language::RemoveExpiredTranslateCache() { Cache().RemoveExpired(); }

}  // namespace pivra::morla::util
