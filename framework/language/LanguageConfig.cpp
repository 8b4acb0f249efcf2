/*
 * Parses the language archive's settings text into a list of entries, then answers what priority
 * and flags a language code has. Loading passes each line to a reader that tracks the current
 * section and writes straight into the configuration object. A lookup takes the best matching
 * entry and fills what is still missing from the file's global flags and from defaults derived
 * from the build. Those defaults depend on whether the build has an archive, so that field has to
 * be set before a lookup.
 */
#include "framework/language/LanguageConfig.h"

#include <algorithm>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/LanguageState.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using Flag = LanguageConfig::Flag;
using Settings = LanguageConfig::Settings;

int ReadInteger(const String& value) {
  return value.IsEmpty() ? -1 : java::lang::JInteger::ParseInt(value);
}

// An empty value means "not given", which differs from 0, "no flags". For example, "switch|create"
// gives 1 | 2 = 3.
int ReadFlags(const String& value) {
  if (value.IsEmpty()) return Flag::Empty;
  int flags = 0;
  for (const String& name : StringUtil::Split(value.ToLower(), "|", true)) {
    if (name == "switch") {
      flags |= Flag::Switch;
    } else if (name == "create") {
      flags |= Flag::Create;
    } else if (name == "disable") {
      flags |= Flag::Disable;
    } else {
      throw FormatException("Unknown flag " + name);
    }
  }
  return flags;
}

// Reads the file line by line, remembering the section that it is in.
class ConfigReader {
 public:
  explicit ConfigReader(LanguageConfig& config) : config_(config) {}

  // Headers are tested before the ignored state, since a new header is the only way out of an
  // ignored section. Lines in such a section are not checked for form, while elsewhere a line
  // without a key raises an error. Unknown keys are skipped.
  void ReadLine(const String& line) {
    static const Pattern keyLine(R"(([a-zA-Z0-9]++)\s*=\s*(.*))");
    if (line.IsEmpty() || line.StartsWith(";") || ReadHeader(line) || section_ == Section::Ignored)
      return;
    const Pattern::Groups match = keyLine.Find(line);
    if (!match) throw FormatException("Neither a header nor a key");
    const String key = match[1].ToLower(), value = match[2].Trim();
    if (section_ == Section::Config && key == "version") config_.version_ = ReadInteger(value);
    if (section_ == Section::Global && key == "flag") config_.flag_ = ReadFlags(value);
    if (section_ == Section::Languages) ReadLanguageKey(key, value);
  }

 private:
  enum class Section { Ignored, Config, Global, Languages };

  bool ReadHeader(const String& line) {
    static const Pattern config(R"((?i)\[\s*config\s*\])");
    static const Pattern global(R"((?i)\[\s*global\s*settings\s*.?(ja|en|mu)?\s*\])");
    static const Pattern languages(R"((?i)\[\s*language\s*settings\s*.?(ja|en|mu)?\s*\])");
    if (config.Find(line)) {
      section_ = Section::Config;
    } else if (const Pattern::Groups header = global.Find(line)) {
      Enter(Section::Global, header[1], hadGlobal_);
    } else if (const Pattern::Groups other = languages.Find(line)) {
      Enter(Section::Languages, other[1], hadLanguages_);
      // A priority or flag must follow a code of its own section, never one left over from an
      // earlier section.
      hasEntry_ = false;
    } else {
      return false;
    }
    return true;
  }

  // A section with a suffix is for one kind of build; one without is for a build that had none yet.
  void Enter(Section section, const String& suffix, bool& hadOne) {
    const char* build = Config::LANGUAGE == Language::JAPANESE  ? "ja"
                        : Config::LANGUAGE == Language::ENGLISH ? "en"
                                                                : "mu";
    // Order matters: a general section is skipped once a matching one was read, but a "ja" section
    // after a general one is read as well in a "ja" build.
    const bool isActive = suffix.IsEmpty() ? !hadOne : suffix.ToLower() == build;
    section_ = isActive ? section : Section::Ignored;
    hadOne |= isActive;
  }

  void ReadLanguageKey(const String& key, const String& value) {
    if (key == "code") {
      // An exclamation mark in the code disables the language: "fr!" is stored as "fr" with
      // Disable.
      config_.settings_.push_back({.code_ = value.Replace("!", "").Trim().ToLower(),
                                   .flag_ = value.Contains(u'!') ? Flag::Disable : Flag::Empty});
      hasEntry_ = true;
    }
    if (key != "priority" && key != "flag") return;
    if (!hasEntry_) throw FormatException("No code yet");
    Settings& entry = config_.settings_.back();
    if (key == "priority") {
      // The factor leaves room for the order bonus that Load adds, so that with fewer than 100
      // entries it only settles ties.
      entry.priority_ = ReadInteger(value) * 100;
    } else {
      // Empty has all of the low eight bits set, so it must become 0 before flags are added. "fr!"
      // followed by the flag "switch" gives 4 | 1 = 5.
      entry.flag_ = (entry.flag_ == Flag::Empty ? 0 : entry.flag_) | ReadFlags(value);
    }
  }

  LanguageConfig& config_;
  Section section_ = Section::Ignored;
  bool hadGlobal_ = false;
  bool hadLanguages_ = false;
  bool hasEntry_ = false;
};

// The priority and flags of a language that the file says nothing about.
Settings BuildDefaults(const String& language, bool hasArchive) {
  constexpr int OFFERED = Flag::Switch | Flag::Create;
  const Settings disabled{.priority_ = 0, .flag_ = Flag::Disable};
  const bool followsDevice = Config::LANGUAGE == -1 && Config::LANG_EN_ENABLE;
  // For a base language outside -1 to 1 both values stay "not given", and the caller settles them
  // as 0.
  if (Config::LANGUAGE < -1 || Config::LANGUAGE > Language::ENGLISH) return {};

  // What is left here is a build with Japanese alone: other languages are disabled, and Japanese
  // gets no flags of its own.
  if (!followsDevice && Config::LANGUAGE != Language::ENGLISH) {
    if (language != "ja") return disabled;
    return {.priority_ = hasArchive ? 200 : 0};
  }
  const bool isBase = language == (followsDevice && Language::Japanese() ? "ja" : "en");
  if (hasArchive) {
    const bool isBuiltIn = language == "ja" || language == "en";
    // The base language comes first with 200, the other built-in one next with 100, then all the
    // rest with 0.
    return {.priority_ = isBase ? 200 : isBuiltIn ? 100 : 0, .flag_ = OFFERED};
  }
  if (!isBase) return disabled;
  return {.priority_ = followsDevice ? 200 : 0, .flag_ = 0};
}

}  // namespace

void LanguageConfig::Load(const Bytes& bytes) {
  if (!bytes) return;
  // Old entries go before the new ones are read, so after an error the list holds just the entries
  // read up to the bad line, without their order bonus.
  settings_.clear();
  flag_ = Flag::Empty;

  ConfigReader reader(*this);
  int number = 0;
  for (const String& line : StringUtil::GetString(bytes).Split(u'\n')) {
    if (line.IsEmpty()) continue;
    number++;
    try {
      reader.ReadLine(line.Trim());
    } catch (const Exception&) {
      throw FormatException("Failed to load language setting.\r\n" + String::Of(number) + ":" +
                                line.Trim().Replace(u'\t', u' '),
                            std::current_exception());
    }
  }
  // Among equals, the earlier entry ranks higher.
  int bonus = static_cast<int>(settings_.size());
  // Three entries with priorities 1, 1 and 2 end at 103, 102 and 201. Entries without a priority
  // start at -1 and end at 0 or above, so they no longer count as "not given".
  for (Settings& entry : settings_) entry.priority_ += bonus--;
}

Settings LanguageConfig::GetLanguageSettings(const String& code) const {
  const String exact = code.OrEmpty().Trim().ToLower();
  const String language = language::LanguagePart(exact);
  Settings result{exact};
  // The last of the entries wins, and one for the exact code over one for its language.
  for (const String& sought : {language, exact}) {
    for (const Settings& entry : settings_) {
      // The entry is taken whole, not merged field by field, so the code in the result may be that
      // of the language alone.
      if (entry.code_ == sought) result = entry;
    }
  }

  const Settings defaults = BuildDefaults(language, enable_);
  if (result.priority_ == -1) result.priority_ = std::max(defaults.priority_, 0);
  // The first value given sticks. Global flags from the file therefore come before the build's
  // defaults, even before Disable.
  for (int fallback : {flag_, defaults.flag_, 0}) {
    if (result.flag_ == Flag::Empty) result.flag_ = fallback;
  }
  return result;
}

}  // namespace pivra::morla::util
