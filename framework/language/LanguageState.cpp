/*
 * Keeps the state that translation depends on as a published snapshot that readers hold by
 * reference. Update() copies the snapshot, lets a callback change the copy and swaps it in under a
 * lock; Current() hands each thread its cached reference and takes the lock only when the count of
 * publications has moved. Transaction saves a snapshot and publishes it again unless committed.
 * The Language queries below answer from the snapshot's header, or from the base language, which
 * lives outside the state and is settled from configuration and device locale on first use.
 */
#include "framework/language/LanguageState.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/resources/text/Font.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"

namespace pivra::morla::util {

using common::cfg::Config;

namespace language {
namespace {

// Not recursive, and held while a callback of Update() runs, so a callback must call neither
// Update() nor Current(), which may need the lock too.
std::mutex stateLock;
// Counts the states published, so that each thread takes the lock only after a change.
std::atomic<uint64_t> published = 0;
std::atomic<int> baseLanguage = -1;  // until it is first asked for

// Callers hold stateLock, both to read the reference and to replace it. It starts with a default
// State, so Current() has something to return before the first Update().
Ref<const State>& Published() {
  static Ref<const State> state = MakeRef<State>();
  return state;
}

// A configured LANGUAGE other than -1 wins over the device. Otherwise the device's language counts
// only while both switches are on, and with either off the answer is Japanese.
int ResolveBaseLanguage(int deviceLanguage) {
  if (Config::LANGUAGE != -1) return Config::LANGUAGE;
  return Config::LANG_EN_ENABLE && Config::TRANSLATE ? deviceLanguage : Language::JAPANESE;
}

}  // namespace

Ref<const State> Current() {
  thread_local Ref<const State> held;
  thread_local uint64_t heldOf = 0;
  if (!held || heldOf != published.load(std::memory_order_acquire)) {
    std::scoped_lock lock(stateLock);
    held = Published();
    // Relaxed is enough here: Update() moves the count under this same lock, so the number read
    // belongs to the state just taken.
    heldOf = published.load(std::memory_order_relaxed);
  }
  return held;
}

void Update(const std::function<void(State&)>& change) {
  {
    std::scoped_lock lock(stateLock);
    // The tables hang on references, so this copies pointers and a few small fields. If the
    // callback throws, the copy is dropped and the published state stays as it was.
    const auto changed = MakeRef<State>(*Published());
    change(*changed);
    Published() = changed;
    published.fetch_add(1, std::memory_order_release);
  }
  Language::ClearCache();
}

void ForgetBaseLanguage() { baseLanguage = -1; }

void ResetState() {
  ForgetBaseLanguage();
  Update([](State& state) { state = {}; });
}

Transaction::Transaction()
    : before_(Current()),
      fontScale_(ui::Font::requestFontScale_),
      fontOffset_(ui::Font::requestFontOffset_) {}

// The old snapshot goes out as a new publication, so that other threads notice it. The font values
// are saved apart because they are not part of State.
Transaction::~Transaction() {
  if (!before_) return;
  Update([&](State& state) { state = *before_; });
  ui::Font::SetScale(fontScale_);
  ui::Font::SetOffset(fontOffset_);
}

String LanguagePart(const String& code) { return code.Split(u'-')[0]; }

bool CodeStartsWith(const String& code, std::initializer_list<std::u16string_view> prefixes) {
  const String lower = code.ToLower();
  return std::ranges::any_of(prefixes,
                             [&](auto prefix) { return lower.Units().starts_with(prefix); });
}

Bytes ReadPackaged(const String& name) {
  return io::Storage::Read(io::Storage::MEDIA_RESOURCE, io::Storage::ACCESS_UIM, name);
}

Ref<JarInflater> OpenPackaged(const String& name) {
  const Bytes data = ReadPackaged(name);
  if (!data) return nullptr;
  try {
    return MakeRef<JarInflater>(data);
  } catch (const Exception&) {
    // The player's report names the damaged file.
    throw IOException(String("The packaged file ") + name + " cannot be read",
                      std::current_exception());
  }
}

String ReadPackagedText(const String& name) {
  const Bytes data = ReadPackaged(name);
  return data ? StringUtil::GetString(data) : nullptr;
}

}  // namespace language

using namespace language;

int Language::Get() {
  const int forced = Current()->priorityLanguage;
  if (forced != -1) return forced;
  if (baseLanguage == -1) {
    const auto locale = java::util::JLocale::GetDefault();
    baseLanguage = ResolveBaseLanguage(Get(locale.GetLanguage(), locale.GetCountry()));
  }
  return baseLanguage;
}

// A forced language overrides the arguments as well. Without one, "ja" with "JP" or with no
// country gives JAPANESE, while "ja" with "US" gives ENGLISH.
int Language::Get(const String& language, const String& country) {
  const int forced = Current()->priorityLanguage;
  if (forced != -1) return forced;
  return language == "ja" && (country == "JP" || country.IsNullOrEmpty()) ? JAPANESE : ENGLISH;
}

String Language::GetLanguageCode() {
  static const String japanese = "ja-JP", english = "en-US";
  const String code = Current()->header.code;
  if (!code.IsNullOrEmpty()) return code;
  return Japanese() ? japanese : english;
}

Language::Languages Language::GetLanguage() {
  using enum Languages;
  static constexpr std::pair<std::u16string_view, Languages> PREFIXES[] = {
      {u"ja", Japanese}, {u"en", English},   {u"ko", Korean},
      {u"th", Thai},     {u"fr", French},    {u"de", German},
      {u"it", Italian},  {u"es", Spanish},   {u"pt", Portuguese},
      {u"ru", Russian},  {u"ar", Arabic},    {u"hi", Hindi},
      {u"tr", Turkish},  {u"id", Indonesia}, {u"zh", TraditionalChinese}};
  const String code = GetLanguageCode().ToLower();
  // Tested ahead of the table, where the prefix "zh" would make it TraditionalChinese.
  if (code == "zh-cn") return Chinese;
  for (const auto& [prefix, id] : PREFIXES) {
    if (code.Units().starts_with(prefix)) return id;
  }
  return Other;
}

bool Language::JapanesePackage() {
  const String name = native::PivraPlugin::GetPackageName().OrEmpty().ToLower();
  return name.EndsWith("ja") || (!name.EndsWith("en") && Japanese());
}

bool Language::IsJapaneseStyleCalendar() {
  return CodeStartsWith(GetLanguageCode(), {u"ja", u"zh", u"ko"});
}

bool Language::IsWakachiStyle() {
  return !CodeStartsWith(GetLanguageCode(), {u"ja", u"zh", u"th"});
}

bool Language::IsJapaneseStyleTextLayout() {
  return CodeStartsWith(GetLanguageCode(), {u"ja", u"zh", u"th", u"ar"});
}

// The exact comparison works for a pack that writes "en-us", since CompleteHeader() puts the
// country in capitals.
bool Language::IsUSA() { return !Japanese() && GetLanguageCode() == "en-US" && TranslateEnable(); }

bool Language::IsShortWords() { return Japanese() || GetLanguagePackScale() >= 100; }

String Language::GetLanguagePackFile() { return Current()->file; }

int Language::GetLanguagePackScale() { return Current()->header.scale; }

Array<String> Language::GetLanguagePackFolders() { return Current()->folders; }

}  // namespace pivra::morla::util
