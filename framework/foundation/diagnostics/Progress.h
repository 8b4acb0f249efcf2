#pragma once

namespace pivra::morla::util {

// How far a piece of work has come.
struct Progress {
  int Value = 0;
};

}  // namespace pivra::morla::util
