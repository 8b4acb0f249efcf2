// The title screen: its animation, the two-item menu, the save-slot panel and the language button.
#include "game/screens/TitleForm.h"

#include <algorithm>
#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundPlayer.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/screens/RankForm.h"
#include "game/services/LanguageForm.h"
#include "game/services/system/WebPage.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/boot/BootForm.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/loading/PackagedFile.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/menus/Menus.h"
#include "game/town/GameUtil.h"
#include "platform/Input.h"
#include "slots/common.h"
#include "slots/title.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::SoundPlayer;
using pivra::morla::util::Log;
using surface::GameView;

namespace {

constexpr int SKY = 0xFF29C6FF;  // RGB(41, 198, 255)
constexpr int BLACK = 0xFF000000, WHITE = 0xFFFFFFFF, DARK_RED = 0xFF800000, RED = 0xFFFF0000;
constexpr int FRAME_GREY = 0xFF737373, PALE_GREY = 0xFFDEDEDE, ICON_BORDER = 0xFF9C9C9C;
constexpr int ROW_SELECTED = 0xFFFDFF57, ICON_AUTO = 0xFFFFC467, ICON_MANUAL = 0xFF87E6FF;
constexpr int VOLUME_STEP = 51;
constexpr int POUND_HOLD_FRAMES = 40;
constexpr int FIGURE_X = 285, FIGURE_Y = 266, FIGURE_STEP = 33;
constexpr int LOGO_HOP_PERIOD = 44;
constexpr int LOGO_HOP[] = {0, 2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2};
constexpr int SLOT_WINDOW_W = 216, SLOT_WINDOW_H = 175;
// The left edge of a save slot row's icon, its frame included: far enough into the row that the
// hand pointing at it stands inside the row's grey border, SLOT_ROW_BORDER wide from SLOT_ROW_X,
// with a column of the row's white between (flush with it, the hand's cuff read as lying on the
// border), and clear of the icon. What follows the icon stands SLOT_HAND_ROOM further right than it
// would beside the row's edge.
constexpr int SLOT_ROW_X = 18, SLOT_ROW_BORDER = 2, SLOT_HAND_CLEAR = 1, SLOT_HAND_ROOM = 15,
              SLOT_ICON_X = 23 + SLOT_HAND_ROOM;
constexpr int MENU_TEXT_W = 69;
constexpr int TITLE_FRAME_MAX = 2147483646;
// The number pack's money digits, 8 wide: gold for money held, red for a debt.
constexpr int MONEY_DIGITS = 2, DEBT_DIGITS = 6;

Ptr<pivra::morla::form::FormManagerBase> Forms() {
  return pivra::morla::form::FormManagerBase::GetInstance();
}

Array<int> SystemInts() { return MyFormBase::apdat_->sysSave_->ints; }
Array<String> SystemStrings() { return MyFormBase::apdat_->sysSave_->strs; }

String SoftLabel(int index) { return AppData::softLabels_[index]; }

bool IsTopForm(const MyFormBase& form) {
  const auto forms = Forms();
  return forms && forms->GetTopForm().get() == &form;
}

// A text that shrinks from its size down to 7 until it fits the width.
void DrawFitted(MyFormBase::Graphics& g, const String& text, int x, int y, int color, int size,
                int anchor, int width) {
  SubForm::DrawString_colorAndFontSizeLimit(g, text, x, y, color, size, anchor, width, 7);
}

}  // namespace

TitleForm::TitleForm() : MyFormBase(AppData::FORMID_TITLE) {}

TitleForm::~TitleForm() = default;

// ---- Life cycle

bool TitleForm::Init() {
  MyFormBase::Init();
  udat_ = game::UserData::GetInstance();
  canvas_->DecideKeyState();
  if (resTitle_) resTitle_->Dispose();
  resTitle_ = MakeRef<ResourceManager>();
  // Without its pack the title can show nothing to choose: the failure ends the game, naming the
  // file.
  ext::util::ReadingPackagedFile(
      pivra::morla::io::RecordStore::GetFileName(AppData::RS_RESOURCE, AppData::RSRES_TITLE),
      [this] { resTitle_->Load(AppData::RS_RESOURCE, AppData::RSRES_TITLE, 3); });
  ChangeState(STATE_MENU);
  selMenu_ = MENU_START;
  selectSaveType_ = 1;
  selectSave_ = AppData::Clamp(SystemInts()[AppData::SYSSAVEI_CURRENT_SAVE], 0, 1);
  const auto player = SoundPlayer::GetInstance();
  const int bgm = SystemInts()[AppData::SYSSAVEI_BGM_LEVEL];
  const int se = SystemInts()[AppData::SYSSAVEI_SE_LEVEL];
  player->SetVolume(SoundPlayer::TYPE_BGM, bgm * VOLUME_STEP);
  player->SetMute(SoundPlayer::TYPE_BGM, bgm == 0);
  player->SetVolume(SoundPlayer::TYPE_SE, se * VOLUME_STEP);
  player->SetMute(SoundPlayer::TYPE_SE, se == 0);
  player->ReflectVolumeAndMute();
  apdat_->PlayBgm(AppData::BGM_TITLE);
  STAR = false;
  titleFrame_ = 0;
  POUND_PRESS_CNT = 0;
  Init_newGameParam();
  const int orientation =
      cfg::MyConfig::ADMOB_ENABLE ? 0 : SystemInts()[AppData::SYSSAVEI_SCREEN_ORIENTATION];
  app_->SetOrientation(orientation);
  Init_systemButton();
  canvas_->SetLinearFilterEnable(app_->GetWidth() < 481 || app_->GetHeight() < 481);
  if (apdat_->characterData_ && apdat_->characterData_.Length() > 0) {
    ResetRow(*apdat_->characterData_[0]);
  }
  Init_titleAnimeGuestAll();
  IApplication::SetScreenLimit(true);
  return true;
}

bool TitleForm::Finish() {
  MyFormBase::Finish();
  if (resTitle_) resTitle_->Dispose();
  resTitle_ = nullptr;
  surface::GamePad::versionVisible_ = false;
  IApplication::SetScreenLimit(false);
  return true;
}

void TitleForm::ChangeState(int state) {
  state_ = state;
  const FixedArray<int, 2>& labels = softLabels_[state];
  // Kept as the form's own, so that they come back when a screen pushed over the title, such as
  // the high score, closes. The site's key shows only where the settings give it a site to open.
  SetSoftLabel(SoftLabel(AppData::OfferedSoftLabel(labels[0])),
               SoftLabel(AppData::OfferedSoftLabel(labels[1])));
}

bool TitleForm::ProcessBackKey() {
  if (!pad_ || pad_->GetMode() != surface::GamePad::MODE_FULL) return false;
  // The full pad is the one that can be put away; the back key brings the plain one.
  pad_->SetMode(surface::GamePad::MODE_PLAIN);
  SystemInts()[AppData::SYSSAVEI_PADMODE] = surface::GamePad::MODE_PLAIN;
  return true;
}

bool TitleForm::OnTouchEvent(pivra::morla::surface::TouchEvent& e) {
  using pivra::morla::surface::TouchEvent;
  if (e.component && e.component->id == GameView::ID_TITLEMENU) {
    // A button answers only a press begun while it stood: the click that ends the logo's drop
    // must not press the button that comes up under it.
    if (e.type == TouchEvent::TYPE_DOWN) pressBeforeMenu_ = false;
    if (pressBeforeMenu_) return false;
  }
  if (state_ == STATE_MENU && e.type == pivra::morla::surface::TouchEvent::TYPE_UP && e.component &&
      e.component->id == GameView::ID_RECT &&
      (e.component->value & ~0xFFFF) == GameView::VALUE_PIVRAAD) {
    apdat_->SaveSystem();
    return false;
  }
  return system::form::LanguageForm::OnTouchEvent(std::as_const(e));
}

void TitleForm::SetTouchValue(int type, int value) {
  switch (type & ~0xFFFF) {
    case GameView::VALUE_SELECT: selectSaveType_ = value; return;
    case GameView::VALUE_SELMENU: selMenu_ = value; return;
    default: MyFormBase::SetTouchValue(type, value);
  }
}

// ---- The crowd

Vector<Ptr<data::CharacterData>> TitleForm::Get_randomFindCharaDataList() {
  work_charaDataList.Clear();
  const auto& rows = apdat_->characterData_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    const Ref<data::CharacterData>& row = rows[i];
    if (!row || !row->Is_guestData()) continue;
    if (apdat_->Is_findChara(row->id_) || row->Check(data::CharacterData::FLAG_TITLE_DRAWOK)) {
      work_charaDataList.Add(row.get());
    }
  }
  return work_charaDataList;
}

void TitleForm::Set_titleAnime_guestAction(int& action, int& time) {
  action = game::GameUtil::GetAryRateIndex2(TITLEANIME_GUESTANIME_RATE);
  time = game::GameUtil::RateConvert(game::GameUtil::Random(100), 0, 99, 30, 60, true);
}

void TitleForm::Init_titleAnimeGuestAll() {
  titleAnimeGuestInfoList_.Clear();
  const Vector<Ptr<data::CharacterData>> found = Get_randomFindCharaDataList();
  // Without a guest that may be shown the ring has no crowd.
  if (found.Size() == 0) return;
  for (const FixedArray<int, 3>& info : TITLEANIME_GUESTINFO) {
    Array<int> person{info[0], info[1], 0, 0, 0, info[2], 0, 0};
    person[TITLEANIME_GUEST_DATAID] = found[game::GameUtil::Random(found.Size())]->id_;
    if (game::GameUtil::Random(100) <= 14) {
      Set_titleAnime_guestAction(person[TITLEANIME_GUEST_ACTION],
                                 person[TITLEANIME_GUEST_STATETIME]);
    }
    titleAnimeGuestInfoList_.Add(person);
  }
}

void TitleForm::Update_titleAnimeGuest() {
  for (int i = 0; i < titleAnimeGuestInfoList_.Size(); i++) {
    const Array<int> person = titleAnimeGuestInfoList_[i];
    person[TITLEANIME_GUEST_STATECNT]++;
    if (person[TITLEANIME_GUEST_STATE] == TITLEANIME_GUESTSTATE_NORMAL) {
      if (game::GameUtil::Random(10000) <= 119) {
        person[TITLEANIME_GUEST_STATE] = TITLEANIME_GUESTSTATE_ACTION;
        person[TITLEANIME_GUEST_STATECNT] = 0;
        Set_titleAnime_guestAction(person[TITLEANIME_GUEST_ACTION],
                                   person[TITLEANIME_GUEST_STATETIME]);
      }
    } else if (person[TITLEANIME_GUEST_STATECNT] >= person[TITLEANIME_GUEST_STATETIME]) {
      person[TITLEANIME_GUEST_STATE] = 0;
      person[TITLEANIME_GUEST_STATECNT] = 0;
      person[TITLEANIME_GUEST_ACTION] = 0;
    }
  }
}

// ---- Update

FixedArray<String, 2> TitleForm::Get_titleMenuStrs() { return {LT("スタート"), LT("ハイスコア")}; }

bool TitleForm::Update() {
  MyFormBase::Update();
  NotePressStart();
  titleFrame_ = std::min(titleFrame_ + 1, TITLE_FRAME_MAX);
  frame_ = frame_ >= 2147483647 ? 1 : frame_ + 1;
  Update_titleAnimeGuest();
  // One read of the select key serves both the animation skip and the menu.
  const bool select = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
  if (titleFrame_ < title_anime[2]) {
    if (!select) return true;
    titleFrame_ = title_anime[2];
  }
  if (canvas_->CheckKeyState(Canvas::KEY_POUND)) {
    if (++POUND_PRESS_CNT > POUND_HOLD_FRAMES) STAR = true;
  } else {
    POUND_PRESS_CNT = 0;
  }
  if (state_ == STATE_MENU) {
    UpdateMenu(select);
  } else {
    UpdateSaveSlot(select);
  }
  return true;
}

void TitleForm::NotePressStart() {
  // A press reaches the regions only in the touch pass after the update, so the devices tell here
  // whether the picture the press was made on, the last one drawn, showed the buttons.
  namespace context = pivra::morla::ui::context;
  const platform::Input& devices = context::Devices();
  bool held = devices.GetMouseButton(0);
  for (const platform::Touch& finger : devices.Touches()) {
    held = held || (finger.phase != platform::TouchPhase::Ended &&
                    finger.phase != platform::TouchPhase::Canceled);
  }
  if (held && !pointerHeld_) pressBeforeMenu_ = titleFrame_ < title_anime[1];
  pointerHeld_ = held;
}

void TitleForm::UpdateMenu(bool select) {
  const int stops = pivra::morla::util::Language::IsLanguageSwitch() ? 3 : 2;
  if (selMenu_ >= stops) selMenu_ = MENU_START;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) selMenu_ = (selMenu_ + stops - 1) % stops;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) selMenu_ = (selMenu_ + 1) % stops;
  if (AppData::IsSiteKeyOffered() && apdat_->IsPushSoftLabel(AppData::SOFT_SITE)) {
    system::OpenWebPage(pivra::common::cfg::Config::URL_SITE);
  }
  if (select) {
    if (selMenu_ == MENU_LANGUAGE) {
      formMan_->Push(MakeRef<system::form::LanguageForm>());
    } else if (selMenu_ == MENU_START) {
      // A game is chosen next, whose town draws from the prebuilt atlases: their pictures are
      // decoded meanwhile.
      pivra::morla::ui::ImageAtlasManager::GetInstance()->DecodeAhead();
      ChangeState(STATE_SAVESLOT);
      SelectSuspendedRow();
    } else {
      formMan_->Push(RefTo(this), MakeRef<RankForm>());
    }
    return;
  }
  if (STAR && canvas_->CheckKeyPulse(Canvas::KEY_1)) {
    AppData::currentSaveSlot_ = selectSave_;
    apdat_->SendSaveData(
        LT("送信SYSTEM:<0>").Replace("<0>", SystemStrings()[AppData::SYSSAVES_ERROR].OrEmpty()),
        AppData::SENDTYPE_SYSTEM_AND_SLOT);
  }
}

int TitleForm::SelectedDate() const {
  const int base =
      selectSaveType_ == 0 ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE;
  return SystemInts()[base + selectSave_];
}

void TitleForm::SelectSuspendedRow() {
  // A game left in the town waits in its slot's automatic save: the panel offers it first, so that
  // reading on with select resumes it rather than starting a new game over it.
  selectSaveType_ = SystemInts()[AppData::SYSSAVEI_AUTO1_DATE + selectSave_] == -1 ? 1 : 0;
}

void TitleForm::UpdateSaveSlot(bool select) {
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas_->CheckKeyRepeat(Canvas::KEY_USER1) ||
      canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT) || canvas_->CheckKeyRepeat(Canvas::KEY_USER2)) {
    selectSave_ = 1 - selectSave_;
    SelectSuspendedRow();
  }
  if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    selectSaveType_ = 1 - selectSaveType_;
  }
  if (selectSaveType_ == 0 && SystemInts()[AppData::SYSSAVEI_AUTO1_DATE + selectSave_] == -1) {
    selectSaveType_ = 1;
  }
  if (dialog_) return TakeAnswer();
  if (select) return OpenSelectedSlot();
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) ChangeState(STATE_MENU);
}

void TitleForm::TakeAnswer() {
  const Ref<SubForm> dialog = dialog_;
  dialog_ = nullptr;
  const int answer = dialog->result_;
  if (dialog->dialogId_ == DIALOG_SAVEMENU) {
    surface::GamePad::versionVisible_ = true;
    if (answer == 0) ContinueGame();
    if (answer == 1) NewGame(true);
    if (answer == 2) DeleteSelectedEntry();
  } else if (dialog->dialogId_ == DIALOG_CHCONTINUE) {
    if (answer == 0) {
      Use_continueGameData();
    } else {
      Set_useContinueGameData(false);
    }
    NewGame(false);
  }
}

// The entry leaves the panel; the record itself stays in the store. A failed write puts the date
// back, so the panel goes on showing what the store still says.
void TitleForm::DeleteSelectedEntry() {
  const int slot =
      (selectSaveType_ == 0 ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE) +
      selectSave_;
  const Array<int> ints = SystemInts();
  const int date = ints[slot];
  const int number = AppData::GameRecordNumber(selectSave_, selectSaveType_ == 0);
  ints[slot] = -1;
  apdat_->HideSlotEntry(number, true);
  try {
    apdat_->WriteSystem();
  } catch (const Exception& error) {
    Log::Error("TitleForm: the slot entry could not be deleted", error);
    ints[slot] = date;
    apdat_->HideSlotEntry(number, false);
  }
}

void TitleForm::OpenSelectedSlot() {
  if (SelectedDate() == -1) return NewGame(true);
  if (selectSaveType_ == 0) return ContinueGame();
  const auto menu = form::Menus::OpenSaveMenu(selectSave_);
  menu->dialogId_ = DIALOG_SAVEMENU;
  dialog_ = menu;
  // In a wide window the record's Continue, New game and Delete plates reach down to the corner
  // where the pad writes the version; the version waits until the choice is made.
  surface::GamePad::versionVisible_ = false;
  formMan_->Push(RefTo(this), menu);
}

void TitleForm::ContinueGame() {
  if (SelectedDate() == -1) {
    apdat_->Push(SubForm::Make_dialog(LT("セーブデータがありません"), "", 0));
    return;
  }
  canvas_->SetSoftLabel(SoftLabel(AppData::SOFT_NONE), SoftLabel(AppData::SOFT_NONE));
  try {
    apdat_->LoadGame(selectSave_, selectSaveType_ == 0);
    formMan_->ChangeCurrentForm(apdat_->frmGame_);
  } catch (const Exception& error) {
    // The hub has put back the game that was running, or none.
    Log::Error("TitleForm.ContinueGame", error);
    ChangeState(STATE_SAVESLOT);
    apdat_->Push(SubForm::Make_dialog(LT("ロードに失敗しました"), "", 0));
  }
}

void TitleForm::NewGame(bool chContinue) {
  if (chContinue && apdat_->Is_ending() && !isUse_continueGameData_) {
    const Ref<SubForm> question = SubForm::MakeDialog(LT("引き継ぎデータを<br>利用しますか"),
                                                      LT("はい") + "\t" + LT("いいえ"), 2);
    if (question) question->dialogId_ = DIALOG_CHCONTINUE;
    dialog_ = question;
    if (question) formMan_->Push(RefTo(this), question);
    return;
  }
  newGame_form = MakeRef<SubForm>(SubForm::TYPE_NEWGAME);
  formMan_->Push(RefTo(this), newGame_form);
}

// ---- Drawing

void TitleForm::SmartBeginPaint(Graphics& g) {
  g.FillRect(0, 0, view_->GetGameWidth(), view_->GetGameHeight(), SKY);
}

void TitleForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const int w = view_->GetGameWidth(), h = view_->GetGameHeight();
  const int ox = g.GetOriginX(), oy = g.GetOriginY();
  try {
    g.FillRect(0, 0, w, h, BLACK);
    DrawScene(g, w, h);
    g.SetOrigin((w - 240) / 2, 0);
    DrawLogo(g, h);
    if (titleFrame_ >= title_anime[1]) {
      if (state_ == STATE_MENU) DrawMenu(g, h);
      if (STAR) g.DrawString("☆", 2, 16, Graphics::ANCHOR_DEFAULT, RED);
      const auto top = Forms()->GetTopForm();
      auto* sub = dynamic_cast<SubForm*>(top.get());
      if (state_ == STATE_SAVESLOT && (IsTopForm(*this) || (sub && sub->IsMenu()))) {
        g.SetOrigin((w - 240) / 2, (h - 240) / 2);
        Draw_saveSlot(g);
      }
    }
    g.SetOrigin(ox, oy);
    if (IsTopForm(*this) && state_ == STATE_MENU && titleFrame_ >= title_anime[1]) {
      system::form::LanguageForm::DrawButton(
          g, [] { Forms()->ChangeCurrentForm(AppData::GetInstance()->frmBoot_); },
          Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, selMenu_ == MENU_LANGUAGE);
    }
  } catch (const Exception& error) {
    Log::Error("TitleForm.Draw", error);
  }
  g.SetOrigin(ox, oy);
}

void TitleForm::DrawScene(Graphics& g, int w, int h) {
  if (!resTitle_) return;
  const Ref<pivra::morla::ui::Image> back = resTitle_->GetImage(RESTITLE_IMG_BACK01);
  if (!back) return;
  const int bw = back->GetWidth(), bh = back->GetHeight();
  const int left = w / 2 - bw / 2;
  const int top = std::min(h / 2 - bh / 2, h - bh + 50);
  g.DrawImage(back.get(), left, top);
  for (int i = 0; i < 2; i++) {
    game::UserData::Draw_subWindowChara_newVer(g, left + FIGURE_X + FIGURE_STEP * i, top + FIGURE_Y,
                                               data::ActionData::data_stance, frame_, i, 1 + i, 0);
  }
  g.DrawImage(resTitle_->GetImage(RESTITLE_IMG_TITLE_BACK02).get(), left + 237, top + 240);
  const int cx = left + bw / 2, cy = top + bh / 2;
  for (int i = 0; i < titleAnimeGuestInfoList_.Size(); i++) {
    Draw_titleGuest(g, cx, cy, titleAnimeGuestInfoList_[i]);
  }
  g.DrawImage(resTitle_->GetImage(RESTITLE_IMG_BACK03).get(), left, top);
}

void TitleForm::Draw_titleGuest(Graphics& g, int ox, int oy, const Array<int>& person) {
  const int x = ox + person[TITLEANIME_GUEST_PX] * 2, y = oy + person[TITLEANIME_GUEST_PY] * 2;
  g.FillArc(x - 8, y - 3, 16, 6, 0, 360, 0x60000000);
  const int action = person[TITLEANIME_GUEST_ACTION];
  const Ptr<data::CharaSebSetData> set = action == 1   ? data::CharaSebSetData::data_cheer
                                         : action == 2 ? data::CharaSebSetData::data_voice
                                                       : data::CharaSebSetData::data_walk;
  const float scale = g.GetScale();
  g.Scale(scale * 2);
  game::UserData::Draw_chara_fromData(g, x / 2, y / 2, person[TITLEANIME_GUEST_DATAID], set,
                                      person[TITLEANIME_GUEST_DIRECT], action == 0 ? 0 : frame_);
  g.Scale(scale);
}

void TitleForm::DrawLogo(Graphics& g, int h) {
  if (titleFrame_ < title_anime[0] || !resTitle_) return;
  const Ref<pivra::morla::ui::Image> logo = resTitle_->GetImage(RESTITLE_IMG_TITLELOGO);
  const int logoH = logo ? logo->GetHeight() : 0;
  const int d = std::max(h - static_cast<int>(h / 342.0f * 157) - logoH / 2 - 181, -179);
  int y = d + game::GameUtil::RateConvert(titleFrame_, title_anime[0], title_anime[1] - 1, 0, 181,
                                          true);
  if (titleFrame_ >= title_anime[2]) {
    const int step = (titleFrame_ - title_anime[2]) % LOGO_HOP_PERIOD;
    if (step >= 1 && step <= 11) y -= LOGO_HOP[step];
  }
  // Half the scale halves the origin too: doubled, it keeps the logo over the middle of a screen
  // wider than the title's own 240 pixels.
  const float scale = g.GetScale();
  g.Scale(scale / 2);
  g.PushOrigin(g.GetOriginX() * 2, g.GetOriginY() * 2, false);
  resTitle_->DrawSeb(g, 120 * 2, y * 2, RESTITLE_SEB_TITLELOGO, 0);
  g.PopOrigin();
  g.Scale(scale);
  if (titleFrame_ < title_anime[1]) {
    // During the drop a tap anywhere ends the animation.
    GameView::AddTouch(g, GameView::ID_DLGCMD, -g.GetOriginX(), 0, view_->GetGameWidth(),
                       view_->GetGameHeight());
  }
}

void TitleForm::DrawMenu(Graphics& g, int h) {
  if (!Jp() && !En()) {
    const String title = cfg::MyConfig::Get_appliName();
    g.PushFont(9);
    const int tw = std::max(g.StringWidth(title) + 8, 80);
    g.FillRect(120 - tw / 2, h / 2 - 8, tw, 16, 0x60000000);
    g.DrawString(title, 120, h / 2, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, WHITE);
    g.PopFont();
  }
  const FixedArray<String, 2> items = Get_titleMenuStrs();
  for (int i = 0; i < 2; i++) {
    const bool selected = i == selMenu_;
    const int y = h - 88 + 35 * i;
    const Ref<pivra::morla::ui::Image> button =
        resTitle_->GetImage(selected ? RESTITLE_IMG_TITLE_BUTTON01 : RESTITLE_IMG_TITLE_BUTTON02);
    const int bw = button ? button->GetWidth() : 80, bh = button ? button->GetHeight() : 26;
    GameView::AddTouch(g, GameView::ID_TITLEMENU, button, 120 - bw / 2, y - bh / 2, 0, 0, bw, bh,
                       i);
    const int under = selected ? DARK_RED : BLACK, over = selected ? WHITE : WHITE;
    DrawFitted(g, items[i], 120, y + 1, under, 10,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, MENU_TEXT_W);
    DrawFitted(g, items[i], 120, y, selected ? over : WHITE, 10,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, MENU_TEXT_W);
    if (selected) {
      const int mask = apdat_->Get_maskColorIndex();
      resTitle_->DrawSeb(g, 65, y, RESTITLE_SEB_ICON_MASK, mask);
      resTitle_->DrawSeb(g, 155, y, RESTITLE_SEB_ICON_MASK, mask);
    }
  }
}

void TitleForm::Draw_saveSlot(Graphics& g) {
  apdat_->Draw_window_wrestling(g, SLOT_WINDOW_W, SLOT_WINDOW_H,
                                LT("セーブスロット <0>/2", String::Of(selectSave_ + 1)),
                                RESWRESTLINGCOM_IMG_WINDOW, 0);
  if (IsTopForm(*this))
    SubForm::Draw_titleBarArrow_static(g, SLOT_WINDOW_W, SLOT_WINDOW_H, *this, update_, nullptr);
  const String heading = selectSaveType_ == 1 ? LT("セーブデータを読込") : LT("中断データから再開");
  DrawFitted(g, heading, 121, 60, AppData::COLOR_YELLOW_BACKRED | 0xFF000000, 11,
             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, 102);
  DrawSlotRow(g, 0, 78);
  DrawSlotRow(g, 1, 134);
  // The hint asks for the click that starts the chosen record. While the record's Continue, New
  // game and Delete stand open the choice is theirs, and in an upright window their plates cover
  // the hint's line but for its first words.
  if (IsTopForm(*this)) {
    DrawFitted(g, LT("クリックかキーでゲームスタート"), 120, 187, WHITE, 10,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, 184);
  }
}

void TitleForm::DrawSlotRow(Graphics& g, int row, int y) {
  const bool isAuto = row == 0;
  const int date =
      SystemInts()[(isAuto ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE) +
                   selectSave_];
  const bool selected = selectSaveType_ == row;
  g.FillRect(SLOT_ROW_X, y, 204, 44, FRAME_GREY);
  g.FillRect(SLOT_ROW_X + SLOT_ROW_BORDER, y + 2, 200, 40, selected ? ROW_SELECTED : WHITE);
  if (!isAuto || date != -1) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, 19, y + 1, 201, 41, GameView::VALUE_SELECT + row);
  }
  g.FillRect(SLOT_ICON_X, y + 5, 22, 34, ICON_BORDER);
  g.FillRect(SLOT_ICON_X + 1, y + 6, 20, 32, isAuto ? ICON_AUTO : ICON_MANUAL);
  const FixedArray<int, 6>& icon = IMG_SL[isAuto ? 1 : 0];
  if (apdat_->resCom_) {
    g.DrawImage(apdat_->resCom_->GetImage(RESCOM_IMG_SLOT_ICONS).get(), SLOT_ICON_X + 3 + icon[0],
                y + 13 + icon[1], icon[2], icon[3], icon[4], icon[5]);
    if (selected && IsTopForm(*this)) {
      // The hand points at the row from inside the row's border, clear of the row's icon. Its
      // last column, the tip's shadow, is the sprite's, width - reach - 1 past its point.
      const auto finger = apdat_->resCom_->seb[RESCOM_SEB_FINGER_RIGHT]->GetSprite(0, 0);
      const int reach = -finger.X();
      const int clearOfIcon = SLOT_ICON_X - (finger.W() - reach);
      const int inside = SLOT_ROW_X + SLOT_ROW_BORDER + SLOT_HAND_CLEAR + reach;
      apdat_->resCom_->DrawSeb(g, std::max(14, std::min(inside, clearOfIcon)), y + 22,
                               RESCOM_SEB_FINGER_RIGHT, frame_ / 4 % 2);
    }
  }
  if (date == -1) {
    DrawFitted(g, isAuto ? LT("中断データなし") : LT("空きスロット"), 132 + SLOT_HAND_ROOM / 2,
               y + 22, BLACK, 12, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
               142 - SLOT_HAND_ROOM);
    return;
  }
  const Array<String> strs = SystemStrings();
  const String name =
      strs[(isAuto ? AppData::SYSSAVES_AUTO1_NAME : AppData::SYSSAVES_SAVE1_NAME) + selectSave_];
  const String money =
      strs[(isAuto ? AppData::SYSSAVES_AUTO1_MONEY : AppData::SYSSAVES_SAVE1_MONEY) + selectSave_];
  g.FillRect(47 + SLOT_HAND_ROOM, y + 2, 170 - SLOT_HAND_ROOM, 21, PALE_GREY);
  DrawFitted(g, name, 132 + SLOT_HAND_ROOM / 2, y + 12, AppData::COLOR_BLUE | 0xFF000000, 11,
             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, 160 - SLOT_HAND_ROOM);
  const int year = date / 10000, month = date / 100 % 100;
  // Japanese lines the numbers up in two-character columns; other languages read them as words.
  const int digits = Jp() ? 2 : 0;
  const String when = LT("<0>年<1>月", Format(year + 1, digits) + "\t" + Format(month + 1, digits));
  DrawFitted(g, when, 52 + SLOT_HAND_ROOM, y + 33, BLACK, 10,
             Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, 80);
  int64_t value = 0;
  try {
    value = money ? std::stoll(money.Utf8()) : 0;
  } catch (const std::exception&) {
    value = 0;  // a money text that is not a number shows as nothing owned
  }
  if (value < 0) {
    apdat_->Draw_minusMoney2(g, 214, y + 28, -value, DEBT_DIGITS, Graphics::ANCHOR_RIGHT);
  } else {
    apdat_->Draw_money2(g, 214, y + 28, value, MONEY_DIGITS, Graphics::ANCHOR_RIGHT, 0);
  }
}

}  // namespace quilmar::form
