// Goods and food development: the development top (type 102), the recipe list (103), the item
// input list (99, the item list's routines), its quantity dialog (100), the input animation
// (101), and the lists of goods on sale (105) and of developed dishes (106).
#include "game/subscreens/shop/Devel.h"

#include "Rows.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/match/ActionData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/Dialog.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::ItemData;
using data::MagicPotRecipeData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int PUPID_DEVEL_START = 23;
constexpr int RECORD_DEVEL = 3;
constexpr int ROWS = 6;
constexpr int IMG_DEVEL_SCENE = 237;
constexpr int METER_DEVEL = 25;
// Lengths, in counted steps, of the phases on page 0 of the input animation. Without a press or
// fast-forward the first three end after 20, 12 and 10 updates, 42 in total. The -1 marks a phase
// with no fixed length, which Update_type_magicPot_animeNew ends once the icon effects have run
// out.
constexpr FixedArray<int, 4> MAGICPOT_ANIME_P1{20, 12, 10, -1};
constexpr int MAGICPOT_ANIMEINDEX_P1_00_WAIT = 0, P1_01_JUMP = 1, P1_02_WAIT = 2;
constexpr int WORKI_MAGICPOTANIME_SKIPOK = 0;
// Phase numbers on page 1, counted as indices into Devel::MAGICPOT_ANIME_P2. They must keep
// matching that table, because both the update and the drawing compare the current phase with
// them.
constexpr int P2_01_EFF = 3, P2_03_CNTANIME = 5;

UserData& State() { return *SubForm::udat_; }
bool Developing() { return State().Is_develState(UserData::DEVEL_STATE_DEVEL); }

}  // namespace

// ---- Rules

void Devel::Create_magicPot2_recipeList(Vector<Ptr<MagicPotRecipeData>>& list) {
  // The list is emptied first, so a caller may pass the same vector again without getting
  // duplicates.
  list.RemoveAllElements();
  const auto& recipes = SubForm::apdat_->magicPotRecipeData_;
  for (int i = 0; i < recipes.Length(); i++) {
    const Ptr<MagicPotRecipeData> recipe = recipes[i];
    if (!recipe || recipe->state_ == 0) continue;
    // A recipe leaves the list once its product carries the development flag. A recipe without a
    // product cannot carry it and stays in the list, which is why Start_recipeDevel allows for a
    // null product.
    const Ptr<ItemData> product = recipe->Get_itemData();
    if (product && product->Check_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK)) continue;
    list.Add(recipe);
  }
}

Vector<Ptr<ItemData>> Devel::Get_magicPotAllInItemDataList() {
  // With the switch off the result is a null vector, not an empty one. Units, StartIcons and
  // Finish test it for null to tell a throw of the whole list from a throw of one kind of item.
  return Devel::MAGICPOT_USE_ALLINITEM ? ItemList::magicPotAllInItemDataList
                                       : Vector<Ptr<ItemData>>(nullptr);
}

Ptr<data::CharacterData> Devel::Get_magicPotCharaData() {
  const auto& rows = SubForm::apdat_->characterData_;
  // An id outside the table, such as a negative one, gives null, and Draw_magicpotItemTop then
  // leaves the wrestler out of the scene.
  if (!rows || Devel::magicPotCharaDataId < 0 || Devel::magicPotCharaDataId >= rows.Length())
    return nullptr;
  return rows[Devel::magicPotCharaDataId];
}

bool Devel::Start_recipeDevel(const Ptr<MagicPotRecipeData>& recipe) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = State();
  // The cost comes first: if it is refused, no development starts, no message or event appears,
  // and the false result keeps the recipe list open.
  if (!state.CheckPay_costType_value(UserData::COSTTYPE_RP_ACTIVITY, recipe->develCost_, true, true,
                                     RECORD_DEVEL)) {
    return false;
  }
  // The second argument grows by 360 for each week, with 120 on top: a recipe of 2 weeks passes
  // 840, one of 3 weeks 1200.
  state.Start_devel(recipe, recipe->develWeekNum_ * 360 + 120);
  const Ptr<ItemData> product = recipe->Get_itemData();
  const String name = product ? product->Get_name() : String("");
  hub.AddPopuupMessage_icon(PUPID_DEVEL_START, name, 0, nullptr, recipe->id_, 0);
  String arg = name;
  // A mask goes by its name alone, and other products get their icon in front of it. Without a
  // product the name is empty, but the event still runs.
  if (product && !product->Is_maskItem()) arg = product->Get_iconPicStr() + name;
  // The event receives one string with two fields split by a tab, the product first and the number
  // of weeks second, so their order matters to the event's text.
  arg = arg + "\t" + String::Of(recipe->develWeekNum_);
  // The first development runs one event and later ones the other. The check has to come before
  // ExecEvent, while the record still tells about earlier developments.
  const int event = hub.CheckAlreadyEvent(rows::EVENT_DEVELOPMENT_STARTED)
                        ? rows::EVENT_DEVELOPMENT_AGAIN
                        : rows::EVENT_DEVELOPMENT_STARTED;
  hub.ExecEvent(event, arg, nullptr, -1, -1, 0, -1);
  return true;
}

void Devel::Draw_magicPotValue(Graphics& g, int ox, int oy) {
  // This test guards against missing user data itself, since Developing() dereferences udat_
  // without looking.
  if (!SubForm::udat_ || !SubForm::udat_->Is_develState(game::UserData::DEVEL_STATE_DEVEL)) return;
  AppData& hub = *SubForm::apdat_;
  if (const auto& pack = hub.resWrestlingCom_) {
    pack->DrawSeb(g, ox - 8, oy + 2, RESWRESTLINGCOM_SEB_DEVEL_BADGE, 1);
    pack->DrawSeb(g, ox + 4, oy + 5, RESWRESTLINGCOM_SEB_DEVEL_BADGE_DOTS, 1);
  }
  Text(g, SubForm::LT("進捗"), ox + 31, oy + 8, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER,
       26);
  Percent(g, SubForm::udat_->Get_develSecondRate(), ox + 39, oy + 21, Graphics::ANCHOR_CENTER);
}

void Devel::Draw_magicpotItemTop(Graphics& g, int ox, int oy, int subFormType, int updateCnt,
                                 const Array<int>& objAry) {
  AppData& hub = *SubForm::apdat_;
  // The scene stays inside its picture.
  g.PushClip(ox, oy, 180, 80);
  // The guard restores the clip on each way out, including the early return when there is no
  // wrestler. It needs a name: an unnamed temporary would end at once and take the clip away
  // before the scene is drawn.
  const auto popClip = Finally([&g] { g.PopClip(); });
  PackImage(g, hub.resEvent_, IMG_DEVEL_SCENE, ox, oy);
  // objAry holds page, phase and counter in that order. The top and the quantity dialog pass null,
  // so the three values fall back to 0.
  const int page = objAry && objAry.Length() > 0 ? objAry[0] : 0;
  const int phase = objAry && objAry.Length() > 1 ? objAry[1] : 0;
  const int counter = objAry && objAry.Length() > 2 ? objAry[2] : 0;
  const bool animeType = subFormType == SubForm::TYPE_MAGICPOT_ANIME_NEW;
  // On the top the pot moves while a development runs. In the input animation it stays still
  // through page 0 and moves from page 1 on, and in the quantity dialog it does not move.
  const bool potAnime =
      subFormType == SubForm::TYPE_MAGICPOT2_TOP ? Developing() : animeType && page >= 1;
  SubForm::udat_->Draw_magicPot(g, ox + 55, oy + 13, 0, updateCnt, 1, potAnime);
  // This is the same condition as LastPhaseDone, rebuilt from objAry because no form is passed in.
  // Change the two together, or the glad poses and the cursor at the bottom will appear at
  // different moments.
  const bool lastDone = animeType && page == 1 && phase >= Devel::MAGICPOT_ANIMEINDEX_P2_04_WAIT &&
                        counter >= Devel::MAGICPOT_ANIME_P2[Devel::MAGICPOT_ANIMEINDEX_P2_04_WAIT];
  // The developer stands on the scene's floor, as the wrestler does, with a shadow.
  game::Character2::Draw_charaShadow_insert(g, ox + 37, oy + 73, 0, 0, 255);
  SubForm::Draw_windowChara(g, SubForm::WINDOWCHARAID_16_DEVEL,
                            lastDone ? SubForm::WINDOWCHARA_SEB_GLAD_FRONT : 0, 1,
                            lastDone ? updateCnt : 0, ox + 37, oy + 72);
  if (subFormType == SubForm::TYPE_MAGICPOT2_TOP && Developing()) {
    hub.Draw_fukidashi(g, SubForm::LT("開発中です"), ox + 37, oy + 21);
  }
  const Ptr<data::CharacterData> wrestler = Get_magicPotCharaData();
  if (!wrestler) return;
  Ptr<data::ActionData> action = data::ActionData::data_practice_walk;
  bool anime = false;
  int ay = 0;
  // From the jump phase to the end of page 0 the wrestler cheers, but the feet leave the floor
  // only in the jump phase itself.
  if (animeType && page == 0 && phase >= P1_01_JUMP) {
    action = data::ActionData::data_practice_cheer;
    anime = true;
    if (phase == P1_01_JUMP) {
      const int c = counter;
      // Two hops fit into the phase. The first runs from 0 up to MP_JUMP_ANIME[0], the second from
      // entry 1 up to entry 2, with the wrestler on the floor in between.
      if (c < Devel::MP_JUMP_ANIME[0]) ay = GameUtil::Get_jumpAy3(Devel::MP_JUMP_ANIME[0], 0, 4, c);
      if (c >= Devel::MP_JUMP_ANIME[1] && c < Devel::MP_JUMP_ANIME[2]) {
        // The second hop gets its own length and a counter that starts again from 0, so that it
        // rises from the floor like the first.
        ay = GameUtil::Get_jumpAy3(Devel::MP_JUMP_ANIME[2] - Devel::MP_JUMP_ANIME[1], 0, 4,
                                   c - Devel::MP_JUMP_ANIME[1]);
      }
    }
  } else if (lastDone) {
    action = data::ActionData::data_practice_cheer;
    anime = UserData::MPOT_FUKIDASHI_SEB != 2;
  }
  // Screen y grows downward, so the height of the hop is subtracted to lift the wrestler.
  SubForm::udat_->Draw_subWindowChara_newVer(g, ox + 143, oy + 72 - ay, action, anime, 0, updateCnt,
                                             wrestler->id_, 2, 0, 0, true, -1, false, false, false);
  if (lastDone) hub.Draw_fukidashi(g, SubForm::LT(UserData::MPOT_FUKIDASHI), ox + 143, oy + 16);
}

namespace {

// ---- Development top (102)

// The top has no set-up of its own.
void Init_type_magicPot2_top(SubForm& /*f*/) {}

void Update_type_magicPot2_top(SubForm& f) {
  // A subform here is the recipe list that has just closed. Its reference is dropped before the
  // answer is used, so one answer is handled once. A result of 0 means that a development has
  // started, and the top closes too; otherwise the keys are read in this same update.
  if (f.subForm_) {
    const int answer = f.subForm_->result_;
    f.subForm_ = nullptr;
    if (answer == 0) {
      f.Pop();
      return;
    }
  }
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (Developing()) {
      // The item list is pushed without being kept in subForm_, so whatever it returns does not
      // close the top.
      const auto list = MakeRef<SubForm>(SubForm::TYPE_MAGICPOT_ITEMSELECT);
      list->procType_ = ItemList::ITEMLIST_PROCTYPE_MAGICPOT2;
      SubForm::apdat_->Push(list);
    } else {
      f.subForm_ = MakeRef<SubForm>(SubForm::TYPE_MAGICPOT2_RECIPELIST);
      SubForm::apdat_->Push(f.subForm_);
    }
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    // Going back clears the new marks here as well as in the recipe list, even if the player has
    // not opened the list.
    MagicPotRecipeData::Remove_newMark();
    f.Pop();
  }
}

void DrawProgress(SubForm& f, Graphics& g, int iconX, int y, int textW) {
  const Ptr<MagicPotRecipeData> recipe = State().Get_develRecipeData();
  // Between developments there may be no recipe, and then the line is left blank.
  if (!recipe) return;
  recipe->Draw_icon(g, iconX, y - 4);
  Text(g,
       f.LT("<0>を開発中", AppData::Get_strColorTag(recipe->Get_name(), AppData::COLOR_TAG_BLUE)),
       iconX + 20, y, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, textW);
}

void Draw_type_magicPot2_top(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 217, 170, f.LT("ｸﾞｯｽﾞ開発"), 21, 0);
  Devel::Draw_magicpotItemTop(g, 30, 59, f.type_, f.frame2_, nullptr);
  hub.Draw_box(g, 17, 144, 205, 22);
  if (Developing()) {
    DrawProgress(f, g, 29, 150, 86);
    const int rate = State().Get_develSecondRate();
    UserData::Draw_meter(g, 137, 150, METER_DEVEL, Array<int>{rate});
    Percent(g, rate, 187, 149, Graphics::ANCHOR_LEFT);
    f.Draw_systemButton1_select(g, 118, 171, f.LT("ｱｲﾃﾑを投入"), 87, 0, true);
  } else {
    Text(g, f.LT("ｸﾞｯｽﾞを開発しましょう!"), 119, 150, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 190);
    f.Draw_systemButton1_select(g, 118, 171, f.LT("ｸﾞｯｽﾞを選択"), 87, 0, true);
    if (MagicPotRecipeData::Is_existNewMark()) {
      SubForm::Draw_newMark(g, 160, 169, f.frame2_, Graphics::ANCHOR_LEFT);
    }
  }
}

// ---- Recipe list (103)

struct RecipeState {
  // Filled once at set-up. Update and drawing index the same vector, so row numbers stay steady
  // while the list is open.
  Vector<Ptr<MagicPotRecipeData>> recipes;
};

void Init_type_magicPot2_recipeList(SubForm& f) {
  RecipeState& s = f.Local<RecipeState>();
  Devel::Create_magicPot2_recipeList(s.recipes);
  // With nothing to develop, the event tells the player and the list closes at once. result_ is
  // not set to 0 here, so this path does not report a started development to the top.
  if (s.recipes.IsEmpty()) {
    SubForm::apdat_->ExecEvent(rows::EVENT_NO_RECIPE, nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
  }
}

void Update_type_magicPot2_recipeList(SubForm& f) {
  RecipeState& s = f.Local<RecipeState>();
  const int n = s.recipes.Size();
  if (f.dialog_) {
    // The local reference keeps the dialog alive after dialog_ is cleared, because its answer and
    // its recipe are still read below.
    const Ref<SubForm> dialog = f.dialog_;
    f.dialog_ = nullptr;
    if (dialog->result_ == 0 && dialog->magicPotRecipeData_) {
      // The answer tells the top to close only once the development has started.
      if (Devel::Start_recipeDevel(dialog->magicPotRecipeData_)) {
        f.result_ = 0;
        f.Pop();
      }
      // A yes ends the update here even when the cost was refused, which leaves the list open for
      // another choice. After a no, the code goes on to the keys.
      return;
    }
  }
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The test on n must stay with the clamp below: for an empty list the upper bound would be -1,
  // under the lower bound, which std::clamp does not allow.
  if (SelectRepeat(f) && n > 0) {
    const Ptr<MagicPotRecipeData> recipe = s.recipes[std::clamp(f.select_, 0, n - 1)];
    f.dialog_ = SubForm::Make_dialog2("", SubForm::BUTTONSTR_HAI_IIE, 0,
                                      Dialog::DIALOGTYPE_MAGICPOT_RECIPE);
    f.dialog_->magicPotRecipeData_ = recipe;
    // Opening the dialog is enough to count the recipe as seen, whatever the player answers.
    recipe->new_ = false;
    SubForm::apdat_->Push(f.dialog_);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    MagicPotRecipeData::Remove_newMark();
    f.Pop();
  }
}

// The rows of a plain list: icon, name and a value at the right; a tap selects, a second tap
// acts as select. The icon stands far enough into the row to leave the hand room inside the
// window's frame.
constexpr int PLAIN_ICON_X = 37, PLAIN_NAME_X = PLAIN_ICON_X + 19;
// Shared frame of the recipe, goods and dish lists. The caller supplies nameOf, used to measure
// the names, and drawRow, which paints one row at the size found. Both should use the same name,
// or the fitted size will not suit the text drawn.
template <class Row>
void DrawPlainList(SubForm& f, Graphics& g, const String& title, const String& head,
                   const String& footer, const Vector<Row>& rows, int nameSize, int nameWidth,
                   String (*nameOf)(const Row&),
                   void (*drawRow)(SubForm&, Graphics&, const Row&, int, int)) {
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 192, title, 21, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  SubForm::DrawString_colorAndFontSize(g, head, 190, 50, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
  const int n = rows.Size();
  // The scroll is corrected here too, so the first picture is right even before a key has moved
  // the selection.
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The names of the whole list share one size, the one that the longest needs in its room, so
  // that a long name neither stands small among the others nor changes size as the list scrolls.
  Vector<String> names;
  for (int i = 0; i < n; i++) names.Add(nameOf(rows[i]));
  const int fitted = SubForm::Get_strFitLen_fontSizeOfAll(g, names, nameSize, nameWidth, 7);
  // The second condition stops a short last page: with 8 rows and a scroll of 5, rows 5, 6 and 7
  // are drawn at y 66, 86 and 106. An empty list draws just its frame.
  for (int r = 0; r < ROWS && f.scrollValue_ + r < n; r++) {
    const int index = f.scrollValue_ + r;
    const int y = 66 + 20 * r;
    ListRow(f, g, 20, y, 192, 20, index, index == f.select_, 64, 127, false);
    drawRow(f, g, rows[index], y, fitted);
    // The cursor is drawn after its row, so that the row's background and icon do not cover the
    // hand.
    if (index == f.select_) ListCursor(f, g, PLAIN_ICON_X - 5, y, 20);
  }
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, ROWS);
  Text(g, footer, 120, 196, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 183);
}

// A row's name at the list's shared size, in place of the full size of 12.
void RowName(Graphics& g, const String& name, int y, int size) {
  SubForm::DrawString_colorAndFittedSize(g, name, PLAIN_NAME_X, y + 4, AppData::COLOR_BLACK, 12,
                                         size, Graphics::ANCHOR_LEFT);
}

String RecipeName(const Ptr<MagicPotRecipeData>& recipe) { return recipe->Get_name(); }

void DrawRecipeRow(SubForm& f, Graphics& g, const Ptr<MagicPotRecipeData>& recipe, int y,
                   int nameSize) {
  recipe->Draw_icon(g, PLAIN_ICON_X, y + 2);
  // As in the wrestler list, the new mark hangs over the icon's top left corner.
  if (recipe->new_) {
    SubForm::Draw_newMark(g, PLAIN_ICON_X - 10, y - 2, f.frame2_, Graphics::ANCHOR_LEFT);
  }
  RowName(g, recipe->Get_name(), y, nameSize);
  // Drawing only asks whether the cost can be met, so both flags are false, where
  // Start_recipeDevel passes true. The answer picks the number style, 3 for a cost that can be met
  // and 6 for one that cannot.
  const bool ok = State().CheckPay_costType_value(UserData::COSTTYPE_RP_ACTIVITY,
                                                  recipe->develCost_, false, false, 0);
  State().Draw_costType_value(g, UserData::COSTTYPE_RP_ACTIVITY, recipe->develCost_, 207, y + 6,
                              ok ? 3 : 6, Graphics::ANCHOR_RIGHT);
}

void Draw_type_magicPot2_recipeList(SubForm& f, Graphics& g) {
  RecipeState& s = f.Local<RecipeState>();
  DrawPlainList<Ptr<MagicPotRecipeData>>(f, g, f.LT("ｸﾞｯｽﾞ一覧"), f.LT("費用"),
                                         f.LT("開発するｸﾞｯｽﾞを選択してください"), s.recipes, 12, 77,
                                         RecipeName, DrawRecipeRow);
}

// ---- Item input list (99)

// The input list is the item list with its own update.
void Init_type_magicPot_itemSelect(SubForm& f) { ItemList::Init_type_itemList(f); }
void Draw_type_magicPot_itemSelect(SubForm& f, Graphics& g) { ItemList::Draw_type_itemList(f, g); }

void Update_type_magicPot_itemSelect(SubForm& f) {
  // A throw can end the development while this list waits underneath. The list then closes at its
  // next update, before the item list's routine could open another throw. Other uses of the list,
  // with a different procType_, are not affected.
  if (f.procType_ == ItemList::ITEMLIST_PROCTYPE_MAGICPOT2 && !Developing()) {
    f.Pop();
    return;
  }
  ItemList::Update_type_itemList(f);
}

// ---- Input quantity dialog (100)

int& Count(SubForm& f) {
  if (!f.workI_ || f.workI_.Length() < 1) f.workI_ = Array<int>(1);
  return f.workI_[0];
}

void Init_type_magicPot_itemSelect2(SubForm& f) {
  Count(f) = 1;
  // -1 stands until the animation reports 0, so closing the dialog early does not look like a
  // finished development.
  f.result_ = -1;
  // With a single item there is no quantity to choose, so the selection starts on the confirm
  // button.
  if (f.itemData_ && f.itemData_->Get_haveNum() == 1) f.select_ = 1;
}

void Update_type_magicPot_itemSelect2(SubForm& f) {
  // The animation has closed. Its 0 is handed on as this dialog's own result, and the dialog
  // closes either way, so one opening makes at most one throw.
  if (f.subForm_) {
    if (f.subForm_->result_ == 0) f.result_ = 0;
    f.subForm_ = nullptr;
    f.Pop();
    return;
  }
  if (!f.itemData_) {
    f.Pop();
    return;
  }
  // The stock is read again at each update, and a negative number is treated as 0, so the upper
  // bound given to the quantity keys cannot fall below 0.
  const int bound = std::max(f.itemData_->Get_haveNum(), 0);
  int& count = Count(f);
  const SubForm::QuantityKeys keys = f.Update_quantityKeys(count, bound);
  if (keys == SubForm::QuantityKeys::CONFIRMED) {
    // The chosen items leave the stock here, before the animation: throwing 3 of 5 leaves 2.
    // Finish takes items off again only for an all-in list, so that list has to be settled before
    // the animation is set up.
    f.itemData_->Sub_item(count);
    f.Set_magicPotAllInItemDataList(false);
    const auto anime = MakeRef<SubForm>(SubForm::TYPE_MAGICPOT_ANIME_NEW, count);
    anime->itemData_ = f.itemData_;
    // Keeping the animation in subForm_ is what lets the next update of this dialog pick up its
    // result.
    f.subForm_ = anime;
    State().Count_testLogParam(UserData::TESTLOG_64_DEVEL_NUM, count);
    SubForm::apdat_->Push(anime);
  } else if (keys == SubForm::QuantityKeys::NONE && SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_magicPot_itemSelect2(SubForm& f, Graphics& g) {
  if (!f.itemData_) return;
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 208, 186, f.LT("アイテム投入"), 21, 0);
  Devel::Draw_magicpotItemTop(g, 30, 51, f.type_, f.frame2_, nullptr);
  Text(g, f.LT("投入する個数を選択"), 120, 135, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
       180);
  hub.Draw_box(g, 21, 148, 198, 24);
  if (f.select_ == 0) {
    g.SetColor(AppData::COLOR_SELECTRECT);
    g.FillRect(23, 150, 194, 20);
  }
  f.itemData_->Draw_icon(g, 26, 152, false, false);
  Text(g, f.itemData_->Get_name(), 45, 155, AppData::COLOR_BLACK, 12, Graphics::ANCHOR_LEFT, 63);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(132, 151, 67, 17);
  Fraction(g, Count(f), f.itemData_->Get_haveNum(), 165, 155 - 1, Graphics::ANCHOR_CENTER);
  ArrowAreas(g, 124, 207, 151, 17);
  f.Draw_systemButton1_select(g, 118, 179, f.LT("決定"), 82, 1, f.select_ == 1);
}

// ---- Input animation (101)

int Units(const SubForm& f) {
  // For an all-in throw the number is the size of the list; otherwise it is the quantity chosen in
  // the dialog.
  const Vector<Ptr<ItemData>> all = Devel::Get_magicPotAllInItemDataList();
  return all ? all.Size() : f.value1_;
}

// anime_[1] holds the phase and anime_[2] the counter within it, while the page is kept in page_.
// Phase returns a copy, so changes go through NextPhase or anime_[1] directly.
int Phase(const SubForm& f) { return f.anime_[1]; }
int& Counter(SubForm& f) { return f.anime_[2]; }

void Init_type_magicPot_animeNew(SubForm& f) {
  // This must run before the first update or drawing, which read the results from mpParam:
  // progress before in [0][0], progress after in [1][0], gains in [2], and in [3][0] the amount
  // that Finish adds. The stored progress itself does not change until Finish.
  UserData::Set_magicPotParam(f.itemData_, f.value1_, Devel::Get_magicPotAllInItemDataList());
  f.anime_ = Array<int>(25);
  f.workI_ = Array<int>(1);
  f.page_ = 0;
  f.result_ = -1;
}

// Phase and counter must change together, since a counter left over from the old phase could end
// the new one at once. The upper end is not checked here; the callers test the phase first.
void NextPhase(SubForm& f) {
  f.anime_[1]++;
  Counter(f) = 0;
}

void StartIcons(SubForm& f) {
  const int units = Units(f);
  const Vector<Ptr<ItemData>> all = Devel::Get_magicPotAllInItemDataList();
  // More icons follow each other more closely: 2 units start 10 steps apart, 10 units 3 steps
  // apart. With 10 units the last icon waits 27 steps and its sparkle 37.
  const int gap = GameUtil::RateConvert(units, 2, 10, 10, 3, true);
  for (int k = 0; k < units; k++) {
    const Ptr<ItemData> item = all ? all[k] : f.itemData_;
    // A missing item draws nothing but keeps its place in the timing, because the wait comes from
    // k.
    if (!item) continue;
    const int wait = k * gap;
    SubForm::Add_effect_iconMoveEasing(wait, 112, 41, 112, 78, 10, SubForm::ICON_ITEMDATA,
                                       item->id_, 10, 10);
    SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN_EFF_SE, 120, 86, wait + 10, 0);
  }
}

bool LastPhaseDone(SubForm& f) {
  return f.page_ == 1 && Phase(f) == Devel::MAGICPOT_ANIMEINDEX_P2_04_WAIT &&
         Counter(f) >= Devel::MAGICPOT_ANIME_P2[Devel::MAGICPOT_ANIMEINDEX_P2_04_WAIT];
}

// Reached by a press of select once the last wait is over. Here an all-in throw takes one of each
// listed entry from the stock, and the progress is stored. A non-zero answer from Add_develSecond
// becomes result 0, which the quantity dialog passes on.
void Finish(SubForm& f) {
  const Vector<Ptr<ItemData>> all = Devel::Get_magicPotAllInItemDataList();
  if (all) {
    for (int i = 0; i < all.Size(); i++) all[i]->Sub_item(1);
  }
  const int minutes = UserData::mpParam[3][0];
  if (State().Add_develSecond(minutes) != 0) f.result_ = 0;
  f.Pop();
}

void Update_type_magicPot_animeNew(SubForm& f) {
  Counter(f) += 1;
  // Fast-forward on page 0: the counter moves 3 steps per update instead of 1, and the effects get
  // two extra updates so that the icons keep pace with it.
  if (f.page_ == 0 && f.workI_[WORKI_MAGICPOTANIME_SKIPOK] == 1) {
    Counter(f) += 2;
    SubForm::Update_effect();
    SubForm::Update_effect();
  }
  const bool page0 = f.page_ == 0;
  const int length = page0 ? MAGICPOT_ANIME_P1.size() : Devel::MAGICPOT_ANIME_P2.size();
  const int phase = std::min(Phase(f), length - 1);
  const int len = page0 ? MAGICPOT_ANIME_P1[phase] : Devel::MAGICPOT_ANIME_P2[phase];
  if (len == -1) {
    // The open phase lasts at least 11 steps and then until the last effect is gone. The minimum
    // keeps page 0 from ending at once when no icon was started.
    if (Counter(f) > 10 && SubForm::effect_.IsEmpty()) {
      f.page_ = 1;
      f.anime_[1] = 0;
      Counter(f) = 0;
      // Leaving here lets page 1 begin cleanly in the next update; the locals above still describe
      // page 0.
      return;
    }
  } else if (phase < length - 1 && Counter(f) >= len) {
    NextPhase(f);
  }
  if (f.page_ == 1 && Phase(f) == P2_01_EFF) {
    bool gaining = false;
    for (int i = 0; i < 4; i++) {
      // Four gains have overlapping windows of 12 steps, starting at 0, 6, 12 and 18. Where no
      // window open at this moment has a gain, the counter jumps by 6. With only the first gain
      // set, steps 0 to 11 run normally, then 12 becomes 18 and the next update makes 25.
      if (6 * i <= Counter(f) && Counter(f) <= 6 * i + 11 && UserData::mpParam[2][i] != 0) {
        gaining = true;
      }
    }
    if (!gaining) Counter(f) += 6;
  }
  // NextPhase leaves the counter at 0, so it is 1 just once, in the first update of this phase.
  // That keeps the icons from being started twice.
  if (page0 && Phase(f) == P1_02_WAIT && Counter(f) == 1) StartIcons(f);
  if (SelectPulse(f)) {
    if (f.page_ == 0) {
      // A press cuts short the first wait or the jump, but not the later phases of page 0, so the
      // icons are still started. While effects are running, a press switches on fast-forward
      // instead of dropping them.
      if (Phase(f) <= P1_01_JUMP) NextPhase(f);
      if (!SubForm::effect_.IsEmpty()) f.workI_[WORKI_MAGICPOTANIME_SKIPOK] = 1;
    } else if (Phase(f) < Devel::MAGICPOT_ANIMEINDEX_P2_04_WAIT) {
      NextPhase(f);
    } else if (LastPhaseDone(f)) {
      // A press during the last wait has no effect until the wait is over, so the player cannot
      // close the result before it has been shown.
      Finish(f);
    }
  }
}

int ShownProgress(SubForm& f) {
  const int before = UserData::mpParam[0][0];
  const int after = UserData::mpParam[1][0];
  // The old value stays up until the counting phase, then climbs to the new one over 20 steps:
  // from 40 to 60 it shows 50 at step 10. Later phases show the new value.
  if (f.page_ == 0 || Phase(f) < P2_03_CNTANIME) return before;
  if (Phase(f) == P2_03_CNTANIME) {
    return GameUtil::RateConvert(Counter(f), 0, 20, before, after, true);
  }
  return after;
}

void Draw_type_magicPot_animeNew(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 208, 192, f.LT(Devel::MAGICPOT_NAME), 21, 0);
  // The order page, phase, counter is the one Draw_magicpotItemTop reads by index.
  Devel::Draw_magicpotItemTop(g, 30, 48, f.type_, f.frame2_,
                              Array<int>{f.page_, Phase(f), Counter(f)});
  hub.Draw_box(g, 21, 132, 198, 78);
  const Ptr<MagicPotRecipeData> recipe = State().Get_develRecipeData();
  if (recipe) {
    const String line =
        f.LT("<0>を開発中", AppData::Get_strColorTag(recipe->Get_name(), AppData::COLOR_TAG_BLUE));
    // The width is measured without the colour tags, which are not drawn. Icon and text are
    // centred as one block: a text 100 wide starts its icon at x 60 and itself at 80. The cap of
    // 162 matches the room given to Text.
    const int w = std::min(SubForm::Get_strLen(g, AppData::Get_removeTagStr(line), 10), 162);
    recipe->Draw_icon(g, 120 - (w + 20) / 2, 150);
    Text(g, line, 120 - (w + 20) / 2 + 20, 154, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
         162);
    SubForm::DrawString_colorAndFontSize(g, f.LT("進捗"), 82, 175, AppData::COLOR_BLACK, 10,
                                         Graphics::ANCHOR_RIGHT);
    const int shown = ShownProgress(f);
    UserData::Draw_meter(g, 87, 175, METER_DEVEL, Array<int>{std::min(shown, 100)});
    // The progress can pass 100, so meter and number are capped. At 100 the number starts 6 pixels
    // further left to make room for its third digit.
    Percent(g, std::min(shown, 100), shown >= 100 ? 131 : 137, 175 - 1, Graphics::ANCHOR_LEFT);
    const int gain = UserData::mpParam[2][0];
    // The gain appears from phase 3 on, the gain phase, where it also hops; afterwards it stands
    // still beside the meter. A gain of 0 is left out.
    if (f.page_ == 1 && Phase(f) >= P2_03_CNTANIME - 2 && gain != 0) {
      const int ay = Phase(f) == P2_01_EFF ? GameUtil::Get_jumpAy3(10, 0, 6, Counter(f)) : 0;
      hub.Draw_plusValue2(g, 167, 175 - ay, gain, 3, Graphics::ANCHOR_LEFT, 0,
                          AppData::NUMFRAME_PLUS, 0);
    }
  }
  if (LastPhaseDone(f)) SubForm::Draw_btmCursor(g, 205, 197, f.frame2_);
  // The whole 240 by 240 screen acts as the select key, so a touch anywhere skips, speeds up or
  // finishes the animation.
  f.AddTouch(g, 0, 0, 240, 240,
             f.GetTouchCommand_click(KeyBits::KEYID_SELECT, false, false, false, false, -1));
}

// ---- Goods on sale (105) and developed dishes (106)

struct GoodsState {
  // Shared by both lists, but each form fills just one of the vectors. The other stays empty, so
  // the update has to choose by type_ which size to use.
  Vector<Ptr<ItemData>> goods;
  Vector<Ptr<data::DevelItemData>> dishes;
};

void Init_type_develGoodsList(SubForm& f) {
  GoodsState& s = f.Local<GoodsState>();
  const auto& items = SubForm::apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    // This is the flag that takes a product's recipe out of the recipe list, so goods appear here
    // once their recipe is no longer offered there.
    if (items[i]->Is_goodsData() && items[i]->Check_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK)) {
      s.goods.Add(items[i]);
    }
  }
  if (s.goods.IsEmpty()) f.Pop();
}

void Init_type_develCookList(SubForm& f) {
  GoodsState& s = f.Local<GoodsState>();
  const auto& rows = SubForm::apdat_->develItemData_;
  for (int i = 0; i < rows.Length(); i++) {
    if (rows[i]->state_ != 0) s.dishes.Add(rows[i]);
  }
  if (s.dishes.IsEmpty()) f.Pop();
}

void Update_type_develLists(SubForm& f) {
  GoodsState& s = f.Local<GoodsState>();
  const int n = f.type_ == SubForm::TYPE_DEVELGOODS_LIST ? s.goods.Size() : s.dishes.Size();
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The lists are for reading, so select closes them just as the back key does.
  if (SelectRepeat(f) || SoftKey(AppData::SOFT_MODORU)) f.Pop();
}

void Update_type_develGoodsList(SubForm& f) { Update_type_develLists(f); }
void Update_type_develCookList(SubForm& f) { Update_type_develLists(f); }

String GoodsName(const Ptr<ItemData>& item) { return item->Get_name(); }

void DrawGoodsRow(SubForm& /*f*/, Graphics& g, const Ptr<ItemData>& item, int y, int nameSize) {
  item->Draw_icon(g, PLAIN_ICON_X, y + 2, false, false);
  RowName(g, item->Get_name(), y, nameSize);
  SubForm::apdat_->Draw_money2(g, 207, y + 6, item->priceAdd_, 2, Graphics::ANCHOR_RIGHT, 0);
}

void Draw_type_develGoodsList(SubForm& f, Graphics& g) {
  GoodsState& s = f.Local<GoodsState>();
  DrawPlainList<Ptr<ItemData>>(f, g, f.LT("商品ｸﾞｯｽﾞ一覧"), f.LT("価格"),
                               f.LT("現在販売中の商品ｸﾞｯｽﾞ"), s.goods, 12, 100, GoodsName,
                               DrawGoodsRow);
}

String DishName(const Ptr<data::DevelItemData>& dish) {
  const Ptr<ItemData> item = dish->Get_itemData();
  // An entry without an item still needs a string, because the list measures the names of all its
  // rows.
  return item ? item->Get_name() : String("");
}

void DrawDishRow(SubForm& /*f*/, Graphics& g, const Ptr<data::DevelItemData>& dish, int y,
                 int nameSize) {
  const Ptr<ItemData> item = dish->Get_itemData();
  if (item) {
    item->Draw_icon(g, PLAIN_ICON_X, y + 2, false, false);
    RowName(g, item->Get_name(), y, nameSize);
  }
  // Set_develCookParam answers through these two references. The starting values mean no bonus, so
  // if it leaves them as they are, neither icon nor number is drawn.
  int param = -1, gain = 0;
  dish->Set_develCookParam(param, gain);
  if (param >= 0 && gain > 0) {
    data::CharacterData::Draw_paramIcon(g, 160, y + 2, param, Graphics::ANCHOR_LEFT, false);
    SubForm::apdat_->Draw_plusValue2(g, 207, y + 6, gain, 3, Graphics::ANCHOR_RIGHT, 0,
                                     AppData::NUMFRAME_PLUS, 0);
  }
}

void Draw_type_develCookList(SubForm& f, Graphics& g) {
  GoodsState& s = f.Local<GoodsState>();
  DrawPlainList<Ptr<data::DevelItemData>>(f, g, f.LT("開発料理一覧"), f.LT("能力アップ"),
                                          f.LT("たくさん開発するほど食事の効果ｱｯﾌﾟ!"), s.dishes, 12,
                                          96, DishName, DrawDishRow);
}

}  // namespace

// The dialog is returned without being pushed, so showing it is up to the caller. A null item is
// allowed: the dialog draws nothing and closes at its first update.
Ref<SubForm> Devel::OpenQuantity(const Ptr<ItemData>& item) {
  const auto dialog = MakeRef<SubForm>(SubForm::TYPE_MAGICPOT_ITEMSELECT2);
  dialog->itemData_ = item;
  return dialog;
}

namespace subform {
// A const object at namespace scope is private to its source file unless it is declared extern, so
// the keyword has to stay for other files to link to these tables. The entries go in the order
// init, draw, update.
extern const ScreenOps kMagicPot2Top{Init_type_magicPot2_top, Draw_type_magicPot2_top,
                                     Update_type_magicPot2_top};
extern const ScreenOps kMagicPot2RecipeList{Init_type_magicPot2_recipeList,
                                            Draw_type_magicPot2_recipeList,
                                            Update_type_magicPot2_recipeList};
extern const ScreenOps kMagicPotItemSelect{
    Init_type_magicPot_itemSelect, Draw_type_magicPot_itemSelect, Update_type_magicPot_itemSelect};
extern const ScreenOps kMagicPotItemSelect2{Init_type_magicPot_itemSelect2,
                                            Draw_type_magicPot_itemSelect2,
                                            Update_type_magicPot_itemSelect2};
extern const ScreenOps kMagicPotAnimeNew{Init_type_magicPot_animeNew, Draw_type_magicPot_animeNew,
                                         Update_type_magicPot_animeNew};
extern const ScreenOps kDevelGoodsList{Init_type_develGoodsList, Draw_type_develGoodsList,
                                       Update_type_develGoodsList};
extern const ScreenOps kDevelCookList{Init_type_develCookList, Draw_type_develCookList,
                                      Update_type_develCookList};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenDevelopAgain() {
  using form::SubForm;
  // This only puts up the question. The answer is not read here; it belongs to the handling of
  // this dialog type.
  AppData::GetInstance()->Push(SubForm::Make_dialog2(
      SubForm::LT("引き続きｸﾞｯｽﾞ開発を<br>しますか？"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 0,
      form::Dialog::DIALOGTYPE_CONTINUE_DEVEL));
}

}  // namespace quilmar::main::open
