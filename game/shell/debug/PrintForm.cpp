/*
 * Paints a diagnostic strip of boxed numbers, filled from left to right. Draw keeps a running x
 * that each enabled group moves on, so a disabled group leaves no gap. The counters go through
 * DrawCounter, and every number ends in DrawNum, which picks image digits or plain text. Init must
 * run first, since it sets the two pointers that drawing uses.
 */
#include "game/shell/debug/PrintForm.h"

#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JRuntime.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/shell/AppData.h"

namespace quilmar::form {

using main::AppData;
using pivra::common::cfg::Config;
using pivra::morla::ui::Graphics;

namespace {

constexpr int BAR_WIDTH = 240;
constexpr int BAR_HEIGHT = 20;
constexpr int SCREEN_AREA = 57600;  // a 240 x 240 screen, for the area percentages
constexpr int COLOR_COUNT = static_cast<int>(0xFF0000FFu);
constexpr int COLOR_AREA = static_cast<int>(0xFF00C800u);
constexpr int COLOR_CREATED = static_cast<int>(0xFFFF0000u);

}  // namespace

PrintForm::PrintForm() : MyFormBase(AppData::FORMID_PRINT) {}

bool PrintForm::Init() {
  apdat_ = AppData::GetInstance();
  runtime_ = java::lang::JRuntime::GetRuntime();
  return true;
}

void PrintForm::DrawNum(Graphics& g, int value, int x, int y, int w) {
  // Text is the fallback until the digit pack, its set table and set 0 are all there; the tests
  // run in that order so that none reads through a null.
  if (apdat_->resComNumber2_ && apdat_->resComNumber2_->seb && apdat_->resComNumber2_->seb[0]) {
    apdat_->DrawNumImage2(g, 0, value, x + w, y, 0,
                          Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
    return;
  }
  g.SetColor(AppData::COLOR_BLACK);
  g.DrawString(String::Of(value), static_cast<float>(x + w), static_cast<float>(y),
               Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
}

// Leaves x at the start of the next box, the width plus 4 further on: 75 with a width of 29
// becomes 108. A negative dotX draws no dot.
void PrintForm::DrawCounter(Graphics& g, int& x, int color, int width, int value, int dotX) {
  g.SetColor(color);
  g.DrawRect(static_cast<float>(x - 1), 3, static_cast<float>(width), 13);
  DrawNum(g, value, x, 10, width - 1);
  if (dotX >= 0) {
    g.SetColor(AppData::COLOR_BLACK);
    g.FillRect(static_cast<float>(x + dotX), 14, 1, 1);
  }
  x += width + 4;
}

void PrintForm::Draw(Graphics& g) {
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(0, 0, BAR_WIDTH, BAR_HEIGHT);
  int x = 2;
  if (Config::SHOW_FPS) {
    g.SetColor(AppData::COLOR_BLACK);
    g.DrawRect(1, 3, 22, 13);
    DrawNum(g, pivra::morla::form::FormManagerBase::GetInstance()->GetFps(), 2, 10, 21);
    x = 28;
  }
  if (Config::SHOW_MEM) {
    g.SetColor(AppData::COLOR_BLACK);
    g.DrawRect(static_cast<float>(x - 1), 3, 43, 13);
    const auto freeKb = static_cast<int>(runtime_->FreeMemory() / 1024);
    DrawNum(g, freeKb, x, 10, 42);
    x += 47;
  }
  if (Config::COUNT_ENABLE) {
    DrawCounter(g, x, COLOR_COUNT, 29, Config::drawImageCount, -1);
    // Multiplying first keeps the fraction: 28800 pixels give 50, where dividing first would give
    // 0. The dots stand 15 pixels left of the number's right edge in both widths, 35 - 20 and 49 -
    // 34.
    DrawCounter(g, x, COLOR_AREA, 36, Config::drawImageArea * 100 / SCREEN_AREA, 20);
    DrawCounter(g, x, COLOR_AREA, 36, Config::drawSourceImageArea * 100 / SCREEN_AREA, 20);
    DrawCounter(g, x, COLOR_CREATED, 50, Config::createImageArea * 100 / SCREEN_AREA, 34);
  }
  loop_++;
}

}  // namespace quilmar::form
