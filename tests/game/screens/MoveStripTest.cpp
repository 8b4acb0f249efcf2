// Strips of frames of each kind of move, played in a real match on the real content: blows,
// throws, holds, dives from the mat and from the corner, rope work, a tag and a pin count. Each
// strip stages a match in which both sides know only the moves it shows, waits for the move and
// keeps its frames, cut around the two wrestlers, side by side.
//
// Every strip must see its move played within the match. For a look at the frames, set
// QUILMAR_SHOTS to a folder; each strip goes there as strip-NAME.png:
//
//     QUILMAR_SHOTS=/tmp/strips build/bin/test-game-screens --gtest_filter='*MoveStrip*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/MatchForm.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Camera.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::ActionData;
using quilmar::data::CharacterData;
using quilmar::form::MatchForm;
using quilmar::game::Character2;
using quilmar::game::MatchManager;
using quilmar::game::UserData;

// Rows of the person, organization and team tables: the promotion's first two wrestlers, and the
// first rival with a wrestler who lasts long enough for every move to come, and its pair.
constexpr int HERO = 0;
constexpr int PARTNER = 1;
constexpr int RIVERSIDE = 1;
constexpr int KAWA4 = 6;
constexpr int RIVERSIDE_PAIR = 0;

// The match lists of a staged wrestler, by planner category; the categories not named stay empty.
struct Known {
  int category;
  std::vector<const char*> moves;
};

struct Strip {
  const char* name;
  int format;
  std::vector<Known> known;
  // The move whose frames the strip keeps, by its key.
  const char* shown;
  // Frames between two kept frames.
  int stride;
};

// How long a match may run before its move must have been seen, in frames.
constexpr int WAIT_LIMIT = 12000;
constexpr int FRAMES_KEPT = 8;
constexpr int STRIP_COLUMNS = 4;
// The cut around the wrestlers, in logical pixels; the window is twice that.
constexpr int CUT_W = 120;
constexpr int CUT_H = 100;

const std::vector<Strip>& Strips() {
  using MM = MatchManager;
  static const std::vector<Strip> strips{
      {"blow-punch", 1, {{MM::COMBOID_BLOW, {"punch"}}}, "punch", 2},
      {"blow-lariat", 1, {{MM::COMBOID_BLOW, {"lariat"}}}, "lariat", 2},
      {"blow-dropkick", 1, {{MM::COMBOID_BLOW, {"drop_kick"}}}, "drop_kick", 3},
      {"throw-bodyslam", 1, {{MM::COMBOID_THROW, {"body_slam"}}}, "body_slam", 4},
      {"throw-backdrop", 1, {{MM::COMBOID_THROW, {"backdrop"}}}, "backdrop", 4},
      {"throw-giantswing", 1, {{MM::COMBOID_THROW, {"giant_swing"}}}, "giant_swing", 6},
      {"hold-cobratwist", 1, {{MM::COMBOID_SUBMISSION, {"cobra_twist"}}}, "cobra_twist", 8},
      {"hold-camelclutch",
       1,
       {{MM::COMBOID_THROW, {"body_slam"}}, {MM::COMBOID_SUBMISSION, {"camel_clutch"}}},
       "camel_clutch",
       8},
      {"dive-elbowdrop",
       1,
       {{MM::COMBOID_THROW, {"power_bomb"}}, {MM::COMBOID_AIR, {"elbow_drop"}}},
       "elbow_drop",
       3},
      {"dive-corner",
       1,
       {{MM::COMBOID_THROW, {"power_bomb"}}, {MM::COMBOID_AIR_CORNER, {"body_press"}}},
       "body_press",
       5},
      {"rope-whip",
       1,
       {{MM::COMBOID_BLOW, {"lariat"}},
        {MM::COMBOID_ROPE, {"rope_bounce"}},
        {MM::COMBOID_ROPE_TARGET, {"rope_bounce"}}},
       "rope_bounce",
       3},
      {"corner-whip",
       1,
       {{MM::COMBOID_BLOW, {"chop"}}, {MM::COMBOID_CORNER_TARGET, {"corner_side"}}},
       "corner_side",
       4},
      {"tag", 2, {{MM::COMBOID_BLOW, {"chop"}}}, "ringside_hand", 3},
      {"pin", 1, {{MM::COMBOID_THROW, {"power_bomb"}}}, "pin", 6},
  };
  return strips;
}

class MoveStripTest : public test::TownPlayTest, public ::testing::WithParamInterface<Strip> {
 protected:
  MoveStripTest() : TownPlayTest(Drawing::Real) {}
  ~MoveStripTest() override { MatchManager::GetInstance()->Init(); }

  // Books the strip's match against the first rival and opens the match screen, as the match day
  // does once the line-up is set.
  void StartMatch(const Strip& strip) {
    const auto state = UserData::GetInstance();
    const auto& people = hub->characterData_;
    state->Set_matchEntry_charaDataId(0, people[HERO]);
    state->Set_matchEntry_charaDataId(
        1, strip.format >= 2 ? Ptr<CharacterData>(people[PARTNER]) : nullptr);
    state->Set_matchEntry_charaDataId(2, nullptr);
    const auto rival = hub->organizationData_[RIVERSIDE];
    if (strip.format == 1) {
      state->Regist_matchEntry(rival, 1, people[KAWA4], nullptr, false);
    } else {
      state->Regist_matchEntry(rival, strip.format, nullptr, hub->tagData_[RIVERSIDE_PAIR], false);
    }
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2 * strip.format);
    hub->Push(MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_CHANGE_FORM,
                                              AppData::FORMID_MATCH));
  }

  // Both sides know only the strip's moves from the bell on.
  void Stage(const Strip& strip) {
    for (int i = 0; i < hub->matchCharaList_.Size(); i++) {
      const auto row = hub->matchCharaList_[i]->Get_characterData();
      if (!row || hub->matchCharaList_[i]->Is_objTypeReferee()) continue;
      for (auto& list : row->work_actionDataList) list = Vector<Ptr<ActionData>>();
      for (const Known& known : strip.known) {
        for (const char* key : known.moves) {
          const Ptr<ActionData> move = MoveByKey(key);
          ASSERT_TRUE(move) << key;
          row->work_actionDataList[known.category].Add(move);
        }
      }
    }
  }

  Ptr<ActionData> MoveByKey(const std::string& key) const {
    for (int i = 0; i < hub->actionData_.Length(); i++) {
      if (hub->actionData_[i]->tag_.Utf8() == key) return hub->actionData_[i];
    }
    return nullptr;
  }

  // One frame of the match, with no key pressed: the pin button is pressed whenever it is offered.
  void Frame() {
    if (MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL)) {
      MatchManager::GetInstance()->On_gameFlag(MatchManager::GAMEFLAG_RESERVE_P1_FALL);
    }
    host.Step();
    TakeLoggedErrors();
  }

  // The wrestler in the ring playing the move, if one does; partners on the apron wave and reach
  // out in moves that a tag uses too.
  static Ptr<Character2> Player(const Ptr<ActionData>& move) {
    const auto battle = MatchManager::GetInstance()->Get_battleThread();
    for (int t = 0; battle && t < 2; t++) {
      const Ptr<Character2> person = battle->update_mainChara_[t];
      if (person && person->Get_actionData().get() == move.get()) return person;
    }
    return nullptr;
  }

  // The screen cut around a wrestler, in window pixels.
  platform::Bitmap Cut(const Character2& person) {
    const platform::Bitmap screen = Screen();
    quilmar::game::Camera::Int2 at{};
    quilmar::game::Camera::ConvertGlobalToCamera(person.pos_, at);
    // The hit zoom scales the scene up from the view's corner.
    const int zoom = MatchForm::Get_scale();
    at[0] = MatchForm::VIEW_X + (at[0] - MatchForm::VIEW_X) * zoom / 100;
    at[1] = MatchForm::VIEW_Y + (at[1] - MatchForm::VIEW_Y) * zoom / 100;
    const int scale = screen.width / 240;
    const int w = CUT_W * scale;
    const int h = CUT_H * scale;
    const int x0 = std::clamp(at[0] * scale - w / 2, 0, screen.width - w);
    const int y0 = std::clamp(at[1] * scale - h * 2 / 3, 0, screen.height - h);
    platform::Bitmap cut(w, h);
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) cut.At(x, y) = screen.At(x0 + x, y0 + y);
    }
    return cut;
  }

  // The whole screen at the game's logical size, for where the camera looks.
  static platform::Bitmap Halved(const platform::Bitmap& screen) {
    platform::Bitmap half(screen.width / 2, screen.height / 2);
    for (int y = 0; y < half.height; y++) {
      for (int x = 0; x < half.width; x++) half.At(x, y) = screen.At(2 * x, 2 * y);
    }
    return half;
  }

  static platform::Bitmap Join(const std::vector<platform::Bitmap>& frames) {
    const int w = frames[0].width;
    const int h = frames[0].height;
    const int rows = (static_cast<int>(frames.size()) + STRIP_COLUMNS - 1) / STRIP_COLUMNS;
    platform::Bitmap strip(STRIP_COLUMNS * (w + 2), rows * (h + 2), {0, 0, 0, 255});
    for (size_t i = 0; i < frames.size(); i++) {
      const int ox = static_cast<int>(i % STRIP_COLUMNS) * (w + 2);
      const int oy = static_cast<int>(i / STRIP_COLUMNS) * (h + 2);
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) strip.At(ox + x, oy + y) = frames[i].At(x, y);
      }
    }
    return strip;
  }

  void KeepStrip(const std::string& name, const std::vector<platform::Bitmap>& frames) {
    const char* folder = std::getenv("QUILMAR_SHOTS");
    if (!folder || frames.empty()) return;
    machine.files().Write(folder + ("/strip-" + name + ".png"), platform::EncodePng(Join(frames)));
  }
};

TEST_P(MoveStripTest, TheMoveIsPlayedInTheRing) {
  const Strip& strip = GetParam();
  StartGame();
  Settle();
  StartMatch(strip);
  MatchManager& director = *MatchManager::GetInstance();
  int frame = 0;
  for (; frame < WAIT_LIMIT && !director.Is_state(MatchManager::STATE_MAIN); frame++) Frame();
  ASSERT_TRUE(director.Is_state(MatchManager::STATE_MAIN)) << "the bell never rang";
  Stage(strip);
  const Ptr<ActionData> shown = MoveByKey(strip.shown);
  ASSERT_TRUE(shown) << strip.shown;
  Ptr<Character2> player;
  for (; frame < WAIT_LIMIT && !player && director.Is_state(MatchManager::STATE_MAIN); frame++) {
    Frame();
    player = Player(shown);
  }
  ASSERT_TRUE(player) << strip.shown << " was never played";
  std::vector<platform::Bitmap> frames;
  std::vector<platform::Bitmap> screens;
  for (int kept = 0; kept < FRAMES_KEPT; kept++) {
    frames.push_back(Cut(*player));
    screens.push_back(Halved(Screen()));
    for (int i = 0; i < strip.stride; i++) Frame();
  }
  KeepStrip(strip.name, frames);
  KeepStrip(strip.name + std::string("-screen"), screens);
}

void PrintTo(const Strip& strip, std::ostream* out) { *out << strip.name; }

INSTANTIATE_TEST_SUITE_P(Moves, MoveStripTest, ::testing::ValuesIn(Strips()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
});

}  // namespace
