// Sprite-set files, and the queries that walk what they hold.
#include "framework/resources/sprites/Seb.h"
#include "fuzz/support/FuzzInput.h"

using pivra::morla::ui::Seb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  FUZZ_EXPECTING_ERRORS({
    Seb seb(fuzz::ToBytes(data, size));
    const int frames = std::min(seb.GetMaxFrame(), 64);
    for (int frame = 0; frame < frames; frame++) {
      FUZZ_EXPECTING_ERRORS(seb.GetBRect(frame));
      FUZZ_EXPECTING_ERRORS(seb.GetSprites(frame));
    }
  });
  return 0;
}
