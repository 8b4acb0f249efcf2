#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace java::util {

// The random source of the whole system. It carries three generators, all seeded alike, so that
// the sequences of older versions of the framework can still be had. One thread at a time.
class JRandom {
 public:
  enum class Logics { Default = 0, Morla2018 = 1, Xorshift128 = 2 };

  // Knuth's subtractive method: 0 to 2147483646.
  class Subtractive {
   public:
    explicit Subtractive(int seed, int lag = 21);
    int Next();

   private:
    FixedArray<int, 56> table_;  // Entry 0 is not used.
    int inext_ = 0;
    int inextp_;
  };

  class Random2018 : public Subtractive {
   public:
    Random2018();
    explicit Random2018(int seed) : Subtractive(seed, 31) {}
  };

  // Any int, negative ones too.
  class Xorshift128 {
   public:
    Xorshift128();
    explicit Xorshift128(int seed) { SetSeed(seed); }
    void SetSeed(int seed);
    void SetSeed(uint32_t x, uint32_t y, uint32_t z, uint32_t w);
    int Next();

   private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
  };

  // The machine gives the seed, so that a headless run repeats.
  JRandom();
  // Only the low 32 bits count.
  explicit JRandom(int64_t seed);
  void SetSeed(int64_t seed) { *this = JRandom(seed); }

  int NextInt();
  // The remainder of a draw, which keeps its sign; for 0, the draw itself.
  int NextInt(int n) { return Mod(NextInt(), n); }
  int64_t NextLong() { return NextInt(); }

  static Logics Logic() { return logic_; }
  static void SetLogic(Logics logic) { logic_ = logic; }

  // Makes every seed 0, so that recorded input replays the same game.
  static inline std::atomic<bool> fix_ = false;

 private:
  static int EffectiveSeed(int64_t seed) { return fix_ ? 0 : static_cast<int>(seed); }

  static inline std::atomic<Logics> logic_ = Logics::Default;

  Subtractive random_;
  Random2018 random2018_;
  Xorshift128 randomXor_;
};

}  // namespace java::util
