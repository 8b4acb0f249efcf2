#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/config/Config.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::ui::Canvas;

// The site's address is made from the portal's host, which an installation may leave empty: then
// it names no host, and there is nothing to open.
bool AppData::IsSiteKeyOffered() {
  const String url = Config::URL_SITE;
  const int scheme = url ? url.IndexOf("://") : -1;
  return scheme > 0 && url.Length() > scheme + 3 && url[scheme + 3] != u'/';
}

int AppData::OfferedSoftLabel(int softlabel) {
  return softlabel == SOFT_SITE && !IsSiteKeyOffered() ? SOFT_NONE : softlabel;
}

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
