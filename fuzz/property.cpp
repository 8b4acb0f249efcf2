// Save records: over an empty record, and over one with defaults as the system save loads them.
#include "framework/storage/records/Property.h"

#include "framework/storage/records/SecureProperty.h"
#include "framework/storage/records/XProperty.h"
#include "fuzz/support/FuzzInput.h"

using namespace pivra::morla::util;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const Bytes bytes = fuzz::ToBytes(data, size);
  FUZZ_EXPECTING_ERRORS({
    Property empty;
    empty.Load(bytes);
    empty.ToByteArray();
  });
  FUZZ_EXPECTING_ERRORS({
    Property defaults({MakeRef<Property>()}, Array<int>(4), Array<int64_t>(2), {"a", "b"},
                      Array<Bytes>(3));
    defaults.Load(bytes);
  });
  FUZZ_EXPECTING_ERRORS(SecureProperty().Load(bytes));
  FUZZ_EXPECTING_ERRORS(pivra::morla::secure::XProperty().Load(bytes));
  return 0;
}
