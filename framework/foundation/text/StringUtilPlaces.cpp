// StringUtil's filling of numbered places.
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"

namespace pivra::morla::util {
namespace {

// "さんさん" keeps its first half, also when a colour ends between the two.
String DropDoubledHonorifics(const String& text) {
  constexpr std::u16string_view HONORIFIC = u"さん";
  constexpr std::u16string_view COLOUR_END = u"</co>";
  std::u16string units(text.Units());
  for (size_t at = units.find(HONORIFIC); at != units.npos; at = units.find(HONORIFIC, at)) {
    at += HONORIFIC.size();
    if (units.compare(at, COLOUR_END.size(), COLOUR_END) == 0) at += COLOUR_END.size();
    if (units.compare(at, HONORIFIC.size(), HONORIFIC) == 0) units.erase(at, HONORIFIC.size());
  }
  return String(std::move(units));
}

bool HasDoubledHonorific(const String& text) { return DropDoubledHonorifics(text) != text; }

}  // namespace

String StringUtil::Replace(const String& value, const String& args) {
  if (!value || args.IsNullOrEmpty()) return value;
  const Array<String> arguments = args.Split(u'\t');
  String text = value;
  for (int i = 0; i < arguments.Length(); i++) {
    const String argument = Language::TranslateText(arguments[i], false);
    // A double that the writer put there is meant.
    const bool tidy =
        SanSanRemove() && !HasDoubledHonorific(text) && !HasDoubledHonorific(argument);
    text = Replace(text, String("<") + i + ">", argument);
    if (tidy) text = DropDoubledHonorifics(text);
  }
  return text;
}

}  // namespace pivra::morla::util
