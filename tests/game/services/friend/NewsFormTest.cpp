// The news against a scripted server: a banner name is only ever a file of the cache, a banner
// must decode, and the lists change together after a complete fetch only.
#include <gtest/gtest.h>

#include <string>

#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/Storage.h"
#include "game/services/NewsForm.h"
#include "game/services/system/PivraService.h"
#include "platform/ImageCodec.h"
#include "platform/Settings.h"
#include "tests/game/services/OnlineMachine.h"

namespace {

using pivra::morla::io::Storage;
using pivra::morla::system::PivraBase;
using quilmar::system::PivraService;
using quilmar::system::form::NewsForm;

std::string Png() {
  const std::vector<uint8_t> encoded = platform::EncodePng(platform::Bitmap(8, 4));
  return std::string(encoded.begin(), encoded.end());
}

class NewsFormTest : public test::OnlineMachine {
 protected:
  NewsFormTest() {
    PivraBase::SetOfflineMode(true);
    machine.settings().Set("news.url", "http://news.test/");
    PivraService::GetInstance()->Init(127, "", "svc.test", nullptr, PivraBase::NETLEVEL_LOW);
  }
  // The news is the program's own: the next test starts with none fetched.
  ~NewsFormTest() override {
    NewsForm::ReleaseInstance();
    PivraBase::SetOfflineMode(false);
  }

  static bool Cached(const String& name) {
    return Storage::Exists(Storage::MEDIA_DATAFOLDER, "news/" + name);
  }
};

TEST_F(NewsFormTest, OnlyPlainFileNamesOtherThanTheListAreBannerNames) {
  for (const char* name : {"../x.png", "a/b.png", "..", "news.bin", "", "a\\b.png"}) {
    EXPECT_FALSE(NewsForm::IsPlainImageName(name)) << name;
  }
  EXPECT_TRUE(NewsForm::IsPlainImageName("spring 2.png"));
}

TEST_F(NewsFormTest, TheListsChangeTogetherOnlyAfterACompleteFetch) {
  const auto news = NewsForm::GetInstance();
  // A name that would leave the cache: no banner request, nothing shown or written.
  server->answers = {{.body = "OK\n../evil.png#Hi#Banner#http://a.test/"}};
  news->GetNewsData();
  EXPECT_EQ(server->requests.size(), 1u) << "the banner was not asked for";
  EXPECT_FALSE(Storage::Exists(Storage::MEDIA_DATAFOLDER, "evil.png"));

  // A complete fetch: the name goes encoded into the image address.
  server->answers = {{.body = "OK\nspring 1.png#Spring#Big show#http://a.test/1"}, {.body = Png()}};
  news->GetNewsData();
  ASSERT_TRUE(news->isNewsActive());
  ASSERT_EQ(server->requests.size(), 3u);
  EXPECT_EQ(server->Url(1).rfind("http://news.test/com/cgi/getNews.php?", 0), 0u);
  EXPECT_NE(
      server->Url(2).find(
          "http://news.test/com/news/res/getImgData.php?img=%73%70%72%69%6E%67+%31.%70%6E%67"),
      std::string::npos)
      << server->Url(2);
  EXPECT_TRUE(Cached("spring 1.png"));
  EXPECT_TRUE(Cached("news.bin"));

  // Bytes that are no picture stop the fetch: the old set stays whole and nothing is cached.
  server->answers = {{.body = "OK\nsummer.png#Summer#Beach show#http://a.test/2"},
                     {.body = "not a picture"}};
  news->GetNewsData();
  EXPECT_TRUE(news->isNewsActive());
  ASSERT_EQ(news->GetIntroList().Length(), 1);
  EXPECT_EQ(news->GetIntroList()[0], String("Spring"));
  EXPECT_EQ(news->GetUrlList()[0], String("http://a.test/1"));
  EXPECT_FALSE(Cached("summer.png"));

  // With the server gone, the cached set is read back, banner and all.
  news->GetNewsData();
  EXPECT_EQ(news->GetIntroList()[0], String("Spring"));
  ASSERT_EQ(news->GetBnrImgList().Length(), 1);
  EXPECT_TRUE(news->GetBnrImgList()[0]);
}

// A service that cannot be reached, with nothing in the cache, is told as such; one that answers
// with no news leaves nothing to tell but that.
TEST_F(NewsFormTest, AFetchThatCouldNotConnectKeepsTheConnectionsWords) {
  const auto news = NewsForm::GetInstance();
  server->answers = {{.error = "connection refused"}};
  news->GetNewsData();
  EXPECT_FALSE(news->isNewsActive());
  const String cut = news->GetFetchError();
  EXPECT_FALSE(cut.IsNullOrEmpty());
  const std::string said = cut.Utf8();
  EXPECT_TRUE(said.find("Could not connect.") != said.npos ||
              said.find("通信できませんでした") != said.npos)
      << "the connection's own advice: " << said;

  // The list answers, and its banner cannot be fetched.
  server->answers = {{.body = "OK\nspring.png#Spring#Big show#http://a.test/1"},
                     {.error = "connection reset"}};
  news->GetNewsData();
  EXPECT_FALSE(news->isNewsActive());
  EXPECT_EQ(news->GetFetchError(), cut);

  server->answers = {{.body = "OK\n"}};
  news->GetNewsData();
  EXPECT_FALSE(news->isNewsActive());
  EXPECT_TRUE(news->GetFetchError().IsNullOrEmpty()) << "the service had no news";
}

}  // namespace
