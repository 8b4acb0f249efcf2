/*
 * Answers every game-save call as an empty store would, so callers need no special case for this
 * platform. Writes and deletes are dropped without an error, and a Read straight after a Write
 * still gives null. The only state is the two static numbers, which Initialize and OnResume set
 * back to zero.
 */
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

// A console's game-save service. There is none on this platform, so it holds nothing.
class XGameSaveManager {
 public:
  static constexpr const char* DEFAULT_BLOB_NAME = "data";

  static void Initialize() { userId_ = initializeResult_ = 0; }
  static void OnResume() { Initialize(); }
  static void OnSuspend() {}
  static void CheckUpdateProviderHandle() {}
  static void CloseGameSaveHandles() {}

  static void Write(const String& /*containerName*/, const Bytes&) {}
  static void Write(const String& /*containerName*/, const String& /*name*/, const Bytes&) {}
  static void Delete(const String&, const String& = DEFAULT_BLOB_NAME) {}
  static Bytes Read(const String&, const String& = DEFAULT_BLOB_NAME) { return nullptr; }
  static bool Exists(const String&, const String& = DEFAULT_BLOB_NAME) { return false; }
  // The same answer as Storage::GetSize gives for a missing file.
  static int GetSize(const String&, const String& = DEFAULT_BLOB_NAME) { return -1; }
  static Array<String> GetFiles() { return nullptr; }

  static inline int64_t userId_ = 0;
  static inline int initializeResult_ = 0;
};

}  // namespace pivra::morla::io
