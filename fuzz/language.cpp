// Language packs as a player imports or downloads them, over a small fixed template.
#include "framework/language/Language.h"

#include "framework/language/LanguagePack.h"
#include "fuzz/support/FuzzInput.h"

using namespace pivra::morla::util;

namespace {

const char* const TEMPLATE =
    "1,text,0-1,Hello\n"
    "2,text,1-1,Red Mask\n"
    ",,,second line\n"
    "3,item,3-1&7-1,Ring\n";
// Keys 0 and 1 bear the texts of the template rows marked 0-1 and 1-1, the two-line one joined by
// a break tag.
const char* const DATA_FILE = "0\tHello\n1\tRed Mask<br>second line\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const Bytes bytes = fuzz::ToBytes(data, size);
  // The view carries the length, so zero bytes inside the input stay part of the text.
  const String text = String(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_EXPECTING_ERRORS(Language::GetLanguagePackInfo(bytes));
  // The outer guard takes a pack that fails to build, which skips the conversions; the inner ones
  // let each conversion run after another has failed.
  FUZZ_EXPECTING_ERRORS({
    language::PackHeader header;
    const String files[] = {text};
    const language::LanguagePack pack(TEMPLATE, files, header);
    FUZZ_EXPECTING_ERRORS(pack.Convert("text", DATA_FILE, {}));
    FUZZ_EXPECTING_ERRORS(pack.Convert("item", text, {}));
    FUZZ_EXPECTING_ERRORS(pack.Convert("item", text, {u'\n', u','}));
  });
  FUZZ_EXPECTING_ERRORS(language::ReadTemplate(text));
  return 0;
}
