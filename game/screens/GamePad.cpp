// The virtual pad: its pieces, its three layouts, the clock and the battery, and its touches.
#include "game/screens/GamePad.h"

#include <algorithm>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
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
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/support/SpForm.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "platform/Input.h"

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

constexpr FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> MakeTextures() {
  FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> t{{
      {{0, 0, 0, 0, 0, 320, 160}},     {{1, 0, 0, 0, 0, 320, 65}},
      {{1, 0, 0, 0, 67, 320, 50}},     {{1, 0, 0, 0, 118, 320, 90}},
      {{0, 0, 0, 1, 161, 73, 37}},     {{0, -5, -7, 75, 161, 81, 47}},
      {{0, -1, 1, 237, 161, 73, 34}},  {{0, 0, 0, 0, 198, 75, 20}},
      {{0, -5, -2, 320, 230, 82, 22}}, {{0, -1, 0, 237, 196, 73, 17}},
      {{0, 0, 0, 322, 1, 109, 57}},    {{0, 0, 0, 322, 59, 109, 57}},
      {{0, 0, 0, 322, 117, 56, 109}},  {{0, 0, 0, 379, 117, 56, 109}},
      {{0, 0, 0, 157, 161, 78, 78}},   {{0, 0, 0, 432, 13, 21, 19}},
      {{0, 0, 0, 454, 13, 20, 19}},    {{0, 0, 0, 432, 0, 52, 12}},
      {{0, 0, 0, 432, 53, 52, 12}},    {{0, 0, 0, 432, 65, 22, 12}},
      {{0, 0, 0, 453, 65, 22, 12}},    {{1, -4, 0, 321, 0, 85, 46}},
      {{1, -1, 0, 321, 48, 88, 46}},   {{2, 0, 0, 106, 1, 10, 5}},
      {{2, 0, 0, 106, 7, 10, 5}},
  }};
  for (int digit = 0; digit < 10; digit++)
    t[GamePad::TEX_0 + digit] = {{2, 0, 0, 2 + 10 * digit, 1, 8, 10}};
  t[GamePad::TEX_COLON] = {{2, 0, 0, 102, 1, 3, 10}};
  for (int k = 0; k < 14; k++) {
    t[GamePad::TEX_BATTERY0 + k] = {{2, 0, 0, 21 * (k % 5), 15 + 12 * (k / 5), 21, 11}};
  }
  t[GamePad::TEX_BATTERY_CHARGE] = {{2, 0, 0, 84, 39, 21, 11}};
  return t;
}
constexpr FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> TEXTURES = MakeTextures();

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

constexpr FixedArray<int, 7> DEBUG_BUTTON{1, 1, 0, 0, 7, 8, 9};
constexpr FixedArray<FixedArray<int, 7>, GamePad::ID_NUM> COMPONENTS{{
    {{10, -7, 10, 10, 4, 5, 6}},
    {{-6, 10, 10, 10, 4, 5, 6}},
    {{10, -7, 10, 10, 4, 5, 6}},
    {{-6, 10, 10, 10, 4, 5, 6}},
    {{10, 10, 10, 10, 4, 5, 6}},
    {{10, -7, 10, 10, 4, 5, 6}},
    {{25, 29, 0, -9, 10, 10, -1}},
    {{27, 27, -5, 20, 11, 11, -1}},
    {{30, -8, 27, 27, 12, 12, -1}},
    {{-7, 30, 25, 26, 13, 13, -1}},
    {{-16, -15, -16, -15, 14, 14, -1}},
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    {{10, 10, 10, 10, 7, 8, 9}},
    {{10, 10, 10, 10, 7, 8, 9}},
    DEBUG_BUTTON,
}};

constexpr int WHITE = 0xFFFFFFFF, BLACK = 0xFF000000, OUTLINE = 0xFF1E1E1E;
constexpr int WEB_HOLD_MS = 5000, PAD_HOLD_MS = 1000;
constexpr int DEBUG_ROW_CELLS = 7;
// The game's windows stand in the middle 240 pixels of the view, and their cursor hand reaches a
// little past the right edge.
constexpr int WINDOWS_W = 240, WINDOW_HAND_REACH = 8;

bool Debug() { return pivra::common::cfg::Config::DEBUG; }

bool IsEmpty(const String& s) { return !s || s.Length() == 0; }

// The first and second soft keys, in the foot's corners.
bool IsCornerKey(int id) { return id == GamePad::ID_SOFT1 || id == GamePad::ID_SOFT2; }

}  // namespace

GamePad::GamePad() {
  app_ = IApplication::GetCurrentApp();
  canvas_ = Canvas::GetInstance();
  effMan_ = TouchEffectManager::GetInstance();
  font_.SetSize(14, false);
  components_ = COMPONENTS;
  if (app_) SetScaleRatio(app_->GetScaleRatio(true) * 240 / 320);
}

GamePad::~GamePad() = default;

Ref<GamePad> GamePad::GetInstance() {
  if (!instance_) instance_ = MakeRef<GamePad>();
  return instance_;
}

void GamePad::Load(pivra::morla::util::JarInflater& jar) {
  images_ = Array<Ref<pivra::morla::ui::Image>>(FILENAMES.size());
  try {
    for (int i = 0; i < images_.Length(); i++) {
      if (jar.GetSize(FILENAMES[i]) == -1) continue;
      images_[i] = pivra::morla::ui::Image::Load(jar.GetData(FILENAMES[i]), -1, -1);
    }
    const int w = images_[0] ? images_[0]->GetWidth() : 512;
    if (w != 384 && w != 512 && w != 576 && w != 768) IMAGE_WIDTH = {484, 405, 128};
  } catch (const Exception& error) {
    Log::Info("GamePad.Load", error);
  }
}

void GamePad::SetLayoutMode(int mode) {
  layoutMode_ = mode;
  if (SurfaceManager::instance_) SurfaceManager::instance_->SetLayoutMode(mode == 1);
}

FixedArray<int, 7> GamePad::Texture(int imgId) {
  FixedArray<int, 7> t = TEXTURES[imgId];
  if (Debug() && (imgId == TEX_SBUTTON || imgId == TEX_SBUTTON_L || imgId == TEX_SBUTTON_H)) {
    t[T_W] = imgId == TEX_SBUTTON ? 38 : imgId == TEX_SBUTTON_L ? 41 : 37;
  }
  return t;
}

int GamePad::KeyBitOf(int id) {
  switch (id) {
    case ID_SOFT1:
    case ID_WEB: return Canvas::KEY_SOFT1;
    case ID_SOFT2: return Canvas::KEY_SOFT2;
    case ID_SOFT3: return Canvas::KEY_SOFT3;
    case ID_SOFT4: return Canvas::KEY_SOFT4;
    case ID_UP: return Canvas::KEY_UP;
    case ID_DOWN: return Canvas::KEY_DOWN;
    case ID_LEFT: return Canvas::KEY_LEFT;
    case ID_RIGHT: return Canvas::KEY_RIGHT;
    case ID_SELECT: return Canvas::KEY_SELECT;
    case ID_DEBUG: return 1;
    case ID_SKIP: return 16;
    case ID_DIALOG: return 64;
    case ID_SLOW: return 1024;
    default: return 0;
  }
}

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

// ---- Buttons

String GamePad::LabelOf(int id) {
  switch (id) {
    case ID_SOFT1:
    case ID_WEB: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
    case ID_SOFT2: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
    case ID_SOFT3: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
    case ID_SOFT4: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_4);
    case ID_SOFTM: {
      const String third = canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
      return third ? third : canvas_->GetSoftLabel(Canvas::SOFT_KEY_4);
    }
    case ID_DEBUG: return "debug";
    case ID_SKIP: return "skip";
    case ID_DIALOG: return "dialog";
    case ID_HITTEST: return "hittest";
    case ID_SLOW: return "slow";
    case ID_OPTION: return String::Of(optionPage_ + 1) + " / " + String::Of(optionPageMax_);
    case ID_LAYOUT: return "layout";
    case ID_PAUSE: {
      const auto forms = FormManagerBase::GetInstance();
      return forms && forms->IsPause() ? "play" : "pause";
    }
    case ID_CAPTCHA: return "captcha";
    case ID_HIDE: return "hide";
    case ID_PROFILER: return "profiler";
    default: return nullptr;
  }
}

String GamePad::KeyNameOf(int id) {
  if (!canvas_ || canvas_->GetCurrentInputDevice() != Canvas::InputDevices::Keyboard) {
    return nullptr;
  }
  // The question whether to quit is asked over the last picture, dimmed, and takes every key
  // itself: the plates under it cannot be pressed, so the picture drawn for it names no key.
  if (const auto forms = FormManagerBase::GetInstance();
      forms && forms->CheckShowTerminationDialog()) {
    return nullptr;
  }
  int bit = KeyBitOf(id);
  if (id == ID_SOFTM) {
    bit = canvas_->GetSoftLabel(Canvas::SOFT_KEY_3) ? Canvas::KEY_SOFT3 : Canvas::KEY_SOFT4;
  } else if (!IsSoftLabelID(id)) {
    return nullptr;
  }
  if (bit == canvas_->GetBackOrMenuSoftKey(true)) return "Esc";
  if (bit == canvas_->GetBackOrMenuSoftKey(false)) return "M";
  switch (bit) {
    case Canvas::KEY_SOFT1: return Canvas::ShiftIsSoftKey() ? "L Shift" : nullptr;
    case Canvas::KEY_SOFT2: return Canvas::ShiftIsSoftKey() ? "R Shift" : nullptr;
    case Canvas::KEY_SOFT3: return "Z";
    case Canvas::KEY_SOFT4: return "C";
    default: return nullptr;
  }
}

int GamePad::TopFormId() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top ? top->GetId() : -1;
}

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
    // is for, and does nothing. Its place still takes a click and presses nothing: where the keys
    // stand over the view, the click would otherwise fall through to the window beneath and turn
    // a talk's page.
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
  if (id == ID_SOFT2 && mode_ == MODE_OVERLAP && back && (top_id == 3 || top_id == 4)) {
    height += 30, width += 10, left -= 10, top -= 30;
  }
  if (id == ID_SOFT2 && back && top_id == 5) {
    width -= 30, left += 30;
  } else if (id == ID_SOFT2 || (id == ID_SOFT1 && top_id != 4)) {
    top -= 10, height += 10;
  }
  if (const Ref<TouchComponent> region =
          AddTouchComponent(id, left, top, width, height, value, opt)) {
    region->SetPaint(x, y);
  }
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
    if (id == ID_SOFT1 || id == ID_WEB) DrawSoftLabelImage(*g, e - 2, d - 3, TEX_SOFT1_FRAME);
    if (id == ID_SOFT2) DrawSoftLabelImage(*g, e - 6, d - 3, TEX_SOFT2_FRAME);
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
  if (const Ref<TouchComponent> region = AddTouchComponent(
          id, static_cast<int>(e - c[C_L] + p[T_X]), static_cast<int>(d - c[C_T] + p[T_Y] - v),
          static_cast<int>(s * (c[C_L] + p[T_W] + c[C_R] - p[T_X])),
          static_cast<int>(p[T_H] + c[C_T] + c[C_B] - p[T_Y] + v), value)) {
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
      DrawImage(g, 0, h - 46, TEX_SOFT1_FRAME);
    if (!IsEmpty(canvas_->GetSoftLabel(Canvas::SOFT_KEY_2)))
      DrawImage(g, w - 85, h - 46, TEX_SOFT2_FRAME);
    s = w - 76;
  }
  const int inset = GetBezellessSafeArea().Bottom;
  if (inset >= 1 && images_ && images_[1]) {
    g.DrawScaledImage(images_[1].get(), 0, h - inset, w, inset, 8, 0, 304, inset);
  }
  const String left = canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
  const String right = canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
  if (web) {
    AddTouch(&g, 3, h - 39, ID_WEB, 0, true);
    const bool japanese = form::MyFormBase::Jp();
    DrawImage(g, side > 0 ? 1 : 13, side > 0 ? h - 45 : h - 59,
              japanese ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  } else {
    AddTouch(&g, 3, h - 39, ID_SOFT1, 0, !IsEmpty(left));
  }
  AddTouch(&g, s, h - 39, ID_SOFT2, 0, !IsEmpty(right));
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

// ---- Touches

void GamePad::AddClickEffect(const TouchComponent& c) {
  if (c.id == ID_PAD_ON || c.id == ID_PAD_OFF || c.paintX == TouchComponent::NOT_PAINTED) return;
  const int on = components_[c.id][C_TEX_ON];
  if (on == -1 || !images_ || !images_[Texture(on)[T_IMG]]) return;
  const FixedArray<int, 7> p = Texture(on);
  const Ref<pivra::morla::ui::Image>& image = images_[p[T_IMG]];
  const float r = static_cast<float>(image->GetWidth()) / IMAGE_WIDTH[p[T_IMG]];
  TouchEffect::ButtonPicture picture{image,
                                     {static_cast<float>(p[T_W]), static_cast<float>(p[T_H]),
                                      r * p[T_U], r * p[T_V], r * p[T_W], r * p[T_H]}};
  effMan_->AddEffect(this, TouchEffect::ID_BUTTON, c.paintX + p[T_X], c.paintY + p[T_Y],
                     const_cast<TouchComponent*>(&c), picture);
}

bool GamePad::IsSoftKeyHeld() {
  constexpr int64_t HOLD_LAPSE_MS = 250;
  if (!instance_) return false;
  if (IsPressOnSoftKey()) return true;
  if (instance_->softKeyHeldAt_ == 0) return false;
  return java::lang::JSystem::CurrentTimeMillis() - instance_->softKeyHeldAt_ < HOLD_LAPSE_MS;
}

// A press reaches the regions only in the touch pass after the frame's update, so in the frame it
// lands only the devices themselves tell that it came down on a soft key.
bool GamePad::IsPressOnSoftKey() {
  namespace context = pivra::morla::ui::context;
  const platform::Input& devices = context::Devices();
  std::vector<FixedArray<float, 2>> points;  // screen pixels, y downwards
  if (devices.GetMouseButton(0)) {
    points.push_back({devices.MouseX(), context::ScreenHeight() - devices.MouseY()});
  }
  for (const platform::Touch& finger : devices.Touches()) {
    if (finger.phase == platform::TouchPhase::Ended ||
        finger.phase == platform::TouchPhase::Canceled) {
      continue;
    }
    points.push_back({finger.x, context::ScreenHeight() - finger.y});
  }
  if (points.empty()) return false;
  const auto under = [&](const pivra::morla::surface::SurfaceBase& surface, auto isSoftKey) {
    for (const Ref<TouchComponent>& region : surface.components_) {
      if (!isSoftKey(*region)) continue;
      for (const auto& point : points) {
        if (surface.CheckTouchComponent(*region, point[0], point[1])) return true;
      }
    }
    return false;
  };
  const bool onPad = instance_ && under(*instance_, [](const TouchComponent& region) {
                       return region.id == ID_SOFT1 || region.id == ID_SOFT2 ||
                              region.id == ID_SOFT3 || region.id == ID_SOFT4 ||
                              region.id == ID_SOFTM;
                     });
  const auto view = GameView::GetInstance();
  return onPad ||
         (view && under(*view, [](const TouchComponent& region) {
            return region.id == GameView::ID_KEYCLICK &&
                   (region.value == GameView::KEYID_SOFT1 || region.value == GameView::KEYID_SOFT2);
          }));
}

bool GamePad::IsSoftKeyJustClicked() {
  // The key's press lands in the frame after the click, a frame being 50 ms.
  constexpr int64_t LANDING_MS = 150;
  if (!instance_ || instance_->softKeyClickedAt_ == 0) return false;
  return java::lang::JSystem::CurrentTimeMillis() - instance_->softKeyClickedAt_ < LANDING_MS;
}

void GamePad::NoteSoftKeyTouch(int type) {
  if (!instance_) return;
  GamePad& pad = *instance_;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_ON) pad.softKeyHeldAt_ = now;
  if (type == TouchEvent::TYPE_CLICK || type == TouchEvent::TYPE_UP ||
      type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) {
    pad.softKeyHeldAt_ = 0;
  }
  if (type == TouchEvent::TYPE_CLICK) pad.softKeyClickedAt_ = now;
}

void GamePad::OnTouchEvent(TouchEvent& evt) {
  if (!evt.component) return;
  const TouchComponent& c = *evt.component;
  const int v = c.value;
  const int type = evt.type;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  switch (c.id) {
    case ID_SOFT1:
    case ID_SOFT2:
    case ID_SOFT3:
    case ID_SOFT4:
    case ID_SOFTM:
    case ID_DEBUG:
      NoteSoftKeyTouch(type);
      if (type == TouchEvent::TYPE_CLICK) canvas_->KeyClick(v);
      break;
    case ID_WEB:
      if (type == TouchEvent::TYPE_CLICK) canvas_->KeyClick(v);
      if (type == TouchEvent::TYPE_DOWN) webTouchBegin_ = now;
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) webTouchBegin_ = 0;
      if (type == TouchEvent::TYPE_ON && webTouchBegin_ != 0 && CheckFirstTouch(c.id, v) &&
          TopFormId() == main::AppData::FORMID_TITLE && now - webTouchBegin_ > WEB_HOLD_MS) {
        webTouchBegin_ = 0;
        pivra::morla::form::FormManagerBase::GetInstance()->Push(MakeRef<quilmar::form::SpForm>());
      }
      break;
    case ID_UP:
    case ID_DOWN:
    case ID_LEFT:
    case ID_RIGHT:
      if (type == TouchEvent::TYPE_DOWN) canvas_->KeyDown(v, true);
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) canvas_->KeyUp(v);
      break;
    case ID_SELECT:
      if (type == TouchEvent::TYPE_ON) game::UserData::PAD_KEY_SELECT_ON = true;
      if (type == TouchEvent::TYPE_CLICK) canvas_->KeyClick(v);
      break;
    case ID_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
      if (type == TouchEvent::TYPE_DOWN) canvas_->KeyDown(v, true);
      if (type == TouchEvent::TYPE_ON && !canvas_->CheckKeyState(v) && CheckFirstTouch(c.id, v)) {
        canvas_->KeyDown(v, true);
      }
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) canvas_->KeyUp(v);
      break;
    case ID_HITTEST:
      if (type == TouchEvent::TYPE_CLICK) visibleTouchRange_ = !visibleTouchRange_;
      break;
    case ID_OPTION:
      if (type == TouchEvent::TYPE_CLICK) optionPage_ = (optionPage_ + 1) % optionPageMax_;
      break;
    case ID_LAYOUT:
      if (type == TouchEvent::TYPE_CLICK) SetLayoutMode((layoutMode_ + 1) % 2);
      break;
    case ID_HIDE:
      if (type == TouchEvent::TYPE_CLICK) hide_ = !hide_;
      break;
    case ID_PAUSE:
      if (type == TouchEvent::TYPE_DOWN) {
        const auto forms = FormManagerBase::GetInstance();
        if (forms) forms->SetPause(!forms->IsPause());
        effMan_->Clear();
      }
      break;
    case ID_PAD_ON:
    case ID_PAD_OFF:
      if (type == TouchEvent::TYPE_CLICK) {
        mode_ = c.id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
        const auto hub = main::AppData::GetInstance();
        if (hub->sysSave_) {
          hub->sysSave_->ints[main::AppData::SYSSAVEI_PADMODE] = mode_;
          hub->SaveSystem();
        }
      }
      if (Debug() && !pivra::common::cfg::Config::PTW) {
        if (type == TouchEvent::TYPE_DOWN) padTouchBegin_ = now;
        if (type == TouchEvent::TYPE_LOST) padTouchBegin_ = 0;
        if (type == TouchEvent::TYPE_ON && padTouchBegin_ != 0 &&
            now - padTouchBegin_ > PAD_HOLD_MS) {
          padTouchBegin_ = 0;
          hideDebugButton_ = !hideDebugButton_;
          ClearTouchComponent();
        }
      }
      break;
    default: break;
  }
  if (type == TouchEvent::TYPE_CLICK) AddClickEffect(c);
}

}  // namespace quilmar::surface
