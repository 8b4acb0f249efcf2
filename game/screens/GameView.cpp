// The game view: its pieces, the registration of touch regions while the forms draw, and the
// closing of each frame's registration.
#include "game/screens/GameView.h"

#include <algorithm>
#include <cmath>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/JarInflater.h"
#include "game/screens/GamePad.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::surface {

using pivra::morla::form::FormManagerBase;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Log;

namespace {

// Modulus of the two frame counters: they run from 0 to 2147483646 and then start again at 0. The
// increments are made in 64 bits, so the sum itself can't overflow before the remainder is taken.
constexpr int FRAME_WRAP = 2147483647;
constexpr int ORANGE = 0xFFEF9A16;  // RGB(239, 154, 22): the pulse and outline of a hinted region
constexpr int SCROLL_TRACK = 0xFF3B3B3B;
constexpr int SCROLL_KNOB = 0xFF009BEC, SCROLL_KNOB_INNER = 0xFF55D9FF;
constexpr int SCROLL_KNOB_HELD = 0xFFFED700, SCROLL_KNOB_HELD_INNER = 0xFFFDFF57;
constexpr int TRACK_GROOVE = 0xFF1E1E1E;
// Strength of the marker glow for each of its six steps. PaintMarker takes its step modulo 6, so
// the two must change together.
constexpr int MARKER_ALPHA[] = {255, 224, 192, 160, 128, 96};

// ID_VSCROLLBAR3 counts as a bar here although DrawScrollBar paints nothing for it;
// AddEdgeScrollButtons leaves it out with a test of its own.
bool IsScrollBar(int id) {
  switch (id) {
    case GameView::ID_VSCROLLBAR:
    case GameView::ID_VSCROLLBAR2:
    case GameView::ID_VSCROLLBAR3:
    case GameView::ID_VSCROLLBAR_2LINE:
    case GameView::ID_VSCROLLBAR_3LINE:
    case GameView::ID_VSCROLLBAR_4LINE:
    case GameView::ID_VSCROLLBAR_6LINE: return true;
    default: return false;
  }
}

bool IsScrollList(int id) {
  switch (id) {
    case GameView::ID_SLIST:
    case GameView::ID_SLIST_2LINE:
    case GameView::ID_SLIST_3LINE:
    case GameView::ID_SLIST_4LINE:
    case GameView::ID_SLIST_6LINE: return true;
    default: return false;
  }
}

bool IsScrollButton(int id) {
  switch (id) {
    case GameView::ID_VSCROLLBTN:
    case GameView::ID_VSCROLLBTN_2LINE:
    case GameView::ID_VSCROLLBTN_3LINE:
    case GameView::ID_VSCROLLBTN_4LINE:
    case GameView::ID_VSCROLLBTN_6LINE: return true;
    default: return false;
  }
}

// A touch value packs a type in its upper 16 bits and a number in its lower 16. The number comes
// back signed: 0x0003FFFF gives -1, 0x00030005 gives 5.
int Low16(int value) { return static_cast<int16_t>(value & 0xFFFF); }
// The type stays in its upper half and is not shifted down: 0x00030005 gives 0x00030000.
int TypePart(int value) { return value & ~0xFFFF; }

// The handle is taken by reference so that an option made here also reaches the registration. When
// the caller did pass an option, flags set through the result land on the caller's own object.
Ref<GameView::TouchOption> Ensure(Ref<GameView::TouchOption>& opt) {
  if (!opt) opt = GameView::TouchOption::Create();
  return opt;
}

// The id is compared before the cast; a null form, another id or a form that is no SubForm all
// give false.
bool IsMenuSubForm(const Ref<pivra::morla::form::FormBase>& form) {
  if (!form || form->GetId() != form::SubForm::FORMID_SUB) return false;
  auto* sub = dynamic_cast<form::SubForm*>(form.get());
  return sub && sub->IsMenu();
}

// The piece's image, or null while "buttoneffect.png" is not loaded.
Ptr<pivra::morla::ui::Image> PieceImage(int imgId) {
  const auto view = GameView::GetInstance();
  const int image = GameView::TEXTURES[imgId][GameView::T_IMG];
  if (!view->images_ || image >= view->images_.Length()) return nullptr;
  return view->images_[image].get();
}

}  // namespace

// The scale ratio is taken over only when an application already exists. SetScrollComponent names
// the bar kinds that belong to the scroll background; a new bar kind has to be added here and in
// IsScrollBar.
GameView::GameView() {
  effMan_ = TouchEffectManager::GetInstance();
  if (const auto app = IApplication::GetCurrentApp()) SetScaleRatio(app->GetScaleRatio(false));
  SetScrollComponent(ID_SCROLLBG,
                     {ID_VSCROLLBAR, ID_VSCROLLBAR2, ID_VSCROLLBAR3, ID_VSCROLLBAR_2LINE,
                      ID_VSCROLLBAR_3LINE, ID_VSCROLLBAR_4LINE, ID_VSCROLLBAR_6LINE});
}

GameView::~GameView() = default;

// Creates the view on first use. CheckMarker and ClearMarker look at instance_ directly instead,
// so they never bring a view into being.
Ref<GameView> GameView::GetInstance() {
  if (!instance_) instance_ = MakeRef<GameView>();
  return instance_;
}

void GameView::Load(pivra::morla::util::JarInflater& jar) {
  // The array gets its full length first, so a sheet keeps its index even when an earlier one is
  // absent from the jar. PieceImage relies on that index.
  images_ = Array<Ref<pivra::morla::ui::Image>>(FILENAMES.size());
  try {
    for (int i = 0; i < images_.Length(); i++) {
      if (jar.GetSize(FILENAMES[i]) == -1) continue;
      images_[i] = pivra::morla::ui::Image::Load(jar.GetData(FILENAMES[i]), -1, -1);
    }
  } catch (const Exception& error) {
    // A failure ends the loop but keeps the sheets loaded before it; the pieces of the remaining
    // ones are simply not drawn.
    Log::Info("GameView.Load", error);
  }
}

// Leaves out the bottom safe area, so full-area regions such as the unmarker and a held track bar
// end above it.
int GameView::GetGameHeight() {
  return SurfaceBase::GetGameHeight() - GetBezellessSafeArea().Bottom;
}

int GameView::GetSideSoftWidth() {
  const auto pad = GamePad::GetInstance();
  if (!pad || pad->GetMode() != GamePad::MODE_OVERLAP) return 0;
  // Converts the pad's size from its own scale to the view's units: a side of 80 at pad ratio 150
  // under a view ratio of 200 gives 60. The added 0.01 keeps a quotient that falls just short of a
  // whole number from being cut down by one.
  return static_cast<int>(pad->GetScaleRatio() * pad->GetSideSize() / GetScaleRatio() + 0.01f);
}

int GameView::GetSideSoftHeight() {
  const auto pad = GamePad::GetInstance();
  if (!pad || pad->GetMode() != GamePad::MODE_OVERLAP) return 0;
  return static_cast<int>(pad->GetScaleRatio() * pad->GetSideHeightSize() / GetScaleRatio() +
                          0.01f);
}

int GameView::GetSideCornerHeight() {
  const auto pad = GamePad::GetInstance();
  if (!pad || pad->GetMode() != GamePad::MODE_OVERLAP) return 0;
  // Rounded up, unlike the side sizes, so that a fraction of a unit still counts as part of the
  // corner.
  return static_cast<int>(std::ceil(pad->GetScaleRatio() * GamePad::CORNER_TOP / GetScaleRatio()));
}

void GameView::RotateClear() { ClearMarker(CLEARMAKER_ID::RotateClear); }

void GameView::OnKeyDown(int /*key*/) { ClearMarker(CLEARMAKER_ID::OnKeyDown); }

// ---- Registration

GameView::Component GameView::AddTouch(int id, int value, const Option& opt) {
  const auto view = GetInstance();
  // With no Graphics there are no decorations and no origin to add, so the rectangle is taken as
  // it stands in view coordinates. Here it is the whole game area.
  return view->_addTouch(nullptr, id, 0, 0, view->GetGameWidth(), view->GetGameHeight(), value,
                         opt);
}

GameView::Component GameView::AddTouch(int id, int value, int ox, int oy, int w, int h,
                                       const Option& opt) {
  return GetInstance()->_addTouch(nullptr, id, ox, oy, w, h, value, opt);
}

GameView::Component GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value,
                                       const Option& opt) {
  return GetInstance()->_addTouch(&g, id, x, y, w, h, value, opt);
}

GameView::Component GameView::AddTouch(Graphics& g, int id, const Ref<pivra::morla::ui::Image>& img,
                                       int x, int y, int u, int v, int w, int h, int value,
                                       const Option& opt) {
  // The image is drawn before the registration is tried, so it shows even when no region results
  // and null is returned.
  g.DrawImage(img.get(), x, y, u, v, w, h);
  Component c = GetInstance()->_addTouch(&g, id, x, y, w, h, value, opt);
  // _addTouch has put the caller's origin back by now, so this is the image's absolute corner. It
  // replaces the place RegisterRegion noted, which can differ for kinds whose rectangle moves.
  if (c) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
  return c;
}

GameView::Component GameView::AddTouch(Graphics& g, int id, int x, int y,
                                       pivra::morla::ui::Seb& seb, int frame, int value,
                                       const Option& opt) {
  // The region follows the bounding box of the sprite's frame, which can lie off the anchor (x,
  // y).
  const FixedArray<int, 4> bounds = seb.GetBoundingRect(frame);
  const int bx = bounds[0], by = bounds[1], bw = bounds[2], bh = bounds[3];
  int rx = x + bx, ry = y + by, rw = bw, rh = bh;
  if (id == ID_DLGPAGE || id == ID_ARROW || id == ID_ARROW_UD) {
    // Arrow kinds show a piece of the view's own in place of the sprite. Frames 0, 1 and 2 point
    // up, right and down, and other frames point left; the touched picture must stay two ids after
    // its normal one.
    const int normal = frame == 0   ? TEX_UP_ARW
                       : frame == 1 ? TEX_RIGHT_ARW
                       : frame == 2 ? TEX_DOWN_ARW
                                    : TEX_LEFT_ARW;
    const int piece = GetInstance()->CheckTouch(id, value) ? normal + 2 : normal;
    const FixedArray<float, 4> r = GetImageRect(piece);
    // Centres the piece on the sprite's frame. With bx 4 and bw 10 the frame's centre is 9; a
    // piece at 1.5 with width 12 has its centre at 7.5, so the shift is 1.5, cut to 1.
    int dx = x + static_cast<int>(bx + bw / 2 - (r[0] + r[2] * 0.5f));
    int dy = y + static_cast<int>(by + bh / 2 - (r[1] + r[3] * 0.5f));
    DrawImage(g, dx, dy, piece);
    // From here the region is the drawn piece's rectangle, no longer the sprite's.
    rx = static_cast<int>(r[0] + dx), ry = static_cast<int>(r[1] + dy);
    rw = static_cast<int>(r[2]), rh = static_cast<int>(r[3]);
  }
  Component c = GetInstance()->_addTouch(&g, id, rx, ry, rw, rh, value, opt);
  if (c) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY(), frame);
  return c;
}

// The order matters: kind decorations come first, as they draw for forms below the top one too and
// may replace the rectangle; then come the refusals, the move to absolute coordinates, the option
// decorations and last the region. Null means no region was registered, not that nothing was
// drawn.
GameView::Component GameView::_addTouch(Graphics* g, int id, int x, int y, int w, int h, int value,
                                        Option opt) {
  if (id == ID_DLGCMD) Ensure(opt)->flag |= TouchOption::FLAG_SAME_ID;
  if (g) DrawKindDecorations(*g, id, x, y, w, h, value, opt);
  if (const auto forms = FormManagerBase::GetInstance()) {
    const auto current = forms->GetCurrentForm();
    const auto top = forms->GetTopForm();
    // Only the top form receives regions, so a covered form can't be pressed. The exception is a
    // menu over a menu, where both stay touchable. Without a form manager this test doesn't apply.
    if (current != top && !(IsMenuSubForm(current) && IsMenuSubForm(top))) return nullptr;
  }
  if (opt && opt->Check(TouchOption::FLAG_CANCEL_COMPONENT)) return nullptr;
  // This check runs only with Config::PRINT set; a negative value is then logged and gets no
  // region.
  if (pivra::common::cfg::Config::PRINT && value < 0) {
    Log::Error("GameTouch._addTouch: valueの値が不正です(value=" + String::Of(value) + ")");
    return nullptr;
  }
  // Regions are kept in absolute coordinates, so the origin is added to x and y and set to zero
  // for the drawing that follows. The old origin is still passed on, because the rectangles in
  // args and glow are relative to it.
  int ox = 0, oy = 0;
  if (g) {
    ox = g->GetOriginX(), oy = g->GetOriginY();
    g->SetOrigin(0, 0);
    x += ox, y += oy;
  }
  // Runs on each way out below, including the early return, so the caller goes on drawing at its
  // own origin.
  Finally restore([&] {
    if (g) g->SetOrigin(ox, oy);
  });
  if (g && opt) DrawOptionDecorations(*g, id, x, y, w, h, value, opt, ox, oy);
  if (!registTouch()) return nullptr;
  return RegisterRegion(g, id, x, y, w, h, value, opt, ox, oy);
}

// The rectangle is passed by reference: a scroll bar or track bar narrows it to its knob or widens
// it for a drag, and the result is what gets registered. Plus and minus only draw, 15 units in
// from their edge.
void GameView::DrawKindDecorations(Graphics& g, int id, int& x, int& y, int& w, int& h, int value,
                                   Option& opt) {
  if (IsScrollBar(id)) return DrawScrollBar(g, id, x, y, w, h, value, opt);
  if (id == ID_TRACKBAR) return DrawTrackBar(g, x, y, w, h, value, opt);
  if (id == ID_PLUS) DrawImage(g, x + 15, y + h / 2, CheckTouch(id, value) ? TEX_PLUS_L : TEX_PLUS);
  if (id == ID_MINUS) {
    DrawImage(g, x + w - 15, y + h / 2, CheckTouch(id, value) ? TEX_MINUS_L : TEX_MINUS);
  }
}

void GameView::DrawScrollBar(Graphics& g, int id, int& x, int& y, int& w, int& h, int value,
                             Option& opt) {
  // A scroll bar needs an option with at least two args: the number of rows and how many are
  // visible. A fourth one equal to 1 highlights the knob without a touch.
  const Array<int> args = opt->args;
  const int count = args[0], visible = args[1];
  const bool dragging = count > visible && CheckFirstTouch(id, value);
  if (dragging) ClearMarker(CLEARMAKER_ID::_addTouch);
  // Remembered for the lists: RegisterRegion widens a list only if this is already set, so the bar
  // has to be registered before the lists it belongs to. It holds until the next bar is drawn.
  addScrollMargin_ = opt->Check(TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN);
  const bool highlight = dragging || (args.Length() > 3 && args[3] == 1);
  // The hidden bar of kind 15 still takes its knob's place.
  FixedArray<int, 2> knob{};
  if (id == ID_VSCROLLBAR3) {
    // Same formula as DrawVerticalScroll. With 20 rows, 5 visible, a height of 100 and the list at
    // row 4, n is 20, the knob starts 20 below y and is 25 high. When fewer rows exist than fit, n
    // is the visible count and the knob fills the bar.
    const int n = std::max(count - 1, visible - 1) + 1;
    knob = {y + Div(h * Get(value), n), Div(h * visible, n)};
  } else {
    knob = DrawVerticalScroll(g, x, y, 0, h, Get(value), count - 1, visible, highlight, 0);
  }
  // At rest, or with nothing to scroll, the region is the knob alone, before margins are added.
  if (!dragging || count - visible < 1) {
    y = knob[0], w = 5, h = knob[1];
    return;
  }
  opt->flag |= TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
  // Both branches use the bar's real height, so they must run before the rectangle is replaced
  // below. With one visible row the bar is divided into count cells.
  if (visible == 1) {
    opt->dragCell = {x + g.GetOriginX(), y + g.GetOriginY(), w, h, 0, count};
  } else {
    // Knob travel for one row: a height of 100, a knob of 25 and 20 rows with 5 visible give 75 /
    // 15 = 5 units. The fallback of 1 keeps the step positive when the knob has no travel.
    const float grid = static_cast<float>(h - knob[1]) / (count - visible);
    opt->dragGridH = grid > 0 ? grid : 1;
  }
  // While held, the region grows far beyond the bar, from 30 units left of it to 95 right and from
  // -1000 to 1000 in height, so the finger may stray without leaving it.
  x -= 30, y = -1000, w = 125, h = 2000;
}

void GameView::DrawTrackBar(Graphics& g, int& x, int& y, int& w, int& h, int value,
                            const Option& opt) {
  // The fifth value of dragCell is the number of stops, so a track bar can't go without an option
  // that has it.
  const int n = opt->dragCell[4];
  const int l = y + (h - 4) / 2;
  g.FillRect(x + 1, l, w - 2, 4, TRACK_GROOVE);
  g.FillRect(x, l + 1, w, 2, TRACK_GROOVE);
  // The first stop is at the left end. A width of 102 with 5 stops gives steps of 25; at stop 2
  // the knob is drawn at x + 50 and the region runs from x + 35 to x + 67. A single stop has step
  // 0, which avoids a division by zero.
  const int step = n == 1 ? 0 : Div(w - 2, n - 1);
  DrawImage(g, x + Get(value) * step, l + 2, TEX_TRACK_BAR);
  x = x + Get(value) * step - 15, w = 32;
}

void GameView::DrawOptionDecorations(Graphics& g, int id, int x, int y, int w, int h, int value,
                                     const Option& opt, int ox, int oy) {
  const int color = g.GetColor();
  Finally restore([&] { g.SetColor(color); });
  // A rectangle in args replaces the region for the fill; it is relative to the caller's origin,
  // which is why ox and oy are added back.
  const auto area = [&](auto fill) {
    if (opt->args && opt->args.Length() >= 4) {
      fill(ox + opt->args[0], oy + opt->args[1], opt->args[2], opt->args[3]);
    } else {
      fill(x, y, w, h);
    }
  };
  // The glow shows only on the marked region and only while no finger is down. It is queued, not
  // drawn, so that EndTouchRegist paints it over what the forms draw after this call.
  if (opt->Check(TouchOption::FLAG_MARKER) && CheckMarker(id, value) && !IsTouch()) {
    // The glow swells past the region: it keeps inside the list's box that holds it, or inside
    // the window's frame, where over the frame it read as a band astray outside the list.
    main::WindowFrame::Area clip{};
    bool clipped = main::WindowFrame::ClipFor(x + w / 2, y + h / 2, clip);
    int gx = x, gy = y, gw = w, gh = h;
    if (opt->glow && opt->glow.Length() >= 4) {
      // The screen names a narrower room for it, as a list of two-line rows whose next row's
      // title begins at once under this one: the glow's first frame lies on the room's edge,
      // 3 units out from where it is drawn round, and it swells no further.
      const main::WindowFrame::Area room{ox + opt->glow[0], oy + opt->glow[1],
                                         ox + opt->glow[0] + opt->glow[2],
                                         oy + opt->glow[1] + opt->glow[3], 0};
      // With a room from 10 to 110, gx is 13 and gw is 94, and PaintMarker's first frame spans 10
      // to 110 again. A region of at least 31 by 31 is drawn further in by PaintMarker itself.
      gx = room.left + 3, gy = room.top + 3;
      gw = room.right - room.left - 6, gh = room.bottom - room.top - 6;
      // Where a box was found as well, the glow is cut to what both have in common.
      clip = clipped ? main::WindowFrame::Area{std::max(clip.left, room.left),
                                               std::max(clip.top, room.top),
                                               std::min(clip.right, room.right),
                                               std::min(clip.bottom, room.bottom), 0}
                     : room;
      clipped = true;
    }
    if (clipped) {
      // The leading 0 is the entry kind PaintDelayed looks for. PaintMarker tells a clipped entry
      // from a plain one by its length alone, so adding a value to either form breaks that test.
      AddDelayPaintBuffer(g, {0, gx, gy, gw, gh, clip.left, clip.top, clip.right - clip.left,
                              clip.bottom - clip.top});
    } else {
      AddDelayPaintBuffer(g, {0, x, y, w, h});
    }
  }
  // Pulses while the region's choice is not the current one: value 0x00030002 stops pulsing once
  // the top form holds 2 for that type. Value 0 pulses regardless.
  if (opt->Check(TouchOption::FLAG_TOUCH_F_RECT) &&
      (value == 0 || Get(value) != (value & 0xFFFF))) {
    // Half a sine wave over 45 frames at 4 degrees a frame: the strength climbs from 0 to 95 near
    // frame 22 and falls back, never going negative.
    const int s = static_cast<int>(std::sin(4 * (loopFrame_ % 45) * 3.14159265358979 / 180) * 96);
    g.SetRenderMode(Graphics::OP_ADD, s, 255 - s);
    area([&](int ax, int ay, int aw, int ah) { g.FillRect(ax, ay, aw, ah, ORANGE); });
    g.SetRenderMode();
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_RECT)) {
    // Switches between 0 and 1 every 12 frames, so the outline steps in and out by one unit: frame
    // 30 gives 2 - 2 = 0, frame 40 gives 3 - 2 = 1.
    const int i = loopFrame_ / 12 - (loopFrame_ / 24) * 2;
    g.DrawRect(x + i, y + i, w - 2 * i, h - 2 * i, ORANGE);
  }
  if (opt->Check(TouchOption::FLAG_TOUCH_LIGHT) && CheckTouch(id, value)) {
    g.PushRenderMode(Graphics::OP_ADD, 64, 255);
    area([&](int ax, int ay, int aw, int ah) { g.FillRect(ax, ay, aw, ah, 0xFFFFFFFF); });
    g.PopRenderMode();
  }
}

bool GameView::HasRegion(int id) const { return GetComponentId(id) != nullptr; }

GameView::Component GameView::RegisterRegion(Graphics* g, int id, int x, int y, int w, int h,
                                             int value, Option& opt, int ox, int oy) {
  const FixedArray<int, 6>& row = TOUCHPARAMS[id];
  // An option's own margins replace the table's as a set, in the order left, right, top, bottom.
  const bool ownMargin = opt && opt->margin && opt->margin.Length() >= 4;
  const int mL = ownMargin ? opt->margin[0] : row[TPARAM_LEFT];
  const int mR = ownMargin ? opt->margin[1] : row[TPARAM_RIGHT];
  const int mT = ownMargin ? opt->margin[2] : row[TPARAM_TOP];
  const int mB = ownMargin ? opt->margin[3] : row[TPARAM_BOTTOM];
  int left = x - mL, top = y - mT, right = x + w + mR, bottom = y + h + mB;

  const auto forms = FormManagerBase::GetInstance();
  if (id == ID_MAINMENU && forms && forms->GetCurrentForm() != forms->GetTopForm()) {
    right = x + w;
  }
  // The submenu gives up its left margin beside a main menu, but it sees only one that was
  // registered before it.
  if (id == ID_SUBMENU && HasRegion(ID_MAINMENU)) left = x;
  if (IsScrollList(id) && addScrollMargin_) right += 120;
  if (IsScrollBar(id)) {
    if (CheckFirstTouch(id, value)) {
      // A held bar already has its widened rectangle from DrawScrollBar, so it takes priority and
      // no extra reach. The flag also tells KeepGridCellsClearOfTheirBar to leave it alone.
      Ensure(opt)->flag |= TouchOption::FLAG_TOP_PRIORITY;
    } else {
      top -= 20, bottom += 20;
      // The reach beside the bar is for a finger on the list; past the window that holds the bar
      // it lay over the town, where a click meant to leave the window paged its list instead.
      if (const main::WindowFrame::Area* window = main::WindowFrame::Drawing();
          window && window->Holds(x, y)) {
        left = std::max(left, window->left), right = std::min(right, window->right);
        top = std::max(top, window->top), bottom = std::min(bottom, window->bottom);
      }
    }
  }
  // A scroll button gives way to dialog commands and choices it overlaps. Low half 1 is the
  // downward button, which ends where such a region begins; low half 0 is the upward one, which
  // starts below it. Later regions are compared with the shortened button.
  if (IsScrollButton(id)) {
    const bool down = (value & 0xFFFF) == 1;
    for (int i = 0; i < GetComponentLength(); i++) {
      const Ref<TouchComponent> o = GetComponent(i);
      if (o->id != ID_DLGCMD && o->id != ID_DLGSEL) continue;
      if (o->x > right || o->x + o->width < left || o->y > bottom || o->y + o->height < top) {
        continue;
      }
      if (down) {
        bottom = o->y;
      } else if ((value & 0xFFFF) == 0) {
        top = o->y + o->height;
      }
    }
  }
  if (id == ID_TRACKBAR && CheckFirstTouch(id, value)) {
    Ensure(opt)->flag |= TouchOption::FLAG_TOP_PRIORITY;
    // A held track bar takes the whole game area, so the finger can move off its line without
    // letting go.
    left = 0, top = 0, right = GetGameWidth(), bottom = GetGameHeight();
  }
  if (row[TPARAM_SCREEN] == 1 && !(opt && opt->Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT))) {
    const float s = g ? g->GetScale() : GetScaleRatio();
    // The surface's size in the units being drawn in: 1080 pixels at scale 300 make 360 units.
    const int wv = static_cast<int>(GetWidth() * 100 / s + 0.01f);
    const int hv = static_cast<int>(GetHeight() * 100 / s + 0.01f);
    right = std::min(right, wv), bottom = std::min(bottom, hv);
    top = std::max(top, 0), left = std::max(left, 0);
  }
  int width = right - left, height = bottom - top;
  // Regions are stored in the view's scale. For drawing at half that scale, c is 0.5: with origin
  // 100, a left of 140 becomes 120 and a width of 60 becomes 30.
  if (g && g->GetScale() != GetScaleRatio()) {
    const float c = g->GetScale() / GetScaleRatio();
    width = static_cast<int>(c * width), height = static_cast<int>(c * height);
    top = oy + static_cast<int>(c * (top - oy)), left = ox + static_cast<int>(c * (left - ox));
  }
  Component region = AddTouchComponent(id, left, top, width, height, value, opt);
  if (!region) return nullptr;
  // The paint place is the rectangle before margins and limits, so it can differ from the region's
  // corner.
  region->SetPaint(x, y);
  SplitOverlaps(*region);
  return region;
}

// Cuts the overlap between a new region and those registered before it, so that a point belongs to
// one of them. Either side can ask for it through its collision bits, but both need the same
// priority.
void GameView::SplitOverlaps(TouchComponent& n) {
  const auto bits = [](const TouchComponent& c) {
    // One bit stands for an id modulo 32, so ids 32 apart share a bit and collide alike.
    int b = TOUCHPARAMS[c.id][TPARAM_COLLISION] == 1 ? 1 << (c.id % 32) : 0;
    return b | (c.option ? c.option->collisionBits : 0);
  };
  const int cn = bits(n), nBit = 1 << (n.id % 32);
  for (int i = 0; i < GetComponentLength(); i++) {
    const Ref<TouchComponent> other = GetComponent(i);
    TouchComponent& o = *other;
    // Ids outside the table have no row in TOUCHPARAMS and must be skipped before bits looks them
    // up.
    if (&o == &n || o.id < 0 || o.id >= ID_NUM) continue;
    const int co = bits(o), oBit = 1 << (o.id % 32);
    if (!((cn & oBit) || (co & nBit)) || n.GetPriority() != o.GetPriority()) continue;
    // The edges are read anew for each pair, as an earlier cut may have changed n.
    const int nr = n.x + n.width, nb = n.y + n.height, orr = o.x + o.width, ob = o.y + o.height;
    if (!(nb >= o.y && nr >= o.x && orr >= n.x && ob >= n.y)) continue;
    const int j = o.x < n.x ? orr - n.x : nr - o.x;
    const int k = o.y < n.y ? ob - n.y : nb - o.y;
    // The cut goes across the smaller overlap. Regions of the same column, with equal x and width,
    // are divided top from bottom unless they also share y and height.
    const bool hSplit = j < k && (n.x != o.x || n.width != o.width);
    const bool sideBySide =
        (n.y != o.y && hSplit) || (n.y == o.y && (hSplit || n.height == o.height));
    if (sideBySide) {
      TouchComponent& l = o.x < n.x ? o : n;
      TouchComponent& r = o.x < n.x ? n : o;
      l.width -= j / 2;
      // The odd unit goes to the right-hand region's loss, so the edges meet exactly: 0 to 25 and
      // 20 to 40 overlap by 5, and become 0 to 23 and 23 to 40.
      r.x += j - j / 2, r.width -= j - j / 2;
    } else {
      TouchComponent& u = o.y < n.y ? o : n;
      TouchComponent& d = o.y < n.y ? n : o;
      u.height -= k / 2;
      d.y += k - k / 2, d.height -= k - k / 2;
    }
  }
}

// ---- End of registration

void GameView::EndTouchRegist(Graphics& g) {
  // Both steps need the frame's complete set of regions, so they can't run during registration.
  // The edge buttons come first because that step still moves bars and widens lists.
  AddEdgeScrollButtons();
  KeepGridCellsClearOfTheirBar();
  bool marker = false;
  for (int i = 0; i < GetComponentLength(); i++) {
    if (GetComponent(i)->Check(TouchOption::FLAG_MARKER)) marker = true;
  }
  if (marker) {
    // Added only when some region can carry the marker; it lies over the whole game area and has
    // the through flag.
    AddTouchComponent(
        ID_UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
        TouchOption::Create(TouchOption::FLAG_THROUGH | TouchOption::FLAG_TOP_PRIORITY));
  }
  const float scale = g.GetScale();
  const int ox = g.GetOriginX(), oy = g.GetOriginY();
  {
    Finally restore([&] {
      g.Scale(scale);
      g.SetOrigin(ox, oy);
    });
    PaintDelayed(g);
  }
  // Emptied only after painting, so nothing queued in one frame shows again in the next.
  delayPaintBuffer_.Clear();
  delayedPaints_.clear();
  loopFrame_ = static_cast<int>((static_cast<int64_t>(loopFrame_) + 1) % FRAME_WRAP);
  // Stops at MARKER_ACT_PAUSE instead of wrapping, so a long wait still reads as a finished pause.
  framesSinceMarkerAct_ = std::min(framesSinceMarkerAct_ + 1, MARKER_ACT_PAUSE);
  SurfaceBase::EndTouchRegist(g);
}

// A scroll bar reaches 20 pixels to its left, and the track behind it takes that reach too; over
// the last column of a grid that took the press from the cell's right part, which then could be
// chosen but never confirmed. The bar and its track start where the cells beside them end.
void GameView::KeepGridCellsClearOfTheirBar() {
  const auto isGridCell = [](int id) {
    return id == ID_SLIST_2LINE || id == ID_SLIST_3LINE || id == ID_SLIST_4LINE ||
           id == ID_SLIST_6LINE;
  };
  for (int i = 0; i < GetComponentLength(); i++) {
    const Ref<TouchComponent> bar = GetComponent(i);
    if (!IsScrollBar(bar->id) && bar->id != ID_SCROLLBG) continue;
    // A bar being dragged spans the screen on purpose.
    if (bar->Check(TouchOption::FLAG_TOP_PRIORITY)) continue;
    for (int j = 0; j < GetComponentLength(); j++) {
      const Ref<TouchComponent> cell = GetComponent(j);
      if (!isGridCell(cell->id)) continue;
      const int cellRight = cell->x + cell->width, barRight = bar->x + bar->width;
      const bool beside = cell->x < bar->x && cellRight > bar->x && cellRight < barRight &&
                          cell->y < bar->y + bar->height && bar->y < cell->y + cell->height;
      if (!beside) continue;
      // The right edge stays put: a bar from 180 to 205 beside a cell ending at 190 becomes 190 to
      // 205. With several cells the bar ends up starting at the one that reaches furthest right.
      bar->width = barRight - cellRight;
      bar->x = cellRight;
    }
  }
}

void GameView::AddEdgeScrollButtons() {
  Ref<TouchComponent> s, f, l;
  for (int i = 0; i < GetComponentLength(); i++) {
    const Ref<TouchComponent> c = GetComponent(i);
    if (IsScrollBar(c->id) && c->id != ID_VSCROLLBAR3) s = c;
    if (IsScrollList(c->id)) {
      // The lowest and highest row numbers mark the ends of the list, whatever order the rows were
      // registered in.
      if (!f || Low16(c->value) < Low16(f->value)) f = c;
      if (!l || Low16(c->value) > Low16(l->value)) l = c;
    }
  }
  if (s && f && f->id == ID_SLIST) {
    // The first and last lines of a plain list reach a little further out.
    int d = f->x, e = f->x + f->width;
    for (int i = 0; i < GetComponentLength(); i++) {
      const Ref<TouchComponent> c = GetComponent(i);
      if (c->id != ID_SLIST) continue;
      const bool first = c->y == f->y, last = c->y + c->height == l->y + l->height;
      if (first) c->y -= 10, c->height += 10;
      if (last) c->height += 10;
      if (first || last) d = std::min(d, c->x), e = std::max(e, c->x + c->width);
    }
    // The args are cloned so that the buttons know the row count and visible count without sharing
    // the bar's array.
    const Ref<TouchOption> opt = TouchOption::Create();
    opt->args = s->option && s->option->args ? s->option->args.Clone() : nullptr;
    const int v = s->value;
    bool firstTouched = CheckTouch(ID_VSCROLLBTN, v),
         lastTouched = CheckTouch(ID_VSCROLLBTN, v | 1);
    for (int i = 0; i < GetComponentLength(); i++) {
      const Ref<TouchComponent> c = GetComponent(i);
      if (c->id != ID_SLIST) continue;
      if (c->y == f->y && CheckTouch(ID_SLIST, c->value)) firstTouched = true;
      if (c->y + c->height == l->y + l->height && CheckTouch(ID_SLIST, c->value)) {
        lastTouched = true;
      }
    }
    // The strips run from the top of the screen down to the first line and from the last line
    // downward. They are added directly, so RegisterRegion's margins, limits and splitting don't
    // apply to them.
    if (firstTouched) AddTouchComponent(ID_VSCROLLBTN, d, 0, e - d, f->y, v, opt);
    if (lastTouched) AddTouchComponent(ID_VSCROLLBTN, d, l->y + l->height, e - d, 240, v | 1, opt);
  } else if (s && f) {
    // A grid gets one strip for each cell of its edge row; k is the number of columns less one.
    // With k = 2 and a first row number of 6, cells 6, 7 and 8 each get one above them.
    int button = 0, item = f->id, k = 0;
    switch (f->id) {
      case ID_SLIST_2LINE: button = ID_VSCROLLBTN_2LINE, k = 1; break;
      case ID_SLIST_3LINE: button = ID_VSCROLLBTN_3LINE, k = 2; break;
      case ID_SLIST_4LINE: button = ID_VSCROLLBTN_4LINE, k = 3; break;
      default: button = ID_VSCROLLBTN_6LINE, k = 5; break;
    }
    const Ref<TouchOption> opt = TouchOption::Create();
    opt->args = s->option && s->option->args ? s->option->args.Clone() : nullptr;
    const int v = s->value;
    const auto find = [&](int index) -> Ref<TouchComponent> {
      for (int i = 0; i < GetComponentLength(); i++) {
        const Ref<TouchComponent> c = GetComponent(i);
        if (c->id == item && Low16(c->value) == index) return c;
      }
      // A grid may hold fewer cells than a row has columns; a number that isn't there gets no
      // strip.
      return nullptr;
    };
    for (int i = 0; i <= k; i++) {
      const Ref<TouchComponent> up = find(Low16(f->value) + i);
      if (up && (CheckTouch(item, up->value) || CheckTouch(button, v))) {
        AddTouchComponent(button, up->x, 0, up->width, up->y, v, opt);
      }
      const Ref<TouchComponent> down = find(Low16(l->value) - i);
      if (down && (CheckTouch(item, down->value) || CheckTouch(button, v | 1))) {
        AddTouchComponent(button, down->x, down->y + down->height, down->width, 240, v | 1, opt);
      }
    }
  }
  // All rows fit, so there is nothing to scroll: the bar drops to the lowest priority and moves 20
  // units right, and plain lists take that room.
  if (s && s->option && s->option->args && s->option->args.Length() >= 2 &&
      s->option->args[1] >= s->option->args[0]) {
    s->option->flag |= TouchOption::FLAG_MIN_PRIORITY;
    s->x += 20;
    for (int i = 0; i < GetComponentLength(); i++) {
      if (GetComponent(i)->id == ID_SLIST) GetComponent(i)->width += 20;
    }
  }
}

void GameView::PaintDelayed(Graphics& g) {
  for (int i = 0; i < delayPaintBuffer_.Size(); i++) {
    const Array<int> entry = delayPaintBuffer_[i];
    const float scale = static_cast<float>(entry[entry.Length() - 1]);
    if (scale <= 0) continue;
    g.Scale(scale);
    // The surface's corner in units of the scale the entry was drawn at: a window between two
    // whole multiples draws the game at the smaller one, and the window's own ratio put the
    // marker frame beside the region it marks, by the picture's margin.
    g.SetOrigin(GetX() * 100 / scale, GetY() * 100 / scale);
    if (entry[0] == 0) PaintMarker(g, entry);
  }
  // Painted after the markers, so a delayed paint covers a glow in the same place. Each runs at
  // the scale and origin it was queued with.
  for (const DelayedPaint& later : delayedPaints_) {
    g.Scale(later.scale);
    g.SetOrigin(later.ox, later.oy);
    later.paint(g);
  }
}

void GameView::PaintMarker(Graphics& g, const Array<int>& entry) {
  int x = entry[1], y = entry[2], w = entry[3], h = entry[4];
  // The entry's last value is its scale; a clip, when there is one, comes before it.
  const bool clipped = entry.Length() >= 10;
  if (clipped) {
    g.ClipRect(static_cast<float>(entry[5]), static_cast<float>(entry[6]),
               static_cast<float>(entry[7]), static_cast<float>(entry[8]), true);
  }
  Finally unclip([&] {
    if (clipped) g.PopClip();
  });
  int divisor = 2;
  // Larger regions draw the glow slightly inside their edge and hold each step for three paints
  // instead of two.
  if (w >= 31 && h >= 31) x += 4, y += 3, w -= 8, h -= 6, divisor = 3;
  const int f = (markComponentFrame_ / divisor) % 6;
  const int a = MARKER_ALPHA[f];
  g.SetRenderMode(Graphics::OP_ADD, a, 255 - a);
  DrawScaledImage(g, x - 3, y - 3, 5, h + 6, TEX_MARKER_LEFT);
  DrawScaledImage(g, x + 2, y - 3, w - 4, h + 6, TEX_MARKER_CENTER);
  DrawScaledImage(g, x + w - 2, y - 3, 5, h + 6, TEX_MARKER_RIGHT);
  // A second frame spreads f units out on each side while both fade. At step 0 it would coincide
  // with the first and be added on top of it, so it is left out.
  if (f > 0) {
    DrawScaledImage(g, x - f - 3, y - f - 3, 5, h + 2 * f + 6, TEX_MARKER_LEFT);
    DrawScaledImage(g, x + 2 - f, y - f - 3, w - 4 + 2 * f, h + 2 * f + 6, TEX_MARKER_CENTER);
    DrawScaledImage(g, x + w - 2 + f, y - f - 3, 5, h + 2 * f + 6, TEX_MARKER_RIGHT);
  }
  g.SetRenderMode();
  // Advances only when a marker is really painted; ClearMarker puts it back to 0, so a new marker
  // starts at full strength.
  markComponentFrame_ =
      static_cast<int>((static_cast<int64_t>(markComponentFrame_) + 1) % FRAME_WRAP);
}

// ---- Drawing

void GameView::Draw(Graphics& g) {
  const auto forms = FormManagerBase::GetInstance();
  const pivra::morla::ui::Font font = g.GetFont();
  {
    Finally restore([&] {
      g.SetFont(font);
      g.Scale(100);
      g.ClearRenderRect();
    });
    g.Scale(100);
    // The render rectangle is given in surface pixels, so it must be set at scale 100, before the
    // view's own ratio applies.
    g.SetRenderRect(GetX(), GetY(), GetWidth(), GetHeight());
    g.Scale(GetScaleRatio());
    g.SetFont(font_);
    if (forms) forms->Draw(g);
  }
  const auto pad = GamePad::GetInstance();
  // A crosshair at the last touch, for the pad's visible touch range. It is drawn after the scale
  // is back at 100, because its coordinates are pixels.
  if (forms && !forms->IsPause() && pad && !pad->hide_ && pad->visibleTouchRange_ && IsTouch()) {
    const auto& last = Last();
    g.DrawLine(GetX(), last.y, GetX() + GetWidth(), last.y, 1, 0xFFFF0000);
    g.DrawLine(last.x, GetY(), last.x, GetY() + GetHeight(), 1, 0xFFFF0000);
  }
}

// ---- Touch values

int GameView::Get(int type) {
  // The values belong to the top form, even when the form now drawing is another one. With no top
  // form the answer is 0.
  const Ptr<FormBase> top = GetTouchValueAccessor();
  return top ? Get(*top, type) : 0;
}

int GameView::Get(FormBase& va, int type) { return va.GetTouchValue(TypePart(type), 0); }

void GameView::Set(FormBase& va, int type, int value, const TouchComponent* c) {
  // A type with an empty upper half names no value and is not written; the unsigned comparison
  // lets negative types through. The component's extra values are written either way, each one
  // carrying its own type and number.
  if (static_cast<uint32_t>(type) > 0xFFFF) va.SetTouchValue(TypePart(type), value);
  if (c && c->option && c->option->extendValues) {
    for (const int e : c->option->extendValues) va.SetTouchValue(TypePart(e), Low16(e));
  }
}

void GameView::Set(int value, const TouchComponent* c) {
  const Ptr<FormBase> top = GetTouchValueAccessor();
  if (top) Set(*top, TypePart(value), Low16(value), c);
}

void GameView::Set(FormBase& va, int value, const TouchComponent* c) {
  Set(va, TypePart(value), Low16(value), c);
}

void GameView::Set(int type, int value, const TouchComponent* c) {
  const Ptr<FormBase> top = GetTouchValueAccessor();
  if (top) Set(*top, type, value, c);
}

int GameView::Join(int type, int v) {
  // Accepts a type either as a small number or already in its upper half: Join(3, 5) and
  // Join(0x00030000, 5) both give 0x00030005. A v of -1 is stored as 0xFFFF and read back as -1 by
  // Low16.
  const int t = type >= -32768 && type <= 32767 ? type : type >> 16;
  return static_cast<int>(static_cast<uint32_t>(t) << 16) | (v & 0xFFFF);
}

Ptr<GameView::FormBase> GameView::GetTouchValueAccessor() {
  const auto forms = FormManagerBase::GetInstance();
  return forms ? forms->GetTopForm().get() : nullptr;
}

// ---- Markers

bool GameView::CheckMarker(int id, int value) {
  return CheckMarker(TouchComponent::GetKey(id, value));
}

bool GameView::CheckMarker(int64_t key) { return instance_ && instance_->markComponentKey_ == key; }

void GameView::ClearMarker(int /*logId*/) {
  if (!instance_) return;
  // The key -1 stands for no marker. The frame is reset with it, so the next marker's animation
  // doesn't start midway.
  instance_->markComponentKey_ = -1;
  instance_->markComponentFrame_ = 0;
}

// ---- Pieces

const FixedArray<float, 4>& GameView::GetImageRect(int imgId) {
  const FixedArray<int, 7>& t = TEXTURES[imgId];
  // Table sizes are turned into game units by 0.75, so 20 becomes 15. The result lives in one
  // shared slot that the next call overwrites; copy it to keep it.
  GetImageRect_result = {0.75f * t[T_X], 0.75f * t[T_Y], 0.75f * t[T_W], 0.75f * t[T_H]};
  return GetImageRect_result;
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  const Ptr<pivra::morla::ui::Image> image = PieceImage(imgId);
  if (!image) return;  // without "buttoneffect.png" the view draws no pieces
  const FixedArray<int, 7>& t = TEXTURES[imgId];
  // The table's source coordinates assume a sheet of width IMAGE_WIDTH. For a sheet twice as wide
  // r is 2, and a source x of 10 is read at 20. The target size w by h is independent of this,
  // which lets the marker pieces stretch.
  const float r = static_cast<float>(image->GetWidth()) / IMAGE_WIDTH[t[T_IMG]];
  g.DrawScaledImage(image, x + 0.75f * t[T_X], y + 0.75f * t[T_Y], w, h,
                    static_cast<int>(r * t[T_U] + 0.5f), static_cast<int>(r * t[T_V] + 0.5f),
                    static_cast<int>(r * t[T_W] + 0.5f), static_cast<int>(r * t[T_H] + 0.5f));
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) {
  const FixedArray<int, 7>& t = TEXTURES[imgId];
  DrawScaledImage(g, x, y, 0.75f * t[T_W], 0.75f * t[T_H], imgId);
}

const FixedArray<int, 2>& GameView::DrawVerticalScroll(Graphics& g, int ox, int oy, int /*w*/,
                                                       int h, int touchScroll, int listAreaH,
                                                       int drawAreaH, bool touch, int /*type*/) {
  g.FillRect(ox + 1, oy, 3, h - 2, SCROLL_TRACK);
  // listAreaH is the last row's index rather than the row count, hence the + 1; n is never less
  // than drawAreaH, so the knob can't outgrow the track.
  const int n = std::max(listAreaH, drawAreaH - 1) + 1;
  const int knobH = Div(h * drawAreaH, n);
  const int knobTop = oy + Div(h * touchScroll, n);
  if (knobH > 0) {
    g.FillRect(ox, knobTop, 5, knobH - 1, touch ? SCROLL_KNOB_HELD : SCROLL_KNOB);
    g.FillRect(ox + 1, knobTop + 1, 3, knobH - 3,
               touch ? SCROLL_KNOB_HELD_INNER : SCROLL_KNOB_INNER);
  }
  // The returned reference points at a member that the next scroll bar overwrites; DrawScrollBar
  // copies it at once.
  auto& result = GetInstance()->drawVerticalScroll_tmp;
  result = {knobTop, knobH};
  return result;
}

void GameView::AddDelayPaintBuffer(Graphics& g, const Array<int>& paint) {
  Array<int> entry(paint.Length() + 1);
  for (int i = 0; i < paint.Length(); i++) entry[i] = paint[i];
  // The scale goes last, cut to a whole percent, because PaintDelayed reads it from the end
  // whatever the entry's length.
  entry[paint.Length()] = static_cast<int>(g.GetScale());  // percent
  delayPaintBuffer_.Add(entry);
}

void GameView::AddDelayPaint(Graphics& g, std::function<void(Graphics&)> paint) {
  // The callback runs only in EndTouchRegist, so anything it holds by reference must live until
  // then.
  delayedPaints_.push_back({g.GetScale(), static_cast<float>(g.GetOriginX()),
                            static_cast<float>(g.GetOriginY()), std::move(paint)});
}

Ptr<TouchEffect> GameView::AddEffect(int id, float x, float y, int imgId, const TouchComponent* c) {
  Ptr<pivra::morla::surface::TouchComponent> component(const_cast<TouchComponent*>(c));
  // An imgId of -1 means an effect without a picture; it must be caught before the id is used as
  // an index into TEXTURES.
  if (imgId == -1) return effMan_->AddEffect(this, id, x, y, component);
  const FixedArray<int, 7>& t = TEXTURES[imgId];
  TouchEffect::ButtonPicture picture;
  const Ptr<pivra::morla::ui::Image> image = PieceImage(imgId);
  const float r = image ? static_cast<float>(image->GetWidth()) / IMAGE_WIDTH[t[T_IMG]] : 1;
  picture.image = image ? RefTo(image.get()) : nullptr;
  // The first two values are the drawn size in game units, the other four the source rectangle in
  // the sheet's pixels. Without a loaded sheet r is 1 and the effect is still added, with a null
  // image.
  picture.size = {0.75f * t[T_W], 0.75f * t[T_H], r * t[T_U], r * t[T_V], r * t[T_W], r * t[T_H]};
  return effMan_->AddEffect(this, id, x + 0.75f * t[T_X], y + 0.75f * t[T_Y], component, picture);
}

}  // namespace quilmar::surface
