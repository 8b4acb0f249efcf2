#include <algorithm>
#include <utility>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"

namespace quilmar::main {

using Graphics = AppDataToolkit::Graphics;

namespace {

constexpr int CX = 120, CY = 120;  // the centre of the 240 × 240 logical screen
constexpr int RESWRESTLINGCOM_IMG_WINDOW_01 = 21, RESWRESTLINGCOM_IMG_WINDOW_03 = 23,
              RESWRESTLINGCOM_IMG_WINDOW_HEADING = 24, RESWRESTLINGCOM_IMG_WINDOW_HEADING01 = 115,
              RESWRESTLINGCOM_IMG_WINDOW_SHOP = 185;
constexpr int WINDOWFLAG_NO_TITLE = 1, WINDOWFLAG_NO_HEADING = 2;
constexpr int SHOP_FRAME = 11;  // the shop window's wooden frame

int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

// The money and points plate at the view's top right.
constexpr int PLATE_W = 112, PLATE_H = 39;

// The figures of the town's top bar, in the game view's pixels, as the bar draws them: the date,
// the week's gauge beside it, the money with its coin and the two point counts. A point count is
// its digits, which stand at the right of their plate after the points' icon.
struct Figure {
  int left, right, top, bottom;
};

Vector<Figure> TopBarFigures(int viewW, bool withPanel) {
  Vector<Figure> figures;
  // The week's unit ends at 98, or 99 for a Japanese 週.
  figures.Add({0, 100, 3, 13});
  figures.Add({106, 109, 1, 16});
  int digits = 7;
  if (const auto& save = AppData::GetInstance()->save_) {
    const int64_t money = save->lngs[AppData::SAVEL_MONEY];
    digits = AppData::GetFig(money < 0 ? -money : money) + (money < 0 ? 1 : 0);
  }
  // The money digits are 13 rows high, their commas hanging below the figures' foot.
  figures.Add({viewW - 16 - 8 * digits, viewW - 6, 6, 19});
  const FixedArray<int, 2> plates{viewW - 105, viewW - 52};
  for (int i = 0; i < 2; i++) {
    int pointDigits = 4;
    if (const auto& state = form::SubForm::udat_) {
      pointDigits = std::max(1, AppData::GetFig(state->Get_researchPoint(i)));
    }
    const int right = plates[i] + 46;
    figures.Add({right - 8 * pointDigits, right, 26, 36});
  }
  // The money and points plate itself, with the points' icons and two pixels around it: a window
  // that would stand over its icons or with a corner against its edge keeps clear of all of it,
  // where the view has a place for that, and covers none of it.
  constexpr int PANEL_GAP = 2;
  if (withPanel) {
    figures.Add({viewW - PLATE_W - PANEL_GAP, viewW, 0, PLATE_H + PANEL_GAP});
  }
  return figures;
}

// The popularity panel's figures where the town draws them; none while no game is played.
Vector<Figure> PopularityFigures() {
  Vector<Figure> figures;
  const auto state = game::UserData::GetInstance();
  if (!state || !AppData::GetInstance()->save_) return figures;
  for (const auto& box : state->Get_townPopularFigures()) {
    figures.Add({box[0], box[2], box[1], box[3]});
  }
  return figures;
}

// Which of the top bar's plates a window over (left, top) to (right, bottom) of the view stands
// over, a bit each: those wait behind it whole, their figures with them (GameForm).
int PlatesBehind(int viewW, int left, int top, int right, int bottom) {
  const auto plates = form::GameForm::Get_topBarPlates(viewW);
  const WindowFrame::Area window{left, top, right, bottom, 0};
  int behind = 0;
  for (int i = 0; i < plates.Length(); i++) {
    for (const auto& box : plates[i]) {
      if (form::GameForm::Overlaps(window, box.left, box.top, box.right, box.bottom)) {
        behind |= 1 << i;
      }
    }
  }
  return behind;
}

// Moves the origin so that a window frame at (left, top), w × h in the 240 × 240 area, leaves
// every figure of the top bar either whole or wholly covered: below the bar when the view has
// the room, else at the nearest height below. Where no height serves, as in a view on its side no
// taller than the window, the window moves sideways within the view's spare room. A window that
// finds no such place keeps the middle, and the town's plates that it stands over wait behind it
// (GameForm). Centred on a view little taller than 240, a frame's top edge ran through the
// figures ("10" read "1∩"), and in a wide view its side through the date, while the view's own
// room around the area stayed unused.
void KeepTopBarFiguresWhole(Graphics& g, int left, int top, int w, int h) {
  const bool plateInSight = std::exchange(AppDataToolkit::keepMoneyPlateInSight_, false);
  if (!AppDataToolkit::keepTopBarFiguresWhole_) return;
  AppDataToolkit::keepTopBarFiguresWhole_ = false;
  const auto view = surface::SurfaceManager::view_;
  if (!view) return;
  const int viewW = view->GetGameWidth();
  const int ox = static_cast<int>(g.GetOriginX()), oy = static_cast<int>(g.GetOriginY());
  const int x0 = ox + left, x1 = ox + left + w, t0 = oy + top;
  const int below = view->GetGameHeight() - (t0 + h);
  // In a view wider than tall, first the money and points plate as a whole: a window stands
  // clear of it and of every figure of the bar where it can; one that finds no such place keeps
  // the figures whole or covers them wholly. An upright view has no
  // room beside the plate, and a window moved below it would stand further over the popularity
  // panel at the view's foot.
  const bool wide = viewW > view->GetGameHeight();
  // In an upright view the popularity panel stands at the foot, under the area, where a window
  // that reaches it stood with its side through the number ("10" read "LO") or its foot through
  // the label. A window first looks for a place that leaves the panel's figures whole too, or
  // covers them wholly; without one it stands where the bar's figures alone put it.
  const Vector<Figure> foot = wide ? Vector<Figure>() : PopularityFigures();
  const bool footPass = !foot.IsEmpty();
  // A window where money or points are spent first looks for a place below the money and points
  // plate in an upright view as well, so that the plate stays in sight while the player chooses;
  // its frame may stand on the plate's rim, as the plate itself allows. The popularity panel that
  // it then stands over waits behind it whole.
  const bool platePass = plateInSight && !wide;
  for (const int pass : {-1, 0, 1}) {
    if (pass == -1 && !platePass) continue;
    const bool panel = (pass == 0 && wide) || pass == -1;
    const bool keepFoot = pass == 0 && footPass;
    if (pass == 0 && !panel && !keepFoot) continue;
    Vector<Figure> all = TopBarFigures(viewW, pass == 0 && wide);
    if (pass == -1) all.Add({viewW - PLATE_W, viewW, 0, PLATE_H - form::GameForm::PANEL_RIM});
    // An edge cuts a figure when it runs through it: the top edge through its rows, or a side
    // edge through its columns while the window reaches down over them.
    const auto cuts = [&](int dx, int t) {
      const int l = x0 + dx, r = x1 + dx;
      // A figure of the foot is cut by the window's bottom edge running through its rows, or by
      // a side edge through its columns where the window reaches over its rows.
      for (int i = 0; keepFoot && i < foot.Size(); i++) {
        const Figure& f = foot[i];
        const int b = t + h;
        if (f.left >= r || f.right <= l || b <= f.top || t >= f.bottom) continue;
        if (b < f.bottom) return true;
        if ((f.left < l && l < f.right) || (f.left < r && r < f.right)) return true;
      }
      for (const Figure& f : all) {
        if (f.left >= r || f.right <= l) continue;
        // Kept clear of the plate, a window covers no figure of the bar either.
        if (panel && t < f.bottom) return true;
        if (f.top < t && t < f.bottom) return true;
        const bool side = (f.left < l && l < f.right) || (f.left < r && r < f.right);
        if (side && t < f.bottom) return true;
      }
      return false;
    };
    if (!cuts(0, t0)) return;
    // The height at which the window, moved dx sideways, cuts nothing; false when there is none.
    const auto height = [&](int dx, int& d) {
      int clear = 0;
      for (const Figure& f : all) {
        if (f.left < x1 + dx && f.right > x0 + dx) clear = std::max(clear, f.bottom + 2);
      }
      if (clear > t0 && clear - t0 <= below && !cuts(dx, clear)) {
        d = clear - t0;
        return true;
      }
      // Lower first: a window raised over the bar hides the date and the money it leaves whole.
      for (int step = 0; step <= below; step++) {
        if (!cuts(dx, t0 + step)) {
          d = step;
          return true;
        }
      }
      // A window is not raised over the bar: the plates it stands over wait behind it, and
      // raised to the view's top its frame stood against the view's edge.
      return false;
    };
    int dx = 0, dy = 0;
    bool placed = height(0, dy);
    // For the popularity panel at an upright view's foot a window does not step aside: it would
    // stand off the middle, as the item list and the shop did with their side against the view's
    // edge, and the panel waits behind a window over it in any case. It is rather left where the
    // bar's figures alone put it.
    const int reach = keepFoot || pass == -1 ? 0 : viewW;
    for (int step = 1; !placed && step <= reach; step++) {
      for (const int shift : {step, -step}) {
        if (!placed && x0 + shift >= 0 && x1 + shift <= viewW && height(shift, dy)) {
          dx = shift;
          placed = true;
        }
      }
      if (x0 - step < 0 && x1 + step > viewW) break;
    }
    if (!placed && pass < 1) continue;
    // A window that finds no place stands at least below the date and the money, the figures of
    // the bar's first row.
    if (!placed) {
      int firstRow = 0;
      for (const Figure& f : all) {
        if (f.top < 20 && f.left < x1 && f.right > x0) firstRow = std::max(firstRow, f.bottom + 1);
      }
      if (firstRow > t0 && firstRow - t0 <= below) dy = firstRow - t0;
    }
    // The figures left whole are worth the move only with their plate: a window that would
    // still stand over every plate it stands over here, which wait behind it whole, keeps its
    // place. In a wide view the wrestler information stepped aside from the middle for the
    // date's week, which was gone with its plate either way.
    if (pass == 1 && (dx != 0 || dy != 0)) {
      const int here = PlatesBehind(viewW, x0, t0, x1, t0 + h);
      const int there = PlatesBehind(viewW, x0 + dx, t0 + dy, x1 + dx, t0 + dy + h);
      if ((there & ~here) != 0 || there == here) return;
    }
    if (dx != 0 || dy != 0) g.SetOrigin(static_cast<float>(ox + dx), static_cast<float>(oy + dy));
    return;
  }
}
// The hub's white as the drawing context wants it: with its alpha.
int White() { return Rgb(255, 255, 255); }

// A window's outer edge, in pixels of the view. The lists inside keep their hand within it, and a
// balloon of the town or the ring whose place lies under it is left out of the picture: one
// standing partly behind it would show cut by its frame.
void FrameDrawn(const Graphics& g, int left, int top, int width, int height,
                int frame = WindowFrame::STANDARD_FRAME) {
  const int x = static_cast<int>(g.GetOriginX()) + left;
  const int y = static_cast<int>(g.GetOriginY()) + top;
  WindowFrame::Drawn(x, y, width, height, frame);
  game::BalloonRoom::CoverWindow(x, y, width, height);
}

}  // namespace

void AppDataToolkit::Window_drawn(const Graphics& g, int left, int top, int width, int height) {
  FrameDrawn(g, left, top, width, height);
}

int AppDataToolkit::Draw_window(Graphics& g, int windowW, int windowH, int /*topHeight*/,
                                const String& titleStr, int windowFlag) {
  Draw_window_wrestling(g, windowW, windowH, titleStr, RESWRESTLINGCOM_IMG_WINDOW_01, windowFlag);
  return 0;
}

void AppDataToolkit::Draw_window_wrestling(Graphics& g, int windowW, int windowH,
                                           const String& titleStr, int windowImgId,
                                           int windowFlag) {
  const auto& pack = *Hub().resWrestlingCom_;
  // A window lying on its side may show no more than the play area's 240 pixels of height: a
  // window a little taller gives up the outer rows of its frame there, which would be cut. Its
  // contents stand inside the play area, so it is never made shorter than that.
  if (const auto view = surface::SurfaceManager::view_) {
    windowH = std::min(windowH, std::max(view->GetGameHeight(), 2 * CY));
  }
  const int left = CX - windowW / 2;
  const int top = CY - windowH / 2;
  KeepTopBarFiguresWhole(g, left, top, windowW, windowH);
  FrameDrawn(g, left, top, windowW, windowH);
  // A 96 × 96 frame: 36-pixel corners around a 24-pixel middle that repeats.
  Draw_extendImg_tateYoko(g, pack.img[windowImgId], left, top, windowW, windowH, {0, 0, 36, 36},
                          {36, 0, 24, 36}, {60, 0, 36, 36}, {0, 0, 36, 36}, {0, 36, 36, 24},
                          {0, 60, 36, 36});
  if ((windowFlag & WINDOWFLAG_NO_HEADING) == 0) {
    const auto& heading =
        pack.img[windowImgId == RESWRESTLINGCOM_IMG_WINDOW_03 ? RESWRESTLINGCOM_IMG_WINDOW_HEADING01
                                                              : RESWRESTLINGCOM_IMG_WINDOW_HEADING];
    g.DrawScaledImage(heading, left, top, windowW, heading->GetHeight(), 0, 0, heading->GetWidth(),
                      heading->GetHeight());
  }
  if ((windowFlag & WINDOWFLAG_NO_TITLE) == 0) {
    form::SubForm::DrawString_colorAndFontSizeLimit(g, titleStr, CX, top + 6, White(), 10, 2,
                                                    windowW - 58, 7);
  }
}

void AppDataToolkit::Draw_window_wrestling_shop(Graphics& g, int windowW, int windowH,
                                                const String& titleStr) {
  const auto& pack = *Hub().resWrestlingCom_;
  const int left = CX - windowW / 2;
  const int top = CY - windowH / 2;
  KeepTopBarFiguresWhole(g, left, top, windowW, windowH);
  // The shop's lists keep their hand inside this frame, as those of the standard window do: the
  // wood, with the blue window's rim inside it, is 11 pixels wide.
  FrameDrawn(g, left, top, windowW, windowH, SHOP_FRAME);
  Draw_extendImg_tateYoko(g, pack.img[RESWRESTLINGCOM_IMG_WINDOW_01], left + 10, top + 36,
                          windowW - 20, windowH - 41, {0, 0, 0, 0}, {36, 0, 24, 36}, {0, 0, 0, 0},
                          {0, 0, 0, 0}, {0, 36, 36, 24}, {0, 60, 36, 36});
  Draw_extendImg_tateYoko(g, pack.img[RESWRESTLINGCOM_IMG_WINDOW_SHOP], left, top, windowW, windowH,
                          {0, 0, 50, 40}, {50, 0, 80, 40}, {130, 0, 50, 40}, {0, 0, 50, 40},
                          {0, 40, 50, 130}, {0, 170, 50, 10});
  form::SubForm::DrawString_colorAndFontSizeLimit(g, titleStr, CX, top + 9, White(), 10, 2,
                                                  windowW - 100, 7);
}

void AppDataToolkit::Draw_window_zoo(Graphics& g, int imgId, int /*topHeight*/,
                                     const String& titleStr, int /*windowFlag*/) {
  const auto& image = Hub().resVessaCom_->img[imgId];
  const int w = image->GetWidth();
  const int h = image->GetHeight();
  FrameDrawn(g, CX - w / 2, CY - h / 2, w, h);
  g.DrawImage(image, CX - w / 2, CY - h / 2);
  form::SubForm::DrawString_colorAndFontSize(g, titleStr, CX - w / 2 + w / 2, CY - h / 2 + 7,
                                             White(), 12, 2);
}

void AppDataToolkit::Draw_box(Graphics& g, int ox, int oy, int w, int h) {
  Draw_box(g, ox, oy, w, h, Rgb(115, 115, 115), White());
}

void AppDataToolkit::Draw_box(Graphics& g, int ox, int oy, int w, int h, int color1, int color2) {
  WindowFrame::BoxDrawn(static_cast<int>(g.GetOriginX()) + ox,
                        static_cast<int>(g.GetOriginY()) + oy, w, h);
  g.DrawRect(ox, oy, w - 1, h - 1, color1);
  g.FillRect(ox + 1, oy + 1, w - 2, h - 2, color2);
}

void AppDataToolkit::Draw_box_white(Graphics& g, int ox, int oy, int w, int h) {
  g.FillRect(ox, oy, w, h, White());
}

void AppDataToolkit::Draw_box_old(Graphics& /*g*/, int /*ox1*/, int /*oy1*/, int /*ox2*/,
                                  int /*oy2*/, int /*mode*/) {}

void AppDataToolkit::DrawBox2(Graphics& g, int BoxX1, int BoxY1, int BoxX2, int BoxY2) {
  const int t = BoxY1 + form::GameForm::VIEW_Y / 2;
  const int b = BoxY2 + form::GameForm::VIEW_Y / 2;
  const int w = BoxX2 - BoxX1;
  const int h = BoxY2 - BoxY1;
  const int dark = Rgb(11, 93, 196);
  const int light = Rgb(138, 171, 218);
  g.FillRect(BoxX1, t, w, h, Rgb(247, 253, 247));
  g.DrawRect(BoxX1, t, w - 1, h - 1, dark);
  g.DrawRect(BoxX1 + 1, t + 1, w - 3, h - 3, light);
  for (auto [x, y] : {std::pair(BoxX1 + 1, t + 1), std::pair(BoxX1 + 1, b - 2),
                      std::pair(BoxX2 - 2, t + 1), std::pair(BoxX2 - 2, b - 2)}) {
    g.FillRect(x, y, 1, 1, dark);
  }
  for (auto [x, y] : {std::pair(BoxX1 + 2, t + 2), std::pair(BoxX1 + 2, b - 3),
                      std::pair(BoxX2 - 3, t + 2), std::pair(BoxX2 - 3, b - 3)}) {
    g.FillRect(x, y, 1, 1, light);
  }
}

void AppDataToolkit::Draw3DBox(Graphics& g, int x, int y, int width, int height,
                               const Array<Array<int>>& colors) {
  auto colour = [&](int i) { return Rgb(colors[i][0], colors[i][1], colors[i][2]); };
  g.DrawRect(x, y, width - 1, height - 1, colour(0));
  g.DrawLine(x + 1, y + 1, x + width - 2, y + 1, 1, colour(2));
  g.DrawLine(x + 1, y + 2, x + 1, y + height - 3, 1, colour(2));
  g.DrawLine(x + 1, y + height - 2, x + width - 2, y + height - 2, 1, colour(3));
  g.DrawLine(x + width - 2, y + 2, x + width - 2, y + height - 3, 1, colour(3));
  g.FillRect(x + 2, y + 2, width - 4, height - 4, colour(1));
}

void AppDataToolkit::DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  g.DrawLine(x, y + r, x, y + h - r);
  g.DrawLine(x + w, y + r, x + w, y + h - r);
  g.DrawLine(x + r, y, x + w - r, y);
  g.DrawLine(x + r, y + h, x + w - r, y + h);
  g.DrawArc(x, y, 2 * r, 2 * r, 90, 90);
  g.DrawArc(x, y + h - 2 * r, 2 * r, 2 * r, 180, 90);
  g.DrawArc(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
  g.DrawArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 90);
}

void AppDataToolkit::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  g.FillRect(x, y + r, r, h - 2 * r);
  g.FillRect(x + w - r, y + r, r, h - 2 * r);
  g.FillRect(x + r, y, w - 2 * r, r);
  g.FillRect(x + r, y + h - r, w - 2 * r, r);
  g.FillRect(x + r, y + r, w - 2 * r, h - 2 * r);
  g.FillArc(x, y, 2 * r, 2 * r, 90, 90);
  g.FillArc(x, y + h - 2 * r, 2 * r, 2 * r, 180, 90);
  g.FillArc(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
  g.FillArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 90);
}

void AppDataToolkit::DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int r0, int g0,
                                     int b0, int r1, int g1, int b1) {
  g.SetColor(r0, g0, b0);
  FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
  g.SetColor(r1, g1, b1);
  DrawArcRect(g, x, y, w - 1, h - 1, r);
}

}  // namespace quilmar::main
