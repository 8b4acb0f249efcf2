// One planned or executed match action. Only what other parts already call is declared here so
// far.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class ActionInfo : public Shareable {
 public:
  // The action's record inside a person's record, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("ActionInfo::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("ActionInfo::Deserialize"); }
  void Deserialize_final() { NotBuilt("ActionInfo::Deserialize_final"); }
};

}  // namespace quilmar::game
