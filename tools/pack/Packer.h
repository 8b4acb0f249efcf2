#pragma once

#include "tools/pack/Content.h"
#include "tools/pack/packs/PicturePack.h"

namespace pack {

// Writes the packaged files below a build folder. A file is touched only when it changes.
class Packer {
 public:
  Packer(Content& content, const Path& buildFolder);

  // generated/slots/PACK.h, generated/Rows.h, generated/Columns.h and generated/Enums.h.
  void WriteConstants();
  // The tables, maps and language files.
  void WriteTables();
  void WritePictures();
  void WriteSounds();

 private:
  void WriteArchive(const std::string& name, const Archive& archive);
  void WriteLanguageFiles();
  void WritePack(const PicturePack& pack);
  void WriteSound(const std::string& source, const Path& file);
  // Makes a file, unless it was last made from the same `recipe` by this version of the packer.
  void Remake(const Path& file, size_t recipe, const std::function<std::string()>& make) const;

  Content& content_;
  Path generated_;
  Path data_;
  Path stamps_;
};

std::vector<PicturePack> DrawPacks(Content& content);

}  // namespace pack
