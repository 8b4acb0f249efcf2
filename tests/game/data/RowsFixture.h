#pragma once

#include <map>
#include <string>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "tests/support/MachineTest.h"

namespace test {

// The hub with small tables, and a person table built from rows of defaults.
class RowsTest : public MachineTest {
 protected:
  using CharacterData = quilmar::data::CharacterData;

  explicit RowsTest(const platform::HeadlessOptions& options = {})
      : MachineTest(options), hub(NewHub()), state(*quilmar::game::UserData::GetInstance()) {
    hub.sysSave_ = quilmar::main::AppData::NewSystemRecord();
    hub.save_ = quilmar::main::AppData::NewGameRecord();
    hub.Set_saveDataVersion();
    hub.skillData_ = decltype(hub.skillData_)(0);
    hub.organizationData_ = decltype(hub.organizationData_)(0);
    quilmar::data::OrganizationData::Setting();  // Forgets the promotion's row of an earlier hub.
    quilmar::data::TypeData::Forget_namedRows();
    hub.tradeData_ = decltype(hub.tradeData_)(0);
    hub.tenantData_ = decltype(hub.tenantData_)(0);
    hub.clubActivityData_ = decltype(hub.clubActivityData_)(0);
    quilmar::data::LoadTable(Array<String>{"0\tface0\t0\t0\t0\t0\t0\t-1\t-1\t-1\t0",
                                           "1\tface1\t0\t7\t1\t0\t0\t-1\t-1\t-1\t0"},
                             hub.faceImgData_, "faceImgData.txt");
    quilmar::data::LoadTable(
        Array<String>{ItemRow(0, "rice", 0, "0&0&0"), ItemRow(1, "mask", 512, "12&0&0"),
                      ItemRow(2, "chair", 4096, "0&0&1")},
        hub.itemData_, "item.txt");
    MakeMoves();
  }

  // A type that changes nothing. A new game reads type row 0 before it empties the type slots.
  static Ref<quilmar::data::TypeData> NeutralType(int id) {
    auto type = MakeRef<quilmar::data::TypeData>();
    type->id_ = id;
    type->param_rate_ = Array<int>::Filled(7, 100);
    type->glow_eva_ = Array<int>(7);
    type->attackType_add_ = Array<int>(4);
    type->tactice_off_ = Array<int>(4);
    type->skillInfo_ = Array<int>(3);
    type->baseWeightEva_ = 200;
    return type;
  }

  // An item row of 33 cells with the given bits and icon.
  static String ItemRow(int id, const std::string& tag, int bits, const std::string& icon) {
    return String(
        std::to_string(id) + "\t" + tag + "\t" + tag + "\t10\t0\t" + std::to_string(bits) +
        "\t3\t0\t0&0\t" + icon +
        "\t0\t\t\t0\t\t\t\t0\t0\t100\t0\t10\t0\t\t0&0&0&0\t\t0&0&0&0&0&0&0\t0\t0\t0\t0\t\t0");
  }

  // Four attacking moves: a blow, a throw, an air move from the ground, the weapon attack.
  void MakeMoves() {
    const int types[] = {1, 2, 4, 1, 0};
    const int bits[] = {0, 0, 128, 1024 | 512, 0};
    // The moves that an earlier hub's rows named are gone with that hub.
    quilmar::data::ActionData::Forget_namedRows();
    hub.actionData_ = decltype(hub.actionData_)(5);
    for (int i = 0; i < 5; i++) {
      auto move = MakeRef<quilmar::data::ActionData>();
      move->id_ = i;
      move->attackType_ = types[i];
      move->spProcType_ = bits[i];
      move->baseDamage_ = 100;
      hub.actionData_[i] = move;
    }
    using quilmar::data::ActionData;
    ActionData::data_weaponAttack = hub.actionData_[3];
    ActionData::data_ropeBound = hub.actionData_[4];
    ActionData::data_connerStay_side = hub.actionData_[4];
    ActionData::data_stance = hub.actionData_[4];
    ActionData::data_punch = hub.actionData_[0];
    for (int r = 0; r < 4; r++) {
      ActionData::actionRootList[r] = Array<Vector<Ptr<ActionData>>>(1);
      ActionData::actionRootList[r][0] = Vector<Ptr<ActionData>>();
    }
    ActionData::actionRootList[0][0].AddElement(hub.actionData_[0]);
    ActionData::actionRootList[1][0].AddElement(hub.actionData_[1]);
    ActionData::actionRootList[3][0].AddElement(hub.actionData_[2]);
  }

  // A person row of 37 cells: the defaults, with some cells replaced.
  static String PersonRow(int id, const std::map<int, std::string>& cells = {}) {
    std::string defaults[37] = {"",        "名前",
                                "名",      "覆面",
                                "覆",      "100",
                                "0",       "0",
                                "0",       "0",
                                "0",       "0",
                                "0",       "500&100&300&100&100&100&100",
                                "1&1&1&1", "0",
                                "",        "",
                                "",        "",
                                "",        "0",
                                "5",       "",
                                "",        "",
                                "0&0",     "",
                                "0&0&0",   "",
                                "5&5&5&5", "5&5&5&5",
                                "0",       "1&0&0&0&0&0&0&0&1&0&0&0&0&0&0&0&0&0&0&0&0&0",
                                "0",       "0",
                                "0"};
    defaults[0] = std::to_string(id);
    for (const auto& [cell, text] : cells) defaults[cell] = text;
    std::string row;
    for (int i = 0; i < 37; i++) row += (i ? "\t" : "") + defaults[i];
    return String(row);
  }

  void LoadPeople(const Array<String>& rows) {
    if (!hub.typeData_ || hub.typeData_.Length() == 0)
      hub.typeData_ = decltype(hub.typeData_){NeutralType(0)};
    quilmar::data::LoadTable(rows, hub.characterData_, "character.txt");
    CharacterData::Setting();
    for (const auto& row : hub.characterData_) row->NewGame();
  }

  CharacterData& Person(int id) { return *hub.characterData_[id]; }

  ~RowsTest() override {
    ReleaseForms();
    quilmar::main::AppData::SetInstance(nullptr);
  }

  // A hub of the test's own, not set up for a game.
  static quilmar::main::AppData& NewHub() {
    quilmar::main::AppData::SetInstance(MakeRef<quilmar::main::AppData>());
    return *quilmar::main::AppData::GetInstance();
  }

  // The game's window stack, made afresh for the test: it takes the windows that the rows push.
  // The surfaces are made with the stack of their time, and go with it.
  static Ptr<quilmar::form::FormManager> FreshForms() {
    ReleaseForms();
    return quilmar::form::FormManager::GetInstance();
  }
  static void ReleaseForms() {
    quilmar::surface::SurfaceManager::Release();
    quilmar::form::FormManager::ReleaseInstance();
  }

  Ptr<quilmar::form::FormManager> forms = FreshForms();
  quilmar::main::AppData& hub;
  quilmar::game::UserData& state;
};

}  // namespace test
