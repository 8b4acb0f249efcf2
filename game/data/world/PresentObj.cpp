/*
 * Runs a present from its creation in the hub's list, through a scripted drop, to the moment it is
 * taken and fades from play. Update moves the script first and then derives the map address and
 * screen position from pos_. A touch in STATE_NORMAL hands over the item and starts STATE_GET,
 * whose counter leads to STATE_DELETE. Update then returns true, but taking the present out of the
 * list is left to Dispose.
 */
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

// The other methods here fetch the hub through GetInstance themselves, so they do not depend on
// this having run.
void PresentObj::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
}

void PresentObj::Init() {
  pos_.Set(0, 0, 0);
  address_ = {};
  screen_pos_ = {};
  // Zero also means STATE_NORMAL, so a new present can be taken at once; the object id and item id
  // are cleared as well.
  paramI_.Fill(0);
  script_ = Vector<Array<int>>();
  insertScriptIndex_ = -1;
}

Ref<PresentObj> PresentObj::Generate_presentObj(int itemDataId) {
  const Ref<PresentObj> present = MakeRef<PresentObj>();
  // The id is worked out from the list before this present joins it.
  present->Set_objId(Get_presentObjId());
  present->paramI_[PARAMI_ITEMDATAID] = itemDataId;
  present->paramI_[PARAMI_TRESURE_SEBF] = 0;
  main::AppData::GetInstance()->presentObjList_.AddElement(present);
  return present;
}

int PresentObj::Get_presentObjId() {
  return Next_objId(main::AppData::GetInstance()->presentObjList_);
}

Ref<PresentObj> PresentObj::Get_presentObj_fromObjId(int objId) {
  return Find_objId(main::AppData::GetInstance()->presentObjList_, objId);
}

void PresentObj::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  // Restarting the count is what makes GET_SHOW_TIME run from the touch and not from the present's
  // creation.
  paramI_[PARAMI_STATECNT] = 0;
}

Ptr<data::ItemData> PresentObj::Get_itemData() const {
  return main::AppData::GetInstance()->itemData_[paramI_[PARAMI_ITEMDATAID]];
}

void PresentObj::Dispose() { main::AppData::GetInstance()->presentObjList_.RemoveElement(this); }

bool PresentObj::Update() {
  const int count = ++paramI_[PARAMI_STATECNT];
  const int state = Get_state();
  // Must come before the two conversions, or the address and screen position would lag one update
  // behind a falling present.
  Script();
  Camera::ConvertGlobalToAddress(pos_, address_);
  Camera::ConvertGlobalToScreen(pos_, screen_pos_);
  if (state == STATE_DELETE) return true;
  // Taken at count 0, the present reaches 28 on the 28th update and changes to STATE_DELETE; that
  // call still returns false, and the next one returns true.
  if (state == STATE_GET && count > GET_SHOW_TIME) Change_state(STATE_DELETE);
  return false;
}

bool PresentObj::Script() {
  Run_script(paramI_[PARAMI_GAMEFLAG], [this](const Array<int>& command) {
    switch (command[0]) {
      case SCR_PARABOLA_MOVE: return Step_parabola(command);
      case SCR_SET_GUESTPOS: {
        const Ref<Character2> person = Character2::Get_charaObj(0, command[1]);
        // If the person is gone the present stays where it is, and the command still ends so that
        // the script is not held up. Only x and z are copied, leaving the height to the parabola.
        if (person) {
          pos_.x_ = person->pos_.x_;
          pos_.z_ = person->pos_.z_;
        }
        return Step::DONE;
      }
      default: return Step::UNKNOWN;
    }
  });
  return false;
}

// A drop falls on its own curve: a start speed and a pull that bring it back down at `time`.
MapObjectScript::Step PresentObj::Step_parabola(const Array<int>& command) {
  // The step count lives in the command itself, so the fall carries on from one update to the
  // next.
  const int n = ++command[1];
  const int time = command[3];
  if (n >= time) {
    // Landing is set exactly, so rounding in the summed steps cannot leave the present off the
    // ground.
    pos_.y_ = 0;
    return Step::DONE;
  }
  // With a time of 20, half is 10: steps 1 to 19 add to the height and step 20 lands.
  const int half = time / 2;
  const float s = GameUtil::SetVStop(static_cast<float>(command[2]), half);
  const float a = GameUtil::SetAStop(static_cast<float>(command[2]), half);
  pos_.y_ += s + static_cast<float>(n) * a;
  return Step::WAITING;
}

void PresentObj::Proc_touchHit() {
  // Keeps a second touch during STATE_GET from giving the item again.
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
  Serialize_params(os, paramI_);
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
  FixedArray<int, PARAMI_MAX> param{};
  // The reads must follow the order and widths in Serialize: the address is two shorts, the screen
  // position two ints.
  Deserialize_params(is, param, "present");
  Deserialize_script(is);
  pos_.Set(x, y, z);
  address_ = {ax, ay};
  screen_pos_ = {sx, sy};
  paramI_ = param;
}

}  // namespace quilmar::game
