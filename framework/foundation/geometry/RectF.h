#pragma once

// Rect and RectF convert into one another, so they are declared together.
#include "framework/foundation/geometry/Rect.h"
