// Masked values under threads, masked records with empty slots, and names that lead out of a
// storage folder.
#include <atomic>
#include <thread>

#include "framework/storage/files/Storage.h"
#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/XNumber.h"
#include "framework/storage/records/SecureProperty.h"
#include "framework/storage/records/XProperty.h"
#include "tests/framework/storage/Bytes.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::io::Storage;
using pivra::morla::secure::XProperty;
using pivra::morla::util::SecureByte;
using pivra::morla::util::SecureLong;
using pivra::morla::util::SecureProperty;
using test::Ascii;
using test::ToHex;

TEST(Masked, AReadBesideWritesSeesOneOfTheWrittenNumbers) {
  const SecureLong number(0);
  // Both halves of every written number are equal, so a torn read shows.
  constexpr int64_t VALUES[] = {0, 0x1111111111111111, 0x2222222222222222, -1};
  std::atomic<bool> done = false;
  std::atomic<int> torn = 0;
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; w++) {
    // The thread index is copied because the loop changes it while the threads run; everything
    // else is shared by reference, which holds because all threads are joined before the test
    // ends.
    threads.emplace_back([&, w] {
      // The second writer starts one value ahead, so the two tend to store different numbers at
      // the same moment.
      for (int i = 0; i < 100'000; i++) number.Set(VALUES[(i + w) % 4]);
    });
  }
  threads.emplace_back([&] {
    while (!done) {
      const int64_t seen = number.Get();
      // Zero, the starting number, is among the values, so a read that comes before the first
      // write passes as well.
      if (std::ranges::find(VALUES, seen) == std::end(VALUES)) torn++;
    }
  });
  threads[0].join();
  threads[1].join();
  // Set only once both writers have ended, so the reader keeps going up to the last write; without
  // it the next join would never return.
  done = true;
  threads[2].join();
  EXPECT_EQ(torn, 0);
}

TEST(Masked, SteppingWrapsAtTheWidthAndFloatsKeepTheirBits) {
  SecureByte small(127);
  // 127 is the largest signed byte, so one step more lands on -128.
  ++small;
  EXPECT_EQ(small.Get(), -128);
  pivra::morla::secure::XShort shortOne(32767);
  shortOne++;
  EXPECT_EQ(static_cast<int16_t>(shortOne), -32768);
  const pivra::morla::secure::XFloat third(1.0f / 3);
  // A third has no exact float form, so equality holds only if the bits come back unchanged.
  EXPECT_EQ(static_cast<float>(third), 1.0f / 3);
  const pivra::morla::secure::XInt cut(pivra::morla::secure::XDouble(-2.9));
  // The fraction is cut towards zero; rounding down would give -3.
  EXPECT_EQ(static_cast<int>(cut), -2);
  // A copy of a SecureNumber is the same number; a plain assignment makes a new one.
  const SecureLong shared(5);
  const SecureLong alias = shared;
  alias.Set(6);
  EXPECT_EQ(shared.Get(), 6);
}

TEST(Masked, MaskedRecordsKeepEmptySlotsAndWritePlainBytes) {
  SecureProperty stored;
  stored.bins = {Ascii("ab"), nullptr};
  stored.ints = {5};
  const SecureProperty copy(&stored);
  EXPECT_FALSE(copy.bins[1]);
  EXPECT_EQ(ToHex(copy.bins[0]), "61 62");

  XProperty loaded;
  loaded.Load(stored.ToByteArray());
  const XProperty again(&loaded);
  EXPECT_FALSE(again.bins[1]);
  EXPECT_EQ(ToHex(again.ToByteArray()), ToHex(stored.ToByteArray()));
  EXPECT_EQ(ToHex(stored.ToByteArray()), ToHex(stored.Get()->ToByteArray()));
}

using StorageTest = test::MachineTest;

TEST_F(StorageTest, NamesFromOutsideStayInTheirFolder) {
  const auto files = Storage::Open(Storage::MEDIA_DATAFOLDER, 0);
  EXPECT_TRUE(files->Write("news/today.txt", Ascii("hi")));
  EXPECT_EQ(ToHex(files->Read("news/today.txt")), "68 69");
  EXPECT_TRUE(files->Write("news/a:b", Ascii("x")));  // a colon inside a name is no root
  // One name climbs directly, one goes down a level and up two, and the last two end at a folder
  // instead of at a file inside it.
  for (const char* name : {"../escape.txt", "news/../../escape.txt", "..", "a/.."}) {
    EXPECT_THROW(files->Write(name, Ascii("x")), IOException) << name;
    EXPECT_THROW(files->Read(name), IOException) << name;
    EXPECT_THROW(files->Delete(name), IOException) << name;
  }
  EXPECT_FALSE(Storage::StaysInFolder("/etc:passwd"));
  // Two dots within a longer name part are no step to the parent.
  EXPECT_TRUE(Storage::StaysInFolder("a..b/c"));
}

TEST_F(StorageTest, AFailedWriteRaisesAndLeavesTheOldFile) {
  const auto files = Storage::Open(Storage::MEDIA_DATAFOLDER, 0);
  files->Write("save.bin", Ascii("old"));
  // The hook answers true for whatever path it is given, so the second write fails.
  machine.failWrite = [](const std::string&) { return true; };
  EXPECT_THROW(files->Write("save.bin", Ascii("new")), IOException);
  machine.failWrite = nullptr;
  EXPECT_EQ(ToHex(files->Read("save.bin")), ToHex(Ascii("old")));
}

}  // namespace
