// The news window (type 12): a page of the promotion's newspaper with its headline and the
// article in pages of six lines.
#include "game/subscreens/messages/News.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::StringUtil;

namespace {

// The article's box: width, and height in Japanese (2 less in other languages).
constexpr FixedArray<int, 2> NEWS_TEXT_SIZE{161, 107};
// MakeNews lays the whole article out once in textLay_ and counts its pages; drawing then shows
// one page by scrolling that layout, and the update changes nothing but page_ until the window
// closes. The line space counts in the height of the layout between lines but not after the last
// one, which is why the page count adds it once more.
constexpr int NEWS_LINES = News::NEWS_LINES, NEWS_LINE_SPACE = 6;
constexpr const char* NEWS_START_NAME = "リング通信";

void Draw_type_news(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const auto paper = hub.resWrestlingCom_->img[RESWRESTLINGCOM_IMG_NEWSPAPER];
  const int w = paper->GetWidth(), h = paper->GetHeight();
  AppData::Window_drawn(g, 120 - w / 2, 120 - h / 2, w, h);
  g.DrawImage(paper, 120 - w / 2, 120 - h / 2);
  if (f.pagesNum_ > 1) f.Draw_titleBarArrow_new(g, w, h, 1, -5);
  // page_ counts from 0 and the reader from 1, so the first of three pages reads 1/3. The three
  // values travel as one string, separated by tabs.
  const String line =
      SubForm::LT("<0> <1>/<2>", SubForm::LT(NEWS_START_NAME) + "\t" + String::Of(f.page_ + 1) +
                                     "\t" + String::Of(f.pagesNum_));
  SubForm::DrawString_colorAndFontSizeLimit(g, line, 120, 41, AppData::COLOR_BLUE, 10,
                                            Graphics::ANCHOR_CENTER, 160, 7);
  // The headline starts at size 14 and may shrink to 7 to fit 142 pixels. Half of what it lost is
  // added to y to keep it level: size 10 is drawn at 63 instead of 61.
  const int size = SubForm::Get_strFitLen_fontSize(g, f.name_, 14, 142, 7);
  SubForm::DrawString2_shadow(g, f.name_, 120, 61 + (14 - size) / 2,
                              Graphics::GetColorOfRGB(255, 248, 58),
                              Graphics::GetColorOfRGB(7, 0, 2), size, Graphics::ANCHOR_CENTER);
  // The size pushed here must be taken back after the article, or later text would be drawn at 10.
  SubForm::PushFontSize(g, 10);
  // The third argument is the scroll offset: with a line step of 16, the second page starts 1 * 6
  // * 16 = 96 pixels down.
  f.textLay_->Draw(g, 40, AppData::IsSC() ? 88 : 89,
                   f.page_ * NEWS_LINES * f.textLay_->GetLineStep());
  SubForm::BackFontSize(g);
  SubForm::Draw_btmCursor(g, w / 2 + 100, h + 16, f.frame_);
  surface::GameView::AddTouch(surface::GameView::ID_DLGCMD,
                              TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void Update_type_news(SubForm& f) {
  // Must be at least 1, which MakeNews ensures, because the arrow keys divide by it.
  const int n = f.pagesNum_;
  // Each key turns a page its own way, so the two held together leave the page as it is.
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) f.page_ = Mod(f.page_ + n - 1, n);
  // The arrows wrap around: on the last of three pages, right gives (2 + 3 + 1) mod 3 = 0.
  if (f.canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) f.page_ = Mod(f.page_ + n + 1, n);
  if (SelectPulse(f)) {
    // Select reads forward and doesn't wrap: on the last page it closes the window, so repeated
    // presses lead through the article and out.
    f.page_ += 1;
    if (f.page_ >= n) f.Pop();
    return;
  }
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) f.Pop();
}

}  // namespace

Ref<SubForm> News::MakeNews(int id, const String& arg) {
  const auto hub = AppData::GetInstance();
  const String places =
      arg ? arg : game::UserData::GetInstance()->Get_userOrganizationName(true, true);
  auto f = MakeRef<SubForm>();
  f->y_ = f->x_ = 0;
  f->type_ = SubForm::TYPE_NEWS;
  f->select_ = 0;
  // id indexes the texts and the titles alike, so the two lists must run in step. Only the article
  // has its places filled; the title is taken as it stands.
  f->text_ = StringUtil::Replace(hub->newsTexts_[id], places);
  f->name_ = hub->newsTitles_[id];
  f->textLay_ = MakeRef<TextLayout>(false, true);
  f->textLay_->SetSize(
      static_cast<float>(NEWS_TEXT_SIZE[0]),
      static_cast<float>(SubForm::Jp() ? NEWS_TEXT_SIZE[1] : NEWS_TEXT_SIZE[1] - 2));
  f->textLay_->SetColor(AppData::COLOR_BLACK);
  f->textLay_->SetLineSpace(NEWS_LINE_SPACE);
  // Size and line space are set before the text, and the measures below are taken after Flush,
  // since the height depends on all of them.
  f->textLay_->SetText(f->text_);
  f->textLay_->Flush();
  f->page_ = 0;
  const int step = f->textLay_->GetLineStep();
  // Each line but the last is followed by the line space, so one more is added before dividing.
  // Eight lines with a step of 16 measure 122, and (122 + 6) / 16 gives 8, which rounds up to two
  // pages of six.
  const int lines = Div(f->textLay_->GetHeight() + NEWS_LINE_SPACE, step);
  // An empty article still has its one page, which the keys turn over without dividing by 0.
  f->pagesNum_ = std::max(Div(lines + NEWS_LINES - 1, NEWS_LINES), 1);
  return f;
}

namespace subform {

// There is no init step, so a window of this type has to come from MakeNews: drawing uses textLay_
// and the update divides by pagesNum_.
extern const ScreenOps kNews{nullptr, Draw_type_news, Update_type_news};

}  // namespace subform

}  // namespace quilmar::form
