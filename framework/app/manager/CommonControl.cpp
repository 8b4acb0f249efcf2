/*
 * Defines the built-in events, numbers further ones and delivers events to the current
 * application's control object. Both forms of DoEvent end in OnEvent; the one with separate keys
 * first packs its pairs into a map.
 */
#include "framework/app/manager/CommonControl.h"

#include "framework/app/root/IApplication.h"

namespace pivra::morla::ui {
namespace {

constexpr const char* CLASS_NAME = "pivra.morla.ui.CommonControl";

}  // namespace

// Numbered here, since a game's own statics may call RegistId before these are made.
const Id CommonControl::EVT_HIDDEN(1, CLASS_NAME, "EVT_HIDDEN");
const Id CommonControl::EVT_SLEEP(2, CLASS_NAME, "EVT_SLEEP");
const Id CommonControl::EVT_BROWSER(3, CLASS_NAME, "EVT_BROWSER");
const Id CommonControl::EVT_EXIT(4, CLASS_NAME, "EVT_EXIT");
const Id CommonControl::EVT_RESUME(5, CLASS_NAME, "EVT_RESUME");

// makeId_ starts at 5 and is raised before use, so the first id handed out is 6.
Id CommonControl::RegistId(const String& name) { return Id(++makeId_, CLASS_NAME, name); }

void CommonControl::DoEvent(const Id& evtId, int value, const String& key1, const Object& value1,
                            const String& key2, const Object& value2, const String& key3,
                            const Object& value3) {
  Parameters param;
  const auto add = [&](const String& key, const Object& argument) {
    // emplace keeps an existing entry and reports false, so a repeated key throws before the event
    // is delivered.
    if (key && !param.emplace(key, argument).second)
      throw ArgumentException("Repeated event parameter " + key);
  };
  add(key1, value1);
  add(key2, value2);
  add(key3, value3);
  DoEvent(evtId, value, param);
}

void CommonControl::DoEvent(const Id& evtId, int value, const Parameters& param) {
  // An application with a control object must be current.
  IApplication::GetCurrentApp()->GetCommonControl()->OnEvent(evtId, value, param);
}

}  // namespace pivra::morla::ui
