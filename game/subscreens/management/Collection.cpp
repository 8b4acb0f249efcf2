// The collection of masks and costumes (type 109), the mask check (108) and the two lists of
// combination bonuses (111 with touch scrolling, 112 with keys). All four only show.
#include "game/subscreens/management/Collection.h"

#include "framework/app/surface/TouchOption.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/MatchDraw.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::ItemData;
using data::SpecialConnerData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using surface::GameView;
using namespace matchdraw;

// A missing item table ends the loop before its first step, so the result is an empty list, which
// Init_type_collection answers by closing the page.
Vector<Ptr<ItemData>> Collection::Create_collectionList() {
  Vector<Ptr<ItemData>> list;
  const auto& rows = Hub().itemData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    const Ptr<ItemData> item = rows[i];
    if (!item || !(item->Is_maskItem() || item->Is_costumeItem())) continue;
    // An item of this kind is left out here, so it takes no cell of the grid and adds nothing to
    // the total after the found count.
    if (item->IsSpProc(ItemData::SPPROCTYPE_NOT_COLLECTION)) continue;
    list.Add(item);
  }
  return list;
}

// Unlike Create_collectionList this does not test SPPROCTYPE_NOT_COLLECTION, so a mask that is
// kept out of the collection still appears in the mask check.
Vector<Ptr<ItemData>> Collection::Create_maskList() {
  Vector<Ptr<ItemData>> list;
  const auto& rows = Hub().itemData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i] && rows[i]->Is_maskItem()) list.Add(rows[i]);
  }
  return list;
}

// An item that is found but not marked raises the count while its cell stays blank and its name
// stays hidden, so the count can be higher than the number of icons on the grid.
bool Collection::Is_collectionCounted(const ItemData& item) {
  return item.state_ == data::BaseData::STATE_FINDED ||
         item.Check_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
}

bool Collection::Is_collectionShown(const ItemData& item) {
  return item.Check_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
}

int Collection::Step_collection(int select, int key, int items) {
  // The wrap covers whole rows, empty cells included. With 12 items there are 12 / 6 + 1 = 3 rows
  // and 18 cells: up from cell 2 gives 2 - 6 + 18 = 14, a cell with no item. The result may
  // therefore lie past the end of the list, and callers have to check it before they index.
  const int cells = Get_collection_tateNum(items) * COLLECTION_YOKO_NUM;
  const int column = Mod(select, COLLECTION_YOKO_NUM);
  switch (key) {
    case KeyBits::KEY_UP:
      select -= COLLECTION_YOKO_NUM;
      return select < 0 ? select + cells : select;
    case KeyBits::KEY_DOWN:
      select += COLLECTION_YOKO_NUM;
      return select >= cells ? select - cells : select;
    case KeyBits::KEY_LEFT: return column == 0 ? select + COLLECTION_YOKO_NUM - 1 : select - 1;
    case KeyBits::KEY_RIGHT:
      return column == COLLECTION_YOKO_NUM - 1 ? select - COLLECTION_YOKO_NUM + 1 : select + 1;
    default: return select;
  }
}

// Moves the scroll by no more than is needed: a row above the view becomes the first one shown, a
// row below it the last. With scroll 1, rows 1 to 3 are visible, and choosing row 4 gives 4 - 2 =
// 2.
int Collection::Get_collection_scroll(int select, int scroll) {
  const int row = select / COLLECTION_YOKO_NUM;
  if (row < scroll) return row;
  if (row >= scroll + COLLECTION_DRAWTATE_NUM) return row - (COLLECTION_DRAWTATE_NUM - 1);
  return scroll;
}

Vector<Ptr<SpecialConnerData>> Collection::Create_specialConnerList() {
  Vector<Ptr<SpecialConnerData>> list;
  const auto& rows = Hub().specialConnerData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    if (rows[i]) list.Add(rows[i]);
  }
  // The building window's exchange sort: its order among equal drawing orders is visible.
  const int n = list.Size();
  // The sort is not stable. Orders 2a, 2b, 1 become 1, 2b, 2a, because the first exchange carries
  // 2a behind 2b; a stable sort would put 2a first and change what the player sees. For an empty
  // list n - 1 is -1 and neither loop runs.
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list[j]->drawOrder_ < list[i]->drawOrder_) {
        const Ptr<SpecialConnerData> t = list[i];
        list.SetElementAt(list[j], i);
        list.SetElementAt(t, j);
      }
    }
  }
  return list;
}

namespace {

constexpr int WINDOW_IMG = 21;
constexpr int BONUS_ROWS = 6;
// Combined by OR with the cell or row index in the value of a touch area, so index 7 gives
// 0x20007. The two parts stay apart only while the index is below 0x20000.
constexpr int SELECT_MARK = 0x20000;

// Each state holds pointers to the shared table rows, not copies of them, so a flag that changes
// while a page is open shows at the next drawing.
struct CollectionState {
  Vector<Ptr<ItemData>> items;
};
struct MaskState {
  Vector<Ptr<ItemData>> masks;
};
struct BonusState {
  Vector<Ptr<SpecialConnerData>> bonuses;
};

Ref<TouchOption> Marker() { return TouchOption::Create(TouchOption::FLAG_MARKER); }

// ---- Collection (109)

void Init_type_collection(SubForm& f) {
  CollectionState& s = f.Local<CollectionState>();
  s.items = Collection::Create_collectionList();
  f.ary1_ = s.items;
  f.select_ = 0;
  f.scrollValue_ = 0;
  if (s.items.IsEmpty()) f.Pop();
}

void Update_type_collection(SubForm& f) {
  CollectionState& s = f.Local<CollectionState>();
  const int n = s.items.Size();
  // The first key found ends the loop, so one update makes at most one step, and up and down go
  // before left and right when several are held.
  for (const int key :
       {KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT, KeyBits::KEY_RIGHT}) {
    if (f.canvas_->CheckKeyRepeat(key)) {
      f.select_ = Collection::Step_collection(f.select_, key, n);
      break;
    }
  }
  // Has to follow the step, as it works from the new selection; Draw_type_collection takes its
  // first row from this value.
  f.scrollValue_ = Collection::Get_collection_scroll(f.select_, f.scrollValue_);
  // There is nothing to choose here. The select key only ends the update, so a back key pressed in
  // the same frame is not looked at.
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  if (Back()) f.Pop();
}

void Draw_type_collection(SubForm& f, Graphics& g) {
  CollectionState& s = f.Local<CollectionState>();
  AppData& hub = Hub();
  constexpr int GRID_X = 29;
  // The box reaches the frame and the scroll bar stands inside it, with the box's border between
  // the bar and the frame, as in the lists: outside the box, on the window's blue, the bar read as
  // lying against the frame.
  hub.Draw_window_wrestling(g, 232, 186, f.LT("ｺﾚｸｼｮﾝ一覧"), WINDOW_IMG, 0);
  constexpr int BOX_X = 9, BOX_Y = 67, BOX_W = 222, BOX_H = 141;
  hub.Draw_box(g, BOX_X, BOX_Y, BOX_W, BOX_H);
  // Counted over the whole list at every drawing, not just over the visible cells.
  int found = 0;
  for (int i = 0; i < s.items.Size(); i++) {
    if (Collection::Is_collectionCounted(*s.items[i])) found++;
  }
  Text(g, f.LT("発見 <0>", String::Of(found)) + "/" + String::Of(s.items.Size()), 196, 52,
       AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 70);
  const int yoko = Collection::COLLECTION_YOKO_NUM;
  for (int r = 0; r < Collection::COLLECTION_DRAWTATE_NUM; r++) {
    for (int c = 0; c < yoko; c++) {
      // The list index of the cell: with scroll 2, row 1 and column 3 it is (2 + 1) * 6 + 3 = 21.
      // It can run past the list in the last rows.
      const int index = (f.scrollValue_ + r) * yoko + c;
      const int x = GRID_X + 32 * c, y = 71 + 38 * r;
      // Empty cells get a touch area too, in keeping with the keys, which can also stop on them.
      GameView::AddTouch(g, GameView::ID_SLIST_6LINE, x, y, 30, 36, SELECT_MARK | index, Marker());
      if (index < s.items.Size()) {
        const ItemData& item = *s.items[index];
        const bool shown = Collection::Is_collectionShown(item);
        DrawSeb(g, hub.resWrestlingCom_, RESWRESTLINGCOM_SEB_COLLECTION_CELL, shown ? 1 : 0, x, y);
        if (shown) item.Draw_icon(g, x + 7, y + 10, false, false);
      }
      if (index == f.select_) {
        g.SetColor(Rgb(253, 255, 87));
        g.DrawRect(x - 2, y - 2, 33, 39);
        g.DrawRect(x - 1, y - 1, 31, 37);
        // The cells stand two pixels apart, so the hand stands inside the chosen one, at its top
        // left corner over the item's icon: beside it, it lay over the icon of the cell to its
        // left.
        SubForm::Draw_cellCornerCursor(g, x, y + 1, f.frame2_);
      }
    }
  }
  // The bar, 5 pixels wide as drawn, keeps two columns of the box's white beside its border and
  // stands inside the box's top and foot lines.
  hub.DrawVerticalScroll_6line(g, BOX_X + BOX_W - 8, BOX_Y + 2, 4, BOX_H - 4, f.scrollValue_,
                               Collection::Get_collection_tateNum(s.items.Size()),
                               Collection::COLLECTION_DRAWTATE_NUM, GameView::VALUE_SELECT);
  g.SetColor(Rgb(222, 222, 222));
  g.FillRect(BOX_X + 1, 187, BOX_W - 2, 1);
  // The selection may stand on an empty cell, which has no number or name to show. The number is
  // the place in this list counted from 1, not the item's id.
  if (f.select_ < s.items.Size()) {
    const ItemData& item = *s.items[f.select_];
    const String name = Collection::Is_collectionShown(item) ? item.Get_name() : f.LT("？？？？");
    Text(g, "No." + String::Of(f.select_ + 1) + " " + name, 120, 193, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 183);
  }
}

// ---- Mask check (108)

void Init_type_checkMask(SubForm& f) { f.Local<MaskState>().masks = Collection::Create_maskList(); }

void Update_type_checkMask(SubForm& f) {
  if (SelectRepeat(f) || Back()) f.Pop();
}

void Draw_type_checkMask(SubForm& f, Graphics& g) {
  MaskState& s = f.Local<MaskState>();
  g.SetColor(AppData::COLOR_BLACK);
  g.FillRect(0, 0, 240, 240);
  // Ten masks to a row in steps of 20 pixels: mask 23 stands at x 60, y 40. The black square has
  // the height of twelve such rows.
  for (int i = 0; i < s.masks.Size(); i++) {
    s.masks[i]->Draw_icon(g, 20 * (i % 10), 20 * (i / 10), false, false);
  }
}

// ---- Combination bonus lists (111, 112)

void InitBonuses(SubForm& f) {
  BonusState& s = f.Local<BonusState>();
  s.bonuses = Collection::Create_specialConnerList();
  // Update_type_tempList2 hands ary1_ to Update_scrollValue, so it has to be set along with the
  // state's own list.
  f.ary1_ = s.bonuses;
  f.select_ = 0;
  f.scrollValue_ = 0;
}

void Init_type_tempList(SubForm& f) {
  InitBonuses(f);
  // Returns at once after closing, so Init_scrollList runs only for a list with at least one row.
  if (f.Local<BonusState>().bonuses.IsEmpty()) {
    f.Pop();
    return;
  }
  f.Init_scrollList();
}

void Init_type_tempList2(SubForm& f) {
  InitBonuses(f);
  if (f.Local<BonusState>().bonuses.IsEmpty()) f.Pop();
}

void Update_type_tempList(SubForm& f) {
  const int n = f.Local<BonusState>().bonuses.Size();
  f.UpdateKeyScroll(0, 20, false, n - 1, 63);
  f.Update_scroolList2(true);
  // The inner max keeps the upper bound at 0 for an empty list; std::clamp is undefined when the
  // upper bound is below the lower one.
  f.select_ = std::clamp(f.select_, 0, std::max(n - 1, 0));
  if (f.select_ < f.scrollValue_) f.scrollValue_ = f.select_;
  // With six rows, selection 8 and scroll 0 give 8 - 5 = 3, which makes the chosen row the last of
  // the six.
  if (f.select_ >= f.scrollValue_ + BONUS_ROWS) f.scrollValue_ = f.select_ - (BONUS_ROWS - 1);
  if (SelectRepeat(f)) return;
  if (Back()) f.Pop();
}

void Update_type_tempList2(SubForm& f) {
  const int n = f.Local<BonusState>().bonuses.Size();
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding n before the remainder keeps the value from going negative: up from 0 with 8 rows
    // gives 7. The test for n guards against a remainder by zero.
    f.select_ = n <= 0 ? 0 : (f.select_ + n - 1) % n;
  } else if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ = n <= 0 ? 0 : (f.select_ + 1) % n;
  }
  f.Update_scrollValue(f.ary1_, BONUS_ROWS);
  if (SelectRepeat(f)) return;
  if (Back()) f.Pop();
}

// The name is hidden until the bonus is found, but its effect is drawn either way. The offsets
// differ because y does: Draw_type_tempList passes a y two pixels below the row's top,
// Draw_type_tempList2 the top itself, so in both the text stands 4 and the effect 6 pixels below
// the top.
void DrawBonusRow(SubForm& f, Graphics& g, SpecialConnerData& bonus, int y, int textDy,
                  int bonusDy) {
  const bool found = bonus.state_ == data::BaseData::STATE_FINDED;
  Text(g, found ? bonus.name_ : f.LT("？？？？？"), 43, y + textDy, AppData::COLOR_BLACK, 12,
       Graphics::ANCHOR_LEFT, 77);
  bonus.Draw_bonus(g, 189, y + bonusDy, Graphics::ANCHOR_RIGHT, true);
  (void)f;
}

void Draw_type_tempList(SubForm& f, Graphics& g) {
  BonusState& s = f.Local<BonusState>();
  AppData& hub = Hub();
  hub.Draw_window_wrestling(g, 216, 192, f.LT("イベント"), WINDOW_IMG, 0);
  hub.Draw_box(g, 17, 62, 206, 127);
  Text(g, f.LT("園内"), 143, 48, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 60);
  Text(g, f.LT("効果"), 190, 48, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 40);
  // While touchDragCamera_ is set the area covers the full 240 by 240, so a finger that slides off
  // the list is still inside it.
  if (f.touchDragCamera_) {
    GameView::AddTouch(g, GameView::ID_CAMERA, 0, 0, 240, 240, 0);
  } else {
    GameView::AddTouch(g, GameView::ID_CAMERA, 17, 63, 206, 125, 0);
  }
  // Rows move by pixels and can be cut at either edge of the strip from 63 to 188. The clip has to
  // be popped before the foot text, which stands at 197, outside it.
  g.ClipRect(0, 63, 240, 125, true);
  for (int i = 0; i < s.bonuses.Size(); i++) {
    const int y = 67 + 20 * i + f.touchScroll_;
    // The highlight spans y - 2 to y + 18, so a row at y 42 ends at 60 and is skipped, along with
    // its touch area.
    if (y + 20 < 63 || y - 2 > 188) continue;
    if (i == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(20, y - 2, 192, 20);
      SubForm::Draw_cursor(g, 18, y + 8, f.frame2_);
    }
    f.AddScrollListTouch(g, 20, y - 2, 192, 20, 63, 125, i);
    DrawBonusRow(f, g, *s.bonuses[i], y, 2, 4);
  }
  g.PopClip();
  Text(g, f.LT("ある特定の組み合わせでボーナスをゲット!"), 120, 197, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

void Draw_type_tempList2(SubForm& f, Graphics& g) {
  BonusState& s = f.Local<BonusState>();
  AppData& hub = Hub();
  hub.Draw_window_wrestling(g, 216, 192, f.LT("一覧"), WINDOW_IMG, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  Text(g, f.LT("園内"), 143, 50, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 60);
  Text(g, f.LT("効果"), 190, 50, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_CENTER, 40);
  for (int k = 0; k < BONUS_ROWS; k++) {
    // This list moves by whole rows, so it needs no clip: each row starts on a fixed line and the
    // loop stops where the list ends.
    const int i = f.scrollValue_ + k;
    if (i >= s.bonuses.Size()) break;
    const int y = 68 + 20 * k;
    if (i == f.select_) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(20, y, 192, 20);
    }
    GameView::AddTouch(g, GameView::ID_SLIST, 20, y, 192, 20, SELECT_MARK | i, Marker());
    DrawBonusRow(f, g, *s.bonuses[i], y, 4, 6);
    // Drawn after the row so that the cursor lies over its text.
    if (i == f.select_) SubForm::Draw_cursor(g, 18, y + 10, f.frame2_);
  }
  // Takes the last index, not the number of bonuses: 8 bonuses pass 7.
  f.Draw_scrollBar(g, 212, 66, 127, s.bonuses.Size() - 1, BONUS_ROWS);
  Text(g, f.LT("ある特定の組み合わせでボーナスをゲット!"), 120, 196, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_CENTER, 183);
}

}  // namespace

namespace subform {
// A const object at namespace scope is local to its file unless declared extern, so the word is
// needed for other files to link to these tables.
extern const ScreenOps kCheckMask{Init_type_checkMask, Draw_type_checkMask, Update_type_checkMask};
extern const ScreenOps kCollection{Init_type_collection, Draw_type_collection,
                                   Update_type_collection};
extern const ScreenOps kTempList{Init_type_tempList, Draw_type_tempList, Update_type_tempList};
extern const ScreenOps kTempList2{Init_type_tempList2, Draw_type_tempList2, Update_type_tempList2};
}  // namespace subform

}  // namespace quilmar::form
