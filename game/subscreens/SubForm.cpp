#include "game/subscreens/SubForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

// Every type passes the same form id to the form base, so type_ is what tells one window from
// another here. The remaining members keep the defaults given in the class until a caller sets
// them.
SubForm::SubForm(int type) : MyFormBase(main::AppData::FORMID_SUB), type_(type) {}

Ref<SubForm> SubForm::Make_dialog(const String& /*text*/, const String& /*buttons*/,
                                  int /*defaultSelect*/) {
  NotBuilt("SubForm::Make_dialog");
  return nullptr;
}

void SubForm::DrawString_colorAndFontSize(pivra::morla::ui::Graphics& /*g*/, const String& /*text*/,
                                          int /*x*/, int /*y*/, int /*color*/, int /*fontSize*/,
                                          int /*anchor*/) {
  NotBuilt("SubForm::DrawString_colorAndFontSize");
}

bool SubForm::IsMenu() {
  NotBuilt("SubForm::IsMenu");
  return false;
}

}  // namespace quilmar::form
