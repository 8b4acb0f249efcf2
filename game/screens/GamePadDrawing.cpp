// The virtual pad's drawing: its pieces and sizes, the plates of its keys with their labels and
// touch regions, its three layouts, the clock, the battery and the version.
#include <algorithm>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::surface {

using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchComponent;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Log;

namespace {

// The value of a plate that presses no key.
constexpr int NO_KEY = static_cast<int>(pivra::morla::ui::Keys::None);

// Room a key's label leaves beside it, both sides together: the key's picture is wider than its
// pale face by its rim and shadow, and the label's drawn letters reach a little past its measured
// width, so that a label fitted to 8 pixels less than the picture touched the rim at both ends.
constexpr int LABEL_MARGIN = 12;
// A key's name sits small under its label, which rises to make room for it.
constexpr int KEY_NAME_SIZE = 8;
constexpr int KEY_NAME_RISE = 4;
constexpr int KEY_NAME_DROP = 10;
constexpr int KEY_NAME_COLOR = static_cast<int>(0xFF5A5046);

// The font size, from the current one down to 7, at which a key's label fits its face: a long
// translated label ran over both ends of its box.
int FittedLabelSize(pivra::morla::ui::Graphics& g, const String& label, float room) {
  int size = g.GetFont().GetSize();
  for (; size > 7; size--) {
    g.PushFont(size);
    const float width = g.StringWidthF(label);
    g.PopFont();
    if (width <= room) break;
  }
  return size;
}

constexpr int WHITE = 0xFFFFFFFF, BLACK = 0xFF000000, OUTLINE = 0xFF1E1E1E;
constexpr int DEBUG_ROW_CELLS = 7;
// The game's windows stand in the middle 240 pixels of the view, and their cursor hand reaches a
// little past the right edge.
constexpr int WINDOWS_W = 240, WINDOW_HAND_REACH = 8;

bool Debug() { return pivra::common::cfg::Config::DEBUG; }

bool IsEmpty(const String& s) { return !s || s.Length() == 0; }

// The first and second soft keys, in the foot's corners.
bool IsCornerKey(int id) { return id == GamePad::ID_SOFT1 || id == GamePad::ID_SOFT2; }

// Over the view's corners a key stands this far above the bottom, its frame this much higher, and
// in the small side view its frame this much above the key.
constexpr int KEY_RISE = 39, FRAME_RISE = 7, SIDE_FRAME_RISE = 3;

}  // namespace

// ---- Pieces and sizes

void GamePad::DrawImage(Graphics& g, float x, float y, int imgId) {
  const FixedArray<int, 7> t = Texture(imgId);
  DrawScaledImage(g, x, y, t[T_W], t[T_H], imgId);
}

void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  const FixedArray<int, 7> t = Texture(imgId);
  if (!images_ || !images_[t[T_IMG]]) return;  // without its picture the pad only registers
  const Ref<pivra::morla::ui::Image>& image = images_[t[T_IMG]];
  const float r = static_cast<float>(image->GetWidth()) / IMAGE_WIDTH[t[T_IMG]];
  g.DrawScaledImage(image.get(), x + t[T_X], y + t[T_Y], w, h, static_cast<int>(r * t[T_U] + 0.5f),
                    static_cast<int>(r * t[T_V] + 0.5f), static_cast<int>(r * t[T_W] + 0.5f),
                    static_cast<int>(r * t[T_H] + 0.5f));
}

void GamePad::DrawSoftLabelImage(Graphics& g, float x, float y, int imgId) {
  const FixedArray<int, 7> t = Texture(imgId);
  const float s = GetSideViewRatio();
  DrawScaledImage(g, x, y, static_cast<int>(s * t[T_W]), static_cast<int>(s * t[T_H]), imgId);
}

float GamePad::GetSideViewRatio() {
  const auto view = GameView::GetInstance();
  const float t = static_cast<float>(view->GetGameWidth() - 2 * SOFT_W) / 240;
  return t < 0.9f && mode_ == MODE_OVERLAP ? t : 0;
}

int GamePad::GetSideSize() {
  const float ratio = GetSideViewRatio();
  return ratio > 0 ? static_cast<int>(ratio * SOFT_W) : SOFT_W;
}

int GamePad::GetSideHeightSize() {
  const float ratio = GetSideViewRatio();
  return ratio > 0 ? static_cast<int>(ratio * SOFT_H) : SOFT_H;
}

const FixedArray<float, 3>& GamePad::GetDivisionArea(int left, int right, int padding, int index,
                                                     int max) {
  index = std::min(index, max - 1);
  if (max == 1) {
    getEvenlyDivisionArea_tmp_ = {static_cast<float>(left), static_cast<float>(right),
                                  (left + right) / 2.0f};
    return getEvenlyDivisionArea_tmp_;
  }
  const float a = static_cast<float>(right - left - (max - 1) * padding) / max;
  const float start = left + static_cast<int>((a + padding) * index + 0.1f);
  const float end = left + static_cast<int>(a + (a + padding) * index + 0.1f);
  getEvenlyDivisionArea_tmp_ = {start, end, (start + end) / 2};
  return getEvenlyDivisionArea_tmp_;
}

// ---- Plates

void GamePad::DrawLabel(Graphics& g, int id, int x, int y) {
  const FixedArray<int, 7>& c = components_[id];
  const FixedArray<int, 7> p = Texture(c[C_TEX]);
  float cx = x + (p[T_X] + p[T_W]) * 0.5f - 1, cy = y + (p[T_Y] + p[T_H]) * 0.5f - 1;
  if (id == ID_WEB) {
    const bool first = java::lang::JSystem::CurrentTimeMillis() % 800 < 400;
    const bool linear = g.IsLinearFilter();
    g.LinearFilter(true);
    DrawImage(g, cx - 27, cy - 10, first ? TEX_PIVRA1 : TEX_PIVRA2);
    g.LinearFilter(linear);
    cx += 12;
  }
  const String label = LabelOf(id);
  if (IsEmpty(label)) return;
  g.PushFont();
  if (c[C_TEX] == TEX_SBUTTON) g.PushFont(8);
  const int color = id <= 3 || id == ID_WEB ? BLACK : WHITE;
  const String text = pivra::morla::util::Language::TranslateSoftLabel(label);
  const String key = KeyNameOf(id);
  g.PushFont(FittedLabelSize(g, text, static_cast<float>(p[T_W] - LABEL_MARGIN)));
  g.DrawString(text, cx, key ? cy - KEY_NAME_RISE : cy,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, color);
  g.PopFont();
  if (key) {
    g.PushFont(KEY_NAME_SIZE);
    g.DrawString(key, cx, cy + KEY_NAME_DROP, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
                 KEY_NAME_COLOR);
    g.PopFont();
  }
  if (c[C_TEX] == TEX_SBUTTON) g.PopFont();
  g.PopFont();
}

void GamePad::AddTouch(Graphics* g, int x, int y, int id, int value, bool enable) {
  const int ox = g ? g->GetOriginX() : 0, oy = g ? g->GetOriginY() : 0;
  if (g) g->SetOrigin(0, 0);
  Finally restore([&] {
    if (g) g->SetOrigin(ox, oy);
  });
  x += ox, y += oy;
  if (value == 0) value = KeyBitOf(id);
  if (DrawSoftLabel(g, x, y, id, value, enable)) return;
  const FixedArray<int, 7>& c = components_[id];
  if (id >= ID_UP && id <= ID_SELECT) {
    if (!enable) return;
    if (g && CheckFirstTouch(id, value)) DrawImage(*g, x, y, c[C_TEX_ON]);
    return Register(id, x, y, value);
  }
  if (!enable) {
    const bool third = !IsEmpty(canvas_->GetSoftLabel(Canvas::SOFT_KEY_3)) ||
                       canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
    const bool fourth = canvas_->GetSoftLabel(Canvas::SOFT_KEY_4) != nullptr;
    bool show = true;
    if (id == ID_SOFTM) show = mode_ != MODE_FULL && (third || fourth);
    if (id == ID_SOFT3) show = third;
    if (id == ID_SOFT4) show = fourth;
    if (!show || c[C_TEX_HIDE] == -1) return;
    // A first or second key without a label is not shown: an empty plate says nothing of what it
    // is for, and presses no key. Its place still takes a click, so that the window beneath does
    // not take it for one of its own; over a talk it turns the page (OnTouchEvent), as a click
    // anywhere does.
    if (g && !IsCornerKey(id)) DrawImage(*g, x, y, c[C_TEX_HIDE]);
    return Register(id, x, y, NO_KEY);
  }
  if (id == ID_SKIP) {
    const auto view = GameView::GetInstance();
    if (view->GetGameHeight() < view->GetGameWidth()) y -= 47;
  }
  if (g) {
    DrawImage(*g, x, y, c[C_TEX]);
    if (c[C_TEX_ON] != -1 && CheckFirstTouch(id, value)) DrawImage(*g, x, y, c[C_TEX_ON]);
    if (id == ID_PAD_ON || id == ID_PAD_OFF) {
      DrawImage(*g, x + (Debug() ? 10 : 27), y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
    } else {
      DrawLabel(*g, id, x, y);
    }
  }
  Register(id, x, y, value);
}

void GamePad::Register(int id, int x, int y, int value) {
  const FixedArray<int, 7>& c = components_[id];
  if (c[C_TEX_ON] == -1) return;
  Ref<TouchOption> opt;
  const bool through =
      (id >= ID_UP && id <= ID_RIGHT) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL);
  opt = TouchOption::Create(through ? TouchOption::FLAG_THROUGH : 0);
  if (mode_ != MODE_OVERLAP) opt->flag |= TouchOption::FLAG_MIN_PRIORITY;
  const FixedArray<int, 7> p = Texture(c[C_TEX_ON]);
  int left = x - c[C_L] + p[T_X], top = y - c[C_T] + p[T_Y];
  int width = c[C_L] + p[T_W] + c[C_R] - p[T_X], height = p[T_H] + c[C_T] + c[C_B] - p[T_Y];
  const String right = canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
  const bool back = right && right == main::AppData::softLabels_[main::AppData::SOFT_MODORU];
  const int top_id = TopFormId();
  const bool backOverScreen =
      id == ID_SOFT2 && mode_ == MODE_OVERLAP && back && (top_id == 3 || top_id == 4);
  if (backOverScreen) height += 30, width += 10, left -= 10, top -= 30;
  if (id == ID_SOFT2 && back && top_id == 5) {
    width -= 30, left += 30;
  } else if (id == ID_SOFT2 || (id == ID_SOFT1 && top_id != 4)) {
    top -= 10, height += 10;
  }
  // A corner key takes no click above what it draws, its frame over the view's corner or the strip
  // under the view: the margin a finger needs reached well into the town, where a click on a room
  // just above the Save plate saved the game at once. The Back key over a screen keeps its reach,
  // which meets no window.
  if (IsCornerKey(id) && !backOverScreen) {
    const int drawnTop = mode_ == MODE_OVERLAP ? y - FRAME_RISE : StripTop();
    if (top < drawnTop) height -= drawnTop - top, top = drawnTop;
  }
  if (const Ref<TouchComponent> region =
          AddTouchComponent(id, left, top, width, height, value, opt)) {
    region->SetPaint(x, y);
  }
}

int GamePad::StripTop() {
  // As the drawing lays the strip out, from the part of the pad below the view.
  const auto view = GameView::GetInstance();
  const float ratio = GetScaleRatio();
  const int below = GetY() + GetHeight() - (view->GetY() + view->GetHeight());
  return static_cast<int>(GetHeight() * 100 / ratio) - static_cast<int>(below * 100 / ratio);
}

bool GamePad::DrawSoftLabel(Graphics* g, int x, int y, int id, int value, bool enable) {
  const float s = GetSideViewRatio();
  if (s <= 0 || id > 5 || id == ID_SOFTM || !LabelOf(id)) return false;
  const FixedArray<int, 7>& c = components_[id];
  const FixedArray<int, 7> n = Texture(c[C_TEX]);
  const int a = GameView::GetInstance()->GetGameWidth();
  const int d = y + n[T_H] - static_cast<int>(s * n[T_H]);
  const int e = x < a ? x : x + n[T_W] - static_cast<int>(s * n[T_W]);
  if (g) {
    if (!enable && c[C_TEX_HIDE] != -1) {
      // An empty key is not shown, and its place takes a click and presses nothing, as in
      // AddTouch.
      RegisterSideLabel(id, e, d, s, NO_KEY);
      return true;
    }
    if (id == ID_SOFT1 || id == ID_WEB)
      DrawSoftLabelImage(*g, e - 2, d - SIDE_FRAME_RISE, TEX_SOFT1_FRAME);
    if (id == ID_SOFT2) DrawSoftLabelImage(*g, e - 6, d - SIDE_FRAME_RISE, TEX_SOFT2_FRAME);
    DrawSoftLabelImage(*g, e, d, c[C_TEX]);
    const FixedArray<int, 7> p = Texture(c[C_TEX_ON]);
    if (CheckFirstTouch(id, value)) {
      DrawSoftLabelImage(*g, x < a ? x : x + p[T_W] - static_cast<int>(s * p[T_W]),
                         y + p[T_H] - static_cast<int>(s * p[T_H]), c[C_TEX_ON]);
    }
    const float fy = d + s * (n[T_Y] + n[T_H]) * 0.5f - 1, hx = s * (n[T_X] + n[T_W]) * 0.5f;
    float tx = e + hx - 1;
    if (id == ID_WEB) {
      const bool first = java::lang::JSystem::CurrentTimeMillis() % 800 < 400;
      const bool linear = g->IsLinearFilter();
      g->LinearFilter(true);
      DrawSoftLabelImage(*g, tx - 27 * s, fy - 10 * s, first ? TEX_PIVRA1 : TEX_PIVRA2);
      g->LinearFilter(linear);
      tx += 12 * s;
    }
    const String text = pivra::morla::util::Language::TranslateSoftLabel(LabelOf(id));
    const String key = KeyNameOf(id);
    g->PushFont(static_cast<int>(s * g->GetFont().GetSize()));
    g->PushFont(FittedLabelSize(*g, text, s * (n[T_W] - LABEL_MARGIN)));
    g->DrawString(text, tx, key ? fy - s * KEY_NAME_RISE : fy,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, BLACK);
    g->PopFont();
    if (key) {
      g->PushFont(std::max(7, static_cast<int>(s * KEY_NAME_SIZE)));
      g->DrawString(key, tx, fy + s * KEY_NAME_DROP,
                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, KEY_NAME_COLOR);
      g->PopFont();
    }
    g->PopFont();
  } else if (!enable) {
    if (c[C_TEX_HIDE] != -1) RegisterSideLabel(id, e, d, s, NO_KEY);
    return true;
  }
  if (enable) RegisterSideLabel(id, e, d, s, value);
  return true;
}

void GamePad::RegisterSideLabel(int id, int e, int d, float s, int value) {
  const FixedArray<int, 7>& c = components_[id];
  if (c[C_TEX_ON] == -1) return;
  const FixedArray<int, 7> p = Texture(c[C_TEX_ON]);
  const float v = (1 - s) * p[T_H] * 0.5f;
  int top = static_cast<int>(d - c[C_T] + p[T_Y] - v);
  int height = static_cast<int>(p[T_H] + c[C_T] + c[C_B] - p[T_Y] + v);
  // As under the view, the small key takes no click on the town above its frame.
  if (IsCornerKey(id)) {
    const int drawnTop = d - SIDE_FRAME_RISE;
    if (top < drawnTop) height -= drawnTop - top, top = drawnTop;
  }
  if (const Ref<TouchComponent> region = AddTouchComponent(
          id, static_cast<int>(e - c[C_L] + p[T_X]), top,
          static_cast<int>(s * (c[C_L] + p[T_W] + c[C_R] - p[T_X])), height, value)) {
    region->SetPaint(e, d);
  }
}

// ---- Drawing

void GamePad::Draw(Graphics& g) {
  pivra::morla::ui::Font::PushLocalizeSetting(false);
  const pivra::morla::ui::Font font = g.GetFont();
  Finally restore([&] {
    pivra::morla::ui::Font::PopLocalizeSetting();
    g.SetFont(font);
    g.Scale(100);
    g.ClearRenderRect();
  });
  try {
    g.Scale(100);
    g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
    g.SetFont(font_);
    const auto view = GameView::GetInstance();
    const float ratio = GetScaleRatio();
    const int w = static_cast<int>(GetWidth() * 100 / ratio),
              h = static_cast<int>(GetHeight() * 100 / ratio);
    const int b = GetY() + GetHeight() - (view->GetY() + view->GetHeight());
    const int c = static_cast<int>(b * 100 / ratio);
    const bool room = true;  // no ad banner takes the space under the view
    const String left = canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
    // Drawn every frame: the names are lowered once, and the label once a frame.
    static const std::vector<String> webNames = [] {
      std::vector<String> lowered;
      for (const char* name : WEB_NAMES) lowered.push_back(String(name).ToLower());
      return lowered;
    }();
    const String lowerLeft = left ? left.ToLower() : nullptr;
    const bool web = lowerLeft && std::ranges::find(webNames, lowerLeft) != webNames.end();
    const int t = view->GetY() - GetY();
    if (t >= 1) {
      if (t >= 50) {
        DrawScaledImage(g, 0, 0, GetWidth(), t, TEX_BG_HIDE2_TOP);
      } else {
        DrawScaledImage(g, 0, t - 50, GetWidth(), 50, TEX_BG_HIDE2_TOP);
      }
    }
    if (mode_ == MODE_FULL)
      DrawScaledImage(g, 0, GetHeight() - b - 0.5f, GetWidth(), b, TEX_BG_SHOW);
    if (mode_ == MODE_PLAIN && b >= 1) {
      DrawScaledImage(g, 0, GetHeight() - b - 1, GetWidth(), std::max(b, 90) + 1,
                      TEX_BG_HIDE2_BOTTOM);
    }
    g.Scale(ratio);
    // The strip's keys line up under the view, which is narrower than the window when the scale
    // is rounded down to a whole multiple.
    const int inset = std::clamp(static_cast<int>((view->GetX() - GetX()) * 100 / ratio), 0, w / 2);
    if (mode_ == MODE_FULL) {
      g.SetOrigin(inset, h - c);
      DrawFull(g, c, room, web);
    } else if (mode_ == MODE_PLAIN) {
      g.SetOrigin(inset, h - c);
      DrawPlain(g, w - 2 * inset, c, room, web);
    } else {
      DrawOverlap(g, w, h, web);
    }
  } catch (const Exception& error) {
    Log::Info("GamePad.Draw", error);
  }
}

void GamePad::DrawSoftKeys(Graphics& g, int y0, int x2, bool web, int creditX, int creditY) {
  const String left = canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
  const String right = canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
  if (web) {
    AddTouch(&g, 5, y0, ID_WEB, 0, true);
    const bool japanese = form::MyFormBase::Jp();
    if (creditX >= 0) DrawImage(g, creditX, creditY, japanese ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  } else {
    AddTouch(&g, 5, y0, ID_SOFT1, 0, !IsEmpty(left));
  }
  AddTouch(&g, x2, y0, ID_SOFT2, 0, !IsEmpty(right));
}

void GamePad::DrawFull(Graphics& g, int c, bool room, bool web) {
  AddTouch(&g, 104, 0, ID_UP);
  AddTouch(&g, 106, 107, ID_DOWN);
  AddTouch(&g, 79, 27, ID_LEFT);
  AddTouch(&g, 186, 25, ID_RIGHT);
  AddTouch(&g, 121, 41, ID_SELECT);
  if (Debug() && !hideDebugButton_) {
    AddTouch(&g, 5, 80, ID_DEBUG);
    AddTouch(&g, 243, 110, ID_SKIP);
    if (!pivra::common::cfg::Config::PTW) {
      AddTouch(&g, 243, 90, ID_DIALOG);
      AddTouch(&g, 243, 64, ID_HITTEST);
    }
  }
  DrawSoftKeys(g, 7, 243, web, 15, 48);
  DrawWatch(g, 320, 143);
  DrawBattery(g, 292, 142);
  if (room) AddTouch(&g, 5, c - 28, ID_PAD_OFF);
  DrawVersion(g, 277, 45, false, Graphics::ANCHOR_CENTER);
}

void GamePad::DrawPlain(Graphics& g, int w, int c, bool room, bool web) {
  const int y0 = Debug() ? 4 : 7;
  DrawSoftKeys(g, y0, 243, web, 15, 48);
  const String third = canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
  const String fourth = canvas_->GetSoftLabel(Canvas::SOFT_KEY_4);
  const int buttonW = Texture(TEX_BUTTON)[T_W];
  if (third && fourth) {
    AddTouch(&g, static_cast<int>(GetDivisionArea(5, w - 5, 0, 1, 4)[2]) - buttonW / 2, y0,
             ID_SOFT3, 0, !IsEmpty(third));
    AddTouch(&g, static_cast<int>(GetDivisionArea(5, w - 5, 0, 2, 4)[2]) - buttonW / 2, y0,
             ID_SOFT4, 0, !IsEmpty(fourth));
  } else if (third || fourth) {
    AddTouch(&g, w / 2 - buttonW / 2, y0, ID_SOFTM, third ? Canvas::KEY_SOFT3 : Canvas::KEY_SOFT4,
             !IsEmpty(third ? third : fourth));
  }
  if (hide_) {
    if (const Ref<TouchComponent> region = AddTouchComponent(ID_HIDE, 0, c - 30, GetWidth(), 35)) {
      region->SetPaint(0, c - 30);
    }
    DrawVersion(g, 277, 45, false, Graphics::ANCHOR_CENTER);
    return;
  }
  const auto app = IApplication::GetCurrentApp();
  const auto view = GameView::GetInstance();
  const bool fullRoom = app && canvas_->GetHeight() - 240 * view->GetScaleRatio() / 100 >=
                                   GetScaleRatio() * SIZE_FULL / 100;
  if (!Debug() && room && fullRoom) AddTouch(&g, 122, c - 28, ID_PAD_ON);
  if (Debug() && !hideDebugButton_) {
    static constexpr FixedArray<FixedArray<int, DEBUG_ROW_CELLS>, 2> PAGES{{
        {{ID_OPTION, ID_HITTEST, ID_LAYOUT, ID_DEBUG, ID_SKIP, ID_SLOW, ID_HIDE}},
        {{ID_OPTION, ID_CAPTCHA, ID_PAUSE, -1, ID_SKIP, ID_PROFILER, ID_PAD_ON}},
    }};
    const auto& page = PAGES[optionPage_ % 2];
    for (int i = 0; i < DEBUG_ROW_CELLS; i++) {
      const int id = page[i];
      if (id == -1) continue;
      if (pivra::common::cfg::Config::PTW && id != ID_OPTION && id != ID_SKIP && i != 6) continue;
      const int cx = static_cast<int>(GetDivisionArea(3, w - 3, 0, i, DEBUG_ROW_CELLS)[2]);
      AddTouch(&g, cx - Texture(TEX_SBUTTON)[T_W] / 2, c - 21, id);
    }
  }
  DrawVersion(g, 277, 45, false, Graphics::ANCHOR_CENTER);
}

void GamePad::DrawOverlap(Graphics& g, int w, int h, bool web) {
  const float side = GetSideViewRatio();
  int s = w - 74;
  if (side <= 0) {
    // A key's frame comes with its label, as the key itself does.
    if (!IsEmpty(canvas_->GetSoftLabel(Canvas::SOFT_KEY_1)))
      DrawImage(g, 0, h - KEY_RISE - FRAME_RISE, TEX_SOFT1_FRAME);
    if (!IsEmpty(canvas_->GetSoftLabel(Canvas::SOFT_KEY_2)))
      DrawImage(g, w - 85, h - KEY_RISE - FRAME_RISE, TEX_SOFT2_FRAME);
    s = w - 76;
  }
  const int inset = GetBezellessSafeArea().Bottom;
  if (inset >= 1 && images_ && images_[1]) {
    g.DrawScaledImage(images_[1].get(), 0, h - inset, w, inset, 8, 0, 304, inset);
  }
  const String left = canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
  const String right = canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
  if (web) {
    AddTouch(&g, 3, h - KEY_RISE, ID_WEB, 0, true);
    const bool japanese = form::MyFormBase::Jp();
    DrawImage(g, side > 0 ? 1 : 13, side > 0 ? h - 45 : h - 59,
              japanese ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  } else {
    AddTouch(&g, 3, h - KEY_RISE, ID_SOFT1, 0, !IsEmpty(left));
  }
  AddTouch(&g, s, h - KEY_RISE, ID_SOFT2, 0, !IsEmpty(right));
  const auto forms = FormManagerBase::GetInstance();
  if (Debug() && forms && !forms->IsPause()) AddTouch(&g, s, h - 69, ID_SKIP);
  const auto top = forms ? forms->GetTopForm() : nullptr;
  auto* menu = top && top->GetId() == form::SubForm::FORMID_SUB
                   ? dynamic_cast<form::SubForm*>(top.get())
                   : nullptr;
  // A desktop window shows no wall clock of its own over the town: the time of day a player
  // reads there is the promotion's, and the computer's clock is the desktop's to show. The battery
  // shows only where there is one.
  if (menu && menu->IsMenuWatchDisp()) DrawBattery(g, w - 26, h - CORNER_TOP);
  // Against the right edge rather than centred at w - 42, where the title's crowd reaches it; and
  // only where it keeps clear of the windows and their hand, so a window that leaves too little
  // room beside the middle of the view shows no version.
  const auto view = GameView::GetInstance();
  const int gw = view->GetGameWidth();
  if (gw <= 0) return;
  const float windowsRight = view->GetX() + static_cast<float>(view->GetWidth()) *
                                                (gw + WINDOWS_W + 2 * WINDOW_HAND_REACH) /
                                                (2.0f * gw);
  const float clear = (windowsRight - GetX()) * 100 / GetScaleRatio();
  if (w - 6 - g.StringWidth(VersionText()) >= clear) {
    DrawVersion(g, w - 6, h - 63, true, Graphics::ANCHOR_RIGHT);
  }
}

Vector<GamePad::WatchPiece> GamePad::GetWatchPieces(int hour, int minute) {
  Vector<WatchPiece> pieces;
  pieces.Add({TEX_0 + hour % 10, -61, 0});
  if (hour > 9) pieces.Add({TEX_0 + hour / 10 % 10, -70, 0});
  pieces.Add({TEX_COLON, -52, 0});
  pieces.Add({TEX_0 + minute % 10, -38, 0});
  pieces.Add({TEX_0 + minute / 10 % 10, -47, 0});
  return pieces;
}

void GamePad::DrawWatch(Graphics& g, int x, int y) {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (watchMinuteStart_ < 0 || now < watchMinuteStart_ || now >= watchMinuteStart_ + 60000) {
    const java::util::JCalendar calendar;
    watchHour_ = calendar.Get(java::util::JCalendar::HOUR_OF_DAY);
    watchMinute_ = calendar.Get(java::util::JCalendar::MINUTE);
    watchMinuteStart_ = now - now % 60000;
  }
  for (const WatchPiece& piece : GetWatchPieces(watchHour_, watchMinute_)) {
    DrawImage(g, x + piece.dx, y + piece.dy, piece.texture);
  }
}

int GamePad::GetBatteryTexture(int level, bool charging, bool present) {
  if (!present) return -1;
  if (charging) return TEX_BATTERY_CHARGE;
  return std::min(TEX_BATTERY0 + std::max(level, 0) * 14 / 100, TEX_BATTERY13);
}

// A computer without a battery shows no gauge: a full or charging one would tell it nothing true.
void GamePad::DrawBattery(Graphics& g, int x, int y) {
  const int texture = GetBatteryTexture(
      IApplication::GetBattery(), IApplication::IsBatteryCharging(), IApplication::HasBattery());
  if (texture >= 0) DrawImage(g, x, y, texture);
}

String GamePad::VersionText() {
  const String number = String::Of(VERSION);
  return "ver " + number.Substring(0, 1) + "." + number.Substring(1);
}

void GamePad::DrawVersion(Graphics& g, int softX, int softY, bool bold, int anchor) {
  if (!versionVisible_) return;
  const String text = VersionText();
  g.PushFont();
  if (bold) {
    // The text is white in both forms; the bold one is outlined.
    g.SetColor(WHITE);
    g.DrawStringBold(text, softX, softY, OUTLINE, anchor);
  } else {
    g.DrawString(text, softX, softY, anchor, WHITE);
  }
  g.PopFont();
}

}  // namespace quilmar::surface
