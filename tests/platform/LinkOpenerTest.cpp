// The desktop's link opener: what it tells of an opener that takes the link, refuses it, keeps
// running with a browser of its own, or is not there at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/LinkOpener.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class LinkOpenerTest : public ::testing::Test {
 protected:
  LinkOpenerTest() {
    folder = fs::temp_directory_path() / ("link-opener-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  ~LinkOpenerTest() override { fs::remove_all(folder); }

  // An opener that writes the arguments it got, one a line, then runs `rest`.
  std::string Opener(const std::string& name, const std::string& rest) {
    const fs::path path = folder / name;
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (folder / "got").string()
                        << "'\n"
                        << rest << "\n";
    chmod(path.c_str(), 0755);
    return path.string();
  }
  std::string Got() {
    std::ifstream in(folder / "got");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
};

TEST_F(LinkOpenerTest, TellsWhetherTheOpenerTookTheLink) {
  const std::string url = "http://127.0.0.1:9/page.php?a=1&b=2";
  EXPECT_TRUE(platform::OpenLinkWithDesktop(url, milliseconds(3000), Opener("takes", "exit 0")));
  EXPECT_EQ(Got(), url + "\n");
  // As an opener with no browser to hand the link to ends.
  EXPECT_FALSE(platform::OpenLinkWithDesktop(url, milliseconds(3000), Opener("refuses", "exit 3")));
  EXPECT_FALSE(
      platform::OpenLinkWithDesktop(url, milliseconds(3000), (folder / "no-such-opener").string()));
  // A browser started in the opener's foreground keeps it running: the link was taken.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(platform::OpenLinkWithDesktop(url, milliseconds(200), Opener("stays", "sleep 2")));
  EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1500));
}

TEST_F(LinkOpenerTest, TheLinkIsOneArgumentAndNeverAnOption) {
  const std::string opener = Opener("takes", "exit 0");
  const std::string url = "http://127.0.0.1:9/?q=a b;touch '" + (folder / "ran").string() + "'";
  EXPECT_TRUE(platform::OpenLinkWithDesktop(url, milliseconds(3000), opener));
  EXPECT_EQ(Got(), url + "\n");
  EXPECT_FALSE(fs::exists(folder / "ran"));
  fs::remove(folder / "got");
  EXPECT_FALSE(platform::OpenLinkWithDesktop("--help", milliseconds(3000), opener));
  EXPECT_FALSE(platform::OpenLinkWithDesktop("", milliseconds(3000), opener));
  EXPECT_FALSE(fs::exists(folder / "got")) << "the opener never ran";
}

}  // namespace
