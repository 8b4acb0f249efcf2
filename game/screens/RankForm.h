#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class ResourceManager;
}
namespace quilmar::data {
class CharacterData;
}

namespace quilmar::form {

// The high score: the best clear-point score, the promotion that reached it and its trophy, in
// one window over the screen that opened it. A touch, the select key or "戻る" closes it.
class RankForm final : public MyFormBase {
 public:
  static constexpr int STATE_TOP = 0;
  static constexpr FixedArray<FixedArray<int, 2>, 1> softLabels_{{{{0, 2}}}};
  // Sparkles round the trophy: {dx, dy, start frame} in an 80-frame cycle.
  static constexpr FixedArray<FixedArray<int, 3>, 4> APPEARGUEST_EFFECT_DATA{
      {{{-12, -12, 10}}, {{11, -27, 15}}, {{-11, -17, 50}}, {{12, -11, 60}}}};
  // The four small figures: window character, x, facing.
  static constexpr FixedArray<FixedArray<int, 3>, 4> FIGURES{
      {{{11, 43, 1}}, {{1, 65, 1}}, {{0, 175, 2}}, {{12, 197, 2}}}};

  RankForm();
  String GetTypeName() const override { return "Rank"; }
  String ToString() const override { return "RankForm:" + String::Of(state_); }

  bool Init() override;
  void Init_rankForm();
  bool Update() override { return Update_rankForm(); }
  bool Update_rankForm();
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  void ChangeState(int state);
  void SetSoftLabel();
  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

  int frame_ = 0;
  int frame2_ = 0;
  int page_ = 0;
  int state_ = STATE_TOP;
  Vector<Ptr<data::CharacterData>> charaList_;
  Ref<pivra::morla::ui::ResourceManager> resEvent_;
  // The window's outer edge as last drawn, in pixels of the view: the town's panels under part of
  // it wait behind it, as under a sub-screen's window.
  main::WindowFrame::Area shownWindow_{0, 0, 0, 0, main::WindowFrame::STANDARD_FRAME};
  bool hasShownWindow_ = false;
};

}  // namespace quilmar::form
