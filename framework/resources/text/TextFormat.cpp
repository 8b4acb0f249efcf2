/*
 * Reads a "font,x,y,anchor" override once and then applies it to the values of each drawn string.
 * Parts left out return the caller's value unchanged.
 */
#include "framework/resources/text/TextFormat.h"

#include "framework/foundation/lang/JFloat.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/resources/text/Markup.h"

namespace pivra::morla::ui {

using java::lang::JFloat;
using java::lang::JInteger;

void TextFormat::Init(const String& format) {
  // Init may be called again, so nothing of an earlier format may remain.
  font_ = anchor_ = KEEP;
  x_ = y_ = std::nullopt;

  const Array<String> parts = util::StringUtil::Split(format, ",");
  const auto has = [&](int index) { return index < parts.Length() && !parts[index].IsEmpty(); };
  if (has(0)) font_ = JInteger::ParseInt(parts[0]);
  if (has(1)) x_ = ReadRule(parts[1]);
  if (has(2)) y_ = ReadRule(parts[2]);
  if (has(3)) anchor_ = JInteger::ParseInt(parts[3]);
}

TextFormat::Rule TextFormat::ReadRule(const String& part) {
  // The part must not be empty, which Init checks. A leading minus is an operator: "-5" means 5
  // less than the basis, not the position -5.
  const bool hasOperator = String("+-*/").Contains(part[0]);
  const float value = JFloat::ParseFloat(hasOperator ? part.Substring(1) : part);
  return {hasOperator ? part[0] : u'=', ToInt(value * 10)};
}

float TextFormat::GetXY(float basis, const std::optional<Rule>& rule) {
  if (!rule) return basis;
  const float value = rule->tenths / 10.0f;
  if (rule->operation == u'+') return basis + value;
  if (rule->operation == u'-') return basis - value;
  if (rule->operation == u'*') return value * basis;
  if (rule->operation == u'/') return basis / value;
  return value;
}

int TextFormat::GetAnchor(int anchor) const {
  if (anchor_ == KEEP) return anchor;
  // Each axis is replaced only if the format sets it: anchor 17 with a format of 4 loses its 1,
  // keeps its 16 and becomes 20.
  for (int axis : {markup::HORIZONTAL_ANCHORS, markup::VERTICAL_ANCHORS}) {
    if (anchor_ & axis) anchor &= ~axis;
  }
  return anchor | anchor_;
}

}  // namespace pivra::morla::ui
