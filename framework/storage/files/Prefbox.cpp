/*
 * Prefixes each key through GetKey and passes it to the machine's one preference store, so a value
 * is found again only while the configuration yields the same prefix. Reads and writes go straight
 * to the store, and Save is a separate step that no setter takes.
 */
#include "framework/storage/files/Prefbox.h"

#include "framework/foundation/config/Config.h"
#include "framework/storage/files/WithFiles.h"
#include "platform/Preferences.h"

namespace pivra::morla::io {
namespace {

using common::cfg::Config;

platform::Preferences& Store() { return platform::Machine::Current().preferences(); }
std::string StoreKey(const String& key) { return Prefbox::GetKey(key).Utf8(); }

}  // namespace

String Prefbox::GetKey(const String& key) {
  // No separator is added: "games/one/" and "vol" give "games_one_vol", but "one" and "vol" give
  // "onevol".
  if (!Config::ROOT_FOLDER.IsNullOrEmpty()) return Config::ROOT_FOLDER.Replace(u'/', u'_') + key;
  return Config::MULTIPLE_PACKAGE ? "root_" + key : key;
}

bool Prefbox::HasKey(const String& key) { return Store().HasKey(StoreKey(key)); }

int Prefbox::GetInt(const String& key, int defaultValue) {
  return Store().GetInt(StoreKey(key), defaultValue);
}

float Prefbox::GetFloat(const String& key, float defaultValue) {
  return Store().GetFloat(StoreKey(key), defaultValue);
}

String Prefbox::GetString(const String& key, const String& defaultValue) {
  if (!HasKey(key)) return defaultValue;
  return Store().GetString(StoreKey(key), defaultValue.Utf8());
}

void Prefbox::SetInt(const String& key, int value) { Store().SetInt(StoreKey(key), value); }
void Prefbox::SetFloat(const String& key, float value) { Store().SetFloat(StoreKey(key), value); }

void Prefbox::SetString(const String& key, const String& value) {
  Store().SetString(StoreKey(key), value.Utf8());
}

void Prefbox::DeleteKey(const String& key) { Store().DeleteKey(StoreKey(key)); }

void Prefbox::DeleteAll() {
  // The store's own DeleteAll takes no key and so knows no prefix; it would remove the other
  // applications' values too.
  if (Config::MULTIPLE_PACKAGE) throw Exception("DeleteAll は使えません。");
  Store().DeleteAll();
}

void Prefbox::Save() {
  // WithFiles turns a platform FileError into an IOException or a NotPermitException.
  WithFiles([](platform::Files&) { Store().Save(); });
}

}  // namespace pivra::morla::io
