// "config.inf": which languages a build offers, in which order, with which switches.
#include "framework/foundation/config/Config.h"
#include "framework/language/LanguageConfig.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::common::cfg::Config;
using pivra::morla::util::LanguageConfig;
using Flag = LanguageConfig::Flag;

Bytes Utf8(const std::string& text) {
  return Bytes::CopyOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

class LanguageConfigTest : public test::MachineTest {
 protected:
  LanguageConfigTest() { Config::LANGUAGE = 1; }  // an English build: its suffix is "en"

  LanguageConfig Loaded(const std::string& text) {
    LanguageConfig config;
    config.enable_ = true;
    config.Load(Utf8(text));
    return config;
  }
};

TEST_F(LanguageConfigTest, SectionsFollowTheBuild) {
  const LanguageConfig both = Loaded(
      "[config]\nversion = 3\n"
      "[global settings]\nflag = create\n[global settings en]\nflag = switch\n");
  EXPECT_EQ(both.version_, 3);
  EXPECT_EQ(both.flag_, Flag::Switch);  // both applied, the "en" one last
  const LanguageConfig onlyOwn =
      Loaded("[global settings en]\nflag = switch\n[global settings]\nflag = create\n");
  EXPECT_EQ(onlyOwn.flag_, Flag::Switch);  // the plain one comes too late
  EXPECT_EQ(Loaded("[global settings ja]\nflag = create\n").flag_, Flag::Empty);
}

TEST_F(LanguageConfigTest, EntriesFlagsAndPriorities) {
  const LanguageConfig config = Loaded(
      "; the offer\n"
      "[language settings]\n"
      "code = !fr\nflag = switch\n"
      "code = zh\nflag =  Switch | CREATE \npriority =\n"
      "code = zh-tw\n"
      "code = ko\n");
  ASSERT_EQ(config.settings_.size(), 4u);
  EXPECT_EQ(config.settings_[0].flag_, Flag::Disable | Flag::Switch);
  EXPECT_EQ(config.settings_[1].flag_, Flag::Switch | Flag::Create);
  EXPECT_EQ(config.settings_[1].priority_, -100 + 3);  // an empty priority, and its order bonus
  EXPECT_EQ(config.settings_[2].priority_, 1);
  EXPECT_EQ(config.settings_[3].priority_, 0);
  EXPECT_EQ(config.GetLanguageSettings("zh-TW").code_, String("zh-tw"));
  EXPECT_EQ(config.GetLanguageSettings("zh-CN").code_, String("zh"));
  // Defaults of an English build with its archive: Japanese after English, both switchable.
  const auto japanese = config.GetLanguageSettings("ja");
  EXPECT_EQ(japanese.priority_, 100);
  EXPECT_EQ(japanese.flag_, Flag::Switch | Flag::Create);
}

TEST_F(LanguageConfigTest, DamagedFilesNameTheLine) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"[language settings]\nflag = switch\n", "2:flag = switch"},  // before any code
      {"[language settings]\ncode = fr\n\nflag = switch|fly\n", "3:flag = switch|fly"},
      {"[config]\nversion = three\n", "2:version = three"},
      {"[config]\n\t===\n", "2:==="},
  };
  for (const auto& c : cases) {
    try {
      Loaded(c.text);
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Failed to load language setting.\r\n" + String(c.line));
    }
  }
}

}  // namespace
