#pragma once

#include <atomic>
#include <variant>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::common::cfg {

enum class Platforms { Android = 0, iOS = 1, NSwitch = 2, PS4 = 3, x86 = 4 };

// One value of a game's configuration: {"DEBUG", false}.
struct Setting {
  const char* name;
  std::variant<bool, int, String> value;
};
using GameConfig = std::vector<Setting>;

// The framework's build settings. The defaults are development values; at start-up Create lays
// the game's own over them, and Init derives the addresses. Both run before any worker starts.
// A new setting also needs its name in the table of ConfigSettings.cpp.
class Config {
 public:
  static constexpr int APPLITYPE_DOCOMO = 0;
  static constexpr int APPLITYPE_SOFTBANK = 1;
  static constexpr int APPLITYPE_ANDROID = 2;
  static constexpr int APPLITYPE_IPHONE = 3;
  static constexpr int APPLITYPE_STEAM = 4;

  static constexpr int BUILDTYPE_NORMAL = 0;
  static constexpr int BUILDTYPE_AMAZON = 1;
  static constexpr int BUILDTYPE_AU = 2;
  static constexpr int BUILDTYPE_HATCH = 4;
  static constexpr int BUILDTYPE_ARCADE = 5;

  static constexpr int SAFEAREA_B_NONE = 0;
  static constexpr int SAFEAREA_B_PORTRAIT = 1;
  static constexpr int SAFEAREA_B_LANDSCAPE = 2;
  static constexpr int SAFEAREA_B_ALL = 3;

  static constexpr int RATINGCERT_CERO = 0;
  static constexpr int RATINGCERT_IARC = 1;
  static constexpr int RATINGCERT_PS4_UNION = 2;

  // What a hosted game may not change: these stay as its host has them.
  static constexpr FixedArray SKIP_OVERRIDE_STATIC_FIELD_NAMES{
      "DEBUG",           "PTW",           "COUNT_ENABLE",  "PRINT",
      "USE_UNUSE_CHECK", "NUMPADCONTROL", "MORLA_EDITOR",  "AD_UNIT_ID",
      "DEBUG_CMD",       "DEBUG_SEND_SC", "DEBUG_CMD_DEV", "SHOW_DEBUG",
      "SHOW_FPS",        "SHOW_MEM",      "MUTE_SE",       "FPS_UNLIMITED",
      "SHOW_GUIDEPOINT", "DEBUG_SLOW",    "DEBUG_FAST",    "DEBUG_MONEYUP",
      "MU_VC_APPEND_JA"};

  // Takes over the game's values. Names that Config lacks are ignored; null changes nothing. A
  // hosted game (`asRoot` false) keeps its host's values for the names of the skip list.
  static void Create(Ptr<const GameConfig> config, bool asRoot = true);
  // `sourceUrl` is where the package came from; only the feature-phone types look at it.
  static void Init(const String& sourceUrl);
  // The path segment under which the portal keeps the game's files and its support script; the
  // server knows the script by it. The setting "keys.support_path" replaces the usual one.
  static String SupportPath();

  // Every setting as it stands, and the way back to that.
  static GameConfig Snapshot();
  static void Restore(const GameConfig& snapshot);

  static Platforms Platform();
  // The device's model text, as it was first asked for.
  static String GetPlatform();
  static bool IsConsole();
  static bool IsPS4() { return Platform() == Platforms::PS4; }
  static bool IsXboxConsole() { return false; }
  static bool IsXboxDesktop() { return false; }
  static bool IsXbox() { return false; }
  static bool CheckVRAM() { return false; }
  // Old lists name ".gif" and ".mld" files, which are packaged as ".png" and ".ogg".
  static String ConvertExtension(const String& file);

  // Identity

  static inline int APPLI_TYPE = APPLITYPE_ANDROID;
  static inline int BUILD_TYPE = BUILDTYPE_NORMAL;
  static inline int APPLI_VERSION = 100;
  static inline int PID = 25;  // The game's number in the maker's catalogue.
  static String APPLI_NAME;
  static String OUTPUT_CSV_NAME;  // Base name of the language-pack template.
  static String BUILD_TIMESTAMP;
  static String MAINPRODUCT_ID;  // The game's page in the desktop store.
  static String APP_ID;
  static String UID;

  // Addresses; Init sets most of them

  static String CGI_COMMON_QUERY;
  static String URL_RANKING;
  static String URL_REGIST_SCORE;
  static String URL_GET_SCORE;
  static String URL_DATA;
  static String URL_SITE;
  static String URL_VERSIONUP;
  static String URL_SP;
  static String URL_PACKAGE;
  static String URL_REVIEW;
  static String URL_PHP;
  static String PIVRA_ACOUNT_SERVER;
  static String NUMB_SERVER;
  static String PIVRA_NOTIFICATION_SERVER;

  // Storage

  static String OLD_SAVENAME;  // The ending of an older save folder that stays in use.
  static String ROOT_FOLDER;   // Prefix of storage, preferences and resources of a hosted game.
  static inline bool USE_HEAP_STORAGE = true;
  static inline bool ICLOUD = false;
  static inline bool MULTI_USER_ENABLE = false;
  static inline bool SAVEDATA_LOCALIZE = false;

  // Network

  static inline bool INTERNET = true;
  static inline bool HTTPS = false;
  static inline std::atomic<bool> POST_MARK = true;  // Changes while requests are under way.
  static inline bool CLOCK_RECEIVER_ENABLE = true;
  static inline bool JUMP_TO_PLAY_STORE = false;

  // The application and its screen

  static inline bool MULTIPLE_PACKAGE = false;
  static inline bool FRAMEWORK = false;    // The program is the shell that hosts games.
  static inline bool FAST_LOADER = false;  // Queued UI work also runs in a frame's spare time.
  static inline bool FULLSCREEN = false;
  static inline bool LOWDEPTH_TEST = false;
  static inline bool LANDSCAPE_GAME = false;
  static inline bool SCREEN_ROTATION = false;
  static inline int SPLASH = -1;
  static inline int SAFEAREA_TYPE_BOTTOM = SAFEAREA_B_NONE;
  static inline bool MUTE_SE = true;

  // Input

  static inline int TOUCH_EFFECT_FPS = 0;  // No ripple at 0 or less.
  static inline bool JOYSTICK_ENABLE = false;
  static inline bool USE_STEAM = false;
  static inline bool GUI_INPUTPANEL = false;
  static inline bool GUI_DIALOG = false;

  // Advertising

  static inline bool USE_ADVERTISING_ID = false;
  static inline bool ADMOB_ENABLE = false;
  static String AD_UNIT_ID;  // One id, or "@ja id @en id".
  static inline int AD_SIZE = 0;
  static inline int AD_LOCATION = 1;

  // Languages

  static inline int LANGUAGE = -1;  // 0 Japanese, 1 English, -1 the saved choice or the device's.
  static inline bool TRANSLATE = true;
  static inline bool LOCALIZE_FONT_SCALE = true;
  static inline bool ASIA_FONT_SCALE = false;
  static inline bool FORM_LANGUAGESELECT = false;
  static String CSV_ID;
  static String CSV_NAMES;
  static inline bool LANG_EN_ENABLE = true;
  static inline bool LANG_CN_ENABLE = true;
  static inline bool LANG_TW_ENABLE = true;
  static inline bool LANG_HK_ENABLE = false;
  static inline bool LANG_KR_ENABLE = true;
  static inline bool LANG_TH_ENABLE = true;
  static inline bool LANG_FR_ENABLE = true;
  static inline bool LANG_DE_ENABLE = true;
  static inline bool LANG_IT_ENABLE = true;
  static inline bool LANG_ES_ENABLE = true;
  static inline bool LANG_PT_ENABLE = true;
  static inline bool LANG_RU_ENABLE = true;
  static inline bool LANG_AR_ENABLE = true;
  static inline bool LANG_HI_ENABLE = true;
  static inline bool LANG_TR_ENABLE = true;
  static inline bool LANG_ID_ENABLE = true;

  // Development

  static inline bool DEBUG = true;
  static inline bool PRINT = true;
  static inline bool TRACE_URL = true;
  static inline bool LOG_COMPRESS = true;
  static inline bool COUNT_ENABLE = true;
  static inline bool USE_UNUSE_CHECK = true;
  static inline bool MORLA_EDITOR = true;
  static inline bool USE_FORMEDITOR = false;
  static inline int editorPlatform = -1;  // The Platforms value that the editor stands in for.
  static inline bool PTW = false;         // Screens behave as without debug commands.
  static inline bool DEBUG_CMD = true;
  static inline bool DEBUG_CMD_DEV = true;
  static inline bool SHOW_DEBUG = true;
  static inline bool SHOW_FPS = true;
  static inline bool SHOW_MEM = false;
  static inline bool DEBUG_SLOW = true;
  static inline bool DEBUG_FAST = true;

  // Counters of the drawing layer. Areas are in pixels.

  static inline int drawImageCount = 0;
  static inline int drawStringCount = 0;
  static inline int drawShapeCount = 0;
  static inline int drawImageArea = 0;
  static inline int drawSourceImageArea = 0;
  static inline int createImageArea = 0;
  static inline int checkCount = 0;  // The number of the frame being drawn.

  // A game may name these, but the framework does not read them.

  static inline bool USE_MEMORY = true;
  static inline bool USE_MEXA_UNIT1 = true;
  static inline bool NUMPADCONTROL = false;
  static inline bool FAST_BRIGHTNESS = true;
  static inline int ICLOUD_V2 = 0;
  static inline bool MU_VC_APPEND_JA = false;
  static inline bool LOG_TAPJOY = true;
  static inline bool LOG_STORE = true;
  static inline bool DEBUG_UID = true;
  static inline bool DEBUG_SEND_SC = false;
  static inline bool FPS_UNLIMITED = false;
  static inline bool SHOW_GUIDEPOINT = true;
  static inline bool DEBUG_MONEYUP = true;
  static String PID_NAME;
  static String APPLI_TITLE;
  static inline bool SPOUT_SWITCH = false;
  static inline int RATING_CERTIFICATION = RATINGCERT_CERO;

 private:
  static void Apply(const Setting& setting);
};

}  // namespace pivra::common::cfg
