#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/loading/BootFormAtlas.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::ui {
class Graphics;
class Image;
class ResourceManager;
}  // namespace pivra::morla::ui
namespace pivra::morla::util {
class JarInflater;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::form {

class SubForm;
namespace ui = pivra::morla::ui;

// The first screen: it makes sure the system record exists and, while a loader thread of its own
// reads every table and pack, shows the loading screen. Then the title takes over. The language
// button of the title brings it back, and the whole sequence runs again.
class BootForm final : public MyFormBase, public BootFormAtlas {
 public:
  static constexpr int STATE_BOOT = 0;
  static constexpr int STATE_LOAD = 1;
  static constexpr int STATE_ERROR = 3;
  static constexpr int STATE_FINISH = 4;

  // The boot pack "load.dat"
  static constexpr int RESLOAD_IMG_LOADING_BACK = 0;
  static constexpr int RESLOAD_IMG_LOADING_CHARA = 1;
  static constexpr int RESLOAD_IMG_LOADING_FONT = 2;
  static constexpr int RESLOAD_IMG_LOADING_GAGE = 3;
  static constexpr int RESLOAD_IMG_LUMBREL = 10;
  static constexpr int RESLOAD_SEB_LOADING_CHARA = 1;
  static constexpr int RESLOAD_SEB_LOADING_FONT = 2;

  // Phase limits of the wrestler's animation; the last is the period.
  static constexpr FixedArray ANIME_WRESTLING_ONE{3, 5, 6, 8};
  // Per state, the left and right soft labels: all empty.
  static constexpr FixedArray<FixedArray<int, 2>, 6> softLabels_{};
  // Steps of 50 ms that the last picture stays after loading.
  static constexpr int BOW_WAIT = 5;
  static constexpr int STEP_MS = 50;
  static constexpr int TABLE_PROGRESS_MAX = 44;

  BootForm();
  ~BootForm() override;

  String GetTypeName() const override { return "BootForm"; }
  String ToString() const override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override;
  bool Finish() override;
  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

  void InitApp();
  void Init2();
  void ChangeState(int state);
  void LoadBox(ui::Graphics& g, const String& str, int cnt, int num);
  // The loader thread's body.
  void Run();
  // The master-data loading sequence and the binding step that follows it.
  void Load();
  static void Setting();
  String Get_loadNumberStr() const;
  void Init_loadNumber() { loadNumber_ = 0; }
  void Update_loadNumber();
  void SmartBeginPaint(ui::Graphics& g);
  int GameWidth() const;
  int GameHeight() const;

  // Replaces the high scores with those of the score server, and saves the system record.
  void UpdateScoreFromNetwork();
  // The blocks of a packaged server data file; null when it cannot be read.
  static Array<Bytes> DivServerData(const String& name);
  static Array<Bytes> DivBlocks(const Bytes& data);
  // A score value of the server: none when it is empty or 0; not a number throws.
  static std::optional<int64_t> ParseScore(const String& value);
  // The high scores of a score server's answer, into the system record in memory.
  static void TakeScoreAnswer(main::AppData& apdat, const Bytes& answer);

  int State() const { return state_; }
  // The wrestler's frame for an animation count.
  static int WrestlerFrame(int frameMain);

  // Read by the UI thread while the loader and the pool workers write them.
  std::atomic<int> bowWait_ = 0;
  std::atomic<int> loadMax_ = 0;
  std::atomic<int> loadCnt_ = 0;
  int frame_wait = 0;
  int frame_main = 0;
  Ref<SubForm> dialog_;
  String error_;
  // The loader, set by the UI thread alone. Its body holds this form, and lets go as it ends.
  Ref<java::lang::JThread> th_;
  std::optional<Exception> e_;
  Ref<ui::ResourceManager> resLoad_;
  std::atomic<int> state_ = STATE_BOOT;
  int loadNumber_ = 0;
  // Set by the UI thread once the prebuilt and shared atlases are in place, which the loader
  // waits for before it reads the packs.
  std::atomic<bool> atlasesPlaced_ = true;

 private:
  void LoadTables(pivra::morla::util::JarInflater& archive);
  void LoadTexts(pivra::morla::util::JarInflater& archive);
  void LoadNews(pivra::morla::util::JarInflater& archive);
  void LoadEvents(pivra::morla::util::JarInflater& archive);
  void LoadPacks();
  void LoadSound(ui::ResourceManager& res);
  // The hub's field of a resource id, for the loader's workers.
  static Ref<ui::ResourceManager> GetPack(int rsId);
  static void SetPack(int rsId, const Ref<ui::ResourceManager>& res);
  // {resource id, atlas size} of every pack, in load order.
  static Array<Array<int>> PackList();
  void ShowError();
  void OpenSupportForm();
  void LoadPrebuiltAtlases();
  static void ReserveSharedAtlases();
  static void RegisterAtlas(int id, const Ref<ui::Image>& image, const Bytes& hint,
                            const String& source = nullptr);
  static bool PlacesPictures(const Bytes& hint);
  void RaiseSystemVersion();
  void WaitAfterLoading();
  void Step() { loadCnt_ += 1; }

  // Guards error_ and e_, which the loader writes before it sets STATE_ERROR.
  mutable std::mutex errorLock_;
  bool errorShown_ = false;
};

}  // namespace quilmar::form
