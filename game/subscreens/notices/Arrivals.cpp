// The arrival windows: visitors walking in from a surrounding area (type 30), new visitors
// (type 24) and a rival wrestler who returns stronger (type 95).
#include "game/subscreens/notices/Arrivals.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"
#include "slots/extra_com1.h"

namespace quilmar::form {

using data::CharacterData;
using game::Character2;
using game::GameUtil;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

// Walk-in end, then the balloon and the cursor.
constexpr FixedArray<int, 2> EVENT_GUESTAPPEAR_ANIME{65, 75};
// A press checkpoint, the walk-in end, the balloon and new mark, the cursor.
constexpr FixedArray<int, 4> MANYHUMAN_ANIME{10, 60, 66, 76};
// The text wipe's start and end and the cursor of the returning wrestler.
constexpr FixedArray<int, 3> EVENTMSG_ANIME{5, 45, 55};
// The three windows share one course: the init step gathers what is shown, the drawing derives
// each position and wipe from frame_, and a select press jumps to the next mark. Only a press
// after the last mark closes a window, and for the two visitor windows that press also records the
// arrivals. None of the updates reads a back key, so that step can't be passed over here.
constexpr int RESSOUND_SND_SE00_GLAD = 206, RESSOUND_SND_BGM_BATTLE_INTRO1 = 130;
constexpr int POPUP_CHARA = 1;
constexpr int RESEVENT_IMG_EVENT_MAIN01_FRONT = 215, RESEVENT_IMG_EVENT_RING02 = 227;
constexpr int RESDRELLCOM_SEB_NEW02 = 87;

// Colours a name inside a message. The result is a complete piece of text, unlike the opening tag
// that the type 30 window passes, whose end stands in the message itself.
String Blue(const String& text) { return AppData::Get_strColorTag(text, AppData::COLOR_TAG_BLUE); }

// The frame jumps to the first mark above it; true when none is left.
bool JumpToNext(SubForm& f, Span<const int> marks) {
  for (int mark : marks) {
    // Strictly above, so a frame standing on a mark moves on to the next, and the marks must
    // ascend. With 65 and 75, a press at frame 20 gives 65, the next 75, and the third returns
    // true.
    if (mark > f.frame_) {
      f.frame_ = mark;
      return false;
    }
  }
  return true;
}

// A window without a list yields an empty one, so the loops over it simply do nothing.
Vector<Ptr<CharacterData>> People(const SubForm& f) {
  return f.ary1_ ? f.ary1_.As<Ptr<CharacterData>>() : Vector<Ptr<CharacterData>>();
}

// Shared by the two visitor windows, so every person they show gets the same state change and the
// same popup.
void FindWithPopup(AppData& hub, const Ptr<CharacterData>& person) {
  person->ChangeState(1);
  hub.AddPopuupMessage_icon(POPUP_CHARA, person->Get_name(0), 0, nullptr, person->id_, 0);
}

void Touch() {
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

// ---- Type 30: visitors from a surrounding area

void Init_event_guestAppear(SubForm& f) {
  auto& hub = *f.apdat_;
  Vector<Ptr<CharacterData>> people;
  // The ids are positions in characterData_. The list may be null, which leaves the window without
  // visitors; surroundAreaData_ itself must be set before the window opens.
  const Array<int> ids = f.surroundAreaData_->findAppearGuestDatas_;
  for (int i = 0; ids && i < ids.Length(); i++) people.AddElement(hub.characterData_[ids[i]]);
  f.ary1_ = people;
}

// Where visitor i of n stands at frame f: walking in from the right until frame 65.
int GuestAppearX(int frame, int i, int n) {
  const int start = 216 + 17 * i;
  // Start and end both carry the 17-pixel spacing, so the group keeps its shape while it walks.
  // The last term moves smaller groups right, towards the middle: four end at 98, 115, 132 and
  // 149, three at 109, 126 and 143, two at 120 and 137, and one at 120.
  const int end = start - 118 + (n == 3 ? 11 : n <= 2 ? 22 : 0);
  return GameUtil::RateConvert(frame, 0, EVENT_GUESTAPPEAR_ANIME[0], start, end, true);
}

void Draw_event_guestAppear(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int fr = f.frame_;
  const auto back = hub.resVessaCom_->img[f.surroundAreaData_->backImgId_];
  const int bw = back->GetWidth(), bh = back->GetHeight();
  g.DrawImage(back, 30, 75);
  const auto people = People(f);
  const int n = people.Size();
  // Keeps the visitors two pixels inside the picture's edge while they walk in.
  g.PushClip(32, 77, bw - 4, bh - 4);
  for (int i = 0; i < n; i++) {
    const int x = GuestAppearX(fr, i, n);
    // Each visitor stands to the right of the one before, so once one is out of sight the rest are
    // too. At frame 0 the first is at 216 and drawn, the second at 233 and not.
    if (x > 226) break;
    Character2::Draw_charaShadow_insert(g, x, bh + 65, 0, 0, 255);
    // Visitors have only the town's pictures: they walk in as the town draws them, not through
    // the wrestlers' display figure, whose packs hold none of their bodies.
    const Ptr<data::CharacterData> visitor = people.ElementAt(i);
    const Array<int> img = visitor->Get_imgInfo(0);
    // Four walking pictures of four frames each. The step follows the frame and not the position,
    // so the visitors go on stepping in place after frame 65.
    Character2::Draw_chara_static_rotate(g, x, bh + 65, data::CharaSebSetData::data_walk->id_, 2,
                                         Mod(fr, 16) / 4, img[0], img[1], img[2], img[3], 0, 0, 0,
                                         visitor->id_, 0);
  }
  g.PopClip();
  // The balloon belongs to the first visitor, so it needs at least one.
  if (fr >= EVENT_GUESTAPPEAR_ANIME[1] && n > 0) {
    hub.Draw_fukidashi(g, SubForm::LT("楽しみ!"), GuestAppearX(fr, 0, n), bh + 9);
  }
  // The text is uncovered between frames 5 and 35, ahead of the first mark, so the first jump to
  // 65 also shows it whole.
  g.PushClip(0, 136, 240, GameUtil::RateConvert(fr, 5, 35, 0, 51, true));
  SubForm::DrawString2_colorAndFontSize(
      g,
      SubForm::LT("<0><1></co>から新しいお客が",
                  String(AppData::COLOR_TAG_BLUE) + "\t" + f.surroundAreaData_->Get_name(true)),
      120, 146, AppData::COLOR_BLACK, 11, Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, SubForm::LT("訪れるようになりました。"), 120, 168,
                                       AppData::COLOR_BLACK, 11, Graphics::ANCHOR_CENTER);
  g.PopClip();
  if (fr >= EVENT_GUESTAPPEAR_ANIME[1]) {
    SubForm::Draw_btmCursor(g, 205, 187, fr - EVENT_GUESTAPPEAR_ANIME[1]);
  }
  Touch();
}

void Update_event_guestAppear(SubForm& f) {
  if (f.frame_ == 1) f.apdat_->PlayJingle(RESSOUND_SND_SE00_GLAD);
  if (!SelectPulse(f)) return;
  if (!JumpToNext(f, EVENT_GUESTAPPEAR_ANIME)) return;
  // Nothing is recorded until the closing press: first the area changes state, then each visitor
  // does and gets a popup.
  f.surroundAreaData_->ChangeState(1);
  const auto people = People(f);
  for (int i = 0; i < people.Size(); i++) FindWithPopup(*f.apdat_, people.ElementAt(i));
  f.Pop();
}

// ---- Type 24: new visitors

void Init_type_appearNewChara(SubForm& f) {
  // A list handed in by OpenNewGuests is kept. Otherwise the single charaData_ becomes a list of
  // one, so drawing and update deal with lists alone.
  if (f.ary1_) return;
  Vector<Ptr<CharacterData>> people;
  if (f.charaData_) people.AddElement(f.charaData_);
  f.ary1_ = people;
}

void Draw_type_appearNewChara(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int fr = f.frame_;
  hub.Draw_window_wrestling(g, 216, 183, SubForm::LT("新しいお客さん"), 21, 0);
  hub.Draw_box(g, 22, 138, 202, 67);
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_EVENT_MAIN01], 30, 54);
  const auto people = People(f);
  const int n = people.Size();
  g.PushClip(30, 54, 180, 80);
  for (int i = 0; i < n; i++) {
    // The visitors walk 100 pixels to the left by frame 60 and stand 16 apart. One ends at 120,
    // two at 112 and 128, three at 104, 120 and 136; four are moved 8 to the right, to 104, 120,
    // 136 and 152.
    const int x = GameUtil::RateConvert(fr, 0, MANYHUMAN_ANIME[1], 220, 120, true) + 8 - 8 * n +
                  16 * i + (n == 4 ? 8 : 0);
    Character2::Draw_charaShadow_insert(g, x, 125, 0, 0, 255);
    game::UserData::Draw_chara_fromData(g, x, 125, people.ElementAt(i)->id_,
                                        data::CharaSebSetData::data_walk, 2, Mod(fr, 16) / 4, 2);
  }
  if (fr >= MANYHUMAN_ANIME[2]) {
    hub.Draw_fukidashi(g, SubForm::LT("よろしく"), 120, 72);
    const auto& mark = hub.resDrellCom_->seb[RESDRELLCOM_SEB_NEW02];
    // The mark is placed by its left edge, so half its width is taken off to centre it on 120.
    SubForm::Draw_newMark_big(g, 120 - mark->GetBoundingRect(0)[2] / 2, 56, fr,
                              Graphics::ANCHOR_LEFT);
  }
  g.PopClip();
  // Drawn after the visitors, so they pass behind whatever this picture shows.
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_EVENT_MAIN01_FRONT], 30, 54);
  g.PushClip(0, 147, 240, GameUtil::RateConvert(fr, 5, 45, 0, 48, true));
  // One visitor is named; any other number, none included, gets the general wording.
  if (n == 1) {
    SubForm::DrawString_colorAndFontSizeLimit(
        g, SubForm::LT("<0>さんが", Blue(people.ElementAt(0)->Get_name(0))), 120, 153,
        AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER, 180, 7);
    SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("訪れるようになりました!"), 120, 173,
                                              AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER,
                                              180, 7);
  } else {
    SubForm::DrawString_colorAndFontSize(g, SubForm::LT("お客さんたちが"), 120, 153,
                                         AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER);
    SubForm::DrawString_colorAndFontSize(g, SubForm::LT("訪れるようになりました!"), 120, 173,
                                         AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER);
  }
  g.PopClip();
  if (fr >= MANYHUMAN_ANIME[3]) SubForm::Draw_btmCursor(g, 211, 192, fr - MANYHUMAN_ANIME[3]);
  Touch();
}

void Update_type_appearNewChara(SubForm& f) {
  if (f.frame_ == 1) f.apdat_->PlayJingle(RESSOUND_SND_SE00_GLAD);
  if (!SelectPulse(f)) return;
  // Four marks, so a player who presses from the start needs five presses to close the window.
  if (!JumpToNext(f, MANYHUMAN_ANIME)) return;
  auto& hub = *f.apdat_;
  const auto people = People(f);
  for (int i = 0; i < people.Size(); i++) {
    const auto person = people.ElementAt(i);
    FindWithPopup(hub, person);
    // The appearance script is run only for guest data, and after the person's state has changed,
    // so the script finds the new state.
    if (person->Is_guestData())
      hub.ExecuteScript(person->execsScript_appear_, 0, nullptr, nullptr, 1);
  }
  f.Pop();
}

// ---- Type 95: a rival returns stronger

void Init_type_chara_reAppear(SubForm& f) { f.workI_ = Array<int>{f.value1_, f.value2_}; }

void Draw_type_chara_reAppear(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int fr = f.frame_;
  const auto& person = *f.charaData_;
  // The figure and the name both use this value, so they show the same persona.
  const int persona = person.Get_maskTeamId(1);
  hub.Draw_window_wrestling(g, 208, 182, SubForm::LT("パワーアップ"), 21, 0);
  hub.Draw_box(g, 21, 134, 198, 72);
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_EVENT_RING02], 30, 52);
  // The aura and the figure run on frame2_, which JumpToNext leaves alone, so a press that skips
  // the text doesn't make them jump.
  Character2::Draw_aura_insert(g, 120, 114, f.frame2_, 2, 0, 0, 255);
  f.udat_->Draw_subWindowChara_newVer(g, 120, 114, data::ActionData::data_stance, true, 0,
                                      f.frame2_, person.id_, 2, 0, persona, true, -1, false, false,
                                      false);
  // Shown for 100 frames, beginning with the frame of the cursor.
  if (fr >= 55 && fr < 155) {
    hub.Draw_fukidashi(g, SubForm::LT("ふっふっふ"), 118, 110 + CharacterData::Get_fukidashiAy());
  }
  const int d1 = AppData::GetFig(f.workI_[0]);
  const int L = SubForm::Get_drawStrHpLen();
  // The row is laid out from the number of digits, 8 pixels each, so that the arrow stays put: x1
  // comes to 102 + 10 = 112 for every value. With 350 before, d1 is 3, the icon starts at 78 - L,
  // the old number at 84, the arrow at 112 and the new number at 136.
  const int x0 = 102 - 8 * d1 - L;
  CharacterData::Draw_paramIcon(g, x0, 115, 0, Graphics::ANCHOR_LEFT, false);
  hub.DrawNumImageComma2(g, 3, f.workI_[0], x0 + L + 6, 119, 0, 0, Graphics::ANCHOR_LEFT);
  const int x1 = x0 + L + 10 + 8 * d1;
  f.Draw_arrowAnime(g, x1, 119, fr, Graphics::ANCHOR_LEFT);
  hub.DrawNumImageComma2(g, 2, f.workI_[1], x1 + 24, 119, 0, 0, Graphics::ANCHOR_LEFT);
  // The wipe opens 4 pixels further in English.
  g.PushClip(0, 147, 240,
             GameUtil::RateConvert(fr, EVENTMSG_ANIME[0], EVENTMSG_ANIME[1], 0,
                                   SubForm::En() ? 52 : 48, true));
  SubForm::DrawString_colorAndFontSizeLimit(
      g, SubForm::LT("リベンジに燃える<0>が", Blue(person.Get_name(persona))), 120, 153,
      AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 150, 7);
  SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("強くなって戻ってきました!"), 120, 177,
                                            AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 150,
                                            7);
  g.PopClip();
  if (fr >= EVENTMSG_ANIME[2]) SubForm::Draw_btmCursor(g, 204, 192, fr - EVENTMSG_ANIME[2]);
  Touch();
}

void Update_type_chara_reAppear(SubForm& f) {
  if (f.frame_ == 2) f.apdat_->PlayJingle(RESSOUND_SND_BGM_BATTLE_INTRO1);
  if (!SelectPulse(f)) return;
  if (!JumpToNext(f, EVENTMSG_ANIME)) return;
  // Closing hands over from the jingle started at frame 2 to the main music.
  f.apdat_->Play_bgmMain();
  f.Pop();
}

}  // namespace

// Only prepares the window; the caller has to push it. The two values are for display and the
// rival is not changed here. The init step copies them into workI_, from which the drawing takes
// them.
Ref<SubForm> CharaReappear::Open(const Ptr<data::CharacterData>& rival, int hpBefore, int hpAfter) {
  const Ref<SubForm> window = MakeRef<SubForm>(SubForm::TYPE_CHARA_REAPPEAR);
  window->charaData_ = rival;
  window->value1_ = hpBefore;
  window->value2_ = hpAfter;
  return window;
}

namespace subform {

// The slots are init, draw and update, in that order.
extern const ScreenOps kEventGuestAppear{Init_event_guestAppear, Draw_event_guestAppear,
                                         Update_event_guestAppear};
extern const ScreenOps kAppearNewChara{Init_type_appearNewChara, Draw_type_appearNewChara,
                                       Update_type_appearNewChara};
// The init step has to run before the first draw, which reads both entries of workI_.
extern const ScreenOps kCharaReAppear{Init_type_chara_reAppear, Draw_type_chara_reAppear,
                                      Update_type_chara_reAppear};

}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

// Setting the list before the push makes the init step keep it, so several visitors share one
// window.
void OpenNewGuests(const Vector<Ptr<data::CharacterData>>& kinds) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_APPEAR_NEWCHARA);
  window->ary1_ = kinds;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
