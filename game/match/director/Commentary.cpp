// The commentator's line along the foot of the match screen and the guest comments of each side's
// audience: what the match raises, what waits, what is on show and for how long.
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/draw/SubFormText.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "slots/matchUI.h"

namespace quilmar::game {

using data::ActionData;
using data::CommentaryCommentData;
using data::CommentaryData;
using pivra::morla::util::StringUtil;

namespace {

// The text of a line id, or the empty text for an id that names no line.
String LineText(int lineId) {
  const auto& lines = main::AppData::GetInstance()->commentaryCommentData_;
  // Covers negative ids, a table not loaded, ids past its end and empty rows, so callers only have
  // to test the text for emptiness.
  if (lineId < 0 || !lines || lineId >= lines.Length() || !lines[lineId]) return "";
  return lines[lineId]->name_;
}

bool HasLines(const Array<int>& lineIds) { return lineIds && lineIds.Length() > 0; }

// One line of a list, picked at random; the empty text for an empty list.
String PickLine(const Array<int>& lineIds) {
  if (!HasLines(lineIds)) return "";
  // The list may itself hold an id that names no line, so the result can be empty even for a list
  // with entries.
  return LineText(lineIds[GameUtil::Random(lineIds.Length())]);
}

bool InMatch() {
  const Ptr<UserData> udat = UserData::GetInstance();
  return udat && udat->Is_matchForm();
}

int SideSlot(int teamId, int team1Slot, int team2Slot) {
  return teamId == 0 ? team1Slot : team2Slot;
}

}  // namespace

// ---- The commentator ----

void MatchManager::Regist_commentary(Ptr<CommentaryData> commentaryData, const String& str,
                                     int priority, int time, int wait, int spProcType,
                                     bool nextPriority0) {
  // The staged move is taken and cleared before the first return. Otherwise a refused line would
  // leave its move behind, and the next line to be shown would be tied to a move it does not speak
  // of.
  const CommentaryMove move = stagedCommentaryMove_;
  stagedCommentaryMove_ = CommentaryMove{};
  // An equal priority replaces the line on show: against a shown priority of 3, a line of 3 goes
  // through and one of 2 is dropped.
  if (!InMatch() || priority < paramI_[PARAMI_COMMENTARY_PRIORITY]) return;
  const bool keepsNoPriority =
      nextPriority0 ||
      (commentaryData && commentaryData.get() == CommentaryData::data_performance.get());
  // A stored 0 leaves the line open to replacement by the next one of priority 0 or more, although
  // the line itself had to pass the test above with its full priority.
  const int storedPriority = keepsNoPriority ? 0 : priority;
  const int dataId = commentaryData ? commentaryData->id_ : -1;
  // A waiting line leaves the plate alone for now. Update_commentary sends it through here again
  // with a wait of 0, so it must then also hold its own, with its stored priority, against
  // whatever is on show.
  if (wait >= 1) {
    CommentDelay delay;
    delay.comment = str;
    delay.priority = storedPriority;
    delay.wait = wait;
    delay.time = time;
    delay.spProcType = spProcType;
    delay.dataId = dataId;
    commentDelayList_.Add(delay);
    return;
  }
  paramS_[PARAMS_COMMENTARY_STR] = str;
  paramI_[PARAMI_COMMENTARY_PRIORITY] = storedPriority;
  paramI_[PARAMI_COMMENTARY_CNT] = 0;
  paramI_[PARAMI_COMMENTARY_TIME] = time;
  paramI_[PARAMI_COMMNNTARY_SPPROCTYPE] = spProcType;
  paramI_[PARAMI_COMMNNTARY_DATAID] = dataId;
  // Tied to the line just stored, so that End_commentary_overtakenMove can tell whose move it
  // speaks of.
  commentaryMove_ = move;
}

void MatchManager::Regist_commentary_fromCommentData(Ptr<CommentaryData> row, const String& arg,
                                                     int time, int wait) {
  if (!row || !InMatch()) return;
  // A time given by the caller wins; only the marker value asks for the time of the row.
  if (time == REGISTCOMMENTARY_TIME_TABLE) time = row->commentary_time_;
  if (!HasLines(row->commentary_comment_dataId_)) return;
  const String line = PickLine(row->commentary_comment_dataId_);
  if (line.IsEmpty()) return;
  // The same test stands in Regist_commentary; made here first, it spares the roll for a line that
  // could not be shown.
  if (row->commentary_priority_ < paramI_[PARAMI_COMMENTARY_PRIORITY]) return;
  // The roll runs from 0 to 99, so a rate of 100 lets each line pass, 0 lets none pass and 30 lets
  // pass the rolls 0 to 29.
  if (GameUtil::Random(100) >= row->commentary_rate_) return;
  Regist_commentary(row, StringUtil::Replace(line, arg), row->commentary_priority_, time, wait,
                    row->spProcType_, false);
}

void MatchManager::Regist_commentary_fromActionData(Ptr<ActionData> action, int value,
                                                    Ptr<Character2> chara, int time, int value2,
                                                    int value3, Ptr<Character2> /*target*/) {
  if (!action) return;
  // The plain parameter names hide their roles: value picks the hit or animation lines, value2 is
  // the wait in steps and value3 tells whether the move came from the corner.
  const int registCommentaryType = value;
  const int wait = value2;
  const bool isFromCorner = value3 != 0;
  const bool nextPriority0 = action->IsSpProc(ActionData::SPPROCTYPE_NEXT_PRIORITY0);
  const Array<int>* lineIds = nullptr;
  int priority = 0;
  int rate = 0;
  int spProcType = 0;
  if (registCommentaryType == REGISTCOMMENTARY_TYPE_HIT) {
    lineIds = &action->commentaryHit_comment_dataId_;
    priority = action->commentaryHit_priority_;
    rate = action->commentaryHit_rate_;
    if (time == REGISTCOMMENTARY_TIME_TABLE) time = action->commentaryHit_time_;
    const Ref<BattleThread>& flow = battleThread_;
    // Only the first exchange of the list is asked. Its performance flag, like a move from the
    // corner below, gives the hit line the attention plate and the faster commentator in
    // Draw_commentary.
    if (flow && !flow->synchroActionList_.IsEmpty() && flow->synchroActionList_[0] &&
        flow->synchroActionList_[0]->Check_gameFlag(SynchroAction::GAMEFLAG_ACT_PERFORMANCE)) {
      spProcType = CommentaryData::SPPROCTYPE_ATTENSION;
    }
    if (isFromCorner) spProcType = CommentaryData::SPPROCTYPE_ATTENSION;
  } else if (registCommentaryType == REGISTCOMMENTARY_TYPE_ANIMESTART) {
    // Lines for the start of an animation keep spProcType at 0, whatever the exchange or the
    // corner says.
    lineIds = &action->commentaryAnime_comment_dataId_;
    priority = action->commentaryAnime_priority_;
    rate = action->commentaryAnime_rate_;
    if (time == REGISTCOMMENTARY_TIME_TABLE) time = action->commentaryAnime_time_;
  } else {
    return;
  }
  if (!HasLines(*lineIds)) return;
  String line = PickLine(*lineIds);
  if (line.IsEmpty()) return;
  String moveName = action->name_;
  // A weapon attack is named after the item last used, provided the id is in range and the item
  // passes the weapon or poison mist test. In each other case the name of the move itself stays.
  if (action->IsSpProc(ActionData::SPPROCTYPE_WEAPONATTACK) && chara) {
    const Ptr<data::CharacterData> row = chara->Get_characterData();
    const auto& items = main::AppData::GetInstance()->itemData_;
    const int itemId = row ? row->Get_lastUseDataId(false) : -1;
    if (itemId >= 0 && items && itemId < items.Length() && items[itemId] &&
        items[itemId]->Is_weaponAttackOrPoisonMistData()) {
      moveName = items[itemId]->Get_name();
    }
  }
  line = StringUtil::Replace(line, String("<技名>"), moveName);
  if (priority < paramI_[PARAMI_COMMENTARY_PRIORITY]) return;
  if (GameUtil::Random(100) >= rate) return;
  // Staged directly before the call because Regist_commentary uses it up at once. A waiting line
  // stages nothing, as its queue entry has no place for a move.
  if (wait < 1) stagedCommentaryMove_ = {action->id_, chara ? chara->Get_teamId() : -1};
  // No row is passed, so the stored data id is -1 and only the move's own nextPriority0 can lower
  // the stored priority to 0.
  Regist_commentary(nullptr, line, priority, time, wait, spProcType, nextPriority0);

  // Three of a kind in a row earn their own line and a gain of the crowd.
  if (!chara) return;
  // Reached only when the move's own line has passed its text, priority and rate tests above.
  Ptr<CommentaryData> combo;
  int addVoltageId = 0;
  // Tested for exactly 3, so the fourth and later attacks of the same kind in a row bring no
  // further line or gain.
  if (chara->Get_attackTypeComboNum(ActionData::ATTACKTYPE_BLOW) == 3) {
    combo = CommentaryData::data_blow_3combo;
    addVoltageId = ADDVOLTAGE_ID_3COMBO_BLOW;
  } else if (chara->Get_attackTypeComboNum(ActionData::ATTACKTYPE_THROW) == 3) {
    combo = CommentaryData::data_throw_3combo;
    addVoltageId = ADDVOLTAGE_ID_3COMBO_THROW;
  } else {
    return;
  }
  if (!combo) return;
  // A line with no text says nothing: kept on show it would hold its priority with nothing shown.
  const String comboLine = PickLine(combo->commentary_comment_dataId_);
  if (!comboLine.IsEmpty()) {
    // The extra 20 steps put this line in the queue, so the move's own line is seen first: with a
    // wait of 0 it comes up 20 steps later. If the move's line is already on show, this one must
    // match or beat its stored priority to be queued.
    Regist_commentary(combo, comboLine, combo->commentary_priority_, combo->commentary_time_,
                      wait + 20, combo->spProcType_, false);
  }
  // Stands outside the text test, so the crowd gains even when the line turns out empty.
  Regist_addVoltage_spSituation(chara->Get_teamId(), addVoltageId, "", true, nullptr);
}

void MatchManager::Regist_backPreparePhaseComment() {
  if (!InMatch() || !battleThread_) return;
  const Ref<Character2> first = battleThread_->update_mainChara_[0];
  const Ref<Character2> second = battleThread_->update_mainChara_[1];
  if (!first || !second) return;
  // A hold down on either side silences the comment, whoever would have been named.
  for (const Ref<Character2>& chara : {first, second}) {
    const Ptr<ActionData> move = chara->Get_actionData();
    if (move && move->Is_action_holdDown()) return;
  }
  if (Get_nowRefereeState() == Character2::REFEREE_STATE_3COUNT) return;
  const int firstType = first->Get_nowPostureType();
  const int secondType = second->Get_nowPostureType();
  if (firstType == 0 && secondType == 0) return;
  // The comment belongs to a return from the result phase, so a prepare phase reached from another
  // phase stays silent.
  if (battleThread_->paramI_[BattleThread::PARAMI_PHASE_OLD] != BattleThread::PHASE_RESULT) return;
  // The wrestler with the higher posture type is named and a tie goes to the first side: types 1
  // and 2 name the second, 1 and 1 the first.
  const Ref<Character2>& named = secondType > firstType ? second : first;
  Regist_commentary_fromCommentData(CommentaryData::data_prepareStart_tired,
                                    named->Get_name(true, false, named->Get_teamId()),
                                    REGISTCOMMENTARY_TIME_TABLE, 0);
}

void MatchManager::Update_commentary() {
  // An empty line is not counted. For a line with a time of 40 the count reaches 40 in the
  // fortieth update after it was shown, and that update ends it.
  if (!paramS_[PARAMS_COMMENTARY_STR].IsEmpty()) {
    paramI_[PARAMI_COMMENTARY_CNT]++;
    if (paramI_[PARAMI_COMMENTARY_CNT] >= paramI_[PARAMI_COMMENTARY_TIME]) End_commentary();
  }
  const auto& rows = main::AppData::GetInstance()->commentaryData_;
  // Runs after the expiry above, so a line falling due in the step where the shown one ends
  // already meets a priority of 0. Of two waiting lines due together with equal stored priority,
  // the one nearer the front is registered last and stays on show.
  for (int i = commentDelayList_.Size() - 1; i >= 0; i--) {
    if (i >= commentDelayList_.Size()) continue;
    CommentDelay delay = commentDelayList_[i];
    // Compares the wait from before the countdown: 3 is put back as 2, then as 1, and the line
    // comes up in the third update.
    const int wait = delay.wait--;
    if (wait > 1) {
      // delay is a copy, so the lowered wait counts only once it is written back.
      commentDelayList_.SetElementAt(delay, i);
      continue;
    }
    commentDelayList_.RemoveElementAt(i);
    // A missing row does no harm: the text, time and priority travel in the queue entry, and the
    // row serves only for its id and the performance test.
    const Ptr<CommentaryData> row = delay.dataId >= 0 && rows && delay.dataId < rows.Length()
                                        ? Ptr<CommentaryData>(rows[delay.dataId])
                                        : nullptr;
    Regist_commentary(row, delay.comment, delay.priority, delay.time, 0, delay.spProcType, false);
  }
}

// Putting the priority back to 0 is what lets lesser lines in again. Lines waiting in
// commentDelayList_ are left as they are and still come up.
void MatchManager::End_commentary() {
  paramS_[PARAMS_COMMENTARY_STR] = "";
  paramI_[PARAMI_COMMENTARY_PRIORITY] = 0;
  paramI_[PARAMI_COMMENTARY_CNT] = 0;
  paramI_[PARAMI_COMMNNTARY_SPPROCTYPE] = 0;
  commentaryMove_ = CommentaryMove{};
}

void MatchManager::End_commentary_overtakenMove(int teamId, int actionDataId) {
  const CommentaryMove& shown = commentaryMove_;
  if (shown.actionDataId < 0 || paramS_[PARAMS_COMMENTARY_STR].IsEmpty()) return;
  // Sides are compared as first or not first, the same split as in the slots. A line of the other
  // side stays, and so does one about the very move being recorded again.
  if ((shown.teamId == 0) != (teamId == 0) || shown.actionDataId == actionDataId) return;
  End_commentary();
}

void MatchManager::Draw_commentary(Graphics& g, int frameCnt) {
  main::AppData& hub = *main::AppData::GetInstance();
  if (!hub.resMatchUI_) return;
  pivra::morla::ui::ResourceManager& pack = *hub.resMatchUI_;
  const auto view = main::screens::View();
  const int w = view->GetGameWidth();
  const int h = view->GetGameHeight();
  if (const Ptr<pivra::morla::ui::Image> back = pack.GetImage(RESMATCHUI_IMG_MORIAGARI_BACK01)) {
    const int bw = back->GetWidth();
    g.BeginFill();
    // The test of bw inside the condition keeps an image of zero width from looping forever.
    for (int x = 0; bw > 0 && x < w; x += bw) {
      g.DrawImage(back, static_cast<float>(x), static_cast<float>(h - back->GetHeight()));
    }
    g.EndFill();
    // The crowd's and the wrestlers' balloons keep off the bar along the bottom.
    game::BalloonRoom::Cover(0, h - back->GetHeight(), w, back->GetHeight());
  }
  // Tested as a bit, so the attention look also works when other flags are set beside it.
  const bool attention =
      (paramI_[PARAMI_COMMNNTARY_SPPROCTYPE] & CommentaryData::SPPROCTYPE_ATTENSION) != 0;
  const Ptr<pivra::morla::ui::Image> plate = pack.GetImage(
      attention ? RESMATCHUI_IMG_COMMENTATOR_TEXTBACK02 : RESMATCHUI_IMG_COMMENTATOR_TEXTBACK01);
  const int plateH = plate ? plate->GetHeight() : 0;
  if (plate) {
    g.DrawImage(plate, static_cast<float>(w / 2 - 120), static_cast<float>(h - plateH));
    game::BalloonRoom::Cover(w / 2 - 120, h - plateH, plate->GetWidth(), plateH);
  }
  const String& line = paramS_[PARAMS_COMMENTARY_STR];
  int frame = 0;
  // With a line on show, the commentator changes between frames 0 and 1 every 4 counts. With the
  // attention plate he uses frames 2 and 3 and changes every 2. Without a line he rests on frame
  // 0.
  if (!line.IsEmpty()) frame = attention ? 2 + Mod(frameCnt, 4) / 2 : Mod(frameCnt, 8) / 4;
  pack.DrawSeb(g, static_cast<float>(w / 2 - 119), static_cast<float>(h + 13 - plateH),
               RESMATCHUI_SEB_COMMENTATOR_CHARA01, frame);
  // The return comes this late because the bar, the plate and the commentator are drawn without a
  // line too.
  if (line.IsEmpty()) return;
  // The plate's paper runs from 30 to 236 of its 240 pixels, in an ink line: the line fits into
  // what leaves a few pixels of paper on each side, and is centred on the plate where it can be;
  // a longer one keeps its left edge 5 pixels into the paper.
  constexpr int TEXT_LEFT = 85, TEXT_ROOM = 196, CENTRED_BELOW = 2 * TEXT_LEFT;
  const int size = form::SubFormText::Get_strFitLen_fontSize(g, line, 10, TEXT_ROOM, 7);
  const int len = form::SubFormText::Get_strLen(g, line, size);
  // The anchor is the centre, so a long line is moved right by half its excess. A width of 190
  // gives w / 2 + 10 and a left edge at w / 2 - 85. At 170 both formulas give w / 2, so there is
  // no jump between them.
  const int x = len < CENTRED_BELOW ? w / 2 : w / 2 + len / 2 - TEXT_LEFT;
  // Smaller text is lowered by half of what it lacks to size 10, to keep it in the middle of the
  // plate: size 7 moves down by 1 pixel, size 10 not at all.
  form::SubFormText::DrawString_colorAndFontSize(g, line, x, h + 20 - plateH + (10 - size) / 2,
                                                 main::AppData::COLOR_BLACK, size,
                                                 Graphics::ANCHOR_CENTER);
}

// ---- Guest comments ----

void MatchManager::Regist_guestComment(int teamId, Ptr<CommentaryData> row, const String& arg) {
  if (!row) return;
  GuestCommentDelay pending;
  pending.wait = row->registWait_;
  pending.teamId = teamId;
  pending.row = row;
  pending.arg = arg;
  // One pending comment serves both sides, so a new trigger replaces the one still waiting, even
  // if that belonged to the other side.
  guestCommentDelay_ = pending;
}

// Shows the comment at once, without the wait of Regist_guestComment, and overwrites whatever the
// side's audience was saying; there is no priority here.
void MatchManager::Regist_guestComment2(int teamId, Ptr<CommentaryData> row, const String& arg) {
  // A trigger that lists no line says nothing.
  if (!row || !HasLines(row->commentary_comment_dataId_)) return;
  paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_SEB_TEAM1, PARAMI_GUESTCOMMENT_SEB_TEAM2)] =
      row->guestSeb_;
  // The count starts over so that a comment replacing an earlier one gets its full time.
  paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_CNT_TEAM1, PARAMI_GUESTCOMMENT_CNT_TEAM2)] = 0;
  paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_TIME_TEAM1, PARAMI_GUESTCOMMENT_TIME_TEAM2)] =
      row->commentary_time_;
  paramS_[SideSlot(teamId, PARAMS_GUEST_COMMENT_TEAM1, PARAMS_GUEST_COMMENT_TEAM2)] =
      StringUtil::Replace(PickLine(row->commentary_comment_dataId_), arg);
}

void MatchManager::Update_guestComment() {
  if (guestCommentDelay_ && guestCommentDelay_->wait >= 0) {
    const int wait = guestCommentDelay_->wait--;
    // A wait of 0 or 1 fires in the next update, a wait of 5 in the fifth.
    if (wait <= 1) {
      // Copied out before the reset, which destroys the pending comment that the call still needs.
      const GuestCommentDelay pending = *guestCommentDelay_;
      guestCommentDelay_.reset();
      Regist_guestComment2(pending.teamId, pending.row, pending.arg);
    }
  }
  for (int t = 0; t < 2; t++) {
    // Counts on whether or not a comment is showing; it is the time below that decides whether the
    // count means anything.
    const int cnt =
        ++paramI_[SideSlot(t, PARAMI_GUESTCOMMENT_CNT_TEAM1, PARAMI_GUESTCOMMENT_CNT_TEAM2)];
    const int time =
        paramI_[SideSlot(t, PARAMI_GUESTCOMMENT_TIME_TEAM1, PARAMI_GUESTCOMMENT_TIME_TEAM2)];
    // A time of 0 means that the side has had no timed comment yet. While the side is making its
    // entrance its comment stays past its time and is cleared once that step is over.
    if (time == 0 || cnt < time || Is_teamEnterStep(t)) continue;
    paramS_[SideSlot(t, PARAMS_GUEST_COMMENT_TEAM1, PARAMS_GUEST_COMMENT_TEAM2)] = "";
    // With the comment gone the audience goes back to its standing animation, or to id 0 if that
    // row is not there.
    const Ptr<data::CharaSebSetData> stand = data::CharaSebSetData::data_stand;
    paramI_[SideSlot(t, PARAMI_GUESTCOMMENT_SEB_TEAM1, PARAMI_GUESTCOMMENT_SEB_TEAM2)] =
        stand ? stand->id_ : 0;
  }
}

int MatchManager::Get_guestComment_seb(int teamId) const {
  return paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_SEB_TEAM1, PARAMI_GUESTCOMMENT_SEB_TEAM2)];
}

int MatchManager::Get_guestComment_cnt(int teamId) const {
  return paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_CNT_TEAM1, PARAMI_GUESTCOMMENT_CNT_TEAM2)];
}

int MatchManager::Get_guestComment_time(int teamId) const {
  return paramI_[SideSlot(teamId, PARAMI_GUESTCOMMENT_TIME_TEAM1, PARAMI_GUESTCOMMENT_TIME_TEAM2)];
}

String MatchManager::Get_guestComment_str(int teamId) const {
  return paramS_[SideSlot(teamId, PARAMS_GUEST_COMMENT_TEAM1, PARAMS_GUEST_COMMENT_TEAM2)];
}

}  // namespace quilmar::game
