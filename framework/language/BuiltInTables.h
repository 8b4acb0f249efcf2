// The translations that the framework carries itself.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util::language {

struct BuiltInRow {
  const char* japanese;
  const char* english;
};

// The order of the cells of a MultiLangRow. Those after English may be null.
enum class Column { Japanese, English, SimplifiedChinese, TraditionalChinese, Korean, Thai };
using MultiLangRow = FixedArray<const char*, 6>;

extern const Span<const BuiltInRow> BUILTIN_TRANSLATE_TABLE;
extern const Span<const BuiltInRow> BUILTIN_SOFTLABEL_TABLE;
extern const Span<const MultiLangRow> BUILTIN_MULTI_LANG_TABLE;

}  // namespace pivra::morla::util::language
