#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// The folder for the program's own files, on the configured target.
String ChooseDataPath();

// On the iPhone the saves lie under `persistent` when they are to reach the cloud, and under
// `support` when not. This finds them, moves them over if need be, and answers their folder.
String SettleIosDataPath(const String& persistent, const String& support, const String& product);

}  // namespace pivra::morla::ui
