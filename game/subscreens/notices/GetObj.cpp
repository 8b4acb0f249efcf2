// The object-get window (type 29): a present or an unlock, handed over by a giver or shown alone
// under a halo; the prize is granted once, by the press that closes the window.
#include "game/subscreens/notices/GetObj.h"

#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"
#include "slots/zorvik_com.h"

namespace quilmar::form {

using game::GameUtil;
using game::UserData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

// These index SubForm::workI_. Slots 1 to 6 mirror, in the same order, the six values that
// Make_getObj_event copies from its caller's array, so moving one here changes what callers must
// pass. Slot 7 is not an input: Update_getObjEvent counts in it.
constexpr int WORKI_GETOBJEVENT_TYPE = 0, WORKI_GETOBJEVENT_PRIZE_TYPE = 1,
              WORKI_GETOBJEVENT_PRIZE_VALUE1 = 2, WORKI_GETOBJEVENT_PRIZE_VALUE2 = 3,
              WORKI_GETOBJEVENT_CHARA_TYPE = 4, WORKI_GETOBJEVENT_CHARA_VALUE1 = 5,
              WORKI_GETOBJEVENT_CHARA_VALUE2 = 6, WORKI_GETOBJEVENT_EFFCNT = 7,
              WORKI_GETOBJEVENT_NUM = 8;
// The presentation value in slot 0 picks the step table, the wording and who stands in the room.
// StepTimes treats a value other than FROM_GIVER as the second table.
constexpr int FROM_GIVER = GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA,
              WITHOUT_GIVER = GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA;
// Step times of the two presentations.
constexpr int ANIME_GETOBJEVENT_00_WAIT = 0, ANIME_GETOBJEVENT2_00_WAIT = 0;
// Updates spent in steps 0 to 8. Left alone, the text step (7) is reached after 8+12+8+15+5+9+8 =
// 65 updates, and the last step's 10 must pass before a press can close the window.
constexpr FixedArray<int, 9> ANIME_GETOBJEVENT_TIME{8, 12, 8, 15, 5, 9, 8, 29, 10};
// Steps 0 to 4 without a giver. The text step (3) is reached after 8+9+4 = 21 updates and rolls
// the lines in over 47 more.
constexpr FixedArray<int, 5> ANIME_GETOBJEVENT2_TIME{8, 9, 4, 47, 8};
// Positions in ANIME_GETOBJEVENT_TIME that have behaviour tied to them. Inserting or removing a
// step time means moving these too, along with the bare "s > 4" test in Draw_getObjEvent.
constexpr int ANIME_GETOBJEVENT_01_CHARAJUMP = 1, ANIME_GETOBJEVENT_03_FUKIDASHI = 3,
              ANIME_GETOBJEVENT_05_EFF = 5, ANIME_GETOBJEVENT_07_SCROLL = 7;
constexpr int ANIME_GETOBJEVENT2_01_EFFECT = 1, ANIME_GETOBJEVENT2_03_SCROLL = 3;
// The giver's hops in step 1: hop, rest, hop, rest.
constexpr FixedArray<int, 4> ANIME_GETOBJEVENT_CHARAJUMP_ANIME{4, 6, 10, 12};
// The height argument of the hop's parabola. Its length argument is the literal 4 in DrawGiver,
// which has to agree with both hop spans above (0 to 4 and 6 to 10).
constexpr int ANIME_GETOBJEVENT_CHARAJUMP_DIS = 3;
constexpr int RESSOUND_SND_JINGLE_GLAD = 192;
constexpr int POPUP_TENANT = 2, POPUP_CHARA = 1, POPUP_ITEM = 8, POPUP_ITEMS = 9,
              POPUP_CLUBACTIVITY = 17, POPUP_TRAINING = 18;
constexpr int MONEY_RECORD_OTHER = 5;
constexpr int ITEM_FACILITY_STATE_OWNED = 2;

// The prize types and giver types, by their short names.
enum Prize {
  ITEM = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ITEM,
  TENANT = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TENANT,
  GUEST = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_GUEST,
  EXTEND = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_EXTEND,
  TENANTMOVE = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TENANTMOVE,
  MONEY = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_MONEY,
  ITEM_MULTI = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ITEM_MULTI,
  PLAYER = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_PLAYER,
  RP_TRAININGPOINT = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_RP_TRAININGPOINT,
  RP_SATISFYPOINT = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_RP_SATISFYPOINT,
  BUSINESSACTION = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_BUSINESSACTION,
  TENANTBUY = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TENANTBUY,
  JOB = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_JOB,
  JOB2 = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_JOB2,
  ASEVENT_MAGICKNOWLEDGE = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ASEVENT_MAGICKNOWLEDGE,
  MYHOMETAX = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_MYHOMETAX,
  SPECIAL = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_SPECIAL,
  ZOO_ANIMAL = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMAL,
  ZOO_SHOPANIMAL = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ZOO_SHOPANIMAL,
  ZOO_ANIMALCHILD = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALCHILD,
  ZOO_ANIMALREPORT = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_ZOO_ANIMALREPORT,
  CLUBACTIVITY = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY,
  TRAINING = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING,
  DEVEL = GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_DEVEL,
};
enum Giver {
  G_CHARA = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARA,
  G_CHARACTERS = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARACTERS,
  G_GUEST = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_GUEST,
  G_ASSOCIATION = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION,
  G_TOLLEN = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_TOLLEN,
  G_GRUBO = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_GRUBO,
  G_SECRETARY_PRESIDENT = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_SECRETARY_PRESIDENT,
  G_SURROUNDAREA = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_SURROUNDAREA,
  G_NPC = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_NPC,
  G_ORGANIZATION = GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_ORGANIZATION
};

// A plain copy of the work slots, taken afresh in each update and draw. p1 and p2 change meaning
// with the prize: a table row for an item, an amount for money, a count in p2 for several items.
// In the same way w is a character, area or organization row, or a talk type, depending on the
// giver.
struct Scene {
  int presentation, prize, p1, p2, giver, w;
};
// The fields are filled by position, so this order has to match the declaration order in Scene.
// workI_ must already have its full length, which Make_getObj_event sees to.
Scene SceneOf(const SubForm& f) {
  return {f.workI_[WORKI_GETOBJEVENT_TYPE],         f.workI_[WORKI_GETOBJEVENT_PRIZE_TYPE],
          f.workI_[WORKI_GETOBJEVENT_PRIZE_VALUE1], f.workI_[WORKI_GETOBJEVENT_PRIZE_VALUE2],
          f.workI_[WORKI_GETOBJEVENT_CHARA_TYPE],   f.workI_[WORKI_GETOBJEVENT_CHARA_VALUE1]};
}

// Each branch names Span because the two tables differ in length and so in type. The span stays
// valid after the return since both tables live for the whole program.
Span<const int> StepTimes(int presentation) {
  return presentation == FROM_GIVER ? Span<const int>(ANIME_GETOBJEVENT_TIME)
                                    : Span<const int>(ANIME_GETOBJEVENT2_TIME);
}
// Derived from the table's length, so it gives 8 with a giver and 4 without; adding a step time
// moves the end of the animation by itself.
int LastStep(int presentation) { return static_cast<int>(StepTimes(presentation).size()) - 1; }
// A step outside the table lasts 0 updates instead of reading past its end.
int StepTime(int presentation, int step) {
  const auto times = StepTimes(presentation);
  return step >= 0 && step < static_cast<int>(times.size()) ? times[step] : 0;
}
// The step in which the jingle starts and the lines roll in; Update_getObjEvent and DrawTexts both
// ask here so that sound and text stay together.
int TextStep(int presentation) {
  return presentation == FROM_GIVER ? ANIME_GETOBJEVENT_07_SCROLL : ANIME_GETOBJEVENT2_03_SCROLL;
}

AppData& Hub() { return *SubForm::apdat_; }
String Blue(const String& text) { return AppData::Get_strColorTag(text, AppData::COLOR_TAG_BLUE); }

// KEY_6 counts as a press only when DEBUG_CMD is on, and is then tested as a repeat, not as a
// pulse.
bool Pressed(SubForm& f) {
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return true;
  return cfg::MyConfig::DEBUG_CMD && f.canvas_->CheckKeyRepeat(KeyBits::KEY_6);
}

// Hands over the prize by changing the game's tables. It looks at neither presentation nor giver,
// so both kinds of window give the same thing. Prize types without a case, such as PLAYER or the
// JOB types, change nothing here: for them the window is display alone.
void Grant(const Scene& s) {
  auto& hub = Hub();
  auto& udat = *SubForm::udat_;
  switch (s.prize) {
    case ITEM: {
      const auto& item = hub.itemData_[s.p1];
      item->AddItem();
      hub.AddPopuupMessage_icon(POPUP_ITEM, item->Get_name(), 0, nullptr, item->id_, 0);
      break;
    }
    case ITEM_MULTI: {
      const auto& item = hub.itemData_[s.p1];
      // The count goes through as given, without the minimum of 1 that TENANT applies.
      item->AddItem(s.p2);
      hub.AddPopuupMessage_icon(POPUP_ITEMS, item->Get_name() + "\t" + String::Of(s.p2), 0, nullptr,
                                item->id_, 0);
      break;
    }
    case TENANT: {
      const auto& tenant = hub.tenantData_[s.p1];
      tenant->ChangeState(ITEM_FACILITY_STATE_OWNED);
      // A tenant prize adds at least one: p2 of 0 gives 1, p2 of 3 gives 3. A caller can therefore
      // leave the count at 0 for a single one.
      tenant->Add_haveNum(std::max(s.p2, 1));
      hub.AddPopupMessage(POPUP_TENANT, tenant->Get_name(true));
      break;
    }
    // Unlocks the tenant for building but adds none to the stock, which is the difference from
    // TENANT; no popup is queued either.
    case TENANTBUY: hub.tenantData_[s.p1]->ChangeState(ITEM_FACILITY_STATE_OWNED); break;
    case GUEST: {
      const auto& person = hub.characterData_[s.p1];
      person->ChangeState(1);
      hub.AddPopuupMessage_icon(POPUP_CHARA, person->Get_name(0), 0, nullptr, person->id_, 0);
      break;
    }
    case EXTEND: udat.On_eventFlg(UserData::EVENTFLG_EXTEND); break;
    case TENANTMOVE: udat.On_eventFlg(UserData::EVENTFLG_TENANTMOVE); break;
    case MONEY:
    case MYHOMETAX: hub.Add_money(s.p1, MONEY_RECORD_OTHER); break;
    case RP_TRAININGPOINT:
    // Research point pool 0 holds what the text calls training points and pool 1 satisfaction
    // points. The icon numbers in Draw_getObjEvent_obj follow the same split.
    case ZOO_ANIMALREPORT: udat.Add_researchPoint(0, s.p1); break;
    case RP_SATISFYPOINT: udat.Add_researchPoint(1, s.p1); break;
    case BUSINESSACTION:
    case ASEVENT_MAGICKNOWLEDGE: hub.businessActionData_[s.p1]->ChangeState(1); break;
    case SPECIAL:
      // The event runs at most once per game as far as CheckAlreadyEvent knows, so a second window
      // of this prize leaves it alone.
      if (s.p1 == 0 && !hub.CheckAlreadyEvent(rows::EVENT_FIRST_MAGIC_POT)) {
        hub.ExecEvent(rows::EVENT_FIRST_MAGIC_POT, nullptr, nullptr, -1, -1, 0, -1);
      }
      break;
    case CLUBACTIVITY: {
      using data::ClubActivityData;
      const Ptr<ClubActivityData> row = hub.clubActivityData_[s.p1];
      row->ChangeState(1);
      // The applicant list is rebuilt after the state change, so that the rebuild sees the
      // activity in its new state.
      ClubActivityData::Update_clubActivity_applicantList();
      // These four rows are matched by pointer against the shared data_ rows, so the test depends
      // on clubActivityData_ holding those same objects. The mark is set after the state change
      // and the rebuild, which leaves it as the last word.
      if (row == ClubActivityData::data_newArrivalWelcomeParty ||
          row == ClubActivityData::data_extend || row == ClubActivityData::data_victoryParty ||
          row == ClubActivityData::data_rankupParty) {
        row->new_ = true;
      }
      // The extension activity also counts how often it was obtained, on top of its change of
      // state.
      if (row == ClubActivityData::data_extend) udat.Add_extend_getNum();
      hub.AddPopupMessage(POPUP_CLUBACTIVITY, row->Get_name(true));
      break;
    }
    case TRAINING: {
      const auto& row = hub.trainingData_[s.p1];
      row->ChangeState(1);
      hub.AddPopuupMessage_icon(POPUP_TRAINING, row->Get_name(), 0, nullptr, row->id_, 0);
      break;
    }
    case DEVEL:
      // The recipe is not itself changed here: the prize is the item that the recipe makes, and
      // the development state then goes back to 0.
      hub.magicPotRecipeData_[s.p1]->Get_itemData()->AddItem();
      udat.Change_develState(0);
      break;
    default: break;
  }
}

// Prepares what the other two callbacks index: the animation counters, and for group givers the
// people to draw.
void Init_getObjEvent(SubForm& f) {
  // Allocated before the early return, because Update_getObjEvent and Draw_getObjEvent index this
  // array in both presentations.
  f.animeAry_ = Array<int>(SubForm::ANIME_MAX);
  const Scene s = SceneOf(f);
  if (s.presentation != FROM_GIVER) return;
  if (s.giver == G_SURROUNDAREA) {
    const auto& area = *f.apdat_->surroundAreaData_[s.w];
    Vector<Ptr<data::CharacterData>> people;
    // Reads three parameters in a row starting at PARAMI_EVENT_CHARA1, so the area's character
    // slots have to stay adjacent. Each value is a row of characterData_.
    for (int k = 0; k < 3; k++) {
      people.AddElement(
          f.apdat_->characterData_[area.paramI_[data::SurroundAreaData::PARAMI_EVENT_CHARA1 + k]]);
    }
    f.ary1_ = people;
  } else if (s.giver == G_CHARACTERS) {
    // The random pick is made once and kept. Picking in DrawGiver instead could change the faces
    // from one frame to the next.
    f.ary1_ = f.udat_->Get_randomCharacterDataList();
  }
}

// One tick of the window. ANIME_STATE holds the step and ANIME_STATECNT the updates spent in it; a
// step ends when the count reaches its time. In the last step the count is never reset and keeps
// growing, and the draw code uses the excess for the applause and the cursor.
void Update_getObjEvent(SubForm& f) {
  const Scene sc = SceneOf(f);
  int& s = f.animeAry_[SubForm::ANIME_STATE];
  int& c = f.animeAry_[SubForm::ANIME_STATECNT];
  const int c0 = c;
  c += 1;
  const int d = StepTime(sc.presentation, s);
  // The count before the increment is 0 on just the first update of a step, so the jingle starts
  // once. The test comes before the skip below, so a press on that same update doesn't silence it.
  if (c0 == 0 && s == TextStep(sc.presentation)) f.apdat_->PlayJingle(RESSOUND_SND_JINGLE_GLAD);
  const int effectStep =
      sc.presentation == FROM_GIVER ? ANIME_GETOBJEVENT_05_EFF : ANIME_GETOBJEVENT2_01_EFFECT;
  // From the effect step on, the counter rises on every update, through all later steps, so the
  // halo grows smoothly across step changes where the step's own count restarts.
  if (s >= effectStep) {
    f.workI_[WORKI_GETOBJEVENT_EFFCNT] += 1;
    // ANIME_EFFECT1 serves as a "done" flag. Without it a new sparkle would be added on each
    // update.
    if (f.animeAry_[SubForm::ANIME_EFFECT1] == 0) {
      SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN_EFF_SE, 120, 88, 0, 0);
      f.animeAry_[SubForm::ANIME_EFFECT1] = 1;
    }
  }
  const bool last = s >= LastStep(sc.presentation);
  const bool press = Pressed(f);
  // A press cuts short the current step alone. In step 3 with a giver (15 updates), a press that
  // finds the count at 4 sets it to 15, and the code below moves on to step 4 with the count at 0.
  // Further steps need further presses.
  if (!last && press && c < d) c = d;
  // The last step cannot be skipped: a press before its time is up ends here without effect, so
  // quick tapping through the animation doesn't close the window before its final picture has
  // stood a moment.
  if (c < d) return;
  if (!last) {
    s += 1;
    c = 0;
  } else if (press) {
    // sc is a copy made at the top, so the grant works from the values the window was showing,
    // whatever the granting code does to the game's data.
    Grant(sc);
    f.Pop();
  }
}

// ---- Drawing

}  // namespace

// Draws just the prize, around the point x, y. Prize types without a case, such as EXTEND or
// MYHOMETAX, draw no picture and rely on the text.
void SubForm::Draw_getObjEvent_obj(Graphics& g, int x, int y, int prizeType, int prizeValue1,
                                   int prizeValue2) {
  SubForm& f = *this;
  // Presentation, giver and w are set to 0 as fillers: the switch below reads nothing but prize,
  // p1 and p2.
  const Scene s{0, prizeType, prizeValue1, prizeValue2, 0, 0};
  auto& hub = *f.apdat_;
  switch (s.prize) {
    case ITEM: hub.itemData_[s.p1]->Draw_icon(g, x - 8, y, false, false); break;
    case ITEM_MULTI:
      hub.itemData_[s.p1]->Draw_icon(g, x - 8, y, false, false);
      // A count of 1 is left off, so one item looks the same as a plain ITEM prize.
      if (s.p2 >= 2)
        hub.Draw_multiValue2(g, x + 4, y + 13, s.p2, 17, AppData::NUMFRAME_TIMES, 0,
                             Graphics::ANCHOR_LEFT, 0);
      break;
    case TENANT:
    case TENANTBUY: {
      const auto& tenant = *hub.tenantData_[s.p1];
      const auto stand = hub.resEvent_->img[RESEVENT_IMG_BACK_01];
      // The offset is optional: a missing array or one with fewer than two values counts as 0, 0.
      // With {3, -5} the tenant is drawn at x - 27, y + 4.
      const Array<int> off = tenant.eventWindow_offPos_;
      const int dx = off && off.Length() >= 2 ? off[0] : 0,
                dy = off && off.Length() >= 2 ? off[1] : 0;
      // The clip is measured from the stand's picture and doesn't move with the tenant's offset,
      // so a large building is cut at the stand instead of spilling over the room. PopClip must
      // follow, or later drawing would be cut too.
      g.PushClip(x - 30, y - 20, stand->GetWidth() - 8, stand->GetHeight() - 8);
      data::MapchipData::Draw_mapchip(g, x - 30 + dx, y + 9 + dy, tenant.id_,
                                      tenant.Get_defaultDispDirect(), f.frame2_, false, 0);
      g.PopClip();
      break;
    }
    case GUEST:
      game::Character2::Draw_charaShadow_insert(g, x, y + 18, 0, 0, 255);
      // The walk frame is 0 to 3, each held for four counts of frame_: a frame_ of 10 gives 10 / 4
      // = 2.
      f.udat_->Draw_chara_subWindow(g, x, y + 18, hub.characterData_[s.p1],
                                    data::CharaSebSetData::data_walk, Mod(f.frame_, 16) / 4, 2,
                                    f.frame_, 0, 0);
      break;
    case TENANTMOVE: hub.resZorvikCom_->DrawSeb(g, x - 31, y - 6, RESZORVIKCOM_SEB_MOVE, 0); break;
    case MONEY: hub.Draw_money2(g, x, y + 5, s.p1, 2, Graphics::ANCHOR_CENTER, 0); break;
    case RP_TRAININGPOINT:
    case ZOO_ANIMALREPORT:
    case RP_SATISFYPOINT:
      UserData::Draw_researchPointIcon(g, x - 8, y - 1, s.prize == RP_SATISFYPOINT ? 1 : 0);
      SubForm::Draw_scaleNumImage(g, 17, s.p1, x + 4, y + 10, Graphics::ANCHOR_LEFT);
      break;
    case BUSINESSACTION:
    case ASEVENT_MAGICKNOWLEDGE: hub.businessActionData_[s.p1]->Draw_icon(g, x - 8, y); break;
    case SPECIAL:
      // SPECIAL has meaning for p1 of 0 alone; Grant, the two text functions and
      // Is_getObjEvent_new make the same test.
      if (s.p1 == 0) {
        f.udat_->Draw_magicPot(g, x - 35, y - 25, f.udat_->Get_magicPotParam(0), f.frame_, 1, true);
      }
      break;
    case CLUBACTIVITY: hub.clubActivityData_[s.p1]->Draw_icon(g, x - 8, y); break;
    case TRAINING: hub.trainingData_[s.p1]->Draw_icon(g, x - 8, y); break;
    case DEVEL: hub.magicPotRecipeData_[s.p1]->Draw_icon(g, x - 8, y); break;
    default: break;
  }
}

namespace {

// The object line of a prize; empty for a prize that names nothing.
String ObjectLine(const Scene& s) {
  auto& hub = Hub();
  const bool giver = s.presentation == FROM_GIVER;
  switch (s.prize) {
    case ITEM: return SubForm::LT("<0>を", Blue(hub.itemData_[s.p1]->Get_name()));
    case TENANT: {
      String line = SubForm::LT("<0>を", Blue(hub.tenantData_[s.p1]->Get_name(true)));
      if (giver) line = pivra::morla::util::StringUtil::Replace(line, "<0>", "");
      return line;
    }
    case TENANTBUY:
      // With a giver this line stays empty, and the closing line carries the message by itself.
      return giver ? String("") : SubForm::LT("<0>が", Blue(hub.tenantData_[s.p1]->Get_name(true)));
    case GUEST:
      // The particle has to fit the verb that ClosingLine picks: "が" goes with a guest who starts
      // visiting, "を" with one who is introduced. The same two conditions decide both, so change
      // them together.
      return SubForm::LT(!giver || s.giver == G_SURROUNDAREA ? "<0>さんが" : "<0>さんを",
                         Blue(hub.characterData_[s.p1]->Get_name(0)));
    case EXTEND: return SubForm::LT("<0>を", Blue(SubForm::LT("敷地拡張")));
    case TENANTMOVE: return SubForm::LT("<0>を", Blue(SubForm::LT("配置替え")));
    case MONEY:
    case MYHOMETAX:
      return SubForm::LT("<0>を", Blue(AppData::CommaSeparate(s.p1) + SubForm::Get_unit()));
    case ITEM_MULTI:
      // LT takes its arguments as one string split at tabs: the part before the tab fills <0> and
      // the part after fills <1>. The blue tag is closed before the tab, so the count keeps the
      // normal colour.
      return SubForm::LT("<0>を<1>個",
                         Blue(hub.itemData_[s.p1]->Get_name()) + "\t" + String::Of(s.p2));
    case ZOO_ANIMALREPORT:
      // Empty only when there is a giver; without one the report shares the points wording below.
      if (giver) return "";
      [[fallthrough]];
    case RP_TRAININGPOINT:
    case RP_SATISFYPOINT: {
      const char* kind = s.prize == RP_SATISFYPOINT ? "満足ﾎﾟｲﾝﾄ" : "練習ﾎﾟｲﾝﾄ";
      return SubForm::LT("<0>を<1>ﾎﾟｲﾝﾄ", Blue(SubForm::LT(kind)) + "\t" + String::Of(s.p1));
    }
    case SPECIAL:
      return s.p1 == 0 ? SubForm::LT("<0>を", Blue(SubForm::LT("開発ﾏｼｰﾝ"))) : String("");
    case CLUBACTIVITY:
      return SubForm::LT("<0>を", Blue(hub.clubActivityData_[s.p1]->Get_name(false)));
    case TRAINING: return SubForm::LT("<0>を", Blue(hub.trainingData_[s.p1]->Get_name()));
    case DEVEL: return SubForm::LT("<0>を", Blue(hub.magicPotRecipeData_[s.p1]->Get_name()));
    default: return "";
  }
}

// The closing line; a prize with no text of its own leaves the line empty.
String ClosingLine(const Scene& s) {
  const auto lt = [](const char* text) { return SubForm::LT(text); };
  // Without a giver the verbs speak of obtaining or unlocking; with one, further down, they speak
  // of receiving or being introduced. Both halves end in a default, so a new prize type gets a
  // general sentence unless it is listed.
  if (s.presentation == WITHOUT_GIVER) {
    switch (s.prize) {
      case GUEST: return lt("訪れるようになりました！");
      case EXTEND:
      case BUSINESSACTION:
      case ASEVENT_MAGICKNOWLEDGE:
      case CLUBACTIVITY:
      case TRAINING: return lt("実行できるようになりました！");
      case PLAYER:
      case ZOO_ANIMAL:
      case ZOO_SHOPANIMAL: return lt("仲間になりました！");
      case TENANTBUY: return lt("建設可能になりました！");
      case ZOO_ANIMALREPORT: return lt("獲得しました！");
      case JOB:
      case JOB2:
      case ZOO_ANIMALCHILD: return "";
      default: return lt("入手しました！");
    }
  }
  switch (s.prize) {
    case GUEST:
      return lt(s.giver == G_SURROUNDAREA ? "訪れるようになりました！" : "紹介してもらいました！");
    case ITEM:
    case TENANT:
    case TENANTMOVE:
    case MONEY:
    case ITEM_MULTI:
    case RP_TRAININGPOINT:
    case RP_SATISFYPOINT:
    // Raw prize values that take the receiving sentence; none of them equals a named prize in this
    // switch, since duplicate cases would not compile.
    case 11:
    case 12:
    case 13:
    case 14:
    case MYHOMETAX: return lt("いただきました！");
    case SPECIAL: return s.p1 == 0 ? lt("いただきました！") : String("");
    case JOB2:
    case ZOO_ANIMAL:
    case ZOO_SHOPANIMAL:
    case ZOO_ANIMALCHILD: return "";
    default: return lt("紹介してもらいました！");
  }
}

// Names the giver. How w is read depends on the giver type: a character row, a talk type or an
// organization row. Group givers return an empty line, and an unlisted type falls back to a
// general "from a customer".
String GiverLine(const Scene& s) {
  auto& hub = Hub();
  switch (s.giver) {
    case G_CHARA:
    case G_GUEST: return SubForm::LT("<0>さんから", hub.characterData_[s.w]->Get_name(0));
    case G_ASSOCIATION: return SubForm::LT("<0>から", SubForm::LT("ﾌﾟﾛﾚｽ協会会長"));
    case G_TOLLEN: return SubForm::LT("<0>から", SubForm::LT("ﾄｰﾚﾝ商会"));
    case G_GRUBO: return SubForm::LT("<0>から", SubForm::LT("ｸﾞﾙﾎﾞ工務店"));
    case G_NPC:
      return SubForm::LT("<0>から", Talk::Set_windowCharaIdAndName_fromTalkType(s.w).name);
    case G_ORGANIZATION: return SubForm::LT("<0>から", hub.organizationData_[s.w]->Get_name(true));
    case G_CHARACTERS:
    case 4:
    case G_SURROUNDAREA:
    case 9:
    case 10: return "";
    default: return SubForm::LT("お客さんから");
  }
}

// A line centred on x 120 at the largest size from `size` down to 7 narrower than `limit`.
void DrawLine(Graphics& g, const String& text, int y, int size, int limit) {
  // The text functions return an empty string to leave a row out, and it is dropped here. The
  // other rows keep their fixed heights and don't close up.
  if (text.IsNullOrEmpty()) return;
  SubForm::DrawString_colorAndFontSizeLimit(g, text, 120, y, AppData::COLOR_BLACK, size,
                                            Graphics::ANCHOR_CENTER, limit, 7);
}

// Draws the lines at their final places and unrolls them from the top by growing a clip rectangle,
// so no text ever moves.
void DrawTexts(Graphics& g, const Scene& sc, int s, int c) {
  const int textStep = TextStep(sc.presentation);
  const int scrollTime = StepTime(sc.presentation, textStep);
  const auto reveal = [&](int full) {
    if (s < textStep) return 0;
    // Needed because the count restarts at 0 in the step after the scroll; converting it again
    // would roll the text in a second time.
    if (s > textStep) return full;
    return GameUtil::RateConvert(c, 0, scrollTime, 0, full, true);
  };
  if (sc.presentation == WITHOUT_GIVER) {
    // The visible height goes from 0 to 58 while the count goes from 0 to 47, the length of this
    // presentation's text step.
    g.PushClip(0, 142, 240, reveal(58));
    // These cases use rows at 144, 164 and 184 in place of two at 152 and 176. Only TENANTBUY has
    // words for the top row; for the others it is empty and the two remaining rows simply sit
    // lower.
    const bool three = sc.giver == 9 || sc.prize == TENANTBUY ||
                       sc.prize == ASEVENT_MAGICKNOWLEDGE || sc.prize == MYHOMETAX ||
                       sc.prize == ZOO_ANIMALREPORT;
    if (three) {
      DrawLine(g, sc.prize == TENANTBUY ? SubForm::LT("新しく") : String(""), 144, 11, 172);
      DrawLine(g, ObjectLine(sc), 164, 11, 240);
      DrawLine(g, ClosingLine(sc), 184, 11, 172);
    } else {
      DrawLine(g, ObjectLine(sc), 152, 11, 240);
      DrawLine(g, ClosingLine(sc), 176, 11, 172);
    }
    g.PopClip();
    return;
  }
  // Drawn before the clip is set, so the giver's name is readable from the first step while the
  // other two lines wait for the scroll.
  DrawLine(g, GiverLine(sc), 144, 12, 170);
  const bool en = SubForm::En();
  g.PushClip(0, en ? 144 : 160, 240, reveal(en ? 58 : 38));
  DrawLine(g, ObjectLine(sc), 164, 12, 170);
  DrawLine(g, ClosingLine(sc), 184, 12, 170);
  g.PopClip();
}

// Draws whoever hands over the prize, on the right of the room. e counts from the moment the last
// step's time is up and is used only together with applause, as it is negative or meaningless
// earlier.
void DrawGiver(SubForm& f, Graphics& g, const Scene& sc, int s, int c, bool applause, int e) {
  auto& hub = *f.apdat_;
  int hop = 0;
  if (s == ANIME_GETOBJEVENT_01_CHARAJUMP) {
    const auto& jump = ANIME_GETOBJEVENT_CHARAJUMP_ANIME;
    // The hops cover counts 0 to 3 and 6 to 9, with rests at 4, 5, 10 and 11. The second one
    // subtracts 6 so that its parabola starts from 0 again.
    if (c < jump[0]) {
      hop =
          static_cast<int>(GameUtil::GetParabolaValue(ANIME_GETOBJEVENT_CHARAJUMP_DIS, 4, c, true));
    } else if (c >= jump[1] && c < jump[2]) {
      hop = static_cast<int>(
          GameUtil::GetParabolaValue(ANIME_GETOBJEVENT_CHARAJUMP_DIS, 4, c - jump[1], true));
    }
  }
  const int pose = applause ? SubForm::WINDOWCHARA_SEB_APPLAUSE : SubForm::WINDOWCHARA_SEB_TATI;
  // Clapping shows frame 1 for four counts out of six, so e of 0 to 3 gives 1 and e of 4 or 5
  // gives 0. moveFrame is the slower beat, six counts out of twelve, for the characters drawn from
  // game data.
  const int frame = applause && Mod(e, 6) < 4 ? 1 : 0;
  const int moveFrame = applause && Mod(e, 12) < 6 ? 1 : 0;
  game::Character2::Draw_charaShadow_insert(g, 180, 124, 0, 0, 255);
  const int y = 124 - hop;
  switch (sc.giver) {
    case G_CHARA:
      f.udat_->Draw_subWindowChara_newVer(
          g, 180, y,
          applause ? data::ActionData::data_practice_cheer : data::ActionData::data_practice_walk,
          false, moveFrame, 0, sc.w, 2, applause ? 2 : 0, 0, false, -1, false, false, false);
      break;
    case G_GUEST:
      UserData::Draw_chara_fromData(
          g, 180, y, sc.w,
          applause ? data::CharaSebSetData::data_cheer : data::CharaSebSetData::data_walk, 2,
          applause ? 2 : 0);
      break;
    case G_CHARACTERS:
    case G_SURROUNDAREA: {
      // As many people as the list holds, up to three.
      const auto people =
          f.ary1_ ? f.ary1_.As<Ptr<data::CharacterData>>() : Vector<Ptr<data::CharacterData>>();
      // Places run from right to left, 17 pixels apart, and people drawn later overlap those to
      // their right.
      constexpr FixedArray<int, 3> xs{199, 182, 165};
      for (int k = 0; k < std::min(3, people.Size()); k++) {
        const auto person = people.ElementAt(k);
        const Array<int> img = person->Get_imgInfo(0);
        game::Character2::Draw_charaShadow_insert(g, xs[k], 124, 0, 0, 255);
        game::Character2::Draw_chara_static_rotate(
            g, xs[k], y, hub.charaSebSetData_[applause ? 1 : 0]->id_, 2, moveFrame, img[0], img[1],
            img[2], img[data::CharacterData::IMGINFO_FACE], -1, -1, 0, person->id_, 0);
      }
      break;
    }
    case G_ASSOCIATION:
      SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_ASSOCIATION, pose, 2, frame, 180, y);
      break;
    case G_TOLLEN:
      SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_TOLLEN, pose, 2, frame, 180, y);
      break;
    case G_NPC:
      SubForm::Draw_windowCharaFrame(
          g, Talk::Set_windowCharaIdAndName_fromTalkType(sc.w).windowCharaId, pose, 2, frame, 180,
          y);
      break;
    case G_ORGANIZATION:
      hub.organizationData_[sc.w]->Draw_chara(g, 180, y, 2, false, pose, frame);
      break;
    default: break;
  }
  if (s >= ANIME_GETOBJEVENT_03_FUKIDASHI && s <= ANIME_GETOBJEVENT_05_EFF) {
    // Kept on the room's picture, which ends 30 pixels short of the window's right side.
    const auto room = hub.resEvent_->img[RESEVENT_IMG_EVENT_INDOOR];
    hub.Draw_fukidashi_inside(g, SubForm::LT("どうぞ!"), 180, 73, AppData::COLOR_BLACK, 10, 31,
                              room ? 29 + room->GetWidth() : 210);
  }
}

// Paints back to front: window, room, halo, stand, prize, people, text, cursor. Moving the halo
// after the stand or the prize would cover them. It changes none of the animation counters;
// Update_getObjEvent does that.
void Draw_getObjEvent(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const Scene sc = SceneOf(f);
  const int s = f.animeAry_[SubForm::ANIME_STATE];
  const int c = f.animeAry_[SubForm::ANIME_STATECNT];
  const int last = LastStep(sc.presentation);
  const int lastTime = StepTime(sc.presentation, last);
  // True once the last step has run its time, which is also when a press starts to close the
  // window.
  const bool applause = s >= last && c >= lastTime;
  const int e = c - lastTime;
  hub.Draw_window_wrestling(g, 208, 182, SubForm::LT("イベント"), 21, 0);
  hub.Draw_box(g, 26, 136, 188, 70);
  const auto room = hub.resEvent_->img[RESEVENT_IMG_EVENT_INDOOR];
  g.DrawImage(room, 30, 53);
  const int effect = f.workI_[WORKI_GETOBJEVENT_EFFCNT];
  if (effect > 0) {
    // The clip lies one pixel inside the room picture, drawn at 30, 53, so the growing halo leaves
    // the picture's edge visible.
    g.PushClip(31, 54, room->GetWidth() - 2, room->GetHeight() - 2);
    // The scale runs from 0.1 at count 0 to 1.0 at count 7. The halo is turned by frame_ and not
    // by this counter.
    const float scale =
        GameUtil::RateConvert(static_cast<float>(effect), 0.0F, 7.0F, 0.1F, 1.0F, true);
    f.Draw_halo(g, 30 + room->GetWidth() / 2, 53 + room->GetHeight() / 2, scale,
                static_cast<float>(2 * f.frame_));
  }
  const auto stand = hub.resEvent_->img[RESEVENT_IMG_BACK_01];
  g.DrawImage(stand, 120 - stand->GetWidth() / 2, 59);
  // Prize and new mark appear at step 5 with a giver and at step 1 without, the same steps at
  // which Update_getObjEvent starts the effect.
  const bool shown =
      (sc.presentation == FROM_GIVER && s > 4) || (sc.presentation == WITHOUT_GIVER && s > 0);
  if (shown) {
    f.Draw_getObjEvent_obj(g, 120, 84, sc.prize, sc.p1, sc.p2);
    if (f.Is_getObjEvent_new(sc.prize, sc.p1, sc.p2)) {
      SubForm::Draw_newMark_big(g, 120, 55, f.frame_, Graphics::ANCHOR_CENTER);
    }
  }
  const int pose = applause ? SubForm::WINDOWCHARA_SEB_APPLAUSE : SubForm::WINDOWCHARA_SEB_TATI;
  const int frame = applause && Mod(e, 6) < 4 ? 1 : 0;
  if (sc.presentation == FROM_GIVER || sc.prize == ZOO_ANIMALREPORT) {
    game::Character2::Draw_charaShadow_insert(g, 68, 124, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_PRESIDENT, pose, 1, frame, 68, 124);
    game::Character2::Draw_charaShadow_insert(g, 50, 124, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_SECRETARY, pose, 1, frame, 50, 124);
  } else if (sc.giver == G_SECRETARY_PRESIDENT) {
    game::Character2::Draw_charaShadow_insert(g, 59, 124, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_SECRETARY, pose, 1, frame, 59, 124);
  }
  if (sc.presentation == WITHOUT_GIVER) {
    if (sc.giver == G_SECRETARY_PRESIDENT) {
      game::Character2::Draw_charaShadow_insert(g, 181, 124, 0, 0, 255);
      SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_PRESIDENT, pose, 2, frame, 181, 124);
    }
  } else {
    DrawGiver(f, g, sc, s, c, applause, e);
  }
  DrawTexts(g, sc, s, c);
  if (s >= last && c >= lastTime) SubForm::Draw_btmCursor(g, 201, 194, c - lastTime);
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace

// Builds the window without showing it. For the two known presentations ary must hold at least six
// values, in slot order: prize type, its two values, giver type, its two values. The effect
// counter in slot 7 is not written, so counting relies on a fresh array holding zeros.
Ref<SubForm> GetObjEvent::Make_getObj_event(int getObjEventType, const Array<int>& ary) {
  auto f = MakeRef<SubForm>(SubForm::TYPE_GETOBJ_EVENT);
  f->workI_ = Array<int>(WORKI_GETOBJEVENT_NUM);
  f->workI_[WORKI_GETOBJEVENT_TYPE] = getObjEventType;
  if (getObjEventType == FROM_GIVER || getObjEventType == WITHOUT_GIVER) {
    for (int i = 0; i < 6; i++) f->workI_[1 + i] = ary[i];
  }
  return f;
}

// Tells whether the prize deserves the "new" mark. It is asked again on each draw and reads the
// live state; since Grant runs at the closing press, the state is still the one from before the
// prize and the mark stays steady.
bool SubForm::Is_getObjEvent_new(int prizeType, int prizeValue1, int /*prizeValue2*/) {
  auto& hub = *AppData::GetInstance();
  switch (prizeType) {
    case ITEM:
    case ITEM_MULTI: return hub.itemData_[prizeValue1]->state_ == 0;
    case TENANT:
    case TENANTBUY: return hub.tenantData_[prizeValue1]->state_ == 0;
    case BUSINESSACTION:
    case ASEVENT_MAGICKNOWLEDGE: return hub.businessActionData_[prizeValue1]->state_ == 0;
    case CLUBACTIVITY: return hub.clubActivityData_[prizeValue1]->state_ == 0;
    case TRAINING: return hub.trainingData_[prizeValue1]->state_ == 0;
    case DEVEL: return hub.magicPotRecipeData_[prizeValue1]->state_ == 0;
    case GUEST:
    case EXTEND:
    case TENANTMOVE:
    case PLAYER: return true;
    case SPECIAL: return prizeValue1 == 0;
    default: return false;
  }
}

namespace subform {

// A const object at namespace scope is private to its file by default; extern lets other files
// refer to this table. The functions are matched by position: init, draw, update.
extern const ScreenOps kGetObjEvent{Init_getObjEvent, Draw_getObjEvent, Update_getObjEvent};

}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

// Queues the window and returns at once. The prize is not yet in the player's hands when this
// comes back, so a caller must not count on the changed state straight after the call.
void OpenGetObjEvent(int kind, const Array<int>& what) {
  if (const Ref<form::SubForm> scene = form::GetObjEvent::Make_getObj_event(kind, what)) {
    AppData::GetInstance()->Push(scene);
  }
}

}  // namespace quilmar::main::open
