/*
 * Searches, edits and splits masked text by unmasking it into a plain String, working on that
 * copy, and masking the results as new texts. Searches first cut a window out of the text, so a
 * position found there has to be moved back by the window's start.
 */
#include "framework/storage/masked/XString.h"

#include <unicode/normalizer2.h>

namespace pivra::morla::secure {
namespace {

// Turns a position within a window of the text into one within the whole.
int Shifted(size_t found, int windowStart) {
  // A hit at 1 in a window that starts at 4 becomes 5; a miss stays -1 whatever the start.
  return found == std::u16string_view::npos ? -1 : windowStart + static_cast<int>(found);
}

String Folded(const String& text, bool ignoreCase) { return ignoreCase ? text.ToUpper() : text; }

// The length of the separator that stands at a position, or 0.
int SeparatorAt(const String& text, int position, Span<const String> separators) {
  // The first match in list order wins, so of "a" and "ab" the one listed earlier decides. An
  // empty separator is passed over, because it would match everywhere with length 0 and hide those
  // behind it.
  for (const String& separator : separators) {
    if (!separator.IsNullOrEmpty() &&
        text.Units().substr(position).starts_with(separator.Units())) {
      return separator.Length();
    }
  }
  return 0;
}

}  // namespace

// CompareTo passes required as true and gets an exception for a foreign type; Equals passes false
// and gets an absent text.
String XString::TextIn(const Object& other, bool required) {
  if (other.Is<String>()) return other.As<String>();
  if (other.Is<XString>()) return other.As<XString>().Get();
  if (required) throw ArgumentException("Object must be a text.");
  return nullptr;
}

XString XString::ValueOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : nullptr;
}

void XString::CopyTo(int sourceIndex, Span<char16_t> destination, int destinationIndex,
                     int count) const {
  GetChars(sourceIndex, sourceIndex + checks::Size(count), destination, destinationIndex);
}

int XString::IndexOf(const String& part, int startIndex, int count, bool ignoreCase) const {
  const String window = Folded(Get().Substring(startIndex, count), ignoreCase);
  return Shifted(window.Units().find(Folded(part, ignoreCase).Units()), startIndex);
}

int XString::LastIndexOf(const String& part, int startIndex, int count, bool ignoreCase) const {
  // startIndex is the last unit searched: with startIndex 4 and count 3 the window covers units 2
  // to 4, and a match must lie wholly inside it.
  const int first = startIndex - count + 1;
  const String window = Folded(Get().Substring(first, count), ignoreCase);
  return Shifted(window.Units().rfind(Folded(part, ignoreCase).Units()), first);
}

int XString::IndexOfAny(const String& anyOf, int startIndex) const {
  return IndexOfAny(anyOf, startIndex, Length() - startIndex);
}

int XString::IndexOfAny(const String& anyOf, int startIndex, int count) const {
  return Shifted(Get().Substring(startIndex, count).Units().find_first_of(anyOf.Units()),
                 startIndex);
}

int XString::LastIndexOfAny(const String& anyOf) const {
  // On an empty text startIndex is -1 and count 0, so the window starts at 0, holds nothing and
  // gives -1.
  return LastIndexOfAny(anyOf, Length() - 1);
}

int XString::LastIndexOfAny(const String& anyOf, int startIndex) const {
  return LastIndexOfAny(anyOf, startIndex, startIndex + 1);
}

int XString::LastIndexOfAny(const String& anyOf, int startIndex, int count) const {
  const int first = startIndex - count + 1;
  return Shifted(Get().Substring(first, count).Units().find_last_of(anyOf.Units()), first);
}

XString XString::Insert(int startIndex, const String& value) const {
  // One snapshot serves both halves, so a SetValue through another handle cannot mix two texts.
  const String text = Get();
  return text.Substring(0, startIndex) + value + text.Substring(startIndex);
}

XString XString::Remove(int startIndex, int count) const {
  const String text = Get();
  return text.Substring(0, startIndex) + text.Substring(startIndex + checks::Size(count));
}

XString XString::TrimStart(const String& units) const {
  if (units.IsNullOrEmpty()) return Get().TrimStart();
  int start = 0;
  while (start < Length() && units.Contains(CharAt(start))) start++;
  return Substring(start);
}

XString XString::TrimEnd(const String& units) const {
  if (units.IsNullOrEmpty()) return Get().TrimEnd();
  // The end is exclusive: "ab--" with units "-" goes from 4 down to 2 and leaves "ab".
  int end = Length();
  while (end > 0 && units.Contains(CharAt(end - 1))) end--;
  return Substring(0, end);
}

Array<XString> XString::Split(Span<const String> separators, int count, bool removeEmpty) const {
  const String text = Get();
  Vector<XString> pieces;
  int start = 0;
  const auto endPiece = [&](int end) {
    if (end > start || !removeEmpty) pieces.AddElement(text.Substring(start, end - start));
  };
  // Stops one piece short of count, leaving the rest for the last. "a,b,c" with count 2 yields
  // "a", then "b,c". Empty pieces that are dropped do not use up the count.
  for (int i = 0; i < text.Length() && pieces.Size() < count - 1;) {
    const int separator = SeparatorAt(text, i, separators);
    if (separator == 0) {
      i++;
      continue;
    }
    endPiece(i);
    start = i += separator;
  }
  // The last piece has no separator behind it, so it is closed here; a count of 0 yields no pieces
  // at all.
  if (checks::Size(count) > 0) endPiece(text.Length());
  return pieces.ToArray();
}

XString XString::Normalize(Form form) const {
  UErrorCode status = U_ZERO_ERROR;
  const bool compatible = form == Form::KC || form == Form::KD;
  const bool composed = form == Form::C || form == Form::KC;
  // The D forms use the same ICU data as the C forms and differ only in mode. ICU owns the
  // instance, so it must not be deleted.
  const icu::Normalizer2* normalizer = icu::Normalizer2::getInstance(
      nullptr, compatible ? "nfkc" : "nfc", composed ? UNORM2_COMPOSE : UNORM2_DECOMPOSE, status);
  if (U_FAILURE(status)) throw NotSupportedException(u_errorName(status));
  const String text = Get();
  const icu::UnicodeString result =
      normalizer->normalize(icu::UnicodeString(text.begin(), text.Length()), status);
  return TextOf(Span<const char16_t>(result.getBuffer(), result.length()));
}

}  // namespace pivra::morla::secure
