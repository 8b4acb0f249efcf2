// The back key and a web box: back in the page's history where the component has one, else the
// box closes. The desktop has no web-view component.
#include "framework/services/web/WebBox.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::ui::WebBox;

class Page final : public WebBox::Component {
 public:
  bool CanGoBack() override { return history > 0; }
  void GoBack() override { history--; }
  void SetVisibility(bool visible) override { shown = visible; }
  int history = 0;
  bool shown = true;
};

class WebBoxTest : public MachineTest {
 protected:
  ~WebBoxTest() override {
    WebBox::ComponentFactory = nullptr;
    WebBox::WebList.Clear();
  }
};

TEST_F(WebBoxTest, WithoutAComponentBackClosesTheBox) {
  for (const int flag : {0, WebBox::FLAG_OLD, WebBox::FLAG_GREE}) {
    const auto box = MakeRef<WebBox>(flag);
    EXPECT_EQ(box->Fullscreen, flag == 0) << flag;
    WebBox::WebList.Add({7, box});
    box->Back();
    EXPECT_TRUE(box->IsDispose()) << flag;
    box->Back();
    box->Dispose();
    EXPECT_TRUE(box->IsDispose());
  }
  EXPECT_EQ(WebBox::WebList.Size(), 2) << "only a component's box leaves the list";
}

TEST_F(WebBoxTest, AComponentGoesBackThroughItsHistoryFirst) {
  const auto page = MakeRef<Page>();
  page->history = 2;
  WebBox::ComponentFactory = [page] { return Ref<WebBox::Component>(page); };
  const auto box = MakeRef<WebBox>(WebBox::FLAG_GREE);
  ASSERT_TRUE(box->HasComponent());
  WebBox::WebList.Add({0, MakeRef<WebBox>(0)});
  WebBox::WebList.Add({0, box});
  for (int back = 0; back < 2; back++) box->Back();
  EXPECT_EQ(page->history, 0);
  EXPECT_FALSE(box->IsDispose());
  box->Back();
  EXPECT_TRUE(box->IsDispose());
  EXPECT_FALSE(page->shown) << "hidden as it goes";
  EXPECT_FALSE(box->HasComponent());
  ASSERT_EQ(WebBox::WebList.Size(), 1);
  EXPECT_FALSE(WebBox::WebList[0].second->IsGree());
}

}  // namespace
}  // namespace test
