/*
 * Holds the game's settings as static fields that can be changed while it runs, with a few methods
 * that derive answers from them. Fields named like those of the framework's Config are separate
 * variables that hide the inherited ones, so a new value reaches the framework only through
 * GameConfig. Several fields take their first value from DEBUG or PTW, and ClearReleaseSwitches
 * later overwrites some of the switches. Initial values and values after the boot can therefore
 * differ.
 */
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/config/Config.h"

namespace quilmar::cfg {

// The game's build configuration. The fields that the framework's configuration also has are laid
// over it at start-up (GameConfig); the rest are read by the game itself. A release build has every
// debug switch at the value given here.
class MyConfig : public pivra::common::cfg::Config {
 public:
  MyConfig() = default;

  // Laid over the framework's configuration
  static inline int APPLI_TYPE = APPLITYPE_ANDROID;
  // Several fields below copy this value when they are initialised, among them DEBUG_CMD, SHOW_FPS
  // and TITLE_THROUGH. Assigning it later does not change those copies. It has to stay declared
  // above them, since their initialisers name it.
  static inline bool DEBUG = false;
  // Besides hiding SHOW_DEBUG, a true value makes ClearReleaseSwitches do its reset even when
  // DEBUG_SERVERUP_VERSION is false.
  static inline bool PTW = false;
  static inline bool COUNT_ENABLE = false;
  static inline bool PRINT = false;
  static inline bool USE_UNUSE_CHECK = false;
  // The initial -1 is not 0, so Get_shareURL treats it as English until a language is set.
  static inline int LANGUAGE = -1;
  static inline int APPLI_VERSION = 127;
  static inline bool LOWDEPTH_TEST = false;
  static inline bool FULLSCREEN = false;
  static inline int AD_SIZE = 0;
  static inline bool LOCALIZE_FONT_SCALE = false;
  static inline bool ICLOUD = true;
  static inline String BUILD_TIMESTAMP = "00/01/01 00:00";
  static inline bool HTTPS = false;
  static inline String AD_UNIT_ID = "";
  static inline bool TRACE_URL = true;
  static inline bool DEBUG_UID = true;
  static inline bool ADMOB_ENABLE = false;
  static inline String UID = "NULLGWDOCOMO";
  // BootForm::Load tests Config::DEBUG_CMD, the framework's variable, so this one affects its log
  // line only after being laid over it.
  static inline bool DEBUG_CMD = DEBUG;
  // True only for a debug build without PTW; with both set it is false.
  static inline bool SHOW_DEBUG = DEBUG && !PTW;
  static inline bool SHOW_MEM = false;
  static inline bool SHOW_FPS = DEBUG;
  static inline bool FORM_LANGUAGESELECT = true;
  static inline bool MORLA_EDITOR = false;
  // Also goes into the share link, as its gid parameter.
  static inline int PID = 31;  // the game's number in the maker's catalogue
  // Not the name that Get_appliName returns, which is the translation of "Quilmar".
  static inline String APPLI_NAME = "Wrestling";
  static inline String OUTPUT_CSV_NAME = "Quilmar";
  static inline int TOUCH_EFFECT_FPS = 20;

  // Read by the game
  static inline String PACKAGE_NAME = "wrestling";
  static inline bool GOOGLE_PLAY = false;
  static inline bool AMAZON = false;
  // While this is true, BootForm::LoadPacks tells the loader not to use atlases, whatever
  // CREATE_ATLAS says.
  static inline bool LOAD_ATLAS = true;
  // Atlas use in LoadPacks needs this true, LOAD_ATLAS false and DEBUG_SYSTEM_NOTUSE_ATLAS false,
  // all together. With the values given here the test is false, or true, or true, so atlases are
  // not used.
  static inline bool CREATE_ATLAS = false;
  static inline int GAME_MODEOPEN = 0;
  static inline int GAME_MODEOPEN_MAX = 0;
  static inline bool GAME_START_MENUOPEN = false;
  // Follows DEBUG at first, but ClearReleaseSwitches sets it to false at the end of the load.
  static inline bool TITLE_THROUGH = DEBUG;
  static inline String PIVRAKUN_TWITTER_URL = "";
  static inline String str_pivraBaseUrlSp = "";
  static inline bool EVENT_BUILD = false;
  // The maker's portal and the analytics id; empty, so the game contacts no one.
  static inline String PORTAL_HOST = "";
  // TrackPageView reports under this id; TrackPageViewId takes one from its caller instead.
  static inline String TRACKER_ID = "";

  // Debug switches
  static inline int DEBUG_SAVEDATA_LOADSLOT = -1;
  // Works in two places: PackList gives every pack the atlas size -1, and LoadPacks tells the
  // loader not to use atlases.
  static inline bool DEBUG_SYSTEM_NOTUSE_ATLAS = false;
  // Opens the reset in ClearReleaseSwitches. While it is true, setting one of the switches covered
  // there to true in this header lasts only until the boot has loaded its data.
  static inline bool DEBUG_SERVERUP_VERSION = true;
  static inline bool DEBUG_WORK = DEBUG;
  static inline bool DEBUG_CHECK_NUMTENANT = false;
  static inline bool DEBUG_CHECK_SHOP_TENANT = false;
  // Reset by ClearReleaseSwitches, unlike its neighbours, so trying it out also needs the reset to
  // be off.
  static inline bool DEBUG_RANKUP_OK = false;
  static inline bool DEBUG_CHECK_GROUP_METHOD = false;
  static inline bool DEBUG_CHECK_ROUTESEACH_LOG = false;
  static inline bool DEBUG_CHECK_AURA = false;
  static inline bool DEBUG_CHECK_BUILD_POS = false;
  static inline bool DEBUG_CHECK_EXTEND = false;
  static inline bool DEBUG_CHARA_MANY = false;
  static inline int DEBUG_CHARANUM_MAX = -1;
  static inline int DEBUG_GROUPNUM_MAX = -1;
  static inline bool DEBUG_NOTUSE_EXTEND = true;
  static inline bool DEBUG_CHECK_TALKAREA = false;
  static inline bool DEBUG_START_TENANT_ALLOPEN = false;
  static inline int DEBUG_START_MONEY = 0;
  static inline bool DEBUG_CHECK_WEATHER = false;
  static inline bool DEBUG_CHECK_APPEARNUM = false;
  static inline int DEBUG_CHECK_START_TIME = -1;
  static inline bool DEBUG_CHECK_GRAYSCALE = false;
  static inline bool DEBUG_CHECK_SCROLLBAR = false;
  static inline bool DEBUG_CHECK_POPSUBFORM = false;
  static inline bool DEBUG_CHECK_MATCHFORM_USERMODE = false;
  static inline bool DEBUG_CHECK_MATCHFORM_DECIDEACTION = false;
  static inline bool DEBUG_CHECK_DEBUGFORM = false;
  static inline bool DEBUG_CHECK_RING = false;
  static inline bool DEBUG_CHECK_RING_ROPE = false;
  static inline bool DEBUG_CHECK_COMBO = false;
  static inline bool DEBUG_CHECK_AUTOACTION_OBJID0_ONLY = false;
  static inline bool DEBUG_CHECK_NOGUARD = false;
  static inline bool DEBUG_CHECK_NOCOUNTER = false;
  // Reset by ClearReleaseSwitches, while DEBUG_CHECK_NOCOUNTER just above keeps its value.
  static inline bool DEBUG_CHECK_COUNTER_RATE100 = false;
  static inline bool DEBUG_CHECK_NOASSEMBLELEAVE = false;
  static inline bool DEBUG_CHECK_NO_FALL = false;
  static inline bool DEBUG_CHECK_ASSEMBLELEAVE = false;
  static inline bool DEBUG_CHECK_SUBMISSION = false;
  static inline bool DEBUG_CHECK_RINGAROUND_MOVE = false;
  static inline bool DEBUG_CHECK_MATCH_MAIN_MEMBER3 = false;
  static inline bool DEBUG_CHECK_MATCH_MAIN = false;
  // On by default and not part of the reset, so it stays on after the boot.
  static inline bool DEBUG_CHECK_MATCH_ENTER = true;
  static inline bool DEBUG_CHECK_MATCH_ALL = false;
  static inline bool DEBUG_CHECK_MATCH_KO = false;
  static inline bool DEBUG_CHECK_MATCH_BATTLESKIP = false;
  // Follows DEBUG at first but is reset with the release switches; DEBUG_CHECK_TESTKEY1_WINDOW
  // below also follows DEBUG and is not reset.
  static inline bool DEBUG_CHECK_MATCH_INFO = DEBUG;
  static inline bool DEBUG_CHECK_TESTKEY1_WINDOW = DEBUG;
  static inline bool DEBUG_CHECK_TESTKEY1_GAME = false;
  static inline bool DEBUG_CHECK_HITEFFECT = true;
  static inline bool DEBUG_CHECK_GAMEFORM = true;
  // From here to DEBUG_CHECK_SHOPTENANT_DRAW every switch is in the reset list. A new switch
  // placed among them is not covered until ClearReleaseSwitches names it as well.
  static inline bool DEBUG_SKIP_AUTOFALL = false;
  static inline bool DEBUG_CHECK_HELPATTACK = false;
  static inline bool DEBUG_CHECK_MOVECORNERBUG = false;
  static inline bool DEBUG_CHECK_FALLPATTERN = false;
  static inline bool DEBUG_CHECK_ELBOWDROP = false;
  static inline bool DEBUG_CHECK_SHOPTENANT_DRAW = false;
  static inline bool DEBUG_CHECK_TRANSLATION = false;
  static inline String DEBUG_CHECK_MAPFILE = "map06";

  // Reads the field on each call, so a changed APPLI_TYPE takes effect at once; a third type would
  // make both this and Is_iOSAppli false.
  static bool Is_androidAppli() { return APPLI_TYPE == APPLITYPE_ANDROID; }
  static bool Is_iOSAppli() { return APPLI_TYPE == APPLITYPE_IPHONE; }
  static bool IsMorlaEditor() { return false; }
  // Empty while no portal is configured.
  static String Get_shareURL();
  static String Get_appliName();
  static void Set_pivraBaseUrlSp(const String& str) { str_pivraBaseUrlSp = str; }
  static String Get_pivraBaseUrlSp() { return str_pivraBaseUrlSp; }

  // The values of the fields above that the framework's configuration has, by name.
  static pivra::common::cfg::GameConfig GameConfig();
  // Switches off the debug options that a release must never carry.
  static void ClearReleaseSwitches();
};

}  // namespace quilmar::cfg
