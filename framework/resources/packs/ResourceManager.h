#pragma once

#include <atomic>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
}
namespace pivra::morla::util {
class JarInflater;
}

namespace pivra::morla::ui {

class Graphics;
class Image;
class Seb;
class SoundBase;

// A resource pack: the images, sprite sets and sounds that the list files of one archive name, in
// tables by entry index. It may be loaded on any thread, which waits while the UI thread makes the
// entries a slice at a time. Once loaded it stays alive until Dispose.
class ResourceManager : public Shareable {
 public:
  using JarInflater = util::JarInflater;

  static constexpr int RES_IMAGE = 0, RES_SEB = 1, RES_SOUND = 2;
  // Lists of text lines only.
  static constexpr int RES_FIGURE = 3, RES_ACT_TABLE = 4, RES_TEXTURE = 5, RES_GROUP = 6;
  static constexpr int RES_COUNT = 7;
  static constexpr FixedArray LIST_FILE{"img.inf", "seb.inf", "snd.inf", "fig.inf",
                                        "act.inf", "tex.inf", "grp.inf"};

  static constexpr int SOUND_MLD = 0, SOUND_MMF = 1, SOUND_SPF = 2, SOUND_MIDI = 3, SOUND_WAVE = 4,
                       SOUND_JET = 5, SOUND_OGG = 6;
  static constexpr FixedArray SOUND_EXT{"mld", "mmf", "spf", "mid", "wav", "jet", "ogg"};

  // An absent list name means the default; an empty one, no such list.
  explicit ResourceManager(const String& imgList = nullptr, const String& sebList = nullptr,
                           const String& sndList = nullptr, const String& figList = nullptr,
                           const String& actList = nullptr, const String& texList = nullptr,
                           const String& grpList = nullptr);
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;
  ~ResourceManager();

  // Loading. On a loaded pack it is a second pass, which fetches the entries whose names begin with
  // "../".

  void Load(const Bytes& data, int m3dVer = 3);
  void Load(const String& directory, int m3dVer = 3);
  // From a record; its images are read from there again whenever they are needed.
  void Load(int rsId, int rcId, int m3dVer);
  void Load(JarInflater& jar, int m3dVer = 3);
  // From a resource that ships with the program itself.
  void Load(const String& assembly, const String& name);
  // The two halves of a load: reading the lists, and making the entries.
  void LoadReady(JarInflater& jar);
  void LoadReady(const Bytes& data);
  void LoadStart(JarInflater& jar);
  void LoadStart(const Bytes& data);
  void SetLoadFileList(int type, const Array<String>& lines);
  void Dispose(bool keepFileList = false);

  void SetFolderName(const String& name);
  const String& GetFolderName() const { return folderName_; }
  // Which objects get their file name: bit 0 images, bit 1 sprite sets, bit 2 sounds.
  ResourceManager& SetRecordNameBits(int bits);
  int GetRecordNameBits() const { return recordNameBits_; }

  int GetProgTotal() const { return loadNum_; }
  int GetProgNow() const { return loadCnt_; }
  // In percent.
  int GetProgLevel() const;

  // A live replacement from CustomImages, else the table's.
  Ref<Image> GetImage(int texId) const;
  static String GetFileName(const String& line);
  // Whether a list line is made in the coming pass.
  bool CheckFileEffective(const String& line) const;

  void UseAllImages();
  void UnuseAllImages();
  // Holds every image in memory, as its encoded bytes if it is listed with "bin"; and lets go
  // again.
  void LoadJarImages();
  void DisposeJarImages();

  // Drawing sprite set number `seb`. A frame is taken modulo the frame count; layer -1 is all of
  // them.

  void DrawSeb(Graphics& g, float x, float y, int seb);
  void DrawSeb(Graphics& g, float x, float y, int seb, int frame, int layer = -1);
  void DrawSebAnchor(Graphics& g, float x, float y, int seb, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int seb, int frame, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int seb, int frame, int layer, int anchor);
  void RenderSeb(Graphics& g, float x, float y, float depth, int seb);
  void RenderSeb(Graphics& g, float x, float y, float depth, int seb, int frame);
  void RenderSeb(Graphics& g, float x, float y, float depth, int seb, int frame, int layer);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int seb, int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int seb, int frame, int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int seb, int frame, int layer,
                       int anchor);
  FixedArray<int, 2> GetSebAnchorPosition(int x, int y, int seb, int frame, int anchor);
  FixedArray<float, 2> GetSebAnchorPositionF(float x, float y, int seb, int frame, int anchor);

  // Single objects

  static Ref<Image> LoadImage(const Bytes& bytes, int format = -1, int filterMode = -1);
  static Ref<Image> LoadImage(java::io::InputStream& stream, int format = -1, int filterMode = -1);
  static Ref<Seb> LoadSeb(const Bytes& bytes);
  static Ref<Seb> LoadSeb(java::io::InputStream& stream);
  // Null for every format but SOUND_OGG. Sounds come from files only: the other two forms throw.
  static Ref<SoundBase> LoadSound(const String& file, int format);
  static Ref<SoundBase> LoadSound(const Bytes& bytes, int format);
  static Ref<SoundBase> LoadSound(java::io::InputStream& stream, int format);

  // The archive of a record, shared by all the late decodes of one frame. UI thread only.
  static Ref<JarInflater> OpenJarCache(int rsId, int rcId);
  static void CloseJarCache();

  // Calls `method` with 0, 1, 2... on the UI thread until it answers false, letting frames run
  // between slices.
  static void StartAsyncTask(int yieldTime, const std::function<bool(int)>& method);
  // The packs that have been loaded and not disposed.
  static std::vector<Ptr<ResourceManager>> All();
  static inline int YieldTime = 150;  // milliseconds a slice of loading

  Array<Ref<Image>> img;
  Array<Ref<Seb>> seb;
  Array<Ref<SoundBase>> sound;
  std::unordered_map<int, Ref<Image>> CustomImages;
  FixedArray<Array<String>, RES_COUNT> list_;  // once loaded, by entry index
  String folderName_;
  String directory_;  // where its sounds lie; absent when the archive has no directory
  int rsId_ = -1, rcId_ = -1;
  std::atomic<bool> loaded_ = false;

 private:
  class Loader;

  void _init(bool keepFileList);
  Array<String> ReadList(JarInflater& jar, int type) const;
  void ForEachImage(const std::function<void(Image&)>& action);
  void Disown();
  void JoinAll();
  void LeaveAll();

  FixedArray<String, RES_COUNT> listFile_;
  std::atomic<int> loadNum_ = 0;
  std::atomic<int> loadCnt_ = 0;
  int recordNameBits_ = 255;
};

}  // namespace pivra::morla::ui
