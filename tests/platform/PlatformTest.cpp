/*
 * Tests the services the game gets from its platform: memory, files, preferences, time, the data
 * folder's lock and settings. Files, preferences and the clock are reached through a
 * HeadlessMachine, whose write failures and time the tests control. What depends on a process
 * having died is tested with real forked children, which are waited for before the result is
 * checked.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopMachine.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/LargeBlocks.h"
#include "platform/headless/HeadlessMachine.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A large block that was freed would otherwise raise the library's bound above the next one's size,
// which then came from the heap and stayed there.
TEST(LargeBlocks, ABlockOfAQuarterMegabyteComesFromTheSystemAfterALargerOneIsFreed) {
  // Has to come before the allocations, since it changes how malloc treats them. The counts below
  // are those of glibc's own malloc, which the address sanitizer replaces.
  platform::GiveLargeBlocksBack();
  // Through a volatile pointer, so that the compiler keeps each allocation.
  void* (*volatile allocate)(size_t) = std::malloc;
  void* large = allocate(size_t{4} << 20);
  std::free(large);
  const size_t mapped = mallinfo2().hblks;
  void* block = allocate(300 * 1024);
  // hblks counts the blocks mapped straight from the system. 300 * 1024 = 307200 bytes is over a
  // quarter megabyte (262144), so this block adds one, and freeing it takes the one away again.
  EXPECT_EQ(mallinfo2().hblks, mapped + 1);
  std::free(block);
  EXPECT_EQ(mallinfo2().hblks, mapped);
}
#endif

TEST(Files, KeepWholeFilesAndSortedNames) {
  platform::HeadlessMachine machine;
  platform::Files& files = machine.files();
  const std::string folder = files.DataFolder() + "/saves";
  // The folder does not exist yet, so Write has to make it. b goes in before a to show that the
  // list is sorted and not in order of writing.
  files.Write(folder + "/b.dat", Bytes("second"));
  files.Write(folder + "/a.dat", Bytes("first"));
  files.MakeFolders(folder + "/old");
  EXPECT_EQ(files.ListFiles(folder), (std::vector<std::string>{"a.dat", "b.dat"}));
  EXPECT_EQ(files.ListFolders(folder), (std::vector<std::string>{"old"}));
  EXPECT_TRUE(files.ListFiles(folder + "/none").empty());
  EXPECT_EQ(files.Size(folder + "/b.dat"), 6);

  files.Rename(folder + "/b.dat", folder + "/c.dat");
  EXPECT_EQ(files.Read(folder + "/c.dat"), Bytes("second"));
  EXPECT_FALSE(files.IsFile(folder + "/b.dat"));
  // Remove takes a folder with all it holds, and returns false when there was nothing to remove.
  EXPECT_TRUE(files.Remove(folder));
  EXPECT_FALSE(files.Remove(folder));
  try {
    files.Read(folder + "/a.dat");
    ADD_FAILURE() << "a removed file was read";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.kind, platform::FileError::Kind::NotFound);
  }
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  platform::HeadlessMachine machine;
  platform::Files& files = machine.files();
  const std::string path = files.DataFolder() + "/record.dat";
  files.Write(path, Bytes("kept"));
  machine.failWrite = [](const std::string&) { return true; };
  EXPECT_THROW(files.Write(path, Bytes("lost")), platform::FileError);
  machine.failWrite = nullptr;
  EXPECT_EQ(files.Read(path), Bytes("kept"));
}

// A save cut short by a kill leaves its unfinished file; the next start clears it away, but not
// the one that a program still running is writing, nor a file that only looks alike.
TEST(Files, TheNextStartRemovesWhatAKilledWriterLeft) {
  // A child that ends at once supplies the id of a dead process. _exit skips the exit handlers
  // inherited from the test, and waitpid is needed because an unreaped child still holds its id.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  ASSERT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  char folderTemplate[] = "/tmp/quilmar-leftovers-XXXXXX";
  const std::string folder = mkdtemp(folderTemplate);
  const std::string dead = "rs/.unfinished-" + std::to_string(gone) + "-0";
  const std::string running = "rs/.unfinished-" + std::to_string(getpid()) + "-7";
  // In turn: a writer that still runs (this process), no process id, an id that is not a number,
  // and an ordinary record.
  const std::vector<std::string> kept = {running, "rs/.unfinished-", "rs/.unfinished-12x",
                                         "rs/0001"};
  // Made by hand: a write of our own would pass through an unfinished file of this process.
  std::filesystem::create_directories(folder + "/rs");
  for (const std::string& name : kept) std::ofstream(folder + "/" + name) << "x";
  std::ofstream(folder + "/" + dead) << "part";
  platform::HeadlessMachine next({.dataFolder = folder});
  EXPECT_FALSE(next.files().IsFile(folder + "/" + dead));
  for (const std::string& name : kept)
    EXPECT_TRUE(next.files().IsFile(folder + "/" + name)) << name;
  std::filesystem::remove_all(folder);
}

TEST(Preferences, ReadBackEveryKindOfValue) {
  platform::HeadlessMachine machine;
  const std::string path = machine.files().DataFolder() + "/prefs.txt";
  {
    // The scope ends before the second Preferences is made, so the values read below come from the
    // file.
    platform::Preferences prefs(machine.files(), path);
    prefs.SetInt("wins", -3);
    prefs.SetFloat("volume", 0.25f);
    // The equals sign, quotes, line break and tab would upset a plain text file of keys and values
    // if they were written as they are.
    prefs.SetString("name", "Rocco = \"El Toro\"\n\tthe second");
    prefs.SetString("empty", "");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
    prefs.Save();
  }
  const platform::Preferences prefs(machine.files(), path);
  EXPECT_EQ(prefs.GetInt("wins"), -3);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("name"), "Rocco = \"El Toro\"\n\tthe second");
  EXPECT_TRUE(prefs.HasKey("empty"));
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetInt("name", 7), 7);  // a value of another kind gives the fallback
  EXPECT_EQ(prefs.GetString("missing", "none"), "none");
}

TEST(VirtualClock, TimeJumpsWhenEveryThreadWaits) {
  platform::HeadlessMachine machine;
  platform::Clock& clock = machine.clock();
  const int64_t start = clock.MonotonicMicros();
  const int64_t startUtc = clock.UtcMillis();
  std::atomic<int> ticks = 0;
  std::atomic<bool> stop = false;
  clock.StartThread([&] {
    while (!stop) {
      clock.Sleep(100);
      ticks++;
    }
  });
  // Ticks fall at 100, 200 and so on to 1000, which makes ten; the next is due at 1100. Waking at
  // 1050 keeps clear of both. Time moves only when every thread waits, so the tenth tick is
  // counted before this sleep ends.
  clock.Sleep(1050);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(clock.MonotonicMicros() - start, 1'050'000);
  // Set before the join, or the loop would never end. The thread uses stop and ticks by reference,
  // so it must be joined before they go.
  stop = true;
  clock.Notify();
  clock.JoinThreads();
  EXPECT_EQ(clock.UtcMillis() - startUtc, (clock.MonotonicMicros() - start) / 1000);
}

}  // namespace

namespace {

namespace lock_fs = std::filesystem;

// Every file below a folder, by its path.
std::map<std::string, std::string> Contents(const lock_fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : lock_fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Whole contents are kept, so a change that leaves a file's size alone still shows when two
    // maps are compared.
    contents[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return contents;
}

// One game holds a data folder. A second start on it ends before it changes a file there, and a
// game that crashed holds it no more.
TEST(FolderLockTest, OneGameHoldsTheDataFolderUntilItEndsHoweverItEnds) {
  const lock_fs::path folder =
      lock_fs::temp_directory_path() / ("quilmar-lock-" + std::to_string(getpid()));
  lock_fs::create_directories(folder / "records");
  std::ofstream(folder / "records/0000.bin") << "the first game's record";
  {
    const platform::FolderLock first(folder.string());
    EXPECT_THROW(platform::FolderLock{folder.string()}, platform::FolderInUse);
    // Taken after the first lock, so that whatever the lock itself puts in the folder is not
    // counted as a change.
    const auto before = Contents(folder);
    platform::DesktopOptions options;
    options.dataFolder = folder.string();
    // Inside the folder too, so that a settings file written by the second start would show in the
    // comparison.
    options.settingsFile = (folder / "settings.ini").string();
    try {
      platform::DesktopMachine second(options);
      ADD_FAILURE() << "a second game started on the folder";
    } catch (const platform::StartupError& error) {
      EXPECT_NE(std::string(error.what()).find("another game"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Contents(folder), before);
  }
  EXPECT_NO_THROW(platform::FolderLock{folder.string()});

  // A game killed while it holds the folder.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const platform::FolderLock held(folder.string());
    (void)!write(ready[1], "1", 1);
    for (;;) pause();
  }
  char byte = 0;
  // Blocks until the child has written its byte, which it does only once it holds the lock.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THROW(platform::FolderLock{folder.string()}, platform::FolderInUse);
  kill(child, SIGKILL);
  // kill returns before the child is gone; only after this wait has the system closed what the
  // child held open.
  waitpid(child, nullptr, 0);
  EXPECT_NO_THROW(platform::FolderLock{folder.string()});
  close(ready[0]);
  close(ready[1]);
  lock_fs::remove_all(folder);
}

}  // namespace

namespace {

// A value out of its range or of the wrong type gives the default, and is named once.
TEST(SettingsTest, ABadValueIsNamedOnceAndGivesTheDefault) {
  std::vector<std::string> named;
  platform::Settings::SetReporter([&](const std::string& text) { named.push_back(text); });
  const platform::Settings settings = platform::Settings::Parse(
      "WINDOW_SCALE=100\nJOYSTICK_ENABLE=maybe\n[service]\nbody_mark=12x\nretries=3\n");
  struct Case {
    int got, expected;
  };
  for (int round = 0; round < 2; round++) {
    // 100 is outside 1 to 16 and gives the default 0, which is not itself held to that range. 12x
    // is refused whole, not read as 12. A missing key gives its default without being named.
    for (const auto& [got, expected] : {
             Case{settings.GetInt("WINDOW_SCALE", 0, 1, 16), 0},
             Case{settings.GetInt("service.body_mark", 7), 7},
             Case{settings.GetInt("service.retries", 1, 0, 5), 3},
             Case{settings.GetInt("missing", 4, 1, 16), 4},
             Case{settings.GetBool("JOYSTICK_ENABLE", true), 1},
         }) {
      EXPECT_EQ(got, expected);
    }
  }
  // The reporter writes to named, so it is taken out before named goes.
  platform::Settings::SetReporter(nullptr);
  // Two rounds read three bad values each, yet three reports come and not six. They follow the
  // order of the reads, not of the text, where JOYSTICK_ENABLE is second.
  ASSERT_EQ(named.size(), 3u);
  EXPECT_NE(named[0].find("WINDOW_SCALE=100"), std::string::npos) << named[0];
  EXPECT_NE(named[0].find("1 to 16"), std::string::npos) << named[0];
  EXPECT_NE(named[1].find("service.body_mark=12x"), std::string::npos) << named[1];
  EXPECT_NE(named[2].find("JOYSTICK_ENABLE=maybe"), std::string::npos) << named[2];
}

}  // namespace
