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

namespace {

// The next free id: one more than the highest id in the list, 0 for an empty one.
template <class List>
int NextObjId(const List& list) {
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

}  // namespace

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
  item->Set_objId(Get_itemObjId());
  item->paramI_[PARAMI_DATAID] = dataId;
  main::AppData::GetInstance()->itemList_.AddElement(item);
  return item;
}

int Item::Get_itemObjId() { return NextObjId(main::AppData::GetInstance()->itemList_); }

Ref<Item> Item::Get_item_fromObjId(int objId) {
  const auto& list = main::AppData::GetInstance()->itemList_;
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i)->Get_objId() == objId) return list.ElementAt(i);
  }
  return nullptr;
}

void Item::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
}

Ptr<data::ItemData> Item::Get_itemData() const {
  return main::AppData::GetInstance()->itemData_[paramI_[PARAMI_DATAID]];
}

void Item::Dispose() { main::AppData::GetInstance()->itemList_.RemoveElement(this); }

bool Item::Update() {
  paramI_[PARAMI_STATECNT]++;
  const int state = Get_state();
  Script();
  Camera::ConvertGlobalToAddress(pos_, address_);
  return state == STATE_DELETE;
}

bool Item::Script() {
  while (script_.Size() > 0) {
    insertScriptIndex_ = -1;
    const Array<int> command = script_.ElementAt(0);
    bool finished = false;
    switch (command[0]) {
      case SCR_WAIT:
        if (command[2] == 1) On_gameFlag(GAMEFLAG_NOTDISP);
        command[1]--;
        finished = command[1] < 1;
        break;
      case SCR_GAMEFLAG_ON:
        On_gameFlag(command[1]);
        finished = true;
        break;
      case SCR_GAMEFLAG_OFF:
        Off_gameFlag(command[1]);
        finished = true;
        break;
      case SCR_PARABOLA_MOVE: {
        const int n = ++command[1];
        const int time = command[3];
        if (n >= time) {
          pos_.y_ = 0;
          finished = true;
        } else {
          pos_.y_ = GameUtil::GetParabolaValue(static_cast<float>(command[2]), time, n, true);
        }
        break;
      }
      default: return false;
    }
    if (!finished) return false;
    script_.RemoveElementAt(0);
    insertScriptIndex_ = -1;
  }
  return false;
}

void Item::Serialize(OutputStream& os) const {
  StreamUtil::WriteFloat(os, pos_.x_);
  StreamUtil::WriteFloat(os, pos_.y_);
  StreamUtil::WriteFloat(os, pos_.z_);
  StreamUtil::WriteShort(os, address_[0]);
  StreamUtil::WriteShort(os, address_[1]);
  StreamUtil::WriteShort(os, PARAMI_MAX);
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteInt(os, targetChara_ ? targetChara_->Get_objType() : -1);
  StreamUtil::WriteInt(os, targetChara_ ? targetChara_->Get_objId() : -1);
  Serialize_script(os);
}

void Item::Deserialize(InputStream& is) {
  const float x = StreamUtil::ReadFloat(is);
  const float y = StreamUtil::ReadFloat(is);
  const float z = StreamUtil::ReadFloat(is);
  const int ax = StreamUtil::ReadShort(is);
  const int ay = StreamUtil::ReadShort(is);
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("item: ") + n + " values");
  FixedArray<int, PARAMI_MAX> param{};
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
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
