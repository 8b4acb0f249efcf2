#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Image;
}

namespace pivra::morla::system::lineup::ui {

// One of the maker's other games, as the recommendation list describes it.
class LineupData : public Shareable {
 public:
  // "explain@link@suffix@priority@weights", the weights "x,default&pid,weight&...".
  void Load(int gameId, const String& src);
  int GetGameId() const { return gameId_; }
  String GetExplain() const { return explain_; }
  String GetURL() const { return url_; }
  void SetURL(const String& url) { url_ = url; }
  int GetPriority() const { return priority_; }
  Ptr<pivra::morla::ui::Image> GetImage() const { return image_; }
  void SetImage(const Ref<pivra::morla::ui::Image>& image) { image_ = image; }
  // "tp" + game id + suffix + ".png".
  String GetFileName() const;
  // Whether the image name is a plain file name, which alone may name a cached file.
  bool IsSafeFileName() const;
  // This game's weight for the entry; 0 never shows it.
  int GetRatio() const;
  // From the packaged archive or the cache; never downloads.
  bool LoadImage();
  void UnloadImage();

 private:
  int gameId_ = 0;
  String explain_;
  String url_;
  String file_;
  int priority_ = 0;
  Array<Array<int>> ratio_ = Array<Array<int>>(0);
  Ref<pivra::morla::ui::Image> image_;
};

// The maker's other games that the game recommends at its start, with a count of how often each
// was shown, which travels in the service record.
class LineupManager {
 public:
  // The packaged archive of the list and its pictures.
  static constexpr const char* LINEUP_ARCHIVE = "lineup.dat";
  static constexpr const char* LIST_FILE = "list.bin";
  static constexpr const char* UPDATE_FILE = "update.txt";
  // Game ids index the counters, whose block stores its length as int16.
  static constexpr int GAME_ID_MAX = 32'766;
  // A counter is stored in one signed byte.
  static constexpr int SHOW_COUNT_MAX = 127;
  static constexpr int PRIORITY_BONUS = 10'000'000;

  LineupManager() = default;
  static Ptr<LineupManager> GetInstance() { return instance_; }
  virtual ~LineupManager();

  void Init() {}
  // The show counters: an int16 count, then one byte a counter, read back signed. Null or empty
  // data leaves the counters as they are.
  void Load(const Bytes& data);
  Bytes Write() const;
  // Refreshes the list from the service, and picks `num` entries to show; never fails.
  void Start(int num);
  // The list as packaged or cached, without asking the service; none when it cannot be read.
  Vector<Ref<LineupData>> GetLineups();
  bool CheckShowableLineup() const { return showLineups_.Size() > 0; }
  Vector<Ref<LineupData>> GetShowableLineups() const { return showLineups_; }
  Array<int> GetShowCount() const { return showCount_; }
  void UnloadImage();

  // The cache entries "lineup/" + key of the local files folder.
  static void PutPreferences(const String& key, const Bytes& data);
  static Bytes GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);

 protected:
  // False, leaving the list as it was, when the data is no list.
  bool LoadLineupList(const Bytes& data);
  void SetAppliLinkUrl();
  // Development builds: fetches the list's images that the development copy lacks.
  void CopyMissingImages(const Bytes& list);

  static inline Ptr<LineupManager> instance_;

  // The store address, with "<0>" for a package id.
  String appliLinkUrl_;
  Vector<Ref<LineupData>> lineupList_;
  // Indexed by game id.
  Array<int> showCount_ = Array<int>(0);
  Vector<Ref<LineupData>> showLineups_;
};

}  // namespace pivra::morla::system::lineup::ui
