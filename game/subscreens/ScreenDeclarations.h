#pragma once

// The names a screen's header speaks of without needing their definitions: the drawing context its
// draw functions take, the window it works on, and the wrestler and item rows most screens show.
// A screen's header includes this in place of declaring them itself.

namespace pivra::morla::ui {
class Graphics;
}  // namespace pivra::morla::ui

namespace quilmar::data {
class CharacterData;
class ItemData;
}  // namespace quilmar::data

namespace quilmar::form {
class SubForm;
}  // namespace quilmar::form
