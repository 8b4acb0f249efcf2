#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::data {
class ActionData;
class CharaSebSetData;
class CharacterData;
}  // namespace quilmar::data

namespace quilmar::game {

// A person in the town or the ring.
class Character2 {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static void Update_chara_animeDrawInfoAll();

  // The person's record in the game save, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Character2::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Character2::Deserialize"); }
  void Deserialize_final() { NotBuilt("Character2::Deserialize_final"); }

  // The person of an object type and id from the hub's list of that type, or none.
  static Ref<Character2> Get_charaObj(int /*objType*/, int /*objId*/) {
    NotBuilt("Character2::Get_charaObj");
    return nullptr;
  }
  static Ref<Character2> Generate_chara(int /*objType*/, int /*dataId*/, int /*teamId*/) {
    NotBuilt("Character2::Generate_chara");
    return nullptr;
  }
  int Get_objType() const {
    NotBuilt("Character2::Get_objType");
    return 0;
  }
  int Get_objId() const {
    NotBuilt("Character2::Get_objId");
    return 0;
  }
  // A developer's description of the person.
  String Get_objInfo(int /*role*/) const { return ""; }
  void ClearScript() { NotBuilt("Character2::ClearScript"); }
  void Change_direct(int /*direction*/) { NotBuilt("Character2::Change_direct"); }
  // insert 0 draws the shadow at once at (x, y - 1); otherwise it is queued.
  static void Draw_charaShadow_insert(pivra::morla::ui::Graphics& /*g*/, int /*x*/, int /*y*/,
                                      int /*insert*/, int /*depth*/, int /*alpha*/) {
    NotBuilt("Character2::Draw_charaShadow_insert");
  }

  // The four hit positions and the short happy jump, set up at boot.
  static inline FixedArray<Vector3D, 4> HIT_POS{};
  static inline float JUMPGLAD_VY_SHORT = 0;
  static inline float GRAVITY_JUMPGLAD_SHORT = 0;
  void Init_param(int /*objType*/, int /*objId*/, int /*charaDataId*/, int /*maskTeamId*/) {
    NotBuilt("Character2::Init_param");
  }
  void Set_objId(int /*objId*/) { NotBuilt("Character2::Set_objId"); }

  static constexpr int PARAMI_ANIME_SAVE_AX = 133;
  static constexpr int PARAMI_ANIME_SAVE_AY = 134;
  static constexpr int PARAMI_ANIME_SAVE_ROTATE = 135;
  static constexpr int PARAMI_JUMP_ROTATE_V = 138;
  static constexpr int PARAMI_JUMP_TIME = 140;
  static constexpr int PARAMI_JUMP_ROTATE_END = 141;
  static constexpr int PARAMI_MAX = 218;
  // The integer state, indexed by the PARAMI_ slots.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  // Position (x, z in map units, y the height) and velocity per update.
  Vector3D pos_;
  Vector3D v_;

  // A person of the user's promotion (object type 0).
  bool Is_objTypeChara() const {
    NotBuilt("Character2::Is_objTypeChara");
    return false;
  }
  Ptr<data::CharacterData> Get_characterData() const {
    NotBuilt("Character2::Get_characterData");
    return nullptr;
  }
  int Get_teamId() const {
    NotBuilt("Character2::Get_teamId");
    return 0;
  }
  bool Is_objTypeGuest() const {
    NotBuilt("Character2::Is_objTypeGuest");
    return false;
  }
  bool Is_objTypeReferee() const {
    NotBuilt("Character2::Is_objTypeReferee");
    return false;
  }
  Ptr<data::ActionData> Get_actionData() const {
    NotBuilt("Character2::Get_actionData");
    return nullptr;
  }
  int Get_animeIndex() const {
    NotBuilt("Character2::Get_animeIndex");
    return 0;
  }
  int Get_direct() const {
    NotBuilt("Character2::Get_direct");
    return 0;
  }
  Ptr<data::CharaSebSetData> Get_seb() const {
    NotBuilt("Character2::Get_seb");
    return nullptr;
  }
  // The person's data id in its table.
  int Get_dataId() const {
    NotBuilt("Character2::Get_dataId");
    return 0;
  }
  void Draw_chara(pivra::morla::ui::Graphics& /*g*/, int /*x*/, int /*y*/) {
    NotBuilt("Character2::Draw_chara");
  }
  void Draw_chara_wrestling(pivra::morla::ui::Graphics& /*g*/, int /*x*/, int /*y*/) {
    NotBuilt("Character2::Draw_chara_wrestling");
  }
  static void Draw_vehicle(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                           int /*vehicleId*/, int /*direct*/, int /*updateCnt*/,
                           int /*vehicleParam*/) {
    NotBuilt("Character2::Draw_vehicle");
  }

  // Where effects on this person are drawn.
  FixedArray<int, 2> effect_pos{};

  // Bit 1024: the person leaves the map and is disposed.
  void On_gameFlag(int /*bits*/) { NotBuilt("Character2::On_gameFlag"); }
  // Drops the person's registrations at facilities, rings and waiting places.
  void Clear_regist() { NotBuilt("Character2::Clear_regist"); }
  // Copies the row's image set of the side into the person's image ids.
  void Proc_updateImgInfo(int /*teamId*/) { NotBuilt("Character2::Proc_updateImgInfo"); }
};

}  // namespace quilmar::game
