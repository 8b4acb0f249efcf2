/*
 * Creates, updates and saves the items standing in the scene. `Generate_item` registers an item in
 * the shared `itemList_`; `Update` then advances its command queue once per frame and reports when
 * the item is to be removed, which `Dispose` does. Loading takes two steps: `Deserialize` keeps
 * the target person's type and id, and `Deserialize_final` looks the person up once the persons
 * exist.
 */
#include "game/data/world/Item.h"

#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> Item::apdat_;
Ptr<UserData> Item::udat_;

Item::Item() { Init(); }

void Item::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
}

void Item::Init() {
  pos_.Set(0, 0, 0);
  address_ = {};
  paramI_.Fill(0);
  script_ = Vector<Array<int>>();
  insertScriptIndex_ = -1;
  targetChara_ = nullptr;
}

Ref<Item> Item::Generate_item(int dataId) {
  const Ref<Item> item = MakeRef<Item>();
  // The id is chosen before the item joins the list, since the search for a free id walks that
  // list and would otherwise meet the new item too.
  item->Set_objId(Get_itemObjId());
  item->paramI_[PARAMI_DATAID] = dataId;
  main::AppData::GetInstance()->itemList_.AddElement(item);
  return item;
}

int Item::Get_itemObjId() { return Next_objId(main::AppData::GetInstance()->itemList_); }

Ref<Item> Item::Get_item_fromObjId(int objId) {
  return Find_objId(main::AppData::GetInstance()->itemList_, objId);
}

void Item::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  // Restarts the count of frames spent in the state, which `Update` raises by one per frame.
  paramI_[PARAMI_STATECNT] = 0;
}

// The data id is used directly as the index into `itemData_`, so it must lie within that table.
Ptr<data::ItemData> Item::Get_itemData() const {
  return main::AppData::GetInstance()->itemData_[paramI_[PARAMI_DATAID]];
}

// The list may hold the last reference, so a caller that goes on using the item needs a `Ref` of
// its own.
void Item::Dispose() { main::AppData::GetInstance()->itemList_.RemoveElement(this); }

bool Item::Update() {
  paramI_[PARAMI_STATECNT]++;
  // Read before the queue runs, so the result tells the state at the start of the frame.
  const int state = Get_state();
  Script();
  // Follows the queue, so the map address is taken from this frame's final position.
  Camera::ConvertGlobalToAddress(pos_, address_);
  return state == STATE_DELETE;
}

bool Item::Script() {
  Run_script(paramI_[PARAMI_GAMEFLAG], [this](const Array<int>& command) {
    if (command[0] != SCR_PARABOLA_MOVE) return Step::UNKNOWN;
    // The frame count lives in the command itself, so a half-finished jump is saved with the queue
    // and goes on after loading.
    const int n = ++command[1];
    const int time = command[3];
    // With {3, 0, 20, 10}, frames 1 to 9 set a height and frame 10 lands at exactly 0 and ends the
    // command. A time of 0 ends on the first frame.
    if (n >= time) {
      pos_.y_ = 0;
      return Step::DONE;
    }
    pos_.y_ = GameUtil::GetParabolaValue(static_cast<float>(command[2]), time, n, true);
    return Step::WAITING;
  });
  return false;
}

void Item::Serialize(OutputStream& os) const {
  StreamUtil::WriteFloat(os, pos_.x_);
  StreamUtil::WriteFloat(os, pos_.y_);
  StreamUtil::WriteFloat(os, pos_.z_);
  StreamUtil::WriteShort(os, address_[0]);
  StreamUtil::WriteShort(os, address_[1]);
  Serialize_params(os, paramI_);
  StreamUtil::WriteInt(os, targetChara_ ? targetChara_->Get_objType() : -1);
  StreamUtil::WriteInt(os, targetChara_ ? targetChara_->Get_objId() : -1);
  Serialize_script(os);
}

// The queue is the last part read and replaces the old one only once it has passed its checks. The
// other members are set after that, so a failed load changes nothing.
void Item::Deserialize(InputStream& is) {
  const float x = StreamUtil::ReadFloat(is);
  const float y = StreamUtil::ReadFloat(is);
  const float z = StreamUtil::ReadFloat(is);
  const int ax = StreamUtil::ReadShort(is);
  const int ay = StreamUtil::ReadShort(is);
  FixedArray<int, PARAMI_MAX> param{};
  Deserialize_params(is, param, "item");
  const int objType = StreamUtil::ReadInt(is);
  const int objId = StreamUtil::ReadInt(is);
  Deserialize_script(is);
  pos_.Set(x, y, z);
  address_ = {ax, ay};
  paramI_ = param;
  targetCharaObjType_ = objType;
  targetCharaObjId_ = objId;
}

void Item::Deserialize_final() {
  targetChara_ = Character2::Get_charaObj(targetCharaObjType_, targetCharaObjId_);
}

}  // namespace quilmar::game
