// The two new-game screens: the promotion (type 27: name, owner, colour, logo, the own wrestler
// and the start) and the own wrestler (type 28: face, names, type and 30 points over six
// parameters). Both edit the title screen's new-game record in place.
#include "game/subscreens/system/NewGame.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/MainPanel.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "slots/common.h"
#include "slots/event.h"
#include "slots/sound.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::Log;
using surface::GameView;

namespace {

// The finger that points at the chosen row from its right stands inside the row's box at its end,
// a column of the box's fill between its shadow and the box's outline: standing past the box, it
// lay on the window's blue and against the frame's inner line. Where the view ends sooner still,
// it moves in until the whole hand shows inside the window's frame: flush with the view's edge it
// read as a hand cut in half.
constexpr int FINGER_L_WIDTH = 16, FINGER_EDGE_GAP = 3;
// The left edge of the grey bands of the own wrestler's face, name and type rows, and the room of
// their labels, which keep a margin inside the label's part of the band (93 to 140).
constexpr int ROW_BAND_X = 93, LABEL_ROOM = 41;
// The finger stays whole inside the view where it can; beside a row's right arrow it never moves
// onto the arrow, which the player clicks, and is cut at the view's edge instead.
// In a view wider than the window the window's rim ends the room first: a hand over it read as
// one cut at the frame.
constexpr int WINDOW_RIM = 5;
int FingerX(const Graphics& g, int x, int clearOf = 0) {
  const auto view = surface::SurfaceManager::view_;
  if (!view) return x;
  const int originX = static_cast<int>(g.GetOriginX());
  int right = view->GetGameWidth() - view->GetBezellessSafeArea().Right - originX;
  if (const main::WindowFrame::Area* window = main::WindowFrame::Last()) {
    right = std::min(right, window->right - WINDOW_RIM - originX);
  }
  const int whole = std::min(x, right - FINGER_L_WIDTH - FINGER_EDGE_GAP);
  return std::max(whole, clearOf);
}
// Half the width of the small arrows, which are drawn from their middle, and the gap the finger
// keeps from the right one.
constexpr int ARROW_HALF = 5, FINGER_GAP = 2;
// The promotion's rows: the value box, 96 to 225 with its outline at 226, ends with the finger
// (from 210, its shadow at 224), which keeps two pixels from the right arrow of the owner, colour
// and logo rows. The value of those rows is centred between the two arrows.
constexpr int ROW_FINGER_X = 210, ROW_RIGHT_ARROW_X = ROW_FINGER_X - 7, ROW_VALUE_X = 159;
// The middle of the left arrow of the owner, colour and logo rows. On the colour row the swatch
// (12 square, drawn from its corner) keeps four pixels from that arrow's edge, and the name is
// centred in what is left before the right arrow.
constexpr int ROW_LEFT_ARROW_X = 110, COLOUR_SWATCH_SIDE = 12;
constexpr int ROW_ARROWS_VALUE_X = (ROW_LEFT_ARROW_X + ROW_RIGHT_ARROW_X + 1) / 2;
constexpr int COLOUR_SWATCH_X = ROW_LEFT_ARROW_X + ARROW_HALF + 4;
constexpr int COLOUR_NAME_X = 161, COLOUR_NAME_W = 54;
// The own wrestler's face and type rows: the arrows stand inside the box's outline (140 to 231),
// the left one two pixels clear of it so that its disc's rim neither merges into the outline nor
// reads as standing on the row's edge, the right one far enough in that the finger beside it, two
// pixels clear of it, stands inside the box with a column of its fill before the outline, as the
// finger of the name rows does; the type's icon follows the left arrow two pixels clear of it
// (closer, the arrow's dark rim read as touching the icon's outline), and its name fills what is
// left before the right arrow, every type's name at the one size that the longest needs there.
constexpr int CREATE_FINGER_X = 215, CREATE_LEFT_ARROW_X = 148,
              CREATE_RIGHT_ARROW_X = CREATE_FINGER_X - 7, TYPE_ICON_X = 156;
// How far below the top of its row's band the face icon is drawn: the head, 18 pixels from its
// hair's tips to its chin, is taller than the band's 17, so the tips keep clear of the band's top
// edge and the chin stands on its foot line.
constexpr int FACE_ICON_DROP = 4;
// The name keeps a pixel from the icon and from the right arrow, which leaves the longest English
// name its room beside the icon that makes way for the left arrow.
constexpr int TYPE_NAME_LEFT = TYPE_ICON_X + 16 + 1,
              TYPE_NAME_RIGHT = CREATE_RIGHT_ARROW_X - ARROW_HALF - 1;

// A row's label answers a click by choosing its row, as its value box does, but opens nothing:
// the label is registered before the box, whose margin then takes the touch where they meet.
void AddLabelTouch(Graphics& g, int x, int y, int w, int h, int row) {
  GameView::AddTouch(g, GameView::ID_RECT_NOTSELECT, x, y, w, h, GameView::VALUE_SELECT + row);
}

// The start animation: the cheering stops, then the game starts.
constexpr FixedArray<int, 2> NEWGAME_ANIME{36, 56};
constexpr int NEWGAME_ELEMENTID_NAME = 0, NEWGAME_ELEMENTID_GENDER = 1, NEWGAME_ELEMENTID_COLOR = 2,
              NEWGAME_ELEMENTID_LOGO = 3, NEWGAME_ELEMENTID_CHARA = 4, NEWGAME_ELEMENTID_START = 5;
constexpr int NEWGAME_ELEMENT_NUM = 6;
const FixedArray<const char*, NEWGAME_ELEMENT_NUM> NEGAME_ELEMENT_NAME{
    "団体名", "ｵｰﾅｰ", "団体ｶﾗｰ", "団体ﾛｺﾞ", "ｵﾘｼﾞﾅﾙ選手", "ゲーム開始！"};
constexpr int NC_ID_FACE = 0, NC_ID_NAME1 = 1, NC_ID_NAME2 = 2, NC_ID_TYPE = 3, NC_ID_P1 = 4,
              NC_ID_DECIDE = 10;
const FixedArray<const char*, 11> NC_ID_NAME{"顔", "名前", "短縮名", "ﾀｲﾌﾟ", "",    "",
                                             "",   "",     "",       "",     "決定"};
// The rows of type 28 in screen order: all of them, or only the face, the names and the decide
// row while a cleared game's wrestlers are carried over.
const FixedArray<Array<int>, 2> NC_ID_ARY{Array<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                          Array<int>{0, 1, 2, 10}};
// The names that follow the face's gender until the player names the wrestler.
FixedArray<String, 4> NGC_DEFAULT_NAME{};
constexpr const char* DEFAULT_FEMALE_NAME = "風早ミナミ";
constexpr const char* DEFAULT_FEMALE_SHORT_NAME = "ﾐﾅﾐ";
// The six parameters offered: HP, stamina, power, agility, technique and charm.
constexpr FixedArray<int, 6> NC_PARAM_ID{0, 1, 3, 4, 5, 6};
constexpr int POINTS_TOTAL = 30;
constexpr int START_BUTTON_W = 132;
// The picture strip over the rows: the roster walking before the picture, and the logo's square.
constexpr int STRIP_W = 180, STRIP_H = 60;
constexpr int PARAM_SLOT0 = TitleForm::NEWGAMEPARAMI_CHARA_PARAM1;
constexpr int SPPROC_NEWGAME_TYPE = 1;
constexpr int ROWFLAG_STARTER = 1, SPPROC_NOT_EMPLOYED = 2048;
constexpr int RESSOUND_SND_SE_06_DECIDE = SOUND_SE_DECIDE;
constexpr int RESSOUND_SND_SE_07_CHEERS_1 = SOUND_SE_CHEER1;
const int GREY = Graphics::GetColorOfRGB(139, 139, 139);
const int OUTLINE = Graphics::GetColorOfRGB(86, 86, 86);

TitleForm& Title() { return *SubForm::apdat_->frmTitle_; }
Array<int> ParamI() { return Title().newGameParamI_; }
Array<String> ParamS() { return Title().newGameParamS_; }

void PlayDecide() { SubForm::apdat_->PlaySe(RESSOUND_SND_SE_06_DECIDE); }

bool Repeat(SubForm& f, int key) { return f.canvas_->CheckKeyRepeat(key); }

int PointSum() {
  int sum = 0;
  for (int i = 0; i < 6; i++) sum += ParamI()[PARAM_SLOT0 + i];
  return sum;
}

bool IsCarryOver() { return SubForm::apdat_->Is_ending() && TitleForm::IsUse_continueGameData(); }
const Array<int>& RowList() { return NC_ID_ARY[IsCarryOver() ? 1 : 0]; }

// Steps through a list with wrap-around; left first, then right.
int StepIn(SubForm& f, int pos, int n) {
  if (n <= 0) return pos;
  if (Repeat(f, KeyBits::KEY_LEFT)) pos = Mod(pos + n - 1, n);
  if (Repeat(f, KeyBits::KEY_RIGHT)) pos = Mod(pos + 1, n);
  return pos;
}

int PositionOf(const Vector<int>& list, int value) {
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i) == value) return i;
  }
  return 0;
}

void DrawRowBoxes(Graphics& g, int x, int y, int w, int h, bool selected) {
  g.FillRect(x, y, w, h, selected ? AppData::COLOR_SELECTRECT : AppData::COLOR_WHITE);
  g.DrawRect(x, y, w, h, OUTLINE);
}

// ---- Name entry: the panel answers later, through these.

void OnFinishMethod_setNewGameTownName(const String& text) {
  if (text) ParamS()[TitleForm::NEWGAMEPARAMS_ORGANIZATION_NAME] = text;
}

void OnFinishMethod_SetPlayerName1(const String& text) {
  if (!text) return;
  ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME1] = text;
  NewGame::NGC_CHANGENAME = true;
  String shortName = ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME2];
  CharacterData::Set_shortName_fromChangeName(text, shortName);
  ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME2] = shortName;
}

void OnFinishMethod_SetPlayerName2(const String& text) {
  if (!text) return;
  ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME2] = text;
  NewGame::NGC_CHANGENAME = true;
}

void OpenEntry(SubForm& f, const String& label, const String& text, int maxLength,
               void (*onFinish)(const String&)) {
  auto panel = MakeRef<panel::MainPanel>(label, text, maxLength);
  panel->Show(f.canvas_, [panel, onFinish](const String& result) { onFinish(result); });
}

// ---- Type 27: the promotion

void Init_type_newGame(SubForm& f) {
  f.ary1_ = Vector<Ptr<CharacterData>>();
  const auto& rows = f.apdat_->characterData_;
  for (int i = rows.Length() - 1; i >= 0; i--) {
    const auto& row = *rows[i];
    if (!row.IsSpProc(SPPROC_NOT_EMPLOYED) && row.Check(ROWFLAG_STARTER)) {
      f.ary1_.As<Ptr<CharacterData>>().AddElement(rows[i]);
    }
  }
}

void StartNewGame(SubForm& f) {
  const Array<int> p = ParamI();
  if (PointSum() == 0) {
    for (int i = 0; i < 6; i++) p[PARAM_SLOT0 + i] = POINTS_TOTAL / 6;
  }
  try {
    f.apdat_->NewGame(Title().selectSave_,
                      String(ParamS()[TitleForm::NEWGAMEPARAMS_ORGANIZATION_NAME]), true);
    FormManagerBase::GetInstance()->ChangeCurrentForm(f.apdat_->frmGame_);
  } catch (const Exception& error) {
    f.apdat_->save_ = nullptr;
    if (cfg::MyConfig::PRINT) Log::Error("SubForm: the new game could not be started", error);
    f.apdat_->Push(SubForm::Make_dialog(SubForm::LT("ゲーム開始に失敗しました"), "", 0));
  }
  f.Pop();
}

void UpdateStartAnimation(SubForm& f) {
  if (f.frame_ == 1) f.apdat_->PlaySe(RESSOUND_SND_SE_07_CHEERS_1);
  if (f.value1_ == 1) f.frame_ += 3;
  if (Repeat(f, KeyBits::KEY_SELECT)) {
    f.value1_ = 1;
    if (f.frame_ < NEWGAME_ANIME[0]) f.frame_ = NEWGAME_ANIME[0];
  }
  if (f.frame_ >= NEWGAME_ANIME[1]) StartNewGame(f);
}

void Update_type_newGame(SubForm& f) {
  if (f.page_ == 1) return UpdateStartAnimation(f);
  const Array<int> p = ParamI();
  if (Repeat(f, KeyBits::KEY_UP)) {
    f.select_ = Mod(f.select_ + 5, NEWGAME_ELEMENT_NUM);
  } else if (Repeat(f, KeyBits::KEY_DOWN)) {
    f.select_ = Mod(f.select_ + 1, NEWGAME_ELEMENT_NUM);
  }
  const auto change = [&f, &p](int index, int n) {
    const int before = p[index];
    p[index] = StepIn(f, before, n);
    if (p[index] != before) PlayDecide();
  };
  switch (f.select_) {
    case NEWGAME_ELEMENTID_LOGO:
      change(TitleForm::NEWGAMEPARAMI_TEAM_LOGOINDEX,
             data::OrganizationData::Get_newGameLogoList().Size());
      break;
    case NEWGAME_ELEMENTID_COLOR:
      change(TitleForm::NEWGAMEPARAMI_TEAM_COLORINDEX,
             data::OrganizationData::Get_newGameColorList().Size());
      break;
    case NEWGAME_ELEMENTID_GENDER:
      if (Repeat(f, KeyBits::KEY_LEFT) || Repeat(f, KeyBits::KEY_RIGHT)) {
        const int gender = 1 - p[TitleForm::NEWGAMEPARAMI_USER_GENDER];
        p[TitleForm::NEWGAMEPARAMI_USER_GENDER] = gender;
        f.udat_->paramI_[game::UserData::PARAMI_PRESIDENT_GENDER] = gender;
        PlayDecide();
      }
      break;
    default: break;
  }
  if (Repeat(f, KeyBits::KEY_SELECT)) {
    switch (f.select_) {
      case NEWGAME_ELEMENTID_START:
        f.page_ = 1;
        f.frame_ = 0;
        return;
      case NEWGAME_ELEMENTID_CHARA: {
        auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
        create->charaData_ = game::UserData::Get_createPlayerData();
        f.Push(create);
        return;
      }
      case NEWGAME_ELEMENTID_NAME:
        OpenEntry(f, "団体の名前(全角８文字)", ParamS()[TitleForm::NEWGAMEPARAMS_ORGANIZATION_NAME],
                  16, OnFinishMethod_setNewGameTownName);
        return;
      default: break;
    }
  }
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) f.Pop();
}

// The logo and colour as the lists give them.
int LogoOf(int index) {
  const auto logos = data::OrganizationData::Get_newGameLogoList();
  return logos.Size() > 0 ? logos.ElementAt(Mod(index, logos.Size())) : 0;
}
int ColorOf(int index) {
  const auto colors = data::OrganizationData::Get_newGameColorList();
  return colors.Size() > 0 ? colors.ElementAt(Mod(index, colors.Size())) : 0;
}

void DrawNewGameTop(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const Array<int> p = ParamI();
  const int color = ColorOf(p[TitleForm::NEWGAMEPARAMI_TEAM_COLORINDEX]);
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_EVENT_MAIN01].get(), 30, 24, 19, 20, 161, 60);
  // The frame holds the whole strip, the roster's and the logo's: the logo's square fills its
  // right end inside the frame's lines, where a frame round the picture alone stopped short
  // under the square, and a row of the picture showed below it.
  g.DrawRect(30, 24, STRIP_W - 1, STRIP_H - 1, Graphics::GetColorOfRGB(147, 157, 159));
  g.PushClip(30, 24, STRIP_W, STRIP_H);
  const auto roster = f.ary1_.As<Ptr<CharacterData>>();
  const bool cheering = f.page_ == 1 && f.frame_ < NEWGAME_ANIME[0];
  const auto move =
      cheering ? data::ActionData::data_practice_cheer : data::ActionData::data_practice_walk;
  for (int k = 0; k < roster.Size(); k++) {
    const int x = 44 + 18 * k;
    f.udat_->Draw_subWindowChara_newVer(g, x, 78, move, f.page_ == 0 || cheering, 0, f.frame_,
                                        roster.ElementAt(k)->id_, 1, 0, 0, true, color, false,
                                        false, false);
    if (k == roster.Size() - 1) {
      // The balloon stands over the heads, as a figure's balloon does everywhere, not over the
      // faces of the figures beside it.
      hub.Draw_fukidashi(g, SubForm::LT(f.page_ == 0 ? "よろしく" : "いくぞー!"), x,
                         78 + CharacterData::Get_fukidashiAy());
    }
  }
  g.PopClip();
  SubForm::Draw_windowChara(g, SubForm::WINDOWCHARAID_PRESIDENT, 0, 1, f.frame_, 120, 78);
  SubForm::Draw_windowChara(g, SubForm::WINDOWCHARAID_SECRETARY, 0, 1, f.frame_, 136, 78);
  g.FillRect(151, 25, 58, 58, AppData::COLOR_WHITE);
  static_assert(151 + 58 == 30 + STRIP_W - 1 && 25 + 58 == 24 + STRIP_H - 1,
                "the logo's square fills the frame's right end");
  const auto& rgb = data::OrganizationData::COLOR_DATA[color][0];
  g.FillRect(152, 26, 56, 56, Graphics::GetColorOfRGB(rgb.r, rgb.g, rgb.b));
  hub.resWrestlingCom_->DrawSeb(g, 180, 54, RESWRESTLINGCOM_SEB_TEAMLOGO01,
                                LogoOf(p[TitleForm::NEWGAMEPARAMI_TEAM_LOGOINDEX]));
}

String RowValue(int row, int& color) {
  const Array<int> p = ParamI();
  color = AppData::COLOR_BLACK;
  switch (row) {
    case NEWGAME_ELEMENTID_NAME: return ParamS()[TitleForm::NEWGAMEPARAMS_ORGANIZATION_NAME];
    case NEWGAME_ELEMENTID_GENDER: {
      const int gender = p[TitleForm::NEWGAMEPARAMI_USER_GENDER];
      if (gender == 1) color = AppData::COLOR_RED;
      return SubForm::LT(CharacterData::GENDER_STR[gender]);
    }
    case NEWGAME_ELEMENTID_COLOR:
      return SubForm::LT(data::OrganizationData::NEWGAME_COLOR_NAME[ColorOf(
          p[TitleForm::NEWGAMEPARAMI_TEAM_COLORINDEX])]);
    case NEWGAME_ELEMENTID_LOGO: {
      const int number = LogoOf(p[TitleForm::NEWGAMEPARAMI_TEAM_LOGOINDEX]) - 7;
      return (number < 10 ? "0" : "") + String::Of(number);
    }
    default: return ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME1];
  }
}

void Draw_type_newGame(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  hub.Draw_window_wrestling(g, 240, 242, SubForm::LT("はじめから"), 21, 0);
  DrawNewGameTop(f, g);
  const Array<int> p = ParamI();
  // The row labels share one size, the one that the longest needs in its box.
  Vector<String> labels;
  for (int row = 0; row <= NEWGAME_ELEMENTID_CHARA; row++) {
    labels.Add(SubForm::LT(NEGAME_ELEMENT_NAME[row]));
  }
  const int labelSize = SubForm::Get_strFitLen_fontSizeOfAll(g, labels, 10, 74, 7);
  for (int row = 0; row <= NEWGAME_ELEMENTID_CHARA; row++) {
    const int y = 88 + 22 * row;
    const bool selected = f.select_ == row;
    g.FillRect(14, y, 82, 20, GREY);
    g.DrawRect(14, y, 82, 20, OUTLINE);
    SubForm::DrawString_colorAndFittedSize(g, labels[row], 55, y + 5, AppData::COLOR_WHITE, 10,
                                           labelSize, Graphics::ANCHOR_CENTER);
    DrawRowBoxes(g, 96, y, 130, 20, selected);
    if (f.page_ == 0) {
      AddLabelTouch(g, 14, y, 82, 20, row);
      // The promotion's name and the own wrestler, which open pages of their own, answer a touch
      // a little beyond their boxes. Their regions light their boxes before the values are
      // drawn: drawn under that light, the own wrestler's face lost its colours to it.
      const bool named = row == 0 || row == NEWGAME_ELEMENTID_CHARA;
      GameView::AddTouch(
          g, GameView::ID_RECT, 96, y, 130, 20, GameView::VALUE_SELECT + row,
          named ? TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(10, 10, 3, 3)
                : nullptr);
    }
    int color = 0;
    const String value = RowValue(row, color);
    // On the colour row the swatch stands between the left arrow and the name: it keeps a gap
    // from the arrow, which is drawn from its middle, and the name keeps clear of the swatch.
    const bool colourRow = row == NEWGAME_ELEMENTID_COLOR;
    const bool arrowRow = row >= NEWGAME_ELEMENTID_GENDER && row <= NEWGAME_ELEMENTID_LOGO;
    SubForm::DrawString_colorAndFontSizeLimit(g, value,
                                              colourRow  ? COLOUR_NAME_X
                                              : arrowRow ? ROW_ARROWS_VALUE_X
                                                         : ROW_VALUE_X,
                                              y + 5, color, 10, Graphics::ANCHOR_CENTER,
                                              colourRow ? COLOUR_NAME_W : 92, 7);
    if (colourRow) {
      hub.resWrestlingCom_->DrawSeb(g, COLOUR_SWATCH_X, y + (20 - COLOUR_SWATCH_SIDE) / 2,
                                    RESWRESTLINGCOM_SEB_ICON_TEAM01,
                                    ColorOf(p[TitleForm::NEWGAMEPARAMI_TEAM_COLORINDEX]));
    }
    if (row == NEWGAME_ELEMENTID_CHARA) {
      const auto& faces = hub.faceImgData_;
      const int face = p[TitleForm::NEWGAMEPARAMI_CHARA_FACEIMGDATAID];
      if (face >= 0 && face < faces.Length()) {
        // The head, 18 pixels from its hair's tips to its chin, has 19 inside the row's frame:
        // the tips keep a pixel below the frame's top and the chin stands on its foot.
        CharacterData::Draw_faceIcon3(g, 98, y + 5, 1, faces[face], true);
      }
    }
    if (f.page_ != 0) continue;
    if (selected) {
      hub.resCom_->DrawSeb(g, FingerX(g, ROW_FINGER_X), 98 + 22 * row, RESCOM_SEB_FINGER_L, 0);
      if (arrowRow) {
        hub.resCom_->DrawSeb(g, ROW_LEFT_ARROW_X, y + 10, RESCOM_SEB_ARROW02, 3);
        hub.resCom_->DrawSeb(g, ROW_RIGHT_ARROW_X, y + 10, RESCOM_SEB_ARROW02, 1);
        GameView::AddTouch(g, GameView::ID_ARROW, ROW_LEFT_ARROW_X - 10, y, 20, 20,
                           KeyBits::KEYID_LEFT);
        GameView::AddTouch(g, GameView::ID_ARROW, ROW_RIGHT_ARROW_X - 10, y, 20, 20,
                           KeyBits::KEYID_RIGHT);
      }
    }
  }
  const MyFormBase::ButtonObjects start{MyFormBase::SYSTEMBUTTON_BASE_BUTTON,
                                        SubForm::LT("ゲーム開始！"),
                                        0,
                                        START_BUTTON_W,
                                        RESWRESTLINGCOM_IMG_START_BUTTON,
                                        f.select_ == NEWGAME_ELEMENTID_START ? 1 : 0,
                                        f.type_};
  f.systemButton_->Draw(g, 54, 204,
                        f.GetTouchCommand_select(GameView::VALUE_SELECT + NEWGAME_ELEMENTID_START,
                                                 false, false, false, false, -1),
                        start, true);
  if (f.page_ == 1) {
    GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY + KeyBits::KEYID_SELECT);
  }
}

// ---- Type 28: the own wrestler

void Init_type_newGameCreate(SubForm& f) {
  auto& hub = *f.apdat_;
  Vector<Ptr<data::FaceImgData>> faces;
  for (int i = 0; i < hub.faceImgData_.Length(); i++) {
    if (hub.faceImgData_[i]->Is_newGameSelectable()) faces.AddElement(hub.faceImgData_[i]);
  }
  f.ary1_ = faces;
  Vector<Ptr<data::TypeData>> types;
  for (int i = 0; i < hub.typeData_.Length(); i++) {
    if (hub.typeData_[i]->IsSpProc(SPPROC_NEWGAME_TYPE)) types.AddElement(hub.typeData_[i]);
  }
  f.ary2_ = types;
  const auto& player = *f.charaData_;
  NGC_DEFAULT_NAME = {player.Get_name(0), player.Get_shortName(0), SubForm::LT(DEFAULT_FEMALE_NAME),
                      SubForm::LT(DEFAULT_FEMALE_SHORT_NAME)};
}

template <class Row>
Vector<int> IdsOf(const Vector<>& rows) {
  const auto typed = rows.As<Ptr<Row>>();
  Vector<int> ids;
  for (int i = 0; i < typed.Size(); i++) ids.AddElement(typed.ElementAt(i)->id_);
  return ids;
}

void ChangeFace(SubForm& f) {
  const auto faces = f.ary1_.As<Ptr<data::FaceImgData>>();
  const Array<int> p = ParamI();
  const int pos = PositionOf(IdsOf<data::FaceImgData>(f.ary1_),
                             p[TitleForm::NEWGAMEPARAMI_CHARA_FACEIMGDATAID]);
  const int next = StepIn(f, pos, faces.Size());
  if (next == pos) return;
  const auto face = faces.ElementAt(next);
  p[TitleForm::NEWGAMEPARAMI_CHARA_FACEIMGDATAID] = face->id_;
  f.charaData_->Set_imgInfoIndex(CharacterData::IMGINFO_FACE, face->img_, 0);
  PlayDecide();
  if (NewGame::NGC_CHANGENAME) return;
  const int base = face->gender_ == data::FaceImgData::GENDER_MAN ? 0 : 2;
  ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME1] = NGC_DEFAULT_NAME[base];
  ParamS()[TitleForm::NEWGAMEPARAMS_CHARA_NAME2] = NGC_DEFAULT_NAME[base + 1];
}

void ChangeType(SubForm& f) {
  const auto types = f.ary2_.As<Ptr<data::TypeData>>();
  const Array<int> p = ParamI();
  const int pos =
      PositionOf(IdsOf<data::TypeData>(f.ary2_), p[TitleForm::NEWGAMEPARAMI_CHARA_TYPEDATAID]);
  const int next = StepIn(f, pos, types.Size());
  if (next == pos) return;
  p[TitleForm::NEWGAMEPARAMI_CHARA_TYPEDATAID] = types.ElementAt(next)->id_;
  PlayDecide();
}

void ChangePoints(SubForm& f) {
  const Array<int> p = ParamI();
  const int sum = PointSum();
  // The rows stand in id order, so the row's point slot follows from the cursor.
  const int slot = f.select_ + 1;
  if (Repeat(f, KeyBits::KEY_LEFT)) {
    p[slot] = std::max(p[slot] - 1, 0);
    PlayDecide();
  }
  if (Repeat(f, KeyBits::KEY_RIGHT) && sum <= POINTS_TOTAL - 1) {
    p[slot] += 1;
    PlayDecide();
  }
}

void LeaveCreate(SubForm& f) {
  if (!IsCarryOver() && PointSum() < POINTS_TOTAL) {
    f.dialog_ =
        SubForm::Make_dialog(SubForm::LT("ｵﾘｼﾞﾅﾙｷｬﾗの振り分け値が<br>まだありますがよろしいですか"),
                             SubForm::LT("はい") + "\t" + SubForm::LT("いいえ"), 1);
    f.Push(f.dialog_);
    return;
  }
  f.Pop();
}

void Update_type_newGameCreate(SubForm& f) {
  if (f.dialog_) {
    const int answer = static_cast<SubForm&>(*f.dialog_).result_;
    f.dialog_ = nullptr;
    if (answer == 0) {
      f.Pop();
      return;
    }
  }
  const auto& rows = RowList();
  if (Repeat(f, KeyBits::KEY_UP)) {
    f.select_ = Mod(f.select_ + rows.Length() - 1, rows.Length());
  } else if (Repeat(f, KeyBits::KEY_DOWN)) {
    f.select_ = Mod(f.select_ + 1, rows.Length());
  }
  f.select_ = AppData::Clamp(f.select_, 0, rows.Length() - 1);
  const int row = rows[f.select_];
  if (row == NC_ID_FACE) ChangeFace(f);
  if (row == NC_ID_TYPE) ChangeType(f);
  if (row >= NC_ID_P1 && row < NC_ID_DECIDE) ChangePoints(f);
  if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    const Array<String> s = ParamS();
    if (row == NC_ID_NAME1) {
      OpenEntry(f, SubForm::LT("名前(全角７文字)"),
                SubForm::LT(s[TitleForm::NEWGAMEPARAMS_CHARA_NAME1]), 14,
                OnFinishMethod_SetPlayerName1);
    } else if (row == NC_ID_NAME2) {
      OpenEntry(f, SubForm::LT("短縮名(全角４文字)"),
                SubForm::LT(s[TitleForm::NEWGAMEPARAMS_CHARA_NAME2]), 8,
                OnFinishMethod_SetPlayerName2);
    } else if (row == NC_ID_DECIDE) {
      return LeaveCreate(f);
    }
    return;
  }
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) LeaveCreate(f);
}

void DrawCreateTop(SubForm& f, Graphics& g, bool carryOver) {
  auto& hub = *f.apdat_;
  const Array<int> p = ParamI();
  g.DrawImage(hub.resWrestlingCom_->img[RESWRESTLINGCOM_IMG_CHARA_MINIRING].get(), 14, 22);
  f.udat_->Draw_subWindowChara_newVer(
      g, 49, 57, data::ActionData::data_practice_walk, false, 0, 0, f.charaData_->id_, 1, 0, 0,
      true, ColorOf(p[TitleForm::NEWGAMEPARAMI_TEAM_COLORINDEX]), false, false, false);
  SubForm::DrawString_colorAndFontSizeLimit(g, SubForm::LT("残りﾎﾟｲﾝﾄ"), 10, 80,
                                            AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT, 53, 7);
  const int rest = carryOver ? 0 : POINTS_TOTAL - PointSum();
  // The number starts at x 81 and ends before the type row's band at 93: our digits are wide
  // enough that two of them would run under it, so a longer number moves left.
  const int set = rest == 0 ? 6 : 2;
  const int width = AppData::GetFig(rest) * hub.resComNumber2_->seb[set]->GetSprite(0, 0).W();
  hub.DrawNumImage2(g, set, rest, std::min(81, ROW_BAND_X - 1 - width), 80, 0,
                    Graphics::ANCHOR_LEFT);
}

// The names stand in the row's box, centred in it where they can; the hand of a chosen row, which
// stands over the box's end inside the window's frame, ends their room a pixel before it, so that
// a long name moves left of the middle and shrinks only as far as that room asks. The longest
// the name window takes, such as eighteen w's, needs a size well below the usual least one there.
constexpr int NAME_LEFT = 142, NAME_MIDDLE = 186, NAME_RIGHT = 229, NAME_LEAST_SIZE = 4;
int NameRightEnd(const Graphics& g) {
  const int finger = FingerX(g, CREATE_FINGER_X) +
                     SubForm::apdat_->resCom_->seb[RESCOM_SEB_FINGER_L]->GetSprite(0, 0).X();
  // The text's width is measured in whole pixels: a pixel more keeps the gap whole.
  return std::min(NAME_RIGHT, finger - 2);
}
void DrawNameBesideFinger(Graphics& g, const String& name, int y, int right) {
  if (!name) return;
  const int size = SubForm::Get_strFitLen_fontSize(g, name, 10, right - NAME_LEFT, NAME_LEAST_SIZE);
  const int width = SubForm::Get_strLen(g, name, size);
  const int middle =
      std::max(NAME_LEFT + (width + 1) / 2, std::min(NAME_MIDDLE, right - (width + 1) / 2));
  SubForm::DrawString_colorAndFittedSize(g, name, middle, y, AppData::COLOR_BLACK, 10, size,
                                         Graphics::ANCHOR_CENTER);
}

// The left and right arrows inside the chosen row's box, over the regions that step its value, so
// that a player with the mouse sees where to click.
void DrawBoxArrows(Graphics& g, int left, int right, int y) {
  auto& pack = *SubForm::apdat_->resCom_;
  pack.DrawSeb(g, left, y, RESCOM_SEB_ARROW02, 3);
  pack.DrawSeb(g, right, y, RESCOM_SEB_ARROW02, 1);
}

void DrawCreateRows(SubForm& f, Graphics& g, bool carryOver) {
  auto& hub = *f.apdat_;
  const Array<int> p = ParamI();
  const Array<String> s = ParamS();
  const auto& rows = RowList();
  const int selectedRow = rows[AppData::Clamp(f.select_, 0, rows.Length() - 1)];
  // The four row labels share one size, the one that the longest needs on its band.
  Vector<String> labels;
  for (int row = 0; row <= NC_ID_TYPE; row++) labels.Add(SubForm::LT(NC_ID_NAME[row]));
  const int labelSize = SubForm::Get_strFitLen_fontSizeOfAll(g, labels, 10, LABEL_ROOM, 7);
  for (int row = 0; row <= NC_ID_TYPE; row++) {
    const int y = 21 + 18 * row;
    const bool selected = selectedRow == row;
    g.FillRect(ROW_BAND_X, y, 139, 17, GREY);
    // The boxes fill their bands: the face and the type's icon are as high as the band, and in a
    // lower box they stood out of it above and below.
    DrawRowBoxes(g, 140, y, 91, 17, selected);
    // The region's pulse lights the box before its value is drawn: the face icon stands taller
    // than the box, and drawn under the pulse its hair above the box kept its colours while the
    // rest of the face was lit.
    if (!(row == NC_ID_TYPE && carryOver)) {
      AddLabelTouch(g, ROW_BAND_X, y, 140 - ROW_BAND_X, 17, row);
      GameView::AddTouch(
          g, GameView::ID_RECT, 142, 23 + 18 * row, 87, 13, GameView::VALUE_SELECT + row,
          row <= 2 ? TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(10, 10, 3, 3)
                   : nullptr);
    }
    SubForm::DrawString_colorAndFittedSize(g, labels[row], 116, y + 3, AppData::COLOR_WHITE, 10,
                                           labelSize, Graphics::ANCHOR_CENTER);
    if (row == NC_ID_FACE) {
      const auto faces = f.ary1_.As<Ptr<data::FaceImgData>>();
      const int pos = PositionOf(IdsOf<data::FaceImgData>(f.ary1_),
                                 p[TitleForm::NEWGAMEPARAMI_CHARA_FACEIMGDATAID]);
      if (faces.Size() > 0) {
        const auto face = faces.ElementAt(pos);
        // The head stands whole over the row's box, its chin on the box's foot. Seen only
        // through the box's inside it was cut flat at both ends; with its hair on the box's top
        // edge it read as touching it.
        CharacterData::Draw_faceIcon3(g, 160, y + FACE_ICON_DROP, 1, face, true);
        const int color = face->Is_genderMan() ? AppData::COLOR_BLACK : AppData::COLOR_RED;
        SubForm::DrawString_colorAndFontSize(g, (pos < 10 ? "0" : "") + String::Of(pos), 186, y + 3,
                                             color, 10, Graphics::ANCHOR_CENTER);
      }
    } else if (row == NC_ID_TYPE) {
      const int type = p[TitleForm::NEWGAMEPARAMI_CHARA_TYPEDATAID];
      if (type >= 0 && type < hub.typeData_.Length()) {
        const auto& typeRow = *hub.typeData_[type];
        // The icon, 16 pixels high, stands whole from under the box's top edge to its foot.
        typeRow.Draw_icon(g, TYPE_ICON_X, y + 1, false);
        // One size for every type offered, so that the row keeps its size as the player steps.
        Vector<String> names;
        const auto types = f.ary2_.As<Ptr<data::TypeData>>();
        for (int k = 0; k < types.Size(); k++) names.Add(types.ElementAt(k)->Get_name(false));
        const int room = TYPE_NAME_RIGHT - TYPE_NAME_LEFT;
        // The longest English names need the size below the usual least one here; the cut is
        // kept for a name longer still.
        const int size = std::max(6, SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, room, 6));
        SubForm::DrawString_colorAndFittedSize(
            g, SubForm::Get_strCutToFit(g, typeRow.Get_name(false), room, size),
            (TYPE_NAME_LEFT + TYPE_NAME_RIGHT) / 2, y + 3, AppData::COLOR_BLACK, 10, size,
            Graphics::ANCHOR_CENTER);
      }
    } else {
      const String name = row == NC_ID_NAME1 ? s[TitleForm::NEWGAMEPARAMS_CHARA_NAME1]
                                             : s[TitleForm::NEWGAMEPARAMS_CHARA_NAME2];
      DrawNameBesideFinger(g, name, y + 3, NameRightEnd(g));
    }
    if (selected) {
      // The arrows stand clear of the type's icon and name, each over the middle of its region.
      constexpr int LEFT = CREATE_LEFT_ARROW_X, RIGHT = CREATE_RIGHT_ARROW_X;
      const bool arrows = row == NC_ID_FACE || row == NC_ID_TYPE;
      hub.resCom_->DrawSeb(
          g, FingerX(g, CREATE_FINGER_X, arrows ? RIGHT + ARROW_HALF + FINGER_GAP : 0),
          29 + 18 * row, RESCOM_SEB_FINGER_L, 0);
      if (arrows) {
        DrawBoxArrows(g, LEFT, RIGHT, y + 8);
        GameView::AddTouch(g, GameView::ID_ARROW, LEFT - 8, y, 16, 17, KeyBits::KEYID_LEFT);
        GameView::AddTouch(g, GameView::ID_ARROW, RIGHT - 8, y, 16, 17, KeyBits::KEYID_RIGHT);
      }
    }
  }
}

void DrawCreateParams(SubForm& f, Graphics& g, bool carryOver) {
  auto& hub = *f.apdat_;
  const Array<int> p = ParamI();
  const auto& rows = RowList();
  const int selectedRow = rows[AppData::Clamp(f.select_, 0, rows.Length() - 1)];
  const int type = p[TitleForm::NEWGAMEPARAMI_CHARA_TYPEDATAID];
  const Ptr<data::TypeData> typeRow = type >= 0 && type < hub.typeData_.Length()
                                          ? Ptr<data::TypeData>(hub.typeData_[type])
                                          : nullptr;
  // The five names (HP has its icon alone) share one size, the one that the longest needs.
  Vector<String> names;
  for (int k = 1; k < 6; k++) names.Add(SubForm::LT(CharacterData::PARAM_NAME[NC_PARAM_ID[k]]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 40, 7);
  for (int k = 0; k < 6; k++) {
    const int y = 96 + 17 * k;
    const int param = NC_PARAM_ID[k];
    const int points = p[PARAM_SLOT0 + k];
    const bool selected = selectedRow == NC_ID_P1 + k;
    if (k % 2 == 0) g.FillRect(9, y, 221, 17, Graphics::GetColorOfRGB(241, 241, 241));
    CharacterData::Draw_paramIcon(g, 12, y + 1, param, Graphics::ANCHOR_LEFT, false);
    if (param != 0) {
      SubForm::DrawString_colorAndFittedSize(g, SubForm::LT(CharacterData::PARAM_NAME[param]), 30,
                                             y + 4, Graphics::GetColorOfRGB(88, 88, 88), 10,
                                             nameSize, Graphics::ANCHOR_LEFT);
    }
    const int value = carryOver ? f.charaData_->Get_param(param, 0)
                                : f.charaData_->Get_newGameParam(param, points, typeRow, true);
    hub.resWrestlingCom_->DrawSeb(
        g, 80, y + 2, RESWRESTLINGCOM_SEB_RANK_GRADE02,
        CharacterData::Get_paramRank(param, CharacterData::Get_paramEva(param, value)));
    // The plus figure is what the points added to the box beside it: a point is worth 5 HP, and
    // the type's rate scales every row, so the bare count of points would disagree with the box.
    const int rise =
        carryOver ? 0 : value - f.charaData_->Get_newGameParam(param, 0, typeRow, true);
    if (points >= 1 && rise >= 1) {
      hub.Draw_plusValue2(g, 104, y + 4, rise, 2, Graphics::ANCHOR_LEFT, 0, 11, 0);
    }
    g.FillRect(141, y + 2, 87, 13,
               selected ? AppData::COLOR_SELECTRECT : Graphics::GetColorOfRGB(249, 218, 170));
    hub.DrawNumImage2(g, points == 0 || carryOver ? 3 : 2, value, 184, y + 5, 0,
                      Graphics::ANCHOR_CENTER);
    if (carryOver) continue;
    // The whole stripe left of the box chooses the row: its name, rank and points.
    AddLabelTouch(g, 9, y, 132, 17, NC_ID_P1 + k);
    GameView::AddTouch(g, GameView::ID_RECT, 141, y + 2, 87, 13,
                       GameView::VALUE_SELECT + NC_ID_P1 + k);
    if (selected) {
      // The right arrow stands far enough in that the hand beside it keeps inside the list's box,
      // a column clear of its grey border (at 211 the hand's last columns lay on the border and
      // met the frame); the left one as far from the figures' middle at 184.
      constexpr int LEFT = 161, RIGHT = 207;
      DrawBoxArrows(g, LEFT, RIGHT, y + 8);
      GameView::AddTouch(g, GameView::ID_ARROW, LEFT - 8, y, 16, 17, KeyBits::KEYID_LEFT);
      GameView::AddTouch(g, GameView::ID_ARROW, RIGHT - 8, y, 16, 17, KeyBits::KEYID_RIGHT);
      hub.resCom_->DrawSeb(g, FingerX(g, 230, RIGHT + ARROW_HALF + FINGER_GAP),
                           37 + 17 * selectedRow, RESCOM_SEB_FINGER_L, 0);
    }
  }
}

void Draw_type_newGameCreate(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const bool carryOver = IsCarryOver();
  hub.Draw_window_wrestling(g, 240, 242, SubForm::LT("はじめから"), 21, 0);
  hub.Draw_box(g, 7, 94, 225, 106);
  DrawCreateTop(f, g, carryOver);
  DrawCreateRows(f, g, carryOver);
  DrawCreateParams(f, g, carryOver);
  const auto& rows = RowList();
  const int last = rows.Length() - 1;
  f.Draw_systemButton1_select(g, 120, 205, SubForm::LT("作成"), 87, last,
                              rows[AppData::Clamp(f.select_, 0, last)] == NC_ID_DECIDE);
}

}  // namespace

namespace subform {

extern const ScreenOps kNewGame{Init_type_newGame, Draw_type_newGame, Update_type_newGame};
extern const ScreenOps kNewGameCreate{Init_type_newGameCreate, Draw_type_newGameCreate,
                                      Update_type_newGameCreate};

}  // namespace subform

}  // namespace quilmar::form
