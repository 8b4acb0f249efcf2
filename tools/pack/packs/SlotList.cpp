/*
 * Reads the slot list of a pack and generates the C++ constants for it. Read takes the head line
 * first, since it gives the first free index, then settles the numbers of all records before it
 * builds any slot. Only when the slots are complete does it check for clashing indexes and define
 * the names as symbols. Errors are thrown with the place in the source that caused them.
 */
#include "tools/pack/packs/SlotList.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/pack/packs/Atlas.h"

namespace pack {
namespace {

// atlas=N or atlas=N,M,...
std::vector<int> ReadAtlases(const std::string& text, const Place& place) {
  std::vector<int> ids;
  for (const std::string& word : Cut(text, ",")) {
    const int id = ParseInt(word, place);
    // Strictly rising, so 2,5 passes while 5,2 and 2,2 do not. Atlas::MakeAll depends on this: it
    // fills the atlases in order and hands leftovers on, so a lower number would already be
    // finished, and an equal one would grow the list being walked.
    if (id < 0 || id >= Atlas::COUNT || (!ids.empty() && id <= ids.back())) {
      throw SourceError(place, fmt::format("atlases are rising numbers below {}", Atlas::COUNT));
    }
    ids.push_back(id);
  }
  return ids;
}

// pack PREFIX [sounds | plain | loose] [keep-bytes] [from=N] [atlas=N,...] [shared=N] [file=PATH];
// gives the first free index.
int ReadHead(const Line& line, SlotList& list) {
  const Words words = line.Split();
  if (words[0] != "pack") throw SourceError(line.place, "expected 'pack PREFIX'");
  list.prefix = Argument(words, 1, line.place);
  int firstFree = 0;
  // Options may come in any order. When one is repeated the last value holds, except that each
  // file option adds another file.
  for (size_t i = 2; i < words.size(); i++) {
    const Words option = Cut(words[i], "=");
    const Place place = line.place.In(option[0]);
    if (option[0] == "sounds") {
      list.kind = SlotList::Kind::SOUNDS;
    } else if (option[0] == "plain") {
      list.kind = SlotList::Kind::PLAIN_PICTURES;
    } else if (option[0] == "loose") {
      list.kind = SlotList::Kind::LOOSE_PICTURES;
    } else if (option[0] == "keep-bytes") {
      list.keepBytes = true;
    } else if (option[0] == "from") {
      firstFree = ParseInt(Argument(option, 1, place), place);
    } else if (option[0] == "atlas") {
      list.atlases = ReadAtlases(Argument(option, 1, place), place);
    } else if (option[0] == "shared") {
      list.sharedAtlas = ParseInt(Argument(option, 1, place), place);
      // The numbers below this belong to the prebuilt atlases.
      if (list.sharedAtlas < Atlas::COUNT) {
        throw SourceError(place, fmt::format("shared atlases are numbered from {}", Atlas::COUNT));
      }
    } else if (option[0] == "file") {
      list.extraFiles.push_back(Argument(option, 1, place));
    } else {
      throw SourceError(place, "a pack has no such option");
    }
  }
  return firstFree;
}

// Changes only what the cell mentions; the rest keeps the defaults that ReadSlot set. For example,
// "image-of=hero pick=2,0" leaves the slot without an image of its own and makes its set show
// frames 2 and 0 of hero's.
void ReadOptions(const Cell& cell, Slot& slot) {
  for (const std::string& word : CutAtBlanks(cell.text)) {
    const Words option = Cut(word, "=");
    if (option[0] == "image-only") {
      slot.hasSet = false;
    } else if (option[0] == "image-at") {
      slot.imageIndex = ParseInt(Argument(option, 1, cell.place), cell.place);
    } else if (option[0] == "image-of") {
      slot.hasImage = false;
      slot.imageOf = Argument(option, 1, cell.place);
    } else if (option[0] == "pick") {
      for (const std::string& frame : Cut(Argument(option, 1, cell.place), ",")) {
        slot.picks.push_back(ParseInt(frame, cell.place));
      }
    } else if (option[0] == "layers") {
      slot.layers = ParseInt(Argument(option, 1, cell.place), cell.place);
    } else {
      throw SourceError(cell.place, fmt::format("there is no option '{}'", option[0]));
    }
  }
}

Slot ReadSlot(const Record& record, int index, const std::string& packName) {
  // The image index starts out equal to the slot's, before any column is read, so that image-at
  // can override it wherever the options column comes.
  Slot slot{.place = record.place, .index = index, .imageIndex = index};
  for (const auto& [column, cells] : record.cells) {
    const Cell& cell = cells[0];
    if (column == "name") {
      slot.names = CutAtBlanks(cell.text);
    } else if (column == "source") {
      slot.source = cell.text;
    } else if (column == "size") {
      slot.size = ParsePair(cell.text, cell.place);
      if (std::min(slot.size->x, slot.size->y) < 1) throw SourceError(cell.place, "is empty");
    } else if (column == "origin") {
      slot.origin = ParsePair(cell.text, cell.place);
    } else if (column == "frames") {
      // Zero and negative counts become 1, so a slot has at least one frame.
      slot.frames = std::max(ParseInt(cell.text, cell.place), 1);
    } else if (column == "options") {
      ReadOptions(cell, slot);
    } else if (column != "index" && column != "note") {
      // The index was dealt with by Read, and a note is for people only; any other unknown column
      // is an error, so a misspelt heading cannot pass unnoticed.
      throw SourceError(cell.place, "a slot list has no such column");
    }
  }
  // This must come before the source is filled in, because Name reads the first name.
  if (slot.names.empty()) throw SourceError(record.place.In("name"), "a slot needs a name");
  if (slot.source.empty()) slot.source = slot.Name();
  // A source without a folder is looked for under the pack's name: "hero" in the pack "ui" becomes
  // "ui/hero".
  if (slot.source.find('/') == std::string::npos) slot.source = packName + "/" + slot.source;
  return slot;
}

void Claim(std::map<int, const Slot*>& taken, int index, const Slot& slot) {
  // A failed emplace leaves the first owner in the map, so the message can name both sides.
  const auto [entry, added] = taken.emplace(index, &slot);
  if (added) return;
  throw SourceError(slot.place.In("index"),
                    fmt::format("{} is taken by '{}' at {}", index, entry->second->Name(),
                                entry->second->place.ToString()));
}

}  // namespace

SlotList SlotList::Read(const std::vector<Line>& file, const std::string& name, Symbols& symbols) {
  if (file.empty()) throw SourceError({name, 1}, "expected 'pack PREFIX'");
  SlotList list{name};
  const int firstFree = ReadHead(file[0], list);
  const std::vector<Record> records = ReadRecords(std::span(file).subspan(1), "index");

  std::vector<std::optional<int>> fixed;
  for (const Record& record : records) {
    const Cell* cell = record.Find("index");
    // Each record gets an entry, empty when its index is missing or "-", so that the numbers stay
    // in step with the records.
    fixed.emplace_back();
    if (cell && cell->text != "-") fixed.back() = ParseInt(cell->text, cell->place);
  }
  const std::vector<int> indexes = FillNumbers(fixed, firstFree);
  for (size_t i = 0; i < records.size(); i++)
    list.slots.push_back(ReadSlot(records[i], indexes[i], name));

  symbols.AddScope(name);
  // Images and sets are numbered apart: one slot's image may share a number with another slot's
  // set. The maps point into the list's slots, which must not grow from here on.
  std::map<int, const Slot*> images, sets;
  for (const Slot& slot : list.slots) {
    if (slot.hasImage) Claim(images, slot.imageIndex, slot);
    if (slot.hasSet) Claim(sets, slot.index, slot);
    for (const std::string& slotName : slot.names) {
      symbols.Define(name, slotName, {slot.index, {}, slot.place.In("name")});
    }
  }
  return list;
}

const Slot& SlotList::Get(const std::string& slotName, const Place& place) const {
  for (const Slot& slot : slots) {
    // A slot that only borrows an image is passed over even if its name matches, so borrowing
    // never leads to another borrower.
    if (slot.hasImage && std::ranges::count(slot.names, slotName)) return slot;
  }
  throw SourceError(place, fmt::format("{} has no image called '{}'", name, slotName));
}

std::string SlotList::Constants() const {
  std::string text = fmt::format(
      "// Generated from content/packs/{}.slots.\n#pragma once\n\nnamespace quilmar {{\n", name);
  for (const Slot& slot : slots) {
    for (const std::string& slotName : slot.names) {
      // Each name of a slot gets its own constants with the same values. With prefix UI, a slot
      // hero at index 5 with image-at=9 gives UI_IMG_HERO = 9 and UI_SEB_HERO = 5.
      const auto add = [&](const char* infix, int value) {
        text += fmt::format("inline constexpr int {}{}{} = {};\n", prefix, infix, Upper(slotName),
                            value);
      };
      if (kind == Kind::SOUNDS) {
        add("_", slot.index);
        continue;
      }
      if (slot.hasImage) add("_IMG_", slot.imageIndex);
      if (slot.hasSet) add("_SEB_", slot.index);
    }
  }
  return text + "}  // namespace quilmar\n";
}

}  // namespace pack
