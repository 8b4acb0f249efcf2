#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}
namespace quilmar::data {
class ActionData;
class CharaSebSetData;
class CharacterData;
class DevelItemData;
class TagData;
}  // namespace quilmar::data

namespace quilmar::game {

class Tenant;
class TournamentRound;

// The state of one play: the promotion, its calendar, money records and collections.
class UserData {
 public:
  static Ptr<UserData> GetInstance();

  void NewGame(bool isGameStart);
  void Setting();
  void Serialize(java::io::OutputStream& os);
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  int Get_extendIndex();
  // The town's extension tiles need nothing after a map load.
  void Proc_updateExtendMapchip() {}
  String Get_userOrganizationName(int index, int kind);
  void RecordAddMoney(int64_t add, int recordId);
  void RecordSubMoney(int64_t sub, int recordId);
  void Change_qualityDrawLow();
  void Reflect_continueGameData(bool preview);
  void Proc_openGameElement(int openGameType);
  // Empties the list of facilities.
  void Clear_tenantList();
  int Get_cameraScalePinch();
  void Set_cameraScalePinch(int value);
  int Get_paramValue(int index);
  void Set_paramValue(int index, int value);

  // ---- What the event scripts and popups call

  // Queues a popularity gain with the start wait of its source.
  void Add_townPopularPoint_regist(int add, int effect, int fromId);
  // Runs the town-popularity event of kind row[1] with value row[2].
  void Proc_townPopularEvent(const Array<int>& row);
  // Opens a menu entry once and marks it new.
  void Open_menu(int menuId, bool drawNew, bool drawPopUp);
  void Set_fadeOutImgPattern(int pattern);
  void Off_gameFlag(int bits);
  static constexpr int GAMEFLAG_CLOSE_WAIT = 256;
  static constexpr int GAMEFLAG_IS_MATCHFORM = 1024;
  static constexpr int GAMEFLAG_EXIST_PRACTICERING_RECRUIT = 2048;
  // The temporary record {x offset, z offset, width, depth} of a collision shape.
  Array<int> GetCollisionData(int recordIndex, int shapeId) {
    (void)recordIndex;
    (void)shapeId;
    NotBuilt("UserData::GetCollisionData");
    return Array<int>(4);
  }
  bool Check_gameFlag(int bits) {
    (void)bits;
    NotBuilt("UserData::Check_gameFlag");
    return false;
  }
  // Extending to a step that exists updates the map and starts the town's extension state.
  void Proc_extend(int index);
  void Proc_guestAppearFirstEvent();
  // The current tournament round, or none.
  Ptr<TournamentRound> Get_nowTournamentRound();
  // The organization index stored for the current event.
  int Get_eventValue();
  bool Is_matchEntryState(int state);
  bool Is_matchDay(int addWeek);
  // Popularity waiting to be registered.
  int storePopuarPointStock_ = 0;

  // The form view and the game view of the match screen while a match is shown, else of the town.
  void Set_formViewInfo(int& /*x*/, int& /*y*/, int& /*w*/, int& /*h*/, int& /*gameViewW*/,
                        int& /*gameViewH*/) {
    NotBuilt("UserData::Set_formViewInfo");
  }

  // Some item of the kind (cooking goods when isBuyCook) is in stock, on sale and not yet seen.
  bool IsExist_shopSeeItem(bool isBuyCook, int costType);
  bool IsExist_shopSeeTenant();

  static constexpr int PARAMI_CAMERASCALE_GAMEFORM = 215;

  // ---- What the master-data rows read and call

  static constexpr int PARAMI_MAX = 278;
  static constexpr int PARAMI_EVENTFLAG = 1;
  static constexpr int PARAMI_ACTBUILD_NUM = 3;
  static constexpr int PARAMI_PRESIDENT_GENDER = 6;
  static constexpr int PARAMI_BUILD_ANIMALOBJNUM = 115;
  static constexpr int PARAMI_MONTHSELL_TOP = 128;
  static constexpr int PARAMI_NUM_SNSGOOD = 132;
  static constexpr int PARAMI_YEAR_SNSGOOD_NUM = 140;
  static constexpr int PARAMI_MATCH_WINNUM = 225;
  static constexpr int PARAMI_MATCH_LOSENUM = 226;
  static constexpr int PARAMI_ASEVENTNUM = 230;
  static constexpr int PARAMI_TOWN_RANK = 232;
  static constexpr int PARAMI_MATCHVOLTAGE_MAX = 247;
  static constexpr int PARAMI_LEARNTYPE_NUM = 248;
  static constexpr int PARAMI_CONFIG_NOTDRAWMASK = 276;
  static constexpr int EVENTFLG_EXTEND = 16;
  static constexpr int MENUOPENID_04_TRADE = 4;
  static constexpr int COSTTYPE_RP_TRAINING = 0;
  static constexpr int COSTTYPE_RP_ACTIVITY = 1;
  static constexpr int COSTTYPE_MONEY = 2;
  static constexpr int COSTTYPE_POLTANMEDAL = 3;
  static constexpr int MPOTP_MAX = 17;

  // The person row of an id, or none outside the table.
  static Ptr<data::CharacterData> Get_playerData(int id);
  int Get_townRank() const { return paramI_[PARAMI_TOWN_RANK]; }
  int Get_monthSellTop() const { return paramI_[PARAMI_MONTHSELL_TOP]; }
  bool Check_eventFlg(int id) const { return (paramI_[PARAMI_EVENTFLAG] & id) != 0; }
  bool Is_matchForm();
  bool CheckPay_costType_value(int costType, int value, bool actEvent, bool pay, int recordId);
  void Regist_effectBtmBar(int wait, int add);
  void Regist_bonusReport(int type, int dataId, const Array<int>& paramsAry);
  void Count_testLogParam(int testLogId, int add);
  void Set_appearCnt_chara(int value);
  int Get_trainingCharaDataId(int index);
  void Set_trainingCharaDataId(int index, int id);
  Ptr<data::CharacterData> Get_matchEntry_charaData(int index);
  void Set_matchEntry_charaDataId(int index, Ptr<data::CharacterData> charaData);
  bool Is_menuOpenFlag(int menuOpenId, bool checkNew);
  void Add_researchPoint(int researchId, int add);
  // A cost of a kind in number sprite set `seb`, with its currency mark.
  void Draw_costType_value(pivra::morla::ui::Graphics& /*g*/, int /*costType*/, int /*value*/,
                           int /*x*/, int /*y*/, int /*seb*/, int /*anchor*/) {
    NotBuilt("UserData::Draw_costType_value");
  }
  Vector<Ptr<data::DevelItemData>> Get_develItemList_cook(int develId);
  int Get_ticketPrice();
  int Get_btmBarAy(int type);
  static void Draw_chara_fromData(pivra::morla::ui::Graphics& g, int x, int y, int dataId,
                                  Ptr<data::CharaSebSetData> seb, int direction, int flags);
  // An own wrestler in an action pose at a point.
  static void Draw_subWindowChara_newVer(pivra::morla::ui::Graphics& g, int x, int y,
                                         Ptr<data::ActionData> action, int animeIndex,
                                         int wrestlerId, int direction, int flags);
  static void Set_drawSubWindowCharaParam(Ptr<data::CharacterData> charaData, int x, int y,
                                          int direction, int option, int persona);
  static void Draw_subWindowChara(pivra::morla::ui::Graphics& g, int num);
  // The sub-window drawing of an image set of five entries.
  static void Draw_subWindowChara_images(pivra::morla::ui::Graphics& g, int x, int y,
                                         const Array<int>& images, int direction, int option);
  static void Draw_meter(pivra::morla::ui::Graphics& g, int ox, int oy, int meterId,
                         const Array<int>& meterValues);
  // The icon of a research-point kind.
  static void Draw_researchPointIcon(pivra::morla::ui::Graphics& g, int ox, int oy, int researchId);
  static void Draw_coinIcon(pivra::morla::ui::Graphics& g, int ox, int oy);

  int townPopuarPoint_ = 10;
  // Frames of the bottom bar's slide-in so far; a new sub-screen sets it to 6, shown at once.
  static inline int drawAbleBtmBarCnt = 0;
  // Raised by the pad each frame while its select button is held; screens hurry on it.
  static inline bool PAD_KEY_SELECT_ON = false;
  // Set when a popularity bonus is reached, until the windows queued before it have closed.
  bool townPopularBarLock_ = false;
  // The placed facilities in placement order.
  Vector<Ref<Tenant>> tenantList_;
  // The promotion's wrestlers in joining order.
  Vector<Ptr<data::CharacterData>> memberPlayerDataList_;
  // Queued bonus reports of ten ints: {kind, 0, person id, five parameters, 0, 0}.
  Vector<Array<int>> bonusReportList_;
  // Development knowledge: slot k + 1 holds element k.
  Array<int> mpotParam_{Array<int>(MPOTP_MAX)};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  // ---- What the facility, rival, training and world objects call

  static constexpr int PARAMI_TENANTNUM_COOKTENANT = 198;
  static constexpr int PARAMI_TENANTNUM_COOKTABLE = 199;
  static constexpr int PARAMI_TENANTNUM_TABLE = 200;
  static constexpr int PARAMI_TENANTNUM_REGI = 201;
  static constexpr int PARAMI_TENANTNUM_SHELF = 202;
  static constexpr int PARAMI_MATCHINFO_ISTOURNAMENTMATCH = 256;
  static constexpr int PARAMI_MATCHINFO_ISTOURNAMENTVICTORY = 257;
  static constexpr int PARAMI_EVENT_VALUE = 274;

  // The name of a point currency, translated.
  static String RESEARCHP_NAME(int /*researchPointId*/) {
    NotBuilt("UserData::RESEARCHP_NAME");
    return "";
  }
  void Set_eventValue(int value) { paramI_[PARAMI_EVENT_VALUE] = value; }
  int Get_eventValue() const { return paramI_[PARAMI_EVENT_VALUE]; }
  bool Is_tournamentMatchEntry() {
    NotBuilt("UserData::Is_tournamentMatchEntry");
    return false;
  }
  int Get_matchEntryCharaNum() {
    NotBuilt("UserData::Get_matchEntryCharaNum");
    return 0;
  }
  Ptr<data::CharacterData> Get_matchEntry_enemy_charaData(int /*index*/) {
    NotBuilt("UserData::Get_matchEntry_enemy_charaData");
    return nullptr;
  }
  int Get_matchVoltage() {
    NotBuilt("UserData::Get_matchVoltage");
    return 0;
  }
  int Get_organizationPopularEva() {
    NotBuilt("UserData::Get_organizationPopularEva");
    return 0;
  }
  void Set_popularBonusOverMax(int& /*itemId*/, int& /*count*/) {
    NotBuilt("UserData::Set_popularBonusOverMax");
  }
  void Add_townPopularPoint_regist(int /*add*/, bool /*effect*/, int /*source*/) {
    NotBuilt("UserData::Add_townPopularPoint_regist");
  }
  int Get_timeDayLightAlpha(int /*lightId*/) {
    NotBuilt("UserData::Get_timeDayLightAlpha");
    return 255;
  }

  // The player's own tag teams, in the order they were made.
  Vector<Ref<data::TagData>> userTagDataList_;

 private:
  static inline Ref<UserData> instance_;
};

}  // namespace quilmar::game
