#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/DataInputStream.h"
#include "framework/foundation/io/DataOutputStream.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

// The 34 blocks of the game record, each written into a stream of its own: objects write their
// own record, lists an int count and each element, tables an int16 row count and each row.

namespace quilmar::main {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using pivra::morla::util::Log;

namespace {

enum class Kind { Object, List, Table };

constexpr FixedArray<Kind, AppData::SAVEB_NUM> BLOCK_KINDS{
    Kind::Object, Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Object, Kind::List,  Kind::List,   Kind::List,
    Kind::List,   Kind::List,  Kind::Object, Kind::List,   Kind::List,  Kind::Object, Kind::List,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,
    Kind::Table,  Kind::Table, Kind::Table,  Kind::Table,  Kind::Table, Kind::Table};

constexpr FixedArray<const char*, AppData::SAVEB_NUM> BLOCK_NAMES{"map",
                                                                  "businessActionData",
                                                                  "characterData",
                                                                  "extendData",
                                                                  "generationData",
                                                                  "itemData",
                                                                  "rankUpTermData",
                                                                  "surroundAreaData",
                                                                  "tenantData",
                                                                  "tutorialData",
                                                                  "camera",
                                                                  "charaList",
                                                                  "guestList",
                                                                  "delayEvents",
                                                                  "groupList",
                                                                  "itemList",
                                                                  "poolManager",
                                                                  "presentObjList",
                                                                  "tenantList",
                                                                  "userData",
                                                                  "zooVehicleList",
                                                                  "specialConnerData",
                                                                  "organizationData",
                                                                  "organizationLvUpData",
                                                                  "tagData",
                                                                  "trainingData",
                                                                  "tradeData",
                                                                  "asEventData",
                                                                  "clubActivityData",
                                                                  "develItemData",
                                                                  "typeData",
                                                                  "faceImgData",
                                                                  "magicPotRecipeData",
                                                                  "popularBonusData"};

}  // namespace

Bytes AppData::WriteBlock(int block) {
  ByteArrayOutputStream stream;
  Finally close([&] { stream.Close(); });
  switch (block) {
    case SAVEB_MAP: map_->Serialize(stream); break;
    case SAVEB_CAMERA: camera->Serialize(stream); break;
    case SAVEB_USERDATA: udat_->Serialize(stream); break;
    default: NotBuilt((String("Serialize of the ") + BLOCK_NAMES[block] + " block").Utf8().c_str());
  }
  if (BLOCK_KINDS[block] != Kind::Object) {
    Log::Info(String(BLOCK_NAMES[block]) + " " + String::Of(stream.Size()) + " bytes");
  }
  return stream.ToByteArray();
}

void AppData::ReadBlock(int block, const Bytes& bytes) {
  ByteArrayInputStream stream(bytes);
  Finally close([&] { stream.Close(); });
  switch (block) {
    case SAVEB_MAP: map_->Deserialize(stream); break;
    case SAVEB_CAMERA: camera->Deserialize(stream); break;
    case SAVEB_USERDATA: udat_->Deserialize(stream); break;
    default:
      NotBuilt((String("Deserialize of the ") + BLOCK_NAMES[block] + " block").Utf8().c_str());
  }
}

void AppData::Deserialize_final() {
  NotBuilt("Deserialize_final of the rows, persons, groups, items, presents and facilities");
  udat_->Deserialize_final();
  map_->Deserialize_final();
}

void AppData::AfterLoad() {
  NotBuilt("OrganizationData::Get_paramValue");
  game::Map::Spread_town();
  game::Map::Proc_updateMapchip("LoadGame", true);
  game::Map::Set_zooWallInfo(false);
  game::Map::Init_guestRouteCache();
  game::Tenant::Check_debug_noDraw();
  NotBuilt("TenantData::Check_cookTenant");
  game::Group::Proc_checkDeleteGroupAll(true);
  NotBuilt("OrganizationData::Check_nextOrganizationAppear");
  if (udat_->Get_cameraScalePinch() == 0) udat_->Set_cameraScalePinch(120);
  Play_bgmMain();
  if (udat_->Get_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM) == 0) {
    udat_->Set_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM, 100);
  }
  const Ptr<form::GameForm> town = frmGame_;
  if (!town->finish_init_) town->Init();
  town->SetScale(udat_->Get_paramValue(game::UserData::PARAMI_CAMERASCALE_GAMEFORM));
  town->Set_allDraw(2);
  canvas_->SetLinearFilterEnable(Is_qualityDraw());
  Log::Info("LoadGame complete");
}

void AppData::ClearFacilityBubbles() { NotBuilt("GameTest: the speech bubbles of the facilities"); }

void AppData::ClearPopupsAndEffects() { NotBuilt("AppData::popupMessages_ and effect_"); }

void AppData::AddDebugStock() { NotBuilt("TenantData: the stock of the facility rows"); }

}  // namespace quilmar::main
