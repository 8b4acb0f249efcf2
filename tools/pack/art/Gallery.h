#pragma once

#include <list>
#include <set>

#include "tools/pack/art/Palette.h"
#include "tools/pack/art/Picture.h"
#include "tools/pack/art/Script.h"

namespace pack {

// All art sources. A picture is called "folder/name", and is drawn when it is first asked for.
class Gallery {
 public:
  // Reads the *.art and *.png files below the folder.
  void ReadFolder(const Path& folder);
  void Read(std::vector<Line> file, const std::string& folder);
  // A picture that a generator makes. A source or a PNG of the same name replaces it.
  void Offer(const std::string& name, std::function<Picture()> make);

  // Null when nothing has that name.
  const Picture* Find(const std::string& name);
  // A name without a folder is looked for in `folder`, then in "shared".
  const Picture& Get(const std::string& name, const std::string& folder, const Place& place);
  const Line& GetModel(const std::string& name, const Place& place) const;

  const Palette& Colours() const { return palette_; }
  const Macros& AllMacros() const { return macros_; }
  Words Names() const;

  // A line of text in a pixel font, in the font's own colours.
  static Bitmap Write(const std::string& text, const Picture& font);

 private:
  Palette palette_;
  std::list<std::vector<Line>> files_;
  Macros macros_;
  std::map<std::string, const Line*> models_;
  std::map<std::string, const Line*> sources_;
  std::map<std::string, Path> pngs_;
  std::map<std::string, std::function<Picture()>> generators_;
  std::map<std::string, Picture> drawn_;
  std::set<std::string> beingDrawn_;
};

}  // namespace pack
