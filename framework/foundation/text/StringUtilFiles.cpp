// StringUtil's readers of text files.
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/stream/StreamUtil.h"

using java::io::InputStream;
using java::lang::JString;

namespace pivra::morla::util {

Array<String> StringUtil::LoadStringArray(const JarInflater& jar, const String& fileName,
                                          bool zeroSkip) {
  // No stream under that name gives a null array. The test must come before the guard below, whose
  // Close would go through a null reference.
  const Ref<InputStream> stream = jar.GetInputStream(fileName);
  if (!stream) return nullptr;
  // Closes on each way out, also when reading or splitting throws.
  const Finally close([&] { stream->Close(); });
  return LoadStringArray(*stream, zeroSkip);
}

Array<String> StringUtil::LoadStringArray(InputStream& stream, bool zeroSkip) {
  // Reads to the end and decodes before splitting. Closing is left to whoever opened the stream.
  return Split(JString::New(StreamUtil::Read(stream)), "\n", false, zeroSkip, false);
}

}  // namespace pivra::morla::util
