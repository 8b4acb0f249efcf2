/*
 * Lists the known trophies followed by three commands, and runs the entry that is picked. One
 * running index covers both parts: Update moves it and acts on it, Draw marks its row, and each
 * row registers a touch value built from it. Actions change the trophy store or the review flag
 * directly and report through a short message at the bottom.
 */
#include "framework/app/builtin/TrophyManagementForm.h"

#include <algorithm>

#include "framework/app/builtin/FormLook.h"
#include "framework/app/builtin/SteamInputManager.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/manager/Trophy.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/storage/files/Prefbox.h"

namespace pivra::morla::form {
namespace {

using ui::Canvas;
using ui::Graphics;
using ui::SteamInputManager;
using util::Trophy;

// Trophy numbers from 0 to 99 are tried when the list is built.
constexpr int TROPHY_NUMBERS = 100;
constexpr int LOG_FRAMES = 20;
constexpr int LEFT = 25;
constexpr int TOP = 10;
constexpr int COLUMN_W = 150;
constexpr int COLUMN_ROWS = 14;

}  // namespace

bool TrophyManagementForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", LABEL_BACK);
  // Without this, a second Init would list each trophy twice.
  trophyList_.Clear();
  for (int number = 0; number < TROPHY_NUMBERS; number++) {
    // Numbers without an id are left out, so a list position need not equal the trophy number. If
    // number 3 has no id, number 4 lands at position 3. This is why the other methods look the
    // number up by id.
    if (const String id = Trophy::GetAchievementId(number)) trophyList_.Add(id);
  }
  return true;
}

void TrophyManagementForm::Log(const String& text) {
  log_ = text;
  logTime_ = 0;
}

bool TrophyManagementForm::Update() {
  LibraryFormBase::Update();
  // The message goes away at the twentieth update after it was set; a new one restarts the count.
  if (log_ && ++logTime_ >= LOG_FRAMES) log_ = nullptr;

  const int trophies = trophyList_.Size();
  // With 40 trophies, indices 0 to 39 are trophies and 40 to 42 the commands. An empty list leaves
  // just the commands, from 0.
  StepOnKey(Canvas::KEY_UP, select_, -1, trophies + COMMAND_COUNT);
  StepOnKey(Canvas::KEY_DOWN, select_, 1, trophies + COMMAND_COUNT);
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    select_ < trophies ? Toggle(trophyList_[select_]) : RunCommand(select_ - trophies);
  } else if (IsPushBack()) {
    Pop();
  }
  return true;
}

void TrophyManagementForm::Toggle(const String& id) {
  const int number = Trophy::GetAchievementIndex(id);
  if (Trophy::IsUnlock(number)) {
    Trophy::Lock(number);
    Log("[" + id + "] をリセットしました");
  } else {
    Trophy::Unlock(number, true);
    Log("[" + id + "] をアンロックしました");
  }
}

void TrophyManagementForm::RunCommand(int command) {
  if (command == ALL_UNLOCK) {
    for (const String& id : trophyList_) Trophy::Unlock(Trophy::GetAchievementIndex(id), false);
    Log("全ての実績をアンロックしました");
  } else if (command == ALL_RESET) {
    Trophy::Clear();
    Log("全ての実績をリセットしました");
  } else {
    // Both the stored flag and its copy in memory have to go. With the key alone deleted, a copy
    // of 1 would keep the review button hidden until a restart.
    io::Prefbox::DeleteKey(SteamInputManager::PREF_STEAM_REVIEW);
    io::Prefbox::Save();
    SteamInputManager::steamThanksState_ = -1;
    Log("フラグをリセットしました");
  }
}

void TrophyManagementForm::Draw(Graphics& g) {
  constexpr FixedArray COMMAND_NAMES{"All Unlock", "All Reset", "Thanks Reset"};
  const look::Extent screen = look::ScreenExtent();
  const int width = ToInt(screen.width);
  look::DrawVeil(g, screen, look::DARK_VEIL);
  g.PushFont(8);
  Finally popFont([&] { g.PopFont(); });
  g.SetColor(Graphics::WHITE);

  int y = DrawTrophies(g, width);
  for (int command = 0; command < COMMAND_COUNT; command++, y += STEP) {
    // A rule is drawn above the first and the last command, which takes 6 more pixels. From y 100
    // the commands land at 106, 117 and 134.
    if (command != ALL_RESET) {
      g.FillRect(10, y + 2, width - 20, 1);
      y += 6;
    }
    DrawRow(g, trophyList_.Size() + command, COMMAND_NAMES[command], LEFT, y, width, 14);
  }
  if (log_) {
    g.DrawString(log_, width / 2, screen.height - 10,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, Graphics::YELLOW);
  }
}

int TrophyManagementForm::DrawTrophies(Graphics& g, int screenWidth) {
  // The widest id, but at least 80, sets the distance to the status text, so that the statuses
  // line up within a column.
  int idWidth = 80;
  for (const String& id : trophyList_) idWidth = std::max(idWidth, g.StringWidth(id));

  int x = LEFT, y = TOP, bottom = TOP;
  for (int i = 0; i < trophyList_.Size(); i++) {
    const String id = trophyList_[i];
    DrawRow(g, i, "No." + String::Of(i).PadLeft(2) + " " + id, x, y, screenWidth, 16);
    const bool unlocked = Trophy::IsUnlock(Trophy::GetAchievementIndex(id));
    g.DrawString(unlocked ? "[UNLOCK]" : "[------]", x + 20 + idWidth, y);

    y += STEP;
    // y jumps back to the top when a column is full, so the lowest point is tracked apart. An
    // empty list answers TOP.
    bottom = std::max(bottom, y);
    if (i > 0 && i % COLUMN_ROWS == 0) {
      x += COLUMN_W;
      y = TOP;
    }
  }
  return bottom;
}

void TrophyManagementForm::DrawRow(Graphics& g, int index, const String& text, int x, int y,
                                   int width, int height) {
  using surface::TouchOption;
  if (index == select_) g.DrawString("○", x - 15, y);
  g.DrawString(text, x, y);
  // The value carries the same index that select_ uses, commands included.
  AddTouch(ID_DLGCMD, x, y - 2, width, height, VALUE_SELECT + index,
           TouchOption::Create(TouchOption::FLAG_MARKER));
}

}  // namespace pivra::morla::form
