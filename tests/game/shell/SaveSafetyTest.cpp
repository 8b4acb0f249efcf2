// Saving under faults: each write of a save failing in turn, the saving program killed at random
// moments, and game records damaged under a valid checksum. The next start loads the old or the
// new game, or refuses a damaged record with the load's message.
//
// The counts are short here, and shorter under the sanitizers; QUILMAR_SAVE_KILLS and
// QUILMAR_DAMAGED_SAVES ask for more (see docs/testing.md).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/TitleForm.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "platform/desktop/DiskFiles.h"
#include "tests/game/shell/TownPlay.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using pivra::morla::io::RecordStore;
using pivra::morla::util::Property;
using quilmar::form::SubForm;
using quilmar::form::TitleForm;

using Files = std::map<std::string, std::vector<uint8_t>>;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

// The count asked for, or the fallback: a third of it under the sanitizers, which are slow.
int CountOr(const char* variable, int fallback) {
  if (SANITIZED) fallback = (fallback + 2) / 3;
  const char* value = std::getenv(variable);
  return value && *value ? std::atoi(value) : fallback;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under the folder, by its path, but for those that a write killed midway leaves
// behind, which the game passes over.
Files FilesIn(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const bool unfinished = entry.path().filename().string().starts_with(".unfinished-");
    if (entry.is_regular_file() && !unfinished) files[entry.path()] = ReadFile(entry.path());
  }
  return files;
}

void PutBack(const std::string& folder, const Files& files) {
  fs::remove_all(folder);
  platform::DiskFiles disk(folder, "");
  for (const auto& [path, data] : files) disk.Write(path, data);
}

// The writes of one save, in their order, each as it reached the disk: a path a line, then the
// size and the bytes.
struct Write {
  std::string path;
  std::vector<uint8_t> data;
};

void StoreWrites(const std::string& file, const std::vector<Write>& writes) {
  std::ofstream out(file, std::ios::binary);
  for (const Write& write : writes) {
    out << write.path << '\n' << write.data.size() << '\n';
    out.write(reinterpret_cast<const char*>(write.data.data()), std::ssize(write.data));
  }
}

std::vector<Write> LoadWrites(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<Write> writes;
  Write write;
  size_t size = 0;
  while (std::getline(in, write.path) && in >> size && in.get() == '\n') {
    write.data.resize(size);
    in.read(reinterpret_cast<char*>(write.data.data()), std::ssize(write.data));
    writes.push_back(write);
  }
  return writes;
}

class SaveSafetyTest : public test::TownPlayTest {
 protected:
  // A game played for a while and saved in slot 0 (the old save); then played on, and the writes
  // of its next save taken down (the new save).
  void SaveTwice() {
    StartGame();
    Settle();
    Play(300);
    hub->OnSaveGame(false);
    KnowSave();
    oldFiles = FilesIn(DataFolder().Utf8());
    oldBlocks = Blocks();
    Play(300);
    // A loaded game saves as it was loaded, which a game that has only played on may not: its
    // parties are rebuilt by the load. The new save is of a loaded game, so that loading it
    // again gives the same game to save.
    hub->OnSaveGame(false);
    hub->LoadGame(0, false);
    hub->OnSaveGame(false);
    hub->LoadGame(0, false);
    TakeDownWritesOfASave();
    ASSERT_FALSE(writes.empty());
    newFiles = FilesIn(DataFolder().Utf8());
    newBlocks = Blocks();
    ASSERT_NE(oldFiles, newFiles);
  }

  // A save of the current slot, each of its writes taken down as it reached the disk.
  void TakeDownWritesOfASave() {
    machine.failWrite = [this](const std::string& path) {
      if (!writes.empty()) writes.back().data = ReadFile(writes.back().path);
      writes.push_back({path, {}});
      return false;
    };
    hub->OnSaveGame(false);
    machine.failWrite = nullptr;
    if (!writes.empty()) writes.back().data = ReadFile(writes.back().path);
    KnowSave();
  }

  // Each file as it was before the save or after it, and none half written.
  void ExpectOldOrNewFiles(const std::string& after) {
    const Files files = FilesIn(DataFolder().Utf8());
    for (const auto& [path, data] : files) {
      const auto old = oldFiles.find(path);
      const auto now = newFiles.find(path);
      const bool known = (old != oldFiles.end() && old->second == data) ||
                         (now != newFiles.end() && now->second == data);
      EXPECT_TRUE(known) << path << " is neither the old nor the new file " << after;
    }
  }

  // The game that slot 0 loads is the old or the new one.
  void ExpectOldOrNewGame(const std::string& after) {
    Title(0)->ContinueGame();
    ASSERT_TRUE(hub->save_) << "no game loads " << after;
    const std::vector<Bytes> loaded = Blocks();
    const auto same = [&](const std::vector<Bytes>& blocks) {
      for (size_t block = 0; block < blocks.size(); block++) {
        if (!blocks[block].SameElements(loaded[block])) return false;
      }
      return true;
    };
    EXPECT_TRUE(same(oldBlocks) || same(newBlocks)) << "another game loads " << after;
    Settle();
    Play(20);
  }

  // What the title shows of a save: its date and its money.
  struct Shown {
    int date = -1;
    std::string money;
    bool operator==(const Shown&) const = default;
  };
  static std::string RecordPath(const std::string& folder, int number) {
    return folder + "/records/" + RecordStore::GetFileName(AppData::RS_SYSTEM, number).Utf8() +
           ".bin";
  }
  // The save just written, as the title ought to show it, by the bytes of its file.
  void KnowSave() {
    const int number = AppData::GameRecordNumber(AppData::currentSaveSlot_, false);
    const auto& record = hub->save_;
    shown[ReadFile(RecordPath(DataFolder().Utf8(), number))] = {
        record->ints[AppData::SAVEI_YEAR] * 10000 + record->ints[AppData::SAVEI_MONTH] * 100 +
            record->ints[AppData::SAVEI_WEEK],
        String::Of(record->lngs[AppData::SAVEL_MONEY]).Utf8()};
  }
  // As the next start finds the folder: every game record on the disk shows with its own date
  // and money, and a slot without one shows as empty.
  void ExpectTitleShowsEverySave(const std::string& after) {
    ASSERT_TRUE(hub->LoadSystem()) << after;
    const Ref<Property> system = hub->sysSave_;
    for (int number = AppData::RSSYS_SAVE1; number <= AppData::RSSYS_AUTO2; number++) {
      const int slot = (number - 1) % 2, isAuto = number >= AppData::RSSYS_AUTO1 ? 1 : 0;
      const Shown title{system->ints[AppData::SYSSAVEI_SAVE1_DATE + slot + 5 * isAuto],
                        system->strs[AppData::SYSSAVES_SAVE1_MONEY + slot + 4 * isAuto].Utf8()};
      const std::vector<uint8_t> file = ReadFile(RecordPath(DataFolder().Utf8(), number));
      if (file.empty()) {
        EXPECT_EQ(title.date, -1) << "record " << number << " shows without a file " << after;
        continue;
      }
      const auto known = shown.find(file);
      ASSERT_NE(known, shown.end()) << "record " << number << " is no save " << after;
      EXPECT_EQ(title, known->second) << "record " << number << " shows wrongly " << after;
    }
  }

  Files oldFiles, newFiles;
  std::vector<Bytes> oldBlocks, newBlocks;
  std::vector<Write> writes;
  std::map<std::vector<uint8_t>, Shown> shown;
};

// A save whose first, second, ... write fails leaves each file old or new, and the slot loads the
// old or the new game.
TEST_F(SaveSafetyTest, EachFailedWriteLeavesTheOldOrTheNewGame) {
  SaveTwice();
  const std::string folder = DataFolder().Utf8();
  for (size_t failing = 0; failing < writes.size(); failing++) {
    PutBack(folder, oldFiles);
    size_t count = 0;
    machine.failWrite = [&](const std::string&) { return count++ == failing; };
    bool reported = false;
    try {
      hub->OnSaveGame(false);
    } catch (const std::exception&) {
      reported = true;
    }
    machine.failWrite = nullptr;
    reported = reported || !TakeErrors().empty();
    EXPECT_TRUE(reported) << "write " << failing << " failed unseen";
    const std::string after = "after write " + std::to_string(failing) + " failed";
    ExpectOldOrNewFiles(after);
    ExpectTitleShowsEverySave(after);
    ExpectOldOrNewGame(after);
    // Back to the game that was being saved, for the next round.
    PutBack(folder, newFiles);
    hub->LoadGame(0, false);
  }
  TakeLoggedErrors();
}

// The first save of an empty slot, stopped after each of its writes as a crash would stop it:
// the next start shows the slot empty or with the new save, never empty with the save on the
// disk, so that a new game is never offered over it.
TEST_F(SaveSafetyTest, AFirstSaveStoppedAtAnyWriteIsNeverShownAsEmpty) {
  StartGame();
  Settle();
  Play(300);
  hub->OnSaveGame(false);
  KnowSave();
  const std::string folder = DataFolder().Utf8();
  oldFiles = FilesIn(folder);
  Play(100);
  AppData::currentSaveSlot_ = 1;
  TakeDownWritesOfASave();
  ASSERT_GE(writes.size(), 2u);
  for (size_t done = 0; done <= writes.size(); done++) {
    PutBack(folder, oldFiles);
    platform::DiskFiles disk(folder, "");
    for (size_t i = 0; i < done; i++) disk.Write(writes[i].path, writes[i].data);
    ExpectTitleShowsEverySave("after " + std::to_string(done) + " writes");
  }
  // With the game record written and the system record not: the slot offers the save.
  PutBack(folder, oldFiles);
  platform::DiskFiles(folder, "").Write(writes[0].path, writes[0].data);
  ASSERT_TRUE(hub->LoadSystem());
  EXPECT_NE(Title(1)->SelectedDate(), -1);
  Title(1)->ContinueGame();
  ASSERT_TRUE(hub->save_);
  Settle();
  Play(20);
  TakeLoggedErrors();
}

// An entry deleted from the panel stays deleted though its record stays on the disk, until the
// slot is saved again.
TEST_F(SaveSafetyTest, ADeletedEntryStaysDeletedUntilTheSlotIsSavedAgain) {
  StartGame();
  Settle();
  Play(100);
  hub->OnSaveGame(false);
  const auto title = Title(0);
  title->DeleteSelectedEntry();
  ASSERT_TRUE(hub->LoadSystem());
  EXPECT_EQ(Title(0)->SelectedDate(), -1);
  EXPECT_TRUE(fs::file_size(RecordPath(DataFolder().Utf8(), 1)) > 0);
  Title(0)->ContinueGame();
  EXPECT_EQ(TopText(), SubForm::LT("セーブデータがありません"));
  hub->NewGame(0, "Iron Harbour", true);
  FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
  Settle();
  Play(50);
  hub->OnSaveGame(false);
  ASSERT_TRUE(hub->LoadSystem());
  EXPECT_NE(Title(0)->SelectedDate(), -1);
  TakeLoggedErrors();
}

// A system record that is garbled, cut, empty or missing starts again from its defaults, with
// the two slots' summaries read from their saves, which load and play. Saves made before the
// installation chose a record key of its own read on under the new key.
TEST_F(SaveSafetyTest, ADamagedSystemRecordHealsAndEverySlotPlays) {
  StartGame();
  Settle();
  Play(200);
  hub->OnSaveGame(false);
  KnowSave();
  AppData::currentSaveSlot_ = 1;
  Play(100);
  hub->OnSaveGame(false);
  KnowSave();
  hub->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL] = 5;
  hub->WriteSystem();
  const std::string folder = DataFolder().Utf8();
  const Files saved = FilesIn(folder);
  const std::string system = RecordPath(folder, AppData::RSSYS_SYSSAVE);
  const auto garble = [&](bool cut) {
    std::vector<uint8_t> bytes = ReadFile(system);
    if (cut) bytes.resize(bytes.size() / 2);
    for (size_t i = 8; !cut && i < bytes.size(); i += 7) bytes[i] ^= 0x5a;
    std::ofstream(system, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  };
  const std::vector<std::pair<std::string, std::function<void()>>> damages{
      {"garbled", [&] { garble(false); }},
      {"cut short", [&] { garble(true); }},
      {"empty", [&] { std::ofstream(system, std::ios::trunc); }},
      {"missing", [&] { fs::remove(system); }}};
  for (const auto& [damage, apply] : damages) {
    PutBack(folder, saved);
    apply();
    ExpectTitleShowsEverySave(damage);
    ExpectError("The system record could not be read and starts again");
    EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL], 3) << damage;
    // Written whole again: the next start reads it without a word.
    ASSERT_TRUE(hub->LoadSystem());
    for (const int slot : {0, 1}) {
      Title(slot)->ContinueGame();
      ASSERT_TRUE(hub->save_) << damage << ", slot " << slot;
      EXPECT_EQ(AppData::currentSaveSlot_, slot);
      Settle();
      Play(10);
    }
    TakeLoggedErrors();
  }

  PutBack(folder, saved);
  using pivra::morla::util::Encrypter;
  const auto chooseKey = [this](const std::string& key) {
    machine.settings().Set("keys.record", key);
    Encrypter::SetEncryptionKey(AppData::RecordKey());
  };
  chooseKey("0a1b2c3d4e5f");
  Finally back([&] { chooseKey(""); });
  ExpectTitleShowsEverySave("under another key");
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL], 5);
  Title(1)->ContinueGame();
  ASSERT_TRUE(hub->save_);
  Settle();
  Play(10);
  TakeLoggedErrors();
}

// The writer that the next test kills: it writes the old save and the new one by turns, as the
// game's save writes them, until it is killed.
TEST(SaveWriter, WritesUntilKilled) {
  const char* file = std::getenv("QUILMAR_SAVE_WRITES");
  if (!file) GTEST_SKIP() << "started by SaveSafetyTest.AKilledSave...";
  const std::vector<Write> writes = LoadWrites(file);
  const std::vector<Write> old = LoadWrites(std::string(file) + ".old");
  const std::string folder = std::getenv("QUILMAR_SAVE_FOLDER");
  platform::DiskFiles disk(folder, "");
  std::ofstream(std::string(file) + ".started").put('1');
  for (;;) {
    for (const auto* save : {&old, &writes}) {
      for (const Write& write : *save) disk.Write(write.path, write.data);
    }
  }
}

// The program is killed at random moments of saving; each time the next start loads the old or
// the new game.
TEST_F(SaveSafetyTest, AKilledSaveLeavesTheOldOrTheNewGame) {
  SaveTwice();
  const std::string folder = DataFolder().Utf8();
  char scratchTemplate[] = "/tmp/quilmar-save-kill-XXXXXX";
  const std::string scratch = mkdtemp(scratchTemplate);
  StoreWrites(scratch + "/writes", writes);
  // The old save, written as the files it leaves.
  std::vector<Write> old;
  for (const Write& write : writes) old.push_back({write.path, oldFiles[write.path]});
  StoreWrites(scratch + "/writes.old", old);

  std::vector<std::string> environment{"QUILMAR_SAVE_WRITES=" + scratch + "/writes",
                                       "QUILMAR_SAVE_FOLDER=" + folder};
  for (char** entry = environ; *entry; entry++) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe", filter = "--gtest_filter=SaveWriter.*";
  char* argv[] = {program.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  std::mt19937 random(12);
  const int kills = CountOr("QUILMAR_SAVE_KILLS", 25);
  int newGames = 0;
  for (int kill = 0; kill < kills && !HasFailure(); kill++) {
    PutBack(folder, oldFiles);
    pid_t child;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &quiet, nullptr, argv, envp.data()), 0);
    // Once the writer has begun, at any moment of its saves.
    const std::string started = scratch + "/writes.started";
    for (int wait = 0; wait < 30'000 && !fs::exists(started); wait++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(fs::exists(started)) << "the writer never started";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
    ::kill(child, SIGKILL);
    fs::remove(started);
    waitpid(child, nullptr, 0);
    const std::string after = "after kill " + std::to_string(kill);
    ExpectOldOrNewFiles(after);
    ExpectTitleShowsEverySave(after);
    ExpectOldOrNewGame(after);
    bool isNew = true;
    for (size_t block = 0; block < newBlocks.size() && hub->save_; block++) {
      isNew = isNew && hub->save_->bins[block].SameElements(newBlocks[block]);
    }
    newGames += isNew ? 1 : 0;
  }
  posix_spawn_file_actions_destroy(&quiet);
  fs::remove_all(scratch);
  TakeLoggedErrors();
  // Killed often enough, the program leaves each of the two games at least once.
  if (kills >= 20) {
    EXPECT_GT(newGames, 0);
    EXPECT_LT(newGames, kills);
  }
}

// A load that fails leaves the game that was running as it was: refused at once for a count
// beyond its table, or found out midway for a map cut short. The running game plays on, and the
// good record still loads.
TEST_F(SaveSafetyTest, AFailedLoadLeavesTheRunningGameAsItWas) {
  StartGame();
  Settle();
  Play(200);
  hub->OnSaveGame(false);
  AppData::currentSaveSlot_ = 1;
  Play(100);
  hub->OnSaveGame(false);
  const int number = AppData::GameRecordNumber(1, false);
  const Bytes good = RecordStore::ReadRecord(AppData::RS_SYSTEM, number);
  // The game that runs is a loaded one, which writes the same blocks again.
  hub->LoadGame(0, false);
  Settle();
  // The blocks of the running game, as a save of its slot writes them.
  const auto running = [&] {
    hub->OnSaveGame(false);
    return Blocks();
  };
  const std::vector<Bytes> before = running();
  const int64_t money = hub->save_->lngs[AppData::SAVEL_MONEY];

  const auto damaged = [&](int block, bool cutShort) {
    const Ref<Property> record = AppData::NewGameRecord();
    record->Load(good);
    Bytes& bytes = record->bins[block];
    Bytes changed(cutShort ? bytes.Length() / 2 : bytes.Length());
    for (int i = 0; i < changed.Length(); i++) changed[i] = bytes[i];
    // A row count beyond the table's rows.
    if (!cutShort) changed[0] = changed[1] = 0x7f;
    bytes = changed;
    return record->ToByteArray();
  };
  for (const auto& [block, cutShort] :
       {std::pair{AppData::SAVEB_MAP, true}, std::pair{AppData::SAVEB_CHARADATA, false},
        std::pair{AppData::SAVEB_TENANT, true}}) {
    RecordStore::WriteRecord(AppData::RS_SYSTEM, number, damaged(block, cutShort));
    EXPECT_THROW(hub->LoadGame(1, false), Exception) << "block " << block;
    ASSERT_TRUE(hub->save_) << "block " << block;
    EXPECT_EQ(AppData::currentSaveSlot_, 0);
    EXPECT_EQ(hub->save_->lngs[AppData::SAVEL_MONEY], money);
    const std::vector<Bytes> after = running();
    for (int b = 0; b < AppData::SAVEB_NUM; b++) {
      EXPECT_TRUE(after[b].SameElements(before[b])) << "block " << b << " changed by " << block;
    }
  }
  FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
  Settle();
  Play(50);
  RecordStore::WriteRecord(AppData::RS_SYSTEM, number, good);
  Title(1)->ContinueGame();
  ASSERT_TRUE(hub->save_);
  EXPECT_EQ(AppData::currentSaveSlot_, 1);
  Settle();
  Play(50);
  TakeLoggedErrors();
}

// A game record with random damage, stored under a valid checksum: the slot is refused with the
// load's message, or the game loads and plays on without an error.
TEST_F(SaveSafetyTest, ADamagedRecordIsRefusedOrPlays) {
  StartGame();
  Settle();
  Play(300);
  hub->OnSaveGame(false);
  const int number = AppData::GameRecordNumber(0, false);
  const Bytes good = RecordStore::ReadRecord(AppData::RS_SYSTEM, number);
  const char* seed = std::getenv("QUILMAR_DAMAGE_SEED");
  std::mt19937 random(seed && *seed ? std::atoi(seed) : 7);
  const int saves = CountOr("QUILMAR_DAMAGED_SAVES", 40);
  for (int save = 0; save < saves && !HasFailure(); save++) {
    const Ref<Property> record = AppData::NewGameRecord();
    record->Load(good);
    // One to three blocks, each with one to eight bytes changed, or cut short.
    for (int changes = 1 + random() % 3; changes > 0; changes--) {
      Bytes& block = record->bins[random() % AppData::SAVEB_NUM];
      if (!block || block.Length() == 0) continue;
      Bytes damaged = block.Clone();
      if (random() % 5 == 0) {
        Bytes shorter(static_cast<int>(random() % damaged.Length()));
        for (int i = 0; i < shorter.Length(); i++) shorter[i] = damaged[i];
        damaged = shorter;
      } else {
        for (int bytes = 1 + random() % 8; bytes > 0 && damaged.Length() > 0; bytes--) {
          const int at = static_cast<int>(random() % damaged.Length());
          damaged[at] = static_cast<uint8_t>(random() % 3 == 0 ? 0xff : random() % 256);
        }
      }
      block = damaged;
    }
    RecordStore::WriteRecord(AppData::RS_SYSTEM, number, record->ToByteArray());
    Title(0)->ContinueGame();
    // Persons that cannot be read are dropped, which the load logs; a refused record is logged
    // too. Anything else logged is a fault.
    bool refusalLogged = false;
    for (const String& error : TakeErrors()) {
      refusalLogged = refusalLogged || error.Contains("TitleForm.ContinueGame");
      if (!error.Contains("TitleForm.ContinueGame") &&
          !error.Contains("The persons in town could not be read")) {
        ADD_FAILURE() << "damaged save " << save << " logged: " << error.Utf8();
      }
    }
    if (refusalLogged) {
      EXPECT_EQ(TopText(), SubForm::LT("ロードに失敗しました")) << "damaged save " << save;
      Play(10);
      continue;
    }
    Settle();
    Play(20);
    TakeLoggedErrors();
  }
}

}  // namespace
