// The manual (type 10): the help pages of the manual table one at a time; the last page is the
// credits, with six of the promotion's wrestlers standing in the ring.
#include "game/subscreens/system/Manual.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/ManualData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"

namespace quilmar::form {

using data::CharacterData;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::ui::TextLayout;
using surface::GameView;

namespace {

// Shows the help pages and the credits through two separate text paths. Opening the screen
// prepares textLay_ and a shuffled cast in ary1_; updates turn page_ with wrap-around and refill
// textLay_ for a help page, and drawing picks the credits, the English layout or textLay_. The
// English path leaves textLay_ aside and keeps its measured size and current layout in statics
// inside the drawing function, which outlive the screen.
constexpr int MANUAL_TEXTLAY_W = 174, MANUAL_TEXTLAY_H = 138;
constexpr int CREDITS_FIGURES = 6;
constexpr const char* CREDIT_LINE = "Quilmar Works";

// Gives 0 for a missing table, which SetPageText and the drawing test before they index a page.
int PageCount(const SubForm& f) {
  return f.apdat_->manualData_ ? f.apdat_->manualData_.Length() : 0;
}
bool IsLastPage(const SubForm& f) { return f.page_ == PageCount(f) - 1; }

// Referees and guests are kept out of the credits, both from the first choice and from the filling
// up.
bool IsCastRow(const CharacterData& row) {
  return !row.IsSpProc(CharacterData::SPPROCTYPE_REFEREE) && !row.Is_guestData();
}

// English pages are laid out afresh into a box of their own, every page at one size: the largest
// at which each help page fits whole, so that the letters keep their size from page to page. The
// box keeps as far off the frame's right side as the left.
constexpr float EN_TEXT_X = 26, EN_TEXT_Y = 78, EN_TEXT_W = 188, EN_TEXT_H = 125;
constexpr int EN_LINE_SPACE = 9;

}  // namespace

// Used for measuring as well as for drawing, so a size found to fit is drawn under the same box,
// spacing and scale. Flush comes last because it lays out the text with the settings made before
// it.
Ref<TextLayout> ManualPages::EnglishLayout(const String& text, int pixelSize, float scale) {
  const auto layout = MakeRef<TextLayout>(true, false);
  layout->SetGraphicsScale(scale);
  layout->SetSize(EN_TEXT_W, EN_TEXT_H);
  layout->SetColor(AppData::COLOR_BLACK);
  layout->SetLineSpace(EN_LINE_SPACE);
  layout->font_.SetSize(pixelSize, false);
  layout->SetText(text);
  layout->Flush();
  return layout;
}

// The size is carried from page to page and only shrinks, so the result suits the most demanding
// one. From 14, a first page needing 12 lowers it to 12, a second that would fit at 13 passes at
// 12, and a third needing 11 settles it at 11.
int ManualPages::EnglishFontSize(int largest, float scale) {
  const auto& pages = AppData::GetInstance()->manualData_;
  const int n = pages ? pages.Length() : 0;
  int size = largest;
  // The credits, the last page, hold no text.
  for (int i = 0; i + 1 < n; i++) {
    while (size > 1) {
      const auto layout = EnglishLayout(pages[i]->text_, size, scale);
      // A rendering size below the requested one means the layout had to shrink the text to fit
      // the box, so the next smaller size is tried. Size 1 is accepted untested, which ends the
      // loop.
      if (layout->GetRenderingFontSize() >= layout->GetRenderingRequestFontSize()) break;
      size--;
    }
  }
  return size;
}

namespace {

// Only sets the text; the callers flush the layout afterwards.
void SetPageText(SubForm& f) {
  if (PageCount(f) == 0) return;
  f.textLay_->SetText(f.apdat_->manualData_[Mod(f.page_, PageCount(f))]->text_);
}

void Init_type_manual(SubForm& f) {
  f.textLay_ = MakeRef<TextLayout>();
  f.textLay_->SetSize(MANUAL_TEXTLAY_W, MANUAL_TEXTLAY_H);
  f.textLay_->SetFontSize(10);
  f.textLay_->SetLineSpace(9);
  f.textLay_->SetColor(AppData::COLOR_BLACK);
  SetPageText(f);
  f.textLay_->Flush();
  Vector<Ptr<CharacterData>> cast;
  const auto& rows = f.apdat_->characterData_;
  // Rows with a state other than 0 all go in first, even beyond six, so that the shuffle also
  // decides which of them are seen.
  for (int i = 0; i < rows.Length(); i++) {
    if (IsCastRow(*rows[i]) && rows[i]->state_ != 0) cast.AddElement(rows[i]);
  }
  // Filled up from the table's order; a table with fewer such rows leaves the page with fewer.
  for (int i = 0; cast.Size() < CREDITS_FIGURES && i < rows.Length(); i++) {
    if (IsCastRow(*rows[i]) && !cast.Contains(rows[i])) cast.AddElement(rows[i]);
  }
  // Shuffles the whole list by swapping each place with a random one. The credits draw the first
  // six, so a larger cast varies from one opening to the next, while a cast of six or fewer only
  // changes places.
  for (int i = 0; i < cast.Size(); i++) {
    const int j = game::GameUtil::Random(cast.Size());
    const auto swap = cast.ElementAt(i);
    cast.SetElementAt(cast.ElementAt(j), i);
    cast.SetElementAt(swap, j);
  }
  f.ary1_ = cast;
}

void Update_type_manual(SubForm& f) {
  const int n = PageCount(f);
  const int before = f.page_;
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    // Wraps at both ends: with 12 pages, right from page_ 11 leads to 0, and left from 0 leads to
    // 11.
    f.page_ = Mod(f.page_ + 1, n);
  } else if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    f.page_ = Mod(f.page_ + n - 1, n);
  }
  // The credits do not use textLay_, so it keeps the former page's text until a help page is
  // reached again.
  if (f.page_ != before && !IsLastPage(f)) {
    SetPageText(f);
    f.textLay_->Flush();
  }
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU, KeyBits::KEY_SELECT)) f.Pop();
}

void DrawCredits(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  g.DrawImage(hub.resEvent_->img[RESEVENT_IMG_EVENT_RING03], 30, 83);
  // The element type has to match the vector that Init_type_manual stored in ary1_.
  const auto cast = f.ary1_.As<Ptr<CharacterData>>();
  for (int i = 0; i < cast.Size() && i < CREDITS_FIGURES; i++) {
    // Two groups of three: x is 52, 72 and 92 for the first, 148, 168 and 188 for the second. The
    // groups also differ in the value passed after the id, 1 or 2.
    const int group = i / 3, k = i % 3;
    f.udat_->Draw_subWindowChara_newVer(
        g, 52 + 96 * group + 20 * k, 151, data::ActionData::data_stance, true, 0, f.frame_,
        cast.ElementAt(i)->id_, group == 0 ? 1 : 2, 0, 0, true, -1, false, false, false);
  }
  SubForm::DrawString_colorAndFontSizeLimit(g, cfg::MyConfig::Get_appliName(), 120, 170,
                                            AppData::COLOR_BLACK, 12, Graphics::ANCHOR_CENTER, 180,
                                            7);
  SubForm::DrawString_colorAndFontSize(g, CREDIT_LINE, 120, 186, AppData::COLOR_BLUE, 10,
                                       Graphics::ANCHOR_CENTER);
}

void Draw_type_manual(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int n = PageCount(f);
  // page_ counts from 0, the title from 1. The tab separates the values for the two markers.
  hub.Draw_window_wrestling(
      g, 208, 182, SubForm::LT("遊び方 <0>/<1>", String::Of(f.page_ + 1) + "\t" + String::Of(n)),
      21, 0);
  hub.Draw_box(g, 21, 52, 198, 154);
  f.Draw_titleBarArrow_new(g, 208, 182, 0, 0);
  if (n > 0) {
    const auto& page = *hub.manualData_[Mod(f.page_, n)];
    g.FillRect(22, 53, 196, 20, Graphics::GetColorOfRGB(139, 139, 139));
    SubForm::DrawString_colorAndFontSizeLimit(g, page.title_, 120, 58, AppData::COLOR_WHITE, 10,
                                              Graphics::ANCHOR_CENTER, 174, 7);
    if (IsLastPage(f)) {
      DrawCredits(f, g);
    } else if (SubForm::En()) {
      const int largest = g.GetFont().AsDrawn(nullptr).GetPixelSize();
      const float scale = g.TextScaleRatio();
      // Measured and laid out again only when the window's scale, the letters or the page change.
      static int measuredLargest = -1, size = -1;
      static float measuredScale = -1;
      static Ref<TextLayout> shown;
      if (largest != measuredLargest || scale != measuredScale) {
        // The layout is dropped too, since it was built for the old size and scale and its
        // unchanged text would otherwise keep it in use.
        measuredLargest = largest, measuredScale = scale, shown = nullptr;
        size = ManualPages::EnglishFontSize(largest, scale);
      }
      if (!shown || shown->GetText() != page.text_)
        shown = ManualPages::EnglishLayout(page.text_, size, scale);
      shown->Draw(g, EN_TEXT_X, EN_TEXT_Y);
    } else {
      // Ruled lines under the text, 19 pixels apart: the font size of 10 plus the line space of 9
      // set in Init_type_manual. A change to either there has to be matched here.
      for (int k = 0; k < 6; k++) {
        g.FillRect(26, 91 + 19 * k, 189, 1, Graphics::GetColorOfRGB(222, 222, 222));
      }
      f.textLay_->Draw(g, 32, 77);
    }
  }
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace

namespace subform {

// The order is opening, drawing, updating, as ScreenOps takes them.
extern const ScreenOps kManual{Init_type_manual, Draw_type_manual, Update_type_manual};

}  // namespace subform

}  // namespace quilmar::form
