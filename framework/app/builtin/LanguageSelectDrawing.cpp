/*
 * Paints the screens of LanguageSelectForm over a veil: the language list, the sheet list, the
 * connecting message and the preview of a received sheet. Draw chooses by state_ and, while
 * loading, by what the worker has reported. The pass that paints a row also registers its touch
 * area, so a change to the geometry of one must be made to the other. The touch values carry the
 * row's index, counted from VALUE_SELECT for languages and from VALUE_SELMENU for sheets.
 */
#include "framework/app/builtin/FormLook.h"
#include "framework/app/builtin/LanguageSelectForm.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::form {
namespace {

using look::LIST_TOP;
using look::ROW_H;
using ui::Graphics;

constexpr int CELL_W = 150;
constexpr int TITLE_H = 21;

// Sizes are given before `scale` is applied: a width of 302 at 0.75 covers 226.5 units of the
// screen.
struct ListLayout {
  int columns = 1;
  int rowHeight = ROW_H;
  int width = CELL_W + 2;
  int cellWidth = CELL_W;
  float scale = 1;
};

// Two columns want 302 units. A landscape screen under 400 wide shrinks the whole list to 0.75.
// Otherwise a screen without room for 302 plus a margin of 16 gets narrower cells: at 300 the
// window is 284 wide and each cell (284 - 2) / 2 = 141.
ListLayout LayOutList(bool twoColumns, float screenWidth, float screenHeight) {
  if (!twoColumns) return {};
  ListLayout layout{.columns = 2, .rowHeight = 26, .width = 2 * CELL_W + 2};
  if (screenWidth < 400 && screenHeight < screenWidth) {
    layout.scale = 0.75f;
  } else if (screenWidth - 16 < layout.width) {
    layout.width = ToInt(screenWidth - 16);
    layout.cellWidth = (layout.width - 2) / 2;
  }
  return layout;
}

void DrawMessageWindow(Graphics& g, float x, float y, int width, int height) {
  look::DrawWindow(g, x, y, width, height);
  look::DrawCentred(g, LibraryFormBase::LT("メッセージ"), x, y, width, TITLE_H, look::TITLE_COLOR);
}

}  // namespace

void LanguageSelectForm::Draw(Graphics& g) {
  const look::ScreenOrigin origin(g);
  const look::Extent screen = look::RenderExtent(g);
  look::DrawVeil(g, screen, look::LIGHT_VEIL);

  const float cx = ToInt(screen.width / 2);
  const float cy = ToInt(screen.height / 2);
  // While loading, th_ has to be tested before thSuccess_: the worker clears th_ last, so the
  // result is settled once th_ reads false. After a failed load neither branch matches and just
  // the veil is drawn.
  if (state_ == STATE_SELECT) {
    DrawLanguageList(g, screen.width, screen.height);
  } else if (state_ == STATE_SHEET_SELECT) {
    DrawSheetList(g, cx, cy);
  } else if (state_ == STATE_LOADING && th_) {
    DrawConnecting(g, cx, cy);
  } else if (state_ == STATE_LOADING && thSuccess_) {
    DrawReceivedSheet(g, cx, cy);
  }
}

void LanguageSelectForm::DrawLanguageList(Graphics& g, float width, float height) {
  const ListLayout layout = LayOutList(draw2rows_, width, height);
  const int count = langs_.Length();
  // Rounded up, so that a last row that is not full still counts: 7 languages in two columns give
  // (7 + 1) / 2 = 4 rows.
  const int windowHeight =
      LIST_TOP + Div(count + layout.columns - 1, layout.columns) * layout.rowHeight;
  const int cx = ToInt(width / 2);
  const int cy = ToInt(height / 2);
  // At a scale of 1 the last term is zero and the window is simply centred.
  const float left = cx - layout.width / 2 + cx * (1 - layout.scale);
  const float top = cy - windowHeight / 2 + cy * (1 - layout.scale);

  // Inside the scaled system the window's corner is 0, 0.
  const bool scaled = layout.scale != 1;
  std::optional<look::Scaled> scale;
  if (scaled) {
    scale.emplace(g, layout.scale);
    g.BeginLocalCoordination(left, top);
  }
  // Locals are destroyed in reverse order: the font comes back first, then the local coordinates
  // end, and `scale` goes last. Declaring them in another order would undo the steps wrongly
  // nested.
  Finally endScale([&] {
    if (scaled) g.EndLocalCoordination();
  });
  const float x = scaled ? 0 : left;
  const float y = scaled ? 0 : top;
  look::DrawWindow(g, x, y, layout.width, windowHeight);
  look::DrawTitle(g, String("Select Language(") + count + ")", x + layout.width / 2, y);

  // Hindi's own typeface has glyphs of its own in the place of Latin letters.
  g.PushFont();
  // FONT_CANCEL is static and outlives this call, so its value is saved before the Hindi case
  // changes it and is put back along with the font.
  Finally restoreFont([&, cancelled = ui::Font::FONT_CANCEL] {
    ui::Font::FONT_CANCEL = cancelled;
    g.PopFont();
  });
  if (util::Language::GetLanguageCode() == "hi") {
    ui::Font::FONT_CANCEL = true;
    ui::Font plain = g.GetFont();
    plain.guiStyleId_ = ui::Font::GetGUIStyleId(nullptr);
    g.SetFont(plain);
  }

  for (int i = 0; i < count; i++) {
    const int cellX = Mod(i, layout.columns) * (layout.width / 2);
    const int cellY = LIST_TOP + Div(i, layout.columns) * layout.rowHeight;
    DrawLanguageCell(g, i, x + cellX, y + cellY, layout.cellWidth, layout.rowHeight);
    // The local coordinates serve the drawing alone, so offset and size are scaled by hand here:
    // at 0.75 the second column starts 151 * 0.75 = 113.25 units right of `left`.
    AddTouch(ID_DLGCMD, ToInt(left + cellX * layout.scale), ToInt(top + cellY * layout.scale),
             ToInt(layout.cellWidth * layout.scale), ToInt(layout.rowHeight * layout.scale),
             VALUE_SELECT + i);
  }
}

void LanguageSelectForm::DrawLanguageCell(Graphics& g, int index, float x, float y, int width,
                                          int height) {
  // select_ is the highlight and index_ the language in use. The cell in use gets the Current
  // strip alone; if it is highlighted too, a second strip lies on top, 2 units further in at
  // either end, so the first still shows there.
  const bool highlighted = index == select_;
  if (index == index_) look::DrawStrip(g, x + 14, y + 4, width - 28, look::Strip::Current);
  if (index != index_ || highlighted) look::DrawStrip(g, x + 16, y + 6, width - 32, highlighted);
  DrawLanguageTitle(g, langs_[index], x, y, width, height, look::LabelColor(highlighted));
}

void LanguageSelectForm::DrawLanguageTitle(Graphics& g, const String& title, float x, float y,
                                           int width, int height, int color, int fontOffset) {
  // Names in scripts that the game's typefaces lack come from a picture.
  constexpr int NAMES_IMAGE = 16;
  // The Hindi name lies right below the Thai one in the picture: 210 + 42 = 252.
  constexpr int NAME_X = 104, THAI_Y = 210, HINDI_Y = 252, NAME_W = 152, NAME_H = 42;
  const bool thai = title == "ไทย";
  // The constructor unifies the spelling of Hindi in langs_, but sheet names arrive here
  // unchanged, so both spellings are tested.
  if (!thai && title != "हिंदी" && title != "हिन्दी") {
    return look::DrawCentred(g, title, x + 20, y + 4 + fontOffset, width - 40, height - 8, color);
  }
  // At a third of its size the name is about 51 wide, and NAME_W / 6 is half of that, which
  // centres it in the cell.
  const look::Scaled third(g, 0.333f);
  g.DrawImage(R::Library::Pivralib::img(NAMES_IMAGE), x + width / 2 - NAME_W / 6.0f, y + 7, NAME_X,
              thai ? THAI_Y : HINDI_Y, NAME_W, NAME_H);
}

void LanguageSelectForm::DrawSheetList(Graphics& g, float cx, float cy) {
  constexpr int WIDTH = 222;
  const int height = LIST_TOP + sheets_.Length() * ROW_H;
  const int x = ToInt(cx) - WIDTH / 2;
  const int y = ToInt(cy) - height / 2;
  look::DrawWindow(g, x, y, WIDTH, height);
  look::DrawCentred(g, accessID_, x, y, WIDTH, 20, look::TITLE_COLOR);

  for (int i = 0; i < sheets_.Length(); i++) {
    const int rowY = y + LIST_TOP + ROW_H * i;
    look::DrawStrip(g, x + 16, rowY + 6, WIDTH - 34, i == sheetSelect_);
    DrawLanguageTitle(g, sheets_[i], x, rowY, WIDTH - 2, ROW_H,
                      look::LabelColor(i == sheetSelect_));
    // SetTouchValue and GetTouchValue map VALUE_SELMENU to sheetSelect_, which keeps this list
    // apart from the language highlight.
    AddTouch(ID_DLGCMD, x, rowY, WIDTH - 2, ROW_H, VALUE_SELMENU + i);
  }
}

void LanguageSelectForm::DrawConnecting(Graphics& g, float cx, float cy) {
  constexpr int WIDTH = 200, HEIGHT = 110;
  const float x = cx - WIDTH / 2;
  const float y = cy - HEIGHT / 2;
  DrawMessageWindow(g, x, y, WIDTH, HEIGHT);
  // Zero to three dots, one more every 8 frames. The cycle of 32 frames fits four times into
  // FRAME_MAX, 128, so nothing jumps when frame_ wraps.
  look::DrawCentred(g, LT("通信中") + String(u'.', frame_ / 8 % 4), x, y + TITLE_H, WIDTH,
                    HEIGHT - TITLE_H, look::TEXT_COLOR);
}

void LanguageSelectForm::DrawReceivedSheet(Graphics& g, float cx, float cy) {
  constexpr int WIDTH = 224, HEIGHT = 200, BUTTON_W = 120;
  constexpr int PREVIEW_LINES = 12;
  const int x = ToInt(cx) - WIDTH / 2;
  const int y = ToInt(cy) - HEIGHT / 2;
  DrawMessageWindow(g, x, y, WIDTH, HEIGHT);

  // Reached only with thSuccess_ set, which Run does just when receiveBytes_ has exactly one
  // entry, so index 0 exists.
  const auto lines = util::StringUtil::GetString(receiveBytes_[0]).Split(u'\n');
  // A sheet of 5 lines is passed on whole, one of 300 is cut to its first 12.
  const auto shown = Span<const String>(lines).Slice(0, std::min(lines.Length(), PREVIEW_LINES));
  ui::TextLayout::Draw(g, String::Join("\n", shown), x, y + 25, WIDTH, 147, Graphics::BLACK, 0,
                       Graphics::ANCHOR_DEFAULT, false);

  const int buttonX = x + (WIDTH - BUTTON_W) / 2;
  look::DrawStrip(g, buttonX, y + 178, BUTTON_W, true);
  look::DrawCentred(g, "Load Start", buttonX, y + 178, BUTTON_W, 16, look::HIGHLIGHT_COLOR);
  AddTouch(ID_DLGCMD, buttonX, y + 172, BUTTON_W, ROW_H);
}

}  // namespace pivra::morla::form
