// The bridge's preference store, which holds the save records.
#include <filesystem>

#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;

// Puts, reads, lists and removes preferences through PivraPlugin's static calls, and checks both
// the values handed back and the files left in the data folder. The fixture installs a
// DesktopPlugin before each test body and takes it out afterwards, so the static calls reach that
// plugin while a test runs. Values are compared as text, with "(absent)" for a null result, which
// keeps a missing record apart from an empty one.
Bytes Text(const char* text) {
  const std::string_view view(text);
  const Bytes bytes(static_cast<int>(view.size()));
  std::copy(view.begin(), view.end(), bytes.begin());
  return bytes;
}

std::string AsText(const Bytes& bytes) {
  return bytes ? std::string(bytes.begin(), bytes.end()) : "(absent)";
}

class PreferenceStoreTest : public MachineTest {
 protected:
  PreferenceStoreTest() { PivraPlugin::Install(MakeRef<DesktopPlugin>()); }
  ~PreferenceStoreTest() override { PivraPlugin::Install(nullptr); }
};

TEST_F(PreferenceStoreTest, KeepsEachKeyInAFileOfItsOwnInsideTheFolder) {
  const char* keys[] = {"SAVE_1", "../outside", "a/b", "", "セーブ"};
  for (const char* key : keys) PivraPlugin::PutPreference(key, Text(key));
  for (const char* key : keys) EXPECT_EQ(AsText(PivraPlugin::GetPreference(key)), key) << key;

  // Keys with a folder belong to hosted games, and are not listed for the main one.
  const Array<String> listed = PivraPlugin::GetPreferenceKeys();
  // Of the five keys, "../outside" and "a/b" hold a slash and drop out, which leaves three, the
  // empty key among them.
  EXPECT_EQ(listed.Length(), 3);
  for (const char* key : {"SAVE_1", "", "セーブ"}) {
    EXPECT_EQ(std::ranges::count(listed, String(key)), 1) << key;
  }
  // Nothing was written beside the records.
  const std::filesystem::path data = DataFolder().Utf8();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    files++;
    // A key used as a path would put "../outside" above this folder and "a/b" in one below it.
    EXPECT_EQ(entry.path().parent_path().filename(), "records") << entry.path();
  }
  // Two keys that shared a file would bring the count below five.
  EXPECT_EQ(files, 5);

  PivraPlugin::RemovePreference("SAVE_1");
  EXPECT_EQ(AsText(PivraPlugin::GetPreference("SAVE_1")), "(absent)");
  EXPECT_EQ(AsText(PivraPlugin::GetPreference("a/b")), "a/b");
  EXPECT_EQ(PivraPlugin::GetPreferenceKeys().Length(), 2);
}

TEST_F(PreferenceStoreTest, AFailedWriteKeepsTheOldRecordAndSaysSo) {
  PivraPlugin::PutPreference("SAVE_1", Text("first year"));
  // The hook answers true for any path, so the second put has to throw; it is cleared again before
  // the record is read back.
  machine.failWrite = [](const std::string&) { return true; };
  EXPECT_ANY_THROW(PivraPlugin::PutPreference("SAVE_1", Text("second year")));
  machine.failWrite = nullptr;
  TakeErrors();
  EXPECT_EQ(AsText(PivraPlugin::GetPreference("SAVE_1")), "first year");
}

}  // namespace
}  // namespace test
