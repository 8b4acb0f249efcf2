// The clear points (type 14): five measures of the promotion weighted into a score, counted up,
// compared with the high score; then the wrestlers to carry over, and the game recorded as
// cleared.
#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaList.h"
#include "slots/event.h"

namespace quilmar::form {

using data::CharacterData;
using game::UserData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::Log;
using surface::GameView;

namespace {

// Runs the score screen as a small state machine whose progress sits in workI_, reached through
// Work. Opening it notes the high score to beat and fills clear_point with each measure and its
// weighted score; updates then lead from the announcement through the count to the result, while
// drawing only reads the same slots. A key on the result sets page_ to 1, with or without a list
// pushed on top, and the next update books the outcome and pops the screen. The sum booked is the
// one the count has put in workI_, so the closing step depends on the count having ended.
constexpr int CP_ORGANIZATION_POPULAR = 0, CP_CHARA_SUM = 1, CP_GUEST_SUM = 2, CP_TOP_VOLTAGE = 3,
              CP_DEVEL_GOODSNUM = 4, CP_MAX = 5;
const FixedArray<const char*, CP_MAX> CP_NAME{"団体人気", "選手数", "お客数", "最高盛り上げ",
                                              "開発ｸﾞｯｽﾞ数"};
constexpr int W_ORGANIZATION_POPULAR = 1, W_CHARA_SUM = 200, W_CUSTOMER_SUM = 50, W_TOP_VOLTAGE = 2,
              W_DEVEL_GOODSNUM = 100;
// Indexed by the CP_ constants, as are CP_NAME and the measured list in Set_clearPoint: a measure
// moved in one must move in all three, or a figure gets another's name or weight.
constexpr FixedArray<int, CP_MAX> CP_WEIGHT{W_ORGANIZATION_POPULAR, W_CHARA_SUM, W_CUSTOMER_SUM,
                                            W_TOP_VOLTAGE, W_DEVEL_GOODSNUM};
// The five shown scores fill slots 4 to 8, one per measure from DISP00 on, and the sum follows at
// 9. A sixth measure would run into the sum unless the later slots moved up.
constexpr int WORKI_CLEARPOINT2_STATE = 0, WORKI_CLEARPOINT2_STATECNT = 1,
              WORKI_CLEARPOINT2_PHASE = 2, WORKI_CLEARPOINT2_PHASECNT = 3,
              WORKI_CLEARPOINT2_DISP00 = 4, WORKI_CLEARPOINT2_DISP_SUM = 9,
              WORKI_CLEARPOINT2_CONTINUE_CHARANUM = 11, WORKI_CLEARPOINT2_NUM = 12;
// Updates before a key advances states 0 and 2; state 1 advances by itself.
constexpr FixedArray<int, 3> CLEARPOINT_ANIME{15, -1, 15};
// The lowest scores of trophy ranks 1 to 4.
constexpr FixedArray<int64_t, 4> CLEARPOINT_TROPHY_DATA{0, 10000, 20000, 30000};
// Indexed by the trophy number kept in the system save, which is one above the index of the
// threshold reached, so a record takes its name from entries 1 to 4.
const FixedArray<const char*, 5> TROPHY_NAME{"", "銅の", "銀の", "金の", "金のﾋﾟｳﾞﾗ"};
constexpr int RESSOUND_SND_BGM05_MINI_GAME = 104;
constexpr int ITEM_GAMEFLAG_DEVELOPED = 8;
constexpr int TOTAL_STEPS_AFTER = 12;
constexpr int STATE_ANNOUNCE = 0, STATE_COUNT = 1, STATE_RESULT = 2;

// Returns a reference into the array, so callers can assign or increment a slot through it.
int& Work(SubForm& f, int index) { return f.workI_[index]; }

int ViewHeight() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}

// Adds column 1, the weighted scores; column 0 holds the raw measures, which are only displayed.
int64_t Total(const SubForm& f) {
  int total = 0;
  for (int j = 0; j < CP_MAX; j++) total += static_cast<int>(f.clear_point[j][1]);
  return total;
}

void RunEvent(AppData& hub, int id, const String& arg) {
  hub.ExecEvent(id, arg, nullptr, -1, -1, 0, -1);
}

// The screen announces a record only for a total above the stored high score, as the closing
// step records one.
bool IsRecord(SubForm& f) {
  return Work(f, WORKI_CLEARPOINT2_STATE) == STATE_RESULT &&
         Work(f, WORKI_CLEARPOINT2_DISP_SUM) > f.clearPoint_highScore_disp;
}

void Init_clearPoint2(SubForm& f) {
  // A new array puts the screen at its start: state 0 is the announcement, phase 0 the first
  // measure, and every shown score counts up from 0.
  f.workI_ = Array<int>(WORKI_CLEARPOINT2_NUM);
  f.apdat_->PlayBgm(RESSOUND_SND_BGM05_MINI_GAME);
  // Taken once at opening. The message on the screen and the closing step both compare with this
  // copy, so they agree on whether the score is a record.
  f.clearPoint_highScore_disp = f.apdat_->GetHighScore();
  f.Set_clearPoint();
}

// One step of the count. The phase is the measure being counted, 0 to 4; at phase 5 all are done,
// the total appears, and a short pause leads to the result.
void CountStep(SubForm& f) {
  const int p = Work(f, WORKI_CLEARPOINT2_PHASE);
  const int phaseCnt = Work(f, WORKI_CLEARPOINT2_PHASECNT)++;
  if (p < CP_MAX) {
    const int b = static_cast<int>(f.clear_point[p][1]);
    int& shown = Work(f, WORKI_CLEARPOINT2_DISP00 + p);
    // Each step adds a fiftieth of the score, at least 1, and the outer limit stops it on the
    // exact value. A score of 1230 grows by 24, stands at 1224 after 51 steps and lands on 1230
    // with the 52nd. A score of 0 is finished in its first step.
    shown = std::min(shown + std::max(b / 50, 1), b);
    if (shown >= b) {
      Work(f, WORKI_CLEARPOINT2_PHASE) += 1;
      Work(f, WORKI_CLEARPOINT2_PHASECNT) = 0;
    }
    return;
  }
  // The sum is filled on the first step after the last measure, so its row shows 0 until then.
  if (phaseCnt == 0) {
    SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN_EFF_SE, 191, 157, 0, 0);
    Work(f, WORKI_CLEARPOINT2_DISP_SUM) = static_cast<int>(Total(f));
  }
  // phaseCnt holds the count before this step, hence the + 1: the twelfth step of this phase
  // switches to the result. The state counter restarts so that the result's own key delay runs in
  // full.
  if (phaseCnt + 1 >= TOTAL_STEPS_AFTER) {
    Work(f, WORKI_CLEARPOINT2_STATE) = STATE_RESULT;
    Work(f, WORKI_CLEARPOINT2_STATECNT) = 0;
  }
}

void OpenCarryOverList(SubForm& f) {
  // Set before the candidates are looked up, so that with none to offer the next update goes
  // straight to the closing step. Otherwise the list is pushed on top and the closing step waits
  // for this screen's next update.
  f.page_ = 1;
  Vector<Ptr<CharacterData>> candidates;
  CharaList::Set_charaList_continueDataList(candidates);
  Work(f, WORKI_CLEARPOINT2_CONTINUE_CHARANUM) = candidates.Size();
  if (candidates.Size() == 0) return;
  RunEvent(*f.apdat_, rows::EVENT_CARRY_OVER_LIST, nullptr);
  f.apdat_->Push(CharaList::Open(CharaList::PROCTYPE_CHARALIST_CONTINUEDATA));
}

void Update_clearPoint2(SubForm& f) {
  // page_ is 0 while the score is presented, 1 when the closing step is due and 2 once it has
  // begun. It moves to 2 first, so the result is booked only once even if another update arrives.
  if (f.page_ == 1) {
    f.page_ = 2;
    f.Proc_clearPointFinish();
    f.Pop();
    return;
  }
  if (f.page_ != 0) return;
  const bool held = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON;
  const bool pulse = f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  // Holding select triples the speed of the count only; the other states take one run per update.
  const int runs = Work(f, WORKI_CLEARPOINT2_STATE) == STATE_COUNT && held ? 3 : 1;
  for (int run = 0; run < runs; run++) {
    // Read again in every run, because CountStep may switch to the result in the middle of a
    // tripled update. The runs left over then only advance the new state's counter, far short of
    // the 15 it needs, so a key pressed for speed cannot also dismiss the result.
    const int state = Work(f, WORKI_CLEARPOINT2_STATE);
    const int d = CLEARPOINT_ANIME[state];
    Work(f, WORKI_CLEARPOINT2_STATECNT) += 1;
    if (state == STATE_COUNT) {
      CountStep(f);
      continue;
    }
    if (!pulse || Work(f, WORKI_CLEARPOINT2_STATECNT) < d) continue;
    if (state == STATE_ANNOUNCE) {
      Work(f, WORKI_CLEARPOINT2_STATE) = STATE_COUNT;
      Work(f, WORKI_CLEARPOINT2_STATECNT) = 0;
      break;
    }
    OpenCarryOverList(f);
    break;
  }
}

void Draw_clearPoint2(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  // Rows are placed from the middle of the view, less the origin already applied to the graphics.
  // The measures stand at cy - 47, - 31, - 15, + 1 and + 17, the total one pixel lower than the
  // step of 16 would put it, at cy + 34.
  const int cy = ViewHeight() / 2 - g.GetOriginY();
  const int state = Work(f, WORKI_CLEARPOINT2_STATE);
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_CLEARPOINT_BACK], 0, cy - 95);
  SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("クリアポイント発表"), 120, cy - 66,
                                            AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 83,
                                            7);
  // The items' names share one size, the one that the longest needs; the total has its own room.
  Vector<String> names;
  for (const char* name : CP_NAME) names.Add(SubForm::LT(name));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 60, 7);
  for (int j = 0; j <= CP_MAX; j++) {
    const bool total = j == CP_MAX;
    const int y = cy - 47 + 16 * j + (total ? 1 : 0);
    if (total) {
      SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("合計"), 39, y, AppData::COLOR_BLACK,
                                                10, Graphics::ANCHOR_LEFT, 104, 7);
    } else {
      SubForm::DrawString_colorAndFittedSize(g, names[j], 39, y, AppData::COLOR_BLACK, 10, nameSize,
                                             Graphics::ANCHOR_LEFT);
    }
    if (!total) {
      SubForm::DrawString_colorAndFontSizeLimit(g, AppData::CommaSeparate(f.clear_point[j][0]), 138,
                                                y, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_RIGHT,
                                                58, 7);
    }
    const int shown =
        total ? Work(f, WORKI_CLEARPOINT2_DISP_SUM) : Work(f, WORKI_CLEARPOINT2_DISP00 + j);
    // The unit is measured first because the number ends one pixel to the left of it, and the
    // unit's width depends on the language.
    const int unit = SubForm::Get_strLen(g, SubForm::LT("点"), 10);
    SubForm::DrawString_colorAndFontSize(g, SubForm::LT("点"), 202, y, AppData::COLOR_BLACK, 10,
                                         Graphics::ANCHOR_RIGHT);
    hub.DrawNumImageComma2(g, 2, shown, 202 - unit - 1, y + 1, 0, 0, Graphics::ANCHOR_RIGHT);
  }
  const bool record = IsRecord(f);
  // A record changes the four figures to pose 3 and swaps their frame between 0 and 1 every three
  // counts of frame_; otherwise they hold frame 0.
  const int pose = record ? 3 : 0;
  const int frame = record ? Mod(f.frame_ / 3, 2) : 0;
  constexpr FixedArray<FixedArray<int, 3>, 4> CAST{
      {{{12, 21, 1}}, {{1, 47, 1}}, {{3, 192, 2}}, {{2, 219, 2}}}};
  for (const auto& c : CAST) {
    game::Character2::Draw_charaShadow_insert(g, c[1], cy + 77, 0, 0, 255);
    SubForm::Draw_windowCharaFrame(g, c[0], pose, c[2], frame, c[1], cy + 77);
  }
  hub.Draw_extendImg_yoko(g, hub.resEvent_->img[RESEVENT_IMG_PRESENT_TEXTBACK], 1, 200, 238, 26, 0,
                          0, 10, 26, 10, 0, 40, 26, 50, 0, 10, 26, false);
  // The clip cuts the secretary to her small window. It must be popped before the message is
  // drawn, which reaches far beyond these 40 pixels.
  g.PushClip(-4, 202, 40, 21);
  SubForm::Draw_windowCharaFrame(g, SubForm::WINDOWCHARAID_SECRETARY,
                                 state == STATE_RESULT ? (record ? 3 : 10) : 0, 1, 0, 16, 223);
  g.PopClip();
  const char* message = state != STATE_RESULT ? "ｸﾘｱﾎﾟｲﾝﾄの発表です！"
                        : record              ? "記録を更新しました!"
                                              : "記録更新はできませんでした…";
  SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT(message), 30, 207, AppData::COLOR_BLACK,
                                            12, Graphics::ANCHOR_LEFT, 195, 7);
  const int d = CLEARPOINT_ANIME[state];
  // Uses the same delay as the update, so the cursor appears just when a key begins to count. Its
  // animation starts from 0 at that moment.
  if (state != STATE_COUNT && Work(f, WORKI_CLEARPOINT2_STATECNT) >= d) {
    SubForm::Draw_btmCursor(g, 226, 214, Work(f, WORKI_CLEARPOINT2_STATECNT) - d);
  }
  if (state == STATE_COUNT) {
    GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY + KeyBits::KEYID_SELECT);
  } else {
    GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
  }
}

}  // namespace

// A missing guest, item or member table counts as 0 rather than stopping the screen.
void SubForm::Set_clearPoint() {
  auto& hub = *apdat_;
  auto& udat = *udat_;
  int guests = 0;
  const auto& guestRows = CharacterData::data_guestList;
  for (int i = 0; guestRows && i < guestRows.Size(); i++) {
    if (guestRows.ElementAt(i)->state_ == 1) guests++;
  }
  int goods = 0;
  for (int i = 0; hub.itemData_ && i < hub.itemData_.Length(); i++) {
    if (hub.itemData_[i]->Check_gameFlag(ITEM_GAMEFLAG_DEVELOPED)) goods++;
  }
  const FixedArray<int64_t, CP_MAX> measured{
      udat.townPopuarPoint_, udat.memberPlayerDataList_ ? udat.memberPlayerDataList_.Size() : 0,
      guests, udat.paramI_[UserData::PARAMI_MATCHVOLTAGE_MAX], goods};
  for (int j = 0; j < CP_MAX; j++) {
    clear_point[j][0] = measured[j];
    // With popularity 300, 12 wrestlers, 20 guests, a top voltage of 500 and 6 goods, the scores
    // are 300, 2400, 1000, 1000 and 600, together 5300.
    clear_point[j][1] =
        static_cast<int64_t>(static_cast<float>(measured[j]) * static_cast<float>(CP_WEIGHT[j]));
  }
}

void SubForm::Proc_clearPointFinish() {
  auto& hub = *apdat_;
  hub.Play_bgmMain();
  const int64_t score = Work(*this, WORKI_CLEARPOINT2_DISP_SUM);
  clearPoint_score = score;
  // Counts the candidates found when the result was dismissed; it selects between the two wordings
  // of the event below.
  const bool carryOver = Work(*this, WORKI_CLEARPOINT2_CONTINUE_CHARANUM) > 0;
  const String scoreText = AppData::CommaSeparate(score);
  if (score > clearPoint_highScore_disp) {
    int rank = 0;
    // Searched from the top, so the first threshold met is the highest. A record of 25000 misses
    // 30000 and meets 20000: rank 2, stored as 3, the gold name. Below 10000 the rank stays 0 and
    // is stored as 1, so any record earns a trophy.
    for (int i = 3; i >= 1; i--) {
      if (score >= CLEARPOINT_TROPHY_DATA[i]) {
        rank = i;
        break;
      }
    }
    hub.sysSave_->ints[AppData::SYSSAVEI_TROPHY] = rank + 1;
    RunEvent(hub, carryOver ? rows::EVENT_NEW_RECORD_CARRIED_OVER : rows::EVENT_NEW_RECORD,
             scoreText + "\t" + LT(TROPHY_NAME[rank + 1]));
    hub.SetHighScore(score);
    hub.sysSave_->strs[AppData::SYSSAVES_HIGHSCORE_NAME] = udat_->Get_userOrganizationName(0, 0);
  } else {
    RunEvent(hub, carryOver ? rows::EVENT_NO_RECORD_CARRIED_OVER : rows::EVENT_NO_RECORD,
             scoreText);
  }
  RunEvent(hub, rows::EVENT_CLOSING, nullptr);
  hub.save_->ints[AppData::SAVEI_ENDING] = 1;
  hub.Set_ending(true);
  hub.Set_openHighSpeed(true);
  // Comes before the system save is written, as do the high score and the trophy.
  udat_->Set_continueGameData();
  // A full disk must not end the game at its clear: the values stay for the next system save.
  try {
    hub.WriteSystem();
  } catch (const Exception& error) {
    Log::Error("SubForm: the cleared game could not be recorded", error);
  }
}

namespace subform {

// A const at namespace scope is private to its source file by default; extern lets other files
// refer to this table.
extern const ScreenOps kClearPoint2{Init_clearPoint2, Draw_clearPoint2, Update_clearPoint2};

}  // namespace subform

}  // namespace quilmar::form
