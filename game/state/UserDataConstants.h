/*
 * Supplies compile-time numbers and short text tables for the game state; it holds no mutable data
 * and no functions. The values take a few main forms: single bits to be combined in a flag word,
 * ids that pick a table entry by position, slot numbers within small arrays, and plain limits,
 * rates and timings. Ids and tables are tied by order alone, so inserting or reordering an id
 * means moving the matching table entries by hand. The members are static constexpr and therefore
 * implicitly inline, so the header can be included in many source files with no separate
 * definition.
 */
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// The fixed vocabulary of the game state: flag bits, ids, limits and the small constant tables.
struct UserDataConstants {
  // ---- Game flag word (PARAMI_GAMEFLAG)

  static constexpr int GAMEFLAG_NOT_GATEROUTE = 1;
  // Each GAMEFLAG value is a distinct power of two, so flags combine with OR and are tested with
  // AND. For example, this flag with GAMEFLAG_MAP_ALLBLACK gives 2 + 8 = 10, and 10 & 4 is 0, so
  // GAMEFLAG_GUEST_COME_ONLY1 still reads as clear. Comparing the whole word with one flag by
  // equality fails as soon as a second flag is set.
  static constexpr int GAMEFLAG_GUEST_COME = 2;
  static constexpr int GAMEFLAG_GUEST_COME_ONLY1 = 4;
  static constexpr int GAMEFLAG_MAP_ALLBLACK = 8;
  static constexpr int GAMEFLAG_APPEAR_GROUP = 16;
  static constexpr int GAMEFLAG_EXISTGUEST_INZOO = 32;
  static constexpr int GAMEFLAG_APPEAR_FIRSTGUEST = 64;
  static constexpr int GAMEFLAG_NOTUSE_SETTENANTROUTE = 128;
  static constexpr int GAMEFLAG_CLOSE_WAIT = 256;
  static constexpr int GAMEFLAG_ON_HITSTOP = 512;
  static constexpr int GAMEFLAG_IS_MATCHFORM = 1024;
  static constexpr int GAMEFLAG_EXIST_PRACTICERING_RECRUIT = 2048;
  static constexpr int GAMEFLAG_MATCH_BATTLEINFO = 4096;
  static constexpr int GAMEFLAG_MATCH_PRESS_CONFERENCE = 8192;
  static constexpr int GAMEFLAG_START_MONTHWINDOW = 16384;
  static constexpr int GAMEFLAG_FIRSTBUTTON_FALL = 32768;
  static constexpr int GAMEFLAG_FIRSTBUTTON_ESCAPE = 65536;
  static constexpr int GAMEFLAG_MAGICPOTDONE_POPUP = 131072;
  static constexpr int GAMEFLAG_TVIC_POPUP = 262144;
  static constexpr int GAMEFLAG_SEE_EDIT_FAVORCOMBO = 524288;
  // Words of the month's 2:00 mark still to be said: the rival's notice that a quit left open, and
  // the offer to cook, held for a type's news or left open by a quit. Kept with the saved flags,
  // so that a continued game says them at once, not at the next month's mark.
  static constexpr int GAMEFLAG_RIVAL_NOTICES_DUE = 1048576;
  // Bit 21, the highest flag of the word: 2097152 is 1 shifted left by 21. The 22 flags fill bits
  // 0 to 21 with no gap, so a new flag starts at 4194304. Because the word is saved, giving an
  // existing flag another bit would change what an older saved word means.
  static constexpr int GAMEFLAG_COOK_OFFER_DUE = 2097152;

  // ---- Event-done bits (PARAMI_EVENTACTFLAG) and menus (PARAMI_MENUOPENFLAG)

  static constexpr int EVENTFLG_TENANTMOVE = 1;
  static constexpr int EVENTFLG_INITBUILD_ROAD = 2;
  static constexpr int EVENTFLG_INITBUILD_TENANT = 4;
  // The event-done values are bits, like the game flags. They step from 4 to 16, so the bit with
  // value 8 has no name in this group, and the next value cannot be found by counting the names.
  static constexpr int EVENTFLG_EXTEND = 16;
  // The menu values are ids, not masks, unlike the event bits just above them. MENUOPENID_03_SHOP
  // is 3, which has the same bits as ids 1 and 2 together, so using an id directly as a mask would
  // mix up menus. The digits in each name repeat its value.
  static constexpr int MENUOPENID_01_TRAINING = 1;
  static constexpr int MENUOPENID_02_RANKUP = 2;
  static constexpr int MENUOPENID_03_SHOP = 3;
  static constexpr int MENUOPENID_04_TRADE = 4;
  static constexpr int MENUOPENID_05_ITEM = 5;
  static constexpr int MENUOPENID_06_DEVEL = 6;
  // The ids jump from 6 to 10, so a loop over consecutive numbers from the first menu to this one
  // would also pass through 7, 8 and 9, which name no menu here.
  static constexpr int MENUOPENID_10_MATCH = 10;

  // ---- Money categories and point currencies

  static constexpr int RECORD_ID_MATCH = 0;
  static constexpr int RECORD_ID_CHARA = 1;
  static constexpr int RECORD_ID_BUILD = 2;
  static constexpr int RECORD_ID_TENANT = 3;
  static constexpr int RECORD_ID_SHOP = 4;
  static constexpr int RECORD_ID_ELSE = 5;
  // One past the last category, not a category itself. It also sizes RECORD_NAME, so a new
  // category goes in before it, this number rises by one, and the table gains a name at the same
  // position.
  static constexpr int RECORD_ID_MAX = 6;
  // Indexed by RECORD_ID: entry 0 is the match category and entry 5 is the catch-all. Only the
  // order links a name to its id.
  static constexpr FixedArray<const char*, RECORD_ID_MAX> RECORD_NAME{"試合", "選手",  "建設",
                                                                      "施設", "ｼｮｯﾌﾟ", "その他"};
  static constexpr FixedArray<int, 2> RECORD_INCOMELIST{1, 3};
  static constexpr int RESEARCHP_TRAINING = 0;
  static constexpr int RESEARCHP_SATISFY = 1;
  static constexpr int RESEARCHP_MAX = 2;
  // The first two cost types have the same numbers as the two RESEARCHP currencies, 0 and 1, while
  // money and medals follow at 2 and 3. A cost type of 2 or more is therefore outside the range
  // that RESEARCHP_MAX describes and must not be used as a point-currency index.
  static constexpr int COSTTYPE_RP_TRAINING = 0;
  static constexpr int COSTTYPE_RP_ACTIVITY = 1;
  static constexpr int COSTTYPE_MONEY = 2;
  static constexpr int COSTTYPE_POLTANMEDAL = 3;
  static constexpr int USERSTORESALEINFOIDX_POPULAR = 0;
  static constexpr int USERSTORESALEINFOIDX_SALE = 1;

  // ---- Roles and staff tasks

  static constexpr int ROLEID_LEADER = 0;
  static constexpr int ROLEID_EVENTSTAFF = 1;
  static constexpr int ROLEID_TRAINING = 2;
  static constexpr int ROLEID_COOK = 3;
  static constexpr int ROLEID_GUESTSERVICE = 4;
  static constexpr int ROLEID_DEVEL = 5;
  // Having no role is 6, not 0 or a negative number. A role field that is merely zeroed reads as
  // ROLEID_LEADER, so a character without a role has to be given this value explicitly.
  static constexpr int ROLEID_NONE = 6;
  static constexpr int ROLEID_GUEST = 7;
  static constexpr int ROLEID_MAX = 8;
  // Indexed by ROLEID and covering all eight values, including the entries for no role and for
  // guests, so a lookup needs no special case for those two.
  static constexpr FixedArray<const char*, ROLEID_MAX> ROLE_NAME{
      "ﾘｰﾀﾞｰ", "ｲﾍﾞﾝﾄｽﾀｯﾌ", "ﾄﾚｰﾅｰ", "ｼｪﾌ", "店員", "開発", "なし", "お客"};
  // Stops at ROLEID_DEVEL, leaving out ROLEID_NONE (6) and ROLEID_GUEST (7). The entries are
  // written as plain numbers, so they do not follow along if the ROLEID values are renumbered.
  static constexpr FixedArray<int, 6> MENU_ROLE_LIST{0, 1, 2, 3, 4, 5};
  // Clerk tasks have their own numbering. Cooking is 0 here and 0 among the DEVELID values, but
  // the cook role is ROLEID_COOK, 3, so a task number cannot stand in for a role number.
  static constexpr int CLERKTASK_ID_COOK = 0;
  static constexpr int CLERKTASK_ID_REGI = 1;
  static constexpr int CLERKTASK_ID_STOCK = 2;
  static constexpr int CLERKTASK_ID_MAX = 3;

  // ---- Development kinds and the development machine

  static constexpr int DEVELID_COOK = 0;
  static constexpr int DEVELID_GOODS = 1;
  static constexpr int DEVELID_MASK = 2;
  static constexpr int DEVELID_COSTUME = 3;
  static constexpr int DEVELID_MAX = 4;
  // Indexed by DEVELID, with cooking first. This order differs from that of MPOTP_ELEMENTNAME
  // below, so the two tables cannot share an index.
  static constexpr FixedArray<const char*, DEVELID_MAX> DEVELID_NAME{"料理開発", "ｸﾞｯｽﾞ開発",
                                                                     "ﾏｽｸ開発", "衣装開発"};
  static constexpr const char* DEVELMACHINE_NAME = "開発ﾏｼｰﾝ";
  static constexpr int DEVEL_STATE_NONE = 0;
  static constexpr int DEVEL_STATE_DEVEL = 1;
  static constexpr int MPOTP_KNOWLEDGE_OLD = 0;
  // The numbered slots come in runs of four consecutive indexes, as many as MPOTP_ELEMENTNUM: SUM1
  // to SUM4 at 1 to 4, M1 to M4 at 7 to 10, and their ADD slots at 11 to 14. An offset of 2 from
  // the start of each run gives slots 3, 9 and 13. Inserting a slot inside a run would break such
  // base-plus-offset access.
  static constexpr int MPOTP_KNOWLEDGE_SUM1 = 1;
  static constexpr int MPOTP_KNOWLEDGE_SUM2 = 2;
  static constexpr int MPOTP_KNOWLEDGE_SUM3 = 3;
  static constexpr int MPOTP_KNOWLEDGE_SUM4 = 4;
  static constexpr int MPOTP_MATERIAL = 5;
  static constexpr int MPOTP_LOSTMATERIAL = 6;
  static constexpr int MPOTP_M1 = 7;
  static constexpr int MPOTP_M2 = 8;
  static constexpr int MPOTP_M3 = 9;
  static constexpr int MPOTP_M4 = 10;
  static constexpr int MPOTP_M1_ADD = 11;
  static constexpr int MPOTP_M2_ADD = 12;
  static constexpr int MPOTP_M3_ADD = 13;
  static constexpr int MPOTP_M4_ADD = 14;
  static constexpr int MPOTP_POTLV = 15;
  static constexpr int MPOTP_LASTSEE = 16;
  // The number of slots an array needs to hold every MPOTP index: the last one, MPOTP_LASTSEE, is
  // 16, so the length is 17.
  static constexpr int MPOTP_MAX = 17;
  static constexpr int MPOTP_ELEMENTNUM = 4;
  // The order is goods, mask, costume, heel, which is not the DEVELID order. Mask is entry 1 here
  // but DEVELID_MASK is 2, and DEVELID_COOK has no entry at all, so a DEVELID must be converted
  // before it is used as an index.
  static constexpr FixedArray<const char*, MPOTP_ELEMENTNUM> MPOTP_ELEMENTNAME{"ｸﾞｯｽﾞ", "ﾏｽｸ",
                                                                               "ｺｽﾁｭｰﾑ", "ﾋｰﾙ"};
  // Has as many entries as MPOTLV_MAX, with valid indexes 0 to 2. A value equal to MPOTLV_MAX
  // itself, 3, is already past the end of the table.
  static constexpr FixedArray<int, 3> MPOTP_CAPACITY{30, 30, 30};
  static constexpr int MPOTLV_MAX = 3;
  static constexpr int MPPARAM_MAX = 999;

  // ---- Match booking, promotion rank and limits

  static constexpr int MATCHENTRY_STATE_NONE = 0;
  static constexpr int MATCHENTRY_STATE_ENTRY = 1;
  static constexpr int TOWNRANK_MIN = 0;
  static constexpr int TOWNRANK_MAX = 5;
  // In this group a name ending in MAX can be a ceiling on a quantity, unlike RECORD_ID_MAX or
  // ROLEID_MAX, which count entries. 1000 is also the largest entry in EVA_OBJTYPE, so a change of
  // scale has to consider both.
  static constexpr int EVA_MAX = 1000;
  static constexpr int TOWNPOPULARPOINT_MAX = 100;
  static constexpr int TOWNPOINT_MAX = 999;
  static constexpr int TICKET_PRICE_INIT = 100;
  static constexpr int TICKET_PRICE_BONUSADD = 10;
  static constexpr int ASEVENT_SEASON_NUM = 5;
  static constexpr int REVIEW_PRESENT_MONEY = 30000;
  static constexpr int CONTINUEGAMEDATA_SAVEVERSION = 103;

  // ---- Weather and time of day

  static constexpr int WEATHERID_CLEAR_SUNNY = 0;
  static constexpr int WEATHERID_SUNNY = 1;
  static constexpr int WEATHERID_CLOUD = 2;
  static constexpr int WEATHERID_RAIN = 3;
  static constexpr int WEATHERID_HEAVY_RAIN = 4;
  static constexpr int WEATHERID_SNOW = 5;
  static constexpr int WEATHERID_MAX = 6;
  // Three entries against six weather ids, so a WEATHERID is not a valid index here:
  // WEATHERID_RAIN, 3, would already read past the end.
  static constexpr FixedArray<int, 3> WEATHER_INITVALUE{50000, 2000, 1000};
  static constexpr int TIMEDAY_NOW = 0;
  static constexpr int TIMEDAY_OLD = 1;
  static constexpr int TIMEDAY_MAX = 2;
  static constexpr int TIMEDAY2_MINUTE = 0;
  static constexpr int TIMEDAY2_DISP_HOUR = 1;
  static constexpr int TIMEDAY2_DISP_MINUTE = 2;
  static constexpr int TIMEDAY2_TIMEDAYID = 3;
  static constexpr int TIMEDAY2_LIGHT_ALPHA = 4;
  static constexpr int TIMEDAY2_NIGHT_STOP = 5;
  static constexpr int TIMEDAY2_TENANT_LIGHT = 6;
  // The length of an array that holds every TIMEDAY2 index, 0 to 6. TIMEDAY_MAX, 2, belongs to the
  // separate TIMEDAY pair and is far too short for these slots.
  static constexpr int TIMEDAY2_MAX = 7;
  static constexpr int TIMEDAY_LIGHTALPHA_COMMON = 0;
  static constexpr int TIMEDAY_LIGHTALPHA_BRIGHT = 1;

  // ---- Visitor appearance

  static constexpr FixedArray<int, 3> GUESTNUM_LIMIT{3, 70, 140};
  // This and the next two tables are pairs with the smaller number first: 60 and 160, 5 and 20,
  // 100 and 250. Code that treats a pair as a low and a high bound depends on that order.
  static constexpr FixedArray<int, 2> APPEAR_RATE{60, 160};
  static constexpr FixedArray<int, 2> APPEAR_RATE2{5, 20};
  static constexpr FixedArray<int, 2> APPEAR_RATE3{100, 250};
  static constexpr float w_guestFindNum = 0.5F;
  static constexpr float w_organizationPopular = 0.5F;

  // ---- Upgrade evaluation

  static constexpr FixedArray<FixedArray<int, 6>, 5> EVA_OBJTYPE{{
      {1000, 0, 500, 500, 1000, 500},
      {0, 1000, 500, 500, 1000, 500},
      {500, 500, 1000, 0, 1000, 500},
      {500, 500, 0, 1000, 1000, 500},
      {0, 0, 0, 0, 1000, 500},
  }};
  // This weight and w_type add up to 1, so a sum weighted by them stays within the range of its
  // two inputs. Scores of 1000 and 500 would give 0.8 x 1000 + 0.2 x 500 = 900. Raising one weight
  // without lowering the other would let such a result pass the top of the scale.
  static constexpr float w_upRank = 0.8F;
  static constexpr float w_type = 0.2F;
  // Another pair that adds up to 1, here in equal halves with w_combi, so a sum weighted by the
  // two is the plain average of its inputs.
  static constexpr float w_evaItem = 0.5F;
  static constexpr float w_combi = 0.5F;

  // ---- Collision shapes: {left, right, width, depth}

  static constexpr int COLLISIONID_PLAYER = 0;
  static constexpr int COLLISIONID_BATTLE = 1;
  static constexpr int COLLISIONID_MOVEPOINT = 2;
  static constexpr int COLLISIONID_SMALL = 3;
  static constexpr int COLLISIONID_MOVEPOINT_CART = 4;
  static constexpr int COLLISIONID_MAX = 5;
  // Indexed by COLLISIONID. The third number of each row is the second minus the first: 15 - (-15)
  // = 30 for the battle shape and 6.5 - (-6.5) = 13 for the cart. Nothing computes it, so changing
  // an edge means changing the width as well. The player and move-point rows are equal but
  // separate, so one can be resized without the other.
  static constexpr FixedArray<FixedArray<float, 4>, COLLISIONID_MAX> COLLISION_DATA{{
      {-2.0F, 2.0F, 4.0F, 4.0F},
      {-15.0F, 15.0F, 30.0F, 30.0F},
      {-2.0F, 2.0F, 4.0F, 4.0F},
      {-1.0F, 1.0F, 2.0F, 2.0F},
      {-6.5F, 6.5F, 13.0F, 13.0F},
  }};

  // ---- Build effects and town extension

  static constexpr int BUILDEFF_INDEX_TYPE = 0;
  static constexpr int BUILDEFF_INDEX_COURSEPARAMINDEX = 1;
  static constexpr int BUILDEFF_INDEX_WAIT = 2;
  static constexpr int BUILDEFF_INDEX_ADD = 3;
  static constexpr int BUILDEFF_INDEX_OLD_POINT = 4;
  static constexpr int BUILDEFF_INDEX_NOW_POINT = 5;
  static constexpr int BUILDEFF_INDEX_MAX = 6;
  static constexpr int BUILDEFF_EFF_INDEX_00_JUMP = 0;
  static constexpr int BUILDEFF_EFF_INDEX_01_WAIT = 1;
  static constexpr int BUILDEFF_EFF_INDEX_02_MOVE = 2;
  static constexpr int BUILDEFF_EFF_INDEX_03_WAIT2 = 3;
  static constexpr int BUILDEFF_EFF_INDEX_04_WAIT3 = 4;
  // One entry per BUILDEFF_EFF_INDEX phase. The values rise from phase to phase, and the steps
  // between them, counted from 0, are 6, 10, 30, 10 and 20. Changing one entry therefore alters
  // two neighbouring steps, and lengthening a phase while keeping the later steps means raising
  // all the later entries too.
  static constexpr FixedArray<int, 5> BUILDEFF_EFF_TIME{6, 16, 46, 56, 76};

  // ---- Popularity

  static constexpr int TPP_CNT = 0;
  static constexpr int TPP_ADD = 1;
  static constexpr int TPP_EFF = 2;
  static constexpr int TPP_MAX = 3;
  static constexpr int TPPID_CHARA = 0;
  static constexpr int TPPID_TENANT_BUILD = 1;
  static constexpr int TPPID_TENANT_DESTRUCT = 2;
  static constexpr int TPPID_BOSSQUEST = 3;
  static constexpr int TPPID_ASE_NICONICO = 4;
  static constexpr int TPPID_ASE_POPULAR = 5;
  static constexpr int TPPID_TSTREN_BONUS = 6;
  static constexpr int TPPID_CHARA_DOWN = 7;
  static constexpr int TPPID_EVENT_STOCK = 8;
  static constexpr int TPPID_EVENT = 9;
  static constexpr int TPPID_CONTEST = 10;
  static constexpr int TPPID_ATTRIBUTE_BONUS = 11;
  static constexpr int TPPID_ANIMAL = 12;
  static constexpr int TPPID_ADVERTISE = 13;
  // Indexed by TPPID, 0 to 13. Entry 3, for TPPID_BOSSQUEST, is the longest at 85, and entry 1,
  // for TPPID_TENANT_BUILD, is 25; the others are 10 or 20. The length is a literal 14 with no
  // constant for the number of ids, so adding an id means changing the size and adding a value
  // together.
  static constexpr FixedArray<int, 14> TPP_WAIT{10, 25, 10, 85, 10, 10, 10,
                                                10, 10, 20, 20, 20, 20, 20};
  // The popularity acts of script command 40.
  static constexpr int TOWNPOPULAR_ACT_CHARA = 0;
  // The act numbers form part of a script command, so they have to agree with the numbers the
  // scripts pass. Renumbering them here alone would make existing scripts select a different act.
  static constexpr int TOWNPOPULAR_ACT_FIRSTEVENT = 1;
  static constexpr int TOWNPOPULAR_ACT_RECIPE = 2;
  static constexpr int TOWNPOPULAR_ACT_ITEM = 3;
  static constexpr int TOWNPOPULAR_ACT_ITEM_MULTI = 4;
  static constexpr int EFFBTMBAR_INDEX_TYPE = 0;
  // Close to the BUILDEFF_INDEX layout but not the same: there is no course parameter slot, so the
  // wait is at 1 here and at 2 there, and the later slots are shifted by one as well. The two sets
  // of indexes must not be mixed.
  static constexpr int EFFBTMBAR_INDEX_WAIT = 1;
  static constexpr int EFFBTMBAR_INDEX_ADD = 2;
  static constexpr int EFFBTMBAR_INDEX_OLD_TOWNPOPULARPOINT = 3;
  static constexpr int EFFBTMBAR_INDEX_NOW_TOWNPOPULARPOINT = 4;
  static constexpr int EFFBTMBAR_INDEX_MAX = 5;
  static constexpr int EFFBTMBAR_EFF_TIME = 50;
  static constexpr int POPULARBONUS_EFFSTATE_NORMAL = 0;
  static constexpr int POPULARBONUS_EFFSTATE_BONUS = 1;
  // The last two rows repeat the first two with 64 added to the second number: 0 becomes 64 and 55
  // becomes 119. The other three numbers match, so an edit to one pair needs the same edit in the
  // other to keep them alike.
  static constexpr FixedArray<FixedArray<int, 4>, 4> POPULARITY_IMGDATA{{
      {0, 0, 84, 32},
      {4, 55, 77, 5},
      {0, 64, 84, 32},
      {4, 119, 77, 5},
  }};

  // ---- Status bar and received items

  // Gauge styles of Draw_meter.
  static constexpr int METERID_GAGE_REVIEW02 = 0;
  // The style numbers are sparse at the start, 0, 2, 4, 13, and run without a gap only from 17. A
  // table indexed by them would need room for the unnamed numbers in between.
  static constexpr int METERID_METER_EVENT = 2;
  static constexpr int METERID_FEELING_GAGE = 4;
  static constexpr int METERID_EXPLORE_PROGRESS = 13;
  static constexpr int METERID_VOLTAGE = 17;
  static constexpr int METERID_VOLTAGE2 = 18;
  static constexpr int METERID_STRBAR01 = 19;
  static constexpr int METERID_STRBAR02 = 20;
  static constexpr int METERID_ORGANIZE_FRIEND = 21;
  static constexpr int METERID_PLAYER_PHYSICAL = 22;
  static constexpr int METERID_PLAYER_PHYSICAL_BIG = 23;
  static constexpr int METERID_GAGE_COOKING = 24;
  static constexpr int METERID_GAGE_TEAMWORK = 25;
  static constexpr int METERID_GAGE_DEVEL = 26;
  static constexpr int METERID_STUDY = 27;
  // The suffixes run against the values here: HP03 is 28 and HP02 is 29, so a style cannot be
  // worked out from the digits in its name.
  static constexpr int METERID_GAGE_HP03 = 28;
  static constexpr int METERID_GAGE_HP02 = 29;
  static constexpr int METERID_GAGE_STRENGTH01 = 30;
  static constexpr int METERID_GAGE_STRENGTH02 = 31;
  static constexpr int METERID_GAGE_STRATEGY = 32;
  static constexpr int METERID_GAGE_TECHNIQUE2 = 33;
  static constexpr int METERID_MATCHENTRY_HP = 34;
  static constexpr int METERID_GAGE_POINT01 = 35;
  static constexpr int METERID_GAGE_GAME02 = 36;
  // Continues the METERID run under another prefix, so 37 is taken and a new style number has to
  // start at 38.
  static constexpr int METERTYPE_SCHOOLACTIVITY = 37;
  static constexpr int BTMBAR_H = 24;
  static constexpr int DISPBTMBAR_ANIME = 6;
  static constexpr int BTMBARMSG_MODE_ARRIVE = 0;
  static constexpr int BTMBARMSG_MODE_DEPART = 1;
  static constexpr int MRGETITEM_STATE = 0;
  static constexpr int MRGETITEM_STATECNT = 1;
  static constexpr int MRGETITEM_ARYINDEX = 2;
  static constexpr int MRGETITEM_PAGE = 3;
  static constexpr int MRGETITEM_FRAME = 4;
  static constexpr int MRGETITEM_FRAME2 = 5;
  static constexpr int MRGETITEM_SCROLL = 6;
  static constexpr int MRGETITEM_MAX = 7;
  static constexpr int MRGETITEMSTATE_NONE = 0;
  static constexpr int MRGETITEMSTATE_MAIN = 1;
  // The page numbers index ONDAY_ITEMGET_PAGE_PROCESS. That table does not rise, 5, 10, 100, 10,
  // so its entries are separate lengths and not points on one timeline: the wait takes 5 frames
  // and the appearance 10 more.
  static constexpr int ONDAY_ITEMGET_PAGE_00_WAIT = 0;
  static constexpr int ONDAY_ITEMGET_PAGE_01_APPEAR = 1;
  static constexpr int ONDAY_ITEMGET_PAGE_02_MAIN = 2;
  static constexpr int ONDAY_ITEMGET_PAGE_03_RETURN = 3;
  // Frames of the item-gain phases 0, 1 and 3, and the entrance timings of the main phase.
  static constexpr FixedArray<int, 4> ONDAY_ITEMGET_PAGE_PROCESS{5, 10, 100, 10};
  static constexpr FixedArray<int, 4> ONEDAY_ITEMGET_ANIME{8, 10, 20, 26};

  // ---- Month report

  static constexpr int MONTHWINDOW_ORGANIZATION_POPULAR = 0;
  static constexpr int MONTHWINDOW_CHARANUM = 1;
  static constexpr int MONTHWINDOW_TENANTNUM = 2;
  static constexpr int MONTHWINDOW_INCOME_ADD = 3;
  static constexpr int MONTHWINDOW_INCOME_SUB = 4;
  static constexpr int MONTHWINDOW_INCOME_SUM = 5;
  static constexpr int MONTHWINDOW_TENANTBONUS_ROOT = 6;
  static constexpr int MONTHWINDOW_TENANTBONUS_BONUS = 7;
  static constexpr int MONTHWINDOW_MAX = 8;
  static constexpr int MWSTATE_NOTDISP = 0;
  // The states go from 0 to 2, so adding one to MWSTATE_NOTDISP does not reach a named state. Set
  // a state by name.
  static constexpr int MWSTATE_INCOME = 2;
  static constexpr int MWSTATE_TENANTBONUS = 3;
  static constexpr FixedArray<int, 2> MWANIME_ORGANIZATION{6, 70};
  static constexpr FixedArray<int, 2> MWANIME_INCOME{6, 100};
  static constexpr FixedArray<int, 2> MWANIME_TENANTBONUS{6, 100};
  static constexpr FixedArray<int, 2> MWANIME_ALL{100, 200};

  // ---- Negotiation

  static constexpr int NEGOTIATE_RET_SUCCESS = 0;
  static constexpr int NEGOTIATE_RET_NORMAL = 1;
  static constexpr int NEGOTIATE_RET_FAIL = 2;
  // Numbered after the failure code, not beside NEGOTIATE_RET_SUCCESS, which is 0. The result
  // therefore cannot be tested as true or false or by a range: a check for 0 alone misses this
  // outcome, while anything nonzero includes the failure.
  static constexpr int NEGOTIATE_RET_SUCCESS2 = 3;
  // The one-wrestler timing of an acquisition's scene: one step of the meter lasts its last
  // entry, and a step's gain shows from its entry 6.
  static constexpr FixedArray<int, 9> SPANIME_ONE{10, 20, 50, 50, 75, 80, 90, 95, 127};
  static constexpr int FEELPT_MAX = 100;
  static constexpr int FPT_UPRATE_MIN = 5;
  // Not the midpoint of the two bounds, which would be 47.5: it lies 30 above the minimum of 5 and
  // 55 below the maximum of 90. Scaling has to treat the two sides separately.
  static constexpr int FPT_UPRATE_CENTER = 35;
  static constexpr int FPT_UPRATE_MAX = 90;
  // The three gain ranges meet at their ends: RECT covers 5 to 16, M 16 to 24 and CIR 24 to 36.
  // Moving one shared bound alone opens a gap or an overlap between neighbours.
  static constexpr int FPT_UP_CIR_MIN = 24;
  static constexpr int FPT_UP_CIR_MAX = 36;
  static constexpr int FPT_UP_M_MIN = 16;
  static constexpr int FPT_UP_M_MAX = 24;
  static constexpr int FPT_UP_RECT_MIN = 5;
  static constexpr int FPT_UP_RECT_MAX = 16;
  static constexpr FixedArray<int, 3> WAIT_TIME{15, 50, 85};
  // Seven entries, matching the seven approaches in SPONSOR_ITEM_STR. They add up to 105 and those
  // of SPONSOR_RATEARY_FAIL to 115, so they are relative weights and not percentages of 100. The
  // persistent phone call, entry 3, has 10 here and 25 in the failure table.
  static constexpr FixedArray<int, 7> SPONSOR_RATEARY_SUCCESS{15, 20, 15, 10, 10, 20, 15};
  static constexpr FixedArray<int, 7> SPONSOR_RATEARY_FAIL{15, 10, 20, 25, 20, 10, 15};
  static constexpr FixedArray<const char*, 7> SPONSOR_ITEM_STR{
      "楽しさをアピール", "愛情でアピール",     "熱い魂で勧誘", "電話でしつこく勧誘",
      "お手紙でお願い",   "飲みにいきませんか", "契約金で相談"};
  // The rows follow the order of SPONSOR_ITEM_STR, each holding two alternative lines for that
  // approach. Row 4, for instance, speaks of waiting for a reply and belongs to the letter.
  // Reordering the approaches means reordering these rows and both rate tables.
  static constexpr FixedArray<FixedArray<const char*, 2>, 7> EF_FEELPT_COMMENT2{{
      {"楽しいですよ！", "いいですよ！"},
      {"すきです！", "来てほしい！"},
      {"燃えます！", "うおおおぉ！"},
      {"お願いしますよ", "そう言わずに"},
      {"そわそわ", "返事待ってます"},
      {"ジュースでも！", "いい店あります！"},
      {"それはもう！", "どうですか！"},
  }};
  // Runs from best to worst: entry 0 is success, entry 1 is nearly there and entry 4 is very
  // difficult. A higher index means a poorer outlook.
  static constexpr FixedArray<const char*, 5> FPER_STR{"成功!", "あともう少し!", "手ごたえあり",
                                                       "まだまだ", "かなり厳しい…。"};
  // Frames the meter takes to count up one step, and the time a comment stays.
  static constexpr int SPONSOR_EF_CNTANIME_TIME = 12;
  static constexpr int SPONSOR_EF_COMMENT_TIME = 20;

  // ---- Bonus reports

  static constexpr int BONUSREPORT_IDX_TYPE = 0;
  static constexpr int BONUSREPORT_IDX_CNT = 1;
  static constexpr int BONUSREPORT_IDX_DATAID = 2;
  // The six value slots are consecutive, so value n is at index 2 + n: value 1 at 3, value 4 at 6
  // and value 6 at 8. The multiplier count follows directly at 9, so a seventh value would need
  // that slot moved and BONUSREPORT_IDX_MAX raised.
  static constexpr int BONUSREPORT_IDX_VALUE1 = 3;
  static constexpr int BONUSREPORT_IDX_VALUE2 = 4;
  static constexpr int BONUSREPORT_IDX_VALUE3 = 5;
  static constexpr int BONUSREPORT_IDX_VALUE4 = 6;
  static constexpr int BONUSREPORT_IDX_VALUE5 = 7;
  static constexpr int BONUSREPORT_IDX_VALUE6 = 8;
  static constexpr int BONUSREPORT_IDX_BONUS_MULTINUM = 9;
  static constexpr int BONUSREPORT_IDX_MAX = 10;
  static constexpr int BONUSREPORTTYPE_ANIMAL_FRIENDBONUS = 0;
  static constexpr int BONUSREPORTTYPE_TYPELEARN = 1;
  static constexpr int BONUSREPORT_ANIMEINDEX_FADEIN = 0;
  static constexpr int BONUSREPORT_ANIMEINDEX_WAIT = 1;
  static constexpr int BONUSREPORT_ANIMEINDEX_EFFECT = 2;
  static constexpr int BONUSREPORT_ANIMEINDEX_FADEOUT = 3;
  // Indexed by BONUSREPORT_ANIMEINDEX. The entries rise, and the steps between them, counted from
  // 0, are 10, 10, 50 and 10, the longest of them at the effect phase.
  static constexpr FixedArray<int, 4> BONUSREPORT_ANIMETIME{10, 20, 70, 80};

  // ---- Developer logs

  static constexpr int TESTLOG_MAX = 52;
  // The first and the last of the counters that the screens raise during the month.
  static constexpr int TESTLOG_49_MATCH_NUM_SUM = 14;
  static constexpr int TESTLOG_64_DEVEL_NUM = 32;
  // The number inside each TESTLOG name is not its index; the value is. Index 27 is the shop
  // facility column of TESTLOG_NAME_TEXT, and it lies between the first counter at 14 and the last
  // at 32, so a pass over that range includes it.
  static constexpr int TESTLOG_59_SHOP_TENANT_NUM = 27;
  // The column names of the developer monthly log, before translation.
  static constexpr FixedArray<const char*, TESTLOG_MAX> TESTLOG_NAME_TEXT{
      "日付",       "money",        "練習P",        "満足P",      "ﾗﾝｸ",       "団体人気",
      "月_収入",    "月_支出",      "月_収支",      "選手数",     "お客数",    "施設数",
      "拡張回数",   "施設種類数",   "m_合計",       "m_ｼﾝｸﾞﾙ",    "m_tag",     "m_6tag",
      "win",        "lose",         "draw",         "建設",       "特別練習",  "ｱｲﾃﾑを使う",
      "ﾀｲﾌﾟ獲得",   "技ｶﾃｺﾞﾘｰLVUP", "ｼｮｯﾌﾟ_ｱｲﾃﾑ",   "ｼｮｯﾌﾟ_施設", "ｲﾍﾞﾝﾄ開催", "ﾄﾚｰﾄﾞ",
      "作戦変更",   "ｺﾝﾎﾞ変更",     "開発ｱｲﾃﾑ投下", "ｱｲﾃﾑ残り数", "sum_ｸﾞｯｽﾞ", "sum_ﾏｽｸ",
      "sum_ｺｽﾁｭｰﾑ", "sum_ﾋｰﾙ",      "ｷｬﾗ",          "hp",         "ｽﾀﾐﾅ",      "体重",
      "ﾊﾟﾜｰ",       "敏捷性",       "ﾃｸﾆｯｸ",        "魅力",       "打撃Lv",    "投げ技Lv",
      "関節技Lv",   "空中技Lv",     "ｽｷｯﾌﾟ率",      "試合ｽｷｯﾌﾟ率"};
  // Entries 15 and 17 are both a bare percent sign, each qualifying the excitement column before
  // it. A column therefore has to be found by position, not by its text, and each of these pairs
  // has to stay together if columns are moved.
  static constexpr FixedArray<const char*, 18> MATCHLOG_ELEMENT{"試合No.",
                                                                "年",
                                                                "月",
                                                                "週",
                                                                "勝敗",
                                                                "怒り",
                                                                "団体",
                                                                "ﾄｰﾅﾒﾝﾄ",
                                                                "形式",
                                                                "自name",
                                                                "敵name",
                                                                "敵eva",
                                                                "自HP%",
                                                                "敵HP%",
                                                                "盛り上げ_試合前",
                                                                "%",
                                                                "盛り上げ_試合後",
                                                                "%"};
};

}  // namespace quilmar::game
