/*
 * Checks that the asset table and the record key are the same at each call, and that a good list
 * in the settings replaces the table while a faulty one does not. Each fixture hands its settings
 * text to MachineTest on construction, before the test body asks AppData for the table.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/shell/AppData.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::main::AppData;

// Thirty hexadecimal values from `first` on.
std::string ThirtyValues(int first) {
  std::string values;
  char hex[16];
  for (int i = 0; i < 30; i++) {
    std::snprintf(hex, sizeof hex, "%x", first + i);
    values += (i ? "," : "") + std::string(hex);
  }
  return values;
}

class KeysTest : public test::MachineTest {
 protected:
  explicit KeysTest(const std::string& settings = "") : MachineTest({.settings = settings}) {}
};

TEST_F(KeysTest, TheDefaultsStayTheSameBetweenRuns) {
  const Array<int64_t> table = AppData::AssetSecurityTable();
  ASSERT_EQ(table.Length(), 30);
  EXPECT_TRUE(table.SameElements(AppData::AssetSecurityTable()));
  EXPECT_TRUE(AppData::RecordKey().SameElements(AppData::RecordKey()));
  EXPECT_EQ(AppData::RecordKey().Length(), 44);
}

class ConfiguredKeysTest : public KeysTest {
 protected:
  ConfiguredKeysTest() : KeysTest("[keys]\nassets = " + ThirtyValues(0x10) + "\n") {}
};

TEST_F(ConfiguredKeysTest, TheSettingsNameAnotherTable) {
  const Array<int64_t> table = AppData::AssetSecurityTable();
  // The settings hold the text 10, so a value of 16 shows that it is read as hexadecimal.
  EXPECT_EQ(table[0], 0x10);
  EXPECT_EQ(table[29], 0x10 + 29);
}

class BadKeysTest : public KeysTest {
 protected:
  BadKeysTest() : KeysTest("[keys]\nassets = 1,2,zz\n") {}
};

TEST_F(BadKeysTest, AFaultySettingKeepsTheDefaults) {
  const Array<int64_t> table = AppData::AssetSecurityTable();
  ASSERT_EQ(table.Length(), 30);
  // The valid 1 in front of zz is not taken over either.
  EXPECT_NE(table[0], 1);
}

}  // namespace
