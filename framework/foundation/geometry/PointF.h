#pragma once

// Point and PointF convert into one another, so they are declared together.
#include "framework/foundation/geometry/Point.h"
