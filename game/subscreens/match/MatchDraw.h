// Drawing pieces that the booking, pre-match and after-match screens share.
#pragma once

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/SelectKey.h"

namespace quilmar::form::matchdraw {

using Graphics = pivra::morla::ui::Graphics;
using KeyBits = pivra::morla::ui::KeyBits;

inline int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

// The game's singletons, also before the sub-screens have cached them.
inline main::AppData& Hub() {
  return SubForm::apdat_ ? *SubForm::apdat_ : *main::AppData::GetInstance();
}
inline game::UserData& State() {
  return SubForm::udat_ ? *SubForm::udat_ : *game::UserData::GetInstance();
}

// An image of a pack, when the pack and the image are there.
inline Ptr<pivra::morla::ui::Image> Img(const Ref<pivra::morla::ui::ResourceManager>& pack,
                                        int id) {
  if (!pack || !pack->img || id < 0 || id >= pack->img.Length()) return nullptr;
  return pack->img[id];
}
inline void DrawImg(Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& pack, int id, int x,
                    int y) {
  if (const auto img = Img(pack, id))
    g.DrawImage(img, static_cast<float>(x), static_cast<float>(y));
}

inline bool HasSeb(const Ref<pivra::morla::ui::ResourceManager>& pack, int seb) {
  return pack && pack->seb && seb >= 0 && seb < pack->seb.Length() && pack->seb[seb];
}
inline void DrawSeb(Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& pack, int seb,
                    int frame, int x, int y) {
  if (!pack || !pack->seb || seb < 0 || seb >= pack->seb.Length() || !pack->seb[seb]) return;
  pack->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, frame);
}

// Returns the size used.
inline int Text(Graphics& g, const String& s, int x, int y, int color, int size, int anchor,
                int limit) {
  return SubForm::DrawString_colorAndFontSizeLimit(g, s, x, y, color, size, anchor, limit, 7);
}

// A wrestler standing in a move's pose, animated by the frame counter.
inline void Figure(Graphics& g, int x, int y, const Ptr<data::ActionData>& move,
                   const Ptr<data::CharacterData>& wrestler, int direction, int frame, int teamId,
                   int gameFlag = 0) {
  if (!wrestler || !move) return;
  State().Draw_subWindowChara_newVer(g, x, y, move, true, 0, frame, wrestler->id_, direction,
                                     gameFlag, teamId, true, -1, true, false, false);
}

// The game view's size; a machine without the view is taken as the bare 240 x 240 area.
inline int ViewW() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameWidth() : 240;
}
inline int ViewH() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}
// A touch anywhere clicks the select key.
inline void TouchAnywhereSelects() {
  surface::GameView::AddTouch(surface::GameView::ID_KEYCLICK, KeyBits::KEYID_SELECT, nullptr);
}

// The card of a bout (its title ribbon, stage and side plates) is 240 pixels wide and meets the
// screen's edges in a narrow view. In a wider view it stands on a dark board of its own, from
// `top` to `bottom`, which holds the ribbon's folded ends and on which the plates' open ends stop,
// as they stop at the screen's edges in a narrow view.
inline void DrawCardBoard(Graphics& g, int top, int bottom) {
  constexpr int CARD_W = 240, MARGIN = 4;
  if (ViewW() <= CARD_W || bottom <= top) return;
  const float left = -MARGIN, width = CARD_W + 2 * MARGIN;
  g.FillRect(left, static_cast<float>(top), width, static_cast<float>(bottom - top),
             Rgb(27, 21, 38));
  g.FillRect(left + 1, static_cast<float>(top + 1), width - 2, static_cast<float>(bottom - top - 2),
             Rgb(30, 36, 88));
}

inline bool Back() { return Hub().IsPushSoftLabel(main::AppData::SOFT_MODORU); }

}  // namespace quilmar::form::matchdraw
