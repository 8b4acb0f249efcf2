// Sprite-set files, and the queries that walk what they hold.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "fuzz/support/FuzzInput.h"

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Seb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  // A set that fails to load ends the run before g is touched. At most 64 frames are walked: a
  // count of 1000 gives frames 0 to 63, a count of 0 gives none, yet the flipped draw after the
  // loop still runs.
  FUZZ_EXPECTING_ERRORS({
    Seb seb(fuzz::ToBytes(data, size));
    static Graphics g;  // on the machine's counting GPU
    g.Init(nullptr);
    const int frames = std::min(seb.GetMaxFrame(), 64);
    for (int frame = 0; frame < frames; frame++) {
      // Each query has its own guard, so an error in one does not skip the others.
      FUZZ_EXPECTING_ERRORS(seb.GetBRect(frame));
      FUZZ_EXPECTING_ERRORS(seb.GetSprites(frame));
      FUZZ_EXPECTING_ERRORS(seb.Draw(g, 10, 10, frame));
      FUZZ_EXPECTING_ERRORS(seb.DrawAnchor(g, 10, 10, frame, Graphics::ANCHOR_DEFAULT));
      FUZZ_EXPECTING_ERRORS(seb.DrawRepeat(g, 0, 0, 60, 40, frame));
      FUZZ_EXPECTING_ERRORS(
          seb.DrawRect(g, 0, 0, 60, 40, frame, Seb::WrapModes::Repeat, Seb::WrapModes::Scale));
    }
    FUZZ_EXPECTING_ERRORS(seb.Draw(g, 0, 0, Seb::GetFlipFrame(0, 3)));
  });
  return 0;
}
