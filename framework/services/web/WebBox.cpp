#include "framework/services/web/WebBox.h"

namespace pivra::morla::ui {

WebBox::WebBox(int flag) : Fullscreen(!IsOld(flag) && !IsGree(flag)), flag_(flag) {
  if (IsGree(flag) && ComponentFactory) component_ = ComponentFactory();
}

void WebBox::Back() {
  if (disposed_) return;
  if (IsGree() && component_ && component_->CanGoBack()) return component_->GoBack();
  Dispose();
}

void WebBox::Dispose() {
  if (std::exchange(disposed_, true)) return;
  if (!IsGree()) return;  // the old web box and the browser tab keep nothing on this side
  if (component_) {
    SetVisible(false);
    component_ = nullptr;
  }
  for (int i = WebList.Size() - 1; i >= 0; i--) {
    if (WebList[i].second.get() == this) WebList.RemoveElementAt(i);
  }
}

void WebBox::SetVisible(bool visible) {
  if (IsGree() && component_) component_->SetVisibility(visible);
  Visibility = visible;
}

bool WebBox::Visible() const {
  if (IsGree()) return component_ && Visibility;
  // The old web box is the device's; a browser tab is always in view.
  return !IsOld(flag_) || Visibility;
}

}  // namespace pivra::morla::ui
