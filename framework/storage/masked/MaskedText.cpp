/*
 * Keeps text as UTF-16 units XORed with a mask, and unmasks it for each operation. Store fills the
 * shared cell, and Get builds a plain String from it, on which most comparisons and searches then
 * work. Apart from the null test, the methods here need a present handle, as they read the cell
 * unchecked.
 */
#include "framework/storage/masked/MaskedText.h"

#include "framework/foundation/text/StringEx.h"

namespace pivra::morla::util {

MaskedTextBase::MaskedTextBase(const String& text, MaskSource& masks) {
  // Null leaves the handle absent, while an empty text gets a cell of length 0.
  if (!text) return;
  cell_ = MakeRef<Cell>();
  Store(text, masks);
}

// Const because it changes the cell and not the handle, so every copy of the handle sees the new
// text. The mask has to be in the cell before the loop, as Generate reads it there.
void MaskedTextBase::Store(const String& text, MaskSource& masks) const {
  *cell_ = {masks.NextMask(), Array<char16_t>::CopyOf(text), 0};
  for (char16_t& unit : cell_->value_) {
    // The hash takes the plain unit, before masking, so equal texts hash alike under different
    // masks: "ab" gives 0x61 ^ 0x62 = 3.
    cell_->hashCode_ ^= unit;
    unit = Generate(unit);
  }
}

String MaskedTextBase::Get() const {
  std::u16string units(cell_->value_.size(), u'\0');
  Generate(cell_->value_, units);
  return String(std::move(units));
}

void MaskedTextBase::Generate(Span<const char16_t> from, Span<char16_t> to) const {
  for (int i = 0; i < from.Length(); i++) to[i] = Generate(from[i]);
}

String MaskedTextBase::TextOf(Span<const char16_t> units) {
  return String(std::u16string(units.begin(), units.end()));
}

bool MaskedTextBase::EqualsIgnoreCase(const String& text) const {
  return text && Get().ToUpper() == text.ToUpper();
}

int MaskedTextBase::CompareTo(const String& text) const {
  const auto order = Get() <=> text;
  return (order > 0) - (order < 0);
}

bool MaskedTextBase::StartsWith(const String& prefix, int toffset) const {
  // An empty prefix matches at any offset; any other fails at or past the end without reaching
  // Substring.
  return prefix.IsEmpty() || (toffset < Length() && Get().Substring(toffset).StartsWith(prefix));
}

bool MaskedTextBase::RegionMatches(bool ignoreCase, int toffset, const String& other, int ooffset,
                                   int len) const {
  const String mine = Get().Substring(toffset, len), theirs = other.Substring(ooffset, len);
  return ignoreCase ? mine.ToUpper() == theirs.ToUpper() : mine == theirs;
}

Array<char16_t> MaskedTextBase::ToCharArray(int startIndex, int length) const {
  return Array<char16_t>::CopyOf(Get().Substring(startIndex, length));
}

void MaskedTextBase::GetChars(int srcBegin, int srcEnd, Span<char16_t> dst, int dstBegin) const {
  // `srcEnd` is exclusive: 2 and 5 copy three units. They are unmasked straight into `dst`, with
  // no plain String in between.
  const int count = srcEnd - srcBegin;
  if (count < 1) return;
  Generate(Span<const char16_t>(cell_->value_).Slice(srcBegin, count), dst.Slice(dstBegin, count));
}

Bytes MaskedTextBase::GetBytes() const { return Bytes::CopyOf(Get().Utf8()); }
Bytes MaskedTextBase::GetBytes(const String& enc) const {
  return java::lang::StringEx::GetBytes(Get(), enc);
}

}  // namespace pivra::morla::util
