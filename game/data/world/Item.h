// An item object standing in the scene, with a private queue of tiny commands; kept in the hub's
// `itemList_` and saved in block 15 of the game record.
#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::data {
class ItemData;
}

namespace quilmar::game {

class Character2;
class UserData;

// The command codes of the queues of items and presents, and the builders of their commands.
class MapObjectScript {
 public:
  static constexpr int SCR_WAIT = 0;
  static constexpr int SCR_GAMEFLAG_ON = 1;
  static constexpr int SCR_GAMEFLAG_OFF = 2;
  static constexpr int SCR_PARABOLA_MOVE = 3;
  static constexpr int SCR_SET_GUESTPOS = 4;
  static constexpr int GAMEFLAG_NOTDISP = 1;

  // How many ints a command of the code needs; -1 for a code without a layout.
  static int Get_commandLength(int code);
  // Whether a stored command is as long as its layout; a code without one is kept as it is.
  static bool Is_commandValid(const Array<int>& command);

  void Add_commandWait(int wait, bool flg_disp);
  void Add_commandGameFlagOn(int bits);
  void Add_commandGameFlagOff(int bits);
  void Add_commandParabolaMove(int height, int time);
  void Add_commandGuestPos(int objId);
  void Add_command(const Array<int>& cmd);

  // Head first.
  Vector<Array<int>> script_;
  // -1: new commands are appended; otherwise where the next one is inserted.
  int insertScriptIndex_ = -1;

  // The next free id of a list of map objects: one more than the first id from 0 up that is taken,
  // repeated until none is; 0 for an empty list.
  template <class List>
  static int Next_objId(const List& list) {
    int i = 0;
    for (;;) {
      int found = -1;
      for (int k = 0; k < list.Size(); k++) {
        if (list.ElementAt(k)->Get_objId() >= i) {
          found = list.ElementAt(k)->Get_objId();
          break;
        }
      }
      if (found < 0) return i;
      i = found + 1;
    }
  }

  // The object of the list with the id, or null.
  template <class List>
  static auto Find_objId(const List& list, int objId) -> decltype(list.ElementAt(0)) {
    for (int i = 0; i < list.Size(); i++) {
      if (list.ElementAt(i)->Get_objId() == objId) return list.ElementAt(i);
    }
    return nullptr;
  }

 protected:
  // What an owner's own command did this frame.
  enum class Step { DONE, WAITING, UNKNOWN };
  using OwnStep = std::function<Step(const Array<int>& command)>;

  // Carries out the queue from its head until a command has to wait for a later frame. `gameFlag`
  // is the owner's flag bits; `own` carries out the codes the shared ones do not cover. A code
  // nobody knows holds the queue where it stands.
  void Run_script(int& gameFlag, const OwnStep& own);

  static void Serialize_params(java::io::OutputStream& os, Span<const int> params);
  // Reads a stored count and that many values into the head of `params`; a count beyond its length
  // is a damaged record, named by `what`.
  static void Deserialize_params(java::io::InputStream& is, Span<int> params, const char* what);

  // Reads a queue as the save stores it, and checks each command and the insert position.
  void Deserialize_script(java::io::InputStream& is);
  void Serialize_script(java::io::OutputStream& os) const;
};

class Item : public MapObjectScript, public Shareable {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_STATE = 1;
  static constexpr int PARAMI_STATECNT = 2;
  static constexpr int PARAMI_DATAID = 3;
  static constexpr int PARAMI_GAMEFLAG = 4;
  static constexpr int PARAMI_ITEMTYPE = 5;
  static constexpr int PARAMI_MAX = 6;
  static constexpr int STATE_NORMAL = 0;
  static constexpr int STATE_DELETE = 1;

  Item();

  static void Setting();
  void Init();
  static Ref<Item> Generate_item(int dataId);
  static int Get_itemObjId();
  static Ref<Item> Get_item_fromObjId(int objId);

  void Set_objId(int objId) { paramI_[PARAMI_OBJID] = objId; }
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Change_state(int state);
  int Get_state() const { return paramI_[PARAMI_STATE]; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  Ptr<data::ItemData> Get_itemData() const;
  void Set_targetChara(Ref<Character2> chara) { targetChara_ = chara; }
  Ref<Character2> Get_targetChara() const { return targetChara_; }
  void Dispose();

  // One frame; true when the caller is to remove the object.
  bool Update();
  bool Script();
  void Draw_item_insert(Graphics& g);

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);
  void Deserialize_final();

  Vector3D pos_;
  FixedArray<int, 2> address_{};
  FixedArray<int, PARAMI_MAX> paramI_{};
  // Cut when the person's registrations are cleared.
  Ref<Character2> targetChara_;

  static Ptr<main::AppData> apdat_;
  static Ptr<UserData> udat_;

 private:
  // The stored link to the target person, resolved by Deserialize_final.
  int targetCharaObjType_ = -1;
  int targetCharaObjId_ = -1;
};

}  // namespace quilmar::game
