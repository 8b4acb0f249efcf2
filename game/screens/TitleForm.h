#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class ResourceManager;
}
namespace quilmar::data {
class CharacterData;
}
namespace quilmar::game {
class UserData;
}

namespace quilmar::form {

class SubForm;

// The title: a short animation over a ring with a cheering crowd, then "スタート" and "ハイスコア".
// Start opens the save-slot panel, from which the player resumes a game, starts a new one or
// deletes an entry; the language button restarts the game in another language. The form keeps
// the new game's choices too (TitleNewGame.cpp).
class TitleForm final : public MyFormBase {
 public:
  static constexpr int STATE_MENU = 0, STATE_SAVESLOT = 1;
  // The language button, after the two entries, is the keys' third stop where languages switch.
  static constexpr int MENU_START = 0, MENU_RANKING = 1, MENU_LANGUAGE = 2;
  static constexpr int DIALOG_SAVEMENU = 100, DIALOG_CHCONTINUE = 101;
  // Logo drop start, drop end with the menu shown, first frame that takes input.
  static constexpr FixedArray<int, 3> title_anime{10, 75, 100};
  // Soft labels per state, as indexes of AppData::softLabels_.
  static constexpr FixedArray<FixedArray<int, 2>, 2> softLabels_{{{{5, 0}}, {{0, 2}}}};
  // The crowd: offsets from the scene's centre in half-size pixels, and the facing.
  static constexpr FixedArray<FixedArray<int, 3>, 16> TITLEANIME_GUESTINFO{{
      {{-73, 58, 0}},
      {{-53, 58, 0}},
      {{-33, 58, 0}},
      {{-64, 66, 0}},
      {{-44, 66, 0}},
      {{-74, 74, 0}},
      {{-55, 74, 0}},
      {{-65, 82, 0}},
      {{72, 58, 3}},
      {{52, 58, 3}},
      {{32, 58, 3}},
      {{63, 66, 3}},
      {{43, 66, 3}},
      {{74, 74, 3}},
      {{54, 74, 3}},
      {{64, 82, 3}},
  }};
  static constexpr FixedArray<int, 3> TITLEANIME_GUESTANIME_RATE{30, 30, 30};
  // A crowd member's ints.
  static constexpr int TITLEANIME_GUEST_PX = 0, TITLEANIME_GUEST_PY = 1, TITLEANIME_GUEST_STATE = 2,
                       TITLEANIME_GUEST_STATECNT = 3, TITLEANIME_GUEST_STATETIME = 4,
                       TITLEANIME_GUEST_DIRECT = 5, TITLEANIME_GUEST_ACTION = 6,
                       TITLEANIME_GUEST_DATAID = 7;
  static constexpr int TITLEANIME_GUESTSTATE_NORMAL = 0, TITLEANIME_GUESTSTATE_ACTION = 1;
  // The slot icons in the common image: {dx, dy, u, v, w, h}, manual row then auto row.
  static constexpr FixedArray<FixedArray<int, 6>, 2> IMG_SL{
      {{{0, 0, 6, 3, 16, 16}}, {{-4, -2, 2, 23, 25, 20}}}};

  // The new game's choices.
  static constexpr int NEWGAMEPARAMI_USER_GENDER = 0, NEWGAMEPARAMI_TEAM_LOGOINDEX = 1,
                       NEWGAMEPARAMI_TEAM_COLORINDEX = 2, NEWGAMEPARAMI_CHARA_FACEIMGDATAID = 3,
                       NEWGAMEPARAMI_CHARA_TYPEDATAID = 4, NEWGAMEPARAMI_CHARA_PARAM1 = 5,
                       NEWGAMEPARAMI_CHARA_PARAM2 = 6, NEWGAMEPARAMI_CHARA_PARAM3 = 7,
                       NEWGAMEPARAMI_CHARA_PARAM4 = 8, NEWGAMEPARAMI_CHARA_PARAM5 = 9,
                       NEWGAMEPARAMI_CHARA_PARAM6 = 10, NEWGAMEPARAMI_NUM = 11;
  static constexpr int NEWGAMEPARAMS_CHARA_NAME1 = 0, NEWGAMEPARAMS_CHARA_NAME2 = 1,
                       NEWGAMEPARAMS_ORGANIZATION_NAME = 2, NEWGAMEPARAMS_NUM = 3;

  TitleForm();
  ~TitleForm() override;
  String GetTypeName() const override { return "Title"; }
  String ToString() const override { return "TitleForm:" + String::Of(state_); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  bool ProcessBackKey() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;
  void SetTouchValue(int type, int value) override;

  void ChangeState(int state);
  void Init_titleAnimeGuestAll();
  void Update_titleAnimeGuest();
  static void Set_titleAnime_guestAction(int& action, int& time);
  static FixedArray<String, 2> Get_titleMenuStrs();
  void ContinueGame();
  void NewGame() { NewGame(true); }
  void NewGame(bool chContinue);
  void Draw_titleGuest(Graphics& g, int ox, int oy, const Array<int>& person);
  void Draw_saveSlot(Graphics& g);
  void SmartBeginPaint(Graphics& g);
  void DrawTrophyEffect() {}
  Vector<Ptr<data::CharacterData>> Get_randomFindCharaDataList();

  // New-game choices and the carry-over (TitleNewGame.cpp). The two Set_ operations act on the
  // hub's title form; AppData::NewGame calls them.
  void Init_newGameParam();
  static void ResetRow(data::CharacterData& row);
  static void Set_newGameParam();
  static void Set_newGameParam_afterReflectContinueData();
  void Use_continueGameData();
  static void Set_useContinueGameData(bool use) { isUse_continueGameData_ = use; }
  static bool IsUse_continueGameData() { return isUse_continueGameData_; }

  // The date int of the selected record; -1 when it is empty.
  int SelectedDate() const;
  // The save menu's delete: the selected entry leaves the panel.
  void DeleteSelectedEntry();

  int state_ = STATE_MENU;
  int selMenu_ = MENU_START;
  int selectSave_ = 0;
  int selectSaveType_ = 1;
  int titleFrame_ = 0;
  int frame_ = 0;
  bool STAR = false;
  int POUND_PRESS_CNT = 0;
  Ref<SubForm> newGame_form;
  Ref<pivra::morla::ui::ResourceManager> resTitle_;
  Vector<Array<int>> titleAnimeGuestInfoList_;
  Vector<Ptr<data::CharacterData>> work_charaDataList;
  Array<int> newGameParamI_;
  Array<String> newGameParamS_;
  Ptr<game::UserData> udat_;
  // Kept until the program ends: once chosen, later new games carry over without asking.
  static inline bool isUse_continueGameData_ = false;

 private:
  // Notes, as a press begins, whether the buttons stood in the picture it was made on.
  void NotePressStart();
  void UpdateMenu(bool select);
  void UpdateSaveSlot(bool select);
  // The slot's automatic save when it holds a game, else its manual save.
  void SelectSuspendedRow();
  void TakeAnswer();
  void OpenSelectedSlot();
  void DrawScene(Graphics& g, int w, int h);
  void DrawLogo(Graphics& g, int h);
  void DrawMenu(Graphics& g, int h);
  void DrawSlotRow(Graphics& g, int row, int y);

  // Whether the mouse's button or a finger was down at the last update, and whether the press
  // then held began before the menu's buttons were drawn.
  bool pointerHeld_ = false;
  bool pressBeforeMenu_ = false;
};

}  // namespace quilmar::form
