#pragma once

// Wrapping steps for the event, training and acquisition lists.
#include "game/subscreens/management/ManageKit.h"

namespace quilmar::form::cycle {

// One step of v over 0 … n − 1, wrapping at both ends; an empty range keeps v at 0.
inline int Cycle(int v, int step, int n) {
  if (n <= 0) return 0;
  const int r = (v + step) % n;
  return r < 0 ? r + n : r;
}

// Up and down with key repeat over n rows, wrapping; nothing moves on an empty list.
inline bool StepList(SubForm& f, int& select, int n) {
  if (n <= 0) return false;
  if (manage::Repeat(f, pivra::morla::ui::KeyBits::KEY_UP)) {
    select = Cycle(select, -1, n);
    return true;
  }
  if (manage::Repeat(f, pivra::morla::ui::KeyBits::KEY_DOWN)) {
    select = Cycle(select, 1, n);
    return true;
  }
  return false;
}

}  // namespace quilmar::form::cycle
