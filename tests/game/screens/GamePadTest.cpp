#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "framework/app/canvas/Canvas.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "tests/support/BareCanvas.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::main::AppData;
using quilmar::surface::GamePad;

TEST(GamePadBattery, AFullBatteryShowsTheLastStepAndOnlyChargingShowsThePlug) {
  struct Case {
    int level;
    bool charging;
    int texture;
  };
  const Case cases[] = {
      {0, false, GamePad::TEX_BATTERY0},        {50, false, GamePad::TEX_BATTERY0 + 7},
      {99, false, GamePad::TEX_BATTERY13},      {100, false, GamePad::TEX_BATTERY13},
      {100, true, GamePad::TEX_BATTERY_CHARGE}, {3, true, GamePad::TEX_BATTERY_CHARGE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GamePad::GetBatteryTexture(c.level, c.charging), c.texture)
        << c.level << (c.charging ? " charging" : "");
  }
  // A computer on mains power alone reports itself charging: it gets no gauge.
  EXPECT_EQ(GamePad::GetBatteryTexture(100, true, false), -1);
}

// The pieces as a text: digits and ':' in drawing order from the left.
std::string Shown(int hour, int minute) {
  const auto pieces = GamePad::GetWatchPieces(hour, minute);
  std::vector<GamePad::WatchPiece> sorted;
  for (int i = 0; i < pieces.Size(); i++) sorted.push_back(pieces[i]);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.dx < b.dx; });
  std::string text;
  for (const auto& piece : sorted) {
    if (piece.texture == GamePad::TEX_COLON) {
      text += ':';
    } else if (piece.texture >= GamePad::TEX_0 && piece.texture < GamePad::TEX_0 + 10) {
      text += static_cast<char>('0' + piece.texture - GamePad::TEX_0);
    } else {
      text += '?';  // AM, PM or anything else
    }
  }
  return text;
}

TEST(GamePadWatch, TheClockShowsTheHourOfTheDayAtEveryHour) {
  EXPECT_EQ(Shown(9, 5), "9:05");
  EXPECT_EQ(Shown(0, 0), "0:00");
  EXPECT_EQ(Shown(11, 59), "11:59");
  EXPECT_EQ(Shown(12, 30), "12:30");
  EXPECT_EQ(Shown(13, 1), "13:01");
  EXPECT_EQ(Shown(23, 59), "23:59");
}

// While a menu is open the clock stands straight on the town's picture, over the pale mat and wood
// as over the sky: every white pixel of its digits and colon is ringed by dark ones inside its
// piece, so that the figures read on any ground.
class GamePadArtTest : public test::MachineTest {
 protected:
  GamePadArtTest() {
    AppData::SetInstance(MakeRef<AppData>());
    AppData::OpenStores();
  }
  ~GamePadArtTest() override { AppData::SetInstance(nullptr); }
};

TEST_F(GamePadArtTest, TheClocksFiguresCarryADarkOutline) {
  pivra::morla::util::JarInflater archive(
      pivra::morla::io::Storage::Read(pivra::morla::io::Storage::MEDIA_RESOURCE, 0, "system.dat"));
  const Ref<pivra::morla::ui::Image> sheet =
      pivra::morla::ui::Image::Load(archive.GetData("battery.png"), -1, -1);
  archive.Close();
  ASSERT_TRUE(sheet);
  const auto opaque = [](int argb) { return (argb >> 24 & 0xff) == 0xff; };
  const auto light = [&](int argb) {
    return opaque(argb) && (argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff) > 600;
  };
  for (int piece = GamePad::TEX_0; piece <= GamePad::TEX_COLON; piece++) {
    const auto t = GamePad::Texture(piece);
    const int w = t[GamePad::T_W], h = t[GamePad::T_H];
    const Array<int> pixels = sheet->GetARGBPixels(t[GamePad::T_U], t[GamePad::T_V], w, h);
    int white = 0, bare = 0;
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) {
        if (!light(pixels[y * w + x])) continue;
        white++;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || !opaque(pixels[ny * w + nx])) bare++;
        }
      }
    }
    EXPECT_GT(white, 0) << "piece " << piece;
    EXPECT_EQ(bare, 0) << "piece " << piece << ": sides of white pixels with nothing beside them";
  }
}

// The small soft keys of a narrow landscape window, on real pixels.
class GamePadSideViewTest : public test::GlTest {
 protected:
  GamePadSideViewTest() : GlTest(320, 240) {
    AppData::SetInstance(MakeRef<AppData>());
    AppData::OpenStores();
    const auto view = quilmar::surface::GameView::GetInstance();
    view->SetSize(320, 240);
    view->SetScaleRatio(100);
    pad_ = GamePad::GetInstance();
    pivra::morla::util::JarInflater archive(pivra::morla::io::Storage::Read(
        pivra::morla::io::Storage::MEDIA_RESOURCE, 0, "system.dat"));
    pad_->Load(archive);
    archive.Close();
    pad_->SetMode(GamePad::MODE_OVERLAP);
    pivra::morla::ui::Canvas::GetInstance()->SetSoftLabel("Site", "");
  }

  // The pixels of the left third of the key whose green stands well above their red: the logo.
  int LogoPixels() {
    pivra::morla::ui::Graphics g;
    g.Init(nullptr);
    g.SetClip(0, 0, 320, 240);
    g.BeginGLRender(false);
    EXPECT_TRUE(pad_->DrawSoftLabel(&g, 3, 240 - 39, GamePad::ID_WEB, 0, true));
    g.EndGLRender(true);
    const platform::Bitmap screen = Screen();
    int logo = 0;
    for (int y = 200; y < 240; y++) {
      for (int x = 0; x < 30; x++) {
        const auto c = screen.At(x, y);
        if (c.g > c.r + 40) logo++;
      }
    }
    return logo;
  }

  // Draws a corner key into the foot of a 320 x 240 view, as the pad does each frame.
  void DrawCornerKey(int id, bool labelled) {
    test::DrawOnBareCanvas(320, 240, [&](pivra::morla::ui::Graphics& g) {
      pad_->AddTouch(&g, id == GamePad::ID_SOFT1 ? 3 : 246, 240 - 39, id, 0, labelled);
    });
  }

  // The pixels that a corner key changes in the foot, drawn in the pad's mode with its label set or
  // empty.
  int KeyPixels(int mode, int id, bool labelled) {
    pad_->SetMode(mode);
    const String label = labelled ? String("Back") : String("");
    pivra::morla::ui::Canvas::GetInstance()->SetSoftLabel(label, label);
    const platform::Bitmap before = Screen();
    DrawCornerKey(id, labelled);
    const platform::Bitmap after = Screen();
    int changed = 0;
    for (int y = 150; y < 240; y++) {
      for (int x = 0; x < 320; x++) {
        const auto a = before.At(x, y), b = after.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) changed++;
      }
    }
    return changed;
  }

  // The pad and the view are the program's own: the next test, which may start a game, makes
  // them anew with its canvas and forms.
  ~GamePadSideViewTest() override {
    GamePad::ReleaseInstance();
    quilmar::surface::GameView::ReleaseInstance();
    quilmar::form::FormManager::ReleaseInstance();
    AppData::SetInstance(nullptr);
  }

  Ref<GamePad> pad_;
};

// A corner key without a label shows no empty plate, in the small side view and under the view:
// nothing on it would say what it is for.
TEST_F(GamePadSideViewTest, ACornerKeyWithoutALabelIsNotShown) {
  for (const int mode : {GamePad::MODE_OVERLAP, GamePad::MODE_PLAIN}) {
    for (const int id : {GamePad::ID_SOFT1, GamePad::ID_SOFT2}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", key " << id);
      EXPECT_GT(KeyPixels(mode, id, true), 100);
      EXPECT_EQ(KeyPixels(mode, id, false), 0);
    }
  }
}

// With the keyboard in use each soft key's plate names the key that presses it, under the view and
// in the small side view: Esc where it says back, M where it opens the menu.
TEST_F(GamePadSideViewTest, ASoftKeysPlateNamesItsKeyWhileTheKeyboardIsInUse) {
  using pivra::morla::ui::Canvas;
  const auto canvas = Canvas::GetInstance();
  AppData::Regist_keyboardSoftLabels(*canvas);
  const auto labels = AppData::softLabels_;
  struct Case {
    String left, right;
    int id;
    const char* key;
  };
  const Case cases[] = {
      {labels[AppData::SOFT_SAVE], labels[AppData::SOFT_MENU], GamePad::ID_SOFT1, "L Shift"},
      {labels[AppData::SOFT_SAVE], labels[AppData::SOFT_MENU], GamePad::ID_SOFT2, "M"},
      {labels[AppData::SOFT_ROTATE], labels[AppData::SOFT_MODORU], GamePad::ID_SOFT2, "Esc"},
      {labels[AppData::SOFT_MODORU], labels[AppData::SOFT_MENU], GamePad::ID_SOFT1, "Esc"},
  };
  const auto drawn = [&](int mode, const Case& c) {
    pad_->SetMode(mode);
    canvas->SetSoftLabel(c.left, c.right);
    canvas->UpdateSoftLabel();
    test::DrawnTexts texts;
    pivra::morla::ui::Graphics g;
    g.Init(nullptr);
    g.SetClip(0, 0, 320, 240);
    g.BeginGLRender(false);
    pad_->AddTouch(&g, c.id == GamePad::ID_SOFT1 ? 3 : 246, 240 - 39, c.id, 0, true);
    g.EndGLRender(true);
    return texts.areas;
  };
  for (const int mode : {GamePad::MODE_OVERLAP, GamePad::MODE_PLAIN}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << c.key);
      canvas->SetCurrentInputDevice(Canvas::InputDevices::Keyboard);
      canvas->DecideKeyState();
      const auto shown = drawn(mode, c);
      ASSERT_TRUE(shown.count(c.key));
      ASSERT_EQ(shown.size(), 2u) << "the label and the key's name";
      const auto label =
          std::ranges::find_if(shown, [&](const auto& t) { return t.first != c.key; });
      // The name stands under the label, both on the plate.
      EXPECT_GT(shown.at(c.key).top, label->second.top);
      // A player on the mouse sees the label alone.
      canvas->SetCurrentInputDevice(Canvas::InputDevices::Mouse);
      canvas->DecideKeyState();
      EXPECT_FALSE(drawn(mode, c).count(c.key));
    }
  }
}

// The question whether to quit is asked over the town's last picture and takes every key: the
// picture drawn for it keeps the plates' labels and names no key, which would not press them.
TEST_F(GamePadSideViewTest, UnderTheQuitQuestionThePlatesNameNoKey) {
  using pivra::morla::ui::Canvas;
  const auto canvas = Canvas::GetInstance();
  AppData::Regist_keyboardSoftLabels(*canvas);
  const auto labels = AppData::softLabels_;
  canvas->SetSoftLabel(labels[AppData::SOFT_SAVE], labels[AppData::SOFT_MENU]);
  canvas->UpdateSoftLabel();
  canvas->SetCurrentInputDevice(Canvas::InputDevices::Keyboard);
  canvas->DecideKeyState();
  const auto drawn = [&](int id) {
    test::DrawnTexts texts;
    DrawCornerKey(id, true);
    return texts.areas;
  };
  const auto forms = quilmar::form::FormManager::GetInstance();
  Finally release([] { quilmar::form::FormManager::ReleaseInstance(); });
  EXPECT_TRUE(drawn(GamePad::ID_SOFT1).count("L Shift"));
  forms->ShowTerminationDialog();
  for (const int mode : {GamePad::MODE_OVERLAP, GamePad::MODE_PLAIN}) {
    pad_->SetMode(mode);
    for (const int id : {GamePad::ID_SOFT1, GamePad::ID_SOFT2}) {
      const auto shown = drawn(id);
      EXPECT_EQ(shown.size(), 1u) << "mode " << mode << ", key " << id << ": the label alone";
      EXPECT_FALSE(shown.count("L Shift") || shown.count("M")) << "mode " << mode;
    }
  }
}

TEST_F(GamePadSideViewTest, TheSiteKeyShowsItsLogoBesideTheLabel) {
  ASSERT_GT(pad_->GetSideViewRatio(), 0);
  EXPECT_GT(LogoPixels(), 10);
}

}  // namespace
