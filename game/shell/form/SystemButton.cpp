#include "framework/app/form/FormManagerBase.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaDirect.h"
#include "game/subscreens/shop/Shop.h"

namespace quilmar::form {

using main::AppData;
using Objects = MyFormBase::ButtonObjects;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::Seb;

namespace {

constexpr int RESCOM_SEB_FINGER_R = 6, RESCOM_SEB_FINGER_L = 7;  // common pack
constexpr int SEB_BUILD_BUTTON = 55;                             // first shared pack
constexpr int SEB_ICON_SHOP = 184;                               // wrestling common
constexpr int RESMATCHUI_SEB_BUTTON_L01 = 23;                    // match interface
constexpr FixedArray<int, 6> WHOLE_BUTTONS{17, 18, 30, 63, 187, 194};
// The dialog button and the length of each of its ends.
constexpr int DIALOG_BUTTON = 18, DIALOG_BUTTON_END = 10;
// The dialog button's frame: its two blue rings, inside which the cream begins.
constexpr int DIALOG_BUTTON_FRAME = 2;
// The big button that starts a new game, and how far in from each end its label keeps: its stars
// reach 15 pixels in.
constexpr int START_BUTTON = 187, START_BUTTON_STAR_END = 20;
constexpr int LEAST_LENGTH[] = {6, 6, 6, 5, 5, 5, 2, 4, 9, 1, 2, 5,
                                1, 1, 1, 1, 6, 1, 1, 6, 1, 1, 2};

// The form and the last draw position, shared by the three callbacks.
struct State {
  Ptr<MyFormBase> form;
  int dx = 0, dy = 0;
};

// An entry as a number; a flag counts as 1 or 0.
int Int(const Objects& objs, int i) {
  const auto& entry = objs[i];
  if (const bool* flag = std::get_if<bool>(&entry)) return *flag ? 1 : 0;
  return std::get<int>(entry);
}
bool Flag(const Objects& objs, int i) {
  const auto& entry = objs[i];
  if (const int* number = std::get_if<int>(&entry)) return *number != 0;
  return std::get<bool>(entry);
}
int Int(const Objects& objs, int i, int fallback) {
  return objs.Length() > i ? Int(objs, i) : fallback;
}
String Text(const Objects& objs, int i) { return std::get<String>(objs[i]); }
String Text(const Objects& objs, int i, const String& fallback) {
  return objs.Length() > i ? Text(objs, i) : fallback;
}

int TypeOf(const Objects& objs) {
  const int type = Int(objs, 0);
  if (type >= 0 && type < static_cast<int>(std::size(LEAST_LENGTH)) &&
      objs.Length() < LEAST_LENGTH[type]) {
    throw ArgumentException("a system button of type " + String::Of(type) + " needs more entries");
  }
  return type;
}

AppData& Hub() { return *AppData::GetInstance(); }
const ResourceManager& Wrestling() { return *Hub().resWrestlingCom_; }
const ResourceManager& Shared1() { return *Hub().resDrellCom_; }

FixedArray<int, 4> Bounds(const ResourceManager& pack, int seb) {
  return pack.seb[seb]->GetBoundingRect();
}

// The first sprite of frame 0: its width and height.
std::pair<int, int> FirstSprite(const ResourceManager& pack, int seb, int frame = 0) {
  const auto sprite = pack.seb[seb]->GetSprite(frame, 0);
  return {sprite.W(), sprite.H()};
}

int Yellow() { return pivra::morla::ui::Graphics::GetColorOfRGB(255, 227, 42); }
int White() { return pivra::morla::ui::Graphics::GetColorOfRGB(255, 255, 255); }
int Black() { return pivra::morla::ui::Graphics::GetColorOfRGB(0, 0, 0); }

void Finger(MyFormBase::Graphics& g, int seb, int x, int y) {
  const auto& pack = *Hub().resCom_;
  pack.seb[seb]->Draw(g, static_cast<float>(x), static_cast<float>(y), pack.img);
}

Array<int> StoreArea(MyFormBase& form, int x, int y, int w, int h) {
  form.SetSystemButtonArea_[0] = x;
  form.SetSystemButtonArea_[1] = y;
  form.SetSystemButtonArea_[2] = w;
  form.SetSystemButtonArea_[3] = h;
  return form.SetSystemButtonArea_;
}

void ActiveCheck(const State& state, bool& active, bool& light, const Objects& objs) {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  const auto top = manager ? manager->GetTopForm() : nullptr;
  const auto topSub = top ? top.As<SubForm>() : nullptr;
  const auto ownSub = Ptr<MyFormBase>(state.form).As<SubForm>();
  if (!top || top->GetId() != state.form->GetId() ||
      (topSub && ownSub && topSub->type_ != ownSub->type_)) {
    active = light = false;
    return;
  }
  const int type = TypeOf(objs);
  switch (type) {
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON:
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON_MINI:
      if (objs.Length() >= 9 && !Flag(objs, 8)) active = light = false;
      break;
    case MyFormBase::SYSTEMBUTTON_EDIT_BUTTON:
      if (objs.Length() >= 8 && Int(objs, 7) != 1) active = light = false;
      break;
    case MyFormBase::SYSTEMBUTTON_EDIT_BUTTON_STR:
      if (Int(objs, 5) != 1) active = light = false;
      break;
    case MyFormBase::SYSTEMBUTTON_BASKETMATCH_BUTTON_L: light = false; break;
    default: break;
  }
}

Array<int> Area(const State& state, const Objects& objs) {
  MyFormBase& form = *state.form;
  const int type = TypeOf(objs);
  switch (type) {
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON:
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON_MINI: {
      const auto b = Bounds(Wrestling(), Int(objs, 4));
      const int owner = Int(objs, 6, -1);
      // The dialog and save screens give their buttons a larger margin, above and below only:
      // their buttons stand 17 pixels apart, and a margin sideways reached into that gap, so that
      // a click between Yes and No, on neither, answered the question.
      const bool question = owner == SubForm::TYPE_DIALOG || owner == SubForm::TYPE_SAVE;
      const int m = question ? 34 : 14, side = question ? 0 : 14;
      return StoreArea(form, b[0] - side / 2, b[1] - m / 2, Int(objs, 3) + side, b[3] + m);
    }
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON_H26: {
      const auto b = Bounds(Shared1(), Int(objs, 4));
      return StoreArea(form, b[0] - 5, b[1] - 5, Int(objs, 3) + 10, b[3] + 10);
    }
    case MyFormBase::SYSTEMBUTTON_WRESTLINGCOM_SEB_BUTTON: {
      const auto b = Bounds(Wrestling(), Int(objs, 2));
      return StoreArea(form, b[0] - 5, b[1] - 5, b[2] + 10, b[3] + 10);
    }
    case MyFormBase::SYSTEMBUTTON_ZUROVO_SEB_BUTTON:
    case MyFormBase::SYSTEMBUTTON_ZUROVO_SEB_BUTTON_MARGIN: {
      const auto b = Bounds(Wrestling(), Int(objs, 2));
      const int l = Int(objs, 8, 0), t = Int(objs, 9, 0), r = Int(objs, 10, 0),
                bo = Int(objs, 11, 0);
      return StoreArea(form, b[0] - (l + 5), b[1] - (t + 5), b[2] + l + r + 10, b[3] + t + bo + 10);
    }
    case MyFormBase::SYSTEMBUTTON_BUILD_BUTTON: {
      const auto b = Bounds(Shared1(), SEB_BUILD_BUTTON);
      return StoreArea(form, b[0] - 10, b[1] - 10, b[2] + 20, b[3] + 20);
    }
    case MyFormBase::SYSTEMBUTTON_ANIMALSPACE_BUTTON_SCALE: {
      const auto b = Bounds(Shared1(), SEB_BUILD_BUTTON);
      const int s = Int(objs, 2);
      const int grow = 20 * s / -200;
      return StoreArea(form, b[0] + grow, b[1] + grow, b[2] * s / 100 + 20 * s / 100,
                       b[3] * s / 100 + 20 * s / 100);
    }
    case MyFormBase::SYSTEMBUTTON_SUBFORM_ICONBUTTON: {
      const auto b = Bounds(Wrestling(), Int(objs, 6));
      return StoreArea(form, b[0] - 5, b[1] - 5, Int(objs, 5) + 10, b[3] + 10);
    }
    case MyFormBase::SYSTEMBUTTON_GAMEFORM_TOURNAMENTBUTTON:
      return StoreArea(form, -10, -5, 84, 36);
    case MyFormBase::SYSTEMBUTTON_GAMEFORM_COMPEBUTTON: {
      const auto& image = Shared1().img[Int(objs, 1)];
      return StoreArea(form, -5, -5, image->GetWidth() + 10, image->GetHeight() + 10);
    }
    case MyFormBase::SYSTEMBUTTON_BASKETCOM_SEB_BUTTON: {
      const auto b = Bounds(Shared1(), Int(objs, 2));
      return StoreArea(form, b[0] - 5, b[1] - 5, b[2] + 10, b[3] + 10);
    }
    case MyFormBase::SYSTEMBUTTON_11_SUBFORM_BUTTON:
      return StoreArea(form, Int(objs, 2) - 5, Int(objs, 3) - 5, Int(objs, 4) + 10,
                       Int(objs, 5) + 10);
    case MyFormBase::SYSTEMBUTTON_BASKETMATCH_BUTTON_L: {
      const auto b = Bounds(*Hub().resMatchUI_, RESMATCHUI_SEB_BUTTON_L01);
      return StoreArea(form, b[0] - 30, b[1] - 20, b[2] + 60, b[3] + 40);
    }
    default: return form.SetSystemButtonArea_;
  }
}

void DrawLabel(MyFormBase::Graphics& g, const String& text, int x, int y, int colour, int size,
               int limit) {
  SubForm::DrawString_colorAndFontSizeLimit(g, text, x, y, colour, size, 2, limit, 7);
}

// The cream plate of the button the keys would press takes the yellow of a chosen row, so that
// the hand beside it reads as pointing at it even where it stands in the gap between two buttons,
// as the windows' pairs of answers stand: drawn only a little lighter, the cream looked as it does
// on the other button, and neither read as chosen. Coloured pictures are left as they are. A
// pressed button keeps the stronger lightening that the press gives it.
class FocusLight {
 public:
  FocusLight(MyFormBase::Graphics& g, bool focused)
      : g_(g), on_(focused && g.GetBlendMode() == MyFormBase::Graphics::BLEND_NONE) {
    if (on_) {
      g_.PushBlendMode(MyFormBase::Graphics::BLEND_COLOR, FOCUS_R, FOCUS_G, FOCUS_B, FOCUS_ALPHA);
    }
  }
  ~FocusLight() { Off(); }
  FocusLight(const FocusLight&) = delete;
  FocusLight& operator=(const FocusLight&) = delete;
  void Off() {
    if (on_) g_.PopBlendMode();
    on_ = false;
  }

  // The chosen row's yellow, COLOR_SELECTRECT, most of the way from the cream.
  static constexpr int FOCUS_R = 253, FOCUS_G = 255, FOCUS_B = 87, FOCUS_ALPHA = 170;

 private:
  MyFormBase::Graphics& g_;
  bool on_;
};

void RenderBase(MyFormBase::Graphics& g, const State& state, const Objects& objs) {
  const int dx = state.dx, dy = state.dy;
  const int w = Int(objs, 3);
  const int picture = Int(objs, 4);
  const int owner = Int(objs, 6, -1);
  const int height = FirstSprite(Wrestling(), picture).second;
  const auto& image = Wrestling().img[picture];
  auto& hub = Hub();
  int colour = Black(), size = 10, k = 1;
  const auto plate = [&] {
    if (picture == DIALOG_BUTTON && image && w >= 2 * DIALOG_BUTTON_END) {
      // Its callers centre the label in the width they give, which differs from call to call:
      // drawn whole, the plate would stand off its label, so it is widened to that width.
      const int iw = image->GetWidth(), ih = image->GetHeight();
      hub.Draw_extendImg_yoko2(g, image, dx, dy, w, 0, {0, 0, DIALOG_BUTTON_END, ih},
                               {DIALOG_BUTTON_END, 0, iw - 2 * DIALOG_BUTTON_END, ih},
                               {iw - DIALOG_BUTTON_END, 0, DIALOG_BUTTON_END, ih}, false, 1);
    } else if (std::find(WHOLE_BUTTONS.begin(), WHOLE_BUTTONS.end(), picture) !=
               WHOLE_BUTTONS.end()) {
      g.DrawImage(image, dx, dy);
    } else if (picture == 109) {
      hub.Draw_extendImg_yoko2(g, image, dx, dy, w, 0, {0, 0, 5, 22}, {5, 0, 107, 22},
                               {112, 0, 5, 22}, false, 1);
    } else {
      hub.Draw_extendImg_yoko2(g, image, dx, dy, w, 0, {0, 0, 10, 30}, {10, 0, 80, 30},
                               {90, 0, 10, 30}, false, 1);
    }
  };
  plate();
  // Only the cream inside the frame turns yellow: with its frame paled too, the button the keys
  // would press read as the one left out, and a button beside it, its dark frame whole, as chosen.
  if (Int(objs, 5) == 1 && picture == DIALOG_BUTTON && image && w >= 2 * DIALOG_BUTTON_END) {
    for (const auto& [in, down] : {std::pair{DIALOG_BUTTON_FRAME + 1, DIALOG_BUTTON_FRAME},
                                   std::pair{DIALOG_BUTTON_FRAME, DIALOG_BUTTON_FRAME + 1}}) {
      g.ClipRect(static_cast<float>(dx + in), static_cast<float>(dy + down),
                 static_cast<float>(w - 2 * in), static_cast<float>(height - 2 * down), true);
      FocusLight light(g, true);
      plate();
      light.Off();
      g.PopClip();
    }
  }
  switch (picture) {
    case 17: colour = Yellow(), k = 0; break;
    case START_BUTTON:
      colour = owner == SubForm::TYPE_NEWGAME ? White() : Yellow(), size = 13, k = 0;
      break;
    case 194: colour = White(), k = 0; break;
    case 30:
    case 63:
    case 109: colour = White(); break;
    default: break;
  }
  // The start button's label stands between the stars at its ends.
  const int room = picture == START_BUTTON ? w - 2 * START_BUTTON_STAR_END : w - 10;
  // A set of buttons side by side passes the size its longest label needs, so none reads smaller.
  const int shared = Int(objs, 2, 0);
  if (shared > 0 && shared < size) {
    SubForm::DrawString_colorAndFittedSize(g, Text(objs, 1), dx + w / 2,
                                           dy + height / 2 - size / 2 - k, colour, size, shared, 2);
  } else {
    DrawLabel(g, Text(objs, 1), dx + w / 2, dy + height / 2 - size / 2 - k, colour, size, room);
  }
  if (Int(objs, 7, -1) == 1) {
    if (owner == SubForm::TYPE_CHARA_INFO_S3_TYPELEARN) {
      SubForm::Draw_newMark(g, dx + 85, dy - 4, state.form->update_, 4);
    } else if (owner == SubForm::TYPE_PRIMATCH_EDIT || owner == SubForm::TYPE_MAGICPOT2_TOP) {
      SubForm::Draw_newMark(g, dx + 20, dy - 4, state.form->update_, 4);
    }
  }
  if (Int(objs, 5) == 1) Finger(g, RESCOM_SEB_FINGER_R, dx - 6, dy + height / 2 + 1);
}

void RenderTab(MyFormBase::Graphics& g, const State& state, const Objects& objs) {
  const int dx = state.dx, dy = state.dy;
  const int owner = Int(objs, 1);
  const int index = Int(objs, 2);
  auto& hub = Hub();
  g.DrawImage(Wrestling().img[Int(objs, 6)], dx, dy);
  auto fit = [&g](const String& text) {
    const int fs = SubForm::Get_strFitLen_fontSize(g, text, 10, 87, 7);
    return std::pair(fs, SubForm::Get_strLen(g, text, fs));
  };
  if (owner == SubForm::TYPE_PRIMATCH_EDIT) {
    const auto& wrestler = hub.characterData_[index];
    const String text = MyFormBase::LT("<0>の情報", wrestler->Get_name(0));
    const auto [fs, len] = fit(text);
    wrestler->Draw_faceIcon2(g, dx + 5, dy + 3, 1, 0, 1, 0, false);
    SubForm::DrawString_colorAndFontSize(g, text, dx + 5 + len + 18, dy + (10 - fs) / 2 + 6,
                                         White(), fs, 4);
  } else if (owner == SubForm::TYPE_CHARA_INFO_DIRECT || owner == SubForm::TYPE_SHOPPING_TOP) {
    const String text = owner == SubForm::TYPE_CHARA_INFO_DIRECT
                            ? CharaDirect::CHARADIRECT_NAME[index]
                            : MyFormBase::LT(Shop::SHOPTOP_ID_NAME[index]);
    const auto [fs, len] = fit(text);
    const int half = (len + 18) / 2;
    const int c = dx + Int(objs, 5) / 2 - 1;
    const int frame = index == 1 ? 3 : index == 2 ? 1 : index == 3 ? 2 : 0;
    hub.DrawSeb(g, c - half, index == 2 ? dy + 5 : dy + 6, Wrestling().seb[SEB_ICON_SHOP],
                Wrestling().img[SEB_ICON_SHOP], frame);
    SubForm::DrawString_colorAndFontSize(g, text, c + half, dy + (10 - fs) / 2 + 9, Black(), fs, 4);
    if (owner == SubForm::TYPE_SHOPPING_TOP) {
      const auto udat = game::UserData::GetInstance();
      const bool fresh = (index == 0 && udat->IsExist_shopSeeItem(false, -1)) ||
                         (index == 1 && udat->IsExist_shopSeeItem(true, -1)) ||
                         (index == 3 && udat->IsExist_shopSeeTenant());
      if (fresh) SubForm::Draw_newMark(g, dx - 5, dy - 5, Int(objs, 3), 1);
    }
  }
  if (Int(objs, 7) == 1) {
    Finger(g, RESCOM_SEB_FINGER_R, dx - 6,
           dy + FirstSprite(Wrestling(), Int(objs, 6)).second / 2 + 1);
  }
}

void Render(MyFormBase::Graphics& g, State& state, float x, float y, const Objects& objs) {
  state.dx = static_cast<int>(x);
  state.dy = static_cast<int>(y);
  const int dx = state.dx, dy = state.dy;
  auto& hub = Hub();
  switch (TypeOf(objs)) {
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON: RenderBase(g, state, objs); return;
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON_MINI: {
      const int w = Int(objs, 3);
      // The small button is a picture of its own pack, and its label is centred on that height.
      const auto& image = Shared1().img[Int(objs, 4)];
      const int height = image ? image->GetHeight() : 20;
      hub.Draw_extendImg_yoko2(g, image, dx, dy, w, 0, {0, 0, 5, 20}, {5, 0, 38, 20},
                               {43, 0, 5, 20}, true, 1);
      DrawLabel(g, Text(objs, 1), dx + w / 2 + 1, dy + height / 2 - 6, White(), 10, w - 10);
      if (Int(objs, 5) == 1) Finger(g, RESCOM_SEB_FINGER_L, dx + w + 5, dy + height / 2 + 1);
      return;
    }
    case MyFormBase::SYSTEMBUTTON_BASE_BUTTON_H26: {
      const int w = Int(objs, 3);
      const int height = FirstSprite(Shared1(), Int(objs, 4)).second;
      hub.Draw_extendImg_yoko2(g, Shared1().img[Int(objs, 4)], dx, dy, w, 0, {0, 0, 5, 26},
                               {5, 0, 57, 26}, {62, 0, 5, 26}, true, 1);
      DrawLabel(g, Text(objs, 1), dx + w / 2, dy + height / 2 - 7, White(), 12, w - 10);
      if (Int(objs, 5) == 1) Finger(g, RESCOM_SEB_FINGER_L, dx + w + 2, dy + height / 2);
      if (Int(objs, 5) == 2) Finger(g, RESCOM_SEB_FINGER_R, dx - 6, dy + height / 2);
      return;
    }
    case MyFormBase::SYSTEMBUTTON_WRESTLINGCOM_SEB_BUTTON:
    case MyFormBase::SYSTEMBUTTON_ZUROVO_SEB_BUTTON:
    case MyFormBase::SYSTEMBUTTON_ZUROVO_SEB_BUTTON_MARGIN: {
      const int seb = Int(objs, 2), frame = Int(objs, 4);
      hub.DrawSeb(g, dx, dy, Wrestling().seb[seb], Wrestling().img[Int(objs, 3)], frame);
      const String label = Text(objs, 5, "");
      if (!label.IsNullOrEmpty()) {
        const auto [sw, sh] = FirstSprite(Wrestling(), seb, frame);
        SubForm::DrawString_colorAndFontSizeLimit(g, label, dx + sw / 2, dy + sh / 2 - 6,
                                                  Int(objs, 6, 0), 12, 2, Int(objs, 7, 0), 7);
      }
      return;
    }
    case MyFormBase::SYSTEMBUTTON_BUILD_BUTTON: {
      const bool decide = Int(objs, 1) == 1;
      const int frame = decide ? 0 : 1;
      hub.DrawSeb(g, dx, dy, Shared1().seb[SEB_BUILD_BUTTON], Shared1().img[SEB_BUILD_BUTTON],
                  frame);
      // The word stands in the middle of the round button.
      const int height = FirstSprite(Shared1(), SEB_BUILD_BUTTON, frame).second;
      DrawLabel(g, MyFormBase::LT(decide ? "決定" : "回転"), dx + 23, dy + height / 2 - 6, White(),
                12, 36);
      return;
    }
    case MyFormBase::SYSTEMBUTTON_SUBFORM_ICONBUTTON: RenderTab(g, state, objs); return;
    case MyFormBase::SYSTEMBUTTON_BASKETCOM_SEB_BUTTON: {
      const int seb = Int(objs, 2), frame = Int(objs, 4);
      hub.DrawSeb(g, dx, dy, Shared1().seb[seb], Shared1().img[Int(objs, 3)], frame);
      const String label = Text(objs, 5, "");
      if (!label.IsNullOrEmpty()) {
        const auto [sw, sh] = FirstSprite(Shared1(), seb, frame);
        const int fs = SubForm::Get_strFitLen_fontSize(g, label, 12, Int(objs, 7, 0), 7);
        SubForm::DrawString_colorAndFontSize(
            g, label, dx + sw / 2, dy + sh / 2 - fs / 2 + (12 - fs) / 2, Int(objs, 6, 0), fs, 2);
      }
      return;
    }
    case MyFormBase::SYSTEMBUTTON_BASKETMATCH_BUTTON_L:
      MatchForm::Draw_btmButtonL(g, dx, dy, Int(objs, 1));
      return;
    default:
      // The screen draws the picture itself and uses the button for its area and touch.
      return;
  }
}

}  // namespace

Array<int> MyFormBase::Button::Draw(Graphics& g, float x, float y, const Array<int>& command,
                                    const ButtonObjects& objs, bool touchScale) {
  return parent_->DrawButton(g, command, x, y, render_, area_, active_, objs, true, touchScale);
}

Array<int> MyFormBase::Button::DrawScrollList(Graphics& g, float x, float y,
                                              const Array<int>& command,
                                              const ButtonObjects& objs) {
  return parent_->DrawButton(g, command, x, y, render_, area_, active_, objs, false, true);
}

void MyFormBase::Init_systemButton() {
  const auto state = std::make_shared<State>(State{this, 0, 0});
  auto button = std::make_shared<Button>(this, std::any());
  button->SetActive([state](bool& active, bool& light, const ButtonObjects& objs) {
    ActiveCheck(*state, active, light, objs);
  });
  button->SetArea([state](const ButtonObjects& objs) { return Area(*state, objs); });
  button->SetRender([state](Graphics& g, float x, float y, const ButtonObjects& objs) {
    Render(g, *state, x, y, objs);
  });
  systemButton_ = button;
}

}  // namespace quilmar::form
