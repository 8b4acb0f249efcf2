#pragma once

#include <memory>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::surface {
class TouchEvent;
}
namespace pivra::morla::ui {
class IApplication;
class Routine;
}  // namespace pivra::morla::ui

namespace quilmar::system::form {

// The online ranking on the account server: a score of the linked account is registered there,
// and the ranking pages open in the browser. Viewing needs no link.
class RankingForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_RANKING = 912;
  // What a tap on the ranking button does.
  static constexpr int PROC_TYPE_OPEN = 10;
  static constexpr int PROC_TYPE_OPEN_ALL = 11;  // nothing is bound to it
  static constexpr int PROC_TYPE_SET = 20;
  static constexpr int PROC_TYPE_SET_VIEW = 21;
  static constexpr int PROC_TYPE_SET_OPEN = 22;
  static constexpr int PROC_TYPE_SET_OPEN_ALL = 23;  // nothing is bound to it
  static inline const String ENC_PID_ERR_01 = "E201", ENC_PID_ERR_02 = "E202",
                             ENC_USRID_ERR_01 = "E211", ENC_USRID_ERR_02 = "E212",
                             ENC_USRID_ERR_03 = "E213", ENC_RET_ERR_01 = "E221",
                             ENC_RET_ERR_02 = "E222";
  // The ranking button's touch region.
  static constexpr int BUTTON_KIND = 3, BUTTON_VALUE = 20180209;

  // Refreshes the statics that the routines use.
  RankingForm();
  String GetTypeName() const override { return "RankingForm"; }
  String ToString() const override { return "RankingForm"; }

  // Draws the ranking button at screen position (x, y); a tap on it does `proc` with the score
  // text `value` in the ranking `type`. The button drawn last in a frame is the one a tap uses.
  static void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc);
  // False when the event was the ranking button's.
  static bool OnTouchEvent(const pivra::morla::surface::TouchEvent& e);
  static void DoProcRanking(int proc, const String& type, const String& value);

  // Routines run on the application object, a step a frame.
  Ref<pivra::morla::ui::Routine> OpenRankPage(const String& type, const String& pid);
  Ref<pivra::morla::ui::Routine> SetRankData(const String& value, const String& type,
                                             const String& pid);
  Ref<pivra::morla::ui::Routine> SetAndViewRankData(const String& value, const String& type,
                                                    const String& pid);
  Ref<pivra::morla::ui::Routine> SetAndOpenRankData(const String& value, const String& type,
                                                    const String& pid);
  Ref<pivra::morla::ui::Routine> OpenAllRankPage();
  Ref<pivra::morla::ui::Routine> SetAndOpenAllRankData();

  static inline Ptr<pivra::morla::ui::IApplication> app_;
  static inline Ptr<pivra::morla::ui::IApplication> main_;
  static inline Ptr<quilmar::form::FormManager> formMan_;
  static inline String value_ = "";
  static inline String type_ = "";
  static inline int proc_ = 0;
  static inline String msg_ = "";
  // The registration answer that has not been shown yet.
  static inline String ret_ = "";

 private:
  // The registration, reporting whether the server took the score.
  Ref<pivra::morla::ui::Routine> Register(const String& value, const String& type,
                                          const String& pid, std::shared_ptr<bool> registered);
  static void ShowError(const String& code);
  static void Start(const Ref<pivra::morla::ui::Routine>& routine);
};

}  // namespace quilmar::system::form
