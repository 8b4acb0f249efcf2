// The menu tree: the main menu's tabs down the left edge (2), the sub-menus of plates beside the
// chosen tab (3 to 7), and the title's three-entry save menu (16). An entry opens a sub-menu, or
// opens the screen that does the job and closes every menu.
#include "game/subscreens/menus/Menus.h"

#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/client/ServiceHosts.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/RankForm.h"
#include "game/screens/TitleForm.h"
#include "game/services/OnlineForm.h"
#include "game/services/migration/MigrationForm.h"
#include "game/services/system/WebPage.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/Reach.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/RankUp.h"
#include "game/subscreens/shop/Devel.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "slots/common.h"
#include "slots/common_number2.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using game::UserData;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int MENU_STATE_ON = 1;
constexpr int SAVEMENU_CONTINUE = 0, SAVEMENU_NEWGAME = 1, SAVEMENU_DELETE = 2;
// The main column slides in from this far left over its first frames.
constexpr int MENU_SLIDE = 42, MENU_SLIDE_FRAMES = 3;
// How far the usable-items badge stands above its place on the plate's top corner.
constexpr int BADGE_RISE = 5;
// The badge's figures: white, on the badge's red.
constexpr int NUMBER_BADGE = 18;
// The room a sub-menu label takes inside its plate and where its middle stands: short of the
// plate's right end, and a column clear of the chosen plate's arrow, whose outline ends at the
// plate's tenth column.
constexpr int SUB_LABEL_ROOM = 62, SUB_LABEL_X = 42;
// The glove beside the lit plate: its tip, and how far it reaches right and below it.
constexpr int SUB_GLOVE_X = 83, SUB_GLOVE_Y = 11, SUB_GLOVE_W = 15, SUB_GLOVE_BELOW = 10;
// The rows kept between such a glove and the popularity panel's frame below it.
constexpr int SUB_GLOVE_GAP = 3;
// How far below the slot panel's middle the save menu's plates begin: the manual record's row
// starts 14 pixels below it, its name bar ends 23 pixels further down, and a plate's picture
// shows from its third row, so the plates cover the record's money whole and leave its name.
constexpr int SAVE_MENU_DROP = 35;
// Where the slot panel's record rows end on the right.
constexpr int SAVE_PANEL_RIGHT = 224;
// How far right of a plate's left edge the glove beside the chosen plate ends.
constexpr int PLATE_GLOVE_END = 99;

// The icon frame and offsets of a tab, upright and wide.
struct TabIcon {
  int frame, dxWide, dyWide, dx, dy;
};
// How far each icon frame's ink reaches from the frame's left edge, outline included, in the rows
// beside the label: the wrestler's shoulders, below it, reach two further than his face. Counted
// from the shoulders, "Wrestlers" had no room at the least size and ran to the tab's outline.
constexpr FixedArray<int, 6> TAB_ICON_INK_RIGHT{25, 25, 22, 26, 25, 25};
TabIcon IconOf(int id) {
  switch (id) {
    case Menus::MENU_MATCH: return {0, 2, -3, 0, -1};
    case Menus::MENU_BUILD: return {1, 1, -3, -1, -1};
    case Menus::MENU_PLAYER: return {2, 2, -3, 0, 0};
    case Menus::MENU_INFO: return {4, 2, -3, 0, 0};
    case Menus::MENU_MANAGE: return {3, 2, -4, 0, -1};
    default: return {5, 2, -4, 0, -1};
  }
}

SubForm& Sub(const Ref<pivra::morla::form::FormBase>& form) { return static_cast<SubForm&>(*form); }

int ViewWidth() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameWidth() : 240;
}
int ViewHeight() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}
// The left inset of the view's safe area.
int SafeLeft() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetBezellessSafeArea().Left : 0;
}

bool Open(int menuOpenId) { return SubForm::udat_->Is_menuOpenFlag(menuOpenId, false); }
bool IsNewOf(int menuOpenId) { return SubForm::udat_->Is_menuOpenFlag(menuOpenId, true); }
void ClearNew(int menuOpenId) { SubForm::udat_->Off_menuOpenFlag(menuOpenId, true); }

void AddMenu(SubForm& f, int menuId, int state) {
  const int n = f.menus_ ? f.menus_.Length() : 0;
  Array<Array<int>> grown(n + 1);
  for (int i = 0; i < n; i++) grown[i] = f.menus_[i];
  grown[n] = Array<int>{menuId, state};
  f.menus_ = grown;
}

void AddSubMenu(SubForm& f, int menuId, int state) {
  const int n = f.subMenus_ ? f.subMenus_.Length() : 0;
  Array<Array<int>> grown(n + 1);
  for (int i = 0; i < n; i++) grown[i] = f.subMenus_[i];
  grown[n] = Array<int>{menuId, state};
  f.subMenus_ = grown;
}

bool IsMenuType27(int type) { return type >= SubForm::TYPE_MAIN_MENU && type <= 7; }

void AddExit(SubForm& f) {
  if (cfg::MyConfig::DEBUG_CMD) {
    AddSubMenu(f, Menus::MENU_TITLE, MENU_STATE_ON);
    AddSubMenu(f, Menus::MENU_DEBUG, MENU_STATE_ON);
  } else {
    AddSubMenu(f, Menus::MENU_EXIT, MENU_STATE_ON);
  }
}

void Init_type_menuCommand(SubForm& f) {
  f.menus_ = Array<Array<int>>(0);
  f.subMenus_ = Array<Array<int>>(0);
  f.frame2_ = 0;
  const auto& udat = *f.udat_;
  const bool match = f.udat_->Is_matchForm();
  if (f.type_ != SubForm::TYPE_SAVE_MENU) {
    if (!match) {
      f.udat_->SetIsExistBuildNew();
      if (Open(UserData::MENUOPENID_10_MATCH)) AddMenu(f, Menus::MENU_MATCH, MENU_STATE_ON);
      for (int id : {Menus::MENU_BUILD, Menus::MENU_PLAYER, Menus::MENU_MANAGE, Menus::MENU_INFO,
                     Menus::MENU_SYSTEM}) {
        AddMenu(f, id, MENU_STATE_ON);
      }
    } else {
      AddMenu(f, Menus::MENU_SYSTEM_MATCH, MENU_STATE_ON);
    }
  }
  (void)udat;
  switch (f.type_) {
    case SubForm::TYPE_CHARA_MENU:
      AddSubMenu(f, Menus::MENU_CHARA_ITEM, MENU_STATE_ON);
      if (Open(UserData::MENUOPENID_01_TRAINING)) {
        AddSubMenu(f, Menus::MENU_CHARA_TRAINING, MENU_STATE_ON);
      }
      AddSubMenu(f, Menus::MENU_CHARA_TYPE, MENU_STATE_ON);
      AddSubMenu(f, Menus::MENU_CHARA_PLACTICEPOLICY, MENU_STATE_ON);
      break;
    case SubForm::TYPE_MANAGE_MENU:
      AddSubMenu(f, Menus::MENU_MANAGE_ACTIVITY, MENU_STATE_ON);
      if (Open(UserData::MENUOPENID_06_DEVEL)) {
        AddSubMenu(f, Menus::MENU_MANAGE_DEVEL, MENU_STATE_ON);
      }
      if (Open(UserData::MENUOPENID_04_TRADE)) {
        AddSubMenu(f, Menus::MENU_MANAGE_TRADE, MENU_STATE_ON);
      }
      if (Open(UserData::MENUOPENID_03_SHOP)) AddSubMenu(f, Menus::MENU_MANAGE_SHOP, MENU_STATE_ON);
      if (Open(UserData::MENUOPENID_02_RANKUP)) {
        AddSubMenu(f, Menus::MENU_MANAGE_RANKUP, MENU_STATE_ON);
      }
      break;
    case SubForm::TYPE_INFO_MENU:
      for (int id : {Menus::MENU_INFO_TOWN, Menus::MENU_INFO_INCOME, Menus::MENU_INFO_MEMBERLIST,
                     Menus::MENU_INFO_TENANT_LIST, Menus::MENU_INFO_COLLECTION}) {
        AddSubMenu(f, id, MENU_STATE_ON);
      }
      break;
    case SubForm::TYPE_SYSTEM_MENU:
      if (!match) AddSubMenu(f, Menus::MENU_SAVE, MENU_STATE_ON);
      for (int id : {Menus::MENU_CONFIG, Menus::MENU_TUTORIAL, Menus::MENU_RANKING}) {
        AddSubMenu(f, id, MENU_STATE_ON);
      }
      if (pivra::morla::system::ServiceHosts::IsServiceSet()) {
        AddSubMenu(f, Menus::MENU_ONLINE, MENU_STATE_ON);
        if (!match) AddSubMenu(f, Menus::MENU_MIGRATION, MENU_STATE_ON);
      }
      AddExit(f);
      break;
    case SubForm::TYPE_SYSTEM_MENU_MATCH:
      AddSubMenu(f, Menus::MENU_CONFIG, MENU_STATE_ON);
      AddSubMenu(f, Menus::MENU_TUTORIAL, MENU_STATE_ON);
      AddExit(f);
      if (cfg::MyConfig::DEBUG_CMD) {
        for (int id : {Menus::MENU_DEBUG_WIN, Menus::MENU_DEBUG_LOSE, Menus::MENU_DEBUG_DRAW}) {
          AddSubMenu(f, id, MENU_STATE_ON);
        }
      }
      break;
    case SubForm::TYPE_SAVE_MENU:
      for (int id : {Menus::MENU_CONTINUE, Menus::MENU_NEWGAME, Menus::MENU_DELETE}) {
        AddSubMenu(f, id, MENU_STATE_ON);
      }
      break;
    default: break;
  }
}

// One frame of menu input: the entry chosen, or none.
Array<int> FrameMenu(SubForm& f, int backResult) {
  FormManagerBase::GetInstance()->DrawAllForms();
  const bool main = f.type_ == SubForm::TYPE_MAIN_MENU;
  const bool tree = IsMenuType27(f.type_);
  const Array<Array<int>> entries = main ? f.menus_ : f.subMenus_;
  int& row = main ? f.select_ : f.select2_;
  const int n = entries ? entries.Length() : 0;
  if (n > 0) {
    if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
      row = Mod(row + n - 1, n);
    } else if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      row = Mod(row + 1, n);
    } else if (f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
               (tree && f.canvas_->CheckKeyPulse(KeyBits::KEY_RIGHT))) {
      return entries[AppData::Clamp(row, 0, n - 1)];
    }
  }
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU) ||
      (tree && f.canvas_->CheckKeyPulse(KeyBits::KEY_LEFT))) {
    f.result_ = backResult;
    FormManagerBase::GetInstance()->Pop(nullptr);
  } else if (AppData::IsSiteKeyOffered() && f.apdat_->IsPushSoftLabel(AppData::SOFT_SITE)) {
    system::OpenWebPage(pivra::common::cfg::Config::URL_SITE);
  }
  return nullptr;
}

// Opens the screen of an entry above the menus and closes every menu. The screen that a menu's
// entry opens answers the player's press, though the menu that took the press closes with it: his
// next click is his own at once, on the screen's keys as on its window.
void OpenAndClose(SubForm& f, const Ref<pivra::morla::form::FormBase>& screen) {
  f.apdat_->Push(screen);
  f.apdat_->RemoveAllMenuForms();
  FormManager::GetInstance()->TakeNextWindowAsAnswer();
}

void RunEventOnce(SubForm& f, int id) {
  if (!f.apdat_->CheckAlreadyEvent(id)) f.apdat_->ExecEvent(id, nullptr, nullptr, -1, -1, 0, -1);
}

// The main menu that chooses its row at its next update.
Weak<SubForm> rowToChoose;

void Update_type_menuCommand(SubForm& f) {
  Array<int> entry;
  if (rowToChoose.Lock().get() == &f) {
    rowToChoose = nullptr;
    FormManager::GetInstance()->TakeNextWindowAsAnswer();
    FormManagerBase::GetInstance()->DrawAllForms();
    if (f.menus_ && f.menus_.Length() > 0)
      entry = f.menus_[AppData::Clamp(f.select_, 0, f.menus_.Length() - 1)];
  } else {
    entry = FrameMenu(f, -1);
  }
  if (!entry) return;
  const int id = entry[0];
  switch (id) {
    case Menus::MENU_MATCH:
      ClearNew(UserData::MENUOPENID_10_MATCH);
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_TOP));
    case Menus::MENU_BUILD: return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2));
    case Menus::MENU_PLAYER:
    case Menus::MENU_MANAGE:
    case Menus::MENU_INFO:
    case Menus::MENU_SYSTEM:
    case Menus::MENU_SYSTEM_MATCH: {
      const int type = SubForm::TYPE_CHARA_MENU + (id - Menus::MENU_PLAYER);
      auto sub = MakeRef<SubForm>(type, 0, 0);
      sub->select_ = f.select_;
      f.Push(sub);
      // The tab's entries answer its press: the click he makes next is his first on them.
      FormManager::GetInstance()->TakeNextWindowAsAnswer();
      return;
    }
    default: f.apdat_->RemoveAllMenuForms(); return;
  }
}

// The system menu's exit question, answered after the dialog has closed.
void TakeExitAnswer(SubForm& f) {
  const int answer = Sub(f.dialog_).result_;
  f.dialog_ = nullptr;
  if (answer != 0) return;
  if (f.apdat_->frmGame_) f.apdat_->frmGame_->Save_beforeQuit();
  FormManagerBase::GetInstance()->RemoveAllForms();
}

void AskExit(SubForm& f) {
  f.dialog_ = SubForm::Make_dialog(SubForm::LT("ゲームを終了します"),
                                   SubForm::LT("はい") + "\t" + SubForm::LT("いいえ"), 1);
  f.Push(f.dialog_);
}

// The developer's match endings close every menu over the match.
void EndMatchForDebug(SubForm& f, int winTeamId) {
  game::MatchManager::GetInstance()->Debug_matchEnd(winTeamId);
  f.apdat_->RemoveAllMenuForms();
}

void ChooseSubMenu(SubForm& f, int id) {
  auto& hub = *f.apdat_;
  switch (id) {
    case Menus::MENU_CHARA_ITEM:
      ClearNew(UserData::MENUOPENID_05_ITEM);
      return OpenAndClose(f, CharaList::Open(CharaList::PROCTYPE_CHARALIST_USEITEM));
    case Menus::MENU_CHARA_TRAINING:
      ClearNew(UserData::MENUOPENID_01_TRAINING);
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP));
    case Menus::MENU_CHARA_TYPE:
      RunEventOnce(f, rows::EVENT_HINT_TYPES);
      return OpenAndClose(f, CharaList::Open(CharaList::PROCTYPE_CHARALIST_TYPELIST));
    case Menus::MENU_CHARA_PLACTICEPOLICY:
      RunEventOnce(f, rows::EVENT_HINT_PRACTICE_POLICY);
      return OpenAndClose(f, CharaList::Open(CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY));
    case Menus::MENU_MANAGE_ACTIVITY:
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT));
    case Menus::MENU_MANAGE_DEVEL: {
      RunEventOnce(f, rows::EVENT_HINT_DEVELOPMENT);
      ClearNew(UserData::MENUOPENID_06_DEVEL);
      Vector<Ptr<data::MagicPotRecipeData>> recipes;
      Devel::Create_magicPot2_recipeList(recipes);
      if (recipes.Size() > 0) return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_MAGICPOT2_TOP));
      hub.ExecEvent(rows::EVENT_NO_RECIPE, nullptr, nullptr, -1, -1, 0, -1);
      f.Pop();
      return;
    }
    case Menus::MENU_MANAGE_TRADE:
      ClearNew(UserData::MENUOPENID_04_TRADE);
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP));
    case Menus::MENU_MANAGE_SHOP:
      ClearNew(UserData::MENUOPENID_03_SHOP);
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TOP));
    case Menus::MENU_MANAGE_RANKUP:
      ClearNew(UserData::MENUOPENID_02_RANKUP);
      return OpenAndClose(f, RankUp::OpenRequest(false));
    case Menus::MENU_INFO_TOWN: return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_INFO_TOWN2));
    case Menus::MENU_INFO_INCOME:
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_INFO_INCOME));
    case Menus::MENU_INFO_MEMBERLIST:
      return OpenAndClose(f, CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU));
    case Menus::MENU_INFO_TENANT_LIST:
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_INFO_TENANT));
    case Menus::MENU_INFO_COLLECTION:
      return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_COLLECTION));
    case Menus::MENU_SAVE: return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_SAVE));
    case Menus::MENU_CONFIG: return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_CONFIG));
    case Menus::MENU_TUTORIAL: return OpenAndClose(f, MakeRef<SubForm>(SubForm::TYPE_MANUAL));
    case Menus::MENU_RANKING: return OpenAndClose(f, MakeRef<RankForm>());
    case Menus::MENU_MIGRATION:
      return OpenAndClose(f, system::form::MigrationForm::CreateMigration());
    case Menus::MENU_ONLINE: return OpenAndClose(f, MakeRef<system::form::OnlineForm>());
    case Menus::MENU_EXIT: return AskExit(f);
    case Menus::MENU_TITLE:
      FormManagerBase::GetInstance()->ChangeCurrentForm(hub.frmTitle_);
      return;
    case Menus::MENU_DEBUG: f.udat_->Proc_openGameElement(0); return;
    case Menus::MENU_DEBUG_WIN: return EndMatchForDebug(f, 0);
    case Menus::MENU_DEBUG_LOSE: return EndMatchForDebug(f, 1);
    case Menus::MENU_DEBUG_DRAW:
      return EndMatchForDebug(f, game::MatchManager::DEBUG_MATCHEND_TIMEUP);
    default: hub.RemoveAllMenuForms(); return;
  }
}

// The save menu's questions: "はい" closes the menu with the choice, anything else keeps it.
void TakeSaveMenuAnswer(SubForm& f) {
  const int answer = Sub(f.dialog_).result_;
  f.dialog_ = nullptr;
  if (answer == 0) f.Pop();
}

void AskSaveMenu(SubForm& f, int result, const char* question) {
  f.result_ = result;
  f.dialog_ = SubForm::Make_dialog(SubForm::LT(question),
                                   SubForm::LT("はい") + "\t" + SubForm::LT("いいえ"), 1);
  f.Push(f.dialog_);
}

void Update_menuCommands(SubForm& f) {
  if (f.dialog_) {
    return f.type_ == SubForm::TYPE_SAVE_MENU ? TakeSaveMenuAnswer(f) : TakeExitAnswer(f);
  }
  const Array<int> entry = FrameMenu(f, -1);
  if (!entry) return;
  const int id = entry[0];
  if (f.type_ != SubForm::TYPE_SAVE_MENU) return ChooseSubMenu(f, id);
  switch (id) {
    case Menus::MENU_CONTINUE:
      f.result_ = SAVEMENU_CONTINUE;
      f.Pop();
      return;
    case Menus::MENU_NEWGAME:
      return AskSaveMenu(f, SAVEMENU_NEWGAME, "今のセーブデータに<br>上書きされます");
    case Menus::MENU_DELETE:
      return AskSaveMenu(f, SAVEMENU_DELETE, "今のセーブデータは<br>消えてしまいます");
    default: return;
  }
}

// ---- Drawing

bool IsTopForm(SubForm& f) { return f.apdat_->IsTopForm(&f); }

int MainMenuTop(SubForm& f) { return f.Get_menuFormOffsetY() + f.Get_mainMenuIconAy(); }

bool MainTabIsNew(SubForm& f, int id) {
  using data::OrganizationData;
  const auto& udat = *f.udat_;
  switch (id) {
    case Menus::MENU_MATCH:
      return (IsNewOf(UserData::MENUOPENID_10_MATCH) || OrganizationData::Is_existNew()) &&
             !f.udat_->Is_matchEntryState(1);
    case Menus::MENU_BUILD: return data::TenantData::Is_existNew();
    case Menus::MENU_PLAYER:
      return IsNewOf(UserData::MENUOPENID_05_ITEM) || IsNewOf(UserData::MENUOPENID_01_TRAINING) ||
             (Open(UserData::MENUOPENID_01_TRAINING) && data::TrainingData::IsExistNew());
    case Menus::MENU_MANAGE: {
      const bool shop = Open(UserData::MENUOPENID_03_SHOP) && IsNewOf(UserData::MENUOPENID_03_SHOP);
      const bool devel =
          !udat.Is_develState(1) &&
          (IsNewOf(UserData::MENUOPENID_06_DEVEL) ||
           (Open(UserData::MENUOPENID_06_DEVEL) && data::MagicPotRecipeData::Is_existNewMark()));
      return IsNewOf(UserData::MENUOPENID_02_RANKUP) || IsNewOf(UserData::MENUOPENID_04_TRADE) ||
             data::ClubActivityData::Is_existNewMark() || shop || devel;
    }
    case Menus::MENU_INFO: return data::CharacterData::Is_existNew();
    default: return false;
  }
}

bool SubPlateIsNew(SubForm& f, int id) {
  switch (id) {
    case Menus::MENU_MANAGE_ACTIVITY: return data::ClubActivityData::Is_existNewMark();
    case Menus::MENU_MANAGE_DEVEL:
      return !f.udat_->Is_develState(1) && (IsNewOf(UserData::MENUOPENID_06_DEVEL) ||
                                            data::MagicPotRecipeData::Is_existNewMark());
    case Menus::MENU_MANAGE_TRADE: return IsNewOf(UserData::MENUOPENID_04_TRADE);
    case Menus::MENU_MANAGE_RANKUP: return IsNewOf(UserData::MENUOPENID_02_RANKUP);
    case Menus::MENU_CHARA_ITEM: return IsNewOf(UserData::MENUOPENID_05_ITEM);
    case Menus::MENU_MANAGE_SHOP: return IsNewOf(UserData::MENUOPENID_03_SHOP);
    case Menus::MENU_CHARA_TRAINING:
      return IsNewOf(UserData::MENUOPENID_01_TRAINING) || data::TrainingData::IsExistNew();
    case Menus::MENU_INFO_MEMBERLIST: return data::CharacterData::Is_existNew();
    default: return false;
  }
}

// The part of a tab that its label may fill, from one pixel past its icon to four before the tab's
// shown right edge, whose outline is its last column but one: two columns of the plate stay clear
// between the label's end and the outline.
struct LabelRoom {
  int left, right;
};
LabelRoom LabelRoomOf(int id, bool wide, bool selected) {
  const TabIcon icon = IconOf(id);
  const int shown = selected ? (wide ? 73 : 65) : (wide ? 65 : 58);
  return {1 + (wide ? icon.dxWide : icon.dx) + TAB_ICON_INK_RIGHT[icon.frame] + 1, shown - 4};
}

// One size for every label of the column: the largest from 12 down at which each fits its tab,
// so that a long label does not shrink alone. 7 at the least.
int MainLabelSize(SubForm& f, Graphics& g, bool wide) {
  int size = 12;
  const int n = f.menus_ ? f.menus_.Length() : 0;
  for (int i = 0; i < n; i++) {
    const int id = f.menus_[i][0];
    const LabelRoom room = LabelRoomOf(id, wide, false);
    const String label = SubForm::LT(Menus::MENU_STR[id]);
    while (size > 7 && SubForm::Get_strLen(g, label, size) > room.right - room.left) size--;
  }
  return size;
}

// A balloon of the town or the ring whose place lies behind a menu's column is left out of the
// picture under it: one standing behind it would show through the gaps between its tabs and
// plates in pieces, and one moved off it would jump as the menu opens. The column is one block,
// from the top of the new marks over its first row to the foot of its last.
constexpr int NEW_MARK_RISE = 6;
void CoverColumn(const Graphics& g, int x, int y, int width, int height) {
  game::BalloonRoom::CoverWindow(g.GetOriginX() + x, g.GetOriginY() + y - NEW_MARK_RISE, width,
                                 height + NEW_MARK_RISE);
}

// The hand that points at the chosen tab or plate stands out past the column, and is part of the
// menu's block all the same: a balloon or a rising gain of the town under it is left out, as under
// the column, rather than shown with the hand over its words. Its block spans every frame of its
// bob.
void DrawMenuHand(SubForm& f, Graphics& g, int x, int y, bool cover) {
  auto& pack = *f.apdat_->resCom_;
  const auto& hand = pack.seb[RESCOM_SEB_FINGER_LEFT];
  if (cover) {
    const FixedArray<int, 4> reach = game::DrawnReach(g, x, y, [&] {
      for (int frame = 0; frame < hand->GetMaxFrame(); frame++) {
        pack.DrawSeb(g, x, y, RESCOM_SEB_FINGER_LEFT, frame);
      }
    });
    game::BalloonRoom::CoverWindow(g.GetOriginX() + x + reach[0], g.GetOriginY() + y + reach[1],
                                   reach[2] - reach[0], reach[3] - reach[1]);
  }
  pack.DrawSeb(g, x, y, RESCOM_SEB_FINGER_LEFT, hand->GetCurFrame());
}

// A tab shows the right-hand part of its picture, `shown` pixels wide, the rest lying past the
// view's left edge. Where the picture is wider than that, as the upright window's are, its own
// rounded left end is drawn at the tab's left in place of the pixels under it, so the tab stands
// whole in its frame rather than cut by the window's edge.
constexpr int TAB_LEFT_END = 6;
void DrawTabRows(Graphics& g, const auto& tab, int x, int y, int shown, int sy, int sh) {
  const int w = tab->GetWidth();
  if (w <= shown || shown <= 2 * TAB_LEFT_END) {
    g.DrawImage(tab, x, y, std::max(0, w - shown), sy, std::min(w, shown), sh);
    return;
  }
  g.DrawImage(tab, x, y, 0, sy, TAB_LEFT_END, sh);
  g.DrawImage(tab, x + TAB_LEFT_END, y, w - shown + TAB_LEFT_END, sy, shown - TAB_LEFT_END, sh);
}
// A picture lower than the tab's `height` is drawn that high by repeating its middle row, so that
// the upright window's chosen tab, a dialog button's plate, stands as high as the others and holds
// its icon, which is taller than the button.
void DrawTabEnd(Graphics& g, const auto& tab, int x, int y, int shown, int height) {
  const int h = tab->GetHeight();
  if (height <= h) {
    DrawTabRows(g, tab, x, y, shown, 0, h);
    return;
  }
  const int middle = h / 2, extra = height - h;
  DrawTabRows(g, tab, x, y, shown, 0, middle);
  for (int k = 0; k < extra; k++) DrawTabRows(g, tab, x, y + middle + k, shown, middle, 1);
  DrawTabRows(g, tab, x, y + middle + extra, shown, middle, h - middle);
}

void DrawMainColumn(SubForm& f, Graphics& g, bool mainTop) {
  auto& pack = *f.apdat_->resWrestlingCom_;
  const bool wide = f.Is_useYokoMenu();
  const int L = SafeLeft(), H = f.Get_mainMenuIconH();
  const int s =
      mainTop ? game::GameUtil::RateConvert(f.frame2_, 0, MENU_SLIDE_FRAMES, -MENU_SLIDE, 0, true)
              : 0;
  const int top = MainMenuTop(f);
  const int n = f.menus_ ? f.menus_.Length() : 0;
  const int labelSize = MainLabelSize(f, g, wide);
  CoverColumn(g, L + s, top, wide ? 73 : 65, n * H);
  for (int i = 0; i < n; i++) {
    const int id = f.menus_[i][0];
    const int yi = top + i * H;
    const bool selected = i == f.select_;
    const int slot =
        selected ? (wide ? RESWRESTLINGCOM_IMG_MENU_TAB_WIDE_SELECTED
                         : RESWRESTLINGCOM_IMG_MENU_TAB_SELECTED)
                 : (wide ? RESWRESTLINGCOM_IMG_MENU_TAB_WIDE : RESWRESTLINGCOM_IMG_MENU_TAB);
    const int shown = selected ? (wide ? 73 : 65) : (wide ? 65 : 58);
    const auto tab = pack.img[slot];
    const int tabH =
        wide ? tab->GetHeight()
             : std::max(tab->GetHeight(), pack.img[RESWRESTLINGCOM_IMG_MENU_TAB]->GetHeight());
    DrawTabEnd(g, tab, L + s, yi, shown, tabH);
    const TabIcon icon = IconOf(id);
    pack.DrawSeb(g, L + s + 1 + (wide ? icon.dxWide : icon.dx),
                 yi + 4 + (wide ? icon.dyWide : icon.dy), RESWRESTLINGCOM_SEB_MENU_ICONS,
                 icon.frame);
    // The label stands centred on its place, moved right only as far as it takes to clear the
    // icon, and left to keep within the tab.
    const LabelRoom room = LabelRoomOf(id, wide, selected);
    const String label = SubForm::LT(Menus::MENU_STR[id]);
    const int half = (SubForm::Get_strLen(g, label, labelSize) + 1) / 2;
    const int place = 38 + (wide ? (selected ? 7 : 3) : (selected ? 2 : 0));
    const int labelX = std::max(room.left + half, std::min(place, room.right - half)) + L + s;
    SubForm::DrawString_colorAndFontSize(
        g, label, labelX, yi + 8 - (wide ? 3 : 0) + (12 - labelSize) / 2,
        selected ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, labelSize, Graphics::ANCHOR_CENTER);
    // The tab whose entries stand open beside it leaves its mark to them: its own would lie over
    // the first entry's end, and theirs tell which one is new.
    const bool isNew = MainTabIsNew(f, id) && (mainTop || !selected);
    if (isNew) {
      // The chosen tab is longer, but in the tall column its hand stands only a little past it:
      // the mark follows the tab's end there no further than keeps it clear of the hand.
      const int chosenShift = wide ? 8 : 2;
      SubForm::Draw_newMark(g, L + s + 45 + (selected ? chosenShift : 0), yi - 1, f.frame2_,
                            Graphics::ANCHOR_LEFT);
    } else if (id == Menus::MENU_MANAGE && f.udat_->Is_develState(1)) {
      pack.DrawSeb(g, L + s + 52, yi - 3, RESWRESTLINGCOM_SEB_DEVEL_BADGE, 1);
      pack.DrawSeb(g, L + s + 54, yi - 1, RESWRESTLINGCOM_SEB_DEVEL_BADGE_DOTS, 1);
    }
    GameView::AddTouch(g, GameView::ID_MAINMENU, L + s - 15, yi, 80, H, 0x20000 + i,
                       TouchOption::Create(TouchOption::FLAG_THROUGH));
    if (mainTop && selected) DrawMenuHand(f, g, L + s + 70 + (wide ? 8 : 0), yi + 12, true);
  }
}

void DrawSubColumn(SubForm& f, Graphics& g) {
  auto& pack = *f.apdat_->resWrestlingCom_;
  const bool wide = f.Is_useYokoMenu();
  const int L = SafeLeft(), H = f.Get_mainMenuIconH();
  const int gw = ViewWidth(), gh = ViewHeight();
  const auto plate =
      pack.img[wide ? RESWRESTLINGCOM_IMG_MENU_PLATE_WIDE : RESWRESTLINGCOM_IMG_MENU_PLATE];
  const int d = plate->GetHeight(), pw = plate->GetWidth();
  const int n = f.subMenus_ ? f.subMenus_.Length() : 0;
  const bool top = IsTopForm(f);
  // The plates' labels share one size, the one that the longest needs to keep a margin inside
  // the plate's ends, so that no entry reads smaller than the others.
  Vector<String> labels;
  for (int i = 0; i < n; i++) labels.Add(SubForm::LT(Menus::MENU_STR[f.subMenus_[i][0]]));
  const int size = SubForm::Get_strFitLen_fontSizeOfAll(g, labels, 10, SUB_LABEL_ROOM, 7);
  for (int i = 0; i < n; i++) {
    const int id = f.subMenus_[i][0];
    int x = 0, yi = 0;
    if (f.type_ == SubForm::TYPE_SAVE_MENU) {
      // The title's slot panel stands centred in a 240-pixel square, which is where this draws.
      // The plates keep clear of the chosen record: beside the panel where the view leaves room
      // for them and the glove, else under the record's name bar at the narrow view's place,
      // over the record's money whole, so the promotion they act on stays readable.
      x = L + Div(5 * gw - 1200, 16) + 135;
      yi = gh + Div(240 - gh, 2) - 120 + d * (i + f.select_);
      if (x < SAVE_PANEL_RIGHT) {
        if (SAVE_PANEL_RIGHT + std::max(pw, PLATE_GLOVE_END) <= Div(gw + 240, 2)) {
          x = SAVE_PANEL_RIGHT;
        } else {
          x = std::min(x, L + 135);
          yi += SAVE_MENU_DROP;
        }
      }
    } else {
      x = L - 15 + Menus::NEXT_MENU_X + (wide ? 6 : 0);
      const int base = f.Get_menuFormOffsetY() + f.Get_mainMenuIconAy() + H * f.select_;
      int over = std::min(gh - (base + n * d + 6), 0);
      // In a tall view the popularity panel stands at the foot on the right, where the glove of
      // a low plate would point over its badge: the plates rise until the lowest glove stands
      // clear above it.
      if (!wide) {
        const FixedArray<int, 4> panel = f.udat_->Get_townPopularPanelBox();
        const int gloveBottom = over + base + (n - 1) * d + SUB_GLOVE_Y + SUB_GLOVE_BELOW;
        const int clear = panel[1] - SUB_GLOVE_GAP;
        if (x + SUB_GLOVE_X + SUB_GLOVE_W > panel[0] && gloveBottom > clear) {
          over = std::max(over - (gloveBottom - clear), -base);
        }
      }
      yi = over + base + i * d;
      // The plates and the room between them and the tabs are one block with the column.
      if (i == 0) CoverColumn(g, L, yi, x + pw - L, n * d);
    }
    const bool lit = i == f.select2_ && top;
    const int slot =
        lit ? (wide ? RESWRESTLINGCOM_IMG_MENU_PLATE_WIDE_SELECTED
                    : RESWRESTLINGCOM_IMG_MENU_PLATE_SELECTED)
            : (wide ? RESWRESTLINGCOM_IMG_MENU_PLATE_WIDE : RESWRESTLINGCOM_IMG_MENU_PLATE);
    g.DrawImage(pack.img[slot], x, yi);
    const String& label = labels[i];
    const bool marked = SubPlateIsNew(f, id);
    // Under a mark the label stands lower on its plate, clear of it.
    const int drop = marked && i > 0 ? 3 : 0;
    SubForm::DrawString_colorAndFontSize(
        g, label, x + SUB_LABEL_X, yi + 5 + drop + (wide ? 1 : 0) + (10 - size) / 2,
        lit ? AppData::COLOR_BLACK : AppData::COLOR_WHITE, size, Graphics::ANCHOR_CENTER);
    // The mark sits on the plate's top edge, high enough to keep clear of a long label; below the
    // first plate it stands on the plate's own top row, off the foot of the plate above, which
    // ends in the row before.
    if (marked) {
      SubForm::Draw_newMark(g, x + 58, yi - (i > 0 ? 0 : 3), f.frame2_, Graphics::ANCHOR_LEFT);
    }
    // Registered through the drawing context, so that a plate drawn beside a screen that moves
    // its origin, as the title does in a wide window, is touched where it is seen.
    GameView::AddTouch(g, GameView::ID_SUBMENU, x, yi, pw, d, 0xF0000 + i, nullptr);
    if (lit) {
      DrawMenuHand(f, g, x + SUB_GLOVE_X, yi + SUB_GLOVE_Y, f.type_ != SubForm::TYPE_SAVE_MENU);
    }
    // The count of usable items is drawn last, over the plate's top corner, raised by half its
    // height so that three digits keep clear of the label's end and of the glove beside it.
    if (id == Menus::MENU_CHARA_ITEM) f.Draw_menuAbleValue(g, x + 86, yi - 23 - BADGE_RISE, id);
  }
}

void Draw_menuStyle(SubForm& f, Graphics& g, int menuDrawType) {
  const auto top = FormManagerBase::GetInstance()->GetTopForm();
  const bool mainTop =
      top && top->GetId() == SubForm::FORMID_SUB && Sub(top).type_ == SubForm::TYPE_MAIN_MENU;
  // The main menu draws its column while it is on top; an open sub-menu draws it beside its own.
  if ((menuDrawType == 0 && mainTop) || menuDrawType == 1) DrawMainColumn(f, g, mainTop);
  if (menuDrawType != 0) DrawSubColumn(f, g);
}

void Draw_type_menuCommand(SubForm& f, Graphics& g) {
  f.Draw_menu(g, 0);
  GameView::AddTouch(GameView::ID_KEYCLICK, KeyBits::KEYID_SOFT2,
                     TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace

void SubForm::Draw_menu(Graphics& g, int menuDrawType) { Draw_menuStyle(*this, g, menuDrawType); }

bool Menus::Is_topSubForm(int type) {
  const auto top = FormManagerBase::GetInstance()->GetTopForm();
  return top && top->GetId() == SubForm::FORMID_SUB && Sub(top).type_ == type;
}

bool SubForm::IsMenuWatchDisp() const { return type_ >= TYPE_MAIN_MENU && type_ <= 7; }

bool SubForm::Is_useYokoMenu() { return ViewWidth() > ViewHeight(); }

int SubForm::Get_mainMenuIconH() {
  auto& pack = *apdat_->resWrestlingCom_;
  return Is_useYokoMenu() ? pack.img[RESWRESTLINGCOM_IMG_MENU_TAB_WIDE_SELECTED]->GetHeight()
                          : pack.img[RESWRESTLINGCOM_IMG_SYSTEM_BUTTON]->GetHeight() + 3;
}

int SubForm::Get_menuFormOffsetY() {
  const bool wide = Is_useYokoMenu();
  const int H = Get_mainMenuIconH();
  return Div(ViewHeight(), 2) + (wide ? -10 : 7) - Div(wide ? 6 * H : 6 * H - 3, 2);
}

int SubForm::Get_mainMenuIconAy() {
  const int H = Get_mainMenuIconH(), gh = ViewHeight();
  return gh - 2 * y_ < 6 * H ? gh - 6 * H - 2 * y_ + 2 : 0;
}

int SubForm::Get_mainMenuIconMa() { return Is_useYokoMenu() ? 0 : 3; }

void SubForm::Draw_menuAbleValue(Graphics& g, int ox, int oy, int menuId) {
  if (menuId != Menus::MENU_CHARA_ITEM) return;
  const int n = data::ItemData::Get_useAbleNum();
  if (n == 0 || udat_->Is_menuOpenFlag(game::UserData::MENUOPENID_05_ITEM, true)) return;
  const int k = String::Of(n).Length();
  const int bw = 6 * k + 7;
  apdat_->Draw_extendImg_yoko(g, apdat_->resWrestlingCom_->img[RESWRESTLINGCOM_IMG_COUNT_BADGE],
                              ox - bw / 2 - 14, oy + 23, bw, 11, 0, 0, 3, 11, 3, 0, 10, 11, 13, 0,
                              3, 11, false);
  apdat_->DrawNumImage2(g, NUMBER_BADGE, n, ox - 14, oy + 25, 1, Graphics::ANCHOR_CENTER);
}

void SubForm::Debug_command() { udat_->Proc_openGameElement(0); }

Ref<SubForm> Menus::OpenSaveMenu(int slot) {
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_SAVE_MENU);
  menu->value1_ = slot;
  return menu;
}

namespace subform {

extern const ScreenOps kMainMenu{Init_type_menuCommand, Draw_type_menuCommand,
                                 Update_type_menuCommand};
extern const ScreenOps kMenu{
    Init_type_menuCommand, [](SubForm& f, Graphics& g) { f.Draw_menu(g, 1); }, Update_menuCommands};
extern const ScreenOps kSaveMenu{
    Init_type_menuCommand, [](SubForm& f, Graphics& g) { f.Draw_menu(g, 2); }, Update_menuCommands};

}  // namespace subform

void Menus::ChooseRowAtNextUpdate(SubForm& mainMenu) { rowToChoose = RefTo(&mainMenu); }

}  // namespace quilmar::form
