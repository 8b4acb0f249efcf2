#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/config/Config.h"

namespace platform {
enum class GuiEvent;
enum class Orientation;
}  // namespace platform
namespace pivra::morla::form {
enum class CallMethodType;
class FormBase;
class FormManagerBase;
}  // namespace pivra::morla::form
namespace pivra::morla::type {
class Point;
}

namespace pivra::morla::ui {

class Assembly;
class CommonControl;
class GuiBox;
class Handler;
class Image;
class ResourceManager;
class Routine;
class SplashScreen;

// The root of the program, which the host drives. It starts the framework, runs the frame loop,
// serves other threads' work on the UI thread and ends the program. A game derives from it.
class IApplication {
 public:
  using Procedure = std::function<void()>;
  using WaitMethod = std::function<bool()>;
  using UpdatedHandler = void (*)();
  // Is told whether the permission was given; answering true asks for the error dialog.
  using OnRequestPermissionResult = std::function<bool(bool permitted)>;

  enum class Permissions { WRITE_EXTERNAL_STORAGE };

  IApplication();
  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;
  virtual ~IApplication();

  static void Init(Ptr<IApplication> app) { instance_ = app; }
  static Ptr<IApplication> GetCurrentApp() { return instance_; }

  // What the host calls, all on the UI thread (Creation.cpp, FrameLoop.cpp, Lifecycle.cpp)

  void Awake();
  void Start();
  void Update();
  void LateUpdate();
  void OnPreRender();
  void OnGUI(platform::GuiEvent event);
  void OnApplicationFocus(bool focus);
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  // What a game fills in

  virtual void OnAwake() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnRestart() {}
  virtual void OnStop() {}
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  virtual void OnDestroy() {}
  virtual Ptr<form::FormManagerBase> GetFormManager();
  virtual void InitGUI(float scale);

  // A pack that is loaded at creation, and where it is kept.
  struct PackSlot {
    String name;
    Ref<ResourceManager>& resource;
  };
  // Null keeps the framework's settings as they are.
  virtual Ptr<const common::cfg::GameConfig> GetGameConfig() const { return nullptr; }
  virtual std::vector<PackSlot> GetFrameworkPacks() const { return {}; }
  // The screen that a long press of L opens on the title; null when the game has none.
  virtual Ref<form::FormBase> CreateSupportForm() { return nullptr; }

  // State of the run

  // 0 while there is no root.
  static int TotalFrames() { return instance_ ? instance_->totalFrames_.load() : 0; }
  static int GetTotalFrames() { return TotalFrames(); }
  static String GetSourceURL();
  // The game that is running.
  static Assembly& GetEntryAssembly();
  String GetDataPath() const { return dataPath_; }
  bool IsTermination() const { return termination_; }
  bool Visibe() const { return visible_; }
  bool HasWindowFocus() const { return isFocus_; }
  bool Focus() const { return visible_ && isFocus_; }
  bool IsRendering() const;
  int64_t GetRenderTime() const { return renderTime_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  void Deactivate();

  // Subscribers run at the end of every frame update. A target and method subscribe only once.
  void AddUpdatedEvent(UpdatedHandler method);
  void RemoveUpdatedEvent(UpdatedHandler method);
  void AddUpdatedEvent(void* target, void (*method)(void* target));
  void RemoveUpdatedEvent(void* target, void (*method)(void* target));

  // Runs the routine's first step now, and one more in every frame until it ends.
  void StartCoroutine(const Ref<Routine>& routine);

  // Ending (Lifecycle.cpp)

  // Ends the program when forced, or when no form is left; answers whether it did.
  bool TerminateCheck(bool force);
  void Terminate();
  void Gameover();
  void Error(const Exception& e);
  void BootError(const Exception& e);

  // The UI thread (UiThread.cpp). Without a root, as in the tools, every thread counts as it.

  static bool CheckUiThread();
  // Runs `method` on the UI thread: at once when called there. With `wait` its result or its
  // error reaches the caller. Without, an error is dropped, and the method may outlive the
  // caller, so it has to capture by value.
  template <class Method>
  static auto RunOnUiThread(Method method, bool wait = true) -> decltype(method());
  // For the UI thread only. True when the method ran at once, inside the frame update.
  static bool RunOnUpdate(Procedure method);
  // Both answer how many calls succeeded.
  int ExecuteUIMethods();
  int ExecuteUpdateMethods();
  // Polls until `wait` holds, serving the queue meanwhile. A timeout below 1 means no limit.
  static bool Wait(const WaitMethod& wait, int64_t interval, int64_t timeout);
  bool IsWaiting() const { return isWaiting_; }
  static void Sleep(int ms);
  // A sleep of about `ms` milliseconds. On the UI thread the queue is served as work arrives, so
  // a thread that waits for the UI thread never waits for the whole sleep.
  static void SleepServing(int ms);
  Handler& GetHandler() const { return *handler_; }
  void StartAsyncConnectThread();

  // The screen (Screen.cpp). Ratios are in percent.

  void SetViewport(int width, int height);
  FixedArray<int, 2> GetViewport() const { return {viewportWidth_, viewportHeight_}; }
  float GetScaleRatio(bool forceAuto = false) const;
  void SetScaleRatio(float ratio) { fixedScaleRatio_ = ratio; }
  int GetWidth() const;
  int GetHeight() const;
  // The size as it would be at full resolution.
  int GetWidth2() const;
  int GetHeight2() const;
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  void SetResolutionScaleRatio(float ratio);
  void UpdateResolution();
  float GetHalfResolutionScaleRatio() const;
  bool IsSide() const;
  // Quarter turns from portrait, 0 to 3. SetOrientation also takes degrees.
  int GetOrientation() const;
  void SetOrientation(int code);
  bool IsAutoOrientation() const;
  // Whether the screen can turn with the device at all, so that the orientation means something.
  bool CanTurn() const;
  void ResetOrientation();
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool /*flag*/) {}
  static bool IsTablet();
  static int GetSystemBarHeight();
  static void SetScreenLimit(bool limit);
  static type::Point GetMouseCursor();
  static void SetMouseCursor(const type::Point& cursor);
  static bool IsPaintModeEnable();
  static bool IsMetaKeyEnable();
  static bool IsTimeSkipEnable();

  // The in-engine dialog and text field

  static constexpr int GUI_MODE_NONE = 0;
  static constexpr int GUI_MODE_INPUT = 1;
  static constexpr int GUI_MODE_DIALOG = 2;

  void StartGUI_Input(const String& title, const String& text, int mode, const String& positive,
                      const String& negative);
  void StartGUI_Dialog(int type, const String& title, const String& msg, const String& cmds);
  bool UpdateGUI();
  bool IsEndGUI();
  String GetGUI_InputText() const;
  int GetGUI_Result() const;
  Array<String> GetGUI_ResultTexts() const;
  void EndGUI_DialogButton(int result);
  void EndGUI_InputOK();
  void EndGUI_InputCancel();
  void CancelGUI_Dialog();
  void DrawGUI();

  static inline bool ImeComposition = false;
  int guiMode_ = GUI_MODE_NONE;

  // Permissions (Permissions.cpp)

  void RequestPermission(Permissions permission, const String& message, bool reboot,
                         const OnRequestPermissionResult& callback);
  void RequestPermission(const String& permissionName, const String& message, bool reboot,
                         const OnRequestPermissionResult& callback);
  static String GetPermissionName(Permissions permission);
  // The platform's answers.
  void OnPermit(const String& permissionName);
  void OnNotPermit(const String& permissionName);
  static void ShowPermissionError(const String& permissionName, const String& message);
  String GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  String GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  // Questions to the platform (Queries.cpp)

  Array<String> GetLaunchArguments();
  static Array<String> SplitArguments(const String& text);
  static int GetBattery();
  static bool IsBatteryCharging();
  // Whether the machine runs on a battery at all, so that a gauge of it means something.
  static bool HasBattery();
  static String GetPackageName();
  String GetAdvertisingId() const { return advertisingId_; }
  static String GetProperty(const String& key);
  static Bytes LoadBytes(const String& path);
  static void CopyDirectory(const String& src, const String& dst);
  // The framework's own pack; null when it could not be loaded.
  static Ptr<ResourceManager> GetResource();
  static void SetReadyAd(bool ready) { readyAd_ = ready; }
  static bool GetReadyAd() { return readyAd_; }
  void SetCommonControl(const Ref<CommonControl>& control) { commonControl_ = control; }
  Ref<CommonControl> GetCommonControl() const { return commonControl_; }

  // Posts the keys as "keyword1", "keyword2" and so on. Once the routine has ended,
  // GetRetOfSrvProc is the reply, or empty when none came.
  Ref<Routine> DoProcOnSrv(const String& url, const Array<String>& keys);
  static String GetRetOfSrvProc() { return instance_->ret_; }
  static Ref<Routine> CheckTimeOut(WaitMethod isDone, float seconds);

  static inline Ptr<IApplication> instance_;
  static inline String platform_;
  static inline bool TerminateCheckEnable = true;
  static inline bool commonFramesUpdate_ = true;
  static inline bool screenLimit_ = false;
  static inline std::atomic<bool> readyAd_ = true;

  std::atomic<bool> termination_ = false;
  std::atomic<bool> visible_ = false;
  std::atomic<bool> isWaiting_ = false;
  std::atomic<int> totalFrames_ = 0;
  String dataPath_;
  String advertisingId_ = "";
  // The screen's height changed during the first frames.
  bool TouchOffset = false;
  // The status bar is gone although the application is not full screen.
  bool IsIllegalHiddenStatusBar = false;
  bool openBrowsing_ = false;
  float resolutionScaleRatio_ = 100;
  // Not a number when there is no limit.
  float resolutionScaleMax_ = std::numeric_limits<float>::quiet_NaN();
  // While a window is being resized, a capture of it is shown in place of the forms.
  bool isSizing_ = false;
  bool captureStart_ = false;

 private:
  struct MethodTask;
  struct Subscriber {
    void* target;
    void (*method)(void*);
    bool operator==(const Subscriber&) const = default;
  };
  struct RequestPermissionRecord {
    String name_;
    bool reboot_ = false;
    bool alwaysReboot_ = false;
    OnRequestPermissionResult method_;
  };

  // Creation.cpp
  void Create();
  void InitPlatform();
  void LoadResourcePacks();
  void StartFirstFrame();

  // FrameLoop.cpp
  bool RunFrame();
  // The frame of the services of platforms this build does not run on: a console's controllers,
  // a store's trophies and its input layer. Each of them does nothing here.
  static void StepAbsentPlatforms();
  void WaitOutBootError();
  void TrackPortraitSize();
  void TrackScreenHeight();
  bool CheckControllerShortcuts();
  // True when it sees one of its buttons down.
  bool CheckDebugShortcuts(bool aloneInGame);
  bool HeldFor(int64_t ms);
  void FetchAdvertisingId();
  bool CountDownToQuit();
  void UpdateProper();
  void RaiseUpdated();
  void StepCoroutines();
  void TakeSizingCapture();

  // GuiPass.cpp
  void DrawBootError();
  bool TakeGuiInput(platform::GuiEvent event);
  void DrawFrame();
  void DrawSplash();
  void PaceLoader();

  // Lifecycle.cpp
  void Pause();
  void ResumeFromPause();
  void CallEveryForm(form::CallMethodType method);

  // UiThread.cpp
  static void Post(Procedure method, bool wait);
  static void ReportUiError(const Exception& e);
  Ref<MethodTask> TakeUiTask();
  void AwaitTask(const Ref<MethodTask>& task);
  void ExecuteAsyncConnects();

  // Permissions.cpp
  std::optional<RequestPermissionRecord> TakePermissionRequest(const String& name);
  void CloseAllForms();

  std::atomic<std::thread::id> uiThread_;
  std::atomic<bool> created_ = false;
  bool isFocus_ = false;
  bool isPause_ = false;
  bool rendering_ = false;
  bool update_ = false;
  int delayQuitFrames_ = 0;

  // The text of the error that stopped start-up, while its screen is shown.
  String bootError_;
  std::optional<int64_t> bootErrorBeginTime_;
  Ref<SplashScreen> splash_;
  Ref<Image> sizingCapture_;

  int64_t measureCPUTime_ = 0;
  int64_t renderBeginTime_ = 0;
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;
  std::optional<int64_t> beginJoystickTime_;

  std::mutex lockUITask_;
  std::deque<Ref<MethodTask>> uiMethodTasks_;
  std::deque<Procedure> updateMethodTasks_;
  Ref<Handler> handler_;
  // Set while the async-connect thread runs.
  std::atomic<bool> ExecuteAsyncConnectThread_ = false;
  std::mutex lockUpdated_;
  std::vector<Subscriber> Updated;
  Vector<Ref<Routine>> routines_;

  int viewportWidth_ = 240;
  int viewportHeight_ = 240;
  // Not a number while the scale is automatic.
  float fixedScaleRatio_ = std::numeric_limits<float>::quiet_NaN();
  bool changeResolution_ = false;
  int changeResolutionWidth_ = 0;
  int changeResolutionHeight_ = 0;
  float changeResolutionScaleRatio_ = 0;
  int changeResolutionFrame_ = 0;
  int resolutionChangedWait_ = 0;
  platform::Orientation defaultOrientation_{};
  bool updatePortraitSize_ = true;
  // The height of the portrait screen with its status bar.
  std::optional<int> portraitSize_;
  int lastScreenHeight_ = 0;
  // -1 until the device has been asked.
  std::atomic<int> isTabletResult_ = -1;
  std::atomic<int> getSystemBarHeightResult_ = -1;

  std::vector<RequestPermissionRecord> requestPermissionTable_;
  String lastPermitPermissionName_ = "";
  String lastNotPermitPermissionName_ = "";
  Array<String> launchArguments_;
  bool updateAdvertisingId_ = false;
  Ref<CommonControl> commonControl_;
  // The in-engine dialog or field that was started last.
  Ref<GuiBox> gui_;
  int guiResult_ = 0;
  String ret_ = "";
};

template <class Method>
auto IApplication::RunOnUiThread(Method method, bool wait) -> decltype(method()) {
  using Result = decltype(method());
  if (CheckUiThread()) {
    try {
      return method();
    } catch (const Exception& e) {
      if (wait) throw;
      ReportUiError(e);
      return Result();
    }
  }
  if (!wait) {
    Post([method = std::move(method)]() mutable { method(); }, false);
    return Result();
  }
  if constexpr (std::is_void_v<Result>) {
    Post([&] { method(); }, true);
  } else {
    Result result{};
    Post([&] { result = method(); }, true);
    return result;
  }
}

}  // namespace pivra::morla::ui
