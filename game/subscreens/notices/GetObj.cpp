// The object-get window (type 29): a present or an unlock handed over, granted when it closes.
#include "game/subscreens/SubForm.h"

namespace quilmar::form {

namespace {

constexpr int WORKI_GETOBJEVENT_NUM = 8;

}  // namespace

Ref<SubForm> SubForm::Make_getObj_event(int getObjEventType, const Array<int>& ary) {
  auto f = MakeRef<SubForm>(TYPE_GETOBJ_EVENT);
  f->workI_ = Array<int>(WORKI_GETOBJEVENT_NUM);
  f->workI_[0] = getObjEventType;
  if (getObjEventType == 0 || getObjEventType == 1) {
    for (int i = 0; i < 6; i++) f->workI_[1 + i] = ary[i];
  }
  return f;
}

}  // namespace quilmar::form
