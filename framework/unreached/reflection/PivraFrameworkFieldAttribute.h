#pragma once

#include <limits>

#include "framework/foundation/Core.h"

namespace pivra::morla::lurro {

// Marks a field of a framework service whose value is pushed into the property of the same name
// when the service is made (OnCreate) or started, with hints for an editor.
struct PivraFrameworkFieldAttribute {
  PivraFrameworkFieldAttribute(const String& folder, const String& summary,
                               bool playingReadOnly = false, bool onCreate = false)
      : Folder(folder), Summary(summary), OnCreate(onCreate), PlayingReadOnly(playingReadOnly) {}
  PivraFrameworkFieldAttribute(const String& folder, const String& summary, double minimum,
                               double maximum, bool playingReadOnly = false, bool onCreate = false)
      : Folder(folder),
        Summary(summary),
        OnCreate(onCreate),
        PlayingReadOnly(playingReadOnly),
        Minimum(minimum),
        Maximum(maximum) {}

  String Folder;   // the group an editor shows it under
  String Summary;  // what an editor says of it
  bool OnCreate;   // pushed when the service is made, else when it starts
  bool PlayingReadOnly;
  double Minimum = std::numeric_limits<double>::quiet_NaN();  // not-a-number when not given
  double Maximum = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace pivra::morla::lurro
