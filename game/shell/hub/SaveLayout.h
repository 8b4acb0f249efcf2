#pragma once

namespace quilmar::main {

// Where the two save records keep each value. Record store 0 holds the system record and the
// four game records; a game record's number is slot + 1, or slot + 3 for an auto-save.
struct SaveLayout {
  static constexpr int RS_SYSTEM = 0;
  static constexpr int RS_RESOURCE = 1;

  static constexpr int RSSYS_SYSSAVE = 0;
  static constexpr int RSSYS_SAVE1 = 1;
  static constexpr int RSSYS_SAVE2 = 2;
  static constexpr int RSSYS_AUTO1 = 3;
  static constexpr int RSSYS_AUTO2 = 4;
  static constexpr int RSSYS_NUM = 5;
  static constexpr int RSSYS_SIZE_SAVE1 = 56320;  // nominal; the store does not use it

  // System record: ints
  static constexpr int SYSSAVEI_VER = 0;
  static constexpr int SYSSAVEI_FLAG = 1;
  static constexpr int SYSSAVEI_DLCNT = 2;
  static constexpr int SYSSAVEI_BGM_LEVEL = 3;  // volume step 0 to 5; the volume is step x 51
  static constexpr int SYSSAVEI_SE_LEVEL = 4;
  static constexpr int SYSSAVEI_RESERVED = 5;
  static constexpr int SYSSAVEI_SAVE1_DATE = 6;  // year x 10000 + month x 100 + week; -1 empty
  static constexpr int SYSSAVEI_SAVE2_DATE = 7;
  static constexpr int SYSSAVEI_CURRENT_SAVE = 8;
  static constexpr int SYSSAVEI_OPEN_HIGHSPEED = 9;
  static constexpr int SYSSAVEI_TROPHY = 10;
  static constexpr int SYSSAVEI_AUTO1_DATE = 11;
  static constexpr int SYSSAVEI_AUTO2_DATE = 12;
  static constexpr int SYSSAVEI_SCREEN_ORIENTATION = 13;
  static constexpr int SYSSAVEI_CURRENCY = 14;
  static constexpr int SYSSAVEI_PADMODE = 15;
  static constexpr int SYSSAVEI_ENDING = 16;
  static constexpr int SYSSAVEI_REVIEWED = 17;
  static constexpr int SYSSAVEI_REVIEWED_GET_PREZENT = 18;
  // Wrestler id n is seen when bit n mod 32 of int 19 + n / 32 is set, for ids 0 to 319; the
  // ints after the five named ones have names of their own but no other use.
  static constexpr int SYSSAVEI_CHARAFINDFLAG00 = 19;
  static constexpr int SYSSAVEI_CHARAFINDFLAG01 = 20;
  static constexpr int SYSSAVEI_CHARAFINDFLAG02 = 21;
  static constexpr int SYSSAVEI_CHARAFINDFLAG03 = 22;
  static constexpr int SYSSAVEI_CHARAFINDFLAG04 = 23;
  static constexpr int SYSSAVEI_BOOT_NUM = 24;
  static constexpr int SYSSAVEI_ANIMALFINDFLAG00 = 25;
  static constexpr int SYSSAVEI_ANIMALFINDFLAG01 = 26;
  static constexpr int SYSSAVEI_ANIMALFINDFLAG02 = 27;
  static constexpr int SYSSAVEI_ANIMALFINDFLAG03 = 28;
  static constexpr int SYSSAVEI_MASK_COLORINDEX = 29;
  static constexpr int SYSSAVEI_GAMEFLAG = 30;
  static constexpr int SYSSAVEI_NUM = 31;
  static constexpr int FIND_CHARA_MAX = 320;

  static constexpr int SYSSAVE_FLAG_RES_DOWNLOADED = 1;
  static constexpr int SYSSAVEGAMEFLAG_PIVRAKUNZOU = 1;

  // System record: longs
  static constexpr int SYSSAVEL_HIGHSCORE = 0;
  static constexpr int SYSSAVEL_NET_HIGHSCORE = 1;
  static constexpr int SYSSAVEL_MONEY_HIGHSCORE = 2;
  static constexpr int SYSSAVEL_MONEY_NET_HIGHSCORE = 3;
  static constexpr int SYSSAVEL_NUM = 4;

  // System record: strings
  static constexpr int SYSSAVES_HIGHSCORE_NAME = 0;
  static constexpr int SYSSAVES_MONEY_HIGHSCORE_NAME = 1;
  static constexpr int SYSSAVES_SAVE1_NAME = 2;
  static constexpr int SYSSAVES_SAVE2_NAME = 3;
  static constexpr int SYSSAVES_SAVE1_MONEY = 4;
  static constexpr int SYSSAVES_SAVE2_MONEY = 5;
  static constexpr int SYSSAVES_AUTO1_NAME = 6;
  static constexpr int SYSSAVES_AUTO2_NAME = 7;
  static constexpr int SYSSAVES_AUTO1_MONEY = 8;
  static constexpr int SYSSAVES_AUTO2_MONEY = 9;
  static constexpr int SYSSAVES_ERROR = 10;
  static constexpr int SYSSAVES_ERROR_MATCH = 11;
  static constexpr int SYSSAVES_NUM = 12;
  // The frame error path keeps this much of the error log, in UTF-16 units.
  static constexpr int ERROR_LOG_MAX = 10240;

  // System record: byte arrays
  static constexpr int SYSSAVEB_WORK = 0;
  static constexpr int SYSSAVEB_IMG_ATLAS = 1;
  static constexpr int SYSSAVEB_CONTINU_CHARA = 2;
  static constexpr int SYSSAVEB_CONTINU_FACEIMG = 3;
  static constexpr int SYSSAVEB_CONTINU_PARAM = 4;
  static constexpr int SYSSAVEB_CONTINU_TRAINING = 5;
  static constexpr int SYSSAVEB_CONTINU_ITEM = 6;
  static constexpr int SYSSAVEB_CONTINU_WORK3 = 7;
  static constexpr int SYSSAVEB_CONTINU_WORK4 = 8;
  static constexpr int SYSSAVEB_CONTINU_WORK5 = 9;
  // The service client's record, while the installation names a service host.
  static constexpr int SYSSAVEB_SERVICE = 10;
  static constexpr int SYSSAVEB_NUM = 11;

  // Game record: the one sub-record holds the run counters of the events
  static constexpr int SAVEP_EVENT_NUM = 0;
  static constexpr int SAVEP_NUM = 1;

  // Game record: ints
  static constexpr int SAVEI_SAVEVER = 0;
  static constexpr int SAVEI_YEAR = 1;
  static constexpr int SAVEI_MONTH = 2;
  static constexpr int SAVEI_WEEK = 3;
  static constexpr int SAVEI_TIME = 4;  // frames into the week, below WEEK_VALUE
  static constexpr int SAVEI_TIME_OLD = 5;
  static constexpr int SAVEI_GAMESEC = 6;
  static constexpr int SAVEI_CUSTOMER_INSTORE = 7;
  static constexpr int SAVEI_FLAG = 8;
  static constexpr int SAVEI_RIDE_TALK_CHARA = 9;
  static constexpr int SAVEI_MAIN_BGM_GRADE = 10;
  static constexpr int SAVEI_REPORT = 11;
  static constexpr int SAVEI_QUALITY = 12;
  static constexpr int SAVEI_GAME_SPEED = 13;
  static constexpr int SAVEI_ENDING = 14;
  static constexpr int SAVEI_SAVEDATA_VERSION = 15;
  static constexpr int SAVEI_NUM = 16;

  static constexpr int FLAG_REPORTER = 1;

  // Game record: longs and strings
  static constexpr int SAVEL_MONEY = 0;
  static constexpr int SAVEL_PR = 1;
  static constexpr int SAVEL_VTR = 2;
  static constexpr int SAVEL_NUM = 3;
  static constexpr int SAVES_NAME = 0;
  static constexpr int SAVES_NUM = 1;

  // Game record: one block a byte array, in this order
  static constexpr int SAVEB_MAP = 0;
  static constexpr int SAVEB_BUSINESSACTIONDATA = 1;
  static constexpr int SAVEB_CHARADATA = 2;
  static constexpr int SAVEB_EXTENDDATA = 3;
  static constexpr int SAVEB_GENERATIONDATA = 4;
  static constexpr int SAVEB_ITEMDATA = 5;
  static constexpr int SAVEB_RANKUPTERMDATA = 6;
  static constexpr int SAVEB_SURROUNDAREADATA = 7;
  static constexpr int SAVEB_TENANTDATA = 8;
  static constexpr int SAVEB_TUTORIALDATA = 9;
  static constexpr int SAVEB_CAMERA = 10;
  static constexpr int SAVEB_CHARA = 11;
  static constexpr int SAVEB_GUEST = 12;
  static constexpr int SAVEB_DELAY_EVENTS = 13;
  static constexpr int SAVEB_GROUP = 14;
  static constexpr int SAVEB_ITEM = 15;
  static constexpr int SAVEB_POOLMANAGER = 16;
  static constexpr int SAVEB_PRESENTOBJ = 17;
  static constexpr int SAVEB_TENANT = 18;
  static constexpr int SAVEB_USERDATA = 19;
  static constexpr int SAVEB_VEHICLE = 20;
  static constexpr int SAVEB_SPECIALCONNERDATA = 21;
  static constexpr int SAVEB_ORGANIZATIONDATA = 22;
  static constexpr int SAVEB_ORGANIZATIONLVUPDATA = 23;
  static constexpr int SAVEB_TAGDATA = 24;
  static constexpr int SAVEB_TRAININGDATA = 25;
  static constexpr int SAVEB_TRADEDATA = 26;
  static constexpr int SAVEB_ASEVENTDATA = 27;
  static constexpr int SAVEB_CLUBACTIVITYDATA = 28;
  static constexpr int SAVEB_DEVELITEMDATA = 29;
  static constexpr int SAVEB_TYPEDATA = 30;
  static constexpr int SAVEB_FACEIMGDATA = 31;
  static constexpr int SAVEB_MATGICPOTRECIPEDATA = 32;
  static constexpr int SAVEB_POPULARBONUSDATA = 33;
  // The service client's flags of this play.
  static constexpr int SAVEB_SERVICE = 34;
  static constexpr int SAVEB_NUM = 35;

  // How far a game save got before it failed (saveLine_): 0, 1, 100 + the last block written,
  // then these two.
  static constexpr int SAVELINE_SUMMARY = 31;
  static constexpr int SAVELINE_SYSTEM = 32;

  static constexpr int DRAWQUALITY_HIGH = 0;
  static constexpr int DRAWQUALITY_LOW = 1;
};

}  // namespace quilmar::main
