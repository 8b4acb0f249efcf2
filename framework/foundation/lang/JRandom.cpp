#include "framework/foundation/lang/JRandom.h"

#include <climits>

#include "platform/Device.h"
#include "platform/Machine.h"

namespace java::util {
namespace {

int NonNegative(int value) { return value < 0 ? value + INT_MAX : value; }

int FreshSeed() { return static_cast<int>(platform::Machine::Current().device().NextSeed()); }

}  // namespace

JRandom::Subtractive::Subtractive(int seed, int lag) : inextp_(lag) {
  int mj = 161803398 - (seed == INT_MIN ? INT_MAX : Abs(seed));
  int mk = 1;
  table_[55] = mj;
  for (int i = 1; i < 55; i++) {
    const int slot = 21 * i % 55;
    table_[slot] = mk;
    mk = NonNegative(mj - mk);
    mj = table_[slot];
  }
  for (int round = 0; round < 4; round++) {
    for (int i = 1; i <= 55; i++) table_[i] = NonNegative(table_[i] - table_[1 + (i + 30) % 55]);
  }
}

int JRandom::Subtractive::Next() {
  inext_ = inext_ % 55 + 1;
  inextp_ = inextp_ % 55 + 1;
  const int difference = table_[inext_] - table_[inextp_];
  return table_[inext_] = difference == INT_MAX ? INT_MAX - 1 : NonNegative(difference);
}

JRandom::Random2018::Random2018() : Random2018(FreshSeed()) {}

JRandom::Xorshift128::Xorshift128() : Xorshift128(FreshSeed()) {}

void JRandom::Xorshift128::SetSeed(int seed) {
  SetSeed(seed & INT_MAX, 362436069, 521288629, 88675123);
}

void JRandom::Xorshift128::SetSeed(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
  if ((x | y | z | w) == 0) throw ArgumentException("A seed of all zeros draws only zeros.");
  x_ = x;
  y_ = y;
  z_ = z;
  w_ = w;
}

int JRandom::Xorshift128::Next() {
  const uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ ^= (w_ >> 19) ^ t ^ (t >> 8);
  return static_cast<int>(w_);
}

JRandom::JRandom() : JRandom(FreshSeed()) {}

JRandom::JRandom(int64_t seed)
    : random_(EffectiveSeed(seed)),
      random2018_(EffectiveSeed(seed)),
      randomXor_(EffectiveSeed(seed)) {}

int JRandom::NextInt() {
  switch (Logic()) {
    case Logics::Morla2018: return random2018_.Next();
    case Logics::Xorshift128: return randomXor_.Next();
    default: return random_.Next();
  }
}

}  // namespace java::util
