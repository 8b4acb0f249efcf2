// Record files, exports and the codecs under them, against bytes written out by hand; and saves
// that survive a writer killed at any moment.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "framework/app/manager/ActionReplay.h"
#include "framework/foundation/diagnostics/Errors.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/codec/CRC64.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/RecordStore.h"
#include "platform/Preferences.h"
#include "tests/framework/storage/Bytes.h"
#include "tests/support/MachineTest.h"

extern char** environ;

namespace {

using pivra::morla::io::RecordStore;
using pivra::morla::io::Storage;
using pivra::morla::native::PivraPlugin;
using pivra::morla::ui::ActionReplay;
using pivra::morla::util::Compressor;
using pivra::morla::util::CRC64;
using pivra::morla::util::Encrypter;
using pivra::morla::util::IllegalFileException;
using test::Ascii;
using test::Hex;
using test::ToHex;

TEST(Codecs, CrcIsTheComplementedVariant) {
  EXPECT_EQ(CRC64::GetValue(Bytes(0)), 0);
  EXPECT_EQ(CRC64::GetValue(Ascii("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(Ascii("123456789")), 0xC6DD3518);
}

// The check value a byte at a time, as the table defines it, against the one that the records
// use, which takes eight bytes at once: every length and start up to past two steps, a record of
// a megabyte, a value carried from one piece to the next, and a start beyond 32 bits.
TEST(Codecs, CrcOfEightBytesAtOnceIsTheCrcOfEachByteInTurn) {
  static constexpr auto TABLE = CRC64::MakeCrcTable();
  const auto byEach = [](int64_t crc, const uint8_t* bytes, int length) {
    for (int i = 0; i < length; i++) crc = TABLE[static_cast<uint8_t>(crc ^ bytes[i])] ^ (crc >> 8);
    return crc;
  };
  const Bytes data(1 << 20);
  uint32_t seed = 12345;
  for (uint8_t& byte : data) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  constexpr int64_t START = 0xFFFFFFFF;
  for (int offset = 0; offset < 9; offset++) {
    for (int length = 0; length <= 25; length++) {
      const Span<const uint8_t> piece(data.data() + offset, length);
      EXPECT_EQ(CRC64::Update(START, piece, length), byEach(START, piece.data(), length))
          << offset << " " << length;
    }
  }
  EXPECT_EQ(CRC64::GetValue(data), byEach(START, data.data(), data.Length()) ^ START);
  const Span<const uint8_t> whole(data);
  EXPECT_EQ(
      CRC64::Update(CRC64::Update(START, whole.Slice(0, 13), 13), whole.Slice(13, 1000), 1000),
      byEach(START, data.data(), 1013));
  // A count past the bytes given fails; a negative one reads nothing.
  EXPECT_ANY_THROW(CRC64::Update(START, whole.Slice(0, 8), 9));
  EXPECT_EQ(CRC64::Update(START, whole, -1), START);
  for (const int64_t odd : {int64_t{-1}, int64_t{1} << 40}) {
    EXPECT_EQ(CRC64::Update(odd, whole.Slice(0, 40), 40), byEach(odd, data.data(), 40)) << odd;
  }
}

TEST(Codecs, KeysRepeatFromTheFirstByte) {
  const Bytes data = Hex("10 10 10 10 10");
  Encrypter::Encode(data, Hex("01 02"));
  EXPECT_EQ(ToHex(data), "11 12 11 12 11");
  Encrypter::Encode(data);  // the start key, one zero byte
  EXPECT_EQ(ToHex(data), "11 12 11 12 11");
  Encrypter::PopEncryptionKey();
  Encrypter::RestoreKey();
  Encrypter::Encode(data);
  EXPECT_EQ(ToHex(data), "11 12 11 12 11");
}

// Data longer than the runs in which the key is laid: each byte takes the key byte of its place.
TEST(Codecs, LongDataTakesTheKeyByteOfEachPlace) {
  for (const int keyLength : {1, 3, 44, 5000}) {
    const Bytes key(keyLength);
    for (int i = 0; i < keyLength; i++) key[i] = static_cast<uint8_t>(7 * i + 1);
    for (const int length : {1, 43, 4095, 4097, 20000}) {
      const Bytes data(length);
      for (int i = 0; i < length; i++) data[i] = static_cast<uint8_t>(i * 31);
      Encrypter::Encode(data, key);
      int wrong = 0;
      for (int i = 0; i < length; i++) {
        wrong += data[i] != static_cast<uint8_t>(static_cast<uint8_t>(i * 31) ^ key[i % keyLength]);
      }
      EXPECT_EQ(wrong, 0) << keyLength << " " << length;
    }
  }
  EXPECT_ANY_THROW(Encrypter::Encode(Bytes(3), Bytes(0)));
  Encrypter::Encode(Bytes(0), Bytes(0));
}

TEST(Codecs, HuffmanFormMatchesTheWrittenBytes) {
  const struct {
    const char* plain;
    const char* packed;
  } cases[] = {
      {"abc", "00 00 00 24 14 73 CC B0 08"},
      {"a", "00 00 00 15 86 19 06"},
      {"aaaa", "00 00 00 18 86 19 06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHex(Compressor::Compress(Ascii(c.plain))), c.packed) << c.plain;
    EXPECT_EQ(ToHex(Compressor::Expand(Hex(c.packed))), ToHex(Ascii(c.plain))) << c.plain;
  }
  std::vector<uint8_t> everyByte;
  for (int round = 0; round < 3; round++) {
    for (int value = 0; value < 256; value++) everyByte.push_back(value);
  }
  const Bytes all = Bytes::CopyOf(everyByte);
  EXPECT_EQ(ToHex(Compressor::Expand(Compressor::Compress(all))), ToHex(all));
  EXPECT_EQ(Compressor::Compress(Bytes(0)).Length(), 0);
  EXPECT_FALSE(Compressor::Expand(nullptr));
}

TEST(Codecs, DamagedHuffmanFormsFail) {
  // A lone leaf as the root consumes no bits; a step into a missing right child; a tree that
  // only ever goes left, far deeper than any 256 leaves need; a count beyond the data.
  std::vector<uint8_t> deep{0x00, 0x0C, 0x35, 0x00};
  deep.resize(100'004, 0);
  for (const Bytes& damaged : {Hex("00 00 00 64 C3 00"), Hex("00 00 00 0C 86 0D"),
                               Bytes::CopyOf(deep), Hex("00 00 10 00 14 73")}) {
    EXPECT_THROW(Compressor::Expand(damaged), IndexOutOfRangeException) << ToHex(damaged);
  }
}

TEST(Codecs, CompressingOnManyThreadsAtOnceGivesEachItsOwnAnswer) {
  std::vector<std::thread> threads;
  std::atomic<int> wrong = 0;
  for (int t = 0; t < 4; t++) {
    threads.emplace_back([&, t] {
      std::vector<uint8_t> plain(5000);
      for (size_t i = 0; i < plain.size(); i++) plain[i] = (i * (t + 3)) % (40 + t * 50);
      const Bytes data = Bytes::CopyOf(plain);
      for (int round = 0; round < 40; round++) {
        const Bytes back = Compressor::Expand(Compressor::Compress(data));
        if (!std::equal(back.begin(), back.end(), data.begin(), data.end())) wrong++;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

class RecordStoreTest : public test::MachineTest {
 protected:
  RecordStoreTest() { RecordStore::Setup(); }
  ~RecordStoreTest() override { Encrypter::SetEncryptionKey(Hex("00")); }
  Bytes StoredFile(const String& name) { return Storage::Open(4, 1)->Read(name); }
  // What a record file holds for a payload, under the start key.
  static Bytes StoredFileFor(const Bytes& payload) { return CRC64::Seal(payload); }
};

TEST_F(RecordStoreTest, ARecordIsItsCrcAndPayloadEnciphered) {
  const auto store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->GetNumRecords(), 0);
  for (int i = 0; i < 5; i++) store->AddRecord(0);
  EXPECT_EQ(store->GetNumRecords(), 5);
  EXPECT_EQ(store->ReadRecord(4).Length(), 0);
  EXPECT_EQ(store->ReadRecord(7).Length(), 0);

  store->WriteRecord(3, Ascii("abc"));
  EXPECT_EQ(ToHex(StoredFile("0003")), "00 00 00 00 35 9A 67 D0 61 62 63");
  EXPECT_EQ(ToHex(store->ReadRecord(3)), "61 62 63");
  EXPECT_EQ(store->GetRecordSize(3), 11);

  Encrypter::SetEncryptionKey(Hex("01 02 03"));
  store->WriteRecord(2, Ascii("abc"));
  EXPECT_EQ(ToHex(StoredFile("0002")), "01 02 03 01 37 99 66 D2 62 63 61");
  EXPECT_EQ(ToHex(store->ReadRecord(2)), "61 62 63");
  EXPECT_THROW(store->ReadRecord(3), IllegalFileException);  // another key

  EXPECT_EQ(RecordStore::GetFileName(0, 12), String("0012"));
  EXPECT_EQ(RecordStore::GetFileName(0, 1234), String("01234"));
  EXPECT_EQ(RecordStore::GetBackupFileName(0, 1), String("0001_backup"));
}

TEST_F(RecordStoreTest, DamagedAndShortRecordsAreRefused) {
  const auto store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Ascii("hello"));
  const Bytes good = StoredFile("0000");
  for (int i = 0; i < good.Length(); i++) {
    const Bytes flipped = good.Clone();
    flipped[i] ^= 0x40;
    Storage::Open(4, 1)->Write("0000", flipped);
    EXPECT_THROW(store->ReadRecord(0), IllegalFileException) << "byte " << i;
  }
  for (int length = 1; length < 8; length++) {
    Storage::Open(4, 1)->Write("0001", Bytes(length));
    EXPECT_THROW(store->ReadRecord(1), IllegalFileException) << length << " bytes";
  }
}

TEST_F(RecordStoreTest, ExportsRoundTripAndBadImportsWriteNothing) {
  const auto store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(0, Ascii("A"));
  store->WriteRecord(1, Ascii("BC"));
  EXPECT_EQ(ToHex(RecordStore::ReadAllRecords(nullptr, false)),
            "00 00 00 00 00 00 00 00 01 41 00 00 00 01 00 00 00 02 42 43");
  const Bytes packed = RecordStore::ReadAllRecords(nullptr, true);

  store->RemoveAllRecord();
  EXPECT_EQ(store->GetNumRecords(), 0);
  RecordStore::WriteAllRecords(packed);
  EXPECT_EQ(ToHex(store->ReadRecord(1)), "42 43");

  // Record 1000, and a body cut off in its second record: refused before anything is written.
  store->WriteRecord(0, Ascii("keep"));
  for (const Bytes& bad : {Hex("00 00 00 03 E8 00 00 00 01 41"),
                           Hex("00 00 00 00 00 00 00 00 01 41 00 00 00 05 00 00 00 09 42")}) {
    EXPECT_THROW(RecordStore::WriteAllRecords(bad), IOException);
    EXPECT_EQ(ToHex(store->ReadRecord(0)), ToHex(Ascii("keep")));
    EXPECT_EQ(store->GetNumRecords(), 2);
  }
}

TEST_F(RecordStoreTest, AFailedWriteLeavesTheOldRecord) {
  const auto store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(1, Ascii("old"));
  machine.failWrite = [](const std::string&) { return true; };
  EXPECT_ANY_THROW(store->WriteRecord(1, Ascii("new")));
  machine.failWrite = nullptr;
  EXPECT_EQ(ToHex(store->ReadRecord(1)), ToHex(Ascii("old")));
}

TEST_F(RecordStoreTest, MigrationsMoveOnlyWhatWasReallyWritten) {
  const Bytes stored = StoredFileFor(Ascii("saved"));
  PivraPlugin::PutPreference("0003", stored);
  ASSERT_EQ(ToHex(PivraPlugin::GetPreference("0003")), ToHex(stored));

  const auto recording = [&](const char* on) {
    machine.preferences().SetString(ActionReplay::PREF_RECORD, on);
    ActionReplay::Create();
  };
  recording("on");  // input being recorded: saves stay as the run began
  RecordStore::PreferencesToFile();
  recording("off");
  EXPECT_EQ(ToHex(PivraPlugin::GetPreference("0003")), ToHex(stored));
  EXPECT_FALSE(StoredFile("0003"));

  RecordStore::PreferencesToFile();
  EXPECT_FALSE(PivraPlugin::GetPreference("0003"));
  EXPECT_EQ(ToHex(RecordStore::OpenRecordStore(0)->ReadRecord(3)), ToHex(Ascii("saved")));
}

TEST_F(RecordStoreTest, RecordNumbersCountByTheirLastThreeDigits) {
  const auto store = RecordStore::OpenRecordStore(0);
  store->WriteRecord(1234, Ascii("x"));
  EXPECT_EQ(store->GetNumRecords(), 235);
  store->WriteRecord(3, Ascii("y"));
  EXPECT_EQ(store->GetNumRecords(), 235);
}

// The writer that the next test kills. It runs only when that test starts it, and tells it of
// each round written through the descriptor QUILMAR_WRITER_REPORT.
TEST(RecordWriter, WritesUntilKilled) {
  const char* folder = std::getenv("QUILMAR_WRITER_FOLDER");
  if (!folder) GTEST_SKIP() << "started by RecordStoreKill";
  const int report = std::atoi(std::getenv("QUILMAR_WRITER_REPORT"));
  platform::HeadlessMachine machine({.dataFolder = folder});
  RecordStore::Setup();
  const auto store = RecordStore::OpenRecordStore(0);
  for (int round = 0;; round++) {
    const Bytes payload(300'000);
    std::fill(payload.begin(), payload.end(), static_cast<uint8_t>('a' + round % 2));
    store->WriteRecord(1, payload);
    store->WriteRecord(2, Bytes::CopyOf(std::to_string(round)));
    ASSERT_EQ(write(report, "w", 1), 1);
  }
}

// Waits up to `millis` for the writer's report of a round; false when none came.
bool RoundWritten(int report, int millis) {
  pollfd waiting{.fd = report, .events = POLLIN, .revents = 0};
  char round;
  return poll(&waiting, 1, millis) == 1 && read(report, &round, 1) == 1;
}

TEST(RecordStoreKill, AKilledWriterLeavesTheOldOrTheNewRecord) {
  constexpr int REPORT_FD = 3;
  // The writer's rounds on a loaded disk can take seconds.
  constexpr int ROUND_LIMIT_MILLIS = 60'000;
  char folderTemplate[] = "/tmp/quilmar-kill-XXXXXX";
  const std::string folder = mkdtemp(folderTemplate);
  std::mt19937 random(4);
  std::vector<std::string> environment{"QUILMAR_WRITER_FOLDER=" + folder,
                                       "QUILMAR_WRITER_REPORT=" + std::to_string(REPORT_FD)};
  for (char** entry = environ; *entry; entry++) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe", filter = "--gtest_filter=RecordWriter.*";
  char* argv[] = {program.data(), filter.data(), nullptr};

  std::set<std::string> seen;
  // QUILMAR_SAVE_KILLS asks for more kills (see docs/testing.md); beyond them, runs go on until
  // both records have been seen torn off at least once each.
  const char* asked = std::getenv("QUILMAR_SAVE_KILLS");
  const int kills = asked && *asked ? std::max(1, std::atoi(asked)) : 12;
  for (int run = 0; run < kills || (seen.size() < 2 && run < kills + 28); run++) {
    int report[2];
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], REPORT_FD);
    pid_t child;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    ASSERT_EQ(spawned, 0);
    // Two rounds written, and the time one takes on this machine now; the kill falls at a random
    // moment of the next two, so that it tears off either record as often, however slow the
    // disk or busy the processors.
    const bool first = RoundWritten(report[0], ROUND_LIMIT_MILLIS);
    const auto began = std::chrono::steady_clock::now();
    const bool second = first && RoundWritten(report[0], ROUND_LIMIT_MILLIS);
    const auto round = std::chrono::steady_clock::now() - began;
    if (second) {
      std::this_thread::sleep_for(round * std::uniform_real_distribution<>(0, 2)(random));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(report[0]);
    ASSERT_TRUE(second) << "the writer wrote no two rounds in a minute";

    platform::HeadlessMachine machine({.dataFolder = folder});
    RecordStore::Setup();
    const auto store = RecordStore::OpenRecordStore(0);
    const Bytes payload = store->ReadRecord(1);  // throws if the record was torn
    ASSERT_EQ(payload.Length(), 300'000);
    EXPECT_TRUE(
        std::all_of(payload.begin(), payload.end(), [&](uint8_t b) { return b == payload[0]; }));
    seen.insert(std::string(1, static_cast<char>(payload[0])));
    EXPECT_LE(store->GetNumRecords(), 3);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
  std::filesystem::remove_all(folder);
}

}  // namespace
