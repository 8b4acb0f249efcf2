#pragma once

#include <functional>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {
class JarInflater;
}
namespace quilmar::data {
class EventData;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::form::boot {

// The master-data tables in load order: each entry of the data archive becomes one array of
// rows on the hub, row i from line i. `step` is called after each table.
void LoadAllTables(pivra::morla::util::JarInflater& archive, main::AppData& hub,
                   const std::function<void()>& step);
// The rows of the event table in file order, before they are put in id order.
Array<Ref<data::EventData>> LoadEventRows(pivra::morla::util::JarInflater& archive);
Array<Ref<data::EventData>> AdjustEventRows(const Array<Ref<data::EventData>>& rows);
// The rows of an entry: its text cut at every line feed, nothing trimmed, empty rows kept; a
// missing entry fails the load.
Array<String> ReadRows(pivra::morla::util::JarInflater& archive, const String& entry);
// A text entry cut at "|", each piece trimmed (the talks, the event messages, the news); a
// missing entry fails the load.
Array<String> ReadPieces(pivra::morla::util::JarInflater& archive, const String& entry);
// Lets every class bind the rows it needs, in the order that later bindings rely on.
void BindAllTables();

}  // namespace quilmar::form::boot
