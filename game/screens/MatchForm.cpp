#include "game/screens/MatchForm.h"

#include "game/shell/AppData.h"

namespace quilmar::form {

MatchForm::MatchForm() : MyFormBase(main::AppData::FORMID_MATCH) {}

}  // namespace quilmar::form
