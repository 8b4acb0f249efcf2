// Three small screens about one wrestler: the instruction menu with its seven actions and the
// dismissal (type 76), the type-learning bonus (96) and the rename (97).
#include "game/subscreens/management/CharaDirect.h"

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/app/MainPanel.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/MoveList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using data::CharacterData;
using data::TypeData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int PUPID_DISMISSAL = 21;
constexpr int JINGLE_TYPE = 206;
constexpr int CHANGEFORM_TOWN = 7;
constexpr FixedArray<int, 3> EVENTMSG_ANIME{5, 45, 55};

int CheerAction() {
  return data::ActionData::data_practice_cheer ? data::ActionData::data_practice_cheer->id_ : -1;
}

// A typed name never carries the tab that separates the arguments of a text.
String Clean(const String& text) { return SubForm::Replace(text, "\t", ""); }

}  // namespace

// ---- Rules

int CharaDirect::Step_charaDirect(int select, int key) {
  switch (key) {
    case KeyBits::KEY_UP:
      if (select <= 3) return select == 0 ? 3 : select - 1;
      return select == 4 ? 6 : select - 1;
    case KeyBits::KEY_DOWN:
      if (select <= 3) return select == 3 ? 0 : select + 1;
      return select == 6 ? 4 : select + 1;
    case KeyBits::KEY_LEFT:
    case KeyBits::KEY_RIGHT:
      if (select == 3) return select;
      return select <= 2 ? select + 4 : select - 4;
    default: return select;
  }
}

bool CharaDirect::Is_dismissalBlocked(const Ptr<CharacterData>& chara) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  if (state.memberPlayerDataList_.Size() <= 1) {
    const String name = hub.organizationData_ && hub.organizationData_.Length() > 0
                            ? hub.organizationData_[0]->Get_name()
                            : String("");
    hub.ExecEvent(rows::EVENT_ONLY_MEMBER, name, nullptr, -1, -1, 0, -1);
    return true;
  }
  if (state.Is_matchEntryState(UserData::MATCHENTRY_STATE_ENTRY)) {
    const Vector<Ptr<CharacterData>> booked = state.Get_matchJoinCharaDataList(true);
    for (int i = 0; i < booked.Size(); i++) {
      if (booked[i] && booked[i]->id_ == chara->id_) {
        hub.ExecEvent(rows::EVENT_BOOKED_MEMBER, chara->Get_name(0), nullptr, -1, -1, 0, -1);
        return true;
      }
    }
  }
  return false;
}

void CharaDirect::OnFinishMethod_SetPlayerName1_charaInfo(const Ptr<CharacterData>& chara,
                                                          const String& text) {
  if (!chara || !text) return;
  const String name = Clean(text);
  if (name == chara->Get_name(0)) return;
  chara->Set_name(name);
  String shortName = chara->paramS_[CharacterData::PARAMS_SHORTNAME];
  CharacterData::Set_shortName_fromChangeName(name, shortName);
  chara->Set_shortName(shortName);
}

void CharaDirect::OnFinishMethod_SetPlayerName2_charaInfo(const Ptr<CharacterData>& chara,
                                                          const String& text) {
  if (chara && text) chara->Set_shortName(Clean(text));
}

namespace {

// ---- Instruction menu (76)

void Init_type_charaInfoDirect(SubForm& f) { f.workI_ = Array<int>(2); }

void Dismiss(SubForm& f) {
  AppData& hub = *SubForm::apdat_;
  const Ptr<CharacterData> chara = f.charaData_;
  hub.ExecEvent(rows::EVENT_DISMISSED_1 + GameUtil::Random(3), nullptr, nullptr,
                Talk::TALKTYPE_CHARA, chara->id_, 0, CheerAction());
  const String name = chara->Get_name(0);
  const int id = chara->id_;
  CharacterData::Dismissal(id);
  const auto change = MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, CHANGEFORM_TOWN);
  hub.Push(change);
  hub.AddPopuupMessage_icon(PUPID_DISMISSAL, name, 0, nullptr, id, 0);
}

void Update_type_charaInfoDirect(SubForm& f) {
  if (!f.charaData_) {
    f.Pop();
    return;
  }
  AppData& hub = *SubForm::apdat_;
  if (f.dialog_) {
    const int answer = f.dialog_->result_;
    f.dialog_ = nullptr;
    if (answer == 0) {
      Dismiss(f);
      return;
    }
  }
  for (const int key :
       {KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT, KeyBits::KEY_RIGHT}) {
    if (Repeat(f, key)) {
      f.select_ = CharaDirect::Step_charaDirect(f.select_, key);
      break;
    }
  }
  if (f.select_ != f.workI_[1]) f.workI_[0] = 1;
  f.workI_[1] = f.select_;
  if (SelectPulse(f)) {
    Ref<SubForm> screen;
    switch (f.select_) {
      case CharaDirect::CHARADIRECT_ID_USEITEM:
        screen = ItemList::Open(ItemList::ITEMLIST_PROCTYPE_USEITEM, f.charaData_);
        break;
      case CharaDirect::CHARADIRECT_ID_ACTION: screen = MoveList::Open(f.charaData_); break;
      case CharaDirect::CHARADIRECT_ID_TYPE:
        screen = CharaInfo::Open(f.charaData_, CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP);
        break;
      case CharaDirect::CHARADIRECT_ID_NAMECHANGE:
        screen = MakeRef<SubForm>(SubForm::TYPE_CHARA_CHANGE_NAME);
        break;
      case CharaDirect::CHARADIRECT_ID_EQUIP:
        screen = CharaInfo::Open(f.charaData_, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP_CONFIRM);
        break;
      case CharaDirect::CHARADIRECT_ID_TACTICS:
        screen = TacticsEdit::Open(f.charaData_, false);
        break;
      default: screen = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2); break;
    }
    screen->charaData_ = f.charaData_;
    hub.Push(screen);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  } else if (SoftKey(AppData::SOFT_DISMISSAL)) {
    if (CharaDirect::Is_dismissalBlocked(f.charaData_)) return;
    hub.ExecEvent(rows::EVENT_DISMISS_ASKED_1 + GameUtil::Random(3), nullptr, nullptr,
                  Talk::TALKTYPE_CHARA, f.charaData_->id_, 0, CheerAction());
    f.dialog_ = SubForm::Make_dialog(f.LT("<0>選手を<br>解雇しますか？", f.charaData_->Get_name(0)),
                                     SubForm::BUTTONSTR_HAI_IIE, 1);
    hub.Push(f.dialog_);
  }
}

void Draw_type_charaInfoDirect(SubForm& f, Graphics& g) {
  if (!f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  // The window stands 12 pixels taller than the menu alone needs, its heading six higher and its
  // buttons six lower, so that the strip between them is tall enough for the wrestler's portrait:
  // his head from the tips of the tallest hair (spikes, a crest, curls) to the chin, some 20
  // pixels, and his shoulders and chest under it, inside the strip's own white. A strip as tall
  // as its text showed his hair and eyes only, and a box raised over it stood out as a tab.
  constexpr int EXTRA = 12;
  hub.Draw_window_wrestling(g, 208, 174 + EXTRA, f.LT("指示を出す"), 21, 0);
  int widest = 0;
  for (int i = 0; i < static_cast<int>(CharaDirect::CHARADIRECT_BTMEXPLAIN.size()); i++) {
    widest =
        std::max(widest, SubForm::Get_strLen(g, f.LT(CharaDirect::CHARADIRECT_BTMEXPLAIN[i]), 10));
  }
  const int stripW = std::clamp(widest + 39, 122, 166);
  const int stripX = 120 - stripW / 2;
  constexpr int STRIP_Y = 55 - EXTRA / 2 - 2, STRIP_H = 30;
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(stripX, STRIP_Y, stripW, STRIP_H);
  // His feet stand 37 pixels under the tips of his hair: with two white rows over the tallest
  // hair, the strip's last row but one cuts him at the waist.
  g.PushClip(stripX + 2, STRIP_Y + 1, 40, STRIP_H - 2);
  f.udat_->Draw_subWindowChara_newVer(g, stripX + 20, STRIP_Y + 2 + 37, data::ActionData::data_move,
                                      true, 0, f.frame2_, f.charaData_->id_, 2, 0, 0, false, -1,
                                      true, false, false);
  g.PopClip();
  const int index = f.workI_ && f.workI_[0] == 1 ? std::clamp(f.select_, 0, 6) : 7;
  Text(g, f.LT(CharaDirect::CHARADIRECT_BTMEXPLAIN[index]), stripX + 37 + (stripW - 39) / 2,
       STRIP_Y + STRIP_H / 2 - 5, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, stripW - 39);
  // The hand that points at a button stands left of it: the first column leaves it room inside
  // the window's frame, and the gap between the columns room beside the second.
  // The buttons share the size that the longest name needs, so that none reads smaller.
  constexpr int W = 74, FIRST_X = 42, GAP = 22;
  Vector<String> names;
  for (const auto& name : CharaDirect::CHARADIRECT_NAME) names.Add(f.LT(name));
  const int size = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, W - 10, 7);
  for (int i = 0; i < names.Size(); i++) {
    const int col = i / 4;
    const int x = FIRST_X + col * (W + GAP);
    const int y = 75 + EXTRA / 2 + 32 * (i % 4);
    f.Draw_systemButton1_select(g, x + W / 2, y, names[i], W, i, f.select_ == i, size);
  }
}

// ---- Type-learning bonus (96)

// The bonus and the rename have no set-up of their own.
void Init_type_chara_typeLearnBonus(SubForm& /*f*/) {}
void Init_type_chara_changeName(SubForm& /*f*/) {}

void Update_type_chara_typeLearnBonus(SubForm& f) {
  if (!f.charaData_ || !f.typeData_) {
    f.Pop();
    return;
  }
  AppData& hub = *SubForm::apdat_;
  if (f.page_ == 0 && f.frame_ == 1) hub.PlayJingle(JINGLE_TYPE);
  if (!SelectPulse(f)) return;
  for (const int mark : EVENTMSG_ANIME) {
    if (f.frame_ < mark) {
      f.frame_ = mark;
      return;
    }
  }
  if (f.page_ == 0) {
    f.page_ = 1;
    f.frame_ = 0;
    return;
  }
  const TypeData& type = *f.typeData_;
  if (!hub.CheckAlreadyEvent(rows::EVENT_FIRST_TYPE)) {
    hub.ExecEvent(rows::EVENT_FIRST_TYPE, f.charaData_->Get_name(0) + "\t" + type.Get_name(true),
                  nullptr, -1, -1, 0, -1);
  }
  // The type's page goes on with the news the player has just read through: it answers his click,
  // and its Back takes his next one at once.
  FormManager::GetInstance()->TakeNextWindowAsAnswer();
  hub.Push(TypeLearn::Open(f.typeData_, f.charaData_, true));
  f.charaData_->Find_typeData(type.id_);
  if (type.learnBonus_ && type.learnBonus_.Length() >= 2) {
    f.charaData_->Add_param(type.learnBonus_[0], type.learnBonus_[1], "ﾀｲﾌﾟﾎﾞｰﾅｽ");
  }
  f.Pop();
}

void Draw_type_chara_typeLearnBonus(SubForm& f, Graphics& g) {
  if (!f.charaData_ || !f.typeData_) return;
  AppData& hub = *SubForm::apdat_;
  const TypeData& type = *f.typeData_;
  CharacterData& c = *f.charaData_;
  hub.Draw_window_wrestling(g, 208, 182, f.LT("タイプ習得"), 21, 0);
  PackImage(g, hub.resEvent_, 35, 30, 52);
  int ay = 0;
  if (f.frame2_ >= 55) ay = GameUtil::Get_jumpAy3(12, 10, 8, Mod(f.frame2_ - 55, 22));
  f.udat_->Draw_subWindowChara_newVer(g, 120, 120 - ay, data::ActionData::data_practice_cheer, true,
                                      0, f.frame2_, c.id_, 2, 0, 0, true, -1, true, false, false);
  // The balloon stands at the top of the picture, over the head of the jumping wrestler, who is
  // some 40 pixels tall: lower, it would hide his face.
  if (f.frame2_ >= 55 && f.frame2_ < 255) hub.Draw_fukidashi(g, f.LT("やったー!"), 120, 54);
  hub.Draw_box(g, 21, 134, 198, 72);
  const int h = GameUtil::RateConvert(f.frame_, 5, 45, 0, 52, true);
  g.PushClip(21, 139, 198, h);
  if (f.page_ == 0) {
    // The three lines are one sentence: they share the size that the one that needs it most fits
    // in its room, or a long type name would stand small between the others.
    const String lines[] = {
        f.LT("<0>が", c.Get_name(0)),
        f.LT("<0>のタイプを",
             AppData::Get_strColorTag(type.Get_name(true), AppData::COLOR_TAG_BLUE)),
        f.LT("習得しました!!")};
    const int size = SubForm::Get_strFitLen_fontSizeOfAll(
        g, {{lines[0], 150}, {lines[1], 132}, {lines[2], 150}}, 10, 7);
    for (int i = 0; i < 3; i++) {
      SubForm::DrawString_colorAndFittedSize(g, lines[i], 120, 141 + 19 * i, AppData::COLOR_BLACK,
                                             10, size, Graphics::ANCHOR_CENTER);
    }
  } else {
    const int param = type.learnBonus_ && type.learnBonus_.Length() >= 2 ? type.learnBonus_[0] : 0;
    const int asked = type.learnBonus_ && type.learnBonus_.Length() >= 2 ? type.learnBonus_[1] : 0;
    // The page tells what the figure will rise by: the bonus passes through the types' rates, the
    // weight's damping and the bounds, and a raw "+5" over a charm that goes from 95 to 99 reads
    // as a mistake.
    const bool known = param >= 0 && param < CharacterData::PARAMID_MAX;
    int amount = known ? c.Get_paramAddShown(param, asked) : asked;
    const String paramName = param == 0 || param < 0 || param >= CharacterData::PARAMID_MAX
                                 ? String("")
                                 : AppData::Get_strColorTag(f.LT(CharacterData::PARAM_NAME[param]),
                                                            AppData::COLOR_TAG_BLUE);
    if (param == CharacterData::PARAMID_WEIGHT) amount /= 10;
    const String gain =
        String::Of(amount) + (param == CharacterData::PARAMID_WEIGHT ? String("kg") : String(""));
    // One sentence in three lines, at one size, as on the page before.
    const String lines[] = {
        f.LT("習得ボーナスで"),
        f.LT("<pic=sta<0>><1>が", String::Of(std::max(param, 0)) + "\t" + paramName),
        f.LT("+<0> 上昇しました!", gain)};
    const int size = SubForm::Get_strFitLen_fontSizeOfAll(
        g, {{lines[0], 150}, {lines[1], 150}, {lines[2], 150}}, 12, 7);
    for (int i = 0; i < 3; i++) {
      SubForm::DrawString_colorAndFittedSize(g, lines[i], 120, 141 + 19 * i, AppData::COLOR_BLACK,
                                             12, size, Graphics::ANCHOR_CENTER);
    }
  }
  g.PopClip();
  if (f.frame_ >= 55) SubForm::Draw_btmCursor(g, 204, 192, f.frame_);
  f.AddTouch(g, 0, 0, 240, 240,
             f.GetTouchCommand_click(KeyBits::KEYID_SELECT, false, false, false, false, -1));
}

// ---- Rename (97)

void Update_type_chara_changeName(SubForm& f) {
  if (!f.charaData_) {
    f.Pop();
    return;
  }
  if (Repeat(f, KeyBits::KEY_LEFT) || Repeat(f, KeyBits::KEY_RIGHT)) f.select_ = 1 - f.select_;
  f.select_ = std::clamp(f.select_, 0, 1);
  if (SelectPulse(f)) {
    const Ptr<CharacterData> chara = f.charaData_;
    const bool name = f.select_ == 0;
    const auto panel = MakeRef<panel::MainPanel>(
        f.LT(name ? "名前(全角７文字)" : "短縮名(全角４文字)"),
        name ? chara->Get_name(0) : chara->paramS_[CharacterData::PARAMS_SHORTNAME],
        name ? 14 : CharacterData::SHORTNAME_WIDTH);
    panel->Show(f.canvas_, [panel, chara, name](const String& text) {
      if (name) {
        CharaDirect::OnFinishMethod_SetPlayerName1_charaInfo(chara, text);
      } else {
        CharaDirect::OnFinishMethod_SetPlayerName2_charaInfo(chara, text);
      }
    });
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

void Draw_type_chara_changeName(SubForm& f, Graphics& g) {
  if (!f.charaData_) return;
  AppData& hub = *SubForm::apdat_;
  CharacterData& c = *f.charaData_;
  SubForm::Draw_eventBackAll(g, 0);
  PackImage(g, hub.resEvent_, 11, 30, 22);
  f.udat_->Draw_subWindowChara_newVer(g, 120, 97, data::ActionData::data_move, true, 0, f.frame2_,
                                      c.id_, 2, 0, 0, true, -1, true, false, false);
  const FixedArray<String, 2> heads{f.LT("名前"), f.LT("短縮名")};
  const FixedArray<String, 2> values{c.Get_name(0), c.paramS_[CharacterData::PARAMS_SHORTNAME]};
  // The two headings share one size, the one that the longer needs.
  const int headSize =
      SubForm::Get_strFitLen_fontSizeOfAll(g, {{heads[0], 90}, {heads[1], 90}}, 10, 7);
  for (int i = 0; i < 2; i++) {
    const int x = i == 0 ? 21 : 123;
    g.SetColor(Rgb(86, 86, 86));
    g.DrawRect(x, 124, 97, 36);
    g.SetColor(AppData::COLOR_WHITE);
    g.FillRect(x + 1, 125, 96, 35);
    g.SetColor(Rgb(139, 139, 139));
    g.FillRect(x + 2, 126, 94, 14);
    SubForm::DrawString_colorAndFittedSize(g, heads[i], x + 48, 127, AppData::COLOR_WHITE, 10,
                                           headSize, Graphics::ANCHOR_CENTER);
    Text(g, values[i], x + 48, 144, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 90);
    f.Draw_systemButton1_select(g, x + 48, 165, f.LT("変更する"), 87, i, f.select_ == i);
  }
}

}  // namespace

namespace subform {
extern const ScreenOps kCharaInfoDirect{Init_type_charaInfoDirect, Draw_type_charaInfoDirect,
                                        Update_type_charaInfoDirect};
extern const ScreenOps kCharaTypeLearnBonus{Init_type_chara_typeLearnBonus,
                                            Draw_type_chara_typeLearnBonus,
                                            Update_type_chara_typeLearnBonus};
extern const ScreenOps kCharaChangeName{Init_type_chara_changeName, Draw_type_chara_changeName,
                                        Update_type_chara_changeName};
}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenTypeLearnBonus(Ptr<data::CharacterData> person, Ptr<data::TypeData> type) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_CHARA_TYPELEARN_BONUS);
  window->charaData_ = person;
  window->typeData_ = type;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
