/*
 * Checks the rules behind wrestler types, skills, training menus and press comments on table rows
 * written as text. Small builders put together tab-separated rows in which a test varies a few
 * cells, and the constructors parse them. Tests that need links between rows put them into the hub
 * tables and call Setting(), which binds named rows and has to run again after a table is
 * replaced. The remaining tests work on single objects, checking formulas at their boundaries and
 * saved records byte by byte. One fixture loads the packed character table instead, because its
 * test needs a full wrestler row.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using quilmar::data::OrganizationData;
using quilmar::data::PressCommentData;
using quilmar::data::SkillData;
using quilmar::data::TrainingData;
using quilmar::data::TypeData;

// A type row: growth rates, growth evaluations, terms, releases, skill and flags as given.
std::string Type(int id, int setId, const std::string& growth, const std::string& glow,
                 const std::string& terms, const std::string& releases, const std::string& skill,
                 int flag) {
  // Cells are separated by tabs, lists inside a cell by '&', and the parts of a term by commas. An
  // empty argument still leaves its empty cell, so the columns after it keep their places.
  return std::to_string(id) + "\ttag\tType " + std::to_string(id) + "\t100\t" +
         std::to_string(setId) + "\t0\t0\t0\t" + terms + "\t200\t0\t1\t" + growth +
         "\t100&100&100&100&100&100&100\t" + glow + "\t0&0&0&0\t0&0&0&0\t0&0\t" + releases +
         "\t-1\t" + skill + "\texplain\t" + std::to_string(flag);
}

// A neutral row with all rates at 100, no terms and set id -1, so that a test sees just the effect
// of the release list, flag or skill it passes in.
std::string PlainType(int id, const std::string& releases = "", int flag = 0,
                      const std::string& skill = "0&0&0") {
  return Type(id, -1, "100&100&100&100&100&100&100", "100&100&100&100&100&100&100", "", releases,
              skill, flag);
}

class WrestlersTest : public test::DataTest {};

TEST_F(WrestlersTest, TheGrowthArrowFrameFollowsTheRate) {
  struct Case {
    int rate;
    int frame;
  };
  // The cases sit on both sides of the band edges: 150 gives 4 and 149 gives 3, 137 gives 3 and
  // 136 gives 2. Exactly 100 means no arrow change and gives -1; rates below it use frames from 10
  // upwards, growing as the rate falls.
  for (const Case& c : {Case{150, 4}, Case{149, 3}, Case{137, 3}, Case{136, 2}, Case{125, 2},
                        Case{124, 1}, Case{112, 1}, Case{111, 0}, Case{101, 0}, Case{100, -1},
                        Case{99, 10}, Case{86, 10}, Case{85, 11}, Case{71, 11}, Case{70, 12},
                        Case{66, 12}, Case{65, 13}, Case{51, 13}, Case{50, 14}, Case{0, 14}}) {
    EXPECT_EQ(TypeData::Get_glowSebF_fromParamRate_value(c.rate), c.frame) << c.rate;
  }
}

TEST_F(WrestlersTest, ANewWrestlersStartingParametersFollowItsType) {
  struct Case {
    int rate;
    int eva;
    int power;
  };
  // power = eva bonus + rate / 10 + b.
  for (const Case& c :
       {Case{100, 100, 10}, Case{109, 100, 10}, Case{130, 100, 21}, Case{140, 100, 19},
        Case{150, 100, 25}, Case{100, 101, 12}, Case{100, 119, 12}, Case{100, 120, 14}}) {
    // Just the fourth entry of both lists changes, since the parameter read below is index 3.
    const std::string growth = "100&100&100&" + std::to_string(c.rate) + "&100&100&100";
    const std::string glow = "100&100&100&" + std::to_string(c.eva) + "&100&100&100";
    const TypeData row(String(Type(0, -1, growth, glow, "", "", "0&0&0", 0)));
    EXPECT_EQ(row.Get_newGameChara_initParam(3), c.power) << c.rate << " " << c.eva;
  }
  // HP: 20 a + 10 eva bonus + 220; a learning term raises the result to its minimum.
  const TypeData strong(
      String(Type(0, -1, "130&100&100&100&100&100&100", "100&100&100&100&100&100&100",
                  "0,0,400&0,3,30", "", "0&0&0", 0)));
  // In a term the second number is the parameter and the third its minimum. HP comes to 20 * 3 + 0
  // + 220 = 280 and is lifted to 400; parameter 3 would be 10 at rate 100 and is lifted to 30. The
  // row without terms below keeps the 280.
  EXPECT_EQ(strong.Get_newGameChara_initParam(0), 400);
  EXPECT_EQ(strong.Get_newGameChara_initParam(3), 30);
  const TypeData plain(String(Type(0, -1, "130&100&100&100&100&100&100",
                                   "100&100&100&100&100&100&100", "", "", "0&0&0", 0)));
  EXPECT_EQ(plain.Get_newGameChara_initParam(0), 280);
}

TEST_F(WrestlersTest, ASkillBonusAppliesOnlyToItsOwnKind) {
  // The skill cell holds the kind, the parameter and the amount. Here kind 0 adds 10 percent to
  // parameter 3, so 200 becomes 220, while another parameter or another kind returns the value
  // unchanged.
  const TypeData power(String(PlainType(0, "", 0, "0&3&10")));
  EXPECT_EQ(power.Get_typeSkillBonus(3, TypeData::SKILLTYPE_PARAM_UP, 200), 220);
  EXPECT_EQ(power.Get_typeSkillBonus(4, TypeData::SKILLTYPE_PARAM_UP, 200), 200);
  EXPECT_EQ(power.Get_typeSkillBonus(3, TypeData::SKILLTYPE_TAG_UP, 200), 200);
  EXPECT_EQ(power.Get_typeSkillBonus({}, 9, 200), 200);
  const TypeData cook(String(PlainType(0, "", 0, "5&0&25")));
  // The cooking bonus divides instead of adding: 100 * 100 / 125 = 80, so a larger bonus gives a
  // smaller result.
  EXPECT_EQ(cook.Get_typeSkillBonus({}, TypeData::SKILLTYPE_COOK_UP, 100), 80);
  const TypeData broken(String(PlainType(0, "", 0, "6&0&-100")));
  EXPECT_EQ(broken.Get_typeSkillBonus({}, TypeData::SKILLTYPE_SERVICE_UP, 100), 0);
  const TypeData critical(String(PlainType(0, "", 0, "3&0&5")));
  // The critical bonus is added as points, 10 + 5 = 15. As a percentage it would hardly move a
  // value of 10.
  EXPECT_EQ(critical.Get_typeSkillBonus({}, TypeData::SKILLTYPE_CRITICALHIT_UP, 10), 15);
}

TEST_F(WrestlersTest, FindingATypeListsUpTheTypesThatNameItButGoesNoFurther) {
  hub.typeData_ = Rows<TypeData>({PlainType(0), PlainType(1, "0"), PlainType(2, "1")});
  TypeData::Setting();
  for (int i = 0; i < 3; i++) hub.typeData_[i]->NewGame();
  // Finding type 0 lists up type 0 itself and type 1, which names it. Type 1 is listed but not
  // found, so its own follower, type 2, is not released yet.
  hub.typeData_[0]->ChangeState(TypeData::STATE_FINDED);
  EXPECT_TRUE(hub.typeData_[0]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
  EXPECT_TRUE(hub.typeData_[1]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
  EXPECT_EQ(hub.typeData_[1]->state_, TypeData::STATE_UNFINDED);
  EXPECT_FALSE(hub.typeData_[2]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
}

TEST_F(WrestlersTest, ANewGameForgetsTheFlagsAndMarksOfTheGameBefore) {
  // Row 2 starts found and releases row 3; rows 0 and 1 carry flags of an earlier game.
  hub.typeData_ = Rows<TypeData>(
      {PlainType(0), PlainType(1), PlainType(2, "", 1), PlainType(3, "2"), PlainType(4, "", 2)});
  TypeData::Setting();
  hub.typeData_[0]->On_gameFlag(TypeData::GAMEFLAG_LISTUP_OK);
  hub.typeData_[1]->new_ = true;
  hub.typeData_[1]->state_ = TypeData::STATE_FINDED;
  // Row 2 starts found and releases row 3, which stands behind it in the table. A single pass that
  // reset row 3 after that release would wipe the new flag, so the old marks have to be gone
  // before the releases happen. Flag 2 on row 4 lists it up without a release from another row.
  TypeData::NewGameAll();
  EXPECT_FALSE(hub.typeData_[0]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
  EXPECT_FALSE(hub.typeData_[1]->new_);
  EXPECT_EQ(hub.typeData_[1]->state_, TypeData::STATE_UNFINDED);
  EXPECT_EQ(hub.typeData_[2]->state_, TypeData::STATE_FINDED);
  // The release into a later row survives that row's own new game.
  EXPECT_TRUE(hub.typeData_[3]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
  EXPECT_TRUE(hub.typeData_[4]->Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
}

TEST_F(WrestlersTest, TermsOutsideTheListAreMissing) {
  const TypeData row(String(Type(0, 5, "100&100&100&100&100&100&100", "100&100&100&100&100&100&100",
                                 "0,3,120", "", "0&0&0", 0)));
  EXPECT_EQ(row.Get_termNum(), 1);
  EXPECT_EQ(row.Get_termAry(-1), nullptr);
  EXPECT_EQ(row.Get_termAry(1), nullptr);
  EXPECT_TRUE(row.Get_termAry(0).SameElements(Array<int>{0, 3, 120}));
  EXPECT_EQ(row.Get_name(false), "Type 0");
  // In a text the type's icon stands on its plate, as it is drawn beside the name elsewhere.
  EXPECT_EQ(row.Get_name(true), "<pic=itp0><pic=ict0>Type 0");
}

TEST_F(WrestlersTest, ATypeRecordRoundTripsAndRefusesASurplusValue) {
  TypeData row(String(PlainType(0)));
  row.state_ = TypeData::STATE_FINDED;
  row.new_ = true;
  row.On_gameFlag(TypeData::GAMEFLAG_LISTUP_OK);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { row.Serialize(os); });
  test::DataTest::Expect expected;
  expected.Short(1).Byte(1).Short(1).Int(1);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));
  test::DataTest::Expect surplus;
  // The second count says 2 where a type record has one int. The copy that refused this record
  // then loads the good one, so a failed load does not spoil the object for the next.
  surplus.Short(1).Byte(0).Short(2).Int(1).Int(1);
  TypeData copy(String(PlainType(1)));
  EXPECT_THROW(copy.Deserialize(*Reader(surplus.Done())), Exception);
  copy.Deserialize(*Reader(bytes));
  EXPECT_TRUE(copy.Check_gameFlag(TypeData::GAMEFLAG_LISTUP_OK));
}

// A replaced table frees its rows, so neither the named types nor the promotion's row may keep one.
TEST_F(WrestlersTest, SettingAReplacedTableForgetsTheRowsItNamed) {
  const std::string even = "100&100&100&100&100&100&100";
  hub.typeData_ = Rows<TypeData>({Type(0, 6, even, even, "", "", "0&0&0", 0)});
  TypeData::Setting();
  EXPECT_EQ(TypeData::data_gymnast.get(), hub.typeData_[0].get());
  // The new row has set id -1 instead of 6, so Setting() finds no gymnast in it. It has to clear
  // the pointer first, or data_gymnast would still name a row of the old table.
  hub.typeData_ = Rows<TypeData>({PlainType(0)});
  TypeData::Setting();
  EXPECT_FALSE(TypeData::data_gymnast);

  auto own = MakeRef<OrganizationData>();
  own->spProcType_ = OrganizationData::SPPROCTYPE_USERDATA;
  hub.organizationData_ = decltype(hub.organizationData_){own};
  OrganizationData::Setting();
  EXPECT_EQ(OrganizationData::data_userData.get(), own.get());
  // A default row does not carry SPPROCTYPE_USERDATA, so the second Setting() finds no match and
  // must leave the pointer empty.
  hub.organizationData_ = decltype(hub.organizationData_){MakeRef<OrganizationData>()};
  OrganizationData::Setting();
  EXPECT_FALSE(OrganizationData::data_userData);
}

TEST_F(WrestlersTest, SettingBindsTheNamedSkills) {
  hub.skillData_ =
      Rows<SkillData>({"0\thero\tHero\t0\t8\t0\tx\t1", "1\theel\tHeel\t1\t32\t1\tx\t1",
                       "2\tfree\tFree\t-1\t0\t2\tx\t1", "3\tglut\tBig\t51\t1\t3\tx\t1"});
  SkillData::Setting();
  EXPECT_EQ(SkillData::data_heel.get(), hub.skillData_[1].get());
  EXPECT_EQ(SkillData::data_gluttony.get(), hub.skillData_[3].get());
  String name = "unchanged";
  bool shown = false;
  SkillData::Set_drawInfo(0, SkillData::SKILLHINTELSE_MASK, name, shown);
  EXPECT_TRUE(shown);
  EXPECT_EQ(name, SkillData::SKILLHINTELSE_STR[SkillData::SKILLHINTELSE_MASK]);
  name = "unchanged";
  shown = false;
  // This call has nothing to show and must leave both outputs as they came. They are set again
  // beforehand so that results of the first call cannot hide a write.
  SkillData::Set_drawInfo(6, 0, name, shown);
  EXPECT_EQ(name, "unchanged");
  EXPECT_FALSE(shown);
}

TEST_F(WrestlersTest, ACommentsCombinationBonusIsAtLeastOne) {
  const PressCommentData comment(
      String("1\tkey\tWords\t\t0\t\t0\t1\t10\t1\t0\t0&5\tName\t0&0&0\t\t2\t1"));
  const TypeData type(String(PlainType(2)));
  EXPECT_EQ(comment.Get_combiBonus_fromTypeData(type, 10), 3);
  // A base of 10 earns 3 from this pairing, and a base of 1 still earns 1, the lower limit.
  EXPECT_EQ(comment.Get_combiBonus_fromTypeData(type, 1), 1);
  EXPECT_EQ(comment.Get_combiSeF_fromTypeData(type), 3);
  EXPECT_TRUE(comment.Is_PowerupComment());
}

// A training row of 31 cells: costs and level-1 and level-5 power gains as given.
std::string Training(int bits, int costType, int cost, int hpCost) {
  std::string line = "0\tkey\tMenu\t" + std::to_string(bits) + "\t0\t3\t0\t-1";
  // Seven pairs of cells hold the gains at level 1 and level 5. Just pair 3 is filled, with 2 and
  // 6, which is where eff_[3][1] gets its 6 below.
  for (int p = 0; p < 7; p++) line += p == 3 ? "\t2\t6" : "\t0\t0";
  line += "\t\t" + std::to_string(costType) + "\t" + std::to_string(cost) + "\t" +
          std::to_string(hpCost) + "\t\t\t0\texplain\t1";
  return line;
}

TEST_F(WrestlersTest, ATrainingMenusNumbersFollowItsLevel) {
  TrainingData menu(String(Training(0, 0, 100, 9)));
  menu.NewGame();
  std::vector<int> costs;
  for (int level = 1; level <= 5; level++) {
    menu.Set_lv(level);
    costs.push_back(menu.Get_cost(false));
  }
  // The row gives the level 1 cost of 100, and level 5 costs five times that. The steps between
  // grow by level (72, 89, 111, 128), so the values are not evenly spaced.
  EXPECT_EQ(costs, (std::vector<int>{100, 172, 261, 372, 500}));
  // The loop left the menu at level 5, and the checks from here on depend on that: the HP cost of
  // 9 in the row has grown to 25.
  EXPECT_EQ(menu.Get_cost(true), 530);
  EXPECT_EQ(menu.Get_hpDecre(), 25);
  EXPECT_EQ(menu.Get_recoverRate(false), 10);
  EXPECT_EQ(menu.Get_recoverRate(true), 15);
  EXPECT_EQ(menu.Get_addAttackTypeAry(), nullptr);
  EXPECT_EQ(menu.eff_[3][1], 6);
  const TrainingData other(String(Training(1, 1, 10, 0)));
  EXPECT_EQ(other.Get_recoverRate(true), 40);
  EXPECT_TRUE(other.Is_data_rest());
  struct Case {
    int eva;
    int num;
  };
  // The expected numbers are the whole square root of eva, with 0 raised to 1: 3 still gives 1, 4
  // gives 2, and both 25 and 26 give 5.
  for (const Case& c : {Case{0, 1}, Case{3, 1}, Case{4, 2}, Case{25, 5}, Case{26, 5}}) {
    EXPECT_EQ(TrainingData::GetTrainingAddParamNum(c.eva), c.num) << c.eva;
  }
}

TEST_F(WrestlersTest, ExperienceBelowTheThresholdOrAtTheTopLevelChangesNoLevel) {
  TrainingData menu(String(Training(0, 0, 100, 0)));
  menu.NewGame();
  EXPECT_FALSE(menu.Add_exp(3));
  EXPECT_EQ(menu.Get_lv(), 1);
  EXPECT_EQ(menu.Get_exp(), 3);
  // Taking away more than there is stops at 0 instead of leaving a negative amount.
  menu.Add_exp(-10);
  EXPECT_EQ(menu.Get_exp(), 0);
  menu.Set_lv(3);
  menu.paramI_[TrainingData::PARAMI_EXP] = 4;
  // The meter shows percent of the way to the next level; 4 points at level 3 are half of the 8
  // needed.
  EXPECT_EQ(menu.Get_exp_meterRate(), 50);
  menu.Set_lv(TrainingData::LV_MAX);
  menu.paramI_[TrainingData::PARAMI_EXP] = 0;
  // The result is true although the level cannot rise, so a caller must not read it as proof of a
  // new level. The experience is not kept at the top level either.
  EXPECT_TRUE(menu.Add_exp(12));
  EXPECT_EQ(menu.Get_lv(), TrainingData::LV_MAX);
  EXPECT_EQ(menu.Get_exp(), 0);
  EXPECT_EQ(TrainingData::Get_nextLvUpExp(0), 0);
  EXPECT_EQ(TrainingData::Get_nextLvUpExp(6), 13);
}

TEST_F(WrestlersTest, ATrainingRecordRoundTripsAndAShortRowIsATableError) {
  TrainingData menu(String(Training(0, 0, 100, 0)));
  menu.NewGame();
  menu.paramI_[TrainingData::PARAMI_EXP] = 3;
  const Bytes bytes = Written([&](java::io::OutputStream& os) { menu.Serialize(os); });
  test::DataTest::Expect expected;
  // One byte value and three ints, each group after its own count; the 3 in the middle is the
  // experience set above.
  expected.Short(1).Byte(0).Short(3).Int(0).Int(3).Int(1);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));
  TrainingData copy(String(Training(0, 0, 100, 0)));
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.Get_exp(), 3);
  test::DataTest::Expect surplus;
  surplus.Short(1).Byte(0).Short(4).Int(0).Int(0).Int(0).Int(0);
  EXPECT_THROW(copy.Deserialize(*Reader(surplus.Done())), Exception);
  std::string shortRow = Training(0, 0, 100, 0);
  // Cutting from the last tab removes the cell together with its separator, leaving 30 cells
  // instead of 31 with an empty last one. The constructor must throw on that.
  shortRow.erase(shortRow.rfind('\t'));
  EXPECT_THROW(TrainingData(String(shortRow)), Exception);
}

// Proc_event changes a wrestler, so this fixture can fill the hub's character table from the
// packed resources. A test has to call LoadCharacters() before it indexes that table.
class PressCommentTest : public test::DataTest {
 protected:
  // The packed person table, for a real wrestler row.
  void LoadCharacters() {
    // The stores must be open before the record is read. The record is an archive, from which
    // character.txt is unpacked, split into lines and parsed into rows.
    quilmar::main::AppData::OpenStores();
    pivra::morla::util::JarInflater archive(pivra::morla::io::RecordStore::ReadRecord(
        quilmar::main::AppData::RS_RESOURCE, quilmar::main::AppData::RSRES_XLS));
    quilmar::data::LoadTable(
        pivra::morla::util::StringUtil::LoadStringArray(archive, String("character.txt")),
        hub.characterData_, "character.txt");
  }
};

TEST_F(PressCommentTest, ACommentWhoseScriptOpensNoWindowStillAddsItsPopularity) {
  LoadCharacters();
  quilmar::data::CharacterData& chara = *hub.characterData_[3];
  // The popularity is read first and compared as a difference, so the test does not depend on the
  // number in the table. The comment's row carries 4, and chara refers to the row in the hub, so
  // the change is visible through it.
  const int before = chara.Get_popular();
  PressCommentData comment(
      String("0\tkey\tWords\t\t0\t\t0\t1\t10\t4\t0\t0&0\tName\t0&0&0\t\t2\t1"));
  comment.Proc_event(chara, nullptr, nullptr);
  EXPECT_EQ(chara.Get_popular(), before + 4);
  // The game state's parts that these call come later.
  TakeErrors();
}

}  // namespace
