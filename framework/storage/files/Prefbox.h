#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

// The platform's preference store, with the keys of each contained application kept apart.
class Prefbox {
 public:
  static String GetKey(const String& key);

  static bool HasKey(const String& key);
  static int GetInt(const String& key, int defaultValue = 0);
  static float GetFloat(const String& key, float defaultValue = 0);
  static String GetString(const String& key, const String& defaultValue = "");
  static void SetInt(const String& key, int value);
  static void SetFloat(const String& key, float value);
  static void SetString(const String& key, const String& value);
  static void DeleteKey(const String& key);
  // Refused while several applications share the store.
  static void DeleteAll();
  static void Save();
  static bool IsFileSystem() { return false; }
};

}  // namespace pivra::morla::io
