// A Chanakya font has a code for every visible shape, and wants them in the order they are seen in.
#include <algorithm>
#include <atomic>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/DevanagariRules.h"
#include "framework/language/Language.h"

namespace pivra::morla::util {
namespace {

using namespace devanagari;
using Text = std::u16string_view;

constexpr char16_t VIRAMA = 0x094D;
constexpr char16_t SHORT_I = 0x093F;
constexpr char16_t SHORT_I_GLYPH = 0x00E7;
constexpr char16_t REPH_GLYPH = 0x00FC;
constexpr char16_t KA = 0x0915;
constexpr unsigned CACHE_FRAMES = 21;

struct ChanakyaCache {
  String text;
  int frame = 0;  // of the last use
};

std::atomic<bool> conversionEnabled = true;
std::unordered_map<String, ChanakyaCache> chanakyaCacheTable_;  // UI thread only
int chanakyaCacheCheckFrame_ = 0;

// Each rule runs over the whole text before the next one, so later rules also see what earlier
// ones have written, and the order of a table counts.
void Apply(Span<const Rule> rules, String& text) {
  for (const Rule& rule : rules) text = text.Replace(String(rule.from), String(rule.to));
}

// Moves the codes that the stock layout has on Latin letters out of their way.
String conv(Text glyphs) {
  std::u16string moved(glyphs);
  for (char16_t& c : moved) {
    if (c >= 0x40 && c <= 0x7D) c += 0xC0;
  }
  return String(std::move(moved));
}

void ApplyHindiRules(String& text) {
  static const auto prepared = [] {
    std::vector<std::pair<String, String>> rules;
    for (const Rule& rule : HINDI_RULES) {
      if (rule.to.find_first_of(HINDI_EMPTY) == Text::npos)
        rules.emplace_back(rule.from, conv(rule.to));
    }
    return rules;
  }();
  for (const auto& [from, to] : prepared) text = text.Replace(from, to);
}

// The sign is spoken after its cluster of consonants, but written before it.
void MoveShortI(String& text) {
  std::u16string units(text.Units());
  for (size_t sign = 1; (sign = units.find(SHORT_I, sign)) != Text::npos;) {
    // Steps back over pairs of consonant and virama to the start of the cluster. In 0938 094D 0925
    // 093F the sign is at 3 and the cluster starts at 0, so the glyph ends up in front of the
    // other three.
    size_t cluster = sign - 1;
    while (cluster >= 2 && units[cluster - 1] == VIRAMA) cluster -= 2;
    units.erase(sign, 1).insert(cluster, 1, SHORT_I_GLYPH);
    sign = cluster + 1;
  }
  text = String(std::move(units));
}

bool IsConsonant(char16_t c) { return (c >= KA && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F); }

void MakeHalfForms(String& text) {
  // These codes already include the offset that conv adds: 0x0136 is 0x76 + 0xC0.
  constexpr char16_t HALF_FORMS[][2] = {
      {KA, 0x0136}, {0x092E, 0x013B}, {0x0916, 0x0137}, {0x092C, 0x0139}};
  constexpr Text JOINS_WITH_KA = u"\x0930\x0935\x0937";
  std::u16string units(text.Units());
  for (const auto& [letter, half] : HALF_FORMS) {
    for (size_t i = 0; i + 2 < units.size(); i++) {
      const char16_t next = units[i + 2];
      if (units[i] != letter || units[i + 1] != VIRAMA || !IsConsonant(next)) continue;
      if (letter != KA || JOINS_WITH_KA.find(next) == Text::npos) units.replace(i, 2, 1, half);
    }
  }
  text = String(std::move(units));
}

// An "r" that opens a cluster is written as a hook over the cluster's end.
void MoveReph(String& text) {
  // These sequences hold an "r" with virama that does not open its cluster, so they are replaced
  // before the search below can take it for a reph.
  constexpr Rule NOT_REPH[] = {{u"\x0936\x094D\x0930\x094D", u"\x0178"},
                               {u"\x0924\x094D\x0930\x094D\x092F", u"\x02DC\x00D8"}};
  constexpr Text SIGNS =
      u"\x093E\x093F\x0940\x0941\x0942\x0943\x0947\x0948\x094B\x094C\x0902:\x0901\x0945";
  const String reph(Text(u"\x0930\x094D"));

  text += "  ";  // room to look ahead
  Apply(NOT_REPH, text);
  for (int at = text.IndexOf(reph); at > 0; at = text.IndexOf(reph)) {
    const int first = at + reph.Length();
    int last = first;
    while (SIGNS.find(text[last]) != Text::npos) last++;
    while (text[last + 1] == VIRAMA) last += 2;
    const String cluster = text.Substring(first, last + 1 - first);
    // The "r" and its virama go, and the hook follows the cluster: 0930 094D 092E becomes 092E
    // 00FC.
    text = text.Replace(reph + cluster, cluster + REPH_GLYPH);
  }
  text = text.Substring(0, text.Length() - 2);
}

}  // namespace

String Language::UnicodeToChanakya(const String& str) {
  static const String hindi = "hi";
  if (!conversionEnabled || str.IsNullOrEmpty() || GetLanguageCode() != hindi) return str;

  const int now = ui::IApplication::TotalFrames();
  if (const auto known = chanakyaCacheTable_.find(str); known != chanakyaCacheTable_.end()) {
    known->second.frame = now;
    return known->second.text;
  }
  // Sweeps at most once per frame, and only when a text is not in the cache.
  if (std::exchange(chanakyaCacheCheckFrame_, now) != now) {
    std::erase_if(chanakyaCacheTable_, [&](const auto& entry) {
      // An entry last used in frame 100 stays through 120 and can go from 121 on. Being unsigned,
      // the age turns huge if the frame count has gone back, and the entry goes as well.
      return static_cast<unsigned>(now - entry.second.frame) >= CACHE_FRAMES;
    });
  }

  String text = str;
  try {
    Apply(NUKTA_LETTERS, text);
    Apply(SHORT_I_CLUSTERS, text);
    // The sign has to move while the viramas are still there, because MakeHalfForms swallows some
    // of them and the start of a cluster could no longer be found.
    MoveShortI(text);
    Apply(CONJUNCTS, text);
    MakeHalfForms(text);
    MoveReph(text);
    ApplyHindiRules(text);
    Apply(GLYPH_ORDER, text);
    // Reached only when all steps have worked. After an exception the text is returned as far as
    // it got but not cached, so the next call tries again.
    chanakyaCacheTable_[str] = {text, now};
  } catch (const Exception& e) {
    Log::Info("UnicodeToChanakya", e);
  }
  return text;
}

bool Language::UnicodeToChanakyaEnable() { return conversionEnabled; }

// The flag is read before the cache, so switching it off also stops texts converted earlier from
// being returned.
void Language::SetUnicodeToChanakyaEnable(bool enable) { conversionEnabled = enable; }

}  // namespace pivra::morla::util
