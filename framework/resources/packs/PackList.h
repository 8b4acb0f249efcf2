#pragma once

#include <vector>

#include "framework/foundation/Core.h"

// The syntax of a pack's list files. A line is an entry, with an index and a tab before it or not;
// an entry is a file name and option words, separated by commas.
namespace pivra::morla::ui::packlist {

struct ImageEntry {
  // `entry` is a line without its index and its folders.
  explicit ImageEntry(const String& entry);

  String file;
  String palette;
  bool bin = false;  // kept as encoded bytes until it is used
  bool res = false;  // a packaged file of its own, outside the archive
  int format = -1;
  int filterMode = -1;
  int renderQueue = 0;
  int atlasId = -1;
  bool atlasOnUse = false;  // joins its atlas when first drawn, not when the pack loads
  int standardWidth = 0, standardHeight = 0;

 private:
  bool TakeOption(const String& word);
  void TakeResolution(const String& word);
};

struct SebEntry {
  explicit SebEntry(const String& entry);

  String file;
  bool mirrorU = false, mirrorV = false;
  int cacheSize = 0;
};

// A trimmed copy; empty for none.
Array<String> Trimmed(const Array<String>& lines);

// The translated list, followed by those lines of the base list whose indices it lacks.
Array<String> MergeLists(const Array<String>& translated, const Array<String>& base);

// Takes the indices off the lines, and gives the index of each: its own, or else the lowest that is
// free.
std::vector<int> TakeIndices(const Array<String>& lines);

}  // namespace pivra::morla::ui::packlist
