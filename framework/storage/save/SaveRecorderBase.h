#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// What the frame loop knows of the save recorder: the lock that it holds around every update.
class SaveRecorderBase {
 public:
  SaveRecorderBase(const SaveRecorderBase&) = delete;
  SaveRecorderBase& operator=(const SaveRecorderBase&) = delete;
  virtual ~SaveRecorderBase() {
    if (objectInstance_ == this) objectInstance_ = nullptr;
  }

  // Null until a recorder is made.
  static Ptr<SaveRecorderBase> GetInstance() { return objectInstance_; }

  virtual void Lock() = 0;
  virtual void Unlock(bool forced = false) = 0;

  static inline Ptr<SaveRecorderBase> objectInstance_;

 protected:
  SaveRecorderBase() { objectInstance_ = this; }
};

}  // namespace pivra::morla::ui
