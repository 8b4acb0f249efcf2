#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "platform/Files.h"
#include "platform/Machine.h"

namespace pivra::morla::io {

// Runs action(files) on the machine's files, and raises a failure as one of the framework's errors.
template <class Action>
auto WithFiles(Action action) {
  try {
    return action(platform::Machine::Current().files());
  } catch (const platform::FileError& error) {
    if (error.kind != platform::FileError::Kind::Denied) throw IOException(error.what());
    throw util::NotPermitException(util::NotPermitException::PermissionType::Storage, error.what(),
                                   std::current_exception());
  }
}

}  // namespace pivra::morla::io
