// The developer's move editor: the persons of one move on a ground line, its animation played or
// frozen at a step, its values changed with the left and right keys, and the whole move table
// exported as spreadsheet text. A debug screen drives it with Update and Draw every frame.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::ui {
class Canvas;
class Graphics;
}  // namespace pivra::morla::ui
namespace quilmar::main {
class AppData;
}
namespace quilmar::data {
class ActionData;
}

namespace quilmar::game {

class Character2;
class UserData;

class WrestlingMain {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_MAX = 0;
  static constexpr int ANIMEMODE_OFF = 0;
  static constexpr int ANIMEMODE_ON_LOOP = 1;
  static constexpr int ANIMEMODE_ON_STOP = 2;
  static constexpr int ANIMEMODE_NUM = 3;
  static constexpr FixedArray<const char*, ANIMEMODE_NUM> ANIMEMODE_NAME{"animeOff", "animeOn_loop",
                                                                         "animeOn_stop"};
  // What the keys change.
  static constexpr int ELEMENT_ACTIONDATA = 1;
  static constexpr int ELEMENT_CHARANUM = 2;
  static constexpr int ELEMENT_ANIMENUM = 3;
  static constexpr int ELEMENT_CHARAINDEX = 4;
  static constexpr int ELEMENT_ANIMEINDEX = 5;
  static constexpr int ELEMENT_ANIMEMODE = 6;
  static constexpr int ELEMENT_ANIMETIME = 7;
  static constexpr int ELEMENT_ANIMETIMEWAIT = 8;
  static constexpr int ELEMENT_OX_ANIME = 9;
  static constexpr int ELEMENT_OY_ANIME = 10;
  static constexpr int ELEMENT_OX_FIX = 11;
  static constexpr int ELEMENT_OY_FIX = 12;
  static constexpr int ELEMENT_SEB = 13;
  static constexpr int ELEMENT_SEBF = 14;
  static constexpr int ELEMENT_DIRECT = 15;
  static constexpr int ELEMENT_ROTATE = 16;
  static constexpr int ELEMENT_EASINGX = 17;
  static constexpr int ELEMENT_EASINGY = 18;
  static constexpr int ELEMENT_PARABOLAX = 19;
  static constexpr int ELEMENT_PARABOLAY = 20;
  static constexpr int ELEMENT_MOVEX = 21;
  static constexpr int ELEMENT_MOVEY = 22;
  static constexpr int ELEMENT_ROTATEANIME = 23;
  static constexpr int ELEMENT_DEBUGMODE_SLOW = 24;
  static constexpr int ELEMENT_EFF_CHECKMODE = 25;
  static constexpr int ELEMENT_EFFPOSX = 26;
  static constexpr int ELEMENT_EFFPOSY = 27;
  static constexpr int ELEMENT_EXPORT = 28;
  // The work persons, and the wrestler row that they wear.
  static constexpr int WORKCHARA_NUM = 10;
  static constexpr int WORKCHARA_DATAID = 24;

  static Ptr<WrestlingMain> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }
  WrestlingMain() { Init(); }
  void Init();

  // One frame of editing the element `elementIndex`; the work persons may be rebuilt.
  void Update(int elementIndex, Vector<Ref<Character2>>& workCharaList);
  // One frame of display.
  void Draw(Graphics& g, const Vector<Ref<Character2>>& workCharaList);
  // Ten work persons standing as the move's persons stand at its first step.
  void Init_page11_wrestling(Vector<Ref<Character2>>& charaList);
  static void Reset_workMovePos() { work_movePos = Vector3D(); }

  // One step of an element by the keys: -1 for left, +1 for right, 0 for select alone.
  void Change_element(int elementIndex, int add, bool select,
                      Vector<Ref<Character2>>& workCharaList);
  // The whole move table as spreadsheet text, one line per move.
  static String Get_exportText();
  // The export's file name.
  static String Get_exportFileName();
  // Writes the export; true when the file was written.
  static bool Export();

  Ptr<data::ActionData> Get_actionData() const;

  int work_ani_actionDataId_ = 0;
  int work_ani_charaIndex_ = 0;
  int work_ani_index_ = 0;
  int work_ani_cnt_ = 0;
  int work_ani_animeMode_ = ANIMEMODE_OFF;
  int work_ani_rotate_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;
  // The hit effect is shown.
  static inline bool EFF_CHECKMODE = true;
  // The ground movement of the playing animation.
  static inline Vector3D work_movePos;

 private:
  void Turn_selected(const Vector<Ref<Character2>>& workCharaList);
  static inline Ref<WrestlingMain> instance_;
};

}  // namespace quilmar::game
