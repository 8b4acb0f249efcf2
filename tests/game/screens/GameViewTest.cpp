#include <gtest/gtest.h>

#include <map>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "game/screens/GameView.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/form/MyFormBase.h"
#include "game/subscreens/SubForm.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::surface::TouchComponent;
using pivra::morla::surface::TouchEvent;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using quilmar::form::FormManager;
using quilmar::surface::GameView;

// A form that remembers the touch values written into it and may refuse touch events.
class Board : public quilmar::form::MyFormBase {
 public:
  Board() : MyFormBase(99) {}
  bool OnTouchEvent(TouchEvent& e) override {
    seen.push_back(e.type);
    return accept;
  }
  int GetTouchValue(int type, int /*index*/) override { return values[type]; }
  void SetTouchValue(int type, int value) override { values[type] = value; }

  std::map<int, int> values;
  std::vector<int> seen;
  bool accept = true;
};

class GameViewTest : public test::MachineTest {
 protected:
  GameViewTest() {
    forms = FormManager::GetInstance();
    forms->Push(screen);
    view = GameView::GetInstance();
    view->SetSize(240, 240);
    view->SetScaleRatio(100);
    view->SetRegistTouch(true);
  }
  // The view and the stack are the program's own: the next test makes them anew.
  ~GameViewTest() override {
    GameView::ReleaseInstance();
    FormManager::ReleaseInstance();
  }

  Ref<TouchComponent> Region(int id, int value, Ref<TouchOption> option = nullptr) {
    const auto c = MakeRef<TouchComponent>();
    c->id = id, c->value = value, c->option = std::move(option);
    return c;
  }
  void Send(const Ref<TouchComponent>& c, int type, int dx = 0, int dy = 0) {
    TouchEvent e(type, c);
    e.dx = dx, e.dy = dy;
    view->OnTouchEvent(e);
  }
  // Lets frames of drawing pass, with no regions drawn.
  void Frames(int n) {
    pivra::morla::ui::Graphics g(pivra::morla::ui::Image::CreateImage(240, 240));
    for (int i = 0; i < n; i++) view->EndTouchRegist(g);
  }
  // The keys clicked since the last call.
  int Clicked() {
    const auto canvas = Canvas::GetInstance();
    canvas->DecideKeyState();
    int keys = 0;
    for (int bit = 0; bit < 31; bit++) {
      if (canvas->CheckKeyPulse(1 << bit)) keys |= 1 << bit;
    }
    canvas->DecideKeyState();  // the clicked keys are let go, as on the next frame
    return keys;
  }

  Ptr<FormManager> forms;
  Ref<Board> screen = MakeRef<Board>();
  Ref<GameView> view;
};

TEST_F(GameViewTest, TheTopFormSeesATouchFirstAndMayKeepItFromTheKind) {
  const auto row = Region(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 3);
  screen->accept = false;
  Send(row, TouchEvent::TYPE_ENTER);
  EXPECT_EQ(screen->seen, std::vector<int>{TouchEvent::TYPE_ENTER});
  EXPECT_EQ(screen->values.count(GameView::VALUE_SELECT), 0u);

  screen->accept = true;
  Send(row, TouchEvent::TYPE_ENTER);
  EXPECT_EQ(screen->values[GameView::VALUE_SELECT], 3);
}

TEST_F(GameViewTest, KindsWriteValuesOrPressKeys) {
  struct Case {
    int kind, value, event, key, type, written;
  };
  const Case cases[] = {
      // A key click without a value presses select; with a value it only writes.
      {GameView::ID_KEYCLICK, 0, TouchEvent::TYPE_CLICK, Canvas::KEY_SELECT, 0, 0},
      {GameView::ID_KEYCLICK, GameView::VALUE_SELECT | 3, TouchEvent::TYPE_CLICK, 0,
       GameView::VALUE_SELECT, 3},
      // The second kind of click presses the key of its id and writes nothing of a key word.
      {GameView::ID_KEYCLICK2, GameView::KEYID_RIGHT, TouchEvent::TYPE_CLICK, Canvas::KEY_RIGHT, 0,
       0},
      // A title menu item is chosen on entering and confirmed on lifting.
      {GameView::ID_TITLEMENU, 1, TouchEvent::TYPE_ENTER, 0, GameView::VALUE_SELMENU, 1},
      {GameView::ID_TITLEMENU, 1, TouchEvent::TYPE_UP, Canvas::KEY_SELECT, 0, 0},
      // Dialog buttons write their value and confirm.
      {GameView::ID_DLGCMD, GameView::VALUE_SELECT | 1, TouchEvent::TYPE_UP, Canvas::KEY_SELECT,
       GameView::VALUE_SELECT, 1},
      // Page touches write only.
      {GameView::ID_DLGPAGE, GameView::VALUE_PAGE | 2, TouchEvent::TYPE_UP, 0, GameView::VALUE_PAGE,
       2},
  };
  for (const Case& c : cases) {
    screen->values.clear();
    Clicked();
    Send(Region(c.kind, c.value), c.event);
    EXPECT_EQ(Clicked(), c.key) << "kind " << c.kind << " value " << c.value;
    if (c.type != 0) {
      EXPECT_EQ(screen->values[c.type], c.written) << "kind " << c.kind;
    }
  }
}

TEST_F(GameViewTest, AMarkerRowTakesOneTapToMarkAndASecondToConfirm) {
  const auto row = Region(GameView::ID_SLIST, GameView::VALUE_SELECT | 2,
                          TouchOption::Create(TouchOption::FLAG_MARKER));
  Clicked();
  Send(row, TouchEvent::TYPE_UP);
  EXPECT_EQ(screen->values[GameView::VALUE_SELECT], 2);
  EXPECT_TRUE(GameView::CheckMarker(row->GetKey()));
  EXPECT_EQ(Clicked(), 0);
  Send(row, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), Canvas::KEY_SELECT);
}

TEST_F(GameViewTest, AMarkerRowAlreadyChosenActsOnItsFirstTapButNotRightAfterAnother) {
  const auto marker = [] { return TouchOption::Create(TouchOption::FLAG_MARKER); };
  const auto first = Region(GameView::ID_SLIST, GameView::VALUE_SELECT | 0, marker());
  const auto second = Region(GameView::ID_SLIST, GameView::VALUE_SELECT | 1, marker());
  screen->values[GameView::VALUE_SELECT] = 0;  // the list opens with its first row chosen
  Frames(60);
  Clicked();
  // A press on the chosen row writes its value on entering; the lift still sees it as chosen.
  Send(first, TouchEvent::TYPE_ENTER);
  Send(first, TouchEvent::TYPE_DOWN);
  Send(first, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), Canvas::KEY_SELECT);

  // Another row is chosen and marked by its first tap, the chosen one left behind.
  Send(second, TouchEvent::TYPE_ENTER);
  Send(second, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), 0);
  EXPECT_EQ(screen->values[GameView::VALUE_SELECT], 1);
  EXPECT_TRUE(GameView::CheckMarker(second->GetKey()));
  Send(second, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), Canvas::KEY_SELECT);
  view->OnKeyDown(Canvas::KEY_SELECT);  // the click reaches the view, which lets the marker go

  // Right after a row acted, the row under a double click's second click is only marked,
  // chosen or not: a list that lost its acted row does not act on the next one.
  Send(second, TouchEvent::TYPE_ENTER);
  Send(second, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), 0);
  EXPECT_TRUE(GameView::CheckMarker(second->GetKey()));

  // A moment later the chosen row acts on one tap again.
  view->OnKeyDown(Canvas::KEY_SELECT);
  Frames(60);
  Send(second, TouchEvent::TYPE_ENTER);
  Send(second, TouchEvent::TYPE_UP);
  EXPECT_EQ(Clicked(), Canvas::KEY_SELECT);
}

TEST_F(GameViewTest, DraggingAGridsBarMovesTheSelectionByWholeLines) {
  // 10 lines of 3 items, 4 lines visible; the scroll and the selection are touch values.
  const auto bar = Region(GameView::ID_VSCROLLBAR_3LINE, GameView::VALUE_SCROLL,
                          TouchOption::Create(Array<int>{10, 4, GameView::VALUE_SELECT}));
  screen->values[GameView::VALUE_SELECT] = 1;
  Send(bar, TouchEvent::TYPE_GRID_DRAG, 0, 2);
  EXPECT_EQ(screen->values[GameView::VALUE_SCROLL], 2);
  EXPECT_EQ(screen->values[GameView::VALUE_SELECT], 7);

  // A plain list's bar dragged past the end stops at the last line and the last item.
  const auto list = Region(GameView::ID_VSCROLLBAR, GameView::VALUE_SCROLL,
                           TouchOption::Create(Array<int>{8, 5, GameView::VALUE_SELECT}));
  screen->values[GameView::VALUE_SCROLL] = 0;
  screen->values[GameView::VALUE_SELECT] = 6;
  Send(list, TouchEvent::TYPE_GRID_DRAG, 0, 40);
  EXPECT_EQ(screen->values[GameView::VALUE_SCROLL], 3);
  EXPECT_EQ(screen->values[GameView::VALUE_SELECT], 7);
}

TEST_F(GameViewTest, NeighbouringButtonsMeetHalfwayAndOtherKindsKeepTheirArea) {
  const auto left = GameView::AddTouch(GameView::ID_DLGCMD, 0, 0, 100, 50, 20, nullptr);
  const auto right = GameView::AddTouch(GameView::ID_DLGCMD, 1, 60, 100, 50, 20, nullptr);
  const auto key = GameView::AddTouch(GameView::ID_KEYCLICK, 2, 40, 90, 40, 40, nullptr);
  ASSERT_TRUE(left && right && key);
  // The buttons' wide margins overlap; each keeps the half of the gap on its side.
  EXPECT_EQ(left->x + left->width, 55);
  EXPECT_EQ(right->x, 55);
  EXPECT_EQ(right->x + right->width, 141);
  EXPECT_EQ(key->x, 40);
  EXPECT_EQ(key->width, 40);
}

TEST_F(GameViewTest, AMainMenuTouchWithoutAMainMenuBeneathChangesNothing) {
  GameView::AddTouch(GameView::ID_SUBMENU, 0, 0, 0, 40, 40, nullptr);
  const auto item = Region(GameView::ID_MAINMENU, GameView::VALUE_SELECT | 2);
  Clicked();
  Send(item, TouchEvent::TYPE_UP);
  Send(item, TouchEvent::TYPE_ENTER);
  EXPECT_EQ(forms->GetTopForm().get(), screen.get());
  EXPECT_EQ(screen->values.count(GameView::VALUE_SELECT), 0u);
  EXPECT_EQ(Clicked(), 0);
}

// The view lives on while the program lets its window stack or its canvas go and makes them anew
// (a test, a restart): a touch then goes to the top window of the stack that stands now, and a
// key it clicks reaches the canvas that stands now.
TEST_F(GameViewTest, ATouchReachesTheStackAndTheCanvasThatStandNow) {
  const auto row = Region(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 3);
  Send(row, TouchEvent::TYPE_ENTER);
  ASSERT_EQ(screen->values[GameView::VALUE_SELECT], 3);

  {
    FormManager later;
    const auto top = MakeRef<Board>();
    later.Push(top);
    Send(row, TouchEvent::TYPE_ENTER);
    EXPECT_EQ(top->seen, std::vector<int>{TouchEvent::TYPE_ENTER});
    EXPECT_EQ(screen->seen.size(), 1u) << "the touch went to a stack that no longer stands";
  }
  pivra::morla::form::FormManagerBase::instance_ = forms;  // the fixture's stack stands again

  Canvas::Shutdown();
  Clicked();
  Send(Region(GameView::ID_KEYCLICK, 0), TouchEvent::TYPE_CLICK);
  EXPECT_EQ(Clicked(), Canvas::KEY_SELECT);
}

}  // namespace
