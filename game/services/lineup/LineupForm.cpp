// The other-games page of the start.
#include "game/services/lineup/LineupForm.h"

#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/sprites/Sprite.h"
#include "framework/resources/text/Font.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/services/lineup/MyLineup.h"
#include "game/services/system/PivraText.h"
#include "game/services/system/WebPage.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"

namespace quilmar::system::form {

using main::AppData;
using pivra::morla::io::Storage;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Font;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::Sprite;
using pivra::morla::ui::TextLayout;
using quilmar::surface::GameView;

namespace {

constexpr int PAGE_W = 240;
constexpr int STRIP_TOUCH_H = 77;
// In frames counted by Update: the first lines show from frame 10, and each further step comes 10
// frames later.
constexpr int REVEAL_FROM = 10, REVEAL_STEP = 10;

}  // namespace

// There are n + 1 positions: 0 to n - 1 are entries and n is the title-screen command. Adding n
// goes back one modulo n + 1 without a negative operand: with n = 1, up from 0 gives 1 and up from
// 1 gives 0.
int LineupForm::StepSelect(int select, int n, bool up) {
  return up ? (select + n) % (n + 1) : (select + 1) % (n + 1);
}

// Clip heights in pixels, not line counts. The last is 58 in both cases, the height Draw gives the
// layout, so the final step shows the whole box.
Array<int> LineupForm::RevealSteps(int height) {
  if (height >= 37 && height <= 46) return Array<int>{29, 58};
  return Array<int>{19, 38, 58};
}

Array<int> LineupForm::DrawCommand(Graphics& g, const String& text, int x, int y, int anchor,
                                   bool active, int margin) {
  return apdat_->DrawCommand(g, text, x, y, anchor, active, margin);
}

// The upper 16 bits choose the owner of the value; for other owners the base class gets the type
// with its lower half cleared.
int LineupForm::GetTouchValue(int type, int index) {
  if ((type >> 16) == TOUCH_SELECT) return select_;
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void LineupForm::SetTouchValue(int type, int value) {
  if ((type >> 16) == TOUCH_SELECT) {
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

bool LineupForm::Init() {
  MyFormBase::Init();
  const Bytes layout = Storage::Read(Storage::MEDIA_RESOURCE, 0, LAYOUT_FILE);
  resLineupLayout = MakeRef<ResourceManager>();
  resLineupLayout->SetRecordNameBits(0);
  // A null layout leaves the manager without sprites, and Draw then goes without the strip.
  if (layout) resLineupLayout->Load(layout);
  linups = system::lineup::MyLineup::GetInstance()->GetShowableLineups();
  // The entries must be fetched first, since the count is taken from them. The selection begins at
  // index n, the title-screen command, so confirming without moving leaves the page instead of
  // opening an address.
  select_ = GetEntryCount();
  apdat_->SaveSystem();
  canvas_->SetSoftLabel(AppData::softLabels_[configData[0][0]],
                        AppData::softLabels_[configData[0][1]]);
  return true;
}

bool LineupForm::Update() {
  MyFormBase::Update();
  // Wraps to 1, as adding to INT32_MAX would overflow a signed int.
  frame = frame == INT32_MAX ? 1 : frame + 1;
  const int n = GetEntryCount();
  // Draw sets this once the text is fully revealed; until then the keys do nothing.
  if (push) {
    if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) {
      select_ = StepSelect(select_, n, true);
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) {
      select_ = StepSelect(select_, n, false);
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (select_ >= n) {
        Pop();
      } else {
        OpenWebPage(linups[select_]->GetURL());
      }
    }
  }
  if (formMan_) formMan_->DrawAllForms();
  canvas_->SetSoftLabel(AppData::softLabels_[configData[0][0]],
                        AppData::softLabels_[configData[0][1]]);
  return true;
}

void LineupForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (GetEntryCount() == 0) return;
  Font::PushLocalizeSetting(false);
  Finally popLocalize([] { Font::PopLocalizeSetting(); });
  const int w = canvas_->GetWidth();
  const int h = canvas_->GetHeight();
  const int a = (w - PAGE_W) / 2;
  Sprite strip;
  if (resLineupLayout && resLineupLayout->seb && resLineupLayout->seb.Length() > 0 &&
      resLineupLayout->seb[0]) {
    strip = resLineupLayout->seb[0]->GetSprite(0, 0);
  }
  // The layout also holds without a strip: s is then 0. With h = 240 and s = 77, dy is (240 - 77 -
  // 30) / 2 = 66.
  const int s = strip ? strip[Sprite::SP_H] : 0;
  const int dy = (h - s - 30) / 2;
  const int n = GetEntryCount();
  const auto entry = linups[0];

  g.SetColor(Graphics::WHITE);
  g.DrawString(PivraText::LT("オススメアプリ情報"), static_cast<float>(a + 120),
               static_cast<float>(dy - 31), Graphics::ANCHOR_CENTER);
  if (strip) {
    g.DrawScaledImage(resLineupLayout->GetImage(strip[Sprite::SP_TEX_ID]), 0,
                      static_cast<float>(dy), static_cast<float>(w), static_cast<float>(s),
                      static_cast<float>(strip[Sprite::SP_U]),
                      static_cast<float>(strip[Sprite::SP_V]),
                      static_cast<float>(strip[Sprite::SP_W]), static_cast<float>(s));
  }
  if (entry->GetImage()) {
    g.DrawImage(entry->GetImage(), static_cast<float>(a + 5), static_cast<float>(dy + 9));
  }
  if (push && select_ < n) {
    g.SetColor(255, 187, 76);
    g.FillRect(static_cast<float>(a + 73), static_cast<float>(dy + 8), 160, 61);
  }
  // Built on the first draw and kept. The reveal steps depend on the laid-out height, so they are
  // taken after the text is set.
  if (!lay) {
    lay = MakeRef<TextLayout>();
    lay->SetSize(160, 58);
    lay->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    lay->SetColor(Graphics::GetColorOfRGB(255, 255, 254));
    lay->SetLineSpace(8);
    lay->SetText(entry->GetExplain().OrEmpty());
    clip = RevealSteps(lay->GetHeight());
  }
  if (frame >= REVEAL_FROM) {
    // With heights 19, 38 and 58, frames 10 to 19 show 19 pixels, 20 to 29 show 38 and later ones
    // 58; min keeps the index on the last height. At frame 40 step is 3, past the list, and input
    // opens.
    const int step = (frame - REVEAL_FROM) / REVEAL_STEP;
    const int height = clip[std::min(step, clip.Length() - 1)];
    g.PushClip(0, static_cast<float>(dy + 10), static_cast<float>(w), static_cast<float>(height));
    lay->Draw(g, static_cast<float>(a + 73), static_cast<float>(dy + 10));
    g.PopClip();
    if (step >= clip.Length()) push = true;
  }
  // Neither the touch regions nor the command exist before the reveal ends, matching the key check
  // in Update.
  if (!push) return;
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, dy, w, STRIP_TOUCH_H, TOUCH_SELECT << 16);
  g.SetColor(79, 79, 79);
  g.FillRect(static_cast<float>(a + 49), static_cast<float>(dy + 109), 148, 37);
  g.SetColor(217, 237, 255);
  g.FillRect(static_cast<float>(a + 50), static_cast<float>(dy + 110), 146, 1);
  g.SetColor(108, 167, 255);
  g.FillRect(static_cast<float>(a + 50), static_cast<float>(dy + 111), 146, 34);
  g.SetColor(255, 255, 254);
  const Array<int> rect = DrawCommand(g, PivraText::LT("タイトル画面へ"), a + 120, dy + 123,
                                      Graphics::ANCHOR_CENTER, select_ == n, 5);
  // The lower 16 bits hold the index to select: 0 for the strip above, n for this command, so one
  // entry gives 0x20001.
  GameView::AddTouch(g, GameView::ID_DLGCMD, rect[0], rect[1], rect[2], rect[3],
                     (TOUCH_SELECT << 16) | n,
                     TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

bool LineupForm::Finish() {
  MyFormBase::Finish();
  // The manager is static and would outlive the page if it were not released here.
  if (resLineupLayout) resLineupLayout->Dispose();
  resLineupLayout = nullptr;
  system::lineup::MyLineup::GetInstance()->UnloadImage();
  return true;
}

}  // namespace quilmar::system::form

namespace quilmar::system::lineup {

Ref<pivra::morla::form::FormBase> MyLineup::CreateForm(int type) {
  return MakeRef<form::LineupForm>(type);
}

}  // namespace quilmar::system::lineup
