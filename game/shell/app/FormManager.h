#pragma once

#include "framework/app/form/FormManagerBase.h"

namespace quilmar::form {

namespace pf = pivra::morla::form;

// The game's form stack. It remembers the top form of the previous frame, so that a talk window
// does not take a touch carried over from the town, and pauses briefly when the speaker changes.
class FormManager final : public pf::FormManagerBase {
 public:
  FormManager();

  static Ptr<FormManager> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }

  void PreUpdate() override;
  void Updated() override;

  int lastTopFormId_ = -1;
  int lastTopFormType_ = -1;
  int lastTopFormChara_ = 0;
  // Frames completed, wrapping to 0 after 2,147,483,646.
  int loopCounter_ = 0;

  static constexpr int SPEAKER_CHANGE_WAIT = 5;

 private:
  static inline Ref<FormManager> instance_;
};

}  // namespace quilmar::form
