// The news that a host publishes from a folder, and what the games then read of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/support/ServeFixture.h"
#include "tests/tools/serve/Requests.h"

namespace {

namespace fs = std::filesystem;
using test::Requests;

// Publishes news from a temporary folder with LoadNews and reads them back over HTTP as a game
// would. The fixture starts a service, writes two banner files and leaves news.txt to each test.
// Publishing goes straight into the store of the running service, so the next getNews request must
// show it without a restart. The last test runs the real program instead and looks at its exit
// code and its output.
class NewsTest : public ::testing::Test {
 protected:
  NewsTest() {
    serve_.Start();
    requests_ = std::make_unique<Requests>(serve_.Port(), serve_.Options());
    // The test's name is part of the folder's, so the tests of this fixture do not write into each
    // other's files.
    folder_ = fs::temp_directory_path() /
              ("quilmar-news-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    Write("cup.png", "PNG-CUP");
    Write("gear.png", "PNG-GEAR");
  }
  ~NewsTest() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& bytes) {
    // Replaces the whole file. The stream is a temporary and closes at the end of the statement,
    // so LoadNews finds all the bytes on disk.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  std::string News(const std::string& lang) {
    return requests_->Call("getNews.php", {{"lang", lang}}).body;
  }

  test::ServeFixture serve_;
  std::unique_ptr<Requests> requests_;
  fs::path folder_;
};

TEST_F(NewsTest, AFolderPublishesItsItemsAndBannersByLanguage) {
  // Covers the forms a line may take: a comment, an empty line, a line end with a carriage return,
  // and fields with or without spaces around them. The cup names no language and therefore appears
  // in both lists below.
  Write("news.txt",
        "# banner | introduction | banner's introduction | link | language\n"
        "cup.png | Entries close soon. | The cup | http://127.0.0.1/cup\r\n"
        "\n"
        "gear.png|New gear.|Gear|http://127.0.0.1/gear|enUS\n"
        "gear.png | 新しい器具 | 器具 | http://127.0.0.1/gear | jaJP\n");
  serve::LoadNews(serve_.store(), folder_.string());
  EXPECT_EQ(News("enUS"),
            "OK\ncup.png#Entries close soon.#The cup#http://127.0.0.1/cup|"
            "gear.png#New gear.#Gear#http://127.0.0.1/gear");
  EXPECT_EQ(News("jaJP"),
            "OK\ncup.png#Entries close soon.#The cup#http://127.0.0.1/cup|"
            "gear.png#新しい器具#器具#http://127.0.0.1/gear");
  EXPECT_EQ(requests_->Get("/com/news/res/getImgData.php?img=gear.png").body, "PNG-GEAR");

  // Publishing again replaces the news.
  Write("news.txt", "cup.png | Results are in. | The cup | http://127.0.0.1/cup\n");
  serve::LoadNews(serve_.store(), folder_.string());
  EXPECT_EQ(News("enUS"), "OK\ncup.png#Results are in.#The cup#http://127.0.0.1/cup");
}

TEST_F(NewsTest, AMistakeNamesItsLineAndLeavesTheNewsAsTheyWere) {
  Write("news.txt", "cup.png | Entries close soon. | The cup | http://127.0.0.1/cup\n");
  serve::LoadNews(serve_.store(), folder_.string());
  const std::string before = News("enUS");

  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"cup.png | only three | fields", "an item is"},
      {"cup.png | a | b | c | enUS | more", "an item is"},
      // The game's list joins the fields with these.
      {"cup.png | #1 in town | b | c", "cannot hold '#'"},
      {"../cup.png | a | b | c", "not a plain file name"},
      {"news.bin | a | b | c", "not a plain file name"},
      {"missing.png | a | b | c", "missing or empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Write("news.txt", std::string("# a comment\ncup.png | a | b | c\n") + c.line + "\n");
    try {
      serve::LoadNews(serve_.store(), folder_.string());
      // Reached only if LoadNews accepted the line without throwing.
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("news.txt:3: "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
    EXPECT_EQ(News("enUS"), before);
  }
}

TEST_F(NewsTest, TheProgramStopsOnAFolderWithoutNews) {
  const std::string command = test::ServeFixture::Program() + " --quiet --port 0 --db " +
                              (folder_ / "store.db").string() + " --news " +
                              (folder_ / "none").string() + " 2>&1";
  // popen passes on standard output alone, so the command joins the error output to it. The loop
  // below reads until the program ends.
  FILE* program = popen(command.c_str(), "r");
  ASSERT_NE(program, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, program)) output += buffer;
  // pclose gives a wait status, not the exit code, so a program ended by a signal must fail the
  // check as well.
  const int status = pclose(program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(output.find("news.txt: cannot be read"), std::string::npos) << output;
}

}  // namespace
