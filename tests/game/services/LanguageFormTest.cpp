// The language chooser's answers that go online: a pack from an address, a translation template
// for the language-pack service, and the page about language packs.
#include <gtest/gtest.h>

#include "framework/language/Language.h"
#include "framework/services/client/LanguagePackCalls.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Prefbox.h"
#include "framework/storage/files/Storage.h"
#include "game/services/HttpForm.h"
#include "game/services/LanguageForm.h"
#include "game/subscreens/SubForm.h"
#include "platform/Settings.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::native::ScriptedPlugin;
using pivra::morla::system::LanguagePackCalls;
using pivra::morla::system::PivraBase;
using quilmar::form::SubForm;
using quilmar::system::form::HttpForm;
using quilmar::system::form::LanguageForm;

// A player who answers the language panel from a script, and whose browser only takes notes.
class PanelPlayer final : public ScriptedPlugin {
 public:
  struct Start {
    String location;
    int mode;
    Array<String> titles;
    int index = 0;
  };
  void StartLanguagePanel(const Array<String>& titles, int index, const String& location,
                          int mode) override {
    starts.push_back({location, mode, titles, index});
  }
  bool IsLanguagePanelFinish() override { return !answers.empty(); }
  Array<String> GetLanguagePanelResult() override {
    const Array<String> answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  std::vector<Array<String>> answers;
  std::vector<Start> starts;
};

// The client of a game that runs without the service. A test has one of its own, for the client
// keeps what it settles, such as the common server, once asked; it is made before the machine and
// goes after it, when no worker can still be using it.
class OfflineClient final : public PivraBase {
 public:
  OfflineClient() { instance_ = this; }
  void Save() override {}
  void SaveAll() override {}
};
struct OwnClient {
  OfflineClient client;
};

class LanguageFormTest : protected OwnClient, public test::OnlineMachine {
 protected:
  LanguageFormTest() : OnlineMachine(MakeRef<PanelPlayer>()) {
    LanguageForm::langDownloadUrl = nullptr;
    LanguageForm::callback = [this] { switched++; };
    machine.settings().Set("keys.query", "010203");
  }
  ~LanguageFormTest() override { LanguageForm::callback = nullptr; }
  PanelPlayer& Panel() { return static_cast<PanelPlayer&>(*player); }
  // Opens the chooser and gives the panel this answer.
  void Choose(const String& choice, const String& value) {
    Panel().answers.push_back({choice, value});
    Forms()->Push(MakeRef<LanguageForm>());
  }
  bool WorkerGone() {
    return !dynamic_cast<HttpForm*>(Top().get()) && !dynamic_cast<LanguageForm*>(Top().get());
  }

  int switched = 0;
};

TEST_F(LanguageFormTest, AFailedDownloadReopensTheChooserWithTheAddressAndTheErrorOverIt) {
  // An address without a host fails before any connection.
  Choose("-1", "packs/extra.csv");
  ASSERT_TRUE(StepUntil(60, [&] { return dynamic_cast<SubForm*>(Top().get()) != nullptr; }));
  const auto* dialog = dynamic_cast<SubForm*>(Top().get());
  EXPECT_FALSE(dialog->text_.IsNullOrEmpty());
  const auto* chooser = dynamic_cast<LanguageForm*>(Below(1).get());
  ASSERT_TRUE(chooser) << Below(1)->GetTypeName().Utf8();
  EXPECT_EQ(chooser->mode, LanguageForm::MODE_AFTER_FAILURE);
  EXPECT_EQ(Below(2), main);
  EXPECT_TRUE(server->requests.empty());
  EXPECT_EQ(switched, 0);
  // Once the error is read, the chooser's panel starts again with the address.
  Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  ASSERT_TRUE(StepUntil(20, [&] { return Panel().starts.size() == 2; }));
  EXPECT_EQ(Panel().starts[1].location, "packs/extra.csv");
  EXPECT_EQ(Panel().starts[1].mode, LanguageForm::MODE_AFTER_FAILURE);
}

TEST_F(LanguageFormTest, ADownloadedFileThatIsNoPackLeavesTheLanguage) {
  const String before = pivra::morla::util::Language::GetLanguagePackFile();
  server->answers = {{.body = "no pack at all"}};
  Choose("-1", "http://packs.test/extra.csv");
  ASSERT_TRUE(StepUntil(60, [&] { return !server->requests.empty() && WorkerGone(); }));
  Step(2);
  EXPECT_EQ(server->Url(0), "http://packs.test/extra.csv");
  EXPECT_FALSE(server->requests[0].body) << "a download is a GET";
  EXPECT_EQ(Top(), main);
  EXPECT_EQ(switched, 0);
  EXPECT_EQ(pivra::morla::util::Language::GetLanguagePackFile(), before);
  TakeErrors();
}

// The client tries to log in first; with no host of its own that sends nothing, and the question
// goes to the common server all the same.
TEST_F(LanguageFormTest, ATemplateUploadGoesOutWhenTheLoginCannot) {
  machine.settings().Set("service.common_url", "http://common.test");
  Choose("-2", "en");
  ASSERT_TRUE(StepUntil(60, [&] { return dynamic_cast<SubForm*>(Top().get()) != nullptr; }));
  EXPECT_EQ(Below(1), main);
  ASSERT_EQ(server->requests.size(), 1u) << "nothing scripted: the check fails and ends the upload";
  EXPECT_EQ(server->Url(0).rfind("http://common.test/com/cgi/langpack.php?_1=", 0), 0u);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(LanguageFormTest, WithoutACommonServerTheUploadFailsWithoutAConnection) {
  client.login_ = true;
  Choose("-2", "en");
  ASSERT_TRUE(StepUntil(60, [&] { return dynamic_cast<SubForm*>(Top().get()) != nullptr; }));
  EXPECT_TRUE(server->requests.empty());
  EXPECT_TRUE(Opened().empty());
}

// The service is asked about each file, sent what it wants, and its page shows the files.
TEST_F(LanguageFormTest, TheTemplateGoesToTheServiceAndItsPageOpens) {
  client.login_ = true;
  machine.settings().Set("service.common_url", "http://common.test/");
  server->answers = {{.body = "OK\n1"}, {.body = "OK\n"}, {.body = "OK\n0"}, {.body = "OK\n"}};
  Choose("-2", "en");
  ASSERT_TRUE(StepUntil(100, [&] { return !Opened().empty(); }));
  ASSERT_GE(server->requests.size(), 2u);
  // The query goes scrambled, as the client's own do.
  const std::string check = server->Url(0);
  ASSERT_EQ(check.rfind("http://common.test/com/cgi/langpack.php?_1=", 0), 0u) << check;
  const std::string query = test::UnscrambledQuery(check);
  const std::string prefix = "mode=check&file=";
  ASSERT_EQ(query.rfind(prefix, 0), 0u) << query;
  const size_t verAt = query.find("&ver=");
  const std::string file = query.substr(prefix.size(), verAt - prefix.size());
  EXPECT_EQ(file.substr(file.size() - 4), ".csv") << file;
  // The text follows its check, with the same file, version and hash.
  EXPECT_EQ(test::UnscrambledQuery(server->Url(1)), "mode=set" + query.substr(10));
  const std::string text = server->Body(1);
  EXPECT_NE(text.find("@version"), std::string::npos) << text.substr(0, 200);
  EXPECT_EQ(
      query.substr(verAt).rfind(
          "&ver=127&hash=" + std::to_string(LanguagePackCalls::TextHash(String(text))) + "&", 0),
      0u)
      << query;
  // The English template has no split-off copy.
  EXPECT_EQ(server->requests.size(), 2u);
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0].rfind("http://common.test/com/cgi/langpack.php?file=" + file, 0), 0u)
      << Opened()[0];
  EXPECT_EQ(Opened()[0].find("&file2="), std::string::npos);
}

TEST_F(LanguageFormTest, ThePackPageOpensOnlyWhenItsAddressIsSet) {
  Choose("-3", nullptr);
  Step(5);
  EXPECT_TRUE(Opened().empty());
  machine.settings().Set("langpack.page_url", "http://maker.test/langpack/en/");
  Choose("-3", nullptr);
  Step(5);
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0].rfind("http://maker.test/langpack/en/", 0), 0u) << Opened()[0];
  EXPECT_EQ(Top(), main);
}

TEST_F(LanguageFormTest, ThePageOfTheUploadedFilesTakesTheirNamesWithoutSpaces) {
  LanguagePackCalls::ConnectLangPackWeb("my pack(org).csv", "my\u3000pack(cpy).csv");
  EXPECT_TRUE(Opened().empty()) << "no common server, no page";
  machine.settings().Set("service.common_url", "http://common.test");
  LanguagePackCalls::ConnectLangPackWeb("my pack(org).csv", "my\u3000pack(cpy).csv");
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0].rfind("http://common.test/com/cgi/langpack.php?file=mypack(org).csv"
                              "&file2=mypack(cpy).csv",
                              0),
            0u)
      << Opened()[0];
}

// The player's own pack comes last in the list, under its title and author.
TEST_F(LanguageFormTest, ThePlayersOwnPackIsListedAfterTheSystemPacks) {
  using pivra::morla::io::Storage;
  pivra::morla::io::Prefbox::SetString(pivra::morla::util::Language::PREF_CUSTOM_LANG_LOCATION,
                                       "http://packs.test/mine.csv");
  Storage::Write(Storage::MEDIA_DATAFOLDER, Storage::ACCESS_UIM,
                 pivra::morla::util::Language::CUSTOM_PACK_FILE,
                 Bytes::CopyOf(std::string("@title,Pirate\n")));
  Choose("-9", "");
  ASSERT_TRUE(StepUntil(20, [&] { return !Panel().starts.empty(); }));
  const Array<String> titles = Panel().starts[0].titles;
  ASSERT_GT(titles.Length(), 1);
  EXPECT_TRUE(titles[titles.Length() - 1].StartsWith("Pirate@"))
      << titles[titles.Length() - 1].Utf8();
  EXPECT_EQ(Panel().starts[0].location, String("http://packs.test/mine.csv"));
  Storage::Delete(Storage::MEDIA_DATAFOLDER, pivra::morla::util::Language::CUSTOM_PACK_FILE);
}

}  // namespace
