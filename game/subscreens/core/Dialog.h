#pragma once

namespace quilmar::form {

// The dialog window's kinds: a plain question, one that shows a development recipe under its
// title, and the question whether to develop again, whose no leads back to the town.
struct Dialog {
  static constexpr int DIALOGTYPE_NORMAL = 0;
  static constexpr int DIALOGTYPE_MAGICPOT_RECIPE = 1;
  static constexpr int DIALOGTYPE_CONTINUE_DEVEL = 2;
};

}  // namespace quilmar::form
