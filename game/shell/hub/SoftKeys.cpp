#include "framework/app/canvas/Canvas.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::morla::ui::Canvas;

bool AppData::IsPushSoftLabel(int softlabel, int key) {
  const String label = softLabels_[softlabel];
  if (canvas_->GetSoftLabelL() == label && canvas_->CheckKeyPulse(Canvas::KEY_SOFT1)) return true;
  if (key != 0 && canvas_->CheckKeyPulse(key)) return true;
  return canvas_->GetSoftLabelR() == label && canvas_->CheckKeyPulse(Canvas::KEY_SOFT2);
}

bool AppData::IsPushStateSoftLabel(int softlabel) {
  const String label = softLabels_[softlabel];
  return (canvas_->GetSoftLabelL() == label && canvas_->CheckKeyState(Canvas::KEY_SOFT1)) ||
         (canvas_->GetSoftLabelR() == label && canvas_->CheckKeyState(Canvas::KEY_SOFT2));
}

}  // namespace quilmar::main
