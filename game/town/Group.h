#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

// A party of visitors that walks the town together.
class Group {
 public:
  static void Proc_checkDeleteGroupAll(bool force);

  // The party's record in the game save, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Group::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Group::Deserialize"); }
  void Deserialize_final() { NotBuilt("Group::Deserialize_final"); }
};

}  // namespace quilmar::game
