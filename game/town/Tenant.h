// One built facility on the town map: where it stands, which way it is turned, its state, its
// bonuses and its users. Only what other parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace quilmar::data {
class CharacterData;
class TenantData;
}  // namespace quilmar::data

namespace quilmar::game {

class Mapchip;
class Node;

class Tenant : public Shareable {
 public:
  static constexpr int STATE_BUILD = 0;
  static constexpr int STATE_NORMAL = 1;
  static constexpr int PARAMI_ROTATE = 28;
  static constexpr int PARAMI_LV = 31;
  static constexpr int PARAMI_TENANTUSERNUM = 33;
  static constexpr int PARAMI_OBJID = 37;
  static constexpr int PARAMI_MYROOM_CHARADATAID = 54;
  static constexpr int PARAMI_RING_STATE = 52;
  static constexpr int RINGSTATE_NONE = 0;
  static constexpr int RINGSTATE_RECRUIT = 1;
  static constexpr int RINGSTATE_WAITCHARA = 2;
  static constexpr int RINGSTATE_PRACTICE = 3;
  static constexpr int PARAMI_MAX = 57;
  static constexpr int RECORD_MAX = 12;

  void Init_param(int /*tenantDataId*/, FixedArray<int, 2> /*address*/) {
    NotBuilt("Tenant::Init_param");
  }
  void ChangeState(int /*state*/) { NotBuilt("Tenant::ChangeState"); }
  bool Is_building() const { return state_ == STATE_BUILD; }
  Ptr<data::TenantData> Get_tenantData() const {
    NotBuilt("Tenant::Get_tenantData");
    return nullptr;
  }
  // Records the person owning the room; none clears it.
  void Set_myRoomChara(Ptr<data::CharacterData> /*charaData*/) {
    NotBuilt("Tenant::Set_myRoomChara");
  }
  static void Check_debug_noDraw();
  // One frame of the facility.
  void Update() { NotBuilt("Tenant::Update"); }

  // The facility's record in the game save, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Tenant::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Tenant::Deserialize"); }
  void Deserialize_final() { NotBuilt("Tenant::Deserialize_final"); }
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Set_objId(int id) { paramI_[PARAMI_OBJID] = id; }
  int Get_rotate() const { return paramI_[PARAMI_ROTATE]; }
  void Set_rotate(int rotate) { paramI_[PARAMI_ROTATE] = rotate; }
  // The facility of the game state's list with that object id, or none.
  static Ref<Tenant> Get_tenant_fromObjId(int /*objId*/) {
    NotBuilt("Tenant::Get_tenant_fromObjId");
    return nullptr;
  }
  int Get_param(int /*tenantParamId*/, bool /*includeBonus*/) const {
    NotBuilt("Tenant::Get_param");
    return 0;
  }
  int Get_evaParam(int /*tenantParamId*/) const {
    NotBuilt("Tenant::Get_evaParam");
    return 0;
  }
  Ptr<data::CharacterData> Get_myRoomChara() const {
    NotBuilt("Tenant::Get_myRoomChara");
    return nullptr;
  }
  void Create_node() { NotBuilt("Tenant::Create_node"); }
  void Destruct_passList() { NotBuilt("Tenant::Destruct_passList"); }
  void Set_usePosList() { NotBuilt("Tenant::Set_usePosList"); }
  void Set_optionDraw_afterBuild() { NotBuilt("Tenant::Set_optionDraw_afterBuild"); }
  void Dispose() { NotBuilt("Tenant::Dispose"); }
  void Regist_fukidashi(int /*kind*/, int /*index*/, const Array<int>& /*ints*/) {
    NotBuilt("Tenant::Regist_fukidashi");
  }
  void Regist_optionDraw(int /*id*/, bool /*isDraw*/, int /*ox*/, int /*oy*/, int /*depthLayer*/,
                         int /*depthAdd*/, int /*imgId*/, int /*sebId*/, int /*sebF*/,
                         int /*alpha*/, int /*drawObjType*/) {
    NotBuilt("Tenant::Regist_optionDraw");
  }

  int tenantObjId_ = 0;
  int tenantDataId_ = 0;
  int state_ = STATE_NORMAL;
  int stateCnt_ = 0;
  int build_townPopular = 0;
  // Queued balloons, each {kind, frame count, extra values...}.
  Vector<Array<int>> tenantFukidashi_;
  FixedArray<int, 2> baseAddress_{};
  // Neighbour bonuses by type: price, environment, stock, upkeep.
  FixedArray<int, 4> bonusValue_{};
  FixedArray<FixedArray<int, 2>, RECORD_MAX> records_{};
  // (giving row id, giver's kind number), or (floor row id, 0).
  Vector<FixedArray<int, 2>> tenantBonusList_;
  FixedArray<int, 2> strenBonusData{};
  FixedArray<int, PARAMI_MAX> paramI_{};
  // Its tiles in the order of the kind's pattern; cut when the facility is removed.
  Array<Ptr<Mapchip>> mapchips_{};
  FixedArray<FixedArray<int, 4>, 2> bonusI_{};
  FixedArray<int, 4> old_bonusValue_{};
  // The nodes of its use positions, ids 9 and up, standing at its base tile.
  Vector<Ref<Node>> nodeList_;
  bool flg_bonus_ = false;
};

}  // namespace quilmar::game
