// A content folder of a few files, for tests of the packer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tools/pack/Content.h"
#include "tools/pack/Review.h"

namespace pack {

inline const Path CONTENT = QUILMAR_CONTENT_FOLDER;

// A content folder of a few files, with the real palette and fonts.
class Sandbox {
 public:
  explicit Sandbox(const std::map<std::string, std::string>& files) {
    folder_ = std::filesystem::temp_directory_path() /
              ("quilmar-pack-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "art");
    std::filesystem::copy(CONTENT / "art/shared", folder_ / "art/shared",
                          std::filesystem::copy_options::recursive);
    for (const auto& [name, text] : files) {
      std::filesystem::create_directories((folder_ / name).parent_path());
      std::ofstream(folder_ / name) << text;
    }
  }
  ~Sandbox() { std::filesystem::remove_all(folder_); }

  // What reading, compiling, drawing and playing everything says first.
  std::string FirstMistake() const {
    try {
      Content content(folder_);
      std::ostringstream report;
      Check(content, report);
      for (const SlotList& list : content.packs) {
        if (list.kind != SlotList::Kind::SOUNDS) continue;
        for (const Slot& slot : list.slots) content.songbook.Perform(slot.SourceName());
      }
    } catch (const SourceError& error) {
      const std::string text = error.what();
      const size_t start = text.find(folder_.string());
      return start == std::string::npos ? text : text.substr(start + folder_.string().size() + 1);
    }
    return "no mistake";
  }

  const Path& Folder() const { return folder_; }

 private:
  static inline int counter_ = 0;
  Path folder_;
};

}  // namespace pack
