#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "framework/foundation/thread/JLock.h"
#include "framework/storage/save/SaveRecorderBase.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::form {
class FormBase;
}
namespace pivra::morla::util {
class Property;
class PropertyBase;
}  // namespace pivra::morla::util

namespace pivra::morla::ui {

// The save pipeline. The game derives it and writes the records; the recorder decides when and on
// which thread that happens, so that no save sees a frame half done.
class SaveRecorder : public SaveRecorderBase {
 public:
  using PackMethod = std::function<Bytes(int part)>;
  using PreSaveMethod = std::function<void()>;
  using PostSaveMethod = std::function<void(const Bytes& record)>;
  using PrePackMethod = std::function<void()>;
  using PostPackMethod = std::function<void(const Array<Bytes>& parts)>;

  explicit SaveRecorder(bool existAutoSave) : existAutoSave_(existAutoSave) {}

  // The save lock: re-entrant, and held by the frame loop during every update. A forced unlock
  // frees it altogether and then runs the reserved saves.
  void Lock() override;
  void Unlock(bool forced = false) override;

  // Runs OnSaveGame on the UI thread and waits for it or, unless `immediate`, only reserves it for
  // the end of this frame's update.
  void SaveGame(bool isAuto, bool immediate);
  void SaveSystem();

  // Makes the bytes of `property` with each of its byte arrays packed afresh by `packMethod`, and
  // hands them to `postSaveMethod`. An auto-save does so on a thread of its own while the frames
  // go on; asked again meanwhile, it starts over with its first arguments.
  void SaveGame(bool isAuto, const Ref<util::PropertyBase>& property, PackMethod packMethod,
                PreSaveMethod preSaveMethod, PostSaveMethod postSaveMethod,
                PrePackMethod prePackMethod = nullptr, PostPackMethod postPackMethod = nullptr,
                bool log = false);
  // Returns when the auto-save thread has ended.
  void CancelAutoSave();
  bool IsAutoSaving() const;

 protected:
  virtual void OnSaveGame(bool isAuto) = 0;
  virtual void OnSaveSystem() = 0;
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}

  bool existAutoSave_;
  FixedArray<int64_t, 2> lastSaveTime_;
  java::lang::JLock SaveGame_lock;  // held while a save body runs

 private:
  struct Request {
    Ref<util::PropertyBase> property;
    PackMethod packMethod;
    PreSaveMethod preSaveMethod;
    PostSaveMethod postSaveMethod;
    PrePackMethod prePackMethod;
    PostPackMethod postPackMethod;
    bool log = false;
  };
  class Packer;

  bool TryLock();
  void RunReservedSaves();
  void SaveNow(bool isAuto);

  void PackAtOnce(const Request& request);
  void AutoSaveRun(const Request& request);
  void AutoSaveOnce(const Request& request);
  bool EndAutoSave();
  void WaitSaveForm() const;
  bool CheckSaveForm() const;
  bool IsBreak() const { return asCancel_ || asRedo_; }

  mutable std::mutex
      stateLock_;  // guards the lock's owner and depth, asForms_ and the thread's end
  Ref<java::lang::JThread> lockThread_;
  int lockThreadCount_ = 0;
  FixedArray<std::atomic<bool>, 2> saveReserve_;  // manual, auto

  std::atomic<bool> asRunning_ = false;
  std::atomic<bool> asRedo_ = false;
  std::atomic<bool> asCancel_ = false;
  std::atomic<bool> asCheckSaveForm_ = false;  // still before the write-out
  // The forms that were live at the request. Packing goes on only while one of them is on top.
  std::vector<Weak<form::FormBase>> asForms_;
};

}  // namespace pivra::morla::ui
