// A row of the commentary table. Only what other parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {

class CommentaryData {
 public:
  // The comment on a performance.
  static inline Ptr<CommentaryData> data_performance;
};

}  // namespace quilmar::data
