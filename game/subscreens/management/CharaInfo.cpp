// The wrestler information screen (type 65): one wrestler's parameters, moves, equipment, types
// and skills in five sections, from which the pages that change the wrestler open; and the
// common top of name, HP and parameters that the equipment and type pages share.
#include "game/subscreens/management/CharaInfo.h"

#include <algorithm>
#include <iterator>

#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/MoveList.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using data::TypeData;
using game::Character2;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// A slot's first tap chooses it, so that "Remove" can act on it; a tap on the chosen slot opens it.
constexpr int SLOT_TOUCH = 5 | pivra::morla::surface::TouchOption::FLAG_MARKER;

constexpr int SECTIONS = 5;
// How far the dark name and HP bar keeps from either side of the window's full width.
constexpr int HEADER_INSET = 3;
// The HP fraction's right end and the growth arrow after it: the arrow, 9 pixels wide, ends
// inside the dark bar, clear of the window's frame beside it.
constexpr int HP_RIGHT = 213, HP_ARROW_X = 221;
constexpr int WORKI_CI_SAVE_SCROLLVALUE = 0, WORKI_CI_TYPE_SAVESELECT = 1, WORKI_CI_SAVE_PAGE = 2,
              WORKI_CI_MAX = 3;
constexpr int SE_REMOVE = 3;
constexpr FixedArray<int, 5> BUTTON_ITEM{0, 2, 4, 3, 0};
constexpr FixedArray<const char*, 8> RANK_STR{"G", "F", "E", "D", "C", "B", "A", "S"};

struct State {
  // The paging list: figures in mode 0 (from the town), wrestlers in mode 4.
  Vector<Ref<Character2>> figures;
  Vector<Ptr<CharacterData>> members;
};

int Mode(const SubForm& f) { return f.procType_; }
bool FullModes(const SubForm& f) {
  return Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_NORMAL ||
         Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST;
}
int PageCount(SubForm& f) {
  State& s = f.Local<State>();
  return Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_NORMAL ? s.figures.Size() : s.members.Size();
}

void SetSoftKeys(SubForm& f) {
  const auto& ids = CharaInfo::CI_SOFT_LABELID[std::clamp(f.scrollValue_, 0, SECTIONS - 1)];
  f.SetSoftLabel(AppData::softLabels_[ids[0]], AppData::softLabels_[ids[1]], nullptr, nullptr);
}

}  // namespace

void CharaInfo::Refresh_charaFigures(const Ptr<CharacterData>& chara) {
  const Vector<Ref<Character2>>& list = SubForm::apdat_->charaList_;
  for (int i = 0; i < list.Size(); i++) {
    if (list[i] && list[i]->Is_objTypeChara() && list[i]->Get_characterData() == chara) {
      list[i]->Proc_updateImgInfo(0);
    }
  }
}

bool CharaInfo::Remove_equip(const Ptr<CharacterData>& chara, int slot) {
  CharacterData& c = *chara;
  const Ptr<ItemData> item = c.Get_equipData(slot, 0);
  // A full held count could not take the unit back, so it stays on.
  if (!item || item->Get_haveNum() >= ItemData::HAVE_NUM_MAX) return false;
  item->Add_haveNum(1);
  c.Set_equip(slot, -1, 0);
  c.Update_equipMask(0);
  Refresh_charaFigures(chara);
  return true;
}

namespace {

void Init_type_chara_info(SubForm& f) {
  State& s = f.Local<State>();
  if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_NORMAL && f.chara_) {
    const Vector<Ref<Character2>>& list = SubForm::apdat_->charaList_;
    for (int i = 0; i < list.Size(); i++) {
      if (list[i] && list[i]->Is_objTypeChara()) s.figures.Add(list[i]);
    }
    int index = s.figures.IndexOf(f.chara_);
    if (index < 0) {
      s.figures.Add(f.chara_);
      index = s.figures.Size() - 1;
    }
    f.page_ = index;
  }
  if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST) {
    const Vector<Ptr<CharacterData>>& members = SubForm::udat_->memberPlayerDataList_;
    for (int i = 0; i < members.Size(); i++) {
      if (members[i]) s.members.Add(members[i]);
    }
    f.page_ = std::max(s.members.IndexOf(f.charaData_), 0);
  }
  switch (Mode(f)) {
    case CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP:
    case CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP_CONFIRM:
      f.scrollValue_ = CharaInfo::CI_SC_2_EQUIP;
      break;
    case CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP: f.scrollValue_ = CharaInfo::CI_SC_3_TYPE; break;
    default: f.scrollValue_ = CharaInfo::CI_SC_0_PARAM; break;
  }
  f.select_ = 0;
  f.workI_ = Array<int>(WORKI_CI_MAX);
  f.workI_[WORKI_CI_SAVE_SCROLLVALUE] = f.scrollValue_;
  f.workI_[WORKI_CI_SAVE_PAGE] = f.page_;
  SetSoftKeys(f);
}

void LoadPage(SubForm& f) {
  State& s = f.Local<State>();
  if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_NORMAL) {
    if (f.page_ < s.figures.Size()) {
      f.chara_ = s.figures[f.page_];
      f.charaData_ = f.chara_->Get_characterData();
    }
  } else if (f.page_ < s.members.Size()) {
    f.charaData_ = s.members[f.page_];
  }
  f.workI_[WORKI_CI_SAVE_PAGE] = f.page_;
}

void Paging(SubForm& f) {
  const int n = PageCount(f);
  if (n <= 1) return;
  const bool left = Repeat(f, KeyBits::KEY_LEFT);
  const bool right = !left && Repeat(f, KeyBits::KEY_RIGHT);
  const bool onTypeSlot = f.scrollValue_ == CharaInfo::CI_SC_3_TYPE && f.select_ <= 2;
  if (left && (!onTypeSlot || f.select_ == 0)) f.page_ = Wrap(f.page_, -1, n);
  if (right && (!onTypeSlot || f.select_ == 2)) f.page_ = Wrap(f.page_, 1, n);
  f.page_ = std::clamp(f.page_, 0, n - 1);
  if (f.page_ != f.workI_[WORKI_CI_SAVE_PAGE]) LoadPage(f);
}

void UpDown(SubForm& f) {
  const bool up = Repeat(f, KeyBits::KEY_UP);
  const bool down = !up && Repeat(f, KeyBits::KEY_DOWN);
  int& sel = f.select_;
  int& sec = f.scrollValue_;
  const bool full = FullModes(f);
  switch (sec) {
    case CharaInfo::CI_SC_0_PARAM:
      if (!full) break;
      if (up) sec = CharaInfo::CI_SC_4_SKILL;
      if (down) sec = CharaInfo::CI_SC_1_ACTION;
      break;
    case CharaInfo::CI_SC_1_ACTION:
      if (up) sel == 0 ? void(sec = CharaInfo::CI_SC_0_PARAM) : void(sel--);
      if (down) sel == 2 ? void(sec = CharaInfo::CI_SC_2_EQUIP) : void(sel++);
      break;
    case CharaInfo::CI_SC_2_EQUIP:
      if (!full) {
        if (up) sel = Wrap(sel, -1, 5);
        if (down) sel = Wrap(sel, 1, 5);
      } else {
        if (up) sel == 0 ? void(sec = CharaInfo::CI_SC_1_ACTION) : void(sel--);
        if (down) sel == 4 ? void(sec = CharaInfo::CI_SC_3_TYPE) : void(sel++);
      }
      break;
    case CharaInfo::CI_SC_3_TYPE: {
      int& saved = f.workI_[WORKI_CI_TYPE_SAVESELECT];
      if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP) {
        if (up || down) {
          if (sel <= 2) {
            saved = sel;
            sel = 3;
          } else {
            sel = saved;
          }
        }
      } else if (sel == 3) {
        if (up) sel = saved;
        if (down) sec = CharaInfo::CI_SC_4_SKILL;
      } else {
        if (up) {
          saved = sel;
          sec = CharaInfo::CI_SC_2_EQUIP;
        } else if (down) {
          saved = sel;
          sel = 3;
        }
      }
      if (!up && !down && sel <= 2 && sec == CharaInfo::CI_SC_3_TYPE) {
        if (Repeat(f, KeyBits::KEY_LEFT)) sel = Wrap(sel, -1, 3);
        if (Repeat(f, KeyBits::KEY_RIGHT)) sel = Wrap(sel, 1, 3);
      }
      break;
    }
    default:
      if (!full) break;
      if (up) sec = CharaInfo::CI_SC_3_TYPE;
      if (down) sec = CharaInfo::CI_SC_0_PARAM;
      break;
  }
}

void SectionChange(SubForm& f) {
  int& old = f.workI_[WORKI_CI_SAVE_SCROLLVALUE];
  const int sec = f.scrollValue_ = std::clamp(f.scrollValue_, 0, SECTIONS - 1);
  if (sec == old) return;
  f.select_ = 0;
  if (sec == CharaInfo::CI_SC_3_TYPE && old == CharaInfo::CI_SC_4_SKILL) f.select_ = 3;
  if (sec == CharaInfo::CI_SC_3_TYPE && old == CharaInfo::CI_SC_2_EQUIP) {
    f.select_ = std::clamp(f.workI_[WORKI_CI_TYPE_SAVESELECT], 0, 2);
  }
  if (sec == CharaInfo::CI_SC_2_EQUIP && old == CharaInfo::CI_SC_3_TYPE) f.select_ = 4;
  if (sec == CharaInfo::CI_SC_1_ACTION && old == CharaInfo::CI_SC_2_EQUIP) f.select_ = 2;
  SetSoftKeys(f);
  old = sec;
}

Ref<SubForm> Open(SubForm& f, int type) {
  const auto screen = MakeRef<SubForm>(type);
  screen->charaData_ = f.charaData_;
  SubForm::apdat_->Push(screen);
  return screen;
}

void Select(SubForm& f) {
  const int sec = f.scrollValue_;
  const bool onButton = f.select_ == BUTTON_ITEM[sec];
  if (sec == CharaInfo::CI_SC_0_PARAM ||
      (FullModes(f) && onButton && sec <= CharaInfo::CI_SC_3_TYPE)) {
    Open(f, SubForm::TYPE_CHARA_INFO_DIRECT);
    return;
  }
  switch (sec) {
    case CharaInfo::CI_SC_1_ACTION: {
      SubForm::apdat_->Push(MoveList::OpenFinisher(f.charaData_, f.select_));
      return;
    }
    case CharaInfo::CI_SC_2_EQUIP:
      if (!onButton) {
        Open(f, SubForm::TYPE_CHARA_INFO_S2_EQUIPLIST)->value1_ = f.select_;
      } else if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP) {
        SubForm::apdat_->Push(ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, f.charaData_));
      } else if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP_CONFIRM) {
        f.Pop();
      }
      return;
    case CharaInfo::CI_SC_3_TYPE:
      if (!onButton) {
        Open(f, SubForm::TYPE_CHARA_INFO_S3_TYPELIST)->value1_ = f.select_;
      } else if (Mode(f) == CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP) {
        Open(f, SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_LIST);
      }
      return;
    default: Open(f, SubForm::TYPE_CHARA_INFO_S4_SKILLLIST2); return;
  }
}

void Remove(SubForm& f) {
  CharacterData& c = *f.charaData_;
  bool removed = false;
  switch (f.scrollValue_) {
    case CharaInfo::CI_SC_1_ACTION:
      if (f.select_ <= 1 && c.Get_finishActionData(f.select_)) {
        c.Set_finishActionData(f.select_, -1);
        removed = true;
      }
      break;
    case CharaInfo::CI_SC_2_EQUIP:
      if (f.select_ <= 3) removed = CharaInfo::Remove_equip(f.charaData_, f.select_);
      break;
    case CharaInfo::CI_SC_3_TYPE:
      if (f.select_ <= 2 && c.Get_equipTypeData(f.select_)) {
        c.Set_equipTypeData(f.select_, -1);
        removed = true;
      }
      break;
    default: break;
  }
  if (removed) SubForm::apdat_->PlaySe(SE_REMOVE);
}

// Whether the chosen slot holds what "Remove" takes off: a finisher, a piece of gear or a type.
bool Removable(const SubForm& f) {
  const CharacterData& c = *f.charaData_;
  switch (f.scrollValue_) {
    case CharaInfo::CI_SC_1_ACTION: return f.select_ <= 1 && c.Get_finishActionData(f.select_);
    case CharaInfo::CI_SC_2_EQUIP: return f.select_ <= 3 && c.Get_equipData(f.select_, 0);
    case CharaInfo::CI_SC_3_TYPE: return f.select_ <= 2 && c.Get_equipTypeData(f.select_);
    default: return false;
  }
}

// "Remove" is offered only over a slot that holds something: over an empty one it did nothing.
void UpdateRemoveLabel(SubForm& f) {
  const auto& ids = CharaInfo::CI_SOFT_LABELID[std::clamp(f.scrollValue_, 0, SECTIONS - 1)];
  if (ids[0] != AppData::SOFT_REMOVE) return;
  const String left =
      AppData::softLabels_[Removable(f) ? AppData::SOFT_REMOVE : AppData::SOFT_NONE];
  if (f.GetLeftSoftLabel() != left) f.SetSoftLabel(left, f.GetRightSoftLabel());
}

void Update_type_chara_info(SubForm& f) {
  if (!f.charaData_) {
    f.Pop();
    return;
  }
  Paging(f);
  UpDown(f);
  SectionChange(f);
  UpdateRemoveLabel(f);
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Select(f);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  } else if (SoftKey(AppData::SOFT_REMOVE)) {
    Remove(f);
  }
}

// ---- Drawing

void DrawHeader(SubForm& f, Graphics& g, CharacterData& c) {
  // The bar stands inside the window's side frames, which a bar of the window's full width covers.
  g.SetColor(Rgb(61, 61, 61));
  g.FillRect(2 + HEADER_INSET, 25, 236 - 2 * HEADER_INSET, 21);
  c.Draw_faceIcon2(g, 6, 27, 2, 0, 0, 0, true);
  Text(g, c.Get_name(0), 26, 31, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 66);
  // The "HP" mark and a bare meter: the figures are the fraction's alone, not written twice.
  f.Draw_strHp(g, 100, 31, Graphics::ANCHOR_LEFT);
  UserData::Draw_meter(g, 100 + SubForm::Get_drawStrHpLen() + 4, 33, 34,
                       Array<int>{c.Get_gameHpRate(0)});
  // White, as the name on the same dark bar: black figures there could hardly be read.
  Fraction(g, c.Get_gameHp(0), c.Get_gameHpMax(), 234 - HEADER_INSET, 31 - 1,
           Graphics::ANCHOR_RIGHT, AppData::COLOR_WHITE);
}

void DrawSectionBar(Graphics& g, const String& title) {
  g.SetColor(Rgb(151, 151, 151));
  g.FillRect(7, 90, 218, 16);
  if (title) Text(g, title, 116, 92, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 200);
}

// The small kana, which cling to the letter before them.
constexpr char16_t SMALL_KANA[] = {u'ぁ', u'ぃ', u'ぅ', u'ぇ', u'ぉ', u'っ', u'ゃ', u'ゅ',
                                   u'ょ', u'ゎ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ッ',
                                   u'ャ', u'ュ', u'ョ', u'ヮ', u'ヵ', u'ヶ'};

// Where a favourite's name is cut in two lines: at the space that leaves the longer line
// shortest; in a name without spaces, where hiragana, katakana and kanji meet, as between the
// words of "ちゃんこカレー", else between any two letters, but never before a mark, a small kana or
// a long vowel, which belong to the letter before them. -1 when no break lets both lines fit.
int FavouriteNameBreak(Graphics& g, const String& name, int size, int room) {
  const bool spaced = name.Contains(u' ');
  const auto clings = [](char16_t c) {
    return c == u'ー' || c == u'ｰ' || c == u'ﾞ' || c == u'ﾟ' || (c >= u'ｧ' && c <= u'ｯ') ||
           std::ranges::find(SMALL_KANA, c) != std::end(SMALL_KANA);
  };
  const auto script = [](char16_t c) {
    if (c >= 0x3040 && c < 0x30A0) return 1;
    if ((c >= 0x30A0 && c < 0x3100) || (c >= 0xFF66 && c < 0xFFA0)) return 2;
    if (c >= 0x4E00 && c < 0xA000) return 3;
    return 0;
  };
  int best = -1, bestWidth = room + 1;
  bool bestAtSeam = false;
  for (int i = 1; i < name.Length(); i++) {
    if (spaced ? name[i] != u' ' : clings(name[i])) continue;
    const int width = std::max(SubForm::Get_strLen(g, name.Substring(0, i), size),
                               SubForm::Get_strLen(g, name.Substring(spaced ? i + 1 : i), size));
    const bool seam = !spaced && script(name[i - 1]) != script(name[i]);
    if (width > room || (bestAtSeam && !seam)) continue;
    if ((seam && !bestAtSeam) || width < bestWidth) {
      best = i;
      bestWidth = width;
      bestAtSeam = seam;
    }
  }
  return best;
}

// The favourite's name has the room from its icon to the parameters' panel, and a name that one
// line of it cannot hold takes two at the row's size, between the weight and the salary, rather
// than reading smaller than a shorter one on another wrestler's page.
void DrawFavouriteName(Graphics& g, const String& name) {
  constexpr int X = 62, Y = 118, SIZE = 10;
  constexpr int ROOM = 112 - 3 - X;  // three pixels short of the panel
  const int cut =
      SubForm::Get_strLen(g, name, SIZE) <= ROOM ? -1 : FavouriteNameBreak(g, name, SIZE, ROOM);
  if (cut < 0) {
    Text(g, name, X, Y, AppData::COLOR_BLACK, SIZE, Graphics::ANCHOR_LEFT, ROOM);
    return;
  }
  const int rest = name[cut] == u' ' ? cut + 1 : cut;
  SubForm::DrawString_colorAndFontSize(g, name.Substring(0, cut), X, Y - 7, AppData::COLOR_BLACK,
                                       SIZE, Graphics::ANCHOR_LEFT);
  SubForm::DrawString_colorAndFontSize(g, name.Substring(rest), X, Y + 4, AppData::COLOR_BLACK,
                                       SIZE, Graphics::ANCHOR_LEFT);
}

void Draw_type_chara_info_scroll0_param(SubForm& f, Graphics& g, CharacterData& c) {
  AppData& hub = *SubForm::apdat_;
  g.SetColor(Rgb(219, 219, 219));
  g.FillRect(7, 90, 218, 102);
  const int w = c.Get_paramDraw(CharacterData::PARAMID_WEIGHT);
  // The row labels share one size, the largest at which each fits before what its row shows.
  const String weight = f.LT("体重"), likes = f.LT("好物"), salary = f.LT("給料/月"),
               gear = f.LT("装備");
  const int labelSize = SubForm::Get_strFitLen_fontSizeOfAll(
      g, {{weight, 45}, {likes, 30}, {salary, 50}, {gear, 27}}, 10, 7);
  const auto label = [&](const String& text, int y, int color) {
    SubForm::DrawString_colorAndFontSize(g, text, 12, y + (10 - labelSize) / 2, color, labelSize,
                                         Graphics::ANCHOR_LEFT);
  };
  label(weight, 98, AppData::COLOR_BLACK);
  Text(g, String::Of(w / 10) + "." + String::Of(w % 10) + "kg", 100, 98, AppData::COLOR_BLACK, 10,
       Graphics::ANCHOR_RIGHT, 55);
  label(likes, 118, AppData::COLOR_BLACK);
  const auto& items = hub.itemData_;
  if (c.favorItemDataId_ >= 0 && c.favorItemDataId_ < items.Length() && items[c.favorItemDataId_]) {
    items[c.favorItemDataId_]->Draw_icon(g, 44, 114, false, false);
    DrawFavouriteName(g, items[c.favorItemDataId_]->Get_name());
  }
  label(salary, 138, AppData::COLOR_BLUE);
  hub.Draw_money2(g, 106, 138, c.Get_salary(), 2, Graphics::ANCHOR_RIGHT, 0);
  label(gear, 162, AppData::COLOR_BLACK);
  for (int i = 0; i < CharacterData::EQUIP_NUM; i++) {
    if (const Ptr<ItemData> item = c.Get_equipData(i, 0)) {
      item->Draw_icon(g, 40 + 17 * i, 158, false, false);
    } else {
      ItemData::Draw_notEquipIcon(g, 40 + 17 * i, 158);
    }
  }
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(112, 94, 110, 94);
  constexpr FixedArray<int, 5> PARAMS{1, 3, 4, 5, 6};
  // The names of one column share one size, the largest at which the longest fits its room.
  constexpr int NAME_W = 30;
  int nameSize = 8;
  for (const int id : PARAMS) {
    nameSize = std::min(nameSize, SubForm::Get_strFitLen_fontSize(
                                      g, f.LT(CharacterData::PARAM_NAME[id]), 8, NAME_W, 6));
  }
  nameSize = std::max(nameSize, 6);
  for (int k = 0; k < 5; k++) {
    const int id = PARAMS[k];
    const int y = 99 + 17 * k;
    // The rows stand 17 pixels apart, room for the parameters' full icons: at seven pixels the
    // bolt, the dumbbell and the book could not be told apart. The names keep two pixels from the
    // icons, whose ink (the dumbbell's) reaches their pictures' right edge.
    CharacterData::Draw_paramIcon(g, 113, y - 4, id, Graphics::ANCHOR_LEFT, false);
    SubForm::DrawString_colorAndFontSize(g, f.LT(CharacterData::PARAM_NAME[id]), 131,
                                         y + (8 - nameSize) / 2, Rgb(88, 88, 88), nameSize,
                                         Graphics::ANCHOR_LEFT);
    const int eva = std::clamp(c.Get_paramEva(id), 0, 1000);
    g.SetColor(Rgb(200, 200, 200));
    g.FillRect(164, y + 3, 18, 4);
    g.SetColor(Rgb(255, 150, 40));
    g.FillRect(164, y + 3, 18 * eva / 1000, 4);
    SubForm::DrawString_colorAndFontSize(g, RANK_STR[std::clamp(c.Get_paramRank(id), 0, 7)], 190, y,
                                         AppData::COLOR_BLUE, 8, Graphics::ANCHOR_CENTER);
    hub.DrawNumImage2(g, 3, c.Get_param(id, 0), 220, y + 1, 0, Graphics::ANCHOR_RIGHT);
  }
}

void Draw_type_chara_info_scroll1_action(SubForm& f, Graphics& g, CharacterData& c) {
  AppData& hub = *SubForm::apdat_;
  DrawSectionBar(g, f.LT("技レベル"));
  // The four names share one size, the one that the longest needs.
  Vector<String> names;
  for (int t = 1; t <= 4; t++) names.Add(f.LT(data::ActionData::ATTACKTYPE_NAME[t]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 36, 7);
  for (int t = 1; t <= 4; t++) {
    const int col = (t - 1) / 2, row = (t - 1) % 2;
    const int x = 10 + 108 * col, y = 110 + 20 * row;
    const auto& rgb = data::ActionData::ATTACKTYPE_BACK_COLOR2[t];
    g.SetColor(Rgb(rgb[0], rgb[1], rgb[2]));
    g.FillRect(x, y, 104, 17);
    SubForm::DrawString_colorAndFittedSize(g, names[t - 1], x + 4, y + 3, AppData::COLOR_WHITE, 10,
                                           nameSize, Graphics::ANCHOR_LEFT);
    SubForm::Draw_strLv(g, x + 44, y + 4, Graphics::ANCHOR_LEFT, true);
    hub.DrawNumImage2(g, 3, c.Get_attackType_lv(t), x + 70, y + 4, 0, Graphics::ANCHOR_RIGHT);
    g.SetColor(Rgb(40, 40, 40));
    g.FillRect(x + 74, y + 6, 26, 5);
    g.SetColor(Rgb(30, 245, 25));
    g.FillRect(x + 74, y + 6, 26 * std::clamp(c.Get_attackType_rate(t), 0, 100) / 100, 5);
  }
  g.SetColor(Rgb(219, 219, 219));
  g.FillRect(7, 152, 218, 40);
  for (int slot = 0; slot < 2; slot++) {
    const int y = 155 + 18 * slot;
    g.SetColor(Rgb(176, 0, 0));
    g.FillRect(10, y, 60, 16);
    Text(g, f.LT("ﾌｨﾆｯｼｭ技<0>", slot + 1), 40, y + 3, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_CENTER, 58);
    const bool selected = f.select_ == slot;
    g.SetColor(selected ? AppData::COLOR_SELECTRECT : AppData::COLOR_WHITE);
    g.FillRect(72, y, 150, 16);
    const Ptr<data::ActionData> move = c.Get_finishActionData(slot);
    Text(g, move ? f.LT(move->name_) : String("- - -"), 147, y + 3, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_CENTER, 144);
    f.AddScrollListTouch(g, 72, y, 150, 16, 0, 240, slot, SLOT_TOUCH);
  }
}

// The box of an equipped item's explanation, right of its name; the item's icon, far enough into
// the row to leave the hand room inside the white box's grey edge, and its name.
constexpr int EQUIP_BOX_X = 116, EQUIP_BOX_W = 104, EQUIP_ICON_X = 29, EQUIP_NAME_X = 47;

void Draw_type_chara_info_scroll2_equip(SubForm& f, Graphics& g, CharacterData& c) {
  DrawSectionBar(g, f.LT("装備"));
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(7, 106, 218, 86);
  for (int i = 0; i < CharacterData::EQUIP_NUM; i++) {
    const int y = 114 + 18 * i;
    if (f.select_ == i) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(9, y - 2, 214, 18);
      // Under a message, such as the one that tells no gear is held, the message's hand is the
      // one that counts: the slot's waits, as the item list's does.
      // The hand stands two pixels clear of the white box's grey edge at the outer step of its
      // bob, its tip four pixels short of the icon.
      if (SubForm::apdat_->IsTopForm(&f))
        SubForm::Draw_cursor(g, EQUIP_ICON_X - 1, y + 7, f.frame2_);
    }
    const Ptr<ItemData> item = c.Get_equipData(i, 0);
    if (item) {
      item->Draw_icon(g, EQUIP_ICON_X, y - 1, false, false);
    } else {
      ItemData::Draw_notEquipIcon(g, EQUIP_ICON_X, y - 1);
    }
    // The name has the room up to the explanation's box: in 52 pixels "Protein Shake" stood two
    // sizes smaller than the "---" of the empty slots under it.
    Text(g, item ? item->Get_name() : String("---"), EQUIP_NAME_X, y + 2, AppData::COLOR_BLACK, 10,
         Graphics::ANCHOR_LEFT, EQUIP_BOX_X - 2 - EQUIP_NAME_X);
    // The explanation's box stands only beside an item: beside "---" it was a blank bar that said
    // nothing. An item with no words of its own, as most goods are, shows there what it raises,
    // as the shop's foot does: its words alone left the box empty.
    if (item) {
      g.SetColor(Rgb(235, 235, 235));
      g.FillRect(EQUIP_BOX_X, y - 1, EQUIP_BOX_W, 15);
      if (item->explain_ && !item->explain_.IsEmpty()) {
        Text(g, item->explain_, EQUIP_BOX_X + 2, y + 2, AppData::COLOR_BLACK, 8,
             Graphics::ANCHOR_LEFT, EQUIP_BOX_W - 2);
      } else {
        item->Draw_itemExplain(g, EQUIP_BOX_X + EQUIP_BOX_W / 2, y - 1);
      }
    }
    f.AddScrollListTouch(g, 9, y - 2, 214, 18, 0, 240, i, SLOT_TOUCH);
  }
}

void Draw_type_chara_info_scroll3_type(SubForm& f, Graphics& g, CharacterData& c) {
  DrawSectionBar(g, f.LT("タイプ"));
  bool newMarked = false;
  for (int slot = 0; slot < CharacterData::EQUIP_TYPENUM; slot++) {
    const int x = 9 + 71 * slot, y = 108;
    g.SetColor(Rgb(90, 90, 120));
    g.FillRect(x, y, 68, 82);
    if (f.select_ == slot) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.DrawRect(x - 1, y - 1, 69, 83);
    }
    const Ptr<TypeData> type = c.Get_equipTypeData(slot);
    if (type) {
      type->Draw_icon(g, x + 18, y + 4, true);
      SubForm::apdat_->Draw_star(g, x + 34, y + 38, type->starNum_, type->starNum_,
                                 Graphics::ANCHOR_CENTER, 0, 0);
      Text(g, type->Get_name(), x + 34, y + 46, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
           64);
      // The text names its parameter or move kind in the blue of light paper, which does not
      // read on the dark slot: the yellow of dark plates takes its place.
      const String skill = type->Get_skillStr().Replace(String(AppData::COLOR_TAG_BLUE),
                                                        String(AppData::COLOR_TAG_YELLOW_BACKRED));
      Text(g, skill, x + 34, y + 64, AppData::COLOR_WHITE, 7, Graphics::ANCHOR_CENTER, 65);
    } else {
      // An empty slot says so where a type's name stands, under its empty socket.
      TypeData::Draw_notEquipIcon(g, x + 18, y + 4, true);
      Text(g, f.LT("未設定"), x + 34, y + 46, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
           64);
      if (!newMarked && c.Is_learnTypeNewExist()) {
        SubForm::Draw_newMark(g, x + 2, y + 2, f.frame2_, Graphics::ANCHOR_LEFT);
        newMarked = true;
      }
    }
    f.AddScrollListTouch(g, x, y, 68, 82, 0, 240, slot, SLOT_TOUCH);
  }
}

void Draw_type_chara_info_scroll4_skill(SubForm& f, Graphics& g, CharacterData& c) {
  DrawSectionBar(g, f.LT("スキル TOP3"));
  const Vector<Array<int>> ranking = c.Get_learnSkillRanking();
  const auto& skills = SubForm::apdat_->skillData_;
  for (int i = 0; i < 3 && i < ranking.Size(); i++) {
    const int id = ranking[i][0];
    if (id < 0 || id >= skills.Length() || !skills[id]) continue;
    const int y = 114 + 24 * i;
    SubForm::apdat_->DrawNumImage2(g, 3, i + 1, 20, y + 3, 0, Graphics::ANCHOR_CENTER);
    skills[id]->Draw_icon(g, 32, y);
    Text(g, skills[id]->Get_name(), 52, y + 3, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 110);
    SubForm::Draw_strLv(g, 180, y + 4, Graphics::ANCHOR_RIGHT, false);
    SubForm::apdat_->DrawNumImage2(g, 3, c.Get_skill_lv(id), 210, y + 4, 0, Graphics::ANCHOR_RIGHT);
  }
}

String ButtonLabel(const SubForm& f) {
  switch (Mode(f)) {
    case CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP_CONFIRM: return "了解";
    case CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP:
    case CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP:
      return CharaInfo::CI_SC_BUTTON_STR[std::clamp(f.scrollValue_, 0, 4)];
    default: return f.scrollValue_ == CharaInfo::CI_SC_4_SKILL ? "スキルを確認" : "指示を出す";
  }
}

void Draw_type_chara_info(SubForm& f, Graphics& g) {
  if (!f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  const int pages = PageCount(f);
  String title = f.LT("選手情報");
  if (pages > 1) title = title + " " + String::Of(f.page_ + 1) + "/" + String::Of(pages);
  hub.Draw_window_wrestling(g, 240, 230, title, 21, 0);
  if (pages > 1) f.Draw_titleBarArrow_new(g, 240, 230, 0, 0);
  const int sec = f.scrollValue_;
  if (sec == CharaInfo::CI_SC_3_TYPE) {
    f.Draw_charaInfo_commonTop(g, 2, 25, nullptr, true, nullptr, nullptr);
  } else {
    hub.Draw_box(g, 6, 50, 220, 143);
    DrawHeader(f, g, c);
    // The figure stands with his feet on the frame's last row: 2 pixels higher, the tallest hair
    // (a crest, curls) was cut flat by the frame's top.
    g.PushClip(16, 51, 200, 38);
    f.udat_->Draw_subWindowChara_newVer(g, 116, 89, data::ActionData::data_move, true, 0, f.frame2_,
                                        c.id_, 2, 0, 0, true, -1, true, false, false);
    g.PopClip();
    const int wins = c.paramI_[CharacterData::PARAMI_TOURNAMENT_VICTORYNUM];
    if (wins > 0) {
      if (const auto trophy = data::ItemData::data_victoryTrophy) {
        trophy->Draw_icon(g, 22, 51, false, false);
      }
      hub.DrawNumImage2(g, 3, wins, 40, 54, 0, Graphics::ANCHOR_LEFT);
    }
    // The popularity stands at the top right as icon, word and figure, packed from the right so
    // that a longer figure moves the word and the icon left instead of running into them.
    const int popular = c.Get_popular();
    hub.DrawNumImageComma2(g, 3, popular, 214, 56, 0, 0, Graphics::ANCHOR_RIGHT);
    // The word keeps four pixels from the figure's plate, which it touched at two.
    const int wordRight = 214 - 8 * AppData::GetFig(popular) - 4;
    const String word = f.LT("人気");
    const int size = SubForm::DrawString_colorAndFontSizeLimit(
        g, word, wordRight, 55, AppData::COLOR_BLACK, 8, Graphics::ANCHOR_RIGHT, 35, 7);
    // The icon's 16 pixels end two before the word, which it touched.
    CharacterData::Draw_icon_popular(g, wordRight - SubForm::Get_strLen(g, word, size) - 18, 53);
  }
  switch (sec) {
    case CharaInfo::CI_SC_0_PARAM: Draw_type_chara_info_scroll0_param(f, g, c); break;
    case CharaInfo::CI_SC_1_ACTION: Draw_type_chara_info_scroll1_action(f, g, c); break;
    case CharaInfo::CI_SC_2_EQUIP: Draw_type_chara_info_scroll2_equip(f, g, c); break;
    case CharaInfo::CI_SC_3_TYPE: Draw_type_chara_info_scroll3_type(f, g, c); break;
    default: Draw_type_chara_info_scroll4_skill(f, g, c); break;
  }
  if (FullModes(f)) f.Draw_scrollBar(g, 225, 49, 149, SECTIONS - 1, 1);
  const int button = BUTTON_ITEM[std::clamp(sec, 0, 4)];
  f.Draw_systemButton1_select(g, 120, 200, f.LT(ButtonLabel(f)), 87, button, f.select_ == button);
}

}  // namespace

// ---- The common top

void SubForm::Draw_charaInfo_commonTop(Graphics& g, int ox, int oy, Ptr<TypeData> typeData,
                                       bool isCharaInfoType, Ptr<ItemData> itemData,
                                       Ptr<ItemData> itemData_equip) {
  if (!charaData_) return;
  CharacterData& c = *charaData_;
  AppData& hub = *apdat_;
  const bool typePage =
      type_ == TYPE_CHARA_INFO_S3_TYPELIST || type_ == TYPE_CHARA_INFO_S4_SKILLLIST;
  const bool equipPage = type_ == TYPE_CHARA_INFO_S2_EQUIPLIST;
  // The three type ids with the candidate in slot value1_ (type preview).
  FixedArray<int, 3> ids{c.Get_equipTypeDataId(0), c.Get_equipTypeDataId(1),
                         c.Get_equipTypeDataId(2)};
  const int slot = std::clamp(value1_, 0, 2);
  const bool preview = typePage && type_ == TYPE_CHARA_INFO_S3_TYPELIST;
  if (preview) ids[slot] = typeData ? typeData->id_ : -1;
  g.SetColor(Rgb(61, 61, 61));
  g.FillRect(ox + HEADER_INSET, oy, 236 - 2 * HEADER_INSET, 21);
  c.Draw_faceIcon2(g, ox + 4, oy + 2, 2, 0, 0, 0, true);
  Text(g, c.Get_name(0), ox + 24, oy + 6, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 68);
  Draw_strHp(g, ox + 98, oy + 6, Graphics::ANCHOR_LEFT);
  const int hpMax = preview ? c.Get_param(CharacterData::PARAMID_HP, ids[0], ids[1], ids[2], 0)
                            : c.Get_gameHpMax();
  // A bare meter beside the mark: the figures are the fraction's alone, not written twice.
  const int hpShown = std::min(c.Get_gameHp(0), hpMax);
  UserData::Draw_meter(g, ox + 116, oy + 8, 34, Array<int>{hpMax > 0 ? hpShown * 100 / hpMax : 0});
  Fraction(g, std::min(c.Get_gameHp(0), hpMax), hpMax, ox + HP_RIGHT, oy + 6 - 1,
           Graphics::ANCHOR_RIGHT, AppData::COLOR_WHITE);
  const auto addOf = [](const Ptr<ItemData>& item, int id) {
    return item && item->paramAdd_ && item->paramAdd_.Length() > id ? item->paramAdd_[id] : 0;
  };
  if (preview && typeData) {
    Draw_upDownArrow(g, ox + HP_ARROW_X, oy + 6, typeData->Get_glowSebF_fromGlowRate(0), true);
  } else if (equipPage) {
    const int d = addOf(itemData, 0) - addOf(itemData_equip, 0);
    if (d > 0)
      hub.Draw_plusValue2(g, ox + 234 - HEADER_INSET, oy + 6, d, 3, Graphics::ANCHOR_RIGHT, 0,
                          AppData::NUMFRAME_PLUS, 0);
    if (d < 0)
      hub.Draw_minusValue2(g, ox + 234 - HEADER_INSET, oy + 6, -d, 6, Graphics::ANCHOR_RIGHT, 0,
                           AppData::NUMFRAME_MINUS, 0);
  } else if (isCharaInfoType) {
    Draw_upDownArrow(g, ox + HP_ARROW_X, oy + 6,
                     TypeData::Get_glowSebF_fromParamRate_value(c.Get_paramRateSum(0)), true);
  }
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(ox + 4, oy + 22, 228, 40);
  constexpr FixedArray<int, 6> PARAMS{2, 1, 3, 4, 5, 6};
  // The six names share one size, the one that the longest needs beside its icon.
  Vector<String> names;
  for (const int id : PARAMS) names.Add(LT(CharacterData::PARAM_NAME[id]));
  const int nameSize = Get_strFitLen_fontSizeOfAll(g, names, 8, 27, 7);
  for (int k = 0; k < 6; k++) {
    const int id = PARAMS[k];
    const int x = ox + 6 + 114 * (k % 2), y = oy + 24 + 13 * (k / 2);
    CharacterData::Draw_paramIcon(g, x, y, id, Graphics::ANCHOR_LEFT, true);
    DrawString_colorAndFittedSize(g, names[k], x + 12, y + 1, AppData::COLOR_BLACK, 8, nameSize,
                                  Graphics::ANCHOR_LEFT);
    const int value =
        preview && typeData ? c.Get_paramDraw(id, ids[0], ids[1], ids[2]) : c.Get_paramDraw(id);
    const int mx = x + 110;
    int d = 0;
    if (!(preview && typeData) && equipPage) {
      d = addOf(itemData, id) - addOf(itemData_equip, id);
      if (id == CharacterData::PARAMID_WEIGHT) d = d / 10;
    }
    // The value moves left where the change beside it, in our wide digits, would reach it.
    const int changeW = d == 0 ? 0
                               : (AppData::GetFig(std::abs(d)) +
                                  1) * hub.resComNumber2_->seb[d > 0 ? 3 : 6]->GetSprite(0, 0).W() +
                                     2;
    const auto right = [&](int at) { return std::min(at, mx - changeW); };
    // A growth arrow stands just after its value, clear of the next column's icon and of the
    // table's right edge; the weight ends where the other values do, clear of that icon too.
    const int arrowX = x + 92;
    if (id == CharacterData::PARAMID_WEIGHT) {
      Text(g, String::Of(value / 10) + "." + String::Of(value % 10) + "kg", right(x + 90), y + 1,
           AppData::COLOR_BLACK, 8, Graphics::ANCHOR_RIGHT, 50);
    } else {
      const int rank =
          preview && typeData ? c.Get_paramRank(id, ids[0], ids[1], ids[2]) : c.Get_paramRank(id);
      DrawString_colorAndFontSize(g, RANK_STR[std::clamp(rank, 0, 7)], x + 48, y + 1,
                                  AppData::COLOR_BLUE, 8, Graphics::ANCHOR_CENTER);
      hub.DrawNumImage2(g, 3, value, right(x + 90), y + 2, 0, Graphics::ANCHOR_RIGHT);
    }
    if (preview && typeData) {
      const Ptr<TypeData> now = c.Get_equipTypeData(slot);
      const int rateNow =
          now && now->param_rate_ && now->param_rate_.Length() > id ? now->param_rate_[id] : 100;
      const int rateNew = typeData->param_rate_ && typeData->param_rate_.Length() > id
                              ? typeData->param_rate_[id]
                              : 100;
      Draw_upDownArrow(g, arrowX, y + 2,
                       TypeData::Get_glowSebF_fromParamRate_value(rateNew - rateNow + 100), true);
    } else if (equipPage) {
      if (d > 0)
        hub.Draw_plusValue2(g, mx, y + 2, d, 3, Graphics::ANCHOR_RIGHT, 0, AppData::NUMFRAME_PLUS,
                            0);
      if (d < 0)
        hub.Draw_minusValue2(g, mx, y + 2, -d, 6, Graphics::ANCHOR_RIGHT, 0,
                             AppData::NUMFRAME_MINUS, 0);
    } else if (isCharaInfoType && id != CharacterData::PARAMID_WEIGHT) {
      Draw_upDownArrow(g, arrowX, y + 2,
                       TypeData::Get_glowSebF_fromParamRate_value(c.Get_paramRateSum(id)), true);
    }
  }
}

Ref<SubForm> CharaInfo::Open(const Ptr<CharacterData>& chara, int procType) {
  const Ref<SubForm> info = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO);
  info->charaData_ = chara;
  info->procType_ = procType;
  return info;
}

Ref<SubForm> CharaInfo::Open(const Ref<Character2>& person) {
  const Ref<SubForm> info = Open(person->Get_characterData(), CharaInfo::PROCTYPE_CHARAINFO_NORMAL);
  info->chara_ = person;
  info->charaInfoChase = true;
  return info;
}

namespace subform {
extern const ScreenOps kCharaInfo{Init_type_chara_info, Draw_type_chara_info,
                                  Update_type_chara_info};
}  // namespace subform

}  // namespace quilmar::form
