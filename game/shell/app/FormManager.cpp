#include "game/shell/app/FormManager.h"

#include "framework/foundation/thread/JSystem.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

using main::AppData;

FormManager::FormManager() { tagFps_ = 20; }

Ptr<FormManager> FormManager::GetInstance() {
  if (!instance_) instance_ = MakeRef<FormManager>();
  return instance_;
}

void FormManager::PreUpdate() {
  FormManagerBase::PreUpdate();
  const Ref<pf::FormBase> top = GetTopForm();
  if (!top) return;
  if (top->GetId() == AppData::FORMID_SUB) {
    // Only sub-screens carry that id.
    if (const Ptr<SubForm> sub = static_cast<SubForm*>(top.get())) {
      const int firstChara = sub->humanCharaIndex_ && sub->humanCharaIndex_.Length() > 0
                                 ? sub->humanCharaIndex_[0]
                                 : 0;
      if (lastTopFormId_ == AppData::FORMID_GAME && sub->type_ == SubForm::TYPE_TALK) {
        sub->touchInvalidTime_ = java::lang::JSystem::CurrentTimeMillis();
      } else if (lastTopFormId_ == AppData::FORMID_SUB && lastTopFormType_ == SubForm::TYPE_TALK &&
                 sub->type_ == SubForm::TYPE_TALK && sub->humanCharaIndex_ &&
                 sub->humanCharaIndex_.Length() > 0 && firstChara != lastTopFormChara_) {
        sub->wait_ = SPEAKER_CHANGE_WAIT;
      }
      lastTopFormType_ = sub->type_;
      lastTopFormChara_ = firstChara;
    }
  }
  lastTopFormId_ = top->GetId();
}

void FormManager::Updated() {
  if (pause_ || capturing_) game::Character2::Update_chara_animeDrawInfoAll();
  loopCounter_ = loopCounter_ >= 2147483646 ? 0 : loopCounter_ + 1;
  FormManagerBase::Updated();
}

}  // namespace quilmar::form
