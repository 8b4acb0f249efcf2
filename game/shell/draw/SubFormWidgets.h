#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}
namespace quilmar::form {
class MyFormBase;
}

namespace quilmar::form {

// The small drawn pieces that sub-screens share and that need no sub-screen: marks, cursors,
// icons, speaker figures, bottom message strips and decorations. The widgets that read a
// sub-screen's counter or register its touches are members of SubForm.
struct SubFormWidgets {
  using Graphics = pivra::morla::ui::Graphics;

  // The title-bar arrows: a sprite-set button with touch margins of its own.
  static constexpr int SYSTEMBUTTON_VESSACOM_SEB_BUTTON = 5;
  // Each row grows a bottom message's touch rectangle by 20 pixels on every side.
  static constexpr FixedArray<FixedArray<int, 4>, 6> DLGSEL_TRECT{{{{-20, -20, 40, 40}},
                                                                   {{-20, -20, 40, 40}},
                                                                   {{-20, -20, 40, 40}},
                                                                   {{-20, -20, 40, 40}},
                                                                   {{-20, -20, 40, 40}},
                                                                   {{-20, -20, 40, 40}}}};
  // Fireworks of the rank-up judgement: {x, y, first frame}; each burns for 16 frames.
  static constexpr int RANKUPJUDGE_FIREWORK_INDEX_X = 0, RANKUPJUDGE_FIREWORK_INDEX_Y = 1,
                       RANKUPJUDGE_FIREWORK_INDEX_TIME = 2;
  static constexpr FixedArray<FixedArray<int, 3>, 5> RANKUPJUDGE_FIREWORK_ANIME{
      {{{30, 30, 5}}, {{140, 28, 15}}, {{35, 25, 25}}, {{146, 31, 55}}, {{27, 27, 67}}}};
  static constexpr int RANKUPJUDGE_FIREWORK_LOOPWAIT = 50;

  static void Draw_newMark(Graphics& g, int ox, int oy, int updateCnt, int anchor);
  static void Draw_newMark_big(Graphics& g, int dx, int dy, int frame, int anchor);
  // The next-page cursor, two frames of 15 counts.
  static void Draw_btmCursor(Graphics& g, int dx, int dy, int frame);
  // Nothing for -1; frames above 9 come from the second picture.
  static void Draw_upDownArrow(Graphics& g, int ox, int oy, int sebF, bool isShort);
  static void Draw_icon(Graphics& g, int ox, int dy, int iconType, int iconIndex);
  static void Draw_icon_game01(Graphics& g, int ox, int oy, int iconIndex, bool changeBeltOk);
  // A side's standing, 12 pixels square: RESULTMARK_ frames.
  static constexpr int RESULTMARK_BEST = 0, RESULTMARK_WIN = 1, RESULTMARK_NARROW_WIN = 2,
                       RESULTMARK_LOSS = 3, RESULTMARK_EVEN = 5;
  static void Draw_resultMark(Graphics& g, int ox, int oy, int frame);
  static void Draw_heart(Graphics& g, int ox, int oy);
  static void Draw_shakeHand(Graphics& g, int ox, int oy);
  static void Draw_charaBackRect(Graphics& g, int dx, int dy, int a, int b);
  static void Draw_charaBackRect(Graphics& g, int dx, int dy, int a, int b, int colorIn,
                                 int colorOut);
  static int GetBoxHeaderY(int y) { return y - 16; }
  static int GetBoxFooterY(int y) { return y + 4; }
  static int Get_charaFukidashiAy() { return -51; }
  // A list cursor bobbing outwards for 3 of every 6 counts.
  static void Draw_cursor(Graphics& g, int ox, int oy, int cnt) {
    Draw_cursor(g, ox, oy, cnt, true);
  }
  static void Draw_cursor(Graphics& g, int ox, int oy, int cnt, bool isRight);
  // The hand of a grid whose cells leave it no room beside them: it stands inside the chosen
  // cell, its left edge at `left` at the outer step of its bob and its foot on `bottom`.
  static void Draw_cellCursor(Graphics& g, int left, int bottom, int cnt);
  // The same hand at the chosen cell's top left corner, which a facility's picture standing on
  // its ground, a round badge or an item's icon in the middle of the cell leaves clear: its left
  // edge at `left` at the outer step of its bob and its top on `top`.
  static void Draw_cellCornerCursor(Graphics& g, int left, int top, int cnt);
  // The list cursor pointing right, two pixels clear of the inner line of the window's frame where
  // the row leaves it the room: flush with that line, its cuff read as lying on the frame.
  static void Draw_cursorClearOfFrame(Graphics& g, int ox, int oy, int cnt);
  static void Draw_cursorDown(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*cnt*/) {}

  // Bottom message strips: a text on a strip 16 pixels high, as wide as the text and 16 more.
  static void Draw_btmMsg(Graphics& g, const String& str, int dy) {
    Draw_btmMsg(g, str, dy, true, true);
  }
  static void Draw_btmMsg(Graphics& g, const String& str, int dy, bool flgSelect, bool flgCursor);
  static void Draw_btmMsg(Graphics& g, const String& str, int dx, int dy) {
    Draw_btmMsg(g, str, dx, dy, true, true);
  }
  static void Draw_btmMsg(Graphics& g, const String& str, int dx, int dy, bool flgSelect,
                          bool flgCursor);
  static void Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy, bool flgSelect,
                                bool flgCursor, int touchSelectIndex);

  // A command text, with a strip behind it when active.
  static void DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                          int margin, bool cursor);
  static void DrawCommand(Graphics& g, const String& str, int x, int y, bool active, bool cursor) {
    DrawCommand(g, str, x, y, 0, active, 1, cursor);
  }
  static void DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                          bool cursor) {
    DrawCommand(g, str, x, y, anchor, active, 1, cursor);
  }

  // Window characters: the speakers beside message windows; 100 to 199 are organisations'.
  static constexpr int WINDOWCHARAID_SECRETARY = 0, WINDOWCHARAID_PRESIDENT = 1,
                       WINDOWCHARAID_TOLLEN = 2, WINDOWCHARAID_ASSOCIATION = 3,
                       WINDOWCHARAID_POLTAN = 4, WINDOWCHARAID_07_KIRIN = 5,
                       WINDOWCHARAID_08_GRUBO = 6, WINDOWCHARAID_09_RABBIT = 7,
                       WINDOWCHARAID_10_CAT = 8, WINDOWCHARAID_11_PIG = 9,
                       WINDOWCHARAID_12_DUCK = 10, WINDOWCHARAID_13_POLTAN = 11,
                       WINDOWCHARAID_16_DEVEL = 12;
  // Their poses, and the mini figures of the secretary and the president with theirs.
  static constexpr int WINDOWCHARA_SEB_TATI = 0, WINDOWCHARA_SEB_WALK = 1,
                       WINDOWCHARA_SEB_GLAD_FRONT = 2, WINDOWCHARA_SEB_APPLAUSE = 3,
                       WINDOWCHARA_SEB_CHEER = 4, WINDOWCHARA_SEB_CHEER2 = 5,
                       WINDOWCHARA_SEB_GOOD = 6, WINDOWCHARA_SEB_CRY = 7,
                       WINDOWCHARA_SEB_SPECIAL = 8, WINDOWCHARA_SEB_PASS = 9,
                       WINDOWCHARA_SEB_WORRY = 10, WINDOWCHARA_SEB_MIC = 11,
                       WINDOWCHARA_SEB_SURPRISED = 12;
  static constexpr int SPCHARA_ID_MINI_HISHO = 3, SPCHARA_ID_MINI_PRESIDENT = 4;
  static constexpr int SPCHARA_SEB_TATI = 0, SPCHARA_SEB_GLAD = 1, SPCHARA_SEB_SAD = 2,
                       SPCHARA_SEB_PASS = 3;
  // Speaker figures: a character's picture in one of the shared poses, direct 1 or 2.
  static void Draw_windowChara(Graphics& g, int windowCharaId, int charaSeb, int direct, int cnt,
                               int dx, int dy);
  // At rest and facing right, as the popup bar shows its speaker.
  static void Draw_windowChara(Graphics& g, int windowCharaId, int charaSeb, int dx, int dy) {
    Draw_windowChara(g, windowCharaId, charaSeb, 1, 0, dx, dy);
  }
  static void Draw_windowCharaFrame(Graphics& g, int windowCharaId, int charaSeb, int direct,
                                    int animeIndex, int dx, int dy, bool gameFlag);
  static void Draw_windowCharaFrame(Graphics& g, int windowCharaId, int charaSeb, int direct,
                                    int animeIndex, int dx, int dy) {
    Draw_windowCharaFrame(g, windowCharaId, charaSeb, direct, animeIndex, dx, dy, false);
  }
  static void Draw_spChara(Graphics& g, int dx, int dy, int spCharaId, int sp_seb, int direct,
                           int cnt);
  // The picture and pose set slots, -1 for none; and the frames of the two drawing forms.
  static int WindowCharaImage(int windowCharaId);
  static int WindowCharaPose(int charaSeb);
  static int WindowCharaFrame(int charaSeb, int direct, int cnt);
  static int WindowCharaFrameAt(int charaSeb, int direct, int animeIndex);

  static void Draw_confetti(Graphics& g, int ox, int oy, int clipW, int clipH, int updateCnt,
                            int ay, bool drawH);
  // The arrow buttons of a window's title bar for any game form.
  static void Draw_titleBarArrow_static(Graphics& g, int windowW, int windowH, MyFormBase& myForm,
                                        int updateCnt, const String& titleStr);
};

}  // namespace quilmar::form
