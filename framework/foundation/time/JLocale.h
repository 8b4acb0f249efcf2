#pragma once

#include "framework/foundation/Core.h"

namespace java::util {

// A language and a country, such as "en" and "US".
class JLocale {
 public:
  static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN,
      GERMANY, ITALIAN, ITALY, JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE,
      TAIWAN, TRADITIONAL_CHINESE, UK, US;

  explicit JLocale(const String& language, const String& country = "")
      : language_(language.OrEmpty()), country_(country.OrEmpty()) {}

  // The device's, as it was first asked for. In the editor the preference "LANGUAGE_EMULATION"
  // stands in for it.
  static JLocale GetDefault();
  // For a program that starts over on another machine, as tests do.
  static void ForgetDefault();

  const String& GetLanguage() const { return language_; }
  const String& GetCountry() const { return country_; }
  bool Equals(const JLocale& other) const { return *this == other; }
  bool operator==(const JLocale&) const = default;
  String ToString() const { return country_.IsEmpty() ? language_ : language_ + "-" + country_; }

 private:
  String language_;
  String country_;
};

}  // namespace java::util
