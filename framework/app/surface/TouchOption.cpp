/*
 * Hands out touch options from a pool and fills them in through chained setters. Create takes the
 * first unlocked option, or adds one to the pool, then resets and locks it. The setters return the
 * same object, so their calls can be chained. UnlockUnheld releases options for reuse, after which
 * an old reference may show the settings of another region.
 */
#include "framework/app/surface/TouchOption.h"

#include <vector>

namespace pivra::morla::surface {
namespace {

// Never shrinks, so it ends up as large as the highest number of options locked at once.
std::vector<Ref<TouchOption>> buffer;

Ref<TouchOption> FirstFreeOption() {
  for (const Ref<TouchOption>& option : buffer) {
    if (!option->Lock) return option;
  }
  return buffer.emplace_back(MakeRef<TouchOption>());
}

}  // namespace

// hasCount is not copied and starts at 0. `keys` needs its clone because it may be the other
// option's keysBuf_, which a later Keys(int) overwrites.
TouchOption::TouchOption(const TouchOption& other)
    : Shareable(),
      flag(other.flag),
      denyFlag(other.denyFlag),
      dragGridW(other.dragGridW),
      dragGridH(other.dragGridH),
      dragTop(other.dragTop),
      dragBottom(other.dragBottom),
      dragLeft(other.dragLeft),
      dragRight(other.dragRight),
      dragCell(other.dragCell.Clone()),
      args(other.args.Clone()),
      margin(other.margin.Clone()),
      glow(other.glow.Clone()),
      collisionBits(other.collisionBits),
      extendValues(other.extendValues.Clone()),
      keys(other.keys.Clone()),
      button(other.button),
      Lock(true),
      onTouchEvent(other.onTouchEvent) {}

Ref<TouchOption> TouchOption::Create(int flag) {
  Ref<TouchOption> option = FirstFreeOption();
  option->Init();
  // After Init, which clears both Lock and the flag.
  option->Lock = true;
  option->flag = flag;
  return option;
}

Ref<TouchOption> TouchOption::Create(const Array<int>& args, int flag) {
  return Create(flag)->Arg(args);
}

Ref<TouchOption> TouchOption::Drag(float gridX, float gridY, int flag) {
  Ref<TouchOption> option = Create(flag);
  option->dragGridW = gridX;
  option->dragGridH = gridY;
  return option;
}

Ref<TouchOption> TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
  Ref<TouchOption> option = Create(flag);
  option->dragCell = {x, y, w, h, xcells, ycells};
  return option;
}

// BeginTouchRegist locks the options of regions still in use again, so this has to come before it.
void TouchOption::UnlockUnheld() {
  for (const Ref<TouchOption>& option : buffer) {
    if (option->hasCount < 1) option->Lock = false;
  }
}

Ref<TouchOption> TouchOption::Arg(const Array<int>& values) {
  args = values;
  return RefTo(this);
}

Ref<TouchOption> TouchOption::Flag(int bits) {
  flag = bits;
  return RefTo(this);
}

// Denied bits win over set ones: with a flag of 17 and 16 denied, Check(16) is false and Check(1)
// true.
Ref<TouchOption> TouchOption::DenyFlag(int bits) {
  denyFlag = bits;
  return RefTo(this);
}

Ref<TouchOption> TouchOption::Margin(int left, int right, int top, int bottom) {
  margin = {left, right, top, bottom};
  return RefTo(this);
}

Ref<TouchOption> TouchOption::Glow(int x, int y, int w, int h) {
  glow = {x, y, w, h};
  return RefTo(this);
}

Ref<TouchOption> TouchOption::Collision(int bits) {
  // Adds to the bits already there, unlike the other setters, which replace: Collision(1) and then
  // Collision(4) give 5.
  collisionBits |= bits;
  return RefTo(this);
}

Ref<TouchOption> TouchOption::ExtendValues(const Array<int>& values) {
  extendValues = values;
  return RefTo(this);
}

Ref<TouchOption> TouchOption::ExtendValues(int value) { return ExtendValues(Array<int>{value}); }

Ref<TouchOption> TouchOption::Keys(const Array<int>& values) {
  keys = values;
  return RefTo(this);
}

// Reuses the option's one-element array, so a single key costs no allocation.
Ref<TouchOption> TouchOption::Keys(int key) {
  keysBuf_[0] = key;
  return Keys(keysBuf_);
}

Ref<TouchOption> TouchOption::OnTouchEvent(OnTouchEventDelegate callback) {
  onTouchEvent = std::move(callback);
  return RefTo(this);
}

Ref<TouchOption> TouchOption::Button(int btn, int x, int y, int anchor, int scale) {
  button = btn == -1 ? Array<int>() : Array<int>{btn, x, y, anchor, scale};
  return RefTo(this);
}

void TouchOption::Init() {
  Dispose();
  flag = denyFlag = collisionBits = hasCount = 0;
  dragGridW = dragGridH = 0;
  extendValues = keys = nullptr;
  Lock = false;
}

// Also drops whatever the callback has captured. The drag limits become NaN, which equals nothing,
// itself included, so comparing with UNBOUNDED cannot tell whether a limit is set.
void TouchOption::Dispose() {
  onTouchEvent = nullptr;
  args = margin = glow = dragCell = button = nullptr;
  dragTop = dragBottom = dragLeft = dragRight = UNBOUNDED;
}

}  // namespace pivra::morla::surface
