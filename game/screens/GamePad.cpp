// The virtual pad's state: its pieces and keys, the keys' labels and names, the key bits they
// press, and its touches. Its plates, layouts, clock, battery and version are drawn in
// GamePadDrawing.cpp.
#include "game/screens/GamePad.h"

#include <algorithm>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/Image.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/support/SpForm.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "platform/Input.h"

namespace quilmar::surface {

using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchComponent;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Log;

namespace {

// Builds the table of picture pieces as a constant expression. A row holds the image number, the
// offset added to the paint position in x and y, then the piece's left, top, width and height in
// that image: {0, -5, -7, 75, 161, 81, 47} is 81 by 47 at (75, 161) of image 0, offset by -5 and
// -7. A row's place is its texture number, so inserting or moving one renumbers the pieces that
// COMPONENTS refers to.
constexpr FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> MakeTextures() {
  FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> t{{
      {{0, 0, 0, 0, 0, 320, 160}},     {{1, 0, 0, 0, 0, 320, 65}},
      {{1, 0, 0, 0, 67, 320, 50}},     {{1, 0, 0, 0, 118, 320, 90}},
      {{0, 0, 0, 1, 161, 73, 37}},     {{0, -5, -7, 75, 161, 81, 47}},
      {{0, -1, 1, 237, 161, 73, 34}},  {{0, 0, 0, 0, 198, 75, 20}},
      {{0, -5, -2, 320, 230, 82, 22}}, {{0, -1, 0, 237, 196, 73, 17}},
      {{0, 0, 0, 322, 1, 109, 57}},    {{0, 0, 0, 322, 59, 109, 57}},
      {{0, 0, 0, 322, 117, 56, 109}},  {{0, 0, 0, 379, 117, 56, 109}},
      {{0, 0, 0, 157, 161, 78, 78}},   {{0, 0, 0, 432, 13, 21, 19}},
      {{0, 0, 0, 454, 13, 20, 19}},    {{0, 0, 0, 432, 0, 52, 12}},
      {{0, 0, 0, 432, 53, 52, 12}},    {{0, 0, 0, 432, 65, 22, 12}},
      {{0, 0, 0, 453, 65, 22, 12}},    {{1, -4, 0, 321, 0, 85, 46}},
      {{1, -1, 0, 321, 48, 88, 46}},   {{2, 0, 0, 106, 1, 10, 5}},
      {{2, 0, 0, 106, 7, 10, 5}},
  }};
  // The digits stand side by side, 10 apart: digit 3 starts at 2 + 30 = 32.
  for (int digit = 0; digit < 10; digit++)
    t[GamePad::TEX_0 + digit] = {{2, 0, 0, 2 + 10 * digit, 1, 8, 10}};
  t[GamePad::TEX_COLON] = {{2, 0, 0, 102, 1, 3, 10}};
  for (int k = 0; k < 14; k++) {
    t[GamePad::TEX_BATTERY0 + k] = {{2, 0, 0, 21 * (k % 5), 15 + 12 * (k / 5), 21, 11}};
  }
  // This is the cell right after the loop's last piece: a fifteenth one, k = 14, would also come
  // out at (84, 39).
  t[GamePad::TEX_BATTERY_CHARGE] = {{2, 0, 0, 84, 39, 21, 11}};
  return t;
}
constexpr FixedArray<FixedArray<int, 7>, GamePad::TEX_NUM> TEXTURES = MakeTextures();

constexpr FixedArray<int, 7> DEBUG_BUTTON{1, 1, 0, 0, 7, 8, 9};
// The rows are looked up by component id, so their order must follow the id constants. The last
// three numbers are texture numbers, and -1 there stands for no picture.
constexpr FixedArray<FixedArray<int, 7>, GamePad::ID_NUM> COMPONENTS{{
    {{10, -7, 10, 10, 4, 5, 6}},
    {{-6, 10, 10, 10, 4, 5, 6}},
    {{10, -7, 10, 10, 4, 5, 6}},
    {{-6, 10, 10, 10, 4, 5, 6}},
    {{10, 10, 10, 10, 4, 5, 6}},
    {{10, -7, 10, 10, 4, 5, 6}},
    {{25, 29, 0, -9, 10, 10, -1}},
    {{27, 27, -5, 20, 11, 11, -1}},
    {{30, -8, 27, 27, 12, 12, -1}},
    {{-7, 30, 25, 26, 13, 13, -1}},
    {{-16, -15, -16, -15, 14, 14, -1}},
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    DEBUG_BUTTON,
    {{10, 10, 10, 10, 7, 8, 9}},
    {{10, 10, 10, 10, 7, 8, 9}},
    DEBUG_BUTTON,
}};

// Both limits are compared with a strict "greater than", so a hold must outlast them.
constexpr int WEB_HOLD_MS = 5000, PAD_HOLD_MS = 1000;

bool Debug() { return pivra::common::cfg::Config::DEBUG; }

}  // namespace

GamePad::GamePad() {
  app_ = IApplication::GetCurrentApp();
  canvas_ = Canvas::GetInstance();
  effMan_ = TouchEffectManager::GetInstance();
  font_.SetSize(14, false);
  components_ = COMPONENTS;
  // The ratio is taken at three quarters, so 4 becomes 3. Without a current application the scale
  // keeps its earlier value.
  if (app_) SetScaleRatio(app_->GetScaleRatio(true) * 240 / 320);
}

GamePad::~GamePad() = default;

// The pad is created at the first call. The static questions further down test instance_
// themselves instead of calling this, so merely asking about a touch does not create a pad.
Ref<GamePad> GamePad::GetInstance() {
  if (!instance_) instance_ = MakeRef<GamePad>();
  return instance_;
}

// An image absent from the archive leaves its slot null, and users of images_ have to test for
// that, as AddClickEffect does. An exception ends the loading early and is only logged: images
// read so far stay, the remaining slots are null and the reference widths are not adjusted.
void GamePad::Load(pivra::morla::util::JarInflater& jar) {
  images_ = Array<Ref<pivra::morla::ui::Image>>(FILENAMES.size());
  try {
    for (int i = 0; i < images_.Length(); i++) {
      if (jar.GetSize(FILENAMES[i]) == -1) continue;
      images_[i] = pivra::morla::ui::Image::Load(jar.GetData(FILENAMES[i]), -1, -1);
    }
    // IMAGE_WIDTH is the width at which the texture table's coordinates hold for each image, and
    // drawing scales by the real width over it. The first image decides for all three. When it is
    // missing, 512 stands in, which is on the list and so changes nothing.
    const int w = images_[0] ? images_[0]->GetWidth() : 512;
    if (w != 384 && w != 512 && w != 576 && w != 768) IMAGE_WIDTH = {484, 405, 128};
  } catch (const Exception& error) {
    Log::Info("GamePad.Load", error);
  }
}

void GamePad::SetLayoutMode(int mode) {
  layoutMode_ = mode;
  // The mode is kept even while there is no surface manager; the manager is told only whether it
  // is mode 1.
  if (SurfaceManager::instance_) SurfaceManager::instance_->SetLayoutMode(mode == 1);
}

// Returns a copy, so the debug widths never reach the constant table. Code that needs a piece's
// size should ask here rather than read TEXTURES. The number is not range-checked: a -1 from
// COMPONENTS must be filtered out first.
FixedArray<int, 7> GamePad::Texture(int imgId) {
  FixedArray<int, 7> t = TEXTURES[imgId];
  if (Debug() && (imgId == TEX_SBUTTON || imgId == TEX_SBUTTON_L || imgId == TEX_SBUTTON_H)) {
    t[T_W] = imgId == TEX_SBUTTON ? 38 : imgId == TEX_SBUTTON_L ? 41 : 37;
  }
  return t;
}

// ID_SOFTM gets 0 here because its key depends on the labels of the moment; KeyNameOf works it
// out. 0 also answers for buttons that act on the pad itself, such as ID_HIDE.
int GamePad::KeyBitOf(int id) {
  switch (id) {
    case ID_SOFT1:
    case ID_WEB: return Canvas::KEY_SOFT1;
    case ID_SOFT2: return Canvas::KEY_SOFT2;
    case ID_SOFT3: return Canvas::KEY_SOFT3;
    case ID_SOFT4: return Canvas::KEY_SOFT4;
    case ID_UP: return Canvas::KEY_UP;
    case ID_DOWN: return Canvas::KEY_DOWN;
    case ID_LEFT: return Canvas::KEY_LEFT;
    case ID_RIGHT: return Canvas::KEY_RIGHT;
    case ID_SELECT: return Canvas::KEY_SELECT;
    case ID_DEBUG: return 1;
    case ID_SKIP: return 16;
    case ID_DIALOG: return 64;
    case ID_SLOW: return 1024;
    default: return 0;
  }
}

// ---- Keys and their names

String GamePad::LabelOf(int id) {
  switch (id) {
    case ID_SOFT1:
    case ID_WEB: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_1);
    case ID_SOFT2: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_2);
    case ID_SOFT3: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
    case ID_SOFT4: return canvas_->GetSoftLabel(Canvas::SOFT_KEY_4);
    case ID_SOFTM: {
      // The third key's label wins and the fourth's is the fallback. KeyNameOf chooses in the same
      // order; if the two differed, the button would show one key's label beside another key's
      // name.
      const String third = canvas_->GetSoftLabel(Canvas::SOFT_KEY_3);
      return third ? third : canvas_->GetSoftLabel(Canvas::SOFT_KEY_4);
    }
    case ID_DEBUG: return "debug";
    case ID_SKIP: return "skip";
    case ID_DIALOG: return "dialog";
    case ID_HITTEST: return "hittest";
    case ID_SLOW: return "slow";
    // Pages are counted from 0 but shown from 1: page 0 of 3 reads "1 / 3".
    case ID_OPTION: return String::Of(optionPage_ + 1) + " / " + String::Of(optionPageMax_);
    case ID_LAYOUT: return "layout";
    case ID_PAUSE: {
      const auto forms = FormManagerBase::GetInstance();
      // The label tells what a press will do, not the present state: "play" while the game is
      // paused.
      return forms && forms->IsPause() ? "play" : "pause";
    }
    case ID_CAPTCHA: return "captcha";
    case ID_HIDE: return "hide";
    case ID_PROFILER: return "profiler";
    default: return nullptr;
  }
}

// Gives the keyboard key to print for a soft button, or null when none is to be shown: for another
// input device, for a button without a soft label, or for a soft key that no keyboard key serves
// at present.
String GamePad::KeyNameOf(int id) {
  if (!canvas_ || canvas_->GetCurrentInputDevice() != Canvas::InputDevices::Keyboard) {
    return nullptr;
  }
  // The question whether to quit is asked over the last picture, dimmed, and takes every key
  // itself: the plates under it cannot be pressed, so the picture drawn for it names no key.
  if (const auto forms = FormManagerBase::GetInstance();
      forms && forms->CheckShowTerminationDialog()) {
    return nullptr;
  }
  int bit = KeyBitOf(id);
  if (id == ID_SOFTM) {
    bit = canvas_->GetSoftLabel(Canvas::SOFT_KEY_3) ? Canvas::KEY_SOFT3 : Canvas::KEY_SOFT4;
  } else if (!IsSoftLabelID(id)) {
    return nullptr;
  }
  // These two tests must precede the switch: a soft key that currently serves as back or menu is
  // named "Esc" or "M", even if the switch has another name for it.
  if (bit == canvas_->GetBackOrMenuSoftKey(true)) return "Esc";
  if (bit == canvas_->GetBackOrMenuSoftKey(false)) return "M";
  switch (bit) {
    case Canvas::KEY_SOFT1: return Canvas::ShiftIsSoftKey() ? "L Shift" : nullptr;
    case Canvas::KEY_SOFT2: return Canvas::ShiftIsSoftKey() ? "R Shift" : nullptr;
    case Canvas::KEY_SOFT3: return "Z";
    case Canvas::KEY_SOFT4: return "C";
    default: return nullptr;
  }
}

// -1 means that there is no form manager or no open form.
int GamePad::TopFormId() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top ? top->GetId() : -1;
}

// The id is compared before the cast, and the order matters: the static_cast does no check of its
// own, so reading type_ from another kind of form would be undefined behaviour.
bool GamePad::IsTalkOnTop() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  // Only sub-screens carry that id.
  return top && top->GetId() == main::AppData::FORMID_SUB &&
         static_cast<const quilmar::form::SubForm&>(*top).type_ ==
             quilmar::form::SubForm::TYPE_TALK;
}

// ---- Touches

void GamePad::AddClickEffect(const TouchComponent& c) {
  if (c.id == ID_PAD_ON || c.id == ID_PAD_OFF || c.paintX == TouchComponent::NOT_PAINTED) return;
  const int on = components_[c.id][C_TEX_ON];
  if (on == -1 || !images_ || !images_[Texture(on)[T_IMG]]) return;
  const FixedArray<int, 7> p = Texture(on);
  const Ref<pivra::morla::ui::Image>& image = images_[p[T_IMG]];
  // Only the source rectangle is scaled; the first two numbers keep the table's size. With an
  // image twice its reference width, r is 2 and a piece at (75, 161) of 81 by 47 is cut from (150,
  // 322) at 162 by 94.
  const float r = static_cast<float>(image->GetWidth()) / IMAGE_WIDTH[p[T_IMG]];
  TouchEffect::ButtonPicture picture{image,
                                     {static_cast<float>(p[T_W]), static_cast<float>(p[T_H]),
                                      r * p[T_U], r * p[T_V], r * p[T_W], r * p[T_H]}};
  effMan_->AddEffect(this, TouchEffect::ID_BUTTON, c.paintX + p[T_X], c.paintY + p[T_Y],
                     const_cast<TouchComponent*>(&c), picture);
}

// Asks the devices first, then falls back on the time stamp that NoteSoftKeyTouch renews while a
// touch lasts. A stamp of 0 means released. The lapse ends a hold whose closing event never came:
// last renewed at 1000, it counts up to 1249 and no longer at 1250.
bool GamePad::IsSoftKeyHeld() {
  constexpr int64_t HOLD_LAPSE_MS = 250;
  if (!instance_) return false;
  if (IsPressOnSoftKey()) return true;
  if (instance_->softKeyHeldAt_ == 0) return false;
  return java::lang::JSystem::CurrentTimeMillis() - instance_->softKeyHeldAt_ < HOLD_LAPSE_MS;
}

// A press reaches the regions only in the touch pass after the frame's update, so in the frame it
// lands only the devices themselves tell that it came down on a soft key.
bool GamePad::IsPressOnSoftKey() {
  namespace context = pivra::morla::ui::context;
  // The devices count y from the bottom and the regions from the top, hence the subtraction: on a
  // screen 1080 high, 1000 becomes 80.
  const platform::Input& devices = context::Devices();
  std::vector<FixedArray<float, 2>> points;  // screen pixels, y downwards
  if (devices.GetMouseButton(0)) {
    points.push_back({devices.MouseX(), context::ScreenHeight() - devices.MouseY()});
  }
  // A finger that has ended or been cancelled may still be listed, but it no longer presses
  // anything.
  for (const platform::Touch& finger : devices.Touches()) {
    if (finger.phase == platform::TouchPhase::Ended ||
        finger.phase == platform::TouchPhase::Canceled) {
      continue;
    }
    points.push_back({finger.x, context::ScreenHeight() - finger.y});
  }
  if (points.empty()) return false;
  // The parameter is typed as the base class on purpose. GamePad has a components_ of its own, the
  // number table, which hides the base's list of touch regions.
  const auto under = [&](const pivra::morla::surface::SurfaceBase& surface, auto isSoftKey) {
    for (const Ref<TouchComponent>& region : surface.components_) {
      if (!isSoftKey(*region)) continue;
      for (const auto& point : points) {
        if (surface.CheckTouchComponent(*region, point[0], point[1])) return true;
      }
    }
    return false;
  };
  const bool onPad = instance_ && under(*instance_, [](const TouchComponent& region) {
                       return region.id == ID_SOFT1 || region.id == ID_SOFT2 ||
                              region.id == ID_SOFT3 || region.id == ID_SOFT4 ||
                              region.id == ID_SOFTM;
                     });
  const auto view = GameView::GetInstance();
  return onPad ||
         (view && under(*view, [](const TouchComponent& region) {
            return region.id == GameView::ID_KEYCLICK &&
                   (region.value == GameView::KEYID_SOFT1 || region.value == GameView::KEYID_SOFT2);
          }));
}

// Remembers where the menu key and the save key can be touched now, for WasSpotOfKeptSoftKey to
// ask about later. Index 0 is the menu key and 1 the save key. Each call replaces both sets.
void GamePad::KeepSpotsOfSoftKey(int menuKey, int saveKey) {
  if (!instance_) return;
  GamePad& pad = *instance_;
  const std::array<int, 2> keys{menuKey, saveKey};
  for (size_t ask = 0; ask < keys.size(); ask++) {
    auto& onPad = pad.keptSpotsOnPad_[ask];
    auto& onView = pad.keptSpotsOnView_[ask];
    // Clearing comes before the key is checked, so a key other than the first two soft keys leaves
    // an empty list, not the spots of an earlier call.
    onPad.clear();
    onView.clear();
    const int key = keys[ask];
    if (key != pivra::morla::ui::KeyBits::KEY_SOFT1 &&
        key != pivra::morla::ui::KeyBits::KEY_SOFT2) {
      continue;
    }
    const bool first = key == pivra::morla::ui::KeyBits::KEY_SOFT1;
    // Going through the base class reaches the touch regions; pad.components_ would be the number
    // table.
    const pivra::morla::surface::SurfaceBase& surface = pad;
    // Copies: the surfaces take their regions from a pool and hand them to other spots next frame.
    for (const Ref<TouchComponent>& region : surface.components_) {
      if (region->id == (first ? ID_SOFT1 : ID_SOFT2)) {
        onPad.push_back(MakeRef<TouchComponent>(*region));
      }
    }
    if (const auto view = GameView::GetInstance()) {
      for (const Ref<TouchComponent>& region : view->components_) {
        if (region->id == GameView::ID_KEYCLICK &&
            region->value == (first ? GameView::KEYID_SOFT1 : GameView::KEYID_SOFT2)) {
          onView.push_back(MakeRef<TouchComponent>(*region));
        }
      }
    }
  }
}

// Takes y counted from the bottom, as the devices give it, and flips it once for both surfaces.
// Spots are tested by the surface they were copied from. An empty list answers false.
bool GamePad::WasSpotOfKeptSoftKey(float x, float y, bool save) {
  if (!instance_) return false;
  const float screenY = pivra::morla::ui::context::ScreenHeight() - y;
  const auto on = [&](const pivra::morla::surface::SurfaceBase& surface,
                      const std::vector<Ref<TouchComponent>>& spots) {
    return std::ranges::any_of(spots, [&](const Ref<TouchComponent>& region) {
      return surface.CheckTouchComponent(*region, x, screenY);
    });
  };
  const auto view = GameView::GetInstance();
  const size_t ask = save ? 1 : 0;
  return on(*instance_, instance_->keptSpotsOnPad_[ask]) ||
         (view && on(*view, instance_->keptSpotsOnView_[ask]));
}

bool GamePad::IsSoftKeyJustClicked() {
  // The key's press lands in the frame after the click, a frame being 50 ms.
  constexpr int64_t LANDING_MS = 150;
  // The stamp is never reset, so age alone ends the answer: a click at 2000 counts up to 2149. 0
  // means that no click has come yet.
  if (!instance_ || instance_->softKeyClickedAt_ == 0) return false;
  return java::lang::JSystem::CurrentTimeMillis() - instance_->softKeyClickedAt_ < LANDING_MS;
}

// Keeps the two stamps that IsSoftKeyHeld and IsSoftKeyJustClicked read. A click does both: it
// ends the hold and starts the short time in which the key counts as just clicked.
void GamePad::NoteSoftKeyTouch(int type) {
  if (!instance_) return;
  GamePad& pad = *instance_;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (type == TouchEvent::TYPE_DOWN || type == TouchEvent::TYPE_ON) pad.softKeyHeldAt_ = now;
  if (type == TouchEvent::TYPE_CLICK || type == TouchEvent::TYPE_UP ||
      type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) {
    pad.softKeyHeldAt_ = 0;
  }
  if (type == TouchEvent::TYPE_CLICK) pad.softKeyClickedAt_ = now;
}

// Sorts a touch by the region's id. The region's value carries the key to send, so the same branch
// serves several buttons.
void GamePad::OnTouchEvent(TouchEvent& evt) {
  if (!evt.component) return;
  const TouchComponent& c = *evt.component;
  const int v = c.value;
  const int type = evt.type;
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  switch (c.id) {
    case ID_SOFT1:
    case ID_SOFT2:
    case ID_SOFT3:
    case ID_SOFT4:
    case ID_SOFTM:
    case ID_DEBUG:
      NoteSoftKeyTouch(type);
      // Other touch types have done their work in NoteSoftKeyTouch; only a click sends the key.
      if (type != TouchEvent::TYPE_CLICK) break;
      // A talk turns its page at a click anywhere on the screen: an empty corner where a key of
      // the screen beneath stood is no exception. In the first moments of a talk that opened by
      // itself, and while the player's ask for that key waits, the click never comes this far.
      if (v == static_cast<int>(pivra::morla::ui::Keys::None) &&
          (c.id == ID_SOFT1 || c.id == ID_SOFT2) && IsTalkOnTop()) {
        canvas_->KeyClick(pivra::morla::ui::KeyBits::KEY_SELECT);
        break;
      }
      canvas_->KeyClick(v);
      break;
    case ID_WEB:
      if (type == TouchEvent::TYPE_CLICK) canvas_->KeyClick(v);
      if (type == TouchEvent::TYPE_DOWN) webTouchBegin_ = now;
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) webTouchBegin_ = 0;
      // A hold longer than five seconds on the title screen opens the form. Setting the stamp to 0
      // makes it open once per press, since ON keeps arriving while the finger rests and only a
      // new DOWN sets the stamp again.
      if (type == TouchEvent::TYPE_ON && webTouchBegin_ != 0 && CheckFirstTouch(c.id, v) &&
          TopFormId() == main::AppData::FORMID_TITLE && now - webTouchBegin_ > WEB_HOLD_MS) {
        webTouchBegin_ = 0;
        pivra::morla::form::FormManagerBase::GetInstance()->Push(MakeRef<quilmar::form::SpForm>());
      }
      break;
    case ID_UP:
    case ID_DOWN:
    case ID_LEFT:
    case ID_RIGHT:
      // The arrows stay pressed for as long as the touch lasts, unlike the soft keys, which send a
      // whole click. Losing or cancelling the touch must release the key, or it would stay down.
      if (type == TouchEvent::TYPE_DOWN) canvas_->KeyDown(v, true);
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) canvas_->KeyUp(v);
      break;
    case ID_SELECT:
      if (type == TouchEvent::TYPE_ON) game::UserData::PAD_KEY_SELECT_ON = true;
      if (type == TouchEvent::TYPE_CLICK) canvas_->KeyClick(v);
      break;
    case ID_SKIP:
    case ID_DIALOG:
    case ID_SLOW:
      if (type == TouchEvent::TYPE_DOWN) canvas_->KeyDown(v, true);
      // A touch already resting on the button presses the key if it is not down yet. The key state
      // test keeps each further ON from pressing it again.
      if (type == TouchEvent::TYPE_ON && !canvas_->CheckKeyState(v) && CheckFirstTouch(c.id, v)) {
        canvas_->KeyDown(v, true);
      }
      if (type == TouchEvent::TYPE_LOST || type == TouchEvent::TYPE_CANCEL) canvas_->KeyUp(v);
      break;
    case ID_HITTEST:
      if (type == TouchEvent::TYPE_CLICK) visibleTouchRange_ = !visibleTouchRange_;
      break;
    case ID_OPTION:
      // Wraps round: with 3 pages it goes 0, 1, 2, 0. The page count must not be 0, as it is the
      // divisor.
      if (type == TouchEvent::TYPE_CLICK) optionPage_ = (optionPage_ + 1) % optionPageMax_;
      break;
    case ID_LAYOUT:
      if (type == TouchEvent::TYPE_CLICK) SetLayoutMode((layoutMode_ + 1) % 2);
      break;
    case ID_HIDE:
      if (type == TouchEvent::TYPE_CLICK) hide_ = !hide_;
      break;
    case ID_PAUSE:
      // Pausing acts as the finger comes down and does not wait for the click.
      if (type == TouchEvent::TYPE_DOWN) {
        const auto forms = FormManagerBase::GetInstance();
        if (forms) forms->SetPause(!forms->IsPause());
        effMan_->Clear();
      }
      break;
    case ID_PAD_ON:
    case ID_PAD_OFF:
      if (type == TouchEvent::TYPE_CLICK) {
        mode_ = c.id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
        const auto hub = main::AppData::GetInstance();
        // Without system save data the choice holds only in this object and is not written out.
        if (hub->sysSave_) {
          hub->sysSave_->ints[main::AppData::SYSSAVEI_PADMODE] = mode_;
          hub->SaveSystem();
        }
      }
      // In debug builds without PTW, holding either switch for more than a second shows or hides
      // the debug buttons. The stamp is zeroed so that one hold toggles once, and the touch
      // regions are cleared because the set of buttons has changed.
      if (Debug() && !pivra::common::cfg::Config::PTW) {
        if (type == TouchEvent::TYPE_DOWN) padTouchBegin_ = now;
        if (type == TouchEvent::TYPE_LOST) padTouchBegin_ = 0;
        if (type == TouchEvent::TYPE_ON && padTouchBegin_ != 0 &&
            now - padTouchBegin_ > PAD_HOLD_MS) {
          padTouchBegin_ = 0;
          hideDebugButton_ = !hideDebugButton_;
          ClearTouchComponent();
        }
      }
      break;
    default: break;
  }
  // Placed after the switch so that a click on any button passes here; AddClickEffect itself turns
  // away those that get no effect.
  if (type == TouchEvent::TYPE_CLICK) AddClickEffect(c);
}

}  // namespace quilmar::surface
