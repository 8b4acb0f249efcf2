#pragma once

#include <map>

#include "tools/pack/source/Source.h"

namespace pack {

// The English for the Japanese texts in the code: lines of "Japanese | English".
class Translations {
 public:
  void Read(const std::vector<Line>& file);

  // The two-column table that the game reads.
  std::string Compile() const;
  bool Has(const std::string& japanese) const { return english_.contains(japanese); }
  // One line for each text that is translated in two different ways; the first way is packed.
  const Words& Conflicts() const { return conflicts_; }

 private:
  std::map<std::string, std::string> english_;
  Words conflicts_;
};

struct Literal {
  Place place;
  std::string text;
};

// The Japanese string literals of the C++ files below a folder, but for those that are only logged.
std::vector<Literal> FindJapaneseLiterals(const Path& folder);

}  // namespace pack
