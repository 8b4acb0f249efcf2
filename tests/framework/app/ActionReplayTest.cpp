/*
 * Checks that loading a replay puts its save files in place of the player's, that Restore brings
 * the old ones back, and that a replay with a bad file name or missing bytes is refused and leaves
 * save0 as it was. Replay writes the input by hand, and the fixture reads and writes the saves
 * directly through the machine's files. ActionReplay is used through static calls, so the
 * fixture's destructor restores whatever a test left loaded.
 */
#include <filesystem>

#include "framework/app/manager/ActionReplay.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Files.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::ui::ActionReplay;
using pivra::morla::util::StreamUtil;

Bytes Text(std::string_view text) {
  const Bytes bytes(static_cast<int>(text.size()));
  std::copy(text.begin(), text.end(), bytes.begin());
  return bytes;
}

// A replay without input that brings these save files.
Bytes Replay(const std::vector<std::pair<String, std::string>>& files) {
  java::io::ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, 1);  // the format
  StreamUtil::WriteInt(out, 0);  // records
  StreamUtil::WriteInt(out, static_cast<int>(files.size()));
  for (const auto& [name, contents] : files) {
    StreamUtil::WriteString(out, name);
    StreamUtil::Write(out, Text(contents), true);
  }
  return out.ToByteArray();
}

Bytes Cut(const Bytes& bytes, int length) {
  const Bytes cut(length);
  std::copy_n(bytes.begin(), length, cut.begin());
  return cut;
}

class ActionReplayTest : public MachineTest {
 protected:
  std::string Folder() {
    return pivra::morla::io::Storage::GetFolder(pivra::morla::io::Storage::MEDIA_RECORDSTORE)
        .Utf8();
  }
  std::string Read(const std::string& name) {
    const std::vector<uint8_t> bytes = machine.files().Read(Folder() + "/" + name);
    return {bytes.begin(), bytes.end()};
  }
  void Write(const std::string& name, std::string_view text) {
    machine.files().MakeFolders(Folder());
    machine.files().Write(Folder() + "/" + name,
                          {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  ~ActionReplayTest() override { ActionReplay::Restore(); }
};

TEST_F(ActionReplayTest, TheSavesComeBackAfterAReplay) {
  Write("save0", "the player's own");
  ActionReplay::Load(Replay({{"save0", "the replay's"}, {"save1", "also the replay's"}}));
  EXPECT_EQ(Read("save0"), "the replay's");
  EXPECT_EQ(Read("save1"), "also the replay's");
  // Kept on disk, not only in memory, until they are put back.
  EXPECT_TRUE(machine.files().IsFolder(Folder() + ".before-replay"));

  ActionReplay::Restore();
  EXPECT_EQ(Read("save0"), "the player's own");
  // save1 came only with the replay, so restoring has to remove it and not just write the old
  // files back.
  EXPECT_FALSE(machine.files().IsFile(Folder() + "/save1"));
}

TEST_F(ActionReplayTest, ABadReplayChangesNothing) {
  Write("save0", "the player's own");
  const Bytes good = Replay({{"save0", "the replay's"}});
  // The counts and the name at the front stay whole, and the data runs out only within the entry
  // for save0.
  const Bytes truncated = Cut(good, good.Length() - 3);
  const std::pair<const char*, Bytes> cases[] = {
      {"leads out", Replay({{"save0", "x"}, {"../escape", "x"}})},
      {"a folder", Replay({{"a/b", "x"}})},
      {"dot dot", Replay({{"..", "x"}})},
      {"empty name", Replay({{"", "x"}})},
      {"truncated", truncated},
  };
  for (const auto& [name, replay] : cases) {
    EXPECT_ANY_THROW(ActionReplay::Load(replay)) << name;
    EXPECT_EQ(Read("save0"), "the player's own") << name;
    EXPECT_FALSE(machine.files().IsFolder(Folder() + ".before-replay")) << name;
  }
  // Taken from the save folder, "../escape" would land beside it, in its parent.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Folder()).parent_path() / "escape"));
}

}  // namespace
}  // namespace test
