#pragma once

namespace pivra::morla::type {

// A side of a box or of the screen.
enum class Alignment { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

}  // namespace pivra::morla::type
