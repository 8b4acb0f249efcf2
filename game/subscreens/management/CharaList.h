#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {
class Tenant;
}

namespace quilmar::form {

class SubForm;

// The wrestler list: what choosing a wrestler does is its purpose, one of
// SubForm::PROCTYPE_CHARALIST_*.
struct CharaList {
  // A purpose that needs nothing more (item use, information, types, policies, editing, the
  // carry-over).
  static Ref<SubForm> Open(int procType);
  // The wrestler for place `slot` of the line-up of a match of `format`.
  static Ref<SubForm> OpenMatchEntry(int slot, int format);
  // The wrestler for training slot `slot`.
  static Ref<SubForm> OpenTraining(int slot);
  // The wrestler who moves into `room`.
  static Ref<SubForm> OpenMyRoom(const Ref<game::Tenant>& room);
};

}  // namespace quilmar::form
