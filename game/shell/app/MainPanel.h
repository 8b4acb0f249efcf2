#pragma once

#include "framework/app/panel/MainPanel.h"

namespace quilmar::panel {

// The game's text entry: names of up to 14 characters in input mode 2.
class MainPanel final : public jvq::panel::MainPanel {
 public:
  static constexpr int DEFAULT_MAX_LENGTH = 14;
  static constexpr int DEFAULT_INPUT_MODE = 2;

  MainPanel();
  MainPanel(const String& label, const String& defaultText);
  MainPanel(const String& label, const String& defaultText, int maxLength);
};

}  // namespace quilmar::panel
