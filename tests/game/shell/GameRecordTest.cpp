// The game record of a town in play: saved, loaded and saved again; damaged records; a full disk.
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/screens/TitleForm.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Group.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using pivra::morla::io::RecordStore;
using pivra::morla::util::Property;
using quilmar::form::SubForm;
using quilmar::form::TitleForm;
using quilmar::game::UserData;

// The first `length` bytes.
Bytes Head(const Bytes& bytes, int length) {
  Bytes head(length);
  for (int i = 0; i < length; i++) head[i] = bytes[i];
  return head;
}

class GameRecordTest : public test::TownPlayTest {
 protected:
  static int RecordNumber(int slot) { return AppData::GameRecordNumber(slot, false); }
  static Bytes Stored(int slot) {
    return RecordStore::ReadRecord(AppData::RS_SYSTEM, RecordNumber(slot));
  }
  static void Store(int slot, const Bytes& bytes) {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, RecordNumber(slot), bytes);
  }
  // The stored record of the slot with one block replaced.
  static void StoreWithBlock(int slot, int block, const Bytes& bytes) {
    const Ref<Property> record = AppData::NewGameRecord();
    record->Load(Stored(slot));
    record->bins[block] = bytes;
    Store(slot, record->ToByteArray());
  }
  // The parties that a load keeps: those that one of their members still names as its own.
  int LinkedParties() const {
    int linked = 0;
    for (int i = 0; i < hub->groupList_.Size(); i++) {
      const auto& party = hub->groupList_[i];
      bool named = false;
      for (int k = 0; k < party->memberList_.Size() && !named; k++) {
        const auto& member = party->memberList_[k];
        named = member && member->group_ && member->group_->Get_objId() == party->Get_objId();
      }
      linked += named ? 1 : 0;
    }
    return linked;
  }
  static int ListCount(const Bytes& block) {
    java::io::ByteArrayInputStream in(block);
    return pivra::morla::util::StreamUtil::ReadInt(in);
  }
  void ExpectSameBlocks(const std::vector<Bytes>& a, const std::vector<Bytes>& b, int except) {
    for (int block = 0; block < AppData::SAVEB_NUM; block++) {
      if (block == except) continue;
      EXPECT_TRUE(a[block].SameElements(b[block])) << "block " << block << ": " << a[block].Length()
                                                   << " and " << b[block].Length() << " bytes";
    }
  }
  void ExpectLoadRefused(int slot) {
    Title(slot)->ContinueGame();
    ExpectError("TitleForm.ContinueGame");
    EXPECT_EQ(TopText(), SubForm::LT("ロードに失敗しました"));
    // The game that was running stays as it was.
    EXPECT_TRUE(hub->save_);
    EXPECT_NE(AppData::currentSaveSlot_, slot);
    Play(10);
  }
};

// Saving in the middle of a day with visitors about, loading and saving again gives the same
// record, but for the parties that no member names any more, which the load drops; from then on
// the record stays the same.
TEST_F(GameRecordTest, ARecordReadsBackToTheSameRecord) {
  StartGame();
  Settle();
  Play(2500);
  ASSERT_FALSE(hub->guestList_.IsEmpty()) << "no visitor came";
  const int week = hub->save_->ints[AppData::SAVEI_WEEK];
  hub->OnSaveGame(false);
  const auto first = Blocks();
  const int linked = LinkedParties();
  hub->LoadGame(0, false);
  TakeLoggedErrors();
  hub->OnSaveGame(false);
  const auto second = Blocks();
  ExpectSameBlocks(first, second, AppData::SAVEB_GROUP);
  EXPECT_EQ(ListCount(second[AppData::SAVEB_GROUP]), linked);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_WEEK], week);
  hub->LoadGame(0, false);
  hub->OnSaveGame(false);
  ExpectSameBlocks(second, Blocks(), -1);
  // The loaded town plays on.
  Play(600);
  TakeLoggedErrors();
}

// A record cut short, and one that names a facility outside its table, are refused with the
// load's message; another slot and a new game then still work.
TEST_F(GameRecordTest, ADamagedRecordIsRefusedAndTheGameGoesOn) {
  StartGame();
  Settle();
  Play(400);
  hub->OnSaveGame(false);
  const Bytes good = Stored(0);
  hub->currentSaveSlot_ = 1;
  hub->OnSaveGame(false);

  Store(0, Head(good, good.Length() / 2));
  ExpectLoadRefused(0);

  Store(0, good);
  const Ref<Property> record = AppData::NewGameRecord();
  record->Load(good);
  const Bytes game = record->bins[AppData::SAVEB_USERDATA];
  StoreWithBlock(0, AppData::SAVEB_USERDATA, Head(game, game.Length() - 7));
  ExpectLoadRefused(0);

  // The first facility's row id, after the list count and its object id.
  Store(0, good);
  const Bytes facilities = record->bins[AppData::SAVEB_TENANT].Clone();
  facilities[8] = 0x7f;
  facilities[9] = 0x00;
  StoreWithBlock(0, AppData::SAVEB_TENANT, facilities);
  ExpectLoadRefused(0);

  Title(1)->ContinueGame();
  EXPECT_TRUE(IsTop(AppData::FORMID_GAME));
  Play(300);
  hub->NewGame(0, "Iron Harbour", true);
  FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
  Settle();
  Play(300);
  TakeLoggedErrors();
}

// On a full disk the save screen says that the save failed; the stored record stays as it was
// and the game plays on, and saves once the disk has room again.
TEST_F(GameRecordTest, AFullDiskKeepsTheOldSaveAndTheGame) {
  StartGame();
  Settle();
  Play(300);
  hub->OnSaveGame(false);
  const Bytes before = Stored(0);
  Play(300);
  machine.failWrite = [](const std::string&) { return true; };
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SAVE));
  host.Step();
  host.Step();
  host.Step();
  EXPECT_TRUE(TopText().StartsWith(SubForm::LT("セーブに失敗しました【<0>】", "").Substring(0, 6)))
      << TopText().Utf8();
  machine.failWrite = nullptr;
  EXPECT_TRUE(Stored(0).SameElements(before));
  Settle();
  Play(300);
  hub->OnSaveGame(false);
  hub->LoadGame(0, false);
  Play(100);
  TakeLoggedErrors();
}

// The end of a month saves the game into the slot's automatic record, at the last step of the
// month; continuing from it runs the month's turnover again, and the game goes on.
TEST_F(GameRecordTest, TheAutomaticSaveHoldsTheEndOfTheMonth) {
  StartGame();
  Settle();
  const int month = hub->save_->ints[AppData::SAVEI_MONTH];
  for (int frame = 0; frame < 6000 && hub->save_->ints[AppData::SAVEI_MONTH] == month; frame++) {
    Play(1);
  }
  ASSERT_NE(hub->save_->ints[AppData::SAVEI_MONTH], month) << "the month never ended";
  const int date = hub->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE];
  EXPECT_EQ(date % 100, 3);
  EXPECT_EQ(date / 100 % 100, month);
  hub->LoadGame(0, true);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_MONTH], month);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_WEEK], 3);
  Settle();
  Play(10);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_MONTH], (month + 1) % 12);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_WEEK], 0);
  TakeLoggedErrors();
}

}  // namespace
