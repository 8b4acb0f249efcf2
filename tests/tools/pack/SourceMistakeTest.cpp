// Every kind of source names the file, the line and the column of its mistakes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/tools/pack/Sandbox.h"

namespace pack {
namespace {

// Feeds small broken content folders to the packer and compares the first mistake it reports. Each
// case goes into its own Sandbox, whose FirstMistake reads, checks and plays the content, catches
// the SourceError and cuts the temporary folder off the front. What is left starts with a path
// inside the content folder, then the line and the column or word concerned. A folder without a
// mistake gives "no mistake", which matches no case, so a check that stops working fails here.
TEST(SourceMistakeTest, NamesFileLineAndColumn) {
  const struct {
    std::map<std::string, std::string> files;
    std::string mistake;
  } cases[] = {
      {{{"tables/item.table", "table item item.txt\n  id    id\n  price monie\n"}},
       "tables/item.table:3: price: 'monie' is no kind of column"},
      {{{"tables/item.table",
         "table item item.txt\n  id    id\n  price int item\n\nkey   | price\ntowel | sword\n"}},
       "tables/item.table:6: price: 'sword' is not in item"},
      {{{"tables/item.table", "table item item.txt\n  id id\n\nkey | colour\ntowel | red\n"}},
       "tables/item.table:5: colour: item has no such column"},
      {{{"tables/item.table", "table item item.txt\n  id id\n  price int\n  name text\n"},
        {"tables/layout.lock", "table item\n  id name price\n"}},
       "tables/item.table:3: price: takes place 1 of the packed rows, where 'name' stood"},
      {{{"tables/item.table", "table item item.txt\n  id id\n  price int\n"},
        {"tables/layout.lock", "table item\n  id name\n  price\n"}},
       "tables/layout.lock:1: item: the column 'name' is gone from place 1"},
      {{{"tables/item.table", "enum kind tool=0 food\n  drink\ntable item item.txt\n  id id\n"},
        {"tables/layout.lock", "enum kind\n  tool=0 drink=1 food=2\n"}},
       "tables/item.table:2: kind: 'drink' is worth 2 and was worth 1"},
      {{{"packs/coins.slots", "pack COIN\nindex | name | size\n0     | coin | 10y10\n"}},
       "packs/coins.slots:3: size: '10y10' is not a pair such as 16x24 or 8,3"},
      {{{"packs/coins.slots", "pack COIN\nindex | name\n0     | coin\n0     | medal\n"}},
       "packs/coins.slots:4: index: 0 is taken by 'coin'"},
      {{{"tables/tile.table", "table tile tile.txt\n  id id\n\nkey | \ngrass |\n"},
        {"maps/town.map", "map town 4x2 tile\n  key g grass\n  grid\n    gg?g\n"}},
       "maps/town.map:4: grid: '?' has no key"},
      {{{"translations/texts.texts", "タオル Towel\n"}},
       "translations/texts.texts:1: en: expected 'Japanese | English'"},
      {{{"packs/coins.slots", "pack COIN\nindex | name | size\n0     | coin | 4x4\n"},
        {"art/coins/coin.art", "picture coin 4x4\n  fill red9\n"}},
       "art/coins/coin.art:2: fill: 'red9' is not a colour of the palette"},
      {{{"packs/coins.slots", "pack COIN\nindex | name | size\n0     | coin | 4x4\n"},
        {"art/coins/coin.art", "picture coin 4x4\n  grid\n    rq..\n"}},
       "art/coins/coin.art:3: grid: 'q' is not a letter of the palette"},
      {{{"packs/coins.slots", "pack COIN\nindex | name | size\n0     | coin | 30x30\n"},
        {"art/coins/coin.art",
         "model stand\n  bax 0 0 0 10 10 10 red2\npicture coin 30x30\n  render stand 15 15\n"}},
       "art/coins/coin.art:2: bax: a model has no such statement"},
      {{{"packs/noises.slots", "pack SE sounds\nindex | name\n0     | bell\n"},
        {"sound/bells.score",
         "instrument chime\n  sine lowpas=2200\neffect bell 0\n  0 c5 0.2 chime\n"}},
       "sound/bells.score:2: lowpas: a voice has no such setting"},
      {{{"packs/noises.slots", "pack SE sounds\nindex | name\n0     | bell\n"},
        {"sound/bells.score", "effect bell 0\n  0 q5 0.2 sine\n"}},
       "sound/bells.score:2: note: 'q5' is not a note"},
      // A sound that no one would hear is a mistake too: silent, or set far under the others.
      {{{"packs/noises.slots", "pack SE sounds\nindex | name\n0     | bell\n"},
        {"sound/bells.score", "effect bell 0\n  0 c5 0.2 sine volume=0\n"}},
       "sound/bells.score:1: bell: the effect makes no sound"},
      {{{"packs/noises.slots", "pack SE sounds\nindex | name\n0     | bell\n"},
        {"sound/bells.score", "effect bell -30\n  0 c5 0.2 sine\n"}},
       "sound/bells.score:1: decibels: -30 is too quiet to be heard; the quietest is -12"},
      {{{"packs/noises.slots", "pack SE sounds\nindex | name\n0     | bell\n"},
        {"sound/bells.score", "tune bell tempo=120\n  track sine\n    r:16\n"}},
       "sound/bells.score:1: the tune makes no sound"},
  };
  for (const auto& [files, mistake] : cases) {
    // Only as much of the message as the case spells out is compared, so a message may go on after
    // it. The Sandbox is a temporary and removes its folder at the end of the statement. On
    // failure the text of the first file by path is printed, which is the art file where a case
    // has both art and packs.
    EXPECT_EQ(Sandbox(files).FirstMistake().substr(0, mistake.size()), mistake)
        << files.begin()->second;
  }
}

}  // namespace
}  // namespace pack
