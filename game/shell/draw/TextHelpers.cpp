/*
 * Holds stateless text and geometry helpers: overlap tests, number formatting and tag handling.
 * Both tag strippers share one scanner and differ only in the predicate that spares a tag, while
 * the picture tag count scans for itself. Null text comes back as null from the strippers and
 * counts as 0 pictures.
 */
#include "game/shell/AppDataToolkit.h"

namespace quilmar::main {

namespace {

// Removes every tag that `open` starts and the next '>' ends; `keep` may spare a tag.
template <class Keep>
String RemoveTags(const String& text, Keep keep) {
  if (!text) return text;
  std::u16string out;
  for (int i = 0; i < text.Length(); i++) {
    if (text[i] == u'<') {
      const int end = text.IndexOf(u'>', i);
      // A '<' with no later '>' stays as plain text. For a spared tag only its '<' is copied here,
      // so the scan goes on inside it and can still remove a tag nested there.
      if (end >= 0 && !keep(text.Substring(i, end - i + 1))) {
        i = end;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return String(std::move(out));
}

}  // namespace

// Strict on all four sides: a point on an edge is outside.
bool AppDataToolkit::ColRect(int x, int y, int left, int top, int right, int bottom) {
  return left < x && x < right && top < y && y < bottom;
}

// Inclusive, unlike the point test: rectangles that share just an edge or a corner collide.
bool AppDataToolkit::ColRect(int left1, int top1, int right1, int bottom1, int left2, int top2,
                             int right2, int bottom2) {
  return bottom1 >= top2 && right1 >= left2 && right2 >= left1 && bottom2 >= top1;
}

bool AppDataToolkit::ColRect(float left1, float top1, float right1, float bottom1, float left2,
                             float top2, float right2, float bottom2) {
  return bottom1 >= top2 && right1 >= left2 && right2 >= left1 && bottom2 >= top1;
}

String AppDataToolkit::CommaSeparate(int64_t value) {
  // Negating as unsigned keeps the lowest int64_t value from overflowing.
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); i++) {
    // A comma goes in where the digits left are a multiple of three: 12345 has 3 left at i = 2,
    // giving "12,345".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Zero has one digit, and a minus sign is not counted.
int AppDataToolkit::GetFig(int64_t value) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    digits++;
  }
  return digits;
}

String AppDataToolkit::Get_removeColorTagStr(const String& text) {
  // "<co=" with six characters and ">", and "</co>".
  return RemoveTags(text, [](const String& tag) {
    // 4 + 6 + 1 = 11 characters; the six are not checked to be hex digits.
    const bool colour = tag.Length() == 11 && tag.StartsWith("<co=");
    return !colour && tag != "</co>";
  });
}

String AppDataToolkit::Get_removeTagStr(const String& text) {
  return RemoveTags(text, [](const String&) { return false; });
}

int AppDataToolkit::Get_picTagNum(const String& text) {
  if (!text) return 0;
  int count = 0;
  for (int i = text.IndexOf("<pic="); i >= 0; i = text.IndexOf("<pic=", i + 1)) {
    // Up to the next '>', with no '<' on the way.
    int j = i + 5;
    while (j < text.Length() && text[j] != u'<' && text[j] != u'>') j++;
    // Stopped by a '<', the search resumes just after this tag's start, so "<pic=1<pic=2>" counts
    // once.
    if (j < text.Length() && text[j] == u'>') {
      count++;
      i = j;
    }
  }
  return count;
}

}  // namespace quilmar::main
