/*
 * Tells which event types count as a press and turns an event into text, with its type and the id
 * and value of its region.
 */
#include "framework/app/surface/TouchEvent.h"

namespace pivra::morla::surface {
namespace {

// The names are indexed by the type constants, so their order has to follow the numbering from
// TYPE_DOWN on.
String TypeName(int type) {
  static constexpr FixedArray NAMES{"TYPE_DOWN",      "TYPE_UP",        "TYPE_ENTER", "TYPE_LEAVE",
                                    "TYPE_MOVE",      "TYPE_CLICK",     "TYPE_LOST",  "TYPE_DRAG",
                                    "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
  if (type >= 0 && type < NAMES.Length()) return NAMES[type];
  if (type == TouchEvent::TYPE_ON) return "TYPE_ON";
  return String("NONE[") + type + "]";
}

}  // namespace

// ON is not among them, so EmitHeld never mistakes an event it has inserted for a press.
bool TouchEvent::IsPositive(int type) {
  return type == TYPE_DOWN || type == TYPE_ENTER || type == TYPE_MOVE || type == TYPE_DRAG ||
         type == TYPE_GRID_DRAG || type == TYPE_CELL_DRAG;
}

String TouchEvent::ToString() const {
  const String name = "TouchEvent:" + TypeName(type);
  if (!component) return name + ":component=";
  return name + " (" + component->id + "," + component->value + ")";
}

}  // namespace pivra::morla::surface
