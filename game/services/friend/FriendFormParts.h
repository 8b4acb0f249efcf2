// What the friend pages' input and drawing share: their layout and a few small helpers.
#pragma once

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "game/services/friend/FriendData.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"

namespace quilmar::system::form::friend_page {

// Names that both halves of the pages use.
using pivra::common::cfg::Config;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::Log;

constexpr int RESCOM_SEB_FINGER_R = 6, RESCOM_SEB_FINGER_L = 7;
constexpr int AREA = 240;
constexpr int FONT_SIZE = 12;
constexpr int SMALL_FONT_SIZE = 10;
// The list page's layout. Its panel starts below the town's top bar, which the view's top 20
// pixels hold when the view is no taller than the page.
constexpr int LIST_PANEL_TOP = 20, LIST_PANEL_H = 200;
constexpr int LIST_TOP = LIST_PANEL_TOP + 36, ROW_HEIGHT = 25, ROW_X = 22, ROW_W = 196;

inline int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

// The nickname without the end mark that typed text carries.
inline String Shown(const String& name) {
  String text = name.OrEmpty();
  while (text.Length() > 0 && text[text.Length() - 1] == friend_::ui::Friend::END_MARK) {
    text = text.Substring(0, text.Length() - 1);
  }
  return text;
}

inline String PlayTime(int minutes) {
  return PivraText::LT("ﾌﾟﾚｲ <0>時間<1>分",
                       String::Of(minutes / 60) + "\t" + String::Of(minutes % 60));
}

inline Ref<TextLayout> Layout(int w, int h, const String& text) {
  auto layout = MakeRef<TextLayout>();
  layout->SetSize(static_cast<float>(w), static_cast<float>(h));
  layout->SetColor(FriendForm::COLOR_BLACK);
  layout->SetLineSpace(4);
  layout->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  layout->SetText(text);
  layout->Flush();
  return layout;
}

inline void Center(Graphics& g, const String& text, int x, int y, int color) {
  g.SetColor(color);
  g.DrawString(text, static_cast<float>(x), static_cast<float>(y), Graphics::ANCHOR_CENTER);
}

inline void Finger(Graphics& g, int seb, int x, int y) {
  const auto apdat = main::AppData::GetInstance();
  if (!apdat || !apdat->resCom_) return;
  const auto& pack = *apdat->resCom_;
  if (seb >= pack.seb.Length() || !pack.seb[seb]) return;
  pack.seb[seb]->Draw(g, static_cast<float>(x), static_cast<float>(y), pack.img);
}

}  // namespace quilmar::system::form::friend_page
