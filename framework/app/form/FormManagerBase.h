#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app/form/FormBase.h"
#include "framework/app/root/AppEvent.h"
#include "framework/foundation/Core.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::ui {
class Font;
}
namespace pivra::morla::surface {
class SurfaceBase;
}

namespace pivra::morla::form {

enum class CallMethodType { Init, Update, Draw, Resume, Suspend, Finish };

// Owns the stack of forms and runs it: Execute once a frame, OnDraw once a repaint. There is one
// manager in a program, and a game derives from it.
class FormManagerBase {
 public:
  static constexpr int MODE_INIT = FormBase::MODE_INIT;
  static constexpr int MODE_PREUPDATE = FormBase::MODE_PREUPDATE;
  static constexpr int MODE_UPDATE = FormBase::MODE_UPDATE;
  static constexpr int MODE_DRAW = FormBase::MODE_DRAW;
  static constexpr int MODE_FINISH = FormBase::MODE_FINISH;

  // Draws the screen while a form change runs on a worker, `deltaTime` ms after it began.
  using AsyncMethod = std::function<void(ui::Graphics& g, int64_t deltaTime)>;
  using OnCaptureCompleted = std::function<void(const Array<String>& files)>;

  FormManagerBase();
  FormManagerBase(const FormManagerBase&) = delete;
  FormManagerBase& operator=(const FormManagerBase&) = delete;
  virtual ~FormManagerBase();

  static Ptr<FormManagerBase> GetInstance() { return instance_; }

  // The stack (Stack.cpp). Index 0 is the bottom. Any thread may read or change it.

  Ref<FormBase> GetForm(int index) const;
  Ref<FormBase> operator[](int index) const { return GetForm(index); }
  int GetFormIndex(Ptr<FormBase> form) const;
  int GetFormsNum() const;
  int Count() const { return GetFormsNum(); }
  // Null when the stack is empty.
  Ref<FormBase> GetTopForm() const;
  Ref<FormBase> Top() const { return GetTopForm(); }
  Ref<FormBase> Front() const { return GetTopForm(); }
  Ref<FormBase> GetDownForm() const;
  Ref<FormBase> Down() const { return GetDownForm(); }
  Ref<FormBase> Back() const { return GetDownForm(); }
  // The form that is being run or drawn, or else the top one.
  Ref<FormBase> GetCurrentForm() const;
  Ref<FormBase> Current() const { return GetCurrentForm(); }
  // The stack as it is now, bottom first.
  Array<Ref<FormBase>> GetForms() const;
  // Whether a form of that id stands on the stack; unlike GetForms, it copies nothing.
  bool HoldsFormOf(int id) const;
  bool CheckUsable(const FormBase& form) const { return form.formProcMode_ != MODE_FINISH; }

  bool Push(const Ref<FormBase>& form) { return Push(nullptr, form); }
  // Directly above `position`, or below it with `before`.
  bool Push(Ptr<FormBase> position, Ref<FormBase> form, bool before = false);
  // Marks a form, by default the top one. It leaves at the next ExecuteInitAndFinish.
  bool Pop(Ptr<FormBase> form = nullptr);
  // Finishes every other form. With `async`, a worker does that and initialises the new one.
  bool ChangeCurrentForm(Ref<FormBase> form, bool async = false);
  void MoveToTop(Ref<FormBase> form);
  void MoveToDown(Ref<FormBase> form);
  // Marks all but the framework's dialog forms.
  bool RemoveAllForms();
  // Pops down to the first main window.
  void RemoveAllDialogs();

  bool CheckInitOrFinish() const;
  void ExecuteInitAndFinish();
  bool IsFormChanging() const { return asyncRunning_ || asyncChange_; }
  void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
  void StopAsyncThread();

  // The update frame (Frame.cpp)

  bool Execute();
  void DoTouchEvents();
  virtual bool DoMethod(FormBase& form, CallMethodType method, Ptr<ui::Graphics> g = nullptr);

  void SetTargetFps(int fps) { tagFps_ = fps; }
  int GetTargetFps() const;
  int GetFps() const { return fps_; }
  int64_t GetUpdateStartTime() const { return updateStartTime_; }
  // True during the second and later updates of one frame.
  bool IsFrameSkipped() const { return frameSkipped_; }
  // The next frame does not try to catch up on the time that passes until then.
  void Deactivate() { endUpdateForm_ = nullptr; }

  void SetPause(bool pause);
  bool IsPause() const { return pause_; }
  void FrameAdvance();
  void SetSlow(bool slow);
  bool IsSlow() const { return slow_; }
  // No form is updated for that many frames.
  virtual void SetWait(int frame);
  void ProcWait();
  bool IsWait() const { return wait_ > 0; }
  Ref<FormBase> GetWaitForm() const { return IsWait() ? waitForm_ : nullptr; }

  void StartVibrator(int ms);
  void StopVibrator() { vibeFlag_ = Vibration::Idle; }

  virtual void Resume();
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void OnWaitFinished() {}

  // Events, the back key and quitting (Events.cpp)

  static void ProcessEvent(ui::AppEventType type, const Array<Object>& args = nullptr);
  void ProcessEvent(const ui::AppEvent& evt);
  virtual void OnProcessEvent(const ui::AppEvent& /*evt*/) {}
  void ProcessBackKey(bool terminate = true);
  void ShowTerminationDialog();
  bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
  // Asks the player whether to quit.
  virtual bool DoTerminationDialog();

  // Holding the frame still for a worker (Locks.cpp)

  void LockUpdate();
  // The last of nested unlocks answers how many ms the frame was kept waiting.
  int64_t UnlockUpdate();
  // Returns at the end of an update frame; false when the UI thread is itself waiting.
  bool WaitLateUpdate();
  // Parks the form thread at the end of a frame. The holder must not wait for the UI thread.
  void BeginSynchronize();
  void EndSynchronize() { requestSynchronize_ = false; }

  // Drawing (Drawing.cpp)

  virtual void OnDraw();
  virtual void PreDraw() {}
  virtual void Drawn() {}
  // The game's view surface calls this back from within OnDraw.
  void Draw(ui::Graphics& g);
  void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
  void DrawSkip() { drawskip_ = true; }
  bool IsDrawSkip() const { return drawskip_; }
  void SurfaceChanged() { surfaceChanged_ = true; }
  // A form outside the stack that every repaint draws last.
  void SetPrintForm(const Ref<FormBase>& form);
  void DrawPrintForm(ui::Graphics& g);
  void DrawLoading(ui::Graphics& g, int screenAlpha, int screenColor, const String& text);

  // Screenshot series (Capture.cpp). A table entry reads "width:height,suffix".

  void Capture(Ptr<surface::SurfaceBase> view, const Array<String>& captureTables,
               const OnCaptureCompleted& method, bool saveToTmpDirectory = false,
               bool fullscreen = true);
  void Capture2(Ptr<surface::SurfaceBase> view, const Array<String>& captureTables,
                const OnCaptureCompleted& method, bool saveToTmpDirectory = false,
                bool fullscreen = true);
  bool IsCapturing() const { return capturing_; }

  static inline Ptr<FormManagerBase> instance_;

  int tagFps_ = 0;
  std::atomic<bool> pause_ = false;
  std::atomic<bool> capturing_ = false;
  // Once set, pushes and form changes are ignored.
  std::atomic<bool> termination_ = false;
  // Differs in every frame, so that a worker can tell whether one ran between two readings.
  std::atomic<int64_t> updateStartTime_ = 0;
  // The manager sleeps out each frame itself, in place of the host.
  bool manualFpsControl_ = false;

 private:
  class CaptureRun;
  enum class Vibration { Idle, Requested, Started };

  // Stack.cpp
  void ChangeStack(const std::function<void()>& change);
  void Insert(Ptr<FormBase> position, const Ref<FormBase>& form, bool before);
  // Null above the top.
  Ref<FormBase> FindForm(int index) const;
  bool TakeOut(const Ref<FormBase>& form);
  void PutAt(const Ref<FormBase>& form, int index);
  void ReplaceScreen(const Ref<FormBase>& form, bool async);
  void RestoreGameState(const Ref<FormBase>& form);
  void ShowLabelsLater();
  void SetCurrentForm(Ref<FormBase> form);
  std::exception_ptr ExchangeAsyncException(std::exception_ptr error);
  void _executeInitAndFinish();
  bool RunStackHook(const Ref<FormBase>& form, CallMethodType method);
  void WarnRefused(const FormBase& form, const char* hook);
  bool DropFormsIfTerminated();

  // Frame.cpp
  bool MayRunFrame();
  void BeginFrame();
  bool _execute();
  void EndFrame();
  void ReleaseFrame();
  void ResumeTopForm();
  void DispatchTouches();
  bool UpdateService();
  bool UpdateForms();
  bool UpdateInputPanel();
  bool UpdateTopForm();
  int CountUpdates(const FormBase& form);
  bool RepeatUpdates(const Ref<FormBase>& form, int count);
  void OnUpdated();
  void SleepOutFrame();
  void MeasureFrame();

  // Events.cpp
  bool AskToQuit();
  void Quit();

  // Locks.cpp
  void AwaitUpdateLock();
  void ParkWhileSynchronized();

  // Drawing.cpp
  void Paint();
  void EndRepaint();
  void DrawStack(ui::Graphics& g);
  void DrawForm(ui::Graphics& g, const Ref<FormBase>& form, const ui::Font& font,
                bool takesTouches);
  void DrawFloatingComponents(ui::Graphics& g);
  int64_t LoadingTime() const;
  void DrawChangeScreen(ui::Graphics& g);
  void DrawLoadingMark(ui::Graphics& g, const String& text);

  // Guards the three below, which a form change on a worker shares with the UI thread.
  mutable std::mutex stackLock_;
  Vector<Ref<FormBase>> formStack_;
  Ref<FormBase> currentForm_;
  std::exception_ptr asyncException_;
  // Whether the game was being played when each screen first became the current one.
  std::vector<std::pair<Weak<FormBase>, bool>> formIsGame_;

  std::atomic<bool> asyncChange_ = false;
  std::atomic<bool> asyncRunning_ = false;
  Ref<java::lang::JThread> asyncThread_;
  std::optional<int64_t> asyncBeginTime_;
  AsyncMethod asyncMethod_;

  std::atomic<std::thread::id> thread_;
  std::atomic<bool> requestSynchronize_ = false;
  std::atomic<bool> synchronizing_ = false;
  std::atomic<bool> waitLateUpdate_ = false;
  std::mutex lockUpdateLock_;
  std::atomic<bool> lockUpdate_ = false;
  std::optional<int64_t> lockUpdateTime_;
  int lockUpdateCount_ = 0;

  bool resume_ = false;
  bool softlabel_ = true;
  bool surfaceInitialized_ = false;
  bool serviceUpdate_ = false;
  bool recorderLocked_ = false;
  bool showTerminationDialog_ = false;
  // A picture has been drawn since the question was asked for; it is the one the question stands
  // over.
  bool terminationPictureDrawn_ = false;
  bool notifiedExitEvent_ = false;
  std::atomic<bool> warning_ = false;
  bool frameAdvance_ = false;
  bool slow_ = false;
  int slowCount_ = 0;
  int wait_ = 0;
  Ref<FormBase> waitForm_;

  int64_t endUpdateTime_ = 0;
  Ref<FormBase> endUpdateForm_;
  int frameRateBuf_ = 0;
  bool frameSkipped_ = false;
  int64_t oldTime_ = 0;
  int64_t fpsTime_ = 0;
  int64_t profilerTime_ = 0;
  int fps_ = 0;
  int frameCount_ = 0;
  int vibeTime_ = 0;
  Vibration vibeFlag_ = Vibration::Idle;

  std::atomic<bool> drawall_ = true;
  bool drawskip_ = false;
  bool surfaceChanged_ = false;
  Ref<FormBase> printForm_;
  std::atomic<int> captureCount_ = 0;
};

}  // namespace pivra::morla::form
