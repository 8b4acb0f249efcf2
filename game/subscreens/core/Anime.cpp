// The animation machine of the staged screens: states that end by time, by a key or by the screen,
// and values that count from a start to an end with a hop and a slide.
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using game::GameUtil;

namespace {

// A key cuts a state short only after this many frames of it.
constexpr int KEY_SKIP_FRAMES = 11;
// Each further value record starts this many frames after the one before.
constexpr int VALUE_STAGGER = 6;
// The hop belongs to step 1 of VALUE_ANIME and the slide to step 3. Their times should be kept in
// line with the lengths of those steps, or the motion is cut off or stands still before its step
// ends.
constexpr int VALUE_HOP_HEIGHT = 6, VALUE_HOP_TIME = 12, VALUE_SLIDE_TIME = 20;

}  // namespace

// Starts a fresh state array but leaves the cursor list and the value records of an earlier run in
// place; a screen that reuses the machine replaces those itself. The other methods index
// animeTime_ by its last entry, so it needs at least one.
void SubForm::Init_anime(int animeType, const Array<int>& animeTime) {
  animeAry_ = Array<int>(ANIME_MAX);
  animeAry_[ANIME_TYPE] = animeType;
  animeTime_ = animeTime;
}

// Runs once per frame and returns 1 when the whole animation is over. For individual times that
// happens only with isAutoProcess; without it the result stays 0 and the screen moves on through
// Proc_animeState_nextOk.
int SubForm::Update_anime(bool keySelect, bool isAutoProcess) {
  auto& a = animeAry_;
  const int c = a[ANIME_STATECNT] + 1;
  a[ANIME_STATECNT] = c;
  a[ANIME_CHANGE_NEXTSTATE] = 0;
  if (animeValueAry_) {
    for (const auto& record : animeValueAry_) {
      // Puts every record back to step 0, so one that is not updated this frame shows no effect.
      // Update_anime_valueAnime must therefore run after this method within a frame.
      record[ANIME_VALUE_EFF_STEP] = 0;
      record[ANIME_VALUE_EFF_STEPCNT] = 0;
    }
  }
  const int n = animeTime_.Length();
  if (a[ANIME_TYPE] == ANIMETYPE_TIMEINDIVIDUAL) {
    const int state = a[ANIME_STATE];
    // Once past the last state, state equals n, and the last time is used again to keep the index
    // in range.
    const int t = animeTime_[state < n ? state : n - 1];
    bool done = false;
    // A time of -1 never runs out: only the screen can end such a state.
    if (t != -1) {
      done = c >= t;
      // The key only moves the count to the end. The state closes on the next update, when c is t
      // + 1.
      if (!done && keySelect && c >= KEY_SKIP_FRAMES) a[ANIME_STATECNT] = t;
    }
    a[ANIME_STEP] = state;
    a[ANIME_STATETIME] = t;
    a[ANIME_STEPCNT] = a[ANIME_STATECNT];
    a[ANIME_STEPTIME] = t;
    // A state that waits for a key stays open, once done, until a frame with the key.
    if (done && animeBtmCursorStateList_ && animeBtmCursorStateList_.Contains(state) &&
        !keySelect) {
      done = false;
    }
    return done && isAutoProcess ? Proc_animeState_nextOk(-1) : 0;
  }
  if (a[ANIME_TYPE] == ANIMETYPE_TIMESUM) {
    int i = 0;
    while (i < n - 1 && animeTime_[i] <= c) i++;
    // With times {10, 25} and c = 12, i is 1 and before is 10, giving step count 2 and step time
    // 15. After the end i stays on the last step.
    const int before = i == 0 ? 0 : animeTime_[i - 1];
    a[ANIME_STATE] = a[ANIME_STEP] = i;
    a[ANIME_STEPCNT] = c - before;
    a[ANIME_STATETIME] = animeTime_[i];
    a[ANIME_STEPTIME] = animeTime_[i] - before;
    if (keySelect) {
      a[ANIME_STATECNT] = animeTime_[i];
      a[ANIME_STEPCNT] = animeTime_[i];
    }
    return c >= animeTime_[n - 1] ? 1 : 0;
  }
  return 0;
}

// Goes to the following state for -1, or else to the given one, and returns 1 once that lies past
// the last.
int SubForm::Proc_animeState_nextOk(int nextAnimeState) {
  auto& a = animeAry_;
  const int n = animeTime_.Length();
  if (a[ANIME_STATE] >= n) return 1;
  const int next = nextAnimeState == -1 ? a[ANIME_STATE] + 1 : nextAnimeState;
  a[ANIME_STATE] = next;
  a[ANIME_CHANGE_NEXTSTATE] = 1;
  // Leaves without resetting the count, so the bottom cursor's frames run on after the end.
  if (next >= n) return 1;
  a[ANIME_STATECNT] = 0;
  a[ANIME_STEPCNT] = 0;
  a[ANIME_STATETIME] = animeTime_[next];
  a[ANIME_STEPTIME] = animeTime_[next];
  return 0;
}

// Individual times finish only when the state has moved past the last one, so a last state still
// waiting for its key is not finished.
bool SubForm::Is_anime_finish() const {
  const int n = animeTime_ ? animeTime_.Length() : 0;
  switch (animeAry_[ANIME_TYPE]) {
    case ANIMETYPE_TIMEINDIVIDUAL: return animeAry_[ANIME_STATE] >= n;
    case ANIMETYPE_TIMESUM: return n > 0 && animeAry_[ANIME_STATECNT] >= animeTime_[n - 1];
    default: return false;
  }
}

// Replaces the earlier list. With individual times, a listed state also waits for the key in
// Update_anime.
void SubForm::Regist_anime_btmCursor(const Array<int>& drawAnimeStateList) {
  animeBtmCursorStateList_ = Vector<int>();
  for (const int state : drawAnimeStateList) animeBtmCursorStateList_.AddElement(state);
}

void SubForm::Draw_anime_btmCursor(Graphics& g, int ox, int oy) {
  const auto& a = animeAry_;
  const int c = a[ANIME_STATECNT];
  const int n = animeTime_.Length();
  if (a[ANIME_TYPE] == ANIMETYPE_TIMEINDIVIDUAL) {
    const int state = a[ANIME_STATE];
    if (animeBtmCursorStateList_ && animeBtmCursorStateList_.Contains(state) &&
        c >= a[ANIME_STATETIME]) {
      Draw_btmCursor(g, ox, oy, c - a[ANIME_STATETIME]);
    }
    if (state >= n - 1 && c >= animeTime_[n - 1]) Draw_btmCursor(g, ox, oy, c - animeTime_[n - 1]);
  } else if (a[ANIME_TYPE] == ANIMETYPE_TIMESUM) {
    if (c >= animeTime_[n - 1]) Draw_btmCursor(g, ox, oy, c - animeTime_[n - 1]);
  }
}

void SubForm::Create_anime_valueAnime(int paramNum, const Array<int>& initValue) {
  animeValueAry_ = Array<Array<int>>(paramNum);
  for (int i = 0; i < paramNum; i++) {
    animeValueAry_[i] = Array<int>(ANIME_VALUE_MAX);
    if (initValue && i < initValue.Length()) animeValueAry_[i][ANIME_VALUE_NOW] = initValue[i];
  }
}

// Starts from the value shown now: at 40, an add of 5 counts from 40 to 45. Update a record only
// after this call, since until then its start and end are not set from its value.
void SubForm::Regist_anime_valueAnime(int add, int index) {
  const auto& record = animeValueAry_[index];
  record[ANIME_VALUE_START] = record[ANIME_VALUE_NOW];
  record[ANIME_VALUE_END] = record[ANIME_VALUE_NOW] + add;
  record[ANIME_VALUE_ADD] = add;
}

void SubForm::Update_anime_valueAnime(int updateCnt, const Array<int>& updateIndexAry) {
  const bool all = !updateIndexAry || updateIndexAry.Length() == 0;
  const int count = all ? animeValueAry_.Length() : updateIndexAry.Length();
  for (int k = 0; k < count; k++) {
    const auto& record = animeValueAry_[all ? k : updateIndexAry[k]];
    // The delay follows the position in the list, not the record's index. At updateCnt 10 the
    // third entry has t = -2 and still holds its start value.
    const int t = updateCnt - VALUE_STAGGER * k;
    int j = 0;
    while (j < VALUE_ANIME.Length() - 1 && t >= VALUE_ANIME[j]) j++;
    const int tj = j == 0 ? t : t - VALUE_ANIME[j - 1];
    const int start = record[ANIME_VALUE_START], end = record[ANIME_VALUE_END];
    int value = start;
    record[ANIME_VALUE_ADD_AY] = 0;
    switch (j) {
      case 1:
        // Negative because y grows downward, so the hop lifts the figure.
        record[ANIME_VALUE_ADD_AY] = -static_cast<int>(
            GameUtil::GetParabolaValue(VALUE_HOP_HEIGHT, VALUE_HOP_TIME, tj, true));
        break;
      case 3: value = GameUtil::RateConvert(tj, 0, VALUE_SLIDE_TIME, start, end, true); break;
      case 4: value = end; break;
      default: break;
    }
    record[ANIME_VALUE_NOW] = value;
    record[ANIME_VALUE_EFF_STEP] = j;
    record[ANIME_VALUE_EFF_STEPCNT] = tj;
  }
}

}  // namespace quilmar::form
