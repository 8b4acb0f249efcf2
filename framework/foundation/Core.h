// The vocabulary that all framework and game code is written in. Nothing in it is undefined: a bad
// index or a missing object throws, in release builds too, because the game catches such errors
// and carries on. These few names are used so often that they live in the global namespace.
#pragma once

#include "framework/foundation/core/Arithmetic.h"
#include "framework/foundation/core/Array.h"
#include "framework/foundation/core/Errors.h"
#include "framework/foundation/core/Finally.h"
#include "framework/foundation/core/Object.h"
#include "framework/foundation/core/Ref.h"
#include "framework/foundation/core/String.h"
#include "framework/foundation/core/Vector.h"
