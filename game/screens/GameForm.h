#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::data {
class TenantData;
}

namespace quilmar::form {

// The town screen.
class GameForm final : public MyFormBase {
 public:
  // The vertical offset of the view.
  static constexpr int VIEW_Y = 0;
  // The town screen's build mode.
  static constexpr int STATE_BUILD = 1;

  static constexpr int STATE_MAIN = 0;
  // The screen frozen behind a window, and the camera following a person.
  static constexpr int STATE_BACK = 3;
  static constexpr int STATE_CHASE_CHARA = 4;
  static constexpr int STATE_EXTEND = 8;

  GameForm();
  void ChangeState(int /*state*/) { NotBuilt("GameForm::ChangeState"); }
  // The town clock starts at this time of day.
  static void Set_initTime(int /*initTime*/) { NotBuilt("GameForm::Set_initTime"); }
  String GetTypeName() const override { return "Game"; }

  static constexpr int TIMEJUDGE_OPENING_HOURS = 0;
  static constexpr int TIMEJUDGE_CHARA_SLEEP = 1;
  static constexpr int TIMEJUDGE_SELECTABLE_PLAY = 5;
  static constexpr int TIMEJUDGE_PLAYABLE = 7;
  static constexpr int TIMEJUDGE_APPEAR = 8;
  static constexpr int TIMEJUDGE_ENTRANCE_CLOSE_AFTER = 10;
  static constexpr int TIMEJUDGE_COOK_GETUP = 12;
  // Whether the town clock's minute of the day satisfies the rule.
  static bool Is_timeJudge(int /*rule*/) {
    NotBuilt("GameForm::Is_timeJudge");
    return false;
  }

  // Renders the town's static layer again now and in each of the next `frames` dynamic renders;
  // the town's render target takes the request when it draws.
  static void Set_allDraw(int frames) {
    isUpdateStaticRender = true;
    updateStaticRenderNum = frames;
  }
  static inline bool isUpdateStaticRender = false;
  static inline int updateStaticRenderNum = 0;
  void SetScale(int percent);
  bool finish_init_ = false;

  // The town clock's hour as shown.
  static int GetTimeDayDispHour() {
    NotBuilt("GameForm::GetTimeDayDispHour");
    return 0;
  }
  // The build check of the current build mode, with no help line.
  static bool Ch_build(int /*x*/, int /*y*/, bool /*showHelp*/) {
    NotBuilt("GameForm::Ch_build");
    return false;
  }
  static void Draw_buildSelectEffect(pivra::morla::ui::Graphics& /*g*/, int /*x*/, int /*y*/) {
    NotBuilt("GameForm::Draw_buildSelectEffect");
  }
  // The offsets (dx, dy) of the neighbour-bonus range kinds 0 to 4, applied to every tile of a
  // giving facility.
  static inline const FixedArray<Array<Array<int>>, 5> BUILDAROUNDBONUS_RECT_DATA{
      Array<Array<int>>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}},
      Array<Array<int>>{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}},
      Array<Array<int>>{{0, 2},
                        {-1, 1},
                        {0, 1},
                        {1, 1},
                        {-2, 0},
                        {-1, 0},
                        {1, 0},
                        {2, 0},
                        {-1, -1},
                        {0, -1},
                        {1, -1},
                        {0, -2}},
      Array<Array<int>>{{-2, 2}, {-1, 2}, {0, 2},  {1, 2},   {2, 2},   {-2, 1}, {-1, 1},  {0, 1},
                        {1, 1},  {2, 1},  {-2, 0}, {-1, 0},  {1, 0},   {2, 0},  {-2, -1}, {-1, -1},
                        {0, -1}, {1, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2},  {2, -2}},
      Array<Array<int>>{{-2, 2},
                        {-1, 2},
                        {0, 2},
                        {1, 2},
                        {2, 2},
                        {-2, 1},
                        {2, 1},
                        {-2, 0},
                        {2, 0},
                        {-2, -1},
                        {2, -1},
                        {-2, -2},
                        {-1, -2},
                        {0, -2},
                        {1, -2},
                        {2, -2}},
  };
  // Fills the list with the tiles in range of a facility's neighbour bonus.
  static void Get_buildAroundBonusRect(FixedArray<int, 2> /*address*/,
                                       const data::TenantData& /*tenantData*/,
                                       bool /*include_myTenantMapchip*/, int /*rotate*/,
                                       const Vector<FixedArray<int, 2>>& /*drawAddressList*/) {
    NotBuilt("GameForm::Get_buildAroundBonusRect");
  }

  // Town zoom in percent.
  int scale = 100;
  // What the top bar last showed; -1 forces a rebuild.
  int offYear_ = -1, offMonth_ = -1, offHour_ = -1, offSeason_ = -1;
  int64_t offMoney_ = -1;
  int state_ = 0;
};

}  // namespace quilmar::form
