#pragma once

#include "framework/foundation/Core.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/lineup/LineupManager.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class ResourceManager;
}

namespace quilmar::system::form {

// The start-up page that recommends one of the maker's other games: its picture and its text,
// revealed a few lines at a time, then its store address or on to the title screen.
class LineupForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_LINEUP = 903;
  static constexpr const char* LAYOUT_FILE = "lineup_layout.dat";
  // A touch type whose upper 16 bits are this one reads and writes the selection.
  static constexpr int TOUCH_SELECT = 2;

  LineupForm() : MyFormBase(FORMID_LINEUP) {}
  explicit LineupForm(int type) : MyFormBase(FORMID_LINEUP), type(type) { select_ = 0; }
  String GetTypeName() const override { return "LineupForm"; }
  String ToString() const override { return "LineupForm:" + String::Of(type); }
  int64_t GetHashCode() const { return reinterpret_cast<intptr_t>(this); }

  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  static Array<int> DrawCommand(Graphics& g, const String& text, int x, int y, int anchor,
                                bool active, int margin);
  // The selection after one step up or down among n entries and the title-screen command.
  static int StepSelect(int select, int n, bool up);
  // The heights at which the text is revealed, by its laid-out height.
  static Array<int> RevealSteps(int height);

  int GetSelect() const { return select_; }
  bool IsPushed() const { return push; }
  int GetEntryCount() const { return linups ? linups.Size() : 0; }

 private:
  int type = 0;
  int select_ = 0;
  int loopCounter = 0;
  int frame = 0;
  Vector<Ref<pivra::morla::system::lineup::ui::LineupData>> linups;
  Ref<pivra::morla::ui::TextLayout> lay;
  Array<int> clip;
  bool push = false;

  static constexpr FixedArray<FixedArray<int, 2>, 1> configData{{{{0, 0}}}};
  static inline Ref<pivra::morla::ui::ResourceManager> resLineupLayout;
};

}  // namespace quilmar::system::form
