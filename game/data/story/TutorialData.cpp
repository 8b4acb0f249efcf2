/*
 * Opens, moves, draws and closes the town hints, whose state, count and position live in the four
 * slots of paramI_. Update_tutorial advances the states first and then derives positions from the
 * new counts. Both passes walk the shared hint table in order and stop at the first open row, and
 * the drawing and height methods pick their row the same way. Drawing works out the positions
 * again but leaves the states as they are.
 */
#include "game/data/story/TutorialData.h"

#include "Columns.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "slots/effect.h"

using pivra::morla::util::StreamUtil;
using quilmar::game::GameUtil;

namespace quilmar::data {

using form::SubFormText;

TutorialData::TutorialData(const String& src) {
  Init();
  Load(src);
}

// Does not touch paramI_, so loading a row again replaces its text and conditions while the hint's
// progress stays.
void TutorialData::Load(const String& src) {
  namespace column = columns::hint;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  explain_ = cells.Text(column::TEXT);
  termsScript_discover_ = cells.ReadScript(column::DISCOVER);
  termsScript_finish_ = cells.ReadScript(column::FINISH);
  delayTime_ = cells.Int(column::DELAY);
  saveDataVer_ = cells.Int(column::VERSION);
  flag_ = cells.Int(column::FLAG);
}

void TutorialData::Init() {
  state_ = 0;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

// Writes the slots rather than the base's state_, because the slots are what Serialize saves.
void TutorialData::ChangeState(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
}

void TutorialData::Serialize(OutputStream& os) { WriteInts(os, paramI_); }

void TutorialData::Deserialize(InputStream& is) { paramI_ = ReadInts(is, PARAMI_MAX); }

namespace {

// Also true while a hint waits out its delay, since that wait is STATE_DISP with a negative count.
bool IsOpen(const TutorialData& row) {
  const int state = row.paramI_[TutorialData::PARAMI_STATE];
  return state == TutorialData::STATE_DISP || state == TutorialData::STATE_DISAPPEAR;
}

bool IsBuildMode() { return main::screens::TownIsBuilding(); }

}  // namespace

void TutorialData::Update_tutorial() {
  Update_tutorialState();
  Update_tutorial_posInfo();
}

void TutorialData::Update_tutorialState() {
  main::AppData& hub = apdat();
  for (const auto& row : hub.tutorialData_) {
    if (row->Check(FLAG_NOTUSE)) continue;
    auto& slots = row->paramI_;
    const int counter = slots[PARAMI_STATECNT];
    slots[PARAMI_STATECNT]++;
    switch (slots[PARAMI_STATE]) {
      // The count enters this state at 0, so the 40th update sees counter 39 and finishes the
      // hint. The row is then no longer open, and the loop goes on to later rows in the same
      // update.
      case STATE_DISAPPEAR:
        if (counter + 1 >= TUTORIAL_POPUP_DISAPPEAR_ANIME[1]) row->ChangeState(STATE_FINISH);
        break;
      case STATE_DISP:
        // Count 0 is reached once the delay has run out. With a delay of 5 the count starts at -5,
        // and the sound plays on the sixth update after opening.
        if (counter == 0) hub.PlaySe(6);
        if (hub.CheckTermScript(row->termsScript_finish_)) {
          row->ChangeState(STATE_DISAPPEAR);
          hub.PlaySe(1);
        }
        break;
      case STATE_NONE:
        if (hub.CheckTermScript(row->termsScript_discover_)) {
          row->ChangeState(STATE_DISP);
          // Has to follow ChangeState, which would otherwise reset the count to 0 and lose the
          // delay.
          slots[PARAMI_STATECNT] = -row->delayTime_;
          // A hint whose finish condition already holds goes straight to STATE_FINISH and is not
          // shown.
          if (hub.CheckTermScript(row->termsScript_finish_)) row->ChangeState(STATE_FINISH);
        }
        break;
      default: break;
    }
    // Rows below an open hint are not visited, so their counts stand still and their conditions
    // wait until it closes.
    if (IsOpen(*row)) break;
  }
}

void TutorialData::Update_tutorial_posInfo() {
  main::AppData& hub = apdat();
  const int side = main::screens::SideSoftWidth();
  const int bottom = udat().Get_btmBarAy(3);
  for (const auto& row : hub.tutorialData_) {
    if (row->Check(FLAG_NOTUSE)) continue;
    auto& slots = row->paramI_;
    const int counter = slots[PARAMI_STATECNT];
    switch (slots[PARAMI_STATE]) {
      case STATE_DISAPPEAR:
        // The hint rests at 24 above the bar until count 30, then sinks by 24 up to count 40, just
        // as the state ends.
        slots[PARAMI_PX] = side;
        slots[PARAMI_PY] = bottom - TUTORIAL_POPUP_HEIGHT +
                           GameUtil::RateConvert(counter, 30, 40, 0, TUTORIAL_POPUP_HEIGHT, true);
        break;
      case STATE_DISP:
        // Mirrors the way out: at count 0 the offset is 24, which puts the hint level with the
        // bar, and at count 10 it is 0.
        slots[PARAMI_PX] = side;
        slots[PARAMI_PY] = bottom - TUTORIAL_POPUP_HEIGHT +
                           GameUtil::RateConvert(counter, 0, TUTORIAL_POPUP_MOVETIME,
                                                 TUTORIAL_POPUP_HEIGHT, 0, true);
        break;
      case STATE_NONE:
        if (hub.CheckTermScript(row->termsScript_discover_)) {
          slots[PARAMI_PX] = side;
          slots[PARAMI_PY] = bottom;
        }
        break;
      default: break;
    }
    if (IsOpen(*row)) break;
  }
}

bool TutorialData::IsExist_tutorial() {
  for (const auto& row : apdat().tutorialData_) {
    // A negative count is a hint still in its delay, which does not count as showing.
    if (IsOpen(*row) && row->paramI_[PARAMI_STATECNT] >= 0) return true;
  }
  return false;
}

void TutorialData::Draw_tutorialAll(Graphics& g) {
  if (IsBuildMode()) return;
  Update_tutorial_posInfo();
  for (const auto& row : apdat().tutorialData_) {
    if (IsOpen(*row)) {
      row->Draw_tutorial(g);
      return;
    }
  }
}

void TutorialData::Draw_tutorial(Graphics& g) const {
  main::AppData& hub = apdat();
  const int counter = paramI_[PARAMI_STATECNT];
  if (counter < 0) return;
  const auto app = pivra::morla::ui::IApplication::GetCurrentApp();
  if (app && app->GetFormManager()->IsPause()) return;
  const int x = paramI_[PARAMI_PX];
  const int y = paramI_[PARAMI_PY];
  const int side = main::screens::SideSoftWidth();
  const int width = main::screens::View()->GetGameWidth() - 2 * side;
  // Picture tags are stripped from the measured text, so 18 per picture is taken off here instead.
  // A width of 240 with one picture leaves 240 - 18 - 46 = 176.
  const int room = width - 18 * main::AppData::Get_picTagNum(explain_) - 46;
  const int font = SubFormText::Get_strFitLen_fontSize(g, main::AppData::Get_removeTagStr(explain_),
                                                       12, room, 7);
  // Keeps smaller text centred on the line: font 12 moves it up by 1, font 7 down by 1.
  const int ty = y + (10 - font) / 2;
  g.ClipRect(x + 20, ty + 5, width, font + 14, true);
  SubFormText::DrawString2_colorAndFontSize(g, explain_, x + 22, ty + 13,
                                            pivra::morla::ui::Graphics::GetColorOfRGB(81, 40, 18),
                                            font, form::MyFormBase::Jp() ? 1 : 33);
  g.PopClip();
  // Counts 0 to 8 step through frames 0, 1 and 2, three counts apiece. It is drawn after PopClip
  // so the text's clip does not cut it.
  if (paramI_[PARAMI_STATE] == STATE_DISAPPEAR && counter <= 8) {
    hub.resEffect_->DrawSeb(g, x + 12, y + 10, RESEFFECT_SEB_DROPITEM, counter % 9 / 3);
  }
}

int TutorialData::Get_tutorialHeight() {
  if (IsBuildMode()) return 0;
  for (const auto& row : apdat().tutorialData_) {
    if (!IsOpen(*row)) continue;
    const int counter = row->paramI_[PARAMI_STATECNT];
    if (row->paramI_[PARAMI_STATE] == STATE_DISP) {
      return GameUtil::RateConvert(counter, 0, TUTORIAL_POPUP_MOVETIME, 0, TUTORIAL_POPUP_HEIGHT,
                                   true);
    }
    // Falls over the same counts as the slide out, so the height shrinks in step with the hint.
    return GameUtil::RateConvert(counter, 30, 40, TUTORIAL_POPUP_HEIGHT, 0, true);
  }
  return 0;
}

}  // namespace quilmar::data
