/*
 * Turns loaded content into headers and data files below the build folder. Tables, maps and texts
 * are compiled into archives, pictures are drawn into packs from which the atlases are then made,
 * and sounds are performed on threads of their own. All output ends in WriteIfChanged. Atlas
 * images and sounds pass through Remake first, which skips even the making when a stamp shows the
 * same recipe. None of the public writers reads what another has written.
 */
#include "tools/pack/Packer.h"

#include <fmt/format.h>

#include <future>

#include "tools/pack/data/MapSource.h"
#include "tools/pack/data/PackTemplates.h"
#include "tools/pack/packs/Atlas.h"

namespace pack {
namespace {

const std::string JAPANESE_FOLDER = "Japanese.lproj/";
const std::string ENGLISH_FOLDER = "English.lproj/";

// Adding the width tells apart pictures with equal pixels in rows of another length: one colour at
// 2 by 6 and at 3 by 4 gives sums that differ by 1. std::hash promises stable values within one
// run only; should they change between runs, the cost is a remake.
size_t Fingerprint(const Bitmap& bitmap) {
  const auto& pixels = bitmap.Pixels();
  const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()),
                               pixels.size() * sizeof(Colour));
  return std::hash<std::string_view>()(bytes) + bitmap.Width();
}

}  // namespace

// The content is kept by reference and must outlive the packer.
Packer::Packer(Content& content, const Path& buildFolder)
    : content_(content),
      generated_(buildFolder / "generated"),
      data_(buildFolder / "share/quilmar/Data"),
      stamps_(buildFolder / "generated/stamps") {}

void Packer::WriteConstants() {
  for (const SlotList& list : content_.packs) {
    WriteIfChanged(generated_ / "slots" / (list.name + ".h"), list.Constants());
  }
  WriteIfChanged(generated_ / "Rows.h", content_.database.Constants());
  WriteIfChanged(generated_ / "Columns.h", content_.database.Columns());
  WriteIfChanged(generated_ / "Enums.h", content_.database.Enums(content_.symbols));
}

void Packer::WriteTables() {
  Archive tables;
  for (const auto& [name, table] : content_.database.Tables()) {
    const std::string japanese = table.Compile(content_.symbols, Language::JAPANESE);
    const std::string english = table.Compile(content_.symbols, Language::ENGLISH);
    // A table that comes out alike in both languages is stored once, at the root of the archive.
    // Otherwise each language folder gets its own copy and the root gets none.
    if (japanese == english) {
      tables[table.file] = japanese;
    } else {
      tables[JAPANESE_FOLDER + table.file] = japanese;
      tables[ENGLISH_FOLDER + table.file] = english;
    }
  }
  // The game consults these two in every language that can find them, so Japanese must not.
  tables[ENGLISH_FOLDER + "text.txt"] = content_.texts.Compile();
  tables[ENGLISH_FOLDER + "softkey.txt"] = content_.softKeys.Compile();
  WriteArchive("xls", tables);

  Archive maps;
  for (const Line& block : content_.maps) {
    const CompiledMap map = CompileMap(block, content_.symbols);
    maps[map.file] = map.text;
  }
  WriteArchive("map", maps);
  WriteLanguageFiles();
}

void Packer::WriteLanguageFiles() {
  // How a language pack would cut each file into lines and cells.
  Words formats{"text,10,9", "softkey,10,9"};
  for (const auto& [name, table] : content_.database.Tables()) {
    // Separators are written as character codes, and just the last character counts: a row
    // separator of "\r\n" becomes 10, a tab between cells becomes 9. Neither separator may be
    // empty.
    formats.push_back(fmt::format("{},{},{}", Path(table.file).stem().string(),
                                  int{table.rowSeparator.back()}, int{table.cellSeparator.back()}));
  }
  WriteIfChanged(data_ / "language_pack_format.txt", Join(formats, "\n"));
  const PackTemplates templates =
      MakePackTemplates(content_.database, content_.symbols, content_.texts, content_.softKeys);
  WriteIfChanged(data_ / "language_pack_template_en.txt", templates.english);
  WriteIfChanged(data_ / "language_pack_template_ja.txt", templates.japanese);

  Archive languages;
  for (const char* extension : {".inf", ".csv"}) {
    for (const Path& file : FindFiles(content_.folder / "translations", extension)) {
      languages[file.filename().string()] = ReadFile(file);
    }
  }
  WriteArchive("language", languages);
  // An archive without entries, encoded but not enciphered, since it bypasses WriteArchive.
  WriteIfChanged(data_ / "PivraLibrary.resource.langpack.bytes", EncodeArchive({}));
}

void Packer::WritePictures() {
  const std::vector<PicturePack> packs = DrawPacks(content_);
  for (const PicturePack& pack : packs) WritePack(pack);
  const std::vector<Atlas> atlases = Atlas::MakeAll(packs);
  for (int id = 0; id < Atlas::COUNT; id++) {
    const Atlas& atlas = atlases[id];
    const Path stem = data_ / "atlas" / fmt::format("ImageAtlas{}", id);
    // The fingerprint covers the finished pixels, so the atlas is always composed and an unchanged
    // one saves just the PNG encoding. The hint has no stamp and is compared by its text.
    Remake(stem.string() + ".png", Fingerprint(atlas.Image()),
           [&] { return atlas.Image().ToPng(); });
    WriteIfChanged(stem.string() + ".txt", atlas.Hint());
  }
}

void Packer::WritePack(const PicturePack& pack) {
  const SlotList& list = pack.List();
  if (list.kind == SlotList::Kind::LOOSE_PICTURES) {
    // Each slot becomes a PNG file of its own. at() throws if the pack has no sheet for a slot's
    // image index.
    for (const Slot& slot : list.slots) {
      WriteIfChanged(data_ / (slot.Name() + ".png"),
                     pack.Sheets().at(slot.imageIndex).image.ToPng());
    }
    return;
  }
  Archive archive = pack.ToArchive();
  for (const std::string& file : list.extraFiles) {
    // Extra files are stored under their bare names, so one that shares its name with an entry of
    // the pack replaces that entry.
    archive[Path(file).filename().string()] = ReadFile(content_.folder / file);
  }
  // Plain pictures are written under the list's own name without enciphering; the other kinds go
  // through WriteArchive, which enciphers and appends ".dat".
  if (list.kind == SlotList::Kind::PLAIN_PICTURES) {
    WriteIfChanged(data_ / list.name, EncodeArchive(archive));
  } else {
    WriteArchive(list.name, archive);
  }
}

void Packer::WriteSounds() {
  for (const SlotList& list : content_.packs) {
    if (list.kind != SlotList::Kind::SOUNDS) continue;
    Words lines;
    std::vector<std::future<void>> jobs;
    for (const Slot& slot : list.slots) {
      const std::string file = Lower(slot.Name()) + ".ogg";
      lines.push_back(fmt::format("{}\t{}", slot.index, file));
      // Each sound gets its own thread, with copies of the name and path. The threads share this
      // packer, so WriteSound must go on treating the songbook as read-only.
      jobs.push_back(std::async(std::launch::async, &Packer::WriteSound, this, slot.SourceName(),
                                data_ / list.name / file));
    }
    // get() passes on an exception from its job. The remaining futures still wait for their
    // threads when they are destroyed, so none outlives this call. The list below is written only
    // if every sound succeeded.
    for (std::future<void>& job : jobs) job.get();
    WriteIfChanged(data_ / list.name / "snd.txt", Join(lines, "\n"));
  }
}

void Packer::WriteSound(const std::string& source, const Path& file) {
  const Songbook& songbook = content_.songbook;
  // The recipe is the hash of the score's source, so an unchanged score is neither performed nor
  // encoded again.
  Remake(file, std::hash<std::string>()(songbook.SourceOf(source)),
         [&] { return songbook.Perform(source).ToOgg(); });
}

void Packer::WriteArchive(const std::string& name, const Archive& archive) {
  WriteIfChanged(data_ / (name + ".dat"), Encipher(EncodeArchive(archive)));
}

void Packer::Remake(const Path& file, size_t recipe,
                    const std::function<std::string()>& make) const {
  // Raise this when the same recipe is to give another file, as after a change to the synthesiser.
  constexpr int VERSION = 1;
  // Stamps mirror the data folder: atlas/ImageAtlas0.png has its stamp at
  // atlas/ImageAtlas0.png.stamp below stamps_. The file must therefore lie below data_.
  const Path stamp = stamps_ / file.lexically_relative(data_).concat(".stamp");
  const std::string current = fmt::format("{} {:x}", VERSION, recipe);
  // The file itself must exist too, so deleting it is enough to have it made again.
  if (exists(file) && exists(stamp) && ReadFile(stamp) == current) return;
  // The stamp comes last. If making or writing the file throws, the old stamp stays and the next
  // run tries again.
  WriteIfChanged(file, make());
  WriteIfChanged(stamp, current);
}

std::vector<PicturePack> DrawPacks(Content& content) {
  std::vector<PicturePack> packs;
  for (const SlotList& list : content.packs) {
    // Sound lists hold nothing to draw; WriteSounds handles them.
    if (list.kind != SlotList::Kind::SOUNDS) packs.emplace_back(list, content.gallery);
  }
  return packs;
}

}  // namespace pack
