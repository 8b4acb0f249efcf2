// A pack for a third language, laid over English through the template and the text tables.
#include <filesystem>
#include <fstream>

#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/language/Language.h"
#include "framework/language/LanguagePack.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Files.h"
#include "tests/support/MachineTest.h"

namespace {

using java::io::ByteArrayOutputStream;
using pivra::morla::util::Language;
using pivra::morla::util::StreamUtil;
namespace language = pivra::morla::util::language;

Bytes Utf8(const std::string& text) {
  return Bytes::CopyOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// An archive in the packaged format: the directory, then each entry as a length and its bytes.
Bytes Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
  ByteArrayOutputStream block;
  std::vector<int> offsets;
  for (const auto& [name, contents] : entries) {
    offsets.push_back(block.Size());
    StreamUtil::Write(block, Utf8(contents), true);
  }
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, 0);
  StreamUtil::WriteInt(os, block.Size());
  StreamUtil::WriteInt(os, static_cast<int>(entries.size()));
  for (const auto& [name, contents] : entries) StreamUtil::Write(os, Utf8(name), true);
  for (int offset : offsets) StreamUtil::WriteInt(os, offset);
  for (const auto& [name, contents] : entries)
    StreamUtil::WriteInt(os, static_cast<int>(contents.size()));
  for (size_t i = 0; i < entries.size(); i++) StreamUtil::WriteByte(os, 0);
  StreamUtil::Write(os, block.ToByteArray());
  return os.ToByteArray();
}

constexpr const char* FRENCH =
    "\"@language\",\"fr-fr\"\n"
    "\"@title\",\"Français\"\n"
    "\"@scale\",\"90%\"\n"
    "\"#00001\",\"Bonjour\"\n"
    "\"#00002\",\"Masque \"\"rouge\"\"\"\n"
    "\"#00003\",\"Retour\"\n"
    "\"#00004\",\"Connexion\"\n";

std::string PackageFolder() {
  char folderTemplate[] = "/tmp/quilmar-pack-XXXXXX";
  const std::string folder = mkdtemp(folderTemplate);
  std::filesystem::create_directories(folder + "/Data");
  const auto put = [&](const std::string& name, const Bytes& data) {
    std::ofstream(folder + "/Data/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.begin()), data.Length());
  };
  put("language_pack_template_en.txt",
      Utf8("1,text,0-1,Good morning\n2,text,1-1,Red Mask\n3,softkey,0-1,Back\n"
           "4,lib.language,0-0,Connecting\n5,lib.language,1-0,OK\n"));
  put("language_pack_template_ja.txt",
      Utf8("1,text,0-1,おはよう\n2,text,1-1,赤仮面\n3,softkey,0-1,戻る\n"
           "4,lib.language,0-0,通信中\n5,lib.language,1-0,了解\n"));
  put("xls.dat", Archive({{"text.txt", "おはよう\tGood morning\n赤仮面\tRed Mask\n"},
                          {"softkey.txt", "戻る\tBack\n"}}));
  put("language_pack_format.txt", Utf8("text,10,9\nsoftkey,10,9"));
  put("language.dat",
      Archive({{"french.csv", FRENCH},
               {"simplified.csv", "\"@language\",\"zh-CN\"\n\"#00001\",\"早上好\"\n"},
               {"traditional.csv", "\"@language\",\"zh-TW\"\n\"#00001\",\"早安\"\n"}}));
  return folder;
}

class LanguagePackTest : public test::MachineTest {
 protected:
  explicit LanguagePackTest(const std::string& language = "en", const std::string& country = "US")
      : MachineTest({.language = language, .country = country, .packageFolder = PackageFolder()}) {}
  ~LanguagePackTest() override { std::filesystem::remove_all(machine.files().PackageFolder()); }
};

// The base language is settled once in a process, as ctest runs each case.
class JapanesePackTest : public LanguagePackTest {
 protected:
  JapanesePackTest() : LanguagePackTest("ja", "JP") {}
};

class SingaporePackTest : public LanguagePackTest {
 protected:
  SingaporePackTest() : LanguagePackTest("zh", "SG") {}
};

TEST_F(SingaporePackTest, ChineseOfSingaporeIsTheSimplifiedScript) {
  Language::Init();
  EXPECT_EQ(Language::GetLanguageCode(), String("zh-CN"));
  EXPECT_EQ(Language::LT("おはよう"), String("早上好"));
}

TEST_F(JapanesePackTest, AFailedSwitchLeavesTheLanguageAsItWas) {
  Language::Init();
  ASSERT_TRUE(Language::SetLanguagePack(Language::PIVRA_JAPANESE, nullptr, false));
  ASSERT_TRUE(Language::Japanese());
  // The pack would have put English under it; failing, it leaves Japanese.
  EXPECT_FALSE(Language::SetLanguagePack("broken.csv", Utf8("\"#00600\",\"x\"\n"), false));
  ExpectError("text #600");
  EXPECT_TRUE(Language::Japanese());
  EXPECT_EQ(Language::GetLanguageCode(), String("ja-JP"));
  EXPECT_EQ(Language::GetLanguagePackFile(), Language::PIVRA_JAPANESE);

  ASSERT_TRUE(Language::SetLanguagePack("french.csv", nullptr, false));
  EXPECT_FALSE(Language::Japanese());  // every pack lies over English
  EXPECT_EQ(Language::LT("おはよう"), String("Bonjour"));
}

TEST_F(LanguagePackTest, AThirdLanguageLoadsAndSwitches) {
  Language::Init();
  ASSERT_TRUE(Language::SetLanguagePack(Language::PIVRA_ENGLISH, nullptr, false));
  EXPECT_EQ(Language::LT("おはよう"), String("Good morning"));
  EXPECT_EQ(Language::LT("通信中"), String("Connecting"));

  ASSERT_TRUE(Language::SetLanguagePack("french.csv", nullptr, false));
  EXPECT_EQ(Language::GetLanguageCode(), String("fr-FR"));
  EXPECT_EQ(Language::GetLanguagePackScale(), 90);
  EXPECT_EQ(Language::LT("おはよう"), String("Bonjour"));
  EXPECT_EQ(Language::LT("赤仮面"), String("Masque \"rouge\""));
  EXPECT_EQ(Language::LT("戻る"), String("Retour"));
  // The framework's own texts: in the pack's words, or in English where it has none.
  EXPECT_EQ(Language::LT("通信中"), String("Connexion"));
  EXPECT_EQ(Language::LT("了解"), String("OK"));
  const Array<String> folders = Language::GetLanguagePackFolders();
  ASSERT_EQ(folders.Length(), 2);
  EXPECT_EQ(folders[1], String("fr"));

  // A damaged pack changes nothing: text 600 is not in the template.
  EXPECT_FALSE(Language::SetLanguagePack("broken.csv", Utf8("\"#00600\",\"x\"\n"), false));
  ExpectError("text #600");
  EXPECT_EQ(Language::GetLanguageCode(), String("fr-FR"));
  EXPECT_EQ(Language::LT("おはよう"), String("Bonjour"));

  // A pack without the framework's texts does not keep the words of the one before.
  const char* german = "\"@language\",\"de-DE\"\n\"#00001\",\"Guten Morgen\"\n";
  ASSERT_TRUE(Language::SetLanguagePack("german.csv", Utf8(german), false));
  EXPECT_EQ(Language::LT("おはよう"), String("Guten Morgen"));
  EXPECT_EQ(Language::LT("通信中"), String("Connecting"));

  ASSERT_TRUE(Language::SetLanguagePack(Language::PIVRA_ENGLISH, nullptr, false));
  EXPECT_EQ(Language::LT("おはよう"), String("Good morning"));
  EXPECT_EQ(Language::LT("通信中"), String("Connecting"));
  EXPECT_EQ(Language::GetLanguageCode(), String("en-US"));
}

TEST_F(LanguagePackTest, NumberedNamesAreTranslatedOnce) {
  const String templateText =
      "10,text,0-1,ゴリラ1\n11,text,1-1,ゴリラ2\n12,text,2-1,トラ\n13,text,3-1,トラ4\n"
      "14,text,4-1,トラ\n";
  const String pack =
      "\"@title\",\"Test\"\n\"#00010\",\"Gorilla 1\"\n\"#00011\",\"whatever\"\n"
      "\"#00012\",\"Tiger\"\n\"#00013\",\"Tiger 4\"\n\"#00014\",\"Tiger again\"\n";
  String footer, original, copy;
  Language::OptimizeLanguagePack(pack, templateText, footer, original, copy, false);
  EXPECT_EQ(original,
            String("\"@title\",\"Test\"\n\"#00010\",\"Gorilla 1\"\n"
                   "\"#00011\",\"=MID(#00010,1,-1)&'2'\"\n\"#00012\",\"Tiger\"\n"
                   // The first tiger has no number to cut off: the fourth keeps its own words.
                   "\"#00013\",\"Tiger 4\"\n\"#00014\",\"=#00012\"\n"));
}

TEST(PackRows, RowsFormulasAndCycles) {
  const String templateText =
      "1,text,0-1,Alpha\n2,text,1-1,<po=c>Start\n3,text,2-1,Gamma\n4,text,3-1,Delta\n"
      "5,text,4-1,Eps\n6,text,5-1,Zeta\n7,text,6-1,<po=r>Seven\n";
  const String pack =
      "\"#00001\",\"Hello\"\n"
      ",\"World\"\n"
      "\"#00002\",\"Begin\"\n"
      "\n"  // an empty line, skipped
      "\"#00003\",\"=MID(#1,1,-2)&'ty'\"\n"
      "\"#00004\",\"=#3\"\n"
      "\"#00005\",\"=#6\"\n"
      "\"#00006\",\"=#5\"\n"
      "\"#00007\",\"=MID(#1,1,2)&'!'\"\n\n";
  language::PackHeader header;
  const String files[] = {pack};
  const language::LanguagePack loaded(templateText, files, header);
  const auto& records = loaded.GetRecords();
  EXPECT_EQ(records.at(1).To.Size(), 2);
  EXPECT_EQ(records.at(2).To[0], String("<po=c>Begin"));
  EXPECT_EQ(records.at(3).To[0], String("Helty"));
  EXPECT_EQ(records.at(4).To[0], String("Helty"));
  // A cycle ends, and keeps its formula text.
  EXPECT_EQ(records.at(5).To[0], String("=#6"));
  // The place tag that a translation takes from its source stays around the evaluated formula.
  EXPECT_EQ(records.at(7).To[0], String("<po=r>He!"));
}

TEST(PackRows, DataFilesKeepTheirCells) {
  language::PackHeader header;
  const String files[] = {String("\"#00001\",\"Uno\"\n\"#00002\",\"Dos\"\n")};
  const language::LanguagePack pack("1,item,0-1,One\n2,item,1-0,Two\n", files, header);
  // A separator escaped by a backslash stays in its cell; a trailing empty cell stays too.
  EXPECT_EQ(pack.Convert("item", "a\\\tb\tOne\t\nTwo\tx", {}), String("a\\\tb\tUno\t\nDos\tx"));
  // Fewer cells than the template has places for is a damaged file.
  EXPECT_THROW(pack.Convert("item", "a\nTwo", {}), Exception);
}

}  // namespace
