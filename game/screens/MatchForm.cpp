#include "game/screens/MatchForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

MatchForm::MatchForm() : FormBase(main::AppData::FORMID_MATCH) {}

}  // namespace quilmar::form
