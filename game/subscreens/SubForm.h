#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::data {
class ActionData;
class CharacterData;
class ClubActivityData;
class DevelItemData;
class ItemData;
class OrganizationData;
class PressCommentData;
class SurroundAreaData;
class TagData;
class TenantData;
class TrainingData;
class TypeData;
}  // namespace quilmar::data

namespace quilmar::game {
class Tenant;
class TournamentRound;
}  // namespace quilmar::game

namespace quilmar::form {

// A sub-screen: one class for every window over the main screens, chosen by its type.
class SubForm : public MyFormBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;

  static constexpr int FORMID_SUB = 4;
  static constexpr int TYPE_TALK = 0;
  static constexpr int TYPE_DIALOG = 1;
  static constexpr int TYPE_MAIN_MENU = 2;
  static constexpr int TYPE_SAVE = 11;
  static constexpr int TYPE_SAVE_MENU = 16;
  static constexpr int TYPE_NEWGAME = 27;
  static constexpr int TYPE_PRIMATCH_EDIT = 44;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELEARN = 70;
  static constexpr int TYPE_CHARA_INFO_DIRECT = 76;
  static constexpr int TYPE_SHOPPING_TOP = 88;
  static constexpr int TYPE_MAGICPOT2_TOP = 102;
  static constexpr int TYPE_CLEARPOINT2 = 14;
  static constexpr int TYPE_CAMERAMOVE = 23;
  static constexpr int TYPE_APPEAR_NEWCHARA = 24;
  static constexpr int TYPE_GETOBJ_EVENT = 29;
  static constexpr int TYPE_EVENT_GUEST_APPEAR = 30;
  static constexpr int TYPE_FADEIN_IMG = 33;
  static constexpr int TYPE_FADEOUT_IMG = 34;
  static constexpr int TYPE_REVIEW = 38;
  static constexpr int TYPE_AS_RANKUP_TOWN_AUTO = 93;
  static constexpr int TYPE_AS_RANKUP_TOWN_ANIME_NEW = 94;
  static constexpr int TYPE_TOURNAMENT_INFO = 98;
  static constexpr int TYPE_TP_LOCKOFF = 104;
  static constexpr int TYPE_TOURNAMENTJOIN_TERM = 110;
  // Who gives a present.
  static constexpr int ANIME_GETOBJEVENT_CHARATYPE_CHARA = 0,
                       ANIME_GETOBJEVENT_CHARATYPE_CHARACTERS = 1,
                       ANIME_GETOBJEVENT_CHARATYPE_GUEST = 2,
                       ANIME_GETOBJEVENT_CHARATYPE_ASSOCIATION = 3,
                       ANIME_GETOBJEVENT_CHARATYPE_TOWNGUIDE = 4,
                       ANIME_GETOBJEVENT_CHARATYPE_TOVEL = 5,
                       ANIME_GETOBJEVENT_CHARATYPE_SECRETARY_PRESIDENT = 7,
                       ANIME_GETOBJEVENT_CHARATYPE_SURROUNDAREA = 8,
                       ANIME_GETOBJEVENT_CHARATYPE_NPC = 11,
                       ANIME_GETOBJEVENT_CHARATYPE_ORGANIZATION = 13;
  static constexpr int TYPE_CHANGE_BACKDRAW = 36;
  static constexpr int TYPE_REPORT = 37;
  static constexpr int TYPE_CHARA_LIST = 64;
  static constexpr int TYPE_CHARA_ITEM_ANIME = 75;
  static constexpr int TYPE_TOURNAMENT_JOINTERM = 110;

  // Reports of the report window.
  static constexpr int REPORTID_ENEMY_APPEAR = 0;
  static constexpr int REPORTID_ENEMY_APPEAR_TAG = 1;
  static constexpr int REPORTID_ORGANIZATION_APPEAR = 2;
  static constexpr int REPORTID_ORGANIZATION_MATCHFORMAT = 3;
  static constexpr int REPORTID_ORGANIZATION_TOURNAMENT = 4;
  static constexpr int REPORTID_ACTION_LEARN = 6;
  static constexpr int REPORTID_ACTION_AIR_ABLE = 7;
  static constexpr int REPORTID_ATTACKTYPE_LVUP = 8;
  static constexpr int REPORTID_TRAINING_LVUP = 9;
  static constexpr int REPORTID_DEVELITEM = 10;
  static constexpr int REPORTID_ENEMY_TRADEOK = 13;
  static constexpr int REPORTID_FRIENDPOINT_BONUS = 14;

  // The applicant draw's share of 0 to 3 applicants, from the freshest to the stalest activity.
  static constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MIN{70, 15, 10, 5};
  static constexpr FixedArray<int, 4> SCHOOLACTIVITY_RATE_MAX{0, 30, 35, 35};
  // Filled by the applicant draw.
  static inline FixedArray<int, 4> SCHOOLACTIVITY_RATE{};

  explicit SubForm(int type) : MyFormBase(FORMID_SUB), type_(type) {}

  // A dialog with the text and the tab-separated button labels; it closes itself when answered.
  static Ref<SubForm> Make_dialog(const String& /*text*/, const String& /*buttons*/,
                                  int /*defaultSelect*/) {
    NotBuilt("SubForm::Make_dialog");
    return nullptr;
  }

  static Ref<SubForm> MakeDialog(const String& text, const String& buttons, int defaultSelect) {
    return Make_dialog(text, buttons, defaultSelect);
  }
  // The title-bar arrows of a window of any game form.
  static void Draw_titleBarArrow_static(Graphics& /*g*/, int /*windowW*/, int /*windowH*/,
                                        MyFormBase& /*myForm*/, int /*updateCnt*/,
                                        const String& /*titleStr*/) {
    NotBuilt("SubForm::Draw_titleBarArrow_static");
  }

  // Text helpers
  static int Get_strLen(Graphics& /*g*/, const String& /*text*/, int /*size*/) {
    NotBuilt("SubForm::Get_strLen");
    return 0;
  }
  static int Get_strFitLen_fontSize(Graphics& /*g*/, const String& /*text*/, int initFontSize,
                                    int /*termLen*/, int /*minFontSize*/) {
    NotBuilt("SubForm::Get_strFitLen_fontSize");
    return initFontSize;
  }
  static void DrawString_colorAndFontSize(Graphics& /*g*/, const String& /*text*/, int /*x*/,
                                          int /*y*/, int /*color*/, int /*fontSize*/,
                                          int /*anchor*/) {
    NotBuilt("SubForm::DrawString_colorAndFontSize");
  }
  static int DrawString_colorAndFontSizeLimit(Graphics& /*g*/, const String& /*text*/, int /*x*/,
                                              int /*y*/, int /*color*/, int initFontSize,
                                              int /*anchor*/, int /*limitLen*/,
                                              int /*limitFontSize*/) {
    NotBuilt("SubForm::DrawString_colorAndFontSizeLimit");
    return initFontSize;
  }

  // Empties the list and fills it with the activities offered now.
  static void Create_clubActivityList(const Vector<Ptr<data::ClubActivityData>>& /*list*/) {
    NotBuilt("SubForm::Create_clubActivityList");
  }
  // The blinking "new" mark, anchored left, centre (2) or right (4).
  static void Draw_newMark(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*updateCnt*/,
                           int /*anchor*/) {
    NotBuilt("SubForm::Draw_newMark");
  }
  // A speaker figure beside a window.
  static void Draw_windowChara(Graphics& /*g*/, int /*charaId*/, int /*seb*/, int /*x*/,
                               int /*y*/) {
    NotBuilt("SubForm::Draw_windowChara");
  }
  static void Draw_icon(Graphics& /*g*/, int /*x*/, int /*y*/, int /*iconType*/,
                        int /*iconIndex*/) {
    NotBuilt("SubForm::Draw_icon");
  }
  // Tab labels by index.
  static inline const FixedArray<String, 7> CHARADIRECT_NAME{
      "ｱｲﾃﾑを使う", "技を確認",   "ﾀｲﾌﾟ変更",      "名前変更",
      "装備を変更", "作戦を変更", "お気に入りｺﾝﾎﾞ"};
  static inline const FixedArray<String, 4> SHOPTOP_ID_NAME{"アイテムを買う", "ご飯を買う",
                                                            "アイテムを売る", "設備を買う"};
  static void DrawString2_colorAndFontSize(Graphics& /*g*/, const String& /*text*/, int /*x*/,
                                           int /*y*/, int /*color*/, int /*fontSize*/,
                                           int /*anchor*/) {
    NotBuilt("SubForm::DrawString2_colorAndFontSize");
  }
  static void Draw_icon_game01(Graphics& /*g*/, int /*ox*/, int /*oy*/, int /*iconIndex*/,
                               bool /*changeBeltOk*/) {
    NotBuilt("SubForm::Draw_icon_game01");
  }
  // The width of the "HP" label picture.
  // The facility kinds on sale at the promotion's rank.
  static void Create_shopTenantList(const Vector<Ptr<data::TenantData>>& /*list*/) {
    NotBuilt("SubForm::Create_shopTenantList");
  }
  // A window character: an owner figure is id charaImgId + 100.
  static void Draw_windowCharaFrame(Graphics& /*g*/, int /*charaId*/, int /*seb*/,
                                    int /*direction*/, int /*animation*/, int /*x*/, int /*y*/) {
    NotBuilt("SubForm::Draw_windowCharaFrame");
  }
  static int Get_drawStrHpLen() {
    NotBuilt("SubForm::Get_drawStrHpLen");
    return 0;
  }

  // The message windows. Each makes the window; the caller pushes it.
  static Ref<SubForm> MakeTalkForm(int /*talkId*/, const String& /*args*/) {
    NotBuilt("SubForm::MakeTalkForm");
    return nullptr;
  }
  static Ref<SubForm> MakeTalkForm(const String& /*record*/, const String& /*args*/,
                                   int /*charaType*/, const Array<int>& /*speakers*/,
                                   int /*spProcType*/, int /*actionDataId*/) {
    NotBuilt("SubForm::MakeTalkForm");
    return nullptr;
  }
  static Ref<SubForm> MakeNews(int /*newsId*/, const String& /*args*/) {
    NotBuilt("SubForm::MakeNews");
    return nullptr;
  }
  static Ref<SubForm> MakeEvent(const String& /*message*/, const String& /*args*/) {
    NotBuilt("SubForm::MakeEvent");
    return nullptr;
  }
  static Ref<SubForm> MakeWait(int /*frames*/) {
    NotBuilt("SubForm::MakeWait");
    return nullptr;
  }
  // A present scene from {prize type, prize 1, prize 2, giver kind, giver, 0}.
  static Ref<SubForm> Make_getObj_event(int /*type*/, const Array<int>& /*ints*/) {
    NotBuilt("SubForm::Make_getObj_event");
    return nullptr;
  }
  // The shop's items for sale (buy 1) or of the other kind (buy 0), and its facilities.
  static void Create_shopItemList(const Vector<Ptr<data::ItemData>>& /*list*/, int /*buy*/) {
    NotBuilt("SubForm::Create_shopItemList");
  }

  bool IsMenu() {
    NotBuilt("SubForm::IsMenu");
    return false;
  }

  // The new-game screens keep the carried-over name when the face changes.
  static inline bool NGC_CHANGENAME = false;

  int type_ = 0;
  int result_ = 0;
  int64_t touchInvalidTime_ = 0;  // ms time before which touches are ignored
  Array<int> humanCharaIndex_;    // the persons shown
  int wait_ = 0;                  // frames to wait before input
  int dialogId_ = -1;             // the caller's tag of its question
  // Set by the openers and the scripts.
  int humanCharaType_ = 0;
  int humanCharaSpIndex_ = 0;
  int humanCharaActionDataId_ = 0;
  int spProcType_ = 0;
  Ptr<data::TagData> tagData_;
  Ptr<data::OrganizationData> organizationData_;
  Ptr<data::SurroundAreaData> surroundAreaData_;
  int value1_ = 0;
  int value2_ = 0;
  int value3_ = 0;
  int reportId_ = 0;
  Ptr<data::CharacterData> charaData_;
  Ptr<data::ActionData> actionData_;
  Ptr<data::DevelItemData> develItemData;
  int procType_ = 0;
  int procType2_ = 0;
  Ptr<data::ItemData> itemData_;
  // The acting wrestler, beside the target in charaData_.
  Ptr<data::CharacterData> charaData2_;
  Ptr<data::TypeData> typeData_;
  Ptr<data::TrainingData> trainingData_;
  Ptr<game::TournamentRound> tournamentRound_;
  Ptr<data::PressCommentData> pressCommentData_;
  // The facility a screen is about; cut when the sub-screen closes.
  Ref<game::Tenant> tenant_;
};

}  // namespace quilmar::form
