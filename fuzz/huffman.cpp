// The compressed form of exports and uploads; what expands must compress and expand back.
#include <cstdlib>

#include "framework/storage/codec/Compressor.h"
#include "fuzz/support/FuzzInput.h"

using pivra::morla::util::Compressor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const Bytes bytes = fuzz::ToBytes(data, size);
  FUZZ_EXPECTING_ERRORS(Compressor::Expand(bytes));
  const Bytes again = Compressor::Expand(Compressor::Compress(bytes));
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  return 0;
}
