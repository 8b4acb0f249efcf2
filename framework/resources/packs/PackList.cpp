/*
 * Parses the lines of a pack's list files into ImageEntry and SebEntry, and settles which index a
 * line stands for. The constructors split an entry at its commas and take the first part as the
 * file and the rest as options. MergeLists joins a translated list with its base list while the
 * index column is still in the lines; TakeIndices cuts that column off, so it has to come
 * afterwards. Both read written indices through ParseIndex, which throws on one out of range.
 */
#include "framework/resources/packs/PackList.h"

#include <algorithm>
#include <unordered_set>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"

namespace pivra::morla::ui::packlist {

namespace {

// Tables are as long as their highest index, so a damaged list must not name any number it likes.
constexpr int LARGEST_INDEX = 0xFFFFF;
constexpr int NO_INDEX = -1;

struct Keyword {
  const char* word;
  int value;
};
constexpr FixedArray FILTER_WORDS{Keyword{"pt", Image::Filter::Point},
                                  Keyword{"bi", Image::Filter::Bilinear},
                                  Keyword{"tri", Image::Filter::Trilinear}};
constexpr FixedArray FORMAT_WORDS{
    Keyword{"24", Image::Format::RGB24}, Keyword{"565", Image::Format::RGB565},
    Keyword{"32", Image::Format::ARGB32}, Keyword{"4444", Image::Format::ARGB4444}};

// Leaves `setting` alone when the word is unknown, so that TakeOption can try one list after the
// other.
bool TakeKeyword(Span<const Keyword> keywords, const String& word, int& setting) {
  const auto found =
      std::ranges::find_if(keywords, [&](const Keyword& keyword) { return word == keyword.word; });
  if (found != keywords.end()) setting = found->value;
  return found != keywords.end();
}

int ParseNumber(const String& text) { return java::lang::JInteger::ParseInt(text.Trim()); }

int ParseIndex(const String& text) {
  const int index = ParseNumber(text);
  if (index < 0 || index > LARGEST_INDEX)
    throw FormatException("Entry index out of range: " + text);
  return index;
}

// Visits the lines that are not empty, with their indices as a translator sees them: one more than
// the line before, unless the line has its own.
template <class Visit>
void ForEachByRunningIndex(const Array<String>& lines, Visit visit) {
  // The lines "a", "5\tb" and "c" are visited as 0, 5 and 6. An empty line uses up no number.
  int index = 0;
  for (const String& line : lines) {
    if (line.IsNullOrEmpty()) continue;
    if (const int tab = line.IndexOf(u'\t'); tab >= 0) index = ParseIndex(line.Substring(0, tab));
    visit(index++, line);
  }
}

}  // namespace

ImageEntry::ImageEntry(const String& entry) {
  const Array<String> parts = Trimmed(entry.Split(u','));
  file = parts[0];
  for (int i = 1; i < parts.Length(); i++) {
    if (TakeOption(parts[i]) || !common::cfg::Config::PRINT) continue;
    util::Log::Info(
        "ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][onuse][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]"
        "のどれにも当てはまりません:" +
        entry);
  }
}

// The order of the tests matters: the palette test comes before the one for "x", so that "box.pal"
// is not read as a resolution. The palette keeps its written case, while the option words are
// compared in lower case.
bool ImageEntry::TakeOption(const String& written) {
  const String word = written.ToLower();
  if (word == "bin") {
    bin = true;
  } else if (word == "onuse") {
    atlasOnUse = true;
  } else if (word == "res") {
    res = true;
  } else if (word.EndsWith(".pal")) {
    palette = written;
  } else if (word.StartsWith("q+")) {
    renderQueue = ParseNumber(word.Substring(2));
  } else if (word.StartsWith("q-")) {
    renderQueue = -ParseNumber(word.Substring(2));
  } else if (word.StartsWith("@")) {
    atlasId = word == "@" ? 0 : ParseIndex(word.Substring(1));
  } else if (word.Contains(u'x')) {
    TakeResolution(word);
  } else {
    return TakeKeyword(FILTER_WORDS, word, filterMode) || TakeKeyword(FORMAT_WORDS, word, format);
  }
  return true;
}

// "120x80", or "e120x80" for English only.
void ImageEntry::TakeResolution(const String& word) {
  const bool englishOnly = word.StartsWith("e");
  // In other languages the option counts as understood but changes nothing. Options apply in turn,
  // so in English "120x80,e100x80" ends with a width of 100.
  if (englishOnly && !util::Language::English()) return;
  const Array<String> sides = word.Substring(englishOnly ? 1 : 0).Split(u'x');
  standardWidth = ParseNumber(sides[0]);
  standardHeight = ParseNumber(sides[1]);
}

SebEntry::SebEntry(const String& entry) {
  const Array<String> parts = Trimmed(entry.Split(u','));
  file = parts[0];
  for (int i = 1; i < parts.Length(); i++) {
    if (parts[i].StartsWith("u")) mirrorU = true;
    if (parts[i].StartsWith("v")) mirrorV = true;
    if (parts[i].StartsWith("c")) cacheSize = ParseNumber(parts[i].Substring(1));
  }
}

Array<String> Trimmed(const Array<String>& lines) {
  // Copies of an Array share their elements, so without Clone the trimming would reach the
  // caller's lines.
  const Array<String> copy = lines ? lines.Clone() : Array<String>(0);
  for (String& line : copy) {
    if (line) line = line.Trim();
  }
  return copy;
}

// `translated` must be trimmed already; just the base is trimmed here. With "1\tB" over "a" and
// "b", the line "b" has index 1, which is taken, so the result is "1\tB" and "a".
Array<String> MergeLists(const Array<String>& translated, const Array<String>& base) {
  std::unordered_set<int> taken;
  ForEachByRunningIndex(translated, [&](int index, const String&) { taken.insert(index); });
  std::vector<String> merged(translated.begin(), translated.end());
  ForEachByRunningIndex(Trimmed(base), [&](int index, const String& line) {
    if (!taken.contains(index)) merged.push_back(line);
  });
  return Array<String>::CopyOf(merged);
}

std::vector<int> TakeIndices(const Array<String>& lines) {
  std::vector<int> indices;
  // Writes through to the caller's array: a line with an index loses it and keeps the part after
  // the tab.
  for (String& line : lines) {
    const Array<String> parts = Trimmed(line.OrEmpty().Split(u'\t'));
    const bool indexed = parts.Length() >= 2;
    indices.push_back(indexed ? ParseIndex(parts[0]) : NO_INDEX);
    if (indexed) line = parts[1];
  }
  const std::unordered_set<int> written(indices.begin(), indices.end());
  int free = 0;
  // The written indices are gathered first so that the free ones go around them: "a", "0\tb" and
  // "c" give 1, 0 and 2.
  for (int& index : indices) {
    if (index != NO_INDEX) continue;
    while (written.contains(free)) free++;
    index = free++;
  }
  return indices;
}

}  // namespace pivra::morla::ui::packlist
