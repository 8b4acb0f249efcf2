#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Matrix.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::graphics {
class Offscreen;
}
namespace pivra::morla::ui {
class Graphics;
class Image;
class Seb;
class TextLayout;
}  // namespace pivra::morla::ui
namespace pivra::morla::form {
class FormBase;
}

namespace quilmar::main {
class AppData;
}
namespace quilmar::form {
class SubForm;
}
namespace quilmar::game {
class DelayEvent;
}

namespace quilmar::main {

// The hub's drawing toolkit, depth-sorted renderer, event scripts, popups and screen effects.
// AppData derives from it, so everything here is spelt AppData::X; the members below are declared
// here and nowhere else. All of it runs on the UI thread, and the scratch buffers are shared.
class AppDataToolkit {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using Image = pivra::morla::ui::Image;
  using Seb = pivra::morla::ui::Seb;
  using Images = Array<Ref<Image>>;
  // A script: rows of ints, a condition {negate, kind, values...} or a command {code, args...}.
  using Script = Array<Array<int>>;

  // ---- Windows, boxes and stretched pictures (draw/Windows.cpp, draw/Stretch.cpp) ----

  static constexpr int EXTENDIMG_ARY_SX = 0, EXTENDIMG_ARY_SY = 1, EXTENDIMG_ARY_SW = 2,
                       EXTENDIMG_ARY_SH = 3, EXTENDIMG_ARY_MAX = 4;
  // The pieces of the overloads that take them as separate ints.
  static inline FixedArray<int, 4> EXTENDIMG_ARY1{}, EXTENDIMG_ARY2{}, EXTENDIMG_ARY3{},
      EXTENDIMG_ARY4{}, EXTENDIMG_ARY5{}, EXTENDIMG_ARY6{};

  int Draw_window(Graphics& g, int windowW, int windowH, int topHeight, const String& titleStr,
                  int windowFlag);
  // Set while a window over the town is drawn, until its frame is: a frame whose top edge would
  // run through a figure of the town's top bar stands a little lower or higher, as far as the
  // view leaves room, and everything the window draws after it moves with it.
  static inline bool keepTopBarFiguresWhole_ = false;
  // Set with it for a window where money or points are spent: where the view has the room, the
  // window stands clear of the money and points plate as well, in an upright view too, so that the
  // plate does not wait behind it.
  static inline bool keepMoneyPlateInSight_ = false;
  // The outer edge of a window that draws a picture of its own in place of a standard frame, such
  // as the newspaper's page, at the drawing's origin: its lists keep their hand inside it, and a
  // balloon or rising figure of the scene whose place lies under it is left out, as under any
  // frame, rather than shown cut at its edge.
  static void Window_drawn(const Graphics& g, int left, int top, int width, int height);
  // Centred on (120, 120); windowFlag bit 1 hides the title, bit 2 the header strip.
  void Draw_window_wrestling(Graphics& g, int windowW, int windowH, const String& titleStr,
                             int windowImgId, int windowFlag);
  void Draw_window_wrestling_shop(Graphics& g, int windowW, int windowH, const String& titleStr);
  void Draw_window_zoo(Graphics& g, int imgId, int topHeight, const String& titleStr,
                       int windowFlag);

  void Draw_box(Graphics& g, int ox, int oy, int w, int h);
  void Draw_box(Graphics& g, int ox, int oy, int w, int h, int color1, int color2);
  void Draw_box_white(Graphics& g, int ox, int oy, int w, int h);
  void Draw_box_old(Graphics& g, int ox1, int oy1, int ox2, int oy2, int mode);
  void DrawBox2(Graphics& g, int BoxX1, int BoxY1, int BoxX2, int BoxY2);
  // Four RGB triples: outline, face, top-left lines, bottom-right lines.
  void Draw3DBox(Graphics& g, int offset_x, int offset_y, int width, int height,
                 const Array<Array<int>>& colors);
  void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
  void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
  void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int r0, int g0, int b0,
                       int r1, int g1, int b1);

  // A piece is {sx, sy, w, h} of the image. The horizontal members ignore h, the vertical ones w.
  void Draw_extendImg_yoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                           Span<const int> left, Span<const int> centre, Span<const int> right,
                           bool useFill);
  void Draw_extendImg_yoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int lsx,
                           int lsy, int lsw, int lsh, int csx, int csy, int csw, int csh, int rsx,
                           int rsy, int rsw, int rsh, bool useFill);
  void Draw_extendImg_yoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                            Span<const int> left, Span<const int> centre, Span<const int> right,
                            bool useFill, float scale);
  void Draw_extendImg_yoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int lsx,
                            int lsy, int lsw, int lsh, int csx, int csy, int csw, int csh, int rsx,
                            int rsy, int rsw, int rsh, bool useFill, float scale);
  void Draw_extendImg_tate(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                           Span<const int> top, Span<const int> centre, Span<const int> bottom);
  void Draw_extendImg_tate(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int tsx,
                           int tsy, int tsw, int tsh, int csx, int csy, int csw, int csh, int bsx,
                           int bsy, int bsw, int bsh);
  void Draw_extendImg_tate2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                            Span<const int> top, Span<const int> centre, Span<const int> bottom,
                            float scale);
  void Draw_extendImg_tate2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int tsx,
                            int tsy, int tsw, int tsh, int csx, int csy, int csw, int csh, int bsx,
                            int bsy, int bsw, int bsh, float scale);
  void Draw_extendImg_tate_scale(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                 Span<const int> top, Span<const int> centre,
                                 Span<const int> bottom, float scale);
  void Draw_extendImg_tate_scale(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int tsx,
                                 int tsy, int tsw, int tsh, int csx, int csy, int csw, int csh,
                                 int bsx, int bsy, int bsw, int bsh, float scale);
  void Draw_extendImg_tateYoko(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                               Span<const int> left, Span<const int> centre, Span<const int> right,
                               Span<const int> top, Span<const int> middle, Span<const int> bottom);
  void Draw_extendImg_tateYoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h,
                                Span<const int> piece);
  void Draw_extendImg_tateYoko2(Graphics& g, Ptr<Image> img, int ox, int oy, int w, int h, int sx,
                                int sy, int sw, int sh);

  // ---- Sprite sets, numbers, values, balloons and scroll bars (draw/Sprites.cpp,
  // draw/Numbers.cpp, draw/Balloons.cpp, draw/Scrolls.cpp) ----

  static constexpr int DRAWSTAR_SIZE_S_8 = 0, DRAWSTAR_SIZE_M_10 = 1, DRAWSTAR_SIZE_L_12 = 2;
  // Number anchors: 1 left, 2 centre, 4 right.
  static constexpr int NUM_ANCHOR_LEFT = 1, NUM_ANCHOR_CENTER = 2, NUM_ANCHOR_RIGHT = 4;
  // Frames of the digit sets. After the comma, plus and minus come the times sign, the slash
  // and a mark that differs by family: the percent sign of the small sets (15 to 17), the wave
  // 'and up' after the least of a price in the sets of sums (2, 3 and 6), which also hold the
  // clock's colon. The plain small set (17) has a plus at 10 and a times sign at 12.
  static constexpr int NUMFRAME_COMMA = 10, NUMFRAME_PLUS = 11, NUMFRAME_MINUS = 12,
                       NUMFRAME_TIMES = 13, NUMFRAME_SLASH = 14, NUMFRAME_PERCENT = 15,
                       NUMFRAME_AND_UP = 15, NUMFRAME_POINT = 16, NUMFRAME_COLON = 17,
                       NUMFRAME_PLAIN_PLUS = 10, NUMFRAME_PLAIN_TIMES = 12,
                       NUMSEB_CURRENCY_OFFSET = 50;

  // Sprites with a negative texture id are skipped; each sprite's flips hold for it alone.
  void DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, Ptr<Image> img, int frame);
  // The image by texture id, moved by ucnt widths: cell ucnt of a horizontal strip.
  void DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs, int frame,
               int ucnt);
  void DrawSebV(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs, int frame,
                int vcnt);
  // A gauge: each sprite cut to w1000 and h1000 thousandths; gives the largest right end.
  float DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs, int frame,
                int w1000, int h1000, int maxWidth, int maxHeight);
  float DrawSeb(Graphics& g, float x, float y, Ptr<Seb> seb, const Images& imgs, int frame,
                int w1000, int h1000);
  void DrawSebScale(Graphics& g, float x, float y, Ptr<Seb> seb, int frame, int width, int height);
  void DrawSebReverse(Graphics& g, float x, float y, Ptr<Seb> seb, int frame, const Images& imgs);
  void DrawSeb_halfSize(Graphics& g, float x, float y, Ptr<Seb> seb, Ptr<Image> img, int frame);
  void DrawImage_halfSize(Graphics& g, float x, float y, Ptr<Image> img);

  static bool ColRect(int x, int y, int left, int top, int right, int bottom);
  static bool ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2, int right2,
                      int bottom2);
  static bool ColRect(float left1, float top1, float right1, float bottom1, float left2, float top2,
                      float right2, float bottom2);
  // The union bounding rectangle over all frames, moved by (x, y); in tmpInt4_.
  const FixedArray<int, 4>& GetBRectSeb(const Seb& seb, int x, int y, int frame);
  static String CommaSeparate(int64_t value);
  static int GetFig(int64_t value);
  bool IsTopForm(Ptr<pivra::morla::form::FormBase> formBase);
  // Directly above the form being run, so that forms pushed in one frame show in push order.
  bool Push(const Ref<pivra::morla::form::FormBase>& form);
  static bool IsSystemLanguage() { return true; }
  static String Get_removeColorTagStr(const String& text);
  static String Get_removeTagStr(const String& text);
  static int Get_picTagNum(const String& text);

  void DrawNumImage2(Graphics& g, int seb, int value, int x, int y, int padding, int anchor);
  void DrawNumImage2(Graphics& g, int seb, const String& header, int value, const String& footer,
                     int x, int y, int padding, int anchor);
  void DrawNumImageComma2(Graphics& g, int seb, int64_t in_value, int x, int y, int padding,
                          int comma_padding, int anchor);
  void Draw_money2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor, int padding);
  // How wide Draw_money2 lays the amount and its currency mark out.
  static int Get_money2Width(int64_t value, int padding);
  void Draw_plusMoney2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                       int padding);
  void Draw_minusMoney2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor);
  void Draw_researchPoint(Graphics& g, int dx, int dy, int researchPointId, int value, int seb,
                          int anchor, int padding);
  void Draw_divValue_new(Graphics& g, int ox, int oy, int value1, int value2, int seb1, int seb2,
                         int ma, int anchor, int signSebF, int padding);
  void Draw_multiValue2(Graphics& g, int ox, int oy, int value, int sebId, int signSebF,
                        int padding, int anchor, int signPadding);
  // The width Draw_multiValue2 gives the value's digits with no sign and no padding.
  int Get_multiValue2Width(int value, int sebId);
  void Draw_plusValue2(Graphics& g, int dx, int dy, int value, int sebId, int anchor, int padding,
                       int signSebF, int signPadding);
  void Draw_minusValue2(Graphics& g, int dx, int dy, int value, int sebId, int anchor, int padding,
                        int signSebF, int signPadding);
  void Draw_plus2(Graphics& g, int dx, int dy, int num, int sebId, int padding, int anchor,
                  int sebF);
  void Draw_demicalPoint(Graphics& g, int ox, int oy, int seb, int value1, int value2, int anchor);
  // The width Draw_demicalPoint gives the two values with their point.
  int Get_demicalPointWidth(int seb, int value1, int value2);
  void Draw_star(Graphics& g, int ox, int oy, int starNum, int starMax, int anchor,
                 int drawStarSize, int ma);

  void Draw_fukidashi(Graphics& g, const String& str, int ox, int oy);
  void Draw_fukidashi(Graphics& g, const String& str, int ox, int oy, int color, int fontSize);
  // As Draw_fukidashi, its body kept between x `left` and `right` (a picture's sides), its tip
  // still pointing at ox.
  void Draw_fukidashi_inside(Graphics& g, const String& str, int ox, int oy, int color,
                             int fontSize, int left, int right);
  void Draw_fukidashiBack(Graphics& g, int ox, int oy, int len, int tipOx);
  void Draw_fukidashi_yellow(Graphics& g, const String& str, int ox, int oy, int fontSize,
                             int iconParamId);

  void DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                          int largeChange);
  void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                             int largeChange);
  void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                           int largeChange);
  void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                           int largeChange, int gameViewValue);
  void DrawVerticalScroll2_select2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                   int largeChange);
  void DrawVerticalScroll_2line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                int largeChange, int accessType);
  void DrawVerticalScroll_3line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                int largeChange, int accessType);
  void DrawVerticalScroll_4line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                int largeChange, int accessType);
  void DrawVerticalScroll_6line(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                int largeChange, int accessType);

  FixedArray<int, 4> tmpInt4_{};

  // ---- The depth-sorted object renderer (draw/Renderer.cpp) ----

  static constexpr int GOBJP_TYPE = 0, GOBJP_ID = 1, GOBJP_DEPTH = 2, GOBJP_IMG = 3, GOBJP_SEB = 4,
                       GOBJP_FRAME = 5, GOBJP_X = 6, GOBJP_Y = 7, GOBJP_ALPHA = 8, GOBJP_SCALE = 9,
                       GOBJP_END = 10;
  // Beyond the ten values: the record's place in the pass that queued it. Records of equal depth
  // are drawn in that order, so that a picture whose pieces meet at one depth stays the same from
  // frame to frame.
  static constexpr int GOBJP_ORDER = GOBJP_END, GOBJ_RECORD_INTS = GOBJP_END + 1;
  static constexpr int GOBJTYPE_WRESTLINGCOM_SEB = 0;
  static constexpr int GOBJTYPE_ZUROVO_IMG = 1;
  static constexpr int GOBJTYPE_ZUROVO_SEB = 2;
  static constexpr int GOBJTYPE_DRELLCOM_SEB = 3;
  static constexpr int GOBJTYPE_DRELLCOM_IMG = 4;
  static constexpr int GOBJTYPE_BALL_YARDNUM = 5;
  static constexpr int GOBJTYPE_CHARA = 6;
  static constexpr int GOBJTYPE_GUEST = 7;
  static constexpr int GOBJTYPE_MATCHCHARA = 8;
  static constexpr int GOBJTYPE_MATCHGUEST = 9;
  static constexpr int GOBJTYPE_MATCHGUEST2 = 10;
  static constexpr int GOBJTYPE_PLAYER_USERMODE = 11;
  static constexpr int GOBJTYPE_MAPCHIP = 12;
  static constexpr int GOBJTYPE_MAPCHIP_MATCH = 13;
  static constexpr int GOBJTYPE_MAPCHIP_LIGHT = 14;
  static constexpr int GOBJTYPE_MAPCHIP_DRAW = 15;
  static constexpr int GOBJTYPE_ZORVIKCOM_SEB = 16;
  static constexpr int GOBJTYPE_ZORVIKCOM_IMG = 17;
  static constexpr int GOBJTYPE_COM_SEB = 18;
  static constexpr int GOBJTYPE_COM_IMG = 19;
  static constexpr int GOBJTYPE_COM2 = 20;
  static constexpr int GOBJTYPE_EFFECT_SEB = 21;
  static constexpr int GOBJTYPE_EFFECT_SEB_SCALE = 22;
  static constexpr int GOBJTYPE_MAPCHIP_COLOR = 23;
  static constexpr int GOBJTYPE_VEHICLE = 24;
  static constexpr int GOBJTYPE_GATE_SEB = 25;
  static constexpr int GOBJTYPE_IMAGEELSE_SEB = 26;
  static constexpr int GOBJTYPE_IMAGEMATCHELSE_SEB = 27;
  static constexpr int GOBJTYPE_DRELLCOM_IMG_HALF = 28;
  static constexpr int GOBJTYPE_DEBUG_NUMBER = 29;
  static constexpr int GOBJTYPE_DEBUG_FILLRECT = 30;
  static constexpr int GOBJTYPE_DEBUG_DRAWLINE = 31;
  static constexpr int GOBJTYPE_DEBUG_DRAW_CHARA = 32;
  static constexpr int GOBJTYPEBITS_ALL = 65535;
  // Records preallocated per list, and how many more a full list gets.
  static constexpr int GOBJ_INITIAL_RECORDS = 200, GOBJ_GROWTH = 100;

  void ClearZSortObjects();
  // The same as InsertGameObject elsewhere: queues one record into list 0.
  void InsertDrawObject(int type, int id, int depth, int img, int seb, int frame, int x, int y,
                        int alpha, int scale);
  void InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x, int y,
                        int alpha, int scale) {
    InsertDrawObject(type, id, depth, img, seb, frame, x, y, alpha, scale);
  }
  // By depth, ascending, in place; records of equal depth keep the order they were queued in.
  void zsort(int zlist);
  void DrawZSortObjects(Graphics& g, int zlist);
  void DrawZSortObjects(Graphics& g, int zlist, int typeBits);
  void DrawZSortObjects(Graphics& g, pivra::morla::graphics::Offscreen& offscreen);
  static void quickSort(const Array<Array<int>>& a, int i, int j);
  static int pivot(const Array<Array<int>>& a, int i, int j);
  static int partition(const Array<Array<int>>& a, int i, int j, int64_t x);

  // One list of records (10 ints each) per index; the records are reused from pass to pass.
  Array<Array<Array<int>>> gameObjects_;
  Array<int> gameObjectSize_;
  static inline pivra::morla::ui::Matrix matrix_draw;

  // ---- Event scripts (events/Scripts.cpp, events/Conditions.cpp, events/Commands.cpp) ----

  static constexpr int64_t SCRIPT_ARG_BASE = -2147483648LL;
  // Elements at or below this are placeholders of the int arguments.
  static constexpr int SCRIPT_ARG_LAST = -2147483648 + 99;
  static inline const FixedArray<String, 4> SEASON_NAME{"春", "夏", "秋", "冬"};

  struct PopupScript {
    Array<int> script;
    int popId = 0;
    String popMsg;
  };

  bool CheckTermScript(const Script& terms);
  bool CheckTermScript(const Array<int>& term);
  // Null for an id outside the table or an empty slot of it; otherwise counts the run first.
  Ref<form::SubForm> ExecEvent(int id, const String& args, const Array<int>& argi,
                               int talkCharaType, int talkCharaIndex, int talkCharaSpIndex,
                               int talkCharaActionDataId);
  // Runs rows from `line` on; gives the last form a row returned.
  Ref<form::SubForm> ExecuteScript(const Script& script, int popup, const String& args,
                                   const Array<int>& argi, int line, int talkCharaType,
                                   int talkCharaIndex, int talkCharaSpIndex, int talkActionDataId,
                                   bool isUpdateTalkAction);
  Ref<form::SubForm> ExecuteScript(const Script& script, int popup, const String& args,
                                   const Array<int>& argi, int line);
  // One command row.
  Ref<form::SubForm> ExecuteScript(const Array<int>& row, int popup, const String& args,
                                   const Array<int>& argi, const Script& script);
  bool CheckAlreadyEvent(int id);
  // Counts an event that has not run as run, without running it: a lesson on what the player has
  // already done by himself is not given afterwards, and what waits for that lesson comes on.
  void PassEvent(int id);
  // Whether the rows from `line` on only open windows, come again as often as they run (a gift is
  // handed over as its window closes, a menu opens once) and wait for no delay: such a part may
  // run again after a quit that left its windows open.
  static bool ShowsOnly(const Script& script, int line);
  static void SerializeScripts(java::io::OutputStream& out, const Vector<Array<int>>& rows);
  static Vector<Array<int>> DeserializeScripts(java::io::InputStream& in);
  void AddPopupScriptBuffer(const Array<int>& script, int popId, const String& popMsg);
  static void Print(const String& str);
  int Get_season();
  static int Get_season(int month);
  String Get_seasonStr();
  static String Get_seasonStr(int season) { return SEASON_NAME[season]; }

  // Run counts by event id; absent means every event counts as run. Sub-record 0 of the save.
  Array<int> eventNum_;
  // Paused command scripts, removed from the list before they resume.
  Vector<Ref<game::DelayEvent>> delayEvents_;
  Vector<PopupScript> popupScriptBuffer_;

  // ---- Popups and help lines (events/Popups.cpp) ----

  struct PopupMessage {
    Ref<pivra::morla::ui::TextLayout> layout;
    int id = 0;
    // Below 0 it waits; from 1 on it counts the frames shown.
    int counter = 0;
    int time = 0;
    // What the row's placeholders were filled with, so that a notice that news has overtaken can
    // be found again.
    String args;
    // Only the icon form has these.
    bool icon = false;
    Array<Array<int>> param;
    int dataId = 0;
    int value1 = 0;
  };

  void AddPopupMessage(int id, const String& args);
  void AddPopupMessage(int id, const String& args, int wait);
  // The counter is stored as given: callers pass minus the wait.
  void AddPopupMessage(int id, const String& msg, int wait, int time);
  void AddPopuupMessage_icon(int id, const String& args, int addWait,
                             const Array<Array<int>>& param, int dataId, int value1);
  bool Cheack_existPopup(int id);
  int GetExistPopupNum(int id);
  void RemovePopupMessages(int id);
  // Only those of popup id `id` queued with `args`.
  void RemovePopupMessages(int id, const String& args);
  void ClearPopupMessages();
  void Update_popupMessage();
  // The notices on show when a window covered the town stand their whole time again once it is
  // gone: the window hid them, and their last moments alone could not be read.
  void Renew_shownPopups();
  // The shown popups above the line `bottom`. `restBottom`, at or above it, is where that line
  // comes to rest while a strip under the popups rises.
  void Draw_popupMessage(Graphics& g, int bottom, int restBottom);
  // Names the shown popups' bars as panels that the town's balloons keep off, where they stand
  // and where they come to rest.
  void Cover_popupMessages(Graphics& g, int bottom, int restBottom);
  // How high the shown popups stand over their bottom line when one of them reaches right of x,
  // so that what stands there can step over them; 0 when none does.
  int Get_popupMessageReach(Graphics& g, int x);
  // That rule on the right ends and the current heights of the older and the newer popup.
  static int PopupStackLift(const std::array<int, 2>& rights, const std::array<int, 2>& heights,
                            int x);
  // How far right the help line of popup id `popupId` with `text` at y reaches.
  int Get_helpMessageRight(Graphics& g, int popupId, const String& text, int y);
  // Popup id -1 is the build mode's help line. It reaches no farther right than `reach`.
  void Draw_helpMessage(Graphics& g, int popupId, const String& text, int y,
                        const Ref<PopupMessage>& objs, int reach = std::numeric_limits<int>::max());

  Vector<Ref<PopupMessage>> popupMessages_;
  Array<int> drawPopupMessage_heights = Array<int>(100);

  // ---- Screen effects (effects/Effects.cpp) ----

  static constexpr int EFF_GETMONEY = 0, EFF_SATSMOKE_DEST = 1, EFF_DROPITEM = 2, EFF_GET_ICON = 3,
                       EFF_PARAM_UP = 4, EFF_FUKI_MINIGAME = 5, EFF_BONUSICON = 6, EFF_DAMAGE = 7,
                       EFF_ATTACK01 = 8, EFF_ATTACK02 = 9, EFF_ATTACK03 = 10,
                       EFF_THROW01_BEHIND = 11, EFF_THROW01_FRONT = 12,
                       EFF_BASEBALL_GET_RESEARCHPOINT = 13, EFF_IMPACT01 = 14, EFF_SOUND = 15,
                       EFF_MAX = 16;
  static constexpr int EFTYPE_NO = 0, EFTYPE_VSTOP = 1, EFTYPE_ANIME = 2;
  // Entry positions.
  static constexpr int EFP_KIND = 0, EFP_COUNTER = 1, EFP_X = 2, EFP_Y = 3, EFP_VALUE = 4,
                       EFP_SPEED = 4, EFP_ACCEL = 5, EFP_EXTRA = 6;
  static constexpr int EFF_BONUSICON_INIY = 10, EFF_BONUSICON_DIS_Y = 30, EFF_BONUSICON_TIME = 32,
                       EFF_BONUSICON_TIME2 = 32;
  // {motion, distance, move time, lifetime} per kind.
  static constexpr FixedArray<FixedArray<int, 4>, 16> EFFECT_DATA{{
      {{0, 0, 0, 0}},
      {{0, 0, 0, 0}},
      {{0, 0, 0, 0}},
      {{1, -15, 10, 28}},
      {{1, -15, 10, 38}},
      {{2, 0, 40, 40}},
      {{1, -EFF_BONUSICON_DIS_Y, EFF_BONUSICON_TIME, EFF_BONUSICON_TIME}},
      {{1, -20, 10, 28}},
      {{2, 0, 6, 6}},
      {{2, 0, 8, 8}},
      {{2, 0, 8, 8}},
      {{2, 0, 8, 8}},
      {{2, 0, 8, 8}},
      {{1, -20, 8, 28}},
      {{2, 0, 6, 6}},
      {{2, 0, 1, 1}},
  }};
  static constexpr FixedArray<int, 2> EFF_GETMONEY_DIS_Y{-16, -26};
  static constexpr FixedArray<int, 2> EFF_GETMONEY_TIME{6, 20};
  static constexpr FixedArray<int, 4> EFF_RECOVER1_TIME{4, 8, 12, 16};
  static constexpr FixedArray<int, 5> EFF_SATSMOKEDEST_TIME{2, 4, 6, 8, 10};
  static constexpr FixedArray<int, 3> EFF_DROPITEM_TIME{4, 8, 12};
  static inline FixedArray<Array<int>, 16> EFPOS_DATA{};

  void AddEffectMoneyUp(int x, int y, int64_t amount, int wait);
  void AddEffectSatSmokeDestruct(int wait, int x, int y);
  void Add_effectDropItem(int wait, int x, int y);
  // y is kept in hundredths of a pixel.
  void AddEffectVStop(int kind, int x, int y, int wait, Span<const int> extra);
  void Add_effectAnime(int kind, int wait, int x, int y, int value);
  int GetEffectV0(int kind) { return effectV0_[kind]; }
  int GetEffectA(int kind) { return effectA_[kind]; }
  // -1 removes all.
  void Remove_effect(int kind);
  void Update_effect();
  void Draw_effect(Graphics& g);
  // The damage figures that Draw_effect will draw over the ring keep their room, over the rest of
  // their rise, from the balloons placed after this in the render that is open: a balloon stands
  // beside or above a figure rather than on it.
  void Keep_damageRoom();
  void SetEffectData();

  FixedArray<int, 16> effectV0_{};
  FixedArray<int, 16> effectA_{};
  Vector<Array<int>> effect_;
  FixedArray<int, 2> ef_cpos{};

 protected:
  AppDataToolkit();
  ~AppDataToolkit() = default;

 private:
  AppData& Hub();
  // The parts of a ten-int record, by name.
  void DrawZSortObject(Graphics& g, const Array<int>& record);
  int EffectLifetime(int kind) const;
  // One bar at y, measured (draw false: its width is returned) or drawn `width` long; it reaches
  // no farther right than `reach`. With `speaker` false the bar's window character is left out, its
  // bay kept for the one of the bar below. Its words are at most `maxSize` large; `size`, when
  // given, gets the size they take.
  int DrawHelpBar(Graphics& g, int popupId, const String& text, int y,
                  const Ref<PopupMessage>& objs, bool draw, int width, int reach,
                  bool speaker = true, int maxSize = 12, int* size = nullptr);
  void DrawHelpMessage(Graphics& g, int popupId, const String& text, int y,
                       const Ref<PopupMessage>& objs, int reach, bool speaker = true,
                       int maxSize = 12);
  void DrawScrollLines(Graphics& g, int kind, int lines, int x, int y, int w, int h, int maximum,
                       int largeChange, int accessType);
  bool TestTerm(const Array<int>& term);
  Ref<form::SubForm> PushScreen(int type);
  Ref<form::SubForm> RunPresentScene(const Array<int>& row);
};

}  // namespace quilmar::main
