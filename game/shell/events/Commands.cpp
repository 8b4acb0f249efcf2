/*
 * Carries out one row of an event script: cell 0 is the code that picks the action, and the cells
 * after it are its arguments. ExecuteScript first puts the caller's int arguments into a copy of
 * the row, then sends present rows to RunPresentScene and the others through one switch. The
 * actions change state held by the hub and UserData, queue popup messages or push screens. A null
 * result does not mean that nothing was pushed: present scenes, camera moves and several windows
 * are pushed and still give null.
 */
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/lib/Lib.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/Tournament.h"
#include "game/subscreens/messages/EventMessage.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/notices/GetObj.h"
#include "game/subscreens/system/Transitions.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/Camera.h"

namespace quilmar::main {

using data::EventData;
using form::EventMessage;
using form::GetObjEvent;
using form::MyFormBase;
using form::News;
using form::SubForm;
using form::Talk;
using game::UserData;
using pivra::morla::util::StringUtil;

namespace {

constexpr int MONEY_RECORD_SCRIPT = 5;  // the money record's category of script payments
constexpr int MENU_TRADE = 4;
constexpr int POPUP_MONEY = 6, POPUP_TENANT_FOUND = 2, POPUP_NEW_OFFER = 16, POPUP_RECIPE = 24;
// Values for the second cell of an SCR_SUBFORM row. They are not SubForm types; ExecuteScript maps
// each to one.
constexpr int SUBFORMID_CLEARPOINT = 5, SUBFORMID_RANKUP_ANIME = 2;

// A copy of the row in which every placeholder after the code has taken its int argument.
Array<int> Substituted(const Array<int>& row, const Array<int>& argi) {
  // Arrays share their cells when copied, so the clone keeps the stored script intact; without it
  // the first run's arguments would stay in the row for later runs.
  Array<int> copy = row.Clone();
  for (int i = 1; i < copy.Length(); i++) {
    // Placeholders are the values up to SCRIPT_ARG_LAST, and SCRIPT_ARG_BASE + 2 stands for
    // argi[2]. Ordinary arguments must therefore lie above that range. A row with no placeholder
    // never reads argi, which may then be null.
    if (copy[i] > AppDataToolkit::SCRIPT_ARG_LAST) continue;
    // Taken in 64 bits so that subtracting a far negative base cannot overflow.
    const int64_t index = static_cast<int64_t>(copy[i]) - AppDataToolkit::SCRIPT_ARG_BASE;
    if (pivra::common::cfg::Config::DEBUG) {
      if (!argi) {
        ext::util::Lib::ShowDialog(
            "スクリプトの実行に失敗しました。整数引数への参照が null です。");
      } else if (index >= argi.Length()) {
        ext::util::Lib::ShowDialog(MyFormBase::LT(
            "スクリプトの実行に失敗しました。整数引数への参照番号が範囲外です。<0>/<1>",
            String::Of(index) + "\t" + String::Of(argi.Length())));
      }
    }
    copy[i] = argi[static_cast<int>(index)];
  }
  return copy;
}

// {prize type, prize 1, prize 2, giver kind, giver, 0} of a present row, and the scene type.
struct Present {
  // Handed to Make_getObj_event as its scene type; only SCR_BONUSGET_NORMAL uses 1.
  int scene = 0;
  int giverKind = 0;
  // When set, cell 1 of the row names the giver and the prize cells start one place later.
  bool hasGiver = false;
};

// Also serves as the test for a present row: no value sends ExecuteScript on to its switch. A new
// present code needs its case here, and hasGiver has to agree with the layout of its rows.
std::optional<Present> PresentOf(int code) {
  switch (code) {
    case EventData::SCR_BONUSGET_FROM_ASSOCIATION:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION, false};
    case EventData::SCR_BONUSGET_FROM_TOWNGUIDE:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_TOWNGUIDE, false};
    case EventData::SCR_BONUSGET_NORMAL:
      return Present{1, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_SECRETARY_PRESIDENT, false};
    case EventData::SCR_BONUSGET_FROM_TOVEL:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_TOVEL, false};
    case EventData::SCR_BONUSGET_FROM_CHARA:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARA, true};
    case EventData::SCR_BONUSGET_FROM_CHARACTERS:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARACTERS, false};
    case EventData::SCR_BONUSGET_FROM_GUEST:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_GUEST, true};
    case EventData::SCR_BONUSGET_FROM_NPC:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_NPC, true};
    case EventData::SCR_BONUSGET_FROM_SURROUNDAREA:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_SURROUNDAREA, true};
    case EventData::SCR_BONUSGET_FROM_ORGANIZATION:
      return Present{0, GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_ORGANIZATION, true};
    default: return std::nullopt;
  }
}

// A talk between the speakers that the row names, with the talk record's own special handling and
// move.
Ref<SubForm> TalkWithSpeakers(const Array<int>& row, const String& args) {
  // The talk is read here as its raw record of tab-separated cells, since the special handling and
  // the move are passed on separately.
  const String record = AppData::talks_[row[1]];
  const auto cells = StringUtil::Split(record, "\t");
  const int spProcType = java::lang::JInteger::ParseInt(cells[AppData::TALK_INDEX_SPPROCTYPE]);
  const int actionDataId = java::lang::JInteger::ParseInt(cells[AppData::TALK_INDEX_ACTIONDATAID]);
  // Five cells or more name two speakers, four name one, so the row must have at least four.
  const Array<int> speakers = row.Length() >= 5 ? Array<int>{row[3], row[4]} : Array<int>{row[3]};
  return Talk::MakeTalkForm(record, args, row[2], speakers, spProcType, actionDataId);
}

// The text of an event message: the script's own argument, or the string table's lines that the
// row names, each filled with it and parted by tabs.
String EventMessageText(const Array<int>& row, const String& args) {
  if (row.Length() < 3) return args;
  String text = "";
  for (int i = 2; i < row.Length(); i++) {
    if (i > 2) text = text + "\t";
    text = text + StringUtil::Replace(EventData::stringTable_[row[i]], args);
  }
  return text;
}

// Every item on sale or for purchase and every facility of the shop is marked new.
void MarkShopStockNew() {
  for (int buy : {1, 0}) {
    // A fresh list for each of the two passes, so that the second does not go over the items of
    // the first again.
    Vector<Ptr<data::ItemData>> items;
    game::Offers::Create_shopItemList(items, buy);
    for (int i = 0; i < items.Size(); i++) items.ElementAt(i)->On_gameFlag(2);
  }
  Vector<Ptr<data::TenantData>> tenants;
  game::Offers::Create_shopTenantList(tenants);
  for (int i = 0; i < tenants.Size(); i++) tenants.ElementAt(i)->On_gameFlag(2);
}

// A trade offer opens; once the trade menu is open a new offer is announced, and one made again
// is no longer new.
void OfferTrade(AppDataToolkit& hub, data::TradeData& trade, UserData& udat) {
  // Read before ChangeState can alter it, as it tells a first offer (0) from one made again.
  const int before = trade.state_;
  trade.ChangeState(1);
  // While the trade menu is still closed the offer opens silently, with no popup.
  if (udat.Is_menuOpenFlag(MENU_TRADE, false)) {
    if (before != 0) {
      trade.new_ = false;
    } else {
      hub.AddPopupMessage(POPUP_NEW_OFFER, "");
    }
  }
}

}  // namespace

// The screen is returned after it has been pushed, so callers fill in its data, such as
// charaData_, on a screen that is already in place.
Ref<SubForm> AppDataToolkit::PushScreen(int type) {
  auto screen = MakeRef<SubForm>(type);
  Push(screen);
  return screen;
}

Ref<SubForm> AppDataToolkit::RunPresentScene(const Array<int>& row) {
  // Taken without a test, so this may be called only for a row whose code PresentOf knows;
  // ExecuteScript checks that first.
  const auto present = *PresentOf(row[0]);
  const int first = present.hasGiver ? 2 : 1;  // where the prize type stands
  // A row of code, 3, 40 without a giver becomes 3, 40, 0, the giver kind, 0, 0. With giver 9 the
  // row is code, 9, 3, 40 and the fifth cell becomes 9. The second prize is optional and counts as
  // 0 when the row ends before it.
  const Array<int> ints{row[first],
                        row[first + 1],
                        row.Length() > first + 2 ? row[first + 2] : 0,
                        present.giverKind,
                        present.hasGiver ? row[1] : 0,
                        0};
  const auto scene = GetObjEvent::Make_getObj_event(present.scene, ints);
  if (scene) Push(scene);
  return nullptr;
}

Ref<SubForm> AppDataToolkit::ExecuteScript(const Array<int>& original, int /*popup*/,
                                           const String& args, const Array<int>& argi,
                                           const Script& /*script*/) {
  if (!original || original.Length() == 0) return nullptr;
  // Done before any cell is read, so the cases below see plain numbers and need not know about
  // placeholders.
  const Array<int> row = Substituted(original, argi);
  AppData& hub = Hub();
  const auto udat = UserData::GetInstance();
  // Pushes a window that a factory made, and returns it; a factory may make none.
  auto shown = [this](const Ref<SubForm>& screen) {
    if (screen) Push(screen);
    return screen;
  };
  // A report on the organisation orgId.
  auto report = [&hub](int reportId, int orgId) {
    open::Report report;
    report.id = reportId;
    report.organization = hub.organizationData_[orgId];
    return report;
  };

  // The present codes have no case in the switch, so without this test they would fall to its
  // default and do nothing.
  if (PresentOf(row[0])) return RunPresentScene(row);
  switch (row[0]) {
    case EventData::SCR_MONEY:
      if (row[1] < 0) {
        // Widened before the sign is turned, so that even the lowest int can be negated. A row of
        // -300 takes 300 with no popup, while 500 is added and announced.
        hub.Sub_money(-static_cast<int64_t>(row[1]), MONEY_RECORD_SCRIPT);
      } else {
        hub.Add_money(row[1], MONEY_RECORD_SCRIPT);
        AddPopupMessage(POPUP_MONEY, MyFormBase::YEN(MyFormBase::Get_unit(), row[1]));
      }
      return nullptr;
    // The other event gets the same text and int arguments, so placeholders in its rows are filled
    // from the same list.
    case EventData::SCR_EVENT: return ExecEvent(row[1], args, argi, 0, -1, 0, 0);
    case EventData::SCR_TALK: return shown(Talk::MakeTalkForm(row[1], args));
    case EventData::SCR_TALK_CHARA: return shown(TalkWithSpeakers(row, args));
    case EventData::SCR_NEWS: {
      // Two pieces of one sentence. Japanese writes it without a space, and breaks its line where
      // the dialog has to, never before the particle that opens the second piece.
      const String between =
          pivra::morla::util::Language::IsJapaneseStyleTextLayout() ? String("") : String("<br>");
      shown(SubForm::Make_dialog(
          MyFormBase::LT("リング通信") + between + MyFormBase::LT("が発行されました"), "", 0));
      // Pushed after the dialog, and the one returned to the caller.
      return shown(News::MakeNews(row[1], args));
    }
    case EventData::SCR_EVTMSG:
      return shown(EventMessage::MakeEvent(hub.eventMsgs_[row[1]], EventMessageText(row, args)));
    case EventData::SCR_WAIT: return shown(SubForm::MakeWait(row[1]));
    // The cell is a mask, not a bit number: 6 turns on the bits worth 2 and 4 and leaves the
    // others as they were.
    case EventData::SCR_FLAG_ON: hub.save_->ints[AppData::SAVEI_FLAG] |= row[1]; return nullptr;
    case EventData::SCR_FLAG_OFF: hub.save_->ints[AppData::SAVEI_FLAG] &= ~row[1]; return nullptr;
    case EventData::SCR_FIRST_CHARA:
    case EventData::SCR_CONTESTJUDGE_APPEAR:
      // The cursor's tenant is let go before the camera starts to move.
      game::Camera::GetInstance()->cursorTenant_ = nullptr;
      Push(form::CameraMove::Open(form::CameraMove::CAMERAMOVE_TYPE_FIRSTCHARA));
      return nullptr;
    case EventData::SCR_RANKUP: return PushScreen(SubForm::TYPE_AS_RANKUP_TOWN_AUTO);
    case EventData::SCR_TENANT: {
      const auto& tenant = hub.tenantData_[row[1]];
      // Only a tenant still in state 0 is granted, so running the row again after that state has
      // changed adds no further one.
      if (tenant->state_ != 0) return nullptr;
      tenant->Add_haveNum(1);
      // If a popup of this kind is already waiting, the tenant is still added but no second popup
      // joins the queue.
      if (!Cheack_existPopup(POPUP_TENANT_FOUND)) {
        AddPopupMessage(POPUP_TENANT_FOUND, tenant->Get_name(true));
      }
      return nullptr;
    }
    case EventData::SCR_CHARA: hub.characterData_[row[1]]->ChangeState(1); return nullptr;
    case EventData::SCR_TOWNPOPULAR_STOCK:
      udat->Add_townPopularPoint_regist(udat->storePopuarPointStock_, 1, 8);
      // Cleared once it has been handed over, so that the same points are not registered twice.
      udat->storePopuarPointStock_ = 0;
      return nullptr;
    // The cells go in reverse order: the third cell is the first argument.
    case EventData::SCR_TOWNPOPULAR: udat->Regist_effectBtmBar(row[2], row[1]); return nullptr;
    case EventData::SCR_TP_LOCKOFF: return PushScreen(SubForm::TYPE_TP_LOCKOFF);
    case EventData::SCR_TENANT_BONUS:
      (void)hub.tenantData_[row[1]];  // the row must exist
      return nullptr;
    case EventData::SCR_SUBFORM:
      pivra::morla::util::Log::Info("SCR_SUBFORM " + String::Of(row[1]));
      if (row[1] == SUBFORMID_CLEARPOINT) return PushScreen(SubForm::TYPE_CLEARPOINT2);
      if (row[1] == SUBFORMID_RANKUP_ANIME)
        return PushScreen(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW);
      return nullptr;
    case EventData::SCR_TOWNPOPULAR_ACT: udat->Proc_townPopularEvent(row); return nullptr;
    case EventData::SCR_MENU_OPEN: udat->Open_menu(row[1], true, true); return nullptr;
    case EventData::SCR_FADEIN: return PushScreen(SubForm::TYPE_FADEIN_IMG);
    case EventData::SCR_FADEOUT: {
      const auto screen = form::FadeOutImage::Open(row[1]);
      Push(screen);
      return screen;
    }
    case EventData::SCR_FADEOUT_IMGPATTERN: udat->Set_fadeOutImgPattern(row[1]); return nullptr;
    // Returns null although a screen was pushed, unlike the rank-up and fade rows.
    case EventData::SCR_SUBWINDOW_REVIEW: PushScreen(SubForm::TYPE_REVIEW); return nullptr;
    // The first argument picks the kind of research point, 0 here and 1 in the next case.
    case EventData::SCR_RESEARCHP_TOWNPOINT: udat->Add_researchPoint(0, row[1]); return nullptr;
    case EventData::SCR_RESEARCHP_DIAPONIT: udat->Add_researchPoint(1, row[1]); return nullptr;
    case EventData::SCR_MOVE_CAMERA: Push(form::CameraMove::Open(row[1])); return nullptr;
    case EventData::SCR_CHANGEBGM_MAIN: hub.Play_bgmMain(); return nullptr;
    case EventData::SCR_CHECK_WINDOW:
      switch (row[1]) {
        case 0: return PushScreen(SubForm::TYPE_AS_RANKUP_TOWN_AUTO);
        // The stock is marked before the shop screen is made, so the marks are there when it
        // opens.
        case 1: MarkShopStockNew(); return PushScreen(SubForm::TYPE_SHOPPING_TOP);
        case 4: {
          auto screen = PushScreen(SubForm::TYPE_APPEAR_NEWCHARA);
          screen->charaData_ = hub.characterData_[row[2]];
          return screen;
        }
        case 6: {
          // The round comes from the current game state, not from the row.
          const auto screen = form::TournamentInfo::Open(udat->Get_nowTournamentRound(), false);
          Push(screen);
          return screen;
        }
        case 7: {
          auto screen = PushScreen(SubForm::TYPE_TOURNAMENTJOIN_TERM);
          // The organisation is the one in the current event value; the row does not name it.
          screen->organizationData_ = hub.organizationData_[udat->Get_eventValue()];
          return screen;
        }
        default: return nullptr;
      }
    case EventData::SCR_ADD_BUSINESSACTION:
      hub.businessActionData_[row[1]]->ChangeState(1);
      return nullptr;
    case EventData::SCR_ADVERTISEEFF: udat->Regist_effectBtmBar(20, 10); return nullptr;
    case EventData::SCR_SURROUNDAREA_GUEST:
      // The area is set on the screen just pushed, and the caller gets null.
      PushScreen(SubForm::TYPE_EVENT_GUEST_APPEAR)->surroundAreaData_ =
          hub.surroundAreaData_[row[1]];
      return nullptr;
    case EventData::SCR_SUBWINDOW_BACKDRAW: open::OpenBackdrawChange(row[1]); return nullptr;
    case EventData::SCR_FIND_ORGANIZATION:
      open::OpenReport(report(SubForm::REPORTID_ORGANIZATION_APPEAR, row[1]));
      return nullptr;
    case EventData::SCR_FIND_ORGANIZATION_MATCHFORMAT: {
      const int format = row[2];
      // Formats above 9 stand for tournaments, with the real format in the last digit: 13 reports
      // a tournament of format 3, while 7 reports match format 7.
      open::Report found = report(format > 9 ? SubForm::REPORTID_ORGANIZATION_TOURNAMENT
                                             : SubForm::REPORTID_ORGANIZATION_MATCHFORMAT,
                                  row[1]);
      found.value1 = format > 9 ? format % 10 : format;
      open::OpenReport(found);
      return nullptr;
    }
    case EventData::SCR_FIND_ENEMY: {
      open::Report found = report(SubForm::REPORTID_ENEMY_APPEAR, row[1]);
      // Cell 1 is the organisation and cell 2 the opponent, an index into characterData_; the tag
      // case below looks its own up in tagData_.
      found.person = hub.characterData_[row[2]];
      open::OpenReport(found);
      return nullptr;
    }
    case EventData::SCR_FIND_ENEMY_TAG: {
      open::Report found = report(SubForm::REPORTID_ENEMY_APPEAR_TAG, row[1]);
      found.team = hub.tagData_[row[2]];
      open::OpenReport(found);
      return nullptr;
    }
    case EventData::SCR_ADD_TRADE:
      OfferTrade(*this, *hub.tradeData_[row[1]], *udat);
      return nullptr;
    case EventData::SCR_OFFGAMEFLAG_APPEAR1: udat->Off_gameFlag(4); return nullptr;
    // Moves on one step from the current extension, so each run of this row asks for the next one.
    case EventData::SCR_EXTEND: udat->Proc_extend(udat->Get_extendIndex() + 1); return nullptr;
    case EventData::SCR_GUESTAPPEAR_FIRSTEVENT: udat->Proc_guestAppearFirstEvent(); return nullptr;
    case EventData::SCR_RECIPE:
      // The recipe is opened first, then announced by a popup without any text of its own.
      hub.magicPotRecipeData_[row[1]]->ChangeState(1);
      AddPopupMessage(POPUP_RECIPE, "");
      return nullptr;
    default:
      // The codes of other games, and the delay row on its own, do nothing.
      return nullptr;
  }
}

}  // namespace quilmar::main
