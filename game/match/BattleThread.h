// The runner of one match, in a venue or on a practice ring. Only what other parts already call is
// declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Character2;
class RingObj;
class Tenant;

class BattleThread {
 public:
  static Ref<BattleThread> Generate_battleThread(int /*type*/, Ref<Tenant> /*tenant*/) {
    NotBuilt("BattleThread::Generate_battleThread");
    return nullptr;
  }
  void Change_phase(int /*phase*/) { NotBuilt("BattleThread::Change_phase"); }
  void Init_info(Ref<RingObj> /*ringObj*/) { NotBuilt("BattleThread::Init_info"); }
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("BattleThread::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("BattleThread::Deserialize"); }
  void Deserialize_final() { NotBuilt("BattleThread::Deserialize_final"); }
  // Ends the bout of a practice ring.
  void Finish_practiceRing() { NotBuilt("BattleThread::Finish_practiceRing"); }

  // The match persons of side 0 (the player) or 1 (the opponent).
  Vector<Ref<Character2>> Get_teamCharaList(int /*side*/) {
    NotBuilt("BattleThread::Get_teamCharaList");
    return Vector<Ref<Character2>>();
  }

  // The facility that owns a practice ring; none for the match ring.
  Ptr<Tenant> tenant_;
};

}  // namespace quilmar::game
