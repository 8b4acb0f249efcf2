/*
 * Builds the framework's text entry; an entry with a label but no length gets 14 characters, and
 * either labelled form uses input mode 2.
 */
#include "game/shell/app/MainPanel.h"

namespace quilmar::panel {

MainPanel::MainPanel() = default;

MainPanel::MainPanel(const String& label, const String& defaultText)
    : jvq::panel::MainPanel(label, defaultText, DEFAULT_MAX_LENGTH, DEFAULT_INPUT_MODE) {}

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength)
    : jvq::panel::MainPanel(label, defaultText, maxLength, DEFAULT_INPUT_MODE) {}

}  // namespace quilmar::panel
