// Switches and displays for those who work on the translations.
#include <algorithm>
#include <set>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/BuiltInTables.h"
#include "framework/language/LanguageState.h"
#include "framework/storage/files/JarInflater.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using common::cfg::Config;
using java::lang::JString;

// Counted in UTF-16 units and tested on the Japanese cell only, so the English one may be longer.
constexpr int LONGEST_FORCED_CELL = 127;

bool BeyondLatin1(const String& text) {
  return std::ranges::any_of(text, [](char16_t c) { return c > 0xFF; });
}

// Pairs the cells of the Japanese and the English copy of every data table.
TextMap PairTableCells(JarInflater& archive) {
  // The same table name can turn up in several folders, so each name is handled once, at its first
  // path.
  std::set<String> seen;
  TextMap pairs;
  for (const String& path : archive.GetFiles()) {
    const String name = path.Substring(path.LastIndexOf(u'/') + 1);
    if (name == path || !seen.insert(name).second) continue;
    archive.UseLanguagePack = false;
    const Bytes japanese = archive.GetData("japanese.lproj/" + name);
    archive.UseLanguagePack = true;
    const Bytes english = archive.GetData("english.lproj/" + name);
    if (!japanese || !english) continue;

    // Only tabs cut the text, so two lines of two cells give three pieces, the middle one holding
    // a line feed. The line feed test below drops such joined pieces.
    const Array<String> from = JString::New(japanese).Split(u'\t');
    const Array<String> to = JString::New(english).Split(u'\t');
    // Cells pair up by position as far as the shorter copy goes. When tables disagree about a
    // Japanese text, the table read last wins.
    for (int i = 0; i < std::min(from.Length(), to.Length()); i++) {
      if (from[i] != to[i] && from[i].Length() <= LONGEST_FORCED_CELL && !from[i].Contains(u'\n') &&
          BeyondLatin1(from[i]))
        pairs[from[i]] = to[i];
    }
  }
  return pairs;
}

// Lines of "pattern<tab>replacement".
std::vector<ForceRule> ReadForceRules() {
  std::vector<ForceRule> rules;
  for (const String& line : ReadPackagedText("force_translation.txt").OrEmpty().Split(u'\n')) {
    const Array<String> cells = line.Split(u'\t');
    const String pattern = cells[0].Trim();
    if (cells.Length() < 2 || pattern.IsEmpty() || pattern.StartsWith("//")) continue;
    // While the game runs in Japanese, rules that look for Japanese text are dropped, and those
    // for Latin-1 text stay.
    if (Language::Japanese() && BeyondLatin1(pattern)) continue;
    // The last cell is the replacement, so any cells between it and the pattern are ignored.
    rules.push_back({Pattern(pattern), cells[cells.Length() - 1].Trim()});
  }
  return rules;
}

// The stored preference is lowered before the comparison, so the device must be given in lower
// case.
bool Emulates(const String& device) {
  if (!Config::MORLA_EDITOR) return false;
  return String(platform::Machine::Current().preferences().GetString("JOYSTICK_EMULATION"))
             .ToLower() == device;
}

}  // namespace

// Translates even the names that a Japanese save has stored, so that a replay recorded in one
// language can be watched in another.
void Language::StartForceTranslation() {
  Ref<const TextMap> table = Current()->textTable;
  if (const Ref<JarInflater> archive = Japanese() ? nullptr : OpenPackaged("xls.bytes")) {
    // The current table is const and shared, so the pairs go into a copy that replaces it only
    // when complete.
    const auto extended = table ? MakeRef<TextMap>(*table) : MakeRef<TextMap>();
    // merge() keeps entries that are already there, so the game's own translation wins over a pair
    // of cells.
    extended->merge(PairTableCells(*archive));
    table = extended;
  }
  const auto rules = MakeRef<std::vector<ForceRule>>(ReadForceRules());
  Update([&](State& state) {
    state.textTable = table;
    state.forceRules = rules;
  });
}

bool Language::IsJoystickEmulation() { return Emulates("joystick"); }

bool Language::IsKeyboardEmulation() { return Emulates("keyboard"); }

// Draws the framework's texts unseen, a screenful each frame, to bring their glyphs into the font.
void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(ui::Graphics& g, int viewW, int viewH,
                                                   int frame) {
  constexpr int LINE_HEIGHT = 12;
  if (!Japanese()) {
    Log::Info("DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");
    return;
  }
  g.SetColor(255, 255, 255, 0);
  const int rows = BUILTIN_TRANSLATE_TABLE.Length();
  const int cells = viewH / LINE_HEIGHT * 2;
  // The second remainder keeps the start in range for a negative frame too. With 40 cells and 100
  // rows, frame 3 starts at row 20 and frame -1 at row 60.
  const int first = (frame * cells % rows + rows) % rows;
  for (int i = 0; i < cells; i++) {
    g.DrawString(BUILTIN_TRANSLATE_TABLE[(first + i) % rows].japanese, i % 2 * (viewW / 2),
                 i / 2 * LINE_HEIGHT);
  }
}

}  // namespace pivra::morla::util
