// Resource archives as they come from a record or the package.
#include "framework/storage/files/JarInflater.h"
#include "fuzz/support/FuzzInput.h"

using pivra::morla::util::JarInflater;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  FUZZ_EXPECTING_ERRORS({
    JarInflater jar(fuzz::ToBytes(data, size));
    for (const String& name : jar.GetFiles()) {
      FUZZ_EXPECTING_ERRORS(jar.GetData(name));
      FUZZ_EXPECTING_ERRORS(jar.GetSize(name));
    }
  });
  return 0;
}
