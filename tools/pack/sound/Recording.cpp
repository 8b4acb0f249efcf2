/*
 * Brings a recording to a wanted loudness and encodes it as Ogg Vorbis in memory. Level changes
 * the samples in place, so it has to run before ToOgg if it is to affect the result. ToOgg lets
 * libsndfile write into a string and then gives the pages a fixed serial number, so that chance
 * does not alter the bytes.
 */
#include "tools/pack/sound/Recording.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pack {
namespace {

// An Ogg stream carries a random serial number on every page, under the page's checksum.
void FixSerialNumber(std::string& ogg) {
  constexpr size_t SERIAL = 14, CHECKSUM = 22, SEGMENT_COUNT = 26, HEADER = 27;
  const auto byte = [&](size_t at) { return static_cast<uint8_t>(ogg.at(at)); };
  for (size_t page = 0, end = 0; page < ogg.size(); page = end) {
    const size_t segments = byte(page + SEGMENT_COUNT);
    // A page is its header, its segment table and the bytes which that table adds up to: segments
    // of 255 and 10 make 27 + 2 + 265 = 294.
    end = page + HEADER + segments;
    for (size_t i = 0; i < segments; i++) end += byte(page + HEADER + i);
    ogg.replace(page + SERIAL, 4, "QLMR");
    // The checksum covers its own field as zeros and the new serial number, so both must be in
    // place before the sum.
    ogg.replace(page + CHECKSUM, 4, 4, '\0');
    uint32_t sum = 0;
    for (size_t at = page; at < end; at++) {
      sum ^= uint32_t{byte(at)} << 24;
      for (int bit = 0; bit < 8; bit++) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    for (size_t i = 0; i < 4; i++) ogg[page + CHECKSUM + i] = static_cast<char>(sum >> 8 * i);
  }
}

}  // namespace

bool Recording::Level(double decibels) {
  constexpr size_t WINDOW = SAMPLE_RATE / 5;
  constexpr double CEILING = 0.8;
  double loudest = 0;
  for (const Samples& samples : channels) {
    for (size_t start = 0; start < samples.size(); start += WINDOW) {
      const size_t end = std::min(start + WINDOW, samples.size());
      double energy = 0;
      for (size_t i = start; i < end; i++) energy += samples[i] * samples[i];
      loudest = std::max(loudest, std::sqrt(energy / static_cast<double>(end - start)));
    }
  }
  // Silence, or no samples at all, would mean a division by zero below.
  if (loudest == 0) return false;
  // The loudest fifth of a second in any channel sets one gain for all, which keeps their balance.
  // At -20 decibels the target is 0.1, so a loudest value of 0.05 gives gain 2.
  const double gain = std::pow(10, decibels / 20) / loudest;
  for (Samples& samples : channels) {
    for (float& sample : samples)
      sample = static_cast<float>(CEILING * std::tanh(sample * gain / CEILING));
  }
  return true;
}

std::string Recording::ToOgg() const {
  std::string ogg;
  const auto length = [](void* out) {
    return static_cast<sf_count_t>(static_cast<std::string*>(out)->size());
  };
  // Output is only ever appended, so the string's size serves as both length and position, and
  // seek moves nothing.
  SF_VIRTUAL_IO output{
      .get_filelen = length,
      .seek = [](sf_count_t offset, int, void*) { return offset; },
      .read = [](void*, sf_count_t, void*) { return sf_count_t{0}; },
      .write =
          [](const void* bytes, sf_count_t count, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
            return count;
          },
      .tell = length,
  };
  SF_INFO format{.samplerate = SAMPLE_RATE,
                 .channels = static_cast<int>(channels.size()),
                 .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open_virtual(&output, SFM_WRITE, &format, &ogg);
  if (!file)
    throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));

  // In small blocks, since the encoder keeps a whole block on its stack.
  constexpr size_t BLOCK = 4096;
  // The first channel sets the length, so there must be one, and the others must be at least as
  // long. Samples are interleaved, one from each channel in turn.
  for (size_t start = 0; start < channels[0].size(); start += BLOCK) {
    Samples block;
    for (size_t i = start; i < std::min(start + BLOCK, channels[0].size()); i++) {
      for (const Samples& samples : channels) block.push_back(samples[i]);
    }
    sf_write_float(file, block.data(), std::ssize(block));
  }
  // Closing writes out what the encoder still holds, so the pages can be changed only afterwards.
  sf_close(file);
  FixSerialNumber(ogg);
  return ogg;
}

}  // namespace pack
