// The talk window (type 0): a conversation shown a page at a time, typed out character by
// character, with the speaker's figure and name below it. Talk records come from "talk.txt";
// a record can hand on to a continuation record, which keeps the first record's speaker.
#include "game/subscreens/talk/Talk.h"

#include <algorithm>

#include "Columns.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::StringUtil;

namespace {

// Box width and height, line spacing and font size of a page.
constexpr FixedArray<int, 4> TALKFORM_TEXTLAYOUT_DATA{181, 64, 5, 12};
// Thousandths of a character every 50 ms.
constexpr int SUBFORM_TALKFORM_SPEED = 2000;
// Fields of a first record; a continuation record has its next index at 1 and pages from 2.
constexpr int FIELD_CHARATYPE = AppData::TALK_INDEX_CHARATYPE,
              FIELD_DATAID = AppData::TALK_INDEX_DATAID,
              FIELD_SPPROCTYPE = AppData::TALK_INDEX_SPPROCTYPE,
              FIELD_ACTIONDATAID = AppData::TALK_INDEX_ACTIONDATAID,
              FIELD_NEXT = AppData::TALK_INDEX_NEXT, FIELD_FIRST_PAGE = columns::talk::PAGES;
constexpr int CONT_FIELD_NEXT = 1, CONT_FIELD_FIRST_PAGE = 2;
// The name's left edge is NAME_X; its plate begins NAME_PAD further left, at x 87.
constexpr int FIGURE_X = 39, FIGURE_Y = 172, NAME_X = 92, NAME_SIZE = 11;
// The name plate's image and the room it leaves on either side of the name.
constexpr int NAME_PLATE_W = 40, NAME_PLATE_H = 16, NAME_PLATE_CAP = 6, NAME_PAD = 5;
// A long name, such as a promotion's, is drawn smaller so that its plate ends inside the window's
// frame (x 221), down to this size.
constexpr int NAME_ROOM = 221 - NAME_X - NAME_PAD, NAME_MIN_SIZE = 8;

// The pose of a fixed-cast speaker: the first special-process bit in this order wins.
struct PoseOfBit {
  int bit, pose;
};
// The order of the rows is the priority, since PoseOf stops at the first match. Moving a row
// changes the pose of talks that set several bits.
constexpr FixedArray<PoseOfBit, 10> POSE_OF_BIT{{{Talk::SPPROCTYPE_SURPRISED, 12},
                                                 {Talk::SPPROCTYPE_MIC, 11},
                                                 {Talk::SPPROCTYPE_CHEER2, 5},
                                                 {Talk::SPPROCTYPE_SPECIAL, 8},
                                                 {Talk::SPPROCTYPE_GOOD, 6},
                                                 {Talk::SPPROCTYPE_WORRY, 10},
                                                 {Talk::SPPROCTYPE_CRY, 7},
                                                 {Talk::SPPROCTYPE_CHEER, 4},
                                                 {Talk::SPPROCTYPE_APPLAUSE, 3},
                                                 {Talk::SPPROCTYPE_WALK, 1}}};

// Face bits of the special process and the face flags of a drawn person.
struct FaceOfBit {
  int bit, face;
};
// The first four rows are the ones visitors may use, because FaceFlags cuts the table at index 4.
// A new face for wrestlers alone belongs after them.
constexpr FixedArray<FaceOfBit, 7> FACE_OF_BIT{{{Talk::SPPROCTYPE_FACE_TALK, 1},
                                                {Talk::SPPROCTYPE_FACE_SMILE, 2},
                                                {Talk::SPPROCTYPE_FACE_SILENT, 4},
                                                {Talk::SPPROCTYPE_FACE_MOUTHOPEN, 512},
                                                {Talk::SPPROCTYPE_FACE_ANGRY, 8},
                                                {Talk::SPPROCTYPE_FACE_SAD, 16},
                                                {Talk::SPPROCTYPE_FACE_SAD2, 32}}};

// Wrestlers and tag teams take all seven faces; visitors the first four.
int FaceFlags(int spProcType, bool allFaces) {
  // Faces add up, unlike poses. With the talk and angry bits set, the result is 1 | 8 = 9 for a
  // wrestler, but 1 for a visitor, whose loop ends before the angry row.
  int flags = 0;
  for (int i = 0; i < FACE_OF_BIT.Length(); i++) {
    if (!allFaces && i >= 4) break;
    if ((spProcType & FACE_OF_BIT[i].bit) != 0) flags |= FACE_OF_BIT[i].face;
  }
  return flags;
}

// Returns one pose only: with both the surprised and the walk bit set it gives 12, not 1. Without
// a bit from the table the speaker takes WINDOWCHARA_SEB_TATI.
int PoseOf(int spProcType) {
  for (const auto& entry : POSE_OF_BIT) {
    if ((spProcType & entry.bit) != 0) return entry.pose;
  }
  return SubForm::WINDOWCHARA_SEB_TATI;
}

// The record with its places filled, cut at tabs into trimmed fields; empty fields stay.
Array<String> FieldsOf(const String& record, const String& arg) {
  // The places are filled before the cut, so a tab inside arg would add a field and shift those
  // behind it. Without an arg the record is cut as it stands.
  const String filled = arg ? StringUtil::Replace(record, arg) : record;
  // Empty fields have to stay because callers read fields by fixed index; dropping one would move
  // each later field forward.
  return StringUtil::Split(filled, "\t", true, false, false);
}

Array<String> PagesFrom(const Array<String>& fields, int first) {
  // A record that ends before its first page gives an empty array instead of a negative length.
  // With 7 fields and first 5, the result is two pages, fields 5 and 6.
  const int n = fields.Length() > first ? fields.Length() - first : 0;
  Array<String> pages(n);
  for (int i = 0; i < n; i++) pages[i] = fields[first + i];
  return pages;
}

int ParseInt(const String& text) { return java::lang::JInteger::ParseInt(text); }

Ref<TextLayout> MakeTalkLayout() {
  auto layout = MakeRef<TextLayout>();
  layout->SetSize(static_cast<float>(TALKFORM_TEXTLAYOUT_DATA[0]),
                  static_cast<float>(TALKFORM_TEXTLAYOUT_DATA[1]));
  // 2000 thousandths every 50 ms are two characters per step, or 40 a second.
  layout->SetSpeed(SUBFORM_TALKFORM_SPEED);
  layout->SetColor(AppData::COLOR_BLACK);
  layout->SetFontSize(TALKFORM_TEXTLAYOUT_DATA[3]);
  layout->SetLineSpace(TALKFORM_TEXTLAYOUT_DATA[2]);
  return layout;
}

// Page idx of the window, or the empty text past the pages: a record without pages is one
// empty page.
String PageText(const SubForm& f, int idx) {
  // Only the upper end is checked, so idx must not be negative. Callers pass 0, textIdx_ or a
  // checked textIdx_ + 1.
  return f.textAry_ && idx < f.textAry_.Length() ? f.textAry_[idx] : String("");
}

// Changes the page index and the layout's text together, so that the update judges the same page
// that is drawn. textAry_ and textLay_ must be set beforehand.
void ShowPage(SubForm& f, int idx) {
  f.textIdx_ = idx;
  f.textLay_->SetText(PageText(f, idx));
}

// The person and the move of a wrestler speaker, drawn at (x, FIGURE_Y).
void DrawWrestler(SubForm& f, Graphics& g, int x, const data::CharacterData& person, int persona,
                  bool animeOne) {
  using data::ActionData;
  // -1 stands for no particular move and selects data_move; other values index actionData_
  // directly, without a range check.
  const Ptr<ActionData> move =
      f.humanCharaActionDataId_ == -1
          ? ActionData::data_move
          : Ptr<ActionData>(f.apdat_->actionData_[f.humanCharaActionDataId_]);
  // The two walking moves and the stop bit hold the figure at frame 0; otherwise f.frame_ drives
  // the animation.
  const bool still = move == ActionData::data_move || move == ActionData::data_practice_walk ||
                     f.IsSpProc(Talk::SPPROCTYPE_CHARA_STOPANIME);
  f.udat_->Draw_subWindowChara_newVer(g, x, FIGURE_Y, move, !still, 0, still ? 0 : f.frame_,
                                      person.id_, 1, FaceFlags(f.spProcType_, true), persona, true,
                                      -1, false, false, animeOne);
}

// The white name would be lost on the window's cream frame: it stands on a deep blue plate that
// stretches to the name.
void DrawNamePlate(Graphics& g, const String& name, int nameY, int size) {
  // Without this, an empty name would still get a plate 10 pixels wide, made of the padding alone.
  if (!name || name.IsEmpty()) return;
  // A name 50 pixels wide gets a plate of 60, from x 87 to 147. The size must be the one the name
  // is drawn with, or the plate will not fit it.
  const int width = SubForm::Get_strLen(g, name, size) + 2 * NAME_PAD;
  const auto& pack = *main::AppData::GetInstance()->resWrestlingCom_;
  // The source image is cut into a left cap of 6, a middle of 28 and a right cap of 6, together
  // NAME_PLATE_W.
  main::AppData::GetInstance()->Draw_extendImg_yoko(
      g, pack.img[RESWRESTLINGCOM_IMG_TALK_NAME_PLATE], NAME_X - NAME_PAD, nameY - 2, width,
      NAME_PLATE_H, {0, 0, NAME_PLATE_CAP, NAME_PLATE_H},
      {NAME_PLATE_CAP, 0, NAME_PLATE_W - 2 * NAME_PLATE_CAP, NAME_PLATE_H},
      {NAME_PLATE_W - NAME_PLATE_CAP, 0, NAME_PLATE_CAP, NAME_PLATE_H}, true);
}

// The speaker's figure and name; none for a negative index or an unknown speaker type.
void DrawSpeaker(SubForm& f, Graphics& g, int nameY) {
  // Only the first index names the speaker; further entries are ignored. A null or empty array
  // counts as -1.
  const int index =
      f.humanCharaIndex_ && f.humanCharaIndex_.Length() > 0 ? f.humanCharaIndex_[0] : -1;
  String name;
  auto& hub = *f.apdat_;
  switch (f.humanCharaType_) {
    case Talk::TALKTYPE_SPCHARA: {
      // This case has no check for a negative index, because Set_windowCharaIdAndName_fromTalkType
      // turns -1 into row 0. The other known speaker types draw nothing for it.
      const auto speaker = Talk::Set_windowCharaIdAndName_fromTalkType(index);
      // Figures other than these two stand one pixel lower, and the shadow takes the same offset
      // so that it stays under the feet.
      const int d =
          index == Talk::TALKTYPE_SPCHARA_HISHO || index == Talk::TALKTYPE_SPCHARA_PRESIDENT ? 0
                                                                                             : 1;
      game::Character2::Draw_charaShadow_insert(g, FIGURE_X, FIGURE_Y + 1 + d, 0, 0, 255);
      SubForm::Draw_windowChara(g, speaker.windowCharaId, PoseOf(f.spProcType_), 1, f.frame_,
                                FIGURE_X, FIGURE_Y + d);
      name = speaker.name;
      break;
    }
    case Talk::TALKTYPE_CHARA:
    case Talk::TALKTYPE_CHARA_MASK: {
      if (index < 0) return;
      const auto& person = *hub.characterData_[index];
      // The same persona goes to the figure and to Get_name, so that a masked wrestler's look and
      // name agree. 0 is used for the unmasked type.
      const int persona =
          f.humanCharaType_ == Talk::TALKTYPE_CHARA_MASK ? person.Get_maskTeamId(1) : 0;
      DrawWrestler(f, g, FIGURE_X, person, persona, true);
      name = person.Get_name(persona);
      break;
    }
    case Talk::TALKTYPE_TAG: {
      if (index < 0) return;
      const auto& team = *hub.tagData_[index];
      const int n = team.Get_charaNum();
      // Runs from the last member to the first, so that member 0 is drawn last, in front of its
      // partners.
      for (int i = n - 1; i >= 0; i--) {
        const auto member = team.Get_charaData(i);
        // Members are 14 pixels apart and centred on FIGURE_X. For a team of two, member 1 stands
        // at x 32 and member 0 at 46; for three, the places are 25, 39 and 53.
        const int x = FIGURE_X - 7 * (n - 1) + 14 * (n - 1 - i);
        DrawWrestler(f, g, x, *member, member->Get_maskTeamId(1), false);
      }
      name = team.Get_name();
      break;
    }
    case Talk::TALKTYPE_GUEST: {
      if (index < 0) return;
      const auto& person = *hub.characterData_[index];
      // Without an action id the guest uses the walking set held at frame 0; with one, the id
      // selects a set in charaSebSetData_ and f.frame_ animates it. For wrestlers the same field
      // indexes actionData_ instead.
      const bool walk = f.humanCharaActionDataId_ == -1;
      const Ptr<data::CharaSebSetData> seb =
          walk ? data::CharaSebSetData::data_walk
               : Ptr<data::CharaSebSetData>(hub.charaSebSetData_[f.humanCharaActionDataId_]);
      game::Character2::Draw_charaShadow_insert(g, FIGURE_X, FIGURE_Y + 1, 0, 0, 255);
      game::UserData::Draw_chara_fromData(g, FIGURE_X, FIGURE_Y, person.id_, seb, 1,
                                          seb->Get_animeIndex(walk ? 0 : f.frame_),
                                          FaceFlags(f.spProcType_, false));
      name = person.Get_name(0);
      break;
    }
    case Talk::TALKTYPE_SURROUNDAREA: {
      if (index < 0) return;
      const auto& area = *hub.surroundAreaData_[index];
      const bool cheer = f.IsSpProc(Talk::SPPROCTYPE_APPLAUSE | Talk::SPPROCTYPE_CHEER);
      const auto& seb = *hub.charaSebSetData_[cheer ? 1 : 0];
      // The visitors come from three consecutive parameters starting at PARAMI_EVENT_CHARA1 and
      // stand at x 16, 30 and 44. All three must hold valid indexes into characterData_.
      for (int k = 0; k < 3; k++) {
        const int id = area.paramI_[data::SurroundAreaData::PARAMI_EVENT_CHARA1 + k];
        const auto& visitor = *hub.characterData_[id];
        const Array<int> img = hub.characterData_[id]->Get_imgInfo(0);
        const int x = 16 + 14 * k;
        game::Character2::Draw_charaShadow_insert(g, x, FIGURE_Y + 1, 0, 0, 255);
        game::Character2::Draw_chara_static_rotate(
            g, x, FIGURE_Y, seb.id_, 1, seb.Get_animeIndex(f.frame_), img[0], img[1], img[2],
            img[data::CharacterData::IMGINFO_FACE], -1, -1, FaceFlags(f.spProcType_, false),
            visitor.id_, 0);
      }
      name = SubForm::LT("<0>のお客", area.Get_name(false));
      break;
    }
    // Leaves before the name is drawn as well, so an unknown type shows the text alone.
    default: return;
  }
  if (!name || name.IsEmpty()) return;
  // NAME_ROOM is 221 - 92 - 5 = 124 pixels. The outer max keeps the size at 8 or more, whatever
  // the fitting returns.
  const int size = std::max(
      SubForm::Get_strFitLen_fontSize(g, name, NAME_SIZE, NAME_ROOM, NAME_MIN_SIZE), NAME_MIN_SIZE);
  // The plate goes first, since the name is drawn on top of it.
  DrawNamePlate(g, name, nameY, size);
  // A smaller name moves down by half the size it lost, which keeps it centred on the plate: at
  // size 8 the shift is (11 - 8) / 2 = 1.
  SubForm::DrawString_colorAndFontSize(g, name, NAME_X, nameY + (NAME_SIZE - size) / 2,
                                       AppData::COLOR_WHITE, size, Graphics::ANCHOR_LEFT);
}

}  // namespace

// Reads the speaker from the unfilled record, then lets the other overload fill in arg and build
// the window. The speaker field may list several indexes, as in "3&5". msgId must be a valid index
// into talks_.
Ref<SubForm> Talk::MakeTalkForm(int msgId, const String& arg) {
  const String record = AppData::talks_[msgId];
  const Array<String> fields = FieldsOf(record, nullptr);
  return MakeTalkForm(record, arg, ParseInt(fields[FIELD_CHARATYPE]),
                      StringUtil::SplitIntegers(fields[FIELD_DATAID], "&"),
                      ParseInt(fields[FIELD_SPPROCTYPE]), ParseInt(fields[FIELD_ACTIONDATAID]));
}

// Lets the caller choose the speaker while the record supplies the pages. For spProcType and
// actionDataId, -1 means the record's own value; if the record holds -1 too, the action stays -1
// and the speaker takes the default walk.
Ref<SubForm> Talk::MakeTalkForm(const String& record, const String& arg, int charaType,
                                const Array<int>& charaIndex, int spProcType, int actionDataId) {
  const Array<String> fields = FieldsOf(record, arg);
  // Both fields are parsed even when the arguments override them, so a record passed here needs
  // its full set of leading fields.
  const int recordSpProc = ParseInt(fields[FIELD_SPPROCTYPE]);
  const int recordAction = ParseInt(fields[FIELD_ACTIONDATAID]);
  auto f = MakeRef<SubForm>();
  f->spProcType_ = spProcType == -1 ? recordSpProc : spProcType;
  // Kept for later: the update fills continuation records with the same argument.
  f->talkArg_ = arg;
  f->type_ = SubForm::TYPE_TALK;
  f->x_ = f->y_ = f->select_ = 0;
  f->humanCharaType_ = charaType;
  f->humanCharaIndex_ = charaIndex;
  f->humanCharaActionDataId_ = actionDataId == -1 ? recordAction : actionDataId;
  f->nextIndex_ = ParseInt(fields[FIELD_NEXT]);
  f->textAry_ = PagesFrom(fields, FIELD_FIRST_PAGE);
  f->textLay_ = MakeTalkLayout();
  ShowPage(*f, 0);
  return f;
}

// Makes a talk from plain text instead of a record. There are no leading fields, so each part
// between tabs is a page: "A\tB" gives two. spProcType is taken as given, so -1 has no special
// meaning here.
Ref<SubForm> Talk::MakeTalkForm2(const String& text, const String& arg, int characterType,
                                 int characterIndex, int spProcType) {
  auto f = MakeRef<SubForm>();
  f->spProcType_ = spProcType;
  f->talkArg_ = arg;
  f->type_ = SubForm::TYPE_TALK;
  f->x_ = f->y_ = f->select_ = 0;
  f->humanCharaType_ = characterType;
  f->humanCharaIndex_ = Array<int>{characterIndex};
  // With no continuation, the window closes after the last page.
  f->nextIndex_ = -1;
  // An empty text is one empty page, which closes at the first update.
  f->textAry_ = FieldsOf(text ? text : String(""), arg);
  f->textLay_ = MakeTalkLayout();
  ShowPage(*f, 0);
  return f;
}

// Values from 100 up mean a promotion's speaker, with the last two digits as the index: 103
// selects organizationData_[3]. Lower values select a row of the fixed cast.
Talk::TalkSpeaker Talk::Set_windowCharaIdAndName_fromTalkType(int talkType) {
  if (talkType > 99) {
    const auto& org = *AppData::GetInstance()->organizationData_[talkType % 100];
    return {org.charaImgId_ + 100, org.Get_name(false)};
  }
  // Negative values and those past the table fall back to row 0, so the lookup below stays in
  // range.
  if (talkType < 0 || talkType >= Talk::TALKTYPE_TO_WINDOWCHARAID.Length()) talkType = 0;
  const auto& row = Talk::TALKTYPE_TO_WINDOWCHARAID[talkType];
  return {row.windowCharaId, SubForm::LT(row.name)};
}

// One press does one thing: it completes a page still being typed, or else turns it. After the
// last page comes the continuation record, and after the last record the window closes.
void SubForm::Update_type_talk() {
  // Comes before the checks, so that typing goes on in updates without a press.
  textLay_->Frame();
  const bool press = SelectPulse(*this);
  const bool hasText = !PageText(*this, textIdx_).IsEmpty();
  // A page with text waits for a press; an empty page passes straight through and is left at this
  // same update.
  if (hasText && !press) return;
  if (hasText && !textLay_->IsEnd()) {
    textLay_->Flush();
    return;
  }
  // A talk that opened by itself keeps its page written out whole against keys as against
  // clicks for its first moments: the player's planned Return was meant for what lay there.
  if (hasText && java::lang::JSystem::CurrentTimeMillis() < pagesTurnFrom_) return;
  if (textAry_ && textIdx_ + 1 < textAry_.Length()) {
    ShowPage(*this, textIdx_ + 1);
    return;
  }
  if (nextIndex_ == -1) {
    FormManagerBase::GetInstance()->Pop(nullptr);
    return;
  }
  // The speaker, pose and action fields are not touched, because a continuation record has none to
  // offer.
  const Array<String> fields = FieldsOf(AppData::talks_[nextIndex_], talkArg_);
  // Replaces the index just used, so records can be chained until one holds -1. Reading it from
  // FIELD_NEXT would be wrong here, as continuation records have their own layout.
  nextIndex_ = ParseInt(fields[CONT_FIELD_NEXT]);
  textAry_ = PagesFrom(fields, CONT_FIELD_FIRST_PAGE);
  // If the new record has no pages, this shows the empty text, and the next update moves on
  // without a press.
  ShowPage(*this, 0);
}

void SubForm::Draw_type_talk(Graphics& g) {
  auto& hub = *apdat_;
  hub.Draw_window_wrestling(g, 216, 120, "", RESWRESTLINGCOM_IMG_WINDOW_02, 3);
  g.DrawImage(hub.resWrestlingCom_->img[RESWRESTLINGCOM_IMG_TALK_PANEL].get(), 23, 70);
  // The layout is 181 wide, so the text runs from x 30 to 211.
  textLay_->Draw(g, 30, 78);
  const bool en = En();
  // The font size is pushed and restored out here because DrawSpeaker has several early returns; a
  // restore inside it could be skipped and leave the size changed for later drawing.
  if (en) PushFontSize(g, 10);
  DrawSpeaker(*this, g, en ? 162 : 161);
  if (en) BackFontSize(g);
  surface::GameView::AddTouch(surface::GameView::ID_DLGCMD,
                              TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

// ---- The command queue: built, but no screen fills or runs it.

void SubForm::Add_command(const Array<int>& command) {
  // The queue is created on the first command, so readers must allow for a null script_.
  if (!script_) script_ = Vector<Array<int>>();
  // With an insert index set, the command goes there and the index advances, which keeps a series
  // in order: A and then B added at index 1 end up at 1 and 2. At -1, commands join the end.
  if (insertScriptIndex_ != -1) {
    script_.InsertElementAt(command, insertScriptIndex_);
    insertScriptIndex_++;
  } else {
    script_.AddElement(command);
  }
}

void SubForm::Add_commandWait(int wait, bool flg_disp) {
  // The flag is stored inverted, true as 0 and false as 1. Proc_commandWait uses only element 1.
  Add_command(Array<int>{Talk::SCR_WAIT, wait, flg_disp ? 0 : 1});
}
void SubForm::Add_commandAnimalNego_addEva(int eva) {
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_ADDEVA, eva});
}
void SubForm::Add_commandAnimalNego_setMsg(int msgType, int msgIndex) {
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_SETMSG, msgType, msgIndex});
}
void SubForm::Add_commandAnimalNego_move() { Add_command(Array<int>{Talk::SCR_ANIMALNEGO_MOVE}); }
void SubForm::Add_commandAnimalNego_wait(int wait) {
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_WAIT, wait});
}
void SubForm::Add_commandAnimalNego_changeDirect(int direct) {
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_CHANGEDIRECT, direct});
}
void SubForm::Add_commandAnimalNego_jump(int height, int time) {
  // The 0 in element 1 is the frame counter that the jump's handler raises; height and time follow
  // at 2 and 3.
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_JUMP, 0, height, time});
}
void SubForm::Add_commandAnimalNego_gameFlag(int gameFlag, int isOn) {
  Add_command(Array<int>{Talk::SCR_ANIMALNEGO_GAMEFLAG, gameFlag, isOn});
}

// Gives null when the queue is missing or empty, so callers must check the result.
Array<int> SubForm::GetFirstScript() const {
  return script_ && script_.Size() > 0 ? script_.ElementAt(0) : nullptr;
}

// Counts down in element 1 of the command and reports true when it is used up. A wait of 3 ends at
// the third call; a wait of 0 or less ends at the first.
bool Talk::Proc_commandWait(const Array<int>& command) {
  command[1] -= 1;
  return command[1] < 1;
}
// Reports the command as finished without doing anything, so Script removes it and goes on in the
// same call. The other handlers that just return true work alike.
bool Talk::Proc_commandAnimalNego_addEva(const Array<int>& /*command*/) { return true; }
bool Talk::Proc_commandAnimalNego_setMsg(const Array<int>& /*command*/) { return true; }
bool Talk::Proc_commandAnimalNego_move(const Array<int>& /*command*/) { return true; }
bool Talk::Proc_commandAnimalNego_wait(const Array<int>& command) {
  return Proc_commandWait(command);
}
bool Talk::Proc_commandAnimalNego_changeDirect(const Array<int>& /*command*/) { return true; }
// A jump counts its frames and never ends: no screen adds one.
bool Talk::Proc_commandAnimalNego_jump(const Array<int>& command) {
  command[1] += 1;
  return false;
}
bool Talk::Proc_commandAnimalNego_gameFlag(const Array<int>& /*command*/) { return true; }

// Runs commands from the front until one needs more time. With an add-evaluation command and a
// wait of 2 queued, the first call removes the former and lowers the wait to 1; the second call
// ends the wait.
int SubForm::Script() {
  while (script_ && script_.Size() > 0) {
    // Reset before each command, so that an insert position from an earlier one cannot carry over.
    insertScriptIndex_ = -1;
    const Array<int> command = script_.ElementAt(0);
    bool ended = false;
    switch (command[0]) {
      case Talk::SCR_WAIT: ended = Talk::Proc_commandWait(command); break;
      case Talk::SCR_ANIMALNEGO_ADDEVA: ended = Talk::Proc_commandAnimalNego_addEva(command); break;
      case Talk::SCR_ANIMALNEGO_SETMSG: ended = Talk::Proc_commandAnimalNego_setMsg(command); break;
      case Talk::SCR_ANIMALNEGO_MOVE: ended = Talk::Proc_commandAnimalNego_move(command); break;
      case Talk::SCR_ANIMALNEGO_WAIT: ended = Talk::Proc_commandAnimalNego_wait(command); break;
      case Talk::SCR_ANIMALNEGO_CHANGEDIRECT:
        ended = Talk::Proc_commandAnimalNego_changeDirect(command);
        break;
      case Talk::SCR_ANIMALNEGO_JUMP: ended = Talk::Proc_commandAnimalNego_jump(command); break;
      case Talk::SCR_ANIMALNEGO_GAMEFLAG:
        ended = Talk::Proc_commandAnimalNego_gameFlag(command);
        break;
      // An unknown code leaves ended false, so it stays in front and the commands behind it do not
      // run.
      default: break;
    }
    if (!ended) break;
    // Removes whatever is at index 0, so the running command must still be there: a handler may
    // insert from index 1 on, but not before it.
    script_.RemoveElementAt(0);
  }
  insertScriptIndex_ = -1;
  return 0;
}

namespace subform {

extern const ScreenOps kTalk{
    // The lambdas adapt member functions to the table's form, in which the window is passed as the
    // first argument.
    [](SubForm& f) { f.Init_talk(); },
    [](SubForm& f, Graphics& g) { f.Draw_type_talk(g); },
    [](SubForm& f) { f.Update_type_talk(); },
};

}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

// Replaces the speaker of a talk that is already built; pages, pose bits and action id stay. The
// two values belong together, because the kind decides which table the index is looked up in.
void SetTalkSpeaker(form::SubForm& talk, int kind, const Array<int>& speakers) {
  talk.humanCharaType_ = kind;
  talk.humanCharaIndex_ = speakers;
}

}  // namespace quilmar::main::open
