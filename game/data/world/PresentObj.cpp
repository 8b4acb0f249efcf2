#include "game/data/world/PresentObj.h"

#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/items/ItemData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> PresentObj::apdat_;
Ptr<UserData> PresentObj::udat_;

namespace {

constexpr int SE_GET = 0;
constexpr int DROP_OFFSET_Y = 8;

}  // namespace

PresentObj::PresentObj() { Init(); }

void PresentObj::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
}

void PresentObj::Init() {
  pos_.Set(0, 0, 0);
  address_ = {};
  screen_pos_ = {};
  paramI_.Fill(0);
  script_ = Vector<Array<int>>();
  insertScriptIndex_ = -1;
}

Ref<PresentObj> PresentObj::Generate_presentObj(int itemDataId) {
  const Ref<PresentObj> present = MakeRef<PresentObj>();
  present->Set_objId(Get_presentObjId());
  present->paramI_[PARAMI_ITEMDATAID] = itemDataId;
  present->paramI_[PARAMI_TRESURE_SEBF] = 0;
  main::AppData::GetInstance()->presentObjList_.AddElement(present);
  return present;
}

int PresentObj::Get_presentObjId() {
  const auto& list = main::AppData::GetInstance()->presentObjList_;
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

Ref<PresentObj> PresentObj::Get_presentObj_fromObjId(int objId) {
  const auto& list = main::AppData::GetInstance()->presentObjList_;
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i)->Get_objId() == objId) return list.ElementAt(i);
  }
  return nullptr;
}

void PresentObj::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
}

Ptr<data::ItemData> PresentObj::Get_itemData() const {
  return main::AppData::GetInstance()->itemData_[paramI_[PARAMI_ITEMDATAID]];
}

void PresentObj::Dispose() { main::AppData::GetInstance()->presentObjList_.RemoveElement(this); }

bool PresentObj::Update() {
  const int count = ++paramI_[PARAMI_STATECNT];
  const int state = Get_state();
  Script();
  Camera::ConvertGlobalToAddress(pos_, address_);
  Camera::ConvertGlobalToScreen(pos_, screen_pos_);
  if (state == STATE_DELETE) return true;
  if (state == STATE_GET && count > GET_SHOW_TIME) Change_state(STATE_DELETE);
  return false;
}

bool PresentObj::Script() {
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
        const int half = time / 2;
        const float s = GameUtil::SetVStop(static_cast<float>(command[2]), half);
        const float a = GameUtil::SetAStop(static_cast<float>(command[2]), half);
        if (n < time) {
          pos_.y_ += s + static_cast<float>(n) * a;
        } else {
          pos_.y_ = 0;
          finished = true;
        }
        break;
      }
      case SCR_SET_GUESTPOS: {
        const Ref<Character2> person = Character2::Get_charaObj(0, command[1]);
        if (person) {
          pos_.x_ = person->pos_.x_;
          pos_.z_ = person->pos_.z_;
        }
        finished = true;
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

void PresentObj::Proc_touchHit() {
  if (Get_state() != STATE_NORMAL) return;
  const Ptr<data::ItemData> item = Get_itemData();
  item->Add_haveNum(1);
  Change_state(STATE_GET);
  paramI_[PARAMI_TRESURE_SEBF] = 1;
  main::AppData& apdat = *main::AppData::GetInstance();
  apdat.Add_effectDropItem(0, screen_pos_[0], screen_pos_[1] + DROP_OFFSET_Y);
  apdat.PlaySe(SE_GET);
  apdat.AddPopuupMessage_icon(PUPID_GET_ITEM, item->Get_name(), 0, nullptr, item->id_, 0);
}

void PresentObj::Serialize(OutputStream& os) const {
  StreamUtil::WriteFloat(os, pos_.x_);
  StreamUtil::WriteFloat(os, pos_.y_);
  StreamUtil::WriteFloat(os, pos_.z_);
  StreamUtil::WriteShort(os, address_[0]);
  StreamUtil::WriteShort(os, address_[1]);
  StreamUtil::WriteInt(os, screen_pos_[0]);
  StreamUtil::WriteInt(os, screen_pos_[1]);
  StreamUtil::WriteShort(os, PARAMI_MAX);
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  Serialize_script(os);
}

void PresentObj::Deserialize(InputStream& is) {
  const float x = StreamUtil::ReadFloat(is);
  const float y = StreamUtil::ReadFloat(is);
  const float z = StreamUtil::ReadFloat(is);
  const int ax = StreamUtil::ReadShort(is);
  const int ay = StreamUtil::ReadShort(is);
  const int sx = StreamUtil::ReadInt(is);
  const int sy = StreamUtil::ReadInt(is);
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("present: ") + n + " values");
  FixedArray<int, PARAMI_MAX> param{};
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  Deserialize_script(is);
  pos_.Set(x, y, z);
  address_ = {ax, ay};
  screen_pos_ = {sx, sy};
  paramI_ = param;
}

}  // namespace quilmar::game
