#pragma once

#include <functional>
#include <unordered_map>

#include "framework/foundation/Core.h"
#include "framework/language/LanguageConfig.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::util {

// Every text is written in Japanese and turned into the player's language as it is shown. Japanese
// and English are built in; any other language is a pack laid over English.
//
// Translating and asking about the language are safe on any thread. Start-up and switching belong
// to the UI thread.
class Language {
 public:
  // The base languages
  static constexpr int JAPANESE = 0;
  static constexpr int ENGLISH = 1;
  static inline const FixedArray<String, 2> FOLDERS{"Japanese.lproj", "English.lproj"};

  enum class Languages {
    Japanese,
    English,
    Chinese,
    TraditionalChinese,
    Korean,
    Thai,
    French,
    German,
    Italian,
    Spanish,
    Portuguese,
    Russian,
    Arabic,
    Hindi,
    Turkish,
    Indonesia,
    Other
  };

  // The names of the two packs that have no file
  static inline const String PIVRA_JAPANESE = "*Japanese";
  static inline const String PIVRA_ENGLISH = "*English";
  // Where the one pack that the player installed is kept, in the data folder
  static constexpr const char* CUSTOM_PACK_FILE = "_custom_lang_pack.csv";

  static constexpr const char* PREF_LANG_PACK = "_language_pack";
  static constexpr const char* PREF_LANG_MATCH = "_language_pack_match";
  static constexpr const char* PREF_LAST_LOCALE = "_language_pack_locale";
  static constexpr const char* PREF_CUSTOM_LANG_LOCATION = "_language_pack_location";
  static constexpr const char* PREF_CUSTOM_LANG_SEND = "_language_pack_send";
  static constexpr const char* PREF_LANG_NEW = "_language_pack_new";
  static constexpr const char* PREF_USER_CHANGED = "_language_pack_userchanged";

  static constexpr int LANGUAGENEW_STATE_INIT = 0;
  static constexpr int LANGUAGENEW_STATE_NONE = 1;
  static constexpr int LANGUAGENEW_STATE_DISP = 2;

  // Rows of a source text and its translation
  using Rows = Array<Array<String>>;
  using TextMap = std::unordered_map<String, String>;

  // A pack that the player may choose; `file` is what SetLanguagePack takes.
  struct PackEntry {
    String title;
    String file;
    String code;
  };

  // What a pack's header says; absent where it says nothing.
  struct LanguagePackInfo {
    String Author;
    String Code;
    String Title;
    String Appli;
    String Version;
    String Scale;
  };

  // Translating

  // Translates the text, then fills "<0>", "<1>", ... from the tab-separated arguments.
  static String LT(const String& text, const String& args = nullptr);
  static String LT(const String& text, int64_t number);
  static String LT(const String& text, const Exception& error);
  // With `tabCheck`, an unknown tab-joined text is translated part by part.
  static String TranslateText(const String& text, bool tabCheck);
  static String TranslateSoftLabel(const String& label);
  // The wording for a controller in place of that for touch, while one is in use.
  static String TranslateConsoleText(const String& text);

  static bool TranslateEnable();
  static void SetTranslateEnable(bool enable);
  // Whether the drawing context translates what it is given.
  static bool InternalTranslateEnable();
  static void SetInternalTranslateEnable(bool enable);
  // Whether assets read on this thread are looked for in the language's folders.
  static bool UseResourceLanguage();
  static void SetUseResourceLanguage(bool use);

  static void ClearCache();
  static void RemoveExpiredTranslateCache();

  // The current language

  static int Get();  // JAPANESE or ENGLISH
  // The base language that a device's locale implies.
  static int Get(const String& language, const String& country);
  static bool Japanese() { return Get() == JAPANESE; }
  static bool English() { return Get() == ENGLISH; }
  static String GetLanguageCode();  // such as "en-US"
  static Languages GetLanguage();
  static bool JapanesePackage();
  static bool IsJapaneseStyleCalendar();
  static bool IsWakachiStyle();  // words are separated by spaces
  static bool IsJapaneseStyleTextLayout();
  static bool IsUSA();
  static bool IsShortWords();
  static String GetFolder() { return GetFolder(Get()); }
  static String GetFolder(int language) { return FOLDERS[language]; }

  // Start-up and packs

  static void Init();
  static void InitStaticFields();
  // `file` is a PackEntry's, or the origin of the player's own pack in `data`; absent or empty is
  // no pack. False, with nothing changed, when the pack cannot be loaded.
  static bool SetLanguagePack(const String& file, const Bytes& data, bool save);
  static Array<PackEntry> GetSystemLanguagePackFiles();
  static String GetLanguagePackFile();
  static int GetLanguagePackScale();
  // Most specific first; absent without a pack.
  static Array<String> GetLanguagePackFolders();
  static String GetCustomLanguagePackLocation();
  static LanguagePackInfo GetLanguagePackInfo(const Bytes& data);
  // The standard title of a language code; absent when it has none.
  static String GetTitle(const String& code);

  // Loads a pack and its companion; absent data unloads. A failure changes nothing.
  static void LoadLanguagePack(const Bytes& data, const Bytes& partialData);
  // A data file with the loaded pack's translations in its cells.
  static Bytes ConvertLanguagePack(const String& file, const Bytes& data);
  // The framework's own texts in one language, by their Japanese or English source.
  static TextMap GetBuiltInLanguagePack(const String& code, bool japanese);

  // Making the file that a translator fills in

  static void MakeLangPackTemplate(bool japanese, int version, String& file, String& data);
  // With `separate`, what earlier packs already translate goes to `copyData`.
  static void MakeLangPackTemplate(bool japanese, int version, String& file, String& orgData,
                                   String& copyData, bool separate);
  static void OptimizeLanguagePack(const String& text, const String& templateText,
                                   String& fileFooter, String& originalText, String& copyText,
                                   bool separate);

  // The game's own tables

  static void SetTextTable(const Rows& rows);
  static void SetSoftLabelTable(const Rows& rows);
  static void ClearTextTable() { SetTextTable(nullptr); }
  static void ClearSoftLabelTable() { SetSoftLabelTable(nullptr); }
  static void LoadTranslateTable();
  static void RegistTranslateTable(std::function<void()> method);
  // Closes the colour, size and style tags that a text leaves open.
  static String AdjustMacroScope(const String& text);
  static void MakeBuiltInMultiLangTable();

  // The language button and its "new" mark

  static LanguageConfig::Settings GetSettings();
  static bool IsLanguageSwitch();
  static bool IsLanguageCreate();
  static void CheckNewLanguage();
  static void SaveNewLanguage();
  static void DeleteNewLanguage();
  static void SetNewLanguageState(int state);
  // A frame of -1 animates.
  static void DrawNewLanguage(ui::Graphics& g, int x, int y, int yFrame, int sebFrame);

  // Under the code "hi", Devanagari becomes the glyph codes of a font in the Chanakya layout.

  static String UnicodeToChanakya(const String& str);
  static bool UnicodeToChanakyaEnable();
  static void SetUnicodeToChanakyaEnable(bool enable);

  // For developers

  static void StartForceTranslation();
  static bool IsJoystickEmulation();
  static bool IsKeyboardEmulation();
  static void DrawDisplay_BUILTIN_TRANSLATE_TABLE(ui::Graphics& g, int viewW, int viewH, int frame);
};

}  // namespace pivra::morla::util
