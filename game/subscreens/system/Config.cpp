// The settings (type 9): six player settings with their options and an explanation line. A
// change applies at once; leaving writes the system save.
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "slots/zorvik_com.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::Log;
using surface::GameView;

namespace {

constexpr int CONFIG_MASK = 0, CONFIG_QUALITY = 1, CONFIG_SPEED = 2, CONFIG_ORIENTATION = 3,
              CONFIG_BGM = 4, CONFIG_SE = 5, CONFIG_MAX = 6;
const FixedArray<const char*, CONFIG_MAX> CONFIG_NAMES{"ﾏｽｸ表示",  "画面演出", "スピード",
                                                       "画面回転", "BGM",      "効果音"};
constexpr FixedArray<int, CONFIG_MAX> CONFIG_VALUES{
    GameView::VALUE_CONFIG_MASK, GameView::VALUE_QUALITY,    GameView::VALUE_GAMESPEED,
    GameView::VALUE_ORIENTATION, GameView::VALUE_BGM_VOLUME, GameView::VALUE_SE_VOLUME};
constexpr FixedArray<int, CONFIG_MAX> CONFIG_VALUE_MAX{2, 2, 2, 2, 6, 6};
// The options left to right; the speed shows fast first, so its option is the inverse of its value.
const FixedArray<FixedArray<const char*, 2>, 4> CONFIG_VALUE_NAMES{
    {{{"ON", "OFF"}}, {{"高", "低"}}, {{"高速", "普通"}}, {{"自動", "固定"}}}};
constexpr FixedArray<bool, CONFIG_MAX> CONFIG_VALUE_REVERSE{false, false, true,
                                                            false, false, false};
const FixedArray<const char*, CONFIG_MAX> CONFIG_EXPLAIN{
    "装備したマスクを表示します",
    "低くすると一部の演出や表示がカットされ速度が改善します",
    "ゲームの動作速度を変更します<br><co=FFD00C>ｹﾞｰﾑをｸﾘｱすると変更できます</co>",
    "本体の向きに合わせて画面を回転するか設定します",
    "ゲーム中のボリュームを設定します",
    "ゲーム中のボリュームを設定します"};
constexpr const char* CONFIG_EXPLAIN_SPEED_OPEN =
    "ゲームの動作速度を変更します<br>ゲームの全体の速度が高速になります";
constexpr int WORKI_CONFIG_OLDVALUE = 0;

// The settings shown, in order. A screen that cannot turn with its device has no rotation row;
// its stored value is kept as it is.
Vector<int> Rows(SubForm& f) {
  Vector<int> rows;
  for (int setting = 0; setting < CONFIG_MAX; setting++) {
    if (setting != CONFIG_ORIENTATION || f.app_->CanTurn()) rows.Add(setting);
  }
  return rows;
}

bool SpeedLocked(SubForm& f, int setting) {
  return setting == CONFIG_SPEED && !f.apdat_->Is_openHighSpeed();
}

// The option shown for a value: the inverse for the speed, and "固定" for any fixed orientation.
int OptionOf(int setting, int value) {
  if (setting == CONFIG_ORIENTATION) return value == -1 ? 0 : 1;
  return CONFIG_VALUE_REVERSE[setting] ? Mod(value + 1, 2) : value;
}

void Init_type_config(SubForm& f) { f.workI_ = Array<int>(1); }

void Update_type_config(SubForm& f) {
  const Vector<int> rows = Rows(f);
  const int count = rows.Size();
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    f.select_ = Mod(f.select_ + count - 1, count);
  } else if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ = Mod(f.select_ + 1, count);
  }
  f.select_ = std::clamp(f.select_, 0, count - 1);
  const int setting = rows[f.select_];
  const int stored = f.GetTouchValue(CONFIG_VALUES[setting], 0);
  int v = stored;
  if (!SpeedLocked(f, setting)) {
    const bool left = f.canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT);
    const bool right = f.canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT);
    if (setting == CONFIG_ORIENTATION) {
      if (left || right) v = v == -1 ? f.app_->GetOrientation() : -1;
    } else {
      const int max = CONFIG_VALUE_MAX[setting];
      if (left) v = Mod(v + max - 1, max);
      if (right) v = Mod(v + 1, max);
    }
  }
  // Compared with the setting's own value, so a change made in the frame in which the row changed
  // (a tap on another row's option) is never lost.
  if (v != stored) {
    f.SetTouchValue(CONFIG_VALUES[setting], v);
    if (setting == CONFIG_QUALITY) GameForm::Set_allDraw(2);
  }
  f.workI_[WORKI_CONFIG_OLDVALUE] = v;
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    try {
      f.apdat_->WriteSystem();
    } catch (const Exception& error) {
      if (cfg::MyConfig::PRINT) Log::Error("SubForm: the settings could not be saved", error);
    }
    f.Pop();
  }
}

// A touch on a row's options or buttons also chooses that row, so that the cursor and the
// explanation follow the setting that was changed.
Ref<pivra::morla::surface::TouchOption> ChoosesRow(int row) {
  return pivra::morla::surface::TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT + row);
}

void DrawOptions(SubForm& f, Graphics& g, int setting, int row, int y) {
  const int max = CONFIG_VALUE_MAX[setting];
  const int w = 116 / max - 1;
  const int current = OptionOf(setting, f.GetTouchValue(CONFIG_VALUES[setting], 0));
  for (int k = 0; k < max; k++) {
    const int x = 91 + 57 * k;
    const bool on = k == current;
    g.FillRect(x, y - 3, w, 14, on ? Graphics::GetColorOfRGB(255, 252, 0) : AppData::COLOR_WHITE);
    g.DrawRect(x, y - 3, w, 14,
               on ? Graphics::GetColorOfRGB(239, 174, 0) : Graphics::GetColorOfRGB(139, 139, 139));
    String name = CONFIG_VALUE_NAMES[setting][k];
    if (AppData::IsSC() && setting == CONFIG_MASK) name = k == 0 ? "簡体字_ON" : "簡体字_OFF";
    SubForm::DrawString_colorAndFontSizeLimit(
        g, SubForm::LT(name), x + w / 2, y - 1,
        on ? AppData::COLOR_BLACK : Graphics::GetColorOfRGB(117, 117, 117), 10,
        Graphics::ANCHOR_CENTER, 52, 7);
    const bool fast = setting == CONFIG_SPEED && k == 0;
    if (fast && SpeedLocked(f, setting)) {
      g.DrawImage(f.apdat_->resZorvikCom_->img[RESZORVIKCOM_IMG_KEYLOCK00], x, y - 3);
      // The locked box cannot be chosen, but a touch on it still chooses its row, so that the
      // row's help says when it opens.
      GameView::AddTouch(g, GameView::ID_KEYDOWN, x, y - 3, w, 14, GameView::VALUE_SELECT + row);
      continue;
    }
    // The option's value in the low half: "自動" is -1, "固定" the orientation shown now.
    int value = CONFIG_VALUE_REVERSE[setting] ? Mod(k + 1, 2) : k;
    if (setting == CONFIG_ORIENTATION) value = k == 0 ? -1 : f.app_->GetOrientation();
    GameView::AddTouch(g, GameView::ID_KEYDOWN, x, y - 3, w, 14,
                       CONFIG_VALUES[setting] + (value & 0xFFFF), ChoosesRow(row));
  }
}

void DrawVolume(SubForm& f, Graphics& g, int setting, int row, int y) {
  const int value = f.GetTouchValue(CONFIG_VALUES[setting], 0);
  const int max = CONFIG_VALUE_MAX[setting];
  // The volume is a plain count, written as the option names are: in the gold digits of prices
  // its 0 read as the coin after a price.
  SubForm::DrawString_colorAndFontSize(g, String::Of(value), AppData::IsSC() ? 78 : 74, y,
                                       AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT);
  // Each button steps its own row's volume, so a click on the music's minus never changes another
  // row; they stop at silence and at the loudest.
  GameView::AddTouch(g, GameView::ID_MINUS, 84, y - 8, 31, 30,
                     CONFIG_VALUES[setting] + std::max(value - 1, 0), ChoosesRow(row));
  GameView::AddTouch(g, GameView::ID_PLUS, 181, y - 8, 31, 30,
                     CONFIG_VALUES[setting] + std::min(value + 1, max - 1), ChoosesRow(row));
  // Dragged across the five marks: a cell for each volume over their 62 pixels.
  const auto cells =
      pivra::morla::surface::TouchOption::Drag(117 + g.GetOriginX(), y - 4 + g.GetOriginY(), 62, 22,
                                               CONFIG_VALUE_MAX[setting], 1)
          ->ExtendValues(GameView::VALUE_SELECT + row);
  GameView::AddTouch(g, GameView::ID_TRACKBAR, 114, y - 4, 69, 22, CONFIG_VALUES[setting], cells);
  for (int k = 0; k < 5; k++) {
    g.FillRect(
        117 + 13 * k, y, 10, 8,
        k < value ? Graphics::GetColorOfRGB(255, 208, 12) : Graphics::GetColorOfRGB(199, 199, 199));
  }
}

void Draw_type_config(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const Vector<int> rows = Rows(f);
  const int count = rows.Size();
  const int windowH = count == 6 ? 200 : 178;
  // A shorter window stands lower on the centred screen, and its box gives up the missing rows.
  const int top = (200 - windowH) / 2;
  const int missing = 22 * (CONFIG_MAX - count);
  hub.Draw_window_wrestling(g, 208, windowH, SubForm::LT("設定"), 21, 0);
  hub.Draw_box(g, 21, top + 43, 198, 139 - missing);
  g.FillRect(23, top + 45, 57, 135 - missing, Graphics::GetColorOfRGB(219, 219, 219));
  const int chosen = std::clamp(f.select_, 0, count - 1);
  // The settings' names share one size, the one at which each fits its room: a volume's name keeps
  // clear of its figure, which ends at x 74.
  const auto room = [](int setting) { return setting < CONFIG_BGM ? 50 : 33; };
  int nameSize = 10;
  for (int i = 0; i < count; i++) {
    nameSize = std::min(nameSize, SubForm::Get_strFitLen_fontSize(
                                      g, SubForm::LT(CONFIG_NAMES[rows[i]]), 10, room(rows[i]), 7));
  }
  for (int i = 0; i < count; i++) {
    const int setting = rows[i];
    const int y = top + 51 + 22 * i;
    if (i == chosen) g.FillRect(25, y - 4, 42, 20, AppData::COLOR_SELECTRECT);
    SubForm::DrawString_colorAndFittedSize(
        g, SubForm::LT(CONFIG_NAMES[setting]), AppData::IsSC() ? 27 : 29, y,
        Graphics::GetColorOfRGB(0, 6, 255), 10, nameSize, Graphics::ANCHOR_LEFT);
    GameView::AddTouch(g, GameView::ID_KEYDOWN, -120, y - 4, 198, 24, GameView::VALUE_SELECT + i);
    if (setting < CONFIG_BGM) {
      DrawOptions(f, g, setting, i, y);
    } else {
      DrawVolume(f, g, setting, i, y);
    }
  }
  const int setting = rows[chosen];
  String explain =
      SubForm::LT(setting == CONFIG_SPEED && hub.Is_ending() ? CONFIG_EXPLAIN_SPEED_OPEN
                                                             : CONFIG_EXPLAIN[setting]);
  // The speed's help is two sentences on two lines in every language: run into one line, they
  // read as one and shrink far below the other rows' help. Each line is laid out on its own, 3
  // pixels below the one before, where the two touched; both still fit the 31 pixels below the
  // box.
  constexpr int LINE_H = 11, LINE_GAP = 3;
  SubForm::PushFontSize(g, LINE_H);
  const Array<String> lines = explain.Split("<br>");
  for (int i = 0; i < lines.Length(); i++) {
    pivra::morla::ui::TextLayout::Draw(g, lines[i], 29,
                                       top + 187 - missing + i * (LINE_H + LINE_GAP), 183, LINE_H,
                                       AppData::COLOR_WHITE, 0, Graphics::ANCHOR_LEFT, false);
  }
  SubForm::BackFontSize(g);
}

}  // namespace

namespace subform {

extern const ScreenOps kConfig{Init_type_config, Draw_type_config, Update_type_config};

}  // namespace subform

}  // namespace quilmar::form
