#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A one-line hint that slides up over the town's bottom bar while its condition holds. One hint
// shows at a time, the first open one in table order.
class TutorialData : public BaseData {
 public:
  static constexpr int FLAG_NOTUSE = 1;
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_DISP = 1;
  static constexpr int STATE_DISAPPEAR = 2;
  static constexpr int STATE_FINISH = 3;
  static constexpr int PARAMI_STATE = 0;
  static constexpr int PARAMI_STATECNT = 1;
  static constexpr int PARAMI_PX = 2;
  static constexpr int PARAMI_PY = 3;
  static constexpr int PARAMI_MAX = 4;
  static constexpr FixedArray<int, 2> TUTORIAL_POPUP_DISAPPEAR_ANIME{30, 40};
  static constexpr int TUTORIAL_POPUP_WIDTH = 240;
  static constexpr int TUTORIAL_POPUP_HEIGHT = 24;
  static constexpr int TUTORIAL_POPUP_MOVETIME = 10;

  TutorialData() { Init(); }
  explicit TutorialData(const String& src);
  void Load(const String& src);

  void Init();
  void NewGame() { Init(); }
  static void Setting() {}
  void ChangeState(int state);
  // An int16 count and the slots; the base's state and new mark are not written.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  static void Update_tutorial();
  // The state machine of one update, without the positions.
  static void Update_tutorialState();
  static void Update_tutorial_posInfo();
  static bool IsExist_tutorial();
  static void Draw_tutorialAll(Graphics& g);
  void Draw_tutorial(Graphics& g) const;
  static int Get_tutorialHeight();
  String Get_explain() const { return explain_; }

  String explain_;
  Script termsScript_discover_;
  Script termsScript_finish_;
  int delayTime_ = 0;
  int saveDataVer_ = 0;
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
};

}  // namespace quilmar::data
