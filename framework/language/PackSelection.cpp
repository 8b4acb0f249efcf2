// Finding the packs that are installed, choosing one at start-up, and switching to another.
#include <algorithm>

#include "framework/app/canvas/Pivralib.h"
#include "framework/app/manager/ActionReplay.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/language/LanguageState.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/analytics/AnalyticsTracker.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/files/Storage.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using analytics::AnalyticsTracker;
using common::cfg::Config;
using io::Prefbox;
using io::Storage;
using java::util::JLocale;
using ui::ActionReplay;
using ui::Dialog;
using ui::IApplication;
using Flag = LanguageConfig::Flag;
using PackEntry = Language::PackEntry;

// What start-up found. UI thread only.
struct Catalogue {
  LanguageConfig config;
  std::vector<PackEntry> offered;  // the best first
  // The entries that IsDisabled took out of offered, kept so that a saved choice naming one of
  // them is noticed as stale.
  std::vector<PackEntry> disabled;
  // Set before the archive is read, so a failed discovery is not tried again until
  // InitStaticFields clears the catalogue.
  bool discovered = false;
};

Catalogue catalogue;
// False while Init runs, so that a pack set at start-up is not recorded as the player's own
// choice.
bool initialized = false;
// CheckNewLanguage decides only while this is still INIT.
int newState = Language::LANGUAGENEW_STATE_INIT;
int newFrame = 0;

// Discovery

// A pack and its "(cpy)" companion, which holds what was taken over from other games, are one
// entry.
void ListPacks(const JarInflater& archive) {
  // Holds indices rather than pointers, since push_back may move the entries already in offered.
  std::unordered_map<String, size_t> entryOf;
  for (const String& name : archive.GetFiles()) {
    // Names with a slash lie in the folders of earlier games, which TakeOverEarlierPacks reads.
    if (name.Contains(u'/') || !name.ToLower().EndsWith(".csv")) continue;
    const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(archive.GetData(name));
    // The index is stored before the entry is pushed. With the two built-in entries in place the
    // first pack gets 2, which is where push_back then puts it.
    const auto [known, isNew] = entryOf.try_emplace(
        info.Title + "." + info.Code + "." + info.Author, catalogue.offered.size());
    if (isNew) {
      catalogue.offered.push_back({info.Title, name, info.Code.OrEmpty()});
    } else {
      String& file = catalogue.offered[known->second].file;
      // The pack must come first and its companion second, whichever the archive lists first,
      // because LoadSystemPack splits at the comma and relies on that order: "a.csv,a(cpy).csv".
      file = name.Contains("(cpy)") ? file + "," + name : name + "," + file;
    }
  }
}

// An entry is disabled by its own flag or by the switch for its language. Codes are compared
// whole, so the switch for "zh" does not touch settings whose code is "zh-cn".
bool IsDisabled(const PackEntry& entry) {
  const std::pair<const char*, bool> switches[] = {
      {"zh-cn", Config::LANG_CN_ENABLE}, {"zh-hk", Config::LANG_HK_ENABLE},
      {"zh", Config::LANG_TW_ENABLE},    {"th", Config::LANG_TH_ENABLE},
      {"ko", Config::LANG_KR_ENABLE},    {"fr", Config::LANG_FR_ENABLE},
      {"de", Config::LANG_DE_ENABLE},    {"it", Config::LANG_IT_ENABLE},
      {"es", Config::LANG_ES_ENABLE},    {"pt", Config::LANG_PT_ENABLE},
      {"ru", Config::LANG_RU_ENABLE},    {"ar", Config::LANG_AR_ENABLE},
      {"hi", Config::LANG_HI_ENABLE},    {"tr", Config::LANG_TR_ENABLE},
      {"id", Config::LANG_ID_ENABLE}};
  const LanguageConfig::Settings settings = catalogue.config.GetLanguageSettings(entry.code);
  return settings.Check(Flag::Disable) || std::ranges::any_of(switches, [&](const auto& language) {
           return !language.second && settings.code_ == language.first;
         });
}

// Starts from the two built-in entries, so there is something to offer even without an archive. An
// exception is logged and not passed on, and start-up continues with what was gathered so far.
void Discover() {
  catalogue = {.offered = {{"日本語", Language::PIVRA_JAPANESE, "ja-JP"},
                           {"English", Language::PIVRA_ENGLISH, "en-US"}},
               .discovered = true};
  try {
    if (const Ref<JarInflater> archive = OpenPackaged(LANGUAGE_ARCHIVE)) {
      catalogue.config.Load(archive->GetData("config.inf"));
      catalogue.config.enable_ = true;
      ListPacks(*archive);
    }
    // The highest priority comes first, and equal ones keep their order: priorities 0, 5, 5 give
    // the second, the third, then the first. ReviewChoice falls back on the front entry, so this
    // order decides the default.
    std::ranges::stable_sort(catalogue.offered, std::greater(), [](const PackEntry& entry) {
      return catalogue.config.GetLanguageSettings(entry.code).priority_;
    });
    // The copy has to be made before the erase, which would otherwise lose the disabled entries.
    std::ranges::copy_if(catalogue.offered, std::back_inserter(catalogue.disabled), IsDisabled);
    std::erase_if(catalogue.offered, IsDisabled);
  } catch (const Exception& e) {
    Log::Info("Language.Init", e);
    if (!Config::PRINT) return;
    Dialog dialog(Dialog::DIALOG_ERROR, "error");
    dialog.SetPlainText(e.Message().OrEmpty());
    dialog.Show();
    java::lang::JThread::Sleep(1000);
  }
}

// Choosing

bool IsSavedChoiceStale(const String& locale) {
  const String saved = Prefbox::GetString(Language::PREF_LANG_PACK);
  // A stored match of 0 means that no entry fitted the locale last time. Such a choice is made
  // again if it is empty, or if it starts with "*" and the player never changed it.
  const bool wasOnlyFallback =
      Prefbox::GetInt(Language::PREF_LANG_MATCH) == 0 &&
      (saved.IsEmpty() ||
       (saved.StartsWith("*") && Prefbox::GetInt(Language::PREF_USER_CHANGED) == 0));
  // One reason is enough: no offered pack may be switched, the choice was a fallback, the device's
  // locale has changed, or the saved pack is now disabled.
  return !catalogue.config.switchable_ || wasOnlyFallback ||
         Prefbox::GetString(Language::PREF_LAST_LOCALE) != locale ||
         std::ranges::count(catalogue.disabled, saved, &PackEntry::file) > 0;
}

// Prefers an entry for language and country, then one for the language alone. Null tells
// ReviewChoice that nothing fitted.
Ptr<const PackEntry> MatchLocale(const JLocale& locale) {
  const String language = locale.GetLanguage().ToLower();
  String country = locale.GetCountry().OrEmpty().ToLower();
  if (language == "zh" && country == "sg") country = "cn";
  // Hong Kong and Macau look for the "zh-tw" pack, as Singapore looks for "zh-cn" above. Without
  // an exact match another "zh" pack will still do.
  if (language == "zh" && (country == "hk" || country == "mo")) country = "tw";
  // Japan has an edition of its own.
  if (Config::LANGUAGE == Language::ENGLISH && language == "ja") return nullptr;

  Ptr<const PackEntry> exact, sameLanguage;
  for (const PackEntry& entry : catalogue.offered) {
    const String code = entry.code.ToLower();
    if (code == language + "-" + country) exact = &entry;
    if (LanguagePart(code) == language) sameLanguage = &entry;
  }
  return exact ? exact : sameLanguage;
}

// Drops a stale choice first and then chooses only if none is left, so a valid choice survives
// every start.
void ReviewChoice() {
  const JLocale locale = JLocale::GetDefault();
  if (Prefbox::HasKey(Language::PREF_LANG_PACK) && IsSavedChoiceStale(locale.ToString())) {
    Log::Info("Prefbox.DeleteKey(PREF_LANG_PACK)");
    Prefbox::DeleteKey(Language::PREF_LANG_PACK);
  }
  // Must follow the staleness check, which compares the locale stored last time. Stored earlier, a
  // change of locale would never be noticed.
  Prefbox::SetString(Language::PREF_LAST_LOCALE, locale.ToString());
  if (Prefbox::HasKey(Language::PREF_LANG_PACK)) return;

  Ptr<const PackEntry> chosen = MatchLocale(locale);
  // Read back by IsSavedChoiceStale at the next start, where 0 lets a better match replace the
  // fallback.
  Prefbox::SetInt(Language::PREF_LANG_MATCH, chosen ? 1 : 0);
  if (!chosen && !catalogue.offered.empty()) chosen = &catalogue.offered.front();
  if (chosen) Prefbox::SetString(Language::PREF_LANG_PACK, chosen->file);
}

// Lines such as "text,10,9": a data file, then the codes that end its lines and its cells.
bool ReadFormats() {
  // Without this text the result is false, and Init then sets no pack at all.
  const String text = ReadPackagedText("language_pack_format.txt");
  if (!text) return false;
  // Filled aside and published by Update only after the last line, so a malformed line leaves the
  // formats in use untouched.
  const auto formats = MakeRef<std::unordered_map<String, LangPackFormat>>();
  for (const String& line : text.Replace("\r", "").Split(u'\n')) {
    const Array<String> cells = line.Split(u',');
    if (cells.Length() < 3) throw FormatException("language_pack_format.txt の解析に失敗");
    // Turns a decimal code into its character: "text,10,9" stores a line feed and a tab under
    // "text".
    const auto code = [&](int i) {
      return static_cast<char16_t>(java::lang::JInteger::ParseInt(cells[i]));
    };
    (*formats)[cells[0].ToLower()] = {code(1), code(2)};
  }
  Update([&](State& state) { state.formats = formats; });
  return true;
}

// Tells a missing key from a stored empty string. Switch treats them differently: null leaves the
// base language alone, while an empty name selects the default one.
String PreferenceOrNull(const String& key) {
  return Prefbox::HasKey(key) ? Prefbox::GetString(key) : nullptr;
}

}  // namespace

// The order matters: discovery fills the catalogue, the flags are gathered from it, the saved
// choice is reviewed with those flags, and only then is a pack loaded.
void Language::Init() {
  SetUseResourceLanguage(true);
  initialized = false;
  if (Config::MULTIPLE_PACKAGE) {
    // Clears the catalogue too, so discovery runs again below instead of reusing the previous
    // package's packs.
    InitStaticFields();
    ui::Font::SetScale(100);
    ui::Font::SetOffset(0);
  }

  if (!catalogue.discovered) Discover();
  for (const PackEntry& entry : catalogue.offered) {
    const LanguageConfig::Settings settings = catalogue.config.GetLanguageSettings(entry.code);
    // One offered pack with the flag is enough. This has to happen before ReviewChoice, which
    // discards the saved choice when switchable_ is false.
    catalogue.config.switchable_ |= settings.Check(Flag::Switch);
    catalogue.config.creatable_ |= settings.Check(Flag::Create);
  }
  ReviewChoice();
  // If the chosen pack cannot be loaded, a null name loads no pack, and saving it replaces the
  // failing choice with an empty one.
  if (ReadFormats() && !SetLanguagePack(PreferenceOrNull(PREF_LANG_PACK), nullptr, false))
    SetLanguagePack(nullptr, nullptr, true);

  if (IApplication::instance_)
    IApplication::instance_->AddUpdatedEvent(RemoveExpiredTranslateCache);
  CheckNewLanguage();
  MakeBuiltInMultiLangTable();
  const bool isDeveloper = Config::DEBUG || ActionReplay::Mode() != ActionReplay::Modes::None;
  if (isDeveloper && Prefbox::GetString("DEVCMD_FORCE_TRANSLATION") == "on")
    StartForceTranslation();
  // From here on, a call of SetLanguagePack with a name counts as the player's choice.
  initialized = true;
}

void Language::InitStaticFields() {
  ResetState();
  catalogue = {};
  RegistTranslateTable(nullptr);
  SetTranslateEnable(true);
  if (IApplication::instance_)
    IApplication::instance_->RemoveUpdatedEvent(RemoveExpiredTranslateCache);
}

// Null before discovery. Afterwards it is a copy, so callers cannot disturb the order or contents
// of the catalogue.
Array<PackEntry> Language::GetSystemLanguagePackFiles() {
  return catalogue.discovered ? Array<PackEntry>::CopyOf(catalogue.offered) : nullptr;
}

String Language::GetCustomLanguagePackLocation() {
  return PreferenceOrNull(PREF_CUSTOM_LANG_LOCATION);
}

// Switching

namespace {

// BuiltIn needs no pack data, System names files in the packaged archive, and User is a file that
// the player brought.
enum class PackKind { BuiltIn, System, User };

PackKind KindOf(const String& file) {
  // One bare file name, or two joined by a comma. "a.csv,a(cpy).csv" fits, while "dir/a.csv" has a
  // slash and so counts as a user pack.
  static const Pattern systemNames(R"(^[a-zA-Z0-9_\-\(\)]+\.csv(,[a-zA-Z0-9_\-\(\)]+\.csv)?$)");
  if (file == Language::PIVRA_JAPANESE || file == Language::PIVRA_ENGLISH) return PackKind::BuiltIn;
  return file.IsNullOrEmpty() || systemNames.Find(file) ? PackKind::System : PackKind::User;
}

// Every pack is laid over English; only the Japanese source texts stand on their own.
void ForceBaseLanguage(const String& file) {
  // The value forced by the previous switch is removed first, so that it does not influence the
  // question of how the application starts.
  Update([](State& state) { state.priorityLanguage = -1; });
  const bool startsJapanese = Language::Japanese();
  // An empty name means the default, so it stays Japanese only where the application starts in
  // Japanese.
  const bool wantsJapanese = file == Language::PIVRA_JAPANESE || (startsJapanese && file.IsEmpty());
  // Forced only where the two differ. Starting in Japanese and choosing "fr.csv" forces English;
  // starting in English and choosing it forces nothing.
  if (wantsJapanese != startsJapanese) {
    Update([&](State& state) {
      state.priorityLanguage = wantsJapanese ? Language::JAPANESE : Language::ENGLISH;
    });
  }
  if (wantsJapanese) {
    Language::ClearSoftLabelTable();
    Language::ClearTextTable();
  } else if (startsJapanese && file == Language::PIVRA_ENGLISH) {
    Language::LoadTranslateTable();
  }
}

void LoadSystemPack(const String& file, const Bytes& data) {
  Bytes pack = data, companion;
  // Data from the caller takes precedence over the archive. With neither data nor a name, the load
  // below gets null and no pack is laid over the base texts.
  if (!data && !file.IsNullOrEmpty()) {
    const Ref<JarInflater> archive = Required(OpenPackaged(LANGUAGE_ARCHIVE), LANGUAGE_ARCHIVE);
    const Array<String> names = file.Split(u',');
    pack = Required(archive->GetData(names[0]), names[0]);
    if (names.Length() > 1) companion = Required(archive->GetData(names[1]), names[1]);
  }
  Language::LoadLanguagePack(pack, companion);
  Update([](State& state) {
    // A title known for the code replaces the one in the header; otherwise the header keeps its
    // own. The author is overwritten for each system pack.
    if (const String title = Language::GetTitle(state.header.code)) state.header.title = title;
    state.header.author = COMPANY;
  });
}

// False when the player has installed no pack.
bool LoadUserPack(const String& file, const Bytes& data, bool save) {
  // Without data the stored copy is read, so the pack can be loaded at later starts even if the
  // player's original file is gone.
  const Bytes pack = data ? data
                          : Storage::Read(Storage::MEDIA_DATAFOLDER, Storage::ACCESS_UIM,
                                          Language::CUSTOM_PACK_FILE);
  if (!pack) return false;
  // Loading comes before writing, so a pack that throws here does not overwrite the stored copy.
  Language::LoadLanguagePack(pack, nullptr);
  if (save) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, Storage::ACCESS_UIM, Language::CUSTOM_PACK_FILE,
                   pack);
    Prefbox::SetString(Language::PREF_CUSTOM_LANG_LOCATION, file);
  }
  return true;
}

void RememberChoice(const String& file, bool save) {
  // Both parts are needed: Init also passes names, but while initialized is false.
  const bool byPlayer = file && initialized;
  if (byPlayer) Prefbox::SetInt(Language::PREF_USER_CHANGED, 1);
  if (save) Prefbox::SetString(Language::PREF_LANG_PACK, file.OrEmpty());
  if (byPlayer || save) Prefbox::Save();
}

void TrackChoice(const String& file, PackKind kind, bool send) {
  const PackHeader header = Current()->header;
  Array<String> path{kind == PackKind::BuiltIn ? file : header.code};
  // The author and the encoded file name are added only for a user pack and only if the preference
  // is 1. Otherwise the path is a single element.
  if (kind == PackKind::User && Prefbox::GetInt(Language::PREF_CUSTOM_LANG_SEND) == 1)
    path = {header.code, header.author, java::net::URLEncoder::Encode(file)};
  const String account =
      platform::Machine::Current().settings().GetString("analytics.language_account");
  AnalyticsTracker::TrackPageView(true, account, path);
  if (!send) return;
  Log::Info(kind == PackKind::BuiltIn ? "DispatchPageView[SetLanguagePack    MultiType]"
                                      : "DispatchPageView[SetLanguagePack]");
  AnalyticsTracker::DispatchPageView();
}

// Commit is reached only when each step has succeeded. A missing user pack or an exception leaves
// earlier, without committing the changes made to the state.
bool Switch(const String& file, PackKind kind, const Bytes& data, bool save) {
  Transaction transaction;
  if (file) ForceBaseLanguage(file);
  if (kind == PackKind::BuiltIn) Language::LoadLanguagePack(nullptr, nullptr);
  if (kind == PackKind::System) LoadSystemPack(file, data);
  if (kind == PackKind::User && !LoadUserPack(file, data, save)) return false;
  Update([&](State& state) { state.file = file; });
  RememberChoice(file, save);
  TrackChoice(file, kind, save);
  transaction.Commit();
  return true;
}

}  // namespace

// False means that the pack could not be set, which Init answers with its fallback. A failing
// built-in pack throws instead.
bool Language::SetLanguagePack(const String& file, const Bytes& data, bool save) {
  Log::Info("SetLanguagePack[" + (file ? file : "null") + "]");
  const PackKind kind = KindOf(file);
  // Set up before the try so that it covers each way out: layouts computed from the old texts must
  // not be reused.
  Finally dropOldLayouts([] { ui::TextLayout::ClearCache(); });
  try {
    return Switch(file, kind, data, save);
  } catch (const Exception& e) {
    if (kind == PackKind::BuiltIn) throw;
    Log::Info("SetLanguagePack", e);
    // Only the player's own file leads to a dialog. A system pack that fails is logged and
    // reported through the result.
    if (kind == PackKind::User) {
      const String message = e.Message().OrEmpty().Trim();
      Dialog dialog(Dialog::DIALOG_INFO, "Error");
      dialog.SetPlainText(message.IsEmpty() ? "An error has occurred." : message);
      dialog.Show();
    }
    return false;
  }
}

// The language button

LanguageConfig::Settings Language::GetSettings() {
  return catalogue.config.GetLanguageSettings(GetLanguageCode());
}

bool Language::IsLanguageSwitch() { return GetSettings().Check(Flag::Switch); }

bool Language::IsLanguageCreate() { return Config::DEBUG; }

void Language::CheckNewLanguage() {
  if (newState != LANGUAGENEW_STATE_INIT) return;
  const int packs = static_cast<int>(catalogue.offered.size());
  const int seen = Prefbox::GetInt(PREF_LANG_NEW);
  const bool neverLooked = !Prefbox::HasKey(PREF_LANG_NEW);
  // Compares counts that include the built-in entries: 5 seen and 7 offered shows the mark, 7 seen
  // and 5 offered does not.
  newState = neverLooked || seen < packs ? LANGUAGENEW_STATE_DISP : LANGUAGENEW_STATE_NONE;
  if (neverLooked) {
    Log::Info("Prefbox[PREF_LANG_NEW]    Not");
  } else if (seen != packs) {
    Log::Info(String("[CheckNewLanguage]    langs.Length(") + packs + ")    prev(" + seen + ")");
  }
}

void Language::SaveNewLanguage() {
  // This count becomes the one that the next check compares with, so the mark returns only when
  // more packs are offered.
  const int packs = static_cast<int>(catalogue.offered.size());
  newState = LANGUAGENEW_STATE_NONE;
  Prefbox::SetInt(PREF_LANG_NEW, packs);
  Prefbox::Save();
  Log::Info(String("SaveNewLanguage(") + PREF_LANG_NEW + ", " + packs + ")");
}

// Leaves newState as it is. With the key gone, the next check made from INIT shows the mark again.
void Language::DeleteNewLanguage() {
  Prefbox::DeleteKey(PREF_LANG_NEW);
  Prefbox::Save();
}

void Language::SetNewLanguageState(int state) { newState = state; }

void Language::DrawNewLanguage(ui::Graphics& g, int x, int y, int yFrame, int sebFrame) {
  constexpr int FRAMES = 16;
  if (newState != LANGUAGENEW_STATE_DISP) return;
  // Advances once per call, not by time, and also when the caller supplies its own frames.
  newFrame = (newFrame + 1) % FRAMES;
  // With the shared counter, frames 0 to 7 give 0 and 8 to 15 give 1, so the mark moves up by one.
  // A caller's yFrame of 24 gives 3; -1 selects the counter.
  const int hop = (yFrame == -1 ? newFrame : yFrame) / (FRAMES / 2);
  R::Library::Pivralib::DrawNewText(g, x - 0.5f, y + 16 - hop, sebFrame == -1 ? newFrame : sebFrame,
                                    0.75f);
}

}  // namespace pivra::morla::util
