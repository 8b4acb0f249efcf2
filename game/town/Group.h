#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Character2;

// A party of visitors that walks the town together.
class Group {
 public:
  static void Proc_checkDeleteGroupAll(bool force);
  // The first party of the hub's list with that object id, or none.
  static Ref<Group> Get_group_fromObjId(int /*objId*/) {
    NotBuilt("Group::Get_group_fromObjId");
    return nullptr;
  }
  // A party keeps departed members until the month turns, so the report can still name them.
  Vector<Ref<Character2>> memberList_;
  int Get_objId() const {
    NotBuilt("Group::Get_objId");
    return -1;
  }

  // The party's record in the game save, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Group::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Group::Deserialize"); }
  void Deserialize_final() { NotBuilt("Group::Deserialize_final"); }
};

}  // namespace quilmar::game
