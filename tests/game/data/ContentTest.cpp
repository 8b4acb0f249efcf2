/*
 * Reads the packed data tables for the Japanese and the English case and checks that their rows
 * agree with each other and with the sizes, ids and row numbers that the checks state. Tests that
 * need several tables call LoadAll first, which fills the shared hub and then runs the Setting
 * steps, and afterwards walk the hub. The person set, popup and headline tests read their own
 * tables into locals and leave the hub's tables alone. Most checks follow an id from one table
 * into another, which works because a row's id is its line's index.
 */
#include <gtest/gtest.h>

#include "Columns.h"
#include "framework/foundation/text/StringUtil.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/PopupData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/boot/Tables.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using namespace quilmar::data;

// The packed tables beside the test program, in both languages.
class ContentTest : public test::BilingualTablesTest {
 protected:
  void LoadAll() {
    ASSERT_TRUE(archive_) << "the packed tables are missing";
    // Load expects each row's id to equal its index, so an id held by a row of one table can serve
    // directly as an index into another. The checks below lean on this, for instance when a tile
    // number picks a row of mapchipData_.
    hub.mapchipData_ = Load<MapchipData>("mapchip_main.txt");
    hub.tenantData_ = Load<TenantData>("tenantData.txt");
    hub.organizationData_ = Load<OrganizationData>("organizationData.txt");
    hub.organizationLvUpData_ = Load<OrganizationLvUpData>("organizationLvUpData.txt");
    hub.tagData_ = Load<TagData>("tagData.txt");
    hub.pressCommentData_ = Load<PressCommentData>("pressCommentData.txt");
    hub.skillData_ = Load<SkillData>("skillData.txt");
    hub.typeData_ = Load<TypeData>("typeData.txt");
    hub.trainingData_ = Load<TrainingData>("trainingData.txt");
    hub.tradeData_ = Load<TradeData>("tradePlayer.txt");
    hub.popularBonusData_ = Load<PopularBonusData>("popularBonus.txt");
    // The Setting calls come after the last table is assigned, so whatever they look up in the hub
    // finds it filled. A table added to LoadAll belongs above this line.
    OrganizationData::Setting();
    SkillData::Setting();
    TypeData::Setting();
    MapchipData::Setting();
    TenantData::Setting();
  }
};

TEST_P(ContentTest, EveryFacilityKindHasATilePerCellOfItsPattern) {
  LoadAll();
  for (const Ref<TenantData>& kind : hub.tenantData_) {
    // The pattern is itself an index into SETMAPCHIP_SIZE, and the size found there is the number
    // of tiles the kind must list, no more and no fewer.
    EXPECT_EQ(kind->mapchipDataId_.Length(), TenantData::SETMAPCHIP_SIZE[kind->mapchipPattern_])
        << kind->name_;
    for (const int tile : kind->mapchipDataId_) {
      // Fatal, because the next line uses the tile as an index.
      ASSERT_LT(tile, hub.mapchipData_.Length()) << kind->name_;
      // The link must hold in both directions: if kind 5 lists tile 40, row 40 must name kind 5. A
      // tile row holds one kind, so two kinds that list the same tile cannot both pass.
      EXPECT_EQ(hub.mapchipData_[tile]->tenantDataId_, kind->id_) << kind->name_;
    }
    // The two lists must be equally long, so that no entry in one lacks a partner at its index in
    // the other.
    EXPECT_EQ(kind->effectAroundTenantType_.Length(), kind->effectAroundTenantValue_.Length())
        << kind->name_;
    // The shop and the build menu show every kind's explanation.
    EXPECT_NO_THROW((void)kind->Get_explainStr()) << kind->name_;
  }
  for (const auto* named : {&TenantData::data_baseRoad,     &TenantData::data_table,
                            &TenantData::data_cookTable,    &TenantData::data_stove,
                            &TenantData::data_regi,         &TenantData::data_shelf,
                            &TenantData::data_theaterRoom,  &TenantData::data_proteinBar,
                            &TenantData::data_benchPress,   &TenantData::data_toilet,
                            &TenantData::data_showerRoom,   &TenantData::data_fountain,
                            &TenantData::data_massageChair, &TenantData::data_washing,
                            &TenantData::data_trampoline,   &TenantData::data_fan,
                            &TenantData::data_balanceBall,  &TenantData::data_aquarium,
                            &TenantData::data_hotSpring,    &TenantData::data_legmachine,
                            &TenantData::data_rodeomachine, &TenantData::data_pullUps,
                            &TenantData::data_pc,           &TenantData::data_pivra}) {
    // Not fatal, so one run goes on through the rest of the list after a missing row.
    EXPECT_TRUE(*named);
  }
  // These are counted because several rows may answer to the same question; one of each is enough.
  int rings = 0, rooms = 0, kitchens = 0;
  for (const Ref<TenantData>& kind : hub.tenantData_) {
    rings += kind->Is_data_practiceRing();
    rooms += kind->Is_data_myRoom();
    kitchens += kind->Is_cookTenant();
  }
  EXPECT_GE(rings, 1);
  EXPECT_GE(rooms, 1);
  EXPECT_GE(kitchens, 1);
}

TEST_P(ContentTest, TheSpecialTilesAndTheBorderPiecesAreThere) {
  LoadAll();
  // Guards the fixed index 4 below. The ground tile is expected at that row number, so inserting a
  // row ahead of it in the table breaks the check.
  ASSERT_GT(hub.mapchipData_.Length(), 4);
  EXPECT_TRUE(hub.mapchipData_[4]->Check(MapchipData::FLAG_GROUND));
  for (const auto* named :
       {&MapchipData::data_indoorWall_leftBtm, &MapchipData::data_indoorWall_rightTop,
        &MapchipData::data_entranceWall, &MapchipData::data_initGround,
        &MapchipData::data_mapEdge_left, &MapchipData::data_mapEdge_leftBtm,
        &MapchipData::data_mapEdge_center, &MapchipData::data_mapEdge_rightBtm,
        &MapchipData::data_mapEdge_right}) {
    EXPECT_TRUE(*named);
  }
  for (const auto& list : MapchipData::data_extendMapchip) {
    int pieces = 0;
    // Null entries are allowed and add 0: a list of piece, null, piece counts 2. A list that is
    // empty or holds nothing but nulls fails.
    for (int i = 0; i < list.Size(); i++) pieces += list.ElementAt(i) != nullptr;
    EXPECT_GE(pieces, 1);
  }
}

TEST_P(ContentTest, TheTypesTheGameNamesAreBoundAndTheirListsAreWhole) {
  LoadAll();
  for (const auto* named : {&TypeData::data_karate, &TypeData::data_judo, &TypeData::data_jujutu,
                            &TypeData::data_gymnast, &TypeData::data_yankee, &TypeData::data_cook,
                            &TypeData::data_gamer, &TypeData::data_clerk}) {
    EXPECT_TRUE(*named);
  }
  int selectable = 0;
  for (const Ref<TypeData>& type : hub.typeData_) {
    selectable += type->IsSpProc(TypeData::SPPROCTYPE_INIT_SELECTABLE);
    // The same 7 bounds the parameter index of a learning term in the next test, so the two
    // numbers have to change together.
    for (const Array<int>* list : {&type->glow_rate_, &type->param_rate_, &type->glow_eva_}) {
      EXPECT_EQ(list->Length(), 7) << type->name_;
    }
    EXPECT_EQ(type->attackType_add_.Length(), 4) << type->name_;
    EXPECT_EQ(type->skillInfo_.Length(), 3) << type->name_;
    EXPECT_EQ(type->learnBonus_.Length(), 2) << type->name_;
  }
  EXPECT_GE(selectable, 1);
  for (const auto* named :
       {&SkillData::data_hero, &SkillData::data_heel, &SkillData::data_cook,
        &SkillData::data_service, &SkillData::data_gluttony, &SkillData::data_maskMan}) {
    EXPECT_TRUE(*named);
  }
  for (const Ref<PressCommentData>& comment : hub.pressCommentData_) {
    EXPECT_EQ(comment->spEff_.Length(), 2);
    EXPECT_EQ(comment->itemUse_iconParam_.Length(), 3);
    // Only the upper end is checked, since -1 is a value a comment may hold here: the next test
    // counts comments that have it.
    EXPECT_LT(comment->typeDataId_, hub.typeData_.Length());
  }
}

// A type is learned by whoever meets all its terms, so a type without terms goes to every member
// at once; a menu is found from the start or by giving its item, or never.
TEST_P(ContentTest, TypesAreEarnedMenusCanBeFoundAndCommentsAnswer) {
  LoadAll();
  const int skills = hub.skillData_.Length();
  for (const Ref<TypeData>& type : hub.typeData_) {
    EXPECT_GE(type->Get_termNum(), 1) << type->name_;
    EXPECT_LE(type->Get_termNum(), 3) << type->name_;
    for (int i = 0; i < type->Get_termNum(); i++) {
      const Array<int> term = type->Get_termAry(i);
      // Fatal, because the lines below read the term's first two numbers: its kind, then an index
      // whose range depends on that kind.
      ASSERT_EQ(term.Length(), 3) << type->name_;
      // The upper end is exclusive: a parameter term may name 0 to 6, an attack level term 1 to 4,
      // and a skill term an id below the number of skills. An unknown kind also lands on the skill
      // limit here, and the check of term[0] below reports it.
      const int limit = term[0] == TypeData::LEARNTYPE_PARAM      ? 7
                        : term[0] == TypeData::LEARNTYPE_ATTACKLV ? 5
                                                                  : skills;
      EXPECT_TRUE(term[0] >= 0 && term[0] <= TypeData::LEARNTYPE_SKILL) << type->name_;
      // The comparison in the lower bound yields 1 for an attack level term and 0 for the others,
      // so an index of 0 fails for attack levels alone.
      EXPECT_TRUE(term[1] >= (term[0] == TypeData::LEARNTYPE_ATTACKLV) && term[1] < limit)
          << type->name_;
    }
  }
  ASSERT_GE(hub.trainingData_.Length(), 1);
  EXPECT_NE(hub.trainingData_[0]->flag_ & TrainingData::FLAG_INIT, 0);
  for (const Ref<TrainingData>& menu : hub.trainingData_) {
    // Item id 0 counts as an item; a negative id means that no item leads to the menu.
    EXPECT_TRUE((menu->flag_ & TrainingData::FLAG_INIT) != 0 || menu->findFromItemDataId_ >= 0)
        << menu->name_;
  }
  int general = 0;
  for (const Ref<PressCommentData>& comment : hub.pressCommentData_) {
    EXPECT_GE(comment->commentAfterFukidashi_dataId_.Length(), 1) << comment->name_;
    // Counts the comments tied to no type but to the hero skill; both conditions must hold for a
    // row to add 1.
    general += comment->typeDataId_ == -1 && comment->skillDataId_ == SkillData::data_hero->id_;
  }
  EXPECT_GE(general, 3);
}

TEST_P(ContentTest, RivalsHaveTheirTournamentsTeamsAndLevelUps) {
  LoadAll();
  // The fixture clears this pointer before each test, so a value here comes from this test's own
  // load. Fatal, because the next line reads through it.
  ASSERT_TRUE(OrganizationData::data_userData);
  EXPECT_EQ(OrganizationData::data_userData->id_, 0);
  const int organizations = hub.organizationData_.Length();
  EXPECT_GE(hub.organizationData_[organizations - 1]->xls_belongCharaInfoAry_.Length(), 2);
  // Starts at 1 because row 0 is the user's own organization, which these rules for rivals leave
  // out.
  for (int id = 1; id < organizations; id++) {
    const OrganizationData& org = *hub.organizationData_[id];
    EXPECT_GE(org.tournamentMemberAry_.Length(), 7) << id;
    EXPECT_EQ(org.stadium_guestEvaMax_.Length(), 2) << id;
    EXPECT_EQ(org.tournamentTermType_.Length(), org.tournamentTermValue_.Length()) << id;
  }
  for (const Ref<OrganizationLvUpData>& row : hub.organizationLvUpData_) {
    // One entry per organization, the user's row 0 included: with 6 organizations a row needs 6
    // entries, and adding a seventh means widening each level row.
    EXPECT_EQ(row->execsScript_tag_.Length(), organizations) << row->id_;
  }
  for (const Ref<TagData>& team : hub.tagData_) {
    EXPECT_GE(team->Get_charaNum(), 2);
    EXPECT_LE(team->Get_charaNum(), 3);
  }
  int rest = 0;
  for (const Ref<TrainingData>& menu : hub.trainingData_) {
    rest += menu->Is_data_rest();
    EXPECT_TRUE(menu->costType_ == 0 || menu->costType_ == 1);
  }
  EXPECT_GE(rest, 1);
  const Array<Ref<PopularBonusData>>& milestones = hub.popularBonusData_;
  // Starts at 1 so that each milestone has one before it. The values must rise strictly: 100, 300,
  // 300 fails at index 2.
  for (int i = 1; i < milestones.Length(); i++) {
    EXPECT_GT(milestones[i]->termValue_, milestones[i - 1]->termValue_);
  }
  EXPECT_EQ(milestones[milestones.Length() - 1]->execsScriptAry_.Length(), 0);
}

// Every person's set names a part row of its own for each facing, and every part of that row
// has a sprite and an offset at every frame of the set: a missing frame would show frame 0 and a
// missing offset would keep the part before it in place.
TEST_P(ContentTest, EveryPersonsSetHasEveryPartPlacedAtEveryFrame) {
  const auto sets = Load<CharaSebSetData>("charaSebSetData.txt");
  const auto rows = Load<CharaSebData>("charaSebData.txt");
  const auto wrestlingSets = Load<CharaSebSetWData>("charaSebSetWData.txt");
  const auto wrestlingRows = Load<CharaSebWData>("charaSebWData.txt");
  // Without these two checks an empty table would pass, as the loops below would have nothing to
  // look at.
  ASSERT_GT(sets.Length(), 0);
  ASSERT_GT(wrestlingSets.Length(), 0);
  // True when there are at least `count` frames and each of the first `count` holds at least
  // `ints` numbers; surplus is accepted, null is not. For 3 frames of 2 numbers, {5,0},{6,0} fails
  // for its length and {5,0},{6,0},{7} fails at its last frame.
  const auto complete = [](const Array<Array<int>>& frames, int count, int ints) {
    if (!frames || frames.Length() < count) return false;
    for (int f = 0; f < count; f++) {
      if (!frames[f] || frames[f].Length() < ints) return false;
    }
    return true;
  };
  for (const Ref<CharaSebSetData>& set : sets) {
    ASSERT_EQ(set->sebDataId_.Length(), 4) << set->name_;
    const int frames = set->animeFrame_.Length();
    for (int direct = 0; direct < 4; direct++) {
      const int id = set->sebDataId_[direct];
      // Fatal, because the id indexes the rows just below.
      ASSERT_TRUE(id >= 0 && id < rows.Length()) << set->name_;
      const Ref<CharaSebData>& row = rows[id];
      // The row must point back to this set and, on the next line, to this facing. It holds one of
      // each, so neither two sets nor two facings can share a row and pass.
      EXPECT_EQ(row->charaSebSetDataId_, set->id_) << row->name_;
      EXPECT_EQ(row->direct_, direct) << row->name_;
      for (int part = 0; part < CharaSebData::PARTS_SEBID_MAX; part++) {
        EXPECT_TRUE(complete(row->sebInfo_newVer_[part], frames, 2)) << row->name_ << " " << part;
        EXPECT_TRUE(complete(row->offset_[part], frames, 2)) << row->name_ << " " << part;
      }
    }
  }
  for (const Ref<CharaSebSetWData>& set : wrestlingSets) {
    ASSERT_EQ(set->sebDataId_.Length(), 4) << set->name_;
    const int frames = set->animeFrame_.Length();
    for (int direct = 0; direct < 4; direct++) {
      const int id = set->sebDataId_[direct];
      ASSERT_TRUE(id >= 0 && id < wrestlingRows.Length()) << set->name_;
      const Ref<CharaSebWData>& row = wrestlingRows[id];
      EXPECT_EQ(row->charaSebSetDataId_, set->id_) << row->name_;
      // Here the row's own frame count must match the set's exactly, where `complete` would accept
      // extra frames. The facing is not compared as it is in the loop above.
      EXPECT_EQ(row->Get_sebFNum(), frames) << row->name_;
      for (int part = 0; part < CharaSebWData::PARTS_COLUMN_NUM; part++) {
        EXPECT_TRUE(complete(row->sebInfo_newVer_[part], frames, 2)) << row->name_ << " " << part;
        EXPECT_TRUE(complete(row->offset_[part], frames, 2)) << row->name_ << " " << part;
      }
    }
  }
}

// The callers of the popups fill their places by number, so each row asks for what its callers
// give: the shop's restock, new facilities on sale, an offer and a recipe idea give nothing, a
// received stack of items and a booked match two places, the rest one. Each popup is said by
// someone.
TEST_P(ContentTest, EveryPopupAsksForThePlacesItsCallersFill) {
  const auto popups = Load<PopupData>("popupData.txt");
  // The numbers below are tied to particular rows, so adding or removing a popup means revisiting
  // both this count and the list of ids.
  ASSERT_EQ(popups.Length(), 26);
  for (const Ref<PopupData>& popup : popups) {
    const int id = popup->id_;
    const int places = id == 3 || id == 4 || id == 5 || id == 16 || id == 24 ? 0
                       : id == 9 || id == 14                                 ? 2
                                                                             : 1;
    const String text = popup->str_;
    // Compared for equality, so a place too many fails just like a missing one: popup 9 must have
    // both <0> and <1>, popup 3 neither, and popup 7 <0> without <1>.
    EXPECT_EQ(text.Contains("<0>"), places >= 1) << id << " " << text.Utf8();
    EXPECT_EQ(text.Contains("<1>"), places == 2) << id << " " << text.Utf8();
    EXPECT_GE(popup->windowCharaId_, 0) << id << " " << text.Utf8();
  }
}

// The newspaper fills the places of an article but shows a headline as it stands, so no
// headline may ask for a name.
TEST_P(ContentTest, NoHeadlineAsksForAPlace) {
  // The table differs between the languages, so each has it in its own folder.
  const String folder = *GetParam() ? String(GetParam()) : String("Japanese.lproj/");
  // The path is built from the case's folder directly, without the fallback to a shared table that
  // Load has.
  const Array<String> pieces = quilmar::form::boot::ReadPieces(*archive_, folder + "news.txt");
  ASSERT_GT(pieces.Length(), 0);
  for (int i = 0; i < pieces.Length(); i++) {
    const Array<String> cells =
        pivra::morla::util::StringUtil::Split(pieces[i], "\t", true, false, false);
    ASSERT_GT(cells.Length(), quilmar::columns::news::HEADLINE) << i;
    const String headline = cells[quilmar::columns::news::HEADLINE];
    // A bare "<" is enough to fail, so a headline cannot use the character for anything else
    // either.
    EXPECT_FALSE(headline.Contains("<")) << i << " " << headline.Utf8();
  }
}

// Each test above runs once per value. Load puts the value straight in front of the table's name,
// so the closing slash is needed: without it the translated entry would not be found and Load
// would turn to the shared table instead.
INSTANTIATE_TEST_SUITE_P(Languages, ContentTest, ::testing::Values("", "English.lproj/"));

}  // namespace
