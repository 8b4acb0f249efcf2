#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The event message window.
struct EventMessage {
  using Graphics = pivra::morla::ui::Graphics;

  // The event messages of `event`, its entries separated by tabs, each a kind and its lines; arg
  // fills their places.
  static Ref<SubForm> MakeEvent(const String& event, const String& arg);
  // The clip of the small event picture, 60 by 60 at (ox + 4, oy + 4), and its end; no window
  // draws the small picture.
  static void ClipRect_eventBackMini(Graphics& g, int ox, int oy);
  static void PopClip_eventBackMini(Graphics& g);
};

}  // namespace quilmar::form
