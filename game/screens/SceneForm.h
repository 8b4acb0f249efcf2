// What the town and match screens share: a scene of two layers drawn through an offscreen target at
// a zoom, a page value for their touch regions, and a back key that folds the full pad.
#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::graphics {
class Offscreen;
}

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// `Form` is the screen itself, which draws its layers in StaticRender and DynamicRender; each
// screen keeps its own render target and requests, since both live for the whole run.
template <class Form>
class SceneForm : public MyFormBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using Offscreen = pivra::morla::graphics::Offscreen;

  // The touch value of the screen's page.
  static constexpr int VALUE_PAGE = 0xE0000;
  // The zoom range of the scene, in percent.
  static constexpr int SCALE_MIN1 = 50;
  static constexpr int SCALE_MAX = 200;

  // Left and top margin of the scene inside the game view.
  static constexpr int VIEW_X = 0;
  static constexpr int VIEW_Y = 0;
  // The scene view's size, the game view's less the margins; set at every draw.
  static inline int VIEW_W = 240;
  static inline int VIEW_H = 240;
  // The scene area in target pixels at the current zoom, set by the static pass.
  static inline int GAME_VIEW_W = 0;
  static inline int GAME_VIEW_H = 0;

  // A request to render the static layer again in each of the next updateStaticRenderNum dynamic
  // renders; the render target takes it when it draws.
  static inline bool isUpdateStaticRender = false;
  static inline int updateStaticRenderNum = 0;
  static inline Ref<Offscreen> offscreen_;
  // A screen under a window keeps the last picture of its target and draws neither layer. When
  // that picture is gone (a new target, or one whose pixels were lost), it draws again behind the
  // window, and first the static layer, if that was declined meanwhile and so left empty.
  static inline bool staticDeclined_ = false;
  static inline bool redrawingBehind_ = false;
  // Whether the static layer was asked for again, or painted anew, since the target's last
  // picture: that picture then shows the ground as it was, in the light of an hour gone by, and
  // is made again even under a window.
  static bool Is_staticChanged(const Offscreen& offscreen);

  using MyFormBase::MyFormBase;

  bool Resume() override { return true; }
  bool ProcessBackKey() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // The render target's size, large enough for the scene at the smallest zoom.
  static void GetLayoutMethod(int& width, int& height, int& format, int& filterMode);
  // The part of the scene visible at the current zoom.
  int GetGameWidth() const;
  int GetGameHeight() const;

  int page_ = 0;
  int scale_ = 100;

 protected:
  // Makes the render target on the UI thread and waits for it.
  void Create_offscreen();
  // Turns the window to the player's orientation; a build with banner ads stays upright.
  static void Apply_orientation();
  // The start of every dynamic render: a clear target, the static layer under the camera, and a
  // pending request for the static layer taken.
  static void Begin_dynamicRender(Graphics& g, Offscreen& offscreen);
};

}  // namespace quilmar::form
