// The wrestler list (type 64): picks one of the promotion's wrestlers for a line-up slot, an item,
// a room, a training slot, the information screen, the locker-room editors, the type list, the
// practice policy or the carry-over into the next game.
#include "game/subscreens/management/CharaList.h"

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/match/MatchManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/LineUp.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int ROWS = 6, CHARALIST_PAGENUM = 5;
constexpr int SE_CHANGE = 6;
constexpr int ROOM_IMG = 500;
constexpr int DIALOG_CONFIRM = 0, DIALOG_END = 1;
constexpr FixedArray<int, 5> PAGE1_PARAMS{1, 3, 4, 5, 6};
// The HP heading at twice the label's 9 pixels of height, its top at HP_HEADING_Y: the label's
// middle then stands on the middle of the headings' capitals on line 50.
constexpr int HP_HEADING_SCALE = 2, HP_HEADING_Y = 46;
// Each row's face stands far enough into the row that the hand pointing at it stands inside the
// window's frame, two pixels short of the face's grey frame, where flush with it the tip read as
// touching it; the names follow it, three pixels clear of the face's picture, whose hair may hang
// out of its frame: a ponytail reached to within a pixel of the name.
constexpr int FACE_X = 38, NAME_X = 59, NAME_ROOM = 58;
// The gear page's slots keep three pixels from the face's hair, as the names do.
constexpr int GEAR_X = NAME_X;
// The levels page's columns, their headings above them, 44 apart.
constexpr int LEVEL_COLUMN_X = 68;
// The HP meter stands a few pixels clear of the names' room, which ends at 117: a name that
// filled it stood against the meter.
constexpr int HP_METER_X = 123;
// The scroll bar stands against the box's right side, leaving the figures room up to 215.
constexpr int SCROLLBAR_X = 214;
// The list box's right side, and the training plan's box with its left arrow's reach, which takes
// the last pixels of the names' room.
constexpr int LIST_RIGHT = 223, PLAN_BOX_X = 130, PLAN_BOX_W = 67, PLAN_LEFT_FROM = 110;

struct State {
  Vector<Ptr<CharacterData>> list;
};

Vector<Ptr<CharacterData>>& Members() { return SubForm::udat_->memberPlayerDataList_; }

bool Employed(const CharacterData& c) { return c.state_ == data::BaseData::STATE_FINDED; }

}  // namespace

void CharaList::Set_charaList_continueDataList(Vector<Ptr<CharacterData>>& list) {
  const Vector<Ptr<CharacterData>>& members = Members();
  for (int i = 0; i < members.Size(); i++) {
    const Ptr<CharacterData>& c = members[i];
    if (!c || !Employed(*c) || c->Check(data::BaseData::FLAG_INIT)) continue;
    if (c->Check_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY)) continue;
    list.Add(c);
  }
}

int CharaList::Get_practicePolicyNum() {
  if (!SubForm::apdat_->CheckAlreadyEvent(rows::EVENT_WRESTLER_OFFERS_TO_COOK)) return 5;
  return SubForm::apdat_->CheckAlreadyEvent(rows::EVENT_FIRST_GUEST_IN) ? 7 : 6;
}

void CharaList::Give_myRoom(const Ref<game::Tenant>& room, const Ptr<CharacterData>& chara) {
  if (const Ptr<CharacterData> old = room->Get_myRoomChara()) old->Set_myRoom(nullptr);
  room->paramI_[game::Tenant::PARAMI_MYROOM_CHARADATAID] = -1;
  chara->Set_myRoom(room);
  room->paramI_[game::Tenant::PARAMI_MYROOM_CHARADATAID] = chara->id_;
  const int r = room->Get_rotate();
  room->Regist_optionDraw(0, 1, 0, 0, 2, 2, ROOM_IMG, ROOM_IMG, r, 255, 26);
  room->Regist_optionDraw(1, 0, 0, 0, 2, 2, ROOM_IMG, ROOM_IMG, r + 4, 255, 26);
  room->Regist_optionDraw(2, 0, 0, 0, 2, 5, ROOM_IMG, ROOM_IMG, r + 8, 255, 26);
}

namespace {

void Init_type_charaList(SubForm& f) {
  State& s = f.Local<State>();
  s.list = Vector<Ptr<CharacterData>>();
  const int purpose = f.procType_;
  if (purpose == CharaList::PROCTYPE_CHARALIST_EDIT_EQUIP ||
      purpose == CharaList::PROCTYPE_CHARALIST_EDIT_TACTICS ||
      purpose == CharaList::PROCTYPE_CHARALIST_EDIT_COMBO) {
    if (const game::MatchInfo* info = SubForm::matchManager_->Get_matchInfo()) {
      for (int i = 0; i < info->charaList[0].Size(); i++) {
        if (info->charaList[0][i]) s.list.Add(info->charaList[0][i]);
      }
    }
  } else if (purpose == CharaList::PROCTYPE_CHARALIST_CONTINUEDATA) {
    CharaList::Set_charaList_continueDataList(s.list);
  } else {
    const Vector<Ptr<CharacterData>>& members = Members();
    for (int i = 0; i < members.Size(); i++) {
      const Ptr<CharacterData>& c = members[i];
      if (!c || !Employed(*c)) continue;
      if (purpose == CharaList::PROCTYPE_CHARALIST_MYROOM && c->Get_myRoom()) continue;
      s.list.Add(c);
    }
    if (purpose == CharaList::PROCTYPE_CHARALIST_MYROOM && f.tenant_) {
      if (const Ptr<CharacterData> occupant = f.tenant_->Get_myRoomChara()) {
        s.list.RemoveElement(occupant);
        s.list.InsertElementAt(occupant, 0);
      }
    } else if (purpose == CharaList::PROCTYPE_CHARALIST_TRAINING) {
      for (int slot = 0; slot < 3; slot++) {
        if (const Ptr<CharacterData> c = SubForm::udat_->Get_trainingCharaData(slot)) {
          s.list.RemoveElement(c);
        }
      }
      if (const Ptr<CharacterData> c = SubForm::udat_->Get_trainingCharaData(f.value1_)) {
        s.list.InsertElementAt(c, 0);
      }
    }
  }
  if (s.list.IsEmpty()) {
    if (purpose == CharaList::PROCTYPE_CHARALIST_MYROOM) {
      SubForm::apdat_->ExecEvent(rows::EVENT_NOBODY_ROOMLESS, nullptr, nullptr, -1, -1, 0, -1);
    }
    f.Pop();
    return;
  }
  if (purpose == CharaList::PROCTYPE_CHARALIST_TRAINING) {
    f.SetSoftLabel(AppData::softLabels_[AppData::SOFT_INFO],
                   AppData::softLabels_[AppData::SOFT_MODORU], nullptr, nullptr);
  }
  f.page_ = purpose == CharaList::PROCTYPE_CHARALIST_EDIT_EQUIP ? 3 : 0;
  // A line-up slot opens on the wrestler it holds, so that reading on with the select key keeps
  // him rather than putting the roster's first wrestler into the bout.
  if (purpose == CharaList::PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM) {
    if (const Ptr<CharacterData> held = SubForm::udat_->Get_matchEntry_charaData(f.value1_)) {
      const int row = s.list.IndexOf(held);
      if (row >= 0) {
        f.select_ = row;
        KeepInView(f.select_, f.scrollValue_, s.list.Size(), ROWS);
      }
    }
  }
}

int PageCount(const SubForm& f) {
  return f.procType_ == CharaList::PROCTYPE_CHARALIST_TYPELIST ||
                 f.procType_ == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY
             ? 1
             : CHARALIST_PAGENUM;
}

void Open(SubForm& /*f*/, const Ref<SubForm>& screen, const Ptr<CharacterData>& chara) {
  screen->charaData_ = chara;
  SubForm::apdat_->Push(screen);
}

void HintBeforeItem(const CharacterData& chara) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  const int used = state.paramI_[UserData::PARAMI_USEITEM_NUM];
  const Array<Ref<ItemData>>& items = hub.itemData_;
  bool food = false;
  int usable = 0;
  for (int i = 0; i < items.Length(); i++) {
    const ItemData& item = *items[i];
    if (item.itemType_ == ItemData::ITEMTYPE_COOK && item.Get_haveNum() > 0) food = true;
    if (item.itemType_ != ItemData::ITEMTYPE_ELSE) usable += item.Get_haveNum();
  }
  const int hpMax = std::max(chara.Get_gameHpMax(), 1);
  const int64_t hpRate = static_cast<int64_t>(chara.Get_gameHp(0)) * 100 / hpMax;
  if (!hub.CheckAlreadyEvent(rows::EVENT_HINT_HEALING) && used >= 1 && hpRate <= 80 && food) {
    hub.ExecEvent(rows::EVENT_HINT_HEALING, nullptr, nullptr, -1, -1, 0, -1);
  } else if (used >= 10 && usable >= 20 && !hub.CheckAlreadyEvent(rows::EVENT_HINT_MANY_ITEMS)) {
    hub.ExecEvent(rows::EVENT_HINT_MANY_ITEMS, nullptr, nullptr, -1, -1, 0, -1);
  }
}

void Choose(SubForm& f, const Ptr<CharacterData>& chara) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  chara->new_ = false;
  switch (f.procType_) {
    case CharaList::PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM:
      state.Set_matchEntry_charaDataId(f.value1_, chara);
      if (state.Is_matchCharaNumOk(f.value2_)) LineUp::MATCHENTRYMYTOP_TEMPNAME_UPDATE = false;
      hub.PlaySe(SE_CHANGE);
      f.Pop();
      return;
    case CharaList::PROCTYPE_CHARALIST_USEITEM: {
      HintBeforeItem(*chara);
      hub.Push(ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, chara));
      return;
    }
    case CharaList::PROCTYPE_CHARALIST_MYROOM:
      if (f.tenant_) {
        CharaList::Give_myRoom(f.tenant_, chara);
        hub.ExecEvent(rows::EVENT_ROOM_GIVEN_1 + game::GameUtil::Random(3), nullptr, nullptr,
                      Talk::TALKTYPE_CHARA, chara->id_, 0,
                      data::ActionData::data_practice_cheer
                          ? data::ActionData::data_practice_cheer->id_
                          : -1);
      }
      f.Pop();
      return;
    case CharaList::PROCTYPE_CHARALIST_INFOMENU: {
      hub.Push(CharaInfo::Open(chara, CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST));
      return;
    }
    case CharaList::PROCTYPE_CHARALIST_TRAINING:
      state.Set_trainingCharaDataId(f.value1_, chara->id_);
      hub.PlaySe(SE_CHANGE);
      f.Pop();
      return;
    case CharaList::PROCTYPE_CHARALIST_EDIT_EQUIP: {
      hub.Push(CharaInfo::Open(chara, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP));
      return;
    }
    case CharaList::PROCTYPE_CHARALIST_EDIT_TACTICS: {
      hub.Push(TacticsEdit::Open(chara, true));
      return;
    }
    case CharaList::PROCTYPE_CHARALIST_EDIT_COMBO:
      return Open(f, MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2), chara);
    case CharaList::PROCTYPE_CHARALIST_TYPELIST:
      return Open(f, MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_LIST), chara);
    case CharaList::PROCTYPE_CHARALIST_CONTINUEDATA: {
      f.dialogId_ = DIALOG_CONFIRM;
      f.dialog_ = SubForm::Make_dialog(f.LT("<0>選手で<br>よろしいですか？", chara->Get_name(0)),
                                       SubForm::BUTTONSTR_HAI_IIE, 0);
      hub.Push(f.dialog_);
      return;
    }
    default: return;
  }
}

void Update_type_charaList(SubForm& f) {
  State& s = f.Local<State>();
  const int n = s.list.Size();
  if (n == 0) {
    f.Pop();
    return;
  }
  f.select_ = std::clamp(f.select_, 0, n - 1);
  const Ptr<CharacterData> current = s.list[f.select_];
  if (f.dialog_) {
    const int answer = f.dialog_->result_;
    f.dialog_ = nullptr;
    if (answer == 0) {
      if (f.dialogId_ == DIALOG_CONFIRM) {
        current->On_gameFlag(CharacterData::GAMEFLAG_CONTINUEDATA_STARTEMPLOY);
      }
      f.Pop();
    }
    return;
  }
  if (StepUpDown(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  const bool left = Repeat(f, KeyBits::KEY_LEFT);
  const bool right = !left && Repeat(f, KeyBits::KEY_RIGHT);
  if (left || right) {
    if (f.procType_ == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY) {
      const int count = CharaList::Get_practicePolicyNum();
      current->Change_practicePolicy(Wrap(current->Get_practicePolicy(), left ? -1 : 1, count));
      SubForm::apdat_->PlaySe(SE_CHANGE);
    } else {
      f.page_ = Wrap(f.page_, left ? -1 : 1, PageCount(f));
    }
  }
  if (SelectRepeat(f)) {
    Choose(f, current);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    if (f.procType_ == CharaList::PROCTYPE_CHARALIST_CONTINUEDATA) {
      f.dialogId_ = DIALOG_END;
      f.dialog_ = SubForm::Make_dialog(f.LT("引き継ぎ選手の選択を終了します"),
                                       SubForm::BUTTONSTR_HAI_IIE, 0);
      SubForm::apdat_->Push(f.dialog_);
    } else {
      CharacterData::Remove_new();
      f.Pop();
    }
  } else if (f.procType_ == CharaList::PROCTYPE_CHARALIST_TRAINING && SoftKey(AppData::SOFT_INFO)) {
    SubForm::apdat_->Push(CharaInfo::Open(current, CharaInfo::PROCTYPE_CHARAINFO_NORMAL));
  }
}

// ---- Drawing

constexpr FixedArray<const char*, 8> RANK_STR{"G", "F", "E", "D", "C", "B", "A", "S"};

// The money page's three columns, 50 pixels wide from the face to the row's end, with the trophy's
// room before the word of the last heading.
constexpr int MONEY_COLUMN_W = 50, SALARY_CENTRE = 79, POPULAR_CENTRE = 132, WON_CENTRE = 185;
constexpr int TROPHY_ICON_ROOM = 17;

// Where a value in the wide figures, 8 pixels each and right-aligned at `right`, begins.
int FiguresLeft(int right, int value) { return right - 8 * AppData::GetFig(value); }

}  // namespace

int CharaList::RankFigureSet(int64_t largest) {
  return AppData::GetFig(largest) <= 3 ? FIGURESET_WIDE : FIGURESET_SMALL;
}

// The wide figures' cells are 8 wide.
int CharaList::RankFigureWidth(int figureSet) { return figureSet == FIGURESET_WIDE ? 7 : 5; }

int CharaList::RankFigurePadding(int figureSet) { return figureSet == FIGURESET_WIDE ? -1 : 0; }

int CharaList::RankFiguresWidth(int figures, int figureSet) {
  return figures * RankFigureWidth(figureSet) - RankFigurePadding(figureSet);
}

int CharaList::RankFigureGap(int figureSet) { return figureSet == FIGURESET_WIDE ? 1 : 0; }

namespace {

// The width of a pair, the letter and the list's widest value.
int RankPairWidth(int64_t largest) {
  const int set = CharaList::RankFigureSet(largest);
  return CharaList::RANK_LETTER_W + CharaList::RankFigureGap(set) +
         CharaList::RankFiguresWidth(std::max(AppData::GetFig(largest), 1), set);
}

}  // namespace

int CharaList::RankColumnLeft(int column, int64_t largest) {
  const int pair = RankPairWidth(largest);
  const int room = RANK_ROW_RIGHT - RANK_FACE_RIGHT - RANK_COLUMNS * pair;
  int gap = room / RANK_COLUMNS, first = gap;
  if (gap < RANK_COLUMN_GAP) {
    gap = RANK_COLUMN_GAP;
    first = std::max(room - (RANK_COLUMNS - 1) * gap, RANK_FIRST_GAP);
  }
  return RANK_FACE_RIGHT + first + (pair + gap) * column;
}

int CharaList::RankFiguresLeft(int column, int64_t largest) {
  return RankColumnLeft(column, largest) + RANK_LETTER_W + RankFigureGap(RankFigureSet(largest));
}

int CharaList::RankPairLeft(int column, int64_t value, int64_t largest) {
  const int widest = std::max(AppData::GetFig(largest), 1);
  const int figures = std::clamp(AppData::GetFig(value), 1, widest);
  return RankColumnLeft(column, largest) +
         (widest - figures) * RankFigureWidth(RankFigureSet(largest));
}

int CharaList::RankColumnCentre(int column, int64_t largest) {
  return RankColumnLeft(column, largest) + RankPairWidth(largest) / 2;
}

namespace {

void DrawHeading(Graphics& g, const String& text, int x) {
  SubForm::DrawString_colorAndFontSize(g, text, x, 50, AppData::COLOR_YELLOW_BACKRED, 10,
                                       Graphics::ANCHOR_CENTER);
}

void DrawRow(SubForm& f, Graphics& g, CharacterData& c, int y, bool selected, int nameSize,
             int64_t largest) {
  const int figureSet = CharaList::RankFigureSet(largest);
  AppData& hub = *SubForm::apdat_;
  const int purpose = f.procType_;
  const bool named = f.page_ == 0 || purpose == CharaList::PROCTYPE_CHARALIST_TYPELIST ||
                     purpose == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY;
  if (named) {
    SubForm::DrawString_colorAndFittedSize(g, c.Get_name(0), NAME_X, y + 4, AppData::COLOR_BLACK,
                                           10, nameSize, Graphics::ANCHOR_LEFT);
  }
  if (purpose == CharaList::PROCTYPE_CHARALIST_TYPELIST) {
    for (int t = 0; t < CharacterData::EQUIP_TYPENUM; t++) {
      if (const Ptr<data::TypeData> type = c.Get_equipTypeData(t)) {
        type->Draw_icon(g, 129 + 16 * t, y + 2, false);
      } else {
        ItemData::Draw_notEquipIcon(g, 129 + 16 * t, y + 2);
      }
    }
    hub.DrawNumImage2(g, 3, c.Get_typeLearnNum(), 209, y + 6, 0, Graphics::ANCHOR_RIGHT);
    return;
  }
  if (purpose == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY) {
    g.SetColor(Rgb(169, 169, 169));
    g.DrawRect(PLAN_BOX_X, y + 1, PLAN_BOX_W, 17);
    g.SetColor(selected ? Rgb(209, 255, 240) : Rgb(255, 225, 246));
    g.FillRect(131, y + 2, 66, 16);
    const int policy = std::clamp(c.Get_practicePolicy(), 0, CharacterData::PRACTICEPOLICY_MAX - 1);
    // Every plan's name at one size, the one that the longest needs in the box, so that the
    // column keeps one size as the plans change.
    Vector<String> plans;
    for (const char* plan : CharacterData::PRACTICEPOLICY_NAME) plans.Add(f.LT(plan));
    const int planSize = SubForm::Get_strFitLen_fontSizeOfAll(g, plans, 10, 64, 7);
    SubForm::DrawString_colorAndFittedSize(g, plans[policy], 164, y + 4, AppData::COLOR_BLACK, 10,
                                           planSize, Graphics::ANCHOR_CENTER);
    // The arrows answer the chosen row's whole height and its parts beside the box: from the
    // names' room to the box, and from the box past the row's end to the list's right side.
    if (selected) {
      ArrowAreas(g, 122, 205, y + 1,
                 {PLAN_LEFT_FROM, PLAN_BOX_X, PLAN_BOX_X + PLAN_BOX_W, LIST_RIGHT, y, y + 20});
    }
    return;
  }
  switch (f.page_) {
    case 0: {
      const int hpMax = std::max(c.Get_gameHpMax(), 1);
      g.SetColor(Rgb(60, 60, 60));
      g.FillRect(HP_METER_X, y + 8, 50, 5);
      g.SetColor(Rgb(255, 200, 40));
      g.FillRect(HP_METER_X, y + 8,
                 static_cast<int>(50 * std::clamp<int64_t>(c.Get_gameHp(0), 0, hpMax) / hpMax), 5);
      const int w = c.Get_paramDraw(CharacterData::PARAMID_WEIGHT);
      const String kg = String::Of(w / 10) + "." + String::Of(w % 10) + "kg";
      SubForm::DrawString_colorAndFontSize(g, kg, 212, y + 4, AppData::COLOR_BLACK, 10,
                                           Graphics::ANCHOR_RIGHT);
      break;
    }
    case 1:
      for (int k = 0; k < static_cast<int>(PAGE1_PARAMS.size()); k++) {
        const int id = PAGE1_PARAMS[k];
        const int rank = std::clamp(c.Get_paramRank(id), 0, 7);
        const int64_t value = c.Get_param(id, 0);
        const int left = CharaList::RankPairLeft(k, value, largest);
        SubForm::DrawString_colorAndFontSize(g, RANK_STR[rank], left + CharaList::RANK_LETTER_W,
                                             y + 4, AppData::COLOR_BLUE, 8, Graphics::ANCHOR_RIGHT);
        // The small figures are the shorter: they stand on the wide ones' middle line.
        hub.DrawNumImage2(g, figureSet, value,
                          left + CharaList::RANK_LETTER_W + CharaList::RankFigureGap(figureSet),
                          y + (figureSet == CharaList::FIGURESET_WIDE ? 6 : 8),
                          CharaList::RankFigurePadding(figureSet), Graphics::ANCHOR_LEFT);
      }
      break;
    case 2:
      for (int t = 1; t <= 4; t++) {
        const int x = LEVEL_COLUMN_X + 44 * (t - 1);
        const int level = c.Get_attackType_lv(t);
        // "Lv" stands against its level, so that it is read with it and not with the one before.
        // A long level moves the column right rather than the plate left, which would bring the
        // first plate onto the face's hair.
        const int lvW = SubForm::Get_drawStrLvLen(true);
        const int right = std::max(x + 12, x - 9 + lvW + 2 + 8 * AppData::GetFig(level));
        SubForm::Draw_strLv(g, FiguresLeft(right, level) - 2, y + 6, Graphics::ANCHOR_RIGHT, false);
        hub.DrawNumImage2(g, 3, level, right, y + 6, 0, Graphics::ANCHOR_RIGHT);
      }
      break;
    case 3:
      for (int i = 0; i < CharacterData::EQUIP_NUM; i++) {
        if (const Ptr<ItemData> item = c.Get_equipData(i, 0)) {
          item->Draw_icon(g, GEAR_X + 16 * i, y + 2, false, false);
        } else {
          ItemData::Draw_notEquipIcon(g, GEAR_X + 16 * i, y + 2);
        }
      }
      for (int t = 0; t < CharacterData::EQUIP_TYPENUM; t++) {
        if (const Ptr<data::TypeData> type = c.Get_equipTypeData(t)) {
          type->Draw_icon(g, 143 + 16 * t, y + 2, false);
        } else {
          ItemData::Draw_notEquipIcon(g, 143 + 16 * t, y + 2);
        }
      }
      break;
    default:
      hub.Draw_money2(g, SALARY_CENTRE, y + 6, c.Get_salary(), 2, Graphics::ANCHOR_CENTER, 0);
      hub.DrawNumImageComma2(g, 3, c.Get_popular(), POPULAR_CENTRE, y + 6, 0, 0,
                             Graphics::ANCHOR_CENTER);
      hub.DrawNumImage2(g, 3, c.paramI_[CharacterData::PARAMI_TOURNAMENT_VICTORYNUM], WON_CENTRE,
                        y + 6, 0, Graphics::ANCHOR_CENTER);
      break;
  }
}

void Draw_type_charaList(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  AppData& hub = *SubForm::apdat_;
  const int purpose = f.procType_;
  String title;
  if (purpose == CharaList::PROCTYPE_CHARALIST_TYPELIST) {
    title = f.LT("タイプ習得");
  } else if (purpose == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY) {
    title = f.LT("練習方針の変更");
  } else {
    title = f.LT("選手一覧") + " " + String::Of(f.page_ + 1) + "/" + String::Of(CHARALIST_PAGENUM);
  }
  hub.Draw_window_wrestling(g, 216, 192, title, 21, 0);
  // The whole list shares one figure size, so that it neither changes as the list scrolls nor
  // differs from row to row.
  int64_t largest = 0;
  for (int i = 0; i < s.list.Size(); i++) {
    for (const int id : PAGE1_PARAMS)
      largest = std::max<int64_t>(largest, s.list[i]->Get_param(id, 0));
  }
  if (PageCount(f) > 1) f.Draw_titleBarArrow_new(g, 216, 192, 0, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  if (purpose == CharaList::PROCTYPE_CHARALIST_TYPELIST) {
    // Over the three type slots: the types the wrestler has on, not the items worn.
    DrawHeading(g, f.LT_sense("装備", "タイプ"), 153);
    DrawHeading(g, f.LT("習得数"), 197);
  } else if (purpose == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY) {
    DrawHeading(g, f.LT("練習方針"), 164);
  } else {
    switch (f.page_) {
      case 0:
        // Made to stand before a gauge, the label is small for a heading beside texts of size
        // 10: here it is drawn at twice its size, level with the weight's heading beside it.
        SubForm::Draw_strHp(g, HP_METER_X + 25, HP_HEADING_Y, Graphics::ANCHOR_CENTER,
                            HP_HEADING_SCALE);
        DrawHeading(g, f.LT("体重"), 193);
        break;
      case 1:
        for (int k = 0; k < static_cast<int>(PAGE1_PARAMS.size()); k++) {
          CharacterData::Draw_paramIcon(g, CharaList::RankColumnCentre(k, largest), 46,
                                        PAGE1_PARAMS[k], Graphics::ANCHOR_CENTER, false);
        }
        break;
      case 2:
        for (int t = 1; t <= 4; t++) {
          data::ActionData::Draw_categoryIcon(g, LEVEL_COLUMN_X + 44 * (t - 1), 46,
                                              Graphics::ANCHOR_CENTER, t);
        }
        break;
      case 3:
        DrawHeading(g, f.LT("装備"), 87);
        // The three slots hold the types the wrestler has on, which may be fewer than he has
        // learned.
        DrawHeading(g, f.LT_sense("タイプ", "装備"), 167);
        break;
      default: {
        // Salary, popularity and tournaments won: each heading stands centred over its own
        // column, and the figures are centred under it. The last counts titles, not money: its
        // word says so where the language would read it as the fight money taken. The three share
        // one size, the largest at which each fits its column. The columns meet, so each heading
        // keeps off both ends of its own: two that filled theirs stood a space apart and read as
        // one phrase ("Salary/mo Popularity").
        const String salary = f.LT("給料/月"), popular = f.LT("人気"),
                     won = f.LT_sense("獲得", "選手一覧");
        constexpr int HEADING_ROOM = MONEY_COLUMN_W - 8;
        const int size = std::min(
            {SubForm::Get_strFitLen_fontSize(g, salary, 10, HEADING_ROOM, 7),
             SubForm::Get_strFitLen_fontSize(g, popular, 10, HEADING_ROOM, 7),
             SubForm::Get_strFitLen_fontSize(g, won, 10, HEADING_ROOM - TROPHY_ICON_ROOM, 7)});
        const int rise = (10 - size) / 2;
        SubForm::DrawString_colorAndFontSize(g, salary, SALARY_CENTRE, 50 + rise,
                                             AppData::COLOR_YELLOW_BACKRED, size,
                                             Graphics::ANCHOR_CENTER);
        SubForm::DrawString_colorAndFontSize(g, popular, POPULAR_CENTRE, 50 + rise,
                                             AppData::COLOR_YELLOW_BACKRED, size,
                                             Graphics::ANCHOR_CENTER);
        // The victory trophy stands before its word, the two centred together.
        const int left = WON_CENTRE - (TROPHY_ICON_ROOM + SubForm::Get_strLen(g, won, size)) / 2;
        if (const auto trophy = data::ItemData::data_victoryTrophy) {
          trophy->Draw_icon(g, left, 45, false, false);
        }
        SubForm::DrawString_colorAndFontSize(g, won, left + TROPHY_ICON_ROOM, 50 + rise,
                                             AppData::COLOR_YELLOW_BACKRED, size,
                                             Graphics::ANCHOR_LEFT);
        break;
      }
    }
  }
  const int n = s.list.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The names of the whole list share one size, the one that the longest needs in its room,
  // so that a long name neither stands small among the others nor changes size as the list
  // scrolls.
  Vector<String> names;
  for (int i = 0; i < n; i++) names.Add(s.list[i]->Get_name(0));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, NAME_ROOM, 7);
  for (int row = 0; row < ROWS && f.scrollValue_ + row < n; row++) {
    const int index = f.scrollValue_ + row;
    CharacterData& c = *s.list[index];
    const int y = 66 + 20 * row;
    const bool selected = index == f.select_;
    ListRow(f, g, 20, y, 192, 20, index, selected, 64, 127, false);
    c.Draw_faceIcon2(g, FACE_X, y + 2, 2, 0, 0, 0, true);
    // The new mark hangs over the face's top left corner, clear of the cursor, and leaves the
    // face itself to be seen.
    if (c.Is_new()) SubForm::Draw_newMark(g, FACE_X - 10, y - 2, f.frame2_, Graphics::ANCHOR_LEFT);
    // The hand is placed from the face, the row's first picture.
    if (selected) ListCursor(f, g, FACE_X - 4, y, 20);
    DrawRow(f, g, c, y, selected, nameSize, largest);
  }
  f.Draw_scrollBar(g, SCROLLBAR_X, 66, 127, std::max(n - 1, 0), ROWS);
  String help = f.LT("選手を選択してください");
  if (purpose == CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY && n > 0) {
    const int policy = std::clamp(s.list[std::clamp(f.select_, 0, n - 1)]->Get_practicePolicy(), 0,
                                  CharacterData::PRACTICEPOLICY_MAX - 1);
    help = f.LT(CharacterData::PRACTICEPOLICY_EXPLAIN[policy]);
  } else if (purpose == CharaList::PROCTYPE_CHARALIST_CONTINUEDATA) {
    help = f.LT("引き継ぐ選手を選択してください");
  } else if (purpose == CharaList::PROCTYPE_CHARALIST_MYROOM && !f.tenant_) {
    help = f.LT("選手の部屋を設定してあげましょう！");
  }
  Text(g, help, 120, 198, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 183);
}

}  // namespace

Ref<SubForm> CharaList::Open(int procType) {
  const Ref<SubForm> list = MakeRef<SubForm>(SubForm::TYPE_CHARA_LIST);
  list->procType_ = procType;
  return list;
}

Ref<SubForm> CharaList::OpenMatchEntry(int slot, int format) {
  const Ref<SubForm> list = Open(CharaList::PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM);
  list->value1_ = slot;
  list->value2_ = format;
  return list;
}

Ref<SubForm> CharaList::OpenTraining(int slot) {
  const Ref<SubForm> list = Open(CharaList::PROCTYPE_CHARALIST_TRAINING);
  list->value1_ = slot;
  return list;
}

Ref<SubForm> CharaList::OpenMyRoom(const Ref<game::Tenant>& room) {
  const Ref<SubForm> list = Open(CharaList::PROCTYPE_CHARALIST_MYROOM);
  list->tenant_ = room;
  return list;
}

namespace subform {
extern const ScreenOps kCharaList{Init_type_charaList, Draw_type_charaList, Update_type_charaList};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenRoomAssignment(Ref<game::Tenant> room) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_CHARA_LIST);
  window->procType_ = form::CharaList::PROCTYPE_CHARALIST_MYROOM;
  window->tenant_ = room;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
