// The friend pages' drawing: each page, its panel and the drawing helpers of the pages.
#include <cstdlib>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/services/ConnectForm.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/friend/FriendFormParts.h"
#include "game/services/system/PivraText.h"
#include "slots/friend.h"

namespace quilmar::system::form {

using pivra::morla::io::Storage;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::ResourceManager;
using surface::GameView;
using namespace friend_page;

// ---- Drawing

void FriendForm::Draw(Graphics& g) {
  // The base form draws before the origin is moved. What follows is laid out in the coordinates of
  // a 240 by 240 page.
  MyFormBase::Draw(g);
  // Declared outside the try, so the origin goes back to 0, 0 even when a page throws, and
  // whatever is drawn next is not shifted.
  const PageOrigin origin(g);
  try {
    g.PushFont(FONT_SIZE);
    // Pops the font on every way out of the try block, exceptions included. A plain call after
    // DrawPage would be skipped by a throw and leave the font stack one deeper each time.
    Finally popFont([&] { g.PopFont(); });
    DrawPage(g);
  } catch (const Exception& e) {
    if (Config::PRINT) {
      Log::Info(e);
      Log::Println("type_" + String::Of(type_));
    }
  }
}

// False when there is no manager or no top form, since a null pointer never equals this.
// DrawButton, among others, asks it so that the finger disappears while another form lies above.
bool FriendForm::IsTop() const {
  const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
  return manager && manager->GetTopForm().get() == this;
}

void FriendForm::DrawPage(Graphics& g) {
  // A friend page opened over this one stands in its place.
  if (!IsTop()) {
    // Only another FriendForm hides this page. Under a form of a different class the page is still
    // drawn, but its buttons lose their finger because IsTop is false.
    const auto manager = pivra::morla::form::FormManagerBase::GetInstance();
    if (manager && dynamic_cast<FriendForm*>(manager->GetTopForm().get())) return;
  }
  // While th_ is set the connection display replaces the page, so the page adds none of its touch
  // areas in that frame.
  if (th_) {
    ConnectForm::DrawConnect(g);
    return;
  }
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_RENAME: return DrawNamePage(g);
    case TYPE_SEARCH: return DrawSearchPage(g);
    case TYPE_FRIEND_LIST: return DrawListPage(g);
    // The remaining types share one layout, which DrawMessagePage fills by type. A type it does
    // not list gets the panel and an empty box.
    default: return DrawMessagePage(g);
  }
}

// Centres the page in the game view: a view of 320 by 240 gives x = 40 and y = 0. A view smaller
// than the page gives a negative origin, so 200 wide starts at -20 and both sides are cut alike.
// Without a view, x and y keep their initial values.
FriendForm::PageOrigin::PageOrigin(Graphics& g) : g_(g) {
  if (const auto view = GameView::GetInstance()) {
    x = (view->GetGameWidth() - AREA) / 2;
    y = (view->GetGameHeight() - AREA) / 2;
  }
  g.SetOrigin(static_cast<float>(x), static_cast<float>(y));
}

// Sets 0, 0 and not the origin found on entry, so a PageOrigin must not be used inside drawing
// that relies on an origin of its own.
FriendForm::PageOrigin::~PageOrigin() { g_.SetOrigin(0, 0); }

// Two steps make the border. FillRect2 draws the outer line and fills the rest, then the gradient
// covers all but two pixels on each side, which leaves a light ring one pixel wide inside the
// outline.
void FriendForm::DrawPanel(Graphics& g, int x, int y, int w, int h) {
  FillRect2(g, x, y, w, h, Rgb(149, 149, 171), Rgb(204, 206, 241));
  DrawGradation(g, x + 2, y + 2, 0, 0, w - 4, h - 4, 1, 125, 255, 107, 220, 255);
}

void FriendForm::DrawPlate(Graphics& g, int x, int y, int w, int h, bool lit) {
  FillRectShadow(g, x, y, w, h, Rgb(92, 92, 120), Rgb(150, 150, 170),
                 lit ? Rgb(255, 236, 150) : Rgb(245, 245, 250));
}

// Draws the plate, its label and, when lit, the finger. A negative touchValue gives a button that
// is drawn but adds no touch area.
void FriendForm::DrawButton(Graphics& g, int x, int y, int w, int h, const String& label, bool lit,
                            int touchValue) {
  DrawPlate(g, x, y, w, h, lit);
  // Centres a line of FONT_SIZE in the height and lifts it by one pixel: for a height of 24 the
  // text starts at y + (24 - 12) / 2 - 1 = y + 5. The caller must therefore have the FONT_SIZE
  // font current.
  Center(g, label, x + w / 2, y + (h - FONT_SIZE) / 2 - 1, Rgb(70, 70, 70));
  if (touchValue >= 0) {
    GameView::AddTouch(g, GameView::ID_DLGSEL, x, y, w, h, touchValue,
                       TouchOption::Create()->Margin(2, 2, 2, 2));
  }
  if (lit && IsTop()) Finger(g, RESCOM_SEB_FINGER_L, x + w + 2, y + h / 2);
}

// The pointing finger stands right of the chosen button, so the pair leaves room for it between
// them: beside the first it would otherwise lie on the second's edge.
void FriendForm::DrawYesNo(Graphics& g, int y, const String& yes, const String& no) {
  // The touch value carries the same index that select_ uses, 0 for the left button and 1 for the
  // right. The left finger is placed at 36 + 68 + 2 = 106, and the right button begins at 136.
  DrawButton(g, 36, y, 68, 24, yes, select_ == 0, TOUCH_SELECT | 0);
  DrawButton(g, 136, y, 68, 24, no, select_ == 1, TOUCH_SELECT | 1);
}

// Serves both the first entry of a nickname and its later change; only the heading and the prompt
// differ. Choice 0 is the text box and choice 1 the OK button, in select_ as in the touch values.
void FriendForm::DrawNamePage(Graphics& g) {
  DrawPanel(g, 12, 60, 216, 128);
  if (type_ == TYPE_INPUT_NAME)
    Center(g, PivraText::LT("ゲームの前に"), 120, 64, Rgb(164, 168, 178));
  Center(g,
         type_ == TYPE_INPUT_NAME ? PivraText::LT("あなたのﾆｯｸﾈｰﾑを入力してね")
                                  : PivraText::LT("新しいﾆｯｸﾈｰﾑを入力してね"),
         120, 82, Rgb(207, 245, 255));
  FillRect2(g, 36, 107, 171, 24, Rgb(184, 184, 184), Rgb(255, 255, 255));
  // An empty name shows a hint instead. Shown strips the end mark of typed text, which would
  // otherwise appear in the box.
  Center(g, text_.IsNullOrEmpty() ? PivraText::LT("ここをクリック") : Shown(text_), 120, 113,
         Rgb(166, 167, 179));
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 107, 171, 24, TOUCH_SELECT | 0,
                     TouchOption::Create()->Margin(5, 5, 10, 10));
  // 207 is the box's right edge, 36 + 171, and 119 lies half its height below its top, 107 + 12.
  if (select_ == 0) Finger(g, RESCOM_SEB_FINGER_L, 207, 119);
  // The small font covers this one line. It has to be popped before DrawButton, which centres its
  // label by FONT_SIZE.
  g.PushFont(SMALL_FONT_SIZE);
  Center(g, PivraText::LT("※あとで変更できます※"), 120, 135, Rgb(207, 245, 255));
  g.PopFont();
  DrawButton(g, 84, 155, 72, 24, PivraText::LT("OK"), select_ == 1, TOUCH_SELECT | 1);
}

// Groups the characters in threes from the right. A comma goes before position i when the count of
// characters left divides by 3: "1234567" has 6 left at i = 1 and 3 left at i = 4, giving
// "1,234,567". A null id gives an empty string.
String FriendForm::FormatFriendId(const String& id) {
  try {
    const String text = id.OrEmpty();
    String out = "";
    for (int i = 0; i < text.Length(); i++) {
      // The test for i > 0 keeps "123456" from starting with a comma, as all 6 characters are left
      // at i = 0.
      if (i > 0 && (text.Length() - i) % 3 == 0) out = out + ",";
      out = out + String::Of(text[i]);
    }
    return out;
  } catch (const Exception& e) {
    // A failure costs only the id: the empty string lets the rest of the page be drawn, where a
    // throw would end the page in Draw.
    Log::Info("A friend's id could not be shown", e);
    return "";
  }
}

// The upper box shows the player's own id and the lower one the id to search for. Only the lower
// box and the button take part in select_, as 0 and 1.
void FriendForm::DrawSearchPage(Graphics& g) {
  DrawPanel(g, 12, 60, 216, 128);
  Center(g, PivraText::LT("あなたのIDはこちら(ｸﾘｯｸしてね)"), 120, 66, Rgb(207, 245, 255));
  FillRect2(g, 36, 85, 171, 24, Rgb(106, 106, 106), Rgb(152, 152, 152));
  Center(g, FormatFriendId(FriendData::GetFriendID()), 120, 90, COLOR_WHITE);
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 85, 171, 24, 65536001,
                     TouchOption::Create()->Margin(40, 40, 10, 10));
  Center(g, PivraText::LT("検索はこちら"), 120, 114, Rgb(207, 245, 255));
  FillRect2(g, 36, 131, 171, 24, Rgb(184, 184, 184), Rgb(255, 255, 255));
  Center(g, text_.IsNullOrEmpty() ? PivraText::LT("ここに入力") : text_, 120, 136,
         Rgb(166, 167, 179));
  GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 131, 171, 24, TOUCH_SELECT | 0,
                     TouchOption::Create()->Margin(5, 5, 20, 5));
  if (IsTop() && select_ == 0) Finger(g, RESCOM_SEB_FINGER_L, 207, 143);
  DrawButton(g, 84, 160, 72, 24, PivraText::LT("検索"), select_ == 1, TOUCH_SELECT | 1);
}

// Draws one page of rows and two buttons below them. A row holds the notice of waiting requests, a
// friend, or an invitation to look for one.
void FriendForm::DrawListPage(Graphics& g) {
  const int max = friendData_->FRIEND_MAX;
  // Rounds up, so a maximum of 5 gives 1 page and one of 6 gives 2. The 5 stands for the rows on a
  // page and has to agree with FRIEND_LIST_MAX, by which the rows are stepped.
  const int pages = (max + 4) / 5;
  DrawPanel(g, 12, LIST_PANEL_TOP, 216, LIST_PANEL_H);
  Center(g, PivraText::LT("フレンド一覧") + " " + String::Of(page_ + 1) + "/" + String::Of(pages),
         120, LIST_PANEL_TOP + 6, COLOR_WHITE);
  Center(g, PivraText::LT("あなたのID") + " " + FormatFriendId(FriendData::GetFriendID()), 120,
         LIST_PANEL_TOP + 20, Rgb(207, 245, 255));
  const int askers = AskersRow();
  for (int i = 0; i < FRIEND_LIST_MAX; i++) {
    // r counts through all pages and i only within this one. Friends are looked up by r, while
    // select_ and the touch value use i.
    const int r = page_ * FRIEND_LIST_MAX + i;
    const int y = LIST_TOP + i * ROW_HEIGHT;
    // On a last page that is not full, the places past the maximum get neither a plate nor a touch
    // area.
    if (r >= max) continue;
    const bool lit = select_ == i;
    DrawPlate(g, ROW_X, y, ROW_W, ROW_HEIGHT - 3, lit);
    GameView::AddTouch(g, GameView::ID_DLGSEL, ROW_X, y, ROW_W, ROW_HEIGHT - 3, TOUCH_SELECT | i,
                       nullptr);
    g.SetColor(Rgb(70, 70, 70));
    // The plate is ROW_HEIGHT - 3 = 22 high, which leaves a gap of 3 between rows and puts the
    // text at y + (22 - 12) / 2 - 1 = y + 4.
    const float ty = static_cast<float>(y + (ROW_HEIGHT - 3 - FONT_SIZE) / 2 - 1);
    // The row of the requests is tested first, so the notice wins over whatever FriendOnRow would
    // return for it.
    if (r == askers) {
      Center(g,
             PivraText::LT("<0>人から申請が届いています",
                           String::Of(friendData_->GetApplyList().Size())),
             120, static_cast<int>(ty), COLOR_RED);
    } else if (const auto other = FriendOnRow(r)) {
      g.DrawString(Shown(other->GetName()), ROW_X + 6.0f, ty);
      g.DrawString(PlayTime(other->GetMinute()), ROW_X + ROW_W - 6.0f, ty, Graphics::ANCHOR_RIGHT);
    } else {
      Center(g, PivraText::LT("フレンドを探す"), 120, static_cast<int>(ty), Rgb(110, 110, 130));
    }
    if (lit && IsTop()) Finger(g, RESCOM_SEB_FINGER_L, ROW_X + ROW_W + 2, y + ROW_HEIGHT / 2);
  }
  const int by = LIST_TOP + FRIEND_LIST_MAX * ROW_HEIGHT + 6;
  // Both buttons belong to row 5 of the selection and are told apart by select2_, 0 on the left
  // and 1 on the right. Their touch values have no second part, so they are numbered 5 and 6
  // instead.
  DrawButton(g, 24, by, 92, 26, PivraText::LT("フレンドとは"), select_ == 5 && select2_ == 0,
             TOUCH_SELECT | 5);
  DrawButton(g, 124, by, 92, 26, PivraText::LT("招待メール"), select_ == 5 && select2_ == 1,
             TOUCH_SELECT | 6);
}

// The pack's slots and the pages' names for them are one list.
static_assert(FriendForm::RESFRIEND_SEB_TRIAL == quilmar::RESFRIEND_SEB_TRIAL);
// A slot inserted or removed in one list alone shifts the numbers after it. These checks then stop
// the build, where the pages would otherwise draw the wrong sprite.
static_assert(FriendForm::RESFRIEND_SEB_JUMP_ASSIST00 == quilmar::RESFRIEND_SEB_JUMP_ASSIST00);
static_assert(FriendForm::RESFRIEND_SEB_TALK_ASSIST00R == quilmar::RESFRIEND_SEB_TALK_ASSIST00R);
static_assert(FriendForm::RESFRIEND_SEB_CLAP_ASSIST01D == quilmar::RESFRIEND_SEB_CLAP_ASSIST01D);
static_assert(FriendForm::RESFRIEND_SEB_GET == quilmar::RESFRIEND_SEB_GET);

namespace {
// A cheering bell stands on the town below the message panel, clear of the bars at the top and
// of the popularity at the right; it keeps each pose for some frames.
constexpr int CHEER_FEET_Y = 238;
// Dividing the counter by 8 and taking the remainder by 2 gives pose 0 for counts 0 to 7, pose 1
// for 8 to 15, then pose 0 again.
constexpr int CHEER_FRAMES = 8;
}  // namespace

// Draws nothing while the pack is not loaded, and does not try to load it as DrawNumImage does.
void FriendForm::DrawCheer(Graphics& g, int seb, int x) {
  if (!resFriend_) return;
  resFriend_->DrawSeb(g, static_cast<float>(x), static_cast<float>(CHEER_FEET_Y), seb,
                      loopCounter_ / CHEER_FRAMES % 2);
}

// Shows the ticket with its count on the left and the effect with its caption on the right. Later
// calls lie over earlier ones, so the number has to follow the ticket and the caption the effect.
void FriendForm::DrawBonusInHand(Graphics& g, int count) {
  if (!resFriend_) return;
  resFriend_->DrawSeb(g, 46, 168, RESFRIEND_SEB_TICKET);
  DrawNumImage(g, RESFRIEND_SEB_NUM_TICKET, count, 54, 168, 0,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  // The four pictures of the effect last 4 frames each and repeat after 16: frame_ = 9 gives 9 / 4
  // % 4 = 2.
  resFriend_->DrawSeb(g, 200, 168, RESFRIEND_SEB_EFFECT00, frame_ / 4 % 4);
  resFriend_->DrawSeb(g, 200, 168, RESFRIEND_SEB_GET);
}

// Two switches divide the work. The first handles the two types that have panels of their own and
// returns; the others share the panel drawn between the switches and differ in text, figures and
// buttons. friend_ may be null, in which case name and time are empty.
void FriendForm::DrawMessagePage(Graphics& g) {
  const String name = friend_ ? Shown(friend_->GetName()) : String("");
  // Builds a new layout on each call, 196 by 80 with the text centred both ways. Its top at 62
  // keeps it inside the box, which spans 56 to 148.
  auto lines = [&](const String& text, int top) {
    const auto layout = Layout(196, 80, text);
    layout->Draw(g, 22, static_cast<float>(top));
  };
  switch (type_) {
    case TYPE_ERROR_MSG:
      DrawPanel(g, 32, 70, 176, 100);
      // textLay_ is optional here: without it the page still shows its panel and text_.
      if (textLay_) textLay_->Draw(g, 50, 80);
      Center(g, text_.OrEmpty(), 120, 130, COLOR_WHITE);
      return;
    case TYPE_ABOUT_FRIEND:
      // The title takes the panel's first 15 rows, so that its letters keep clear of the box.
      DrawPanel(g, 12, 40, 216, 163);
      FillRect2(g, 16, 57, 208, 132, Rgb(184, 184, 184), Rgb(255, 255, 255));
      if (textLay_) textLay_->Draw(g, 18, 59);
      Center(g, PivraText::LT("フレンドとは"), 120, 42, COLOR_WHITE);
      return;
    default: break;
  }
  DrawPanel(g, 12, 50, 216, 140);
  FillRect2(g, 18, 56, 204, 92, Rgb(184, 184, 184), Rgb(255, 255, 255));
  const String time = friend_ ? PlayTime(friend_->GetMinute()) : String("");
  switch (type_) {
    case TYPE_APPLY:
      lines(PivraText::LT("<0>さん", name) + "<br>" + time + "<br><br>" +
                PivraText::LT("フレンド申請しますか?"),
            62);
      DrawYesNo(g, 156, PivraText::LT("はい"), PivraText::LT("いいえ"));
      return;
    case TYPE_APPLY_CONFIRM:
      DrawCheer(g, RESFRIEND_SEB_TALK_ASSIST00R, 44);
      lines(PivraText::LT("<0>さんに<br>フレンド申請しました。", name) + "<br><br>" +
                PivraText::LT("メールでも知らせますか?"),
            62);
      DrawYesNo(g, 156, PivraText::LT("メール"), PivraText::LT("閉じる"));
      return;
    case TYPE_APPROVE:
      lines(PivraText::LT("<0>さん", name) + "<br>" + time + "<br><br>" +
                PivraText::LT("フレンド申請が届いています。"),
            62);
      DrawYesNo(g, 156, PivraText::LT("承認"), PivraText::LT("拒否"));
      return;
    case TYPE_APPROVE2:
      // Two different sprites 52 pixels apart make a pair. Both stand below the panel, which ends
      // at 190.
      DrawCheer(g, RESFRIEND_SEB_CLAP_ASSIST00D, 44);
      DrawCheer(g, RESFRIEND_SEB_CLAP_ASSIST01D, 96);
      lines(PivraText::LT("<0>さんとフレンドになりました!", name), 62);
      // The button appears only once the opening frames have passed. It is the sole choice, so it
      // is drawn lit without asking select_.
      if (frame_ >= PLAY_BONUS_END_FRAME)
        DrawButton(g, 84, 156, 72, 24, PivraText::LT("OK"), true, TOUCH_SELECT);
      return;
    case TYPE_REFUSE:
      // One page asks two questions. Someone who is already a friend would be removed, anyone else
      // has only applied and would be turned down; a null friend_ also leads to the second
      // wording.
      lines(friend_ && friend_->GetState() == Friend::STATE_FRIEND
                ? PivraText::LT("<0>さんを<br>フレンドから外しますか?", name)
                : PivraText::LT("<0>さんの<br>申請を断りますか?", name),
            62);
      DrawYesNo(g, 156, PivraText::LT("はい"), PivraText::LT("いいえ"));
      return;
    case TYPE_REFUSE2:
      // Second question before a friend is removed; it also warns that play time will no longer be
      // counted.
      lines(PivraText::LT("本当に<0>さんを<br>フレンドから外しますか?", name) + "<br><br>" +
                PivraText::LT("外すとプレイ時間は<br>数えられなくなります。"),
            62);
      DrawYesNo(g, 156, PivraText::LT("外す"), PivraText::LT("やめる"));
      return;
    case TYPE_PLAY_BONUS1:
      DrawCheer(g, RESFRIEND_SEB_JUMP_ASSIST00, 44);
      // The offer shows the amount that friendData_ holds at the moment. The page that confirms
      // the receipt takes its amount from value1_ instead.
      lines(PivraText::LT("フレンドのプレイ時間ボーナス!") + "<br><br>" +
                PivraText::LT("ボーナス<0>を受け取りますか?",
                              String::Of(friendData_->GetPlayBonus())),
            62);
      if (frame_ >= PLAY_BONUS_END_FRAME)
        DrawYesNo(g, 156, PivraText::LT("受け取る"), PivraText::LT("あとで"));
      return;
    case TYPE_PLAY_BONUS2:
      lines(PivraText::LT("ボーナス<0>を受け取りました!", String::Of(value1_)), 62);
      DrawBonusInHand(g, value1_);
      if (frame_ >= PLAY_BONUS2_END_FRAME)
        DrawButton(g, 84, 156, 72, 24, PivraText::LT("OK"), true, TOUCH_SELECT);
      return;
    case TYPE_NEW_FRIEND_BONUS1:
      DrawCheer(g, RESFRIEND_SEB_JUMP_ASSIST01, 44);
      lines(
          PivraText::LT("新しいフレンドボーナス!") + "<br><br>" + PivraText::LT("受け取りますか?"),
          62);
      if (frame_ >= PLAY_BONUS_END_FRAME)
        DrawYesNo(g, 156, PivraText::LT("受け取る"), PivraText::LT("あとで"));
      return;
    case TYPE_NEW_FRIEND_BONUS2:
      // This bonus is a fixed figure of the service, so text and ticket both read
      // PLAY_NEW_FRIEND_BONUS and cannot differ.
      lines(PivraText::LT("<0>さんがフレンドになりました!", name) + "<br><br>" +
                PivraText::LT("ボーナス<0>を受け取りました!",
                              String::Of(friendData_->PLAY_NEW_FRIEND_BONUS)),
            62);
      DrawBonusInHand(g, friendData_->PLAY_NEW_FRIEND_BONUS);
      if (frame_ >= PLAY_BONUS2_END_FRAME)
        DrawButton(g, 84, 156, 72, 24, PivraText::LT("OK"), true, TOUCH_SELECT);
      return;
    default: return;
  }
}

// ---- Drawing helpers

void FriendForm::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
  g.SetColor(color);
  g.DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
}

// Draws a short stroke at every third column, so x1 = 0 and x2 = 10 gives strokes at 0, 3, 6 and
// 9. Each runs from y1 to y2, which makes dots only when the two are equal. Nothing is drawn
// unless x1 is less than x2.
void FriendForm::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
  g.SetColor(color);
  for (int x = x1; x < x2; x += 3) {
    g.DrawLine(static_cast<float>(x), static_cast<float>(y1), static_cast<float>(x + 1),
               static_cast<float>(y2));
  }
}

void FriendForm::DrawRect(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

// The inner frame starts one pixel in and is two smaller, so it stays one pixel inside the outer
// one on all four sides.
void FriendForm::DrawRect2(Graphics& g, int x, int y, int width, int height, int color1,
                           int color2) {
  DrawRect(g, x, y, width, height, color1);
  DrawRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void FriendForm::DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3) {
  DrawRect2(g, x, y, width, height, color1, color2);
  DrawRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void FriendForm::FillRect(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

// The outline gets the size less one, so that its far edges fall on the last column and row of the
// box. With x = 36 and width = 171 the box spans 36 to 206 and the fill 37 to 205.
void FriendForm::FillRect2(Graphics& g, int x, int y, int width, int height, int color1,
                           int color2) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  FillRect(g, x + 1, y + 1, width - 2, height - 2, color2);
}

// Each further outline starts one pixel in and loses two from its size: width - 1, then width - 3.
// The fill takes the remaining width - 4, so the three colours meet without a gap.
void FriendForm::FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
  FillRect(g, x + 2, y + 2, width - 4, height - 4, color3);
}

// Continues the pattern of FillRect3 by one ring. For a width of 20 the outlines get 19, 17 and
// 15, and the fill covers 14 columns from x + 3.
void FriendForm::FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3, int color4) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawRect(g, x + 1, y + 1, width - 3, height - 3, color2);
  DrawRect(g, x + 2, y + 2, width - 5, height - 5, color3);
  FillRect(g, x + 3, y + 3, width - 6, height - 6, color4);
}

// The second colour is drawn just inside the bottom and right edges only, which makes the plate
// look raised. The fill is width - 3 by height - 3 so that it stops short of those two lines and
// does not paint over them.
void FriendForm::FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1,
                                int color2, int color3) {
  DrawRect(g, x, y, width - 1, height - 1, color1);
  DrawLine(g, x + 1, y + height - 2, x + width - 2, y + height - 2, color2);
  DrawLine(g, x + width - 2, y + 1, x + width - 2, y + height - 2, color2);
  FillRect(g, x + 1, y + 1, width - 3, height - 3, color3);
}

// A band with an edge line above and below but none at the sides, so it can run across the full
// width of a page.
void FriendForm::DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
  FillRect(g, x, y, width, 1, color1);
  FillRect(g, x, y + height - 1, width, 1, color1);
  FillRect(g, x, y + 1, width, height - 2, color2);
}

// Mirrors its stripes about the middle: a height of 20 gives 5 rows of color1, 1 of color2, 8 of
// color3, then 1 and 5 again. At 5 rows or fewer nothing is drawn, and color3 needs more than 12
// because the stripes take that many.
void FriendForm::DrawBonusObi(Graphics& g, int x, int y, int width, int height, int color1,
                              int color2, int color3) {
  if (height <= 5) return;
  FillRect(g, x, y, width, 5, color1);
  FillRect(g, x, y + height - 5, width, 5, color1);
  if (height > 6) {
    FillRect(g, x, y + 5, width, 1, color2);
    FillRect(g, x, y + height - 6, width, 1, color2);
  }
  if (height > 12) FillRect(g, x, y + 6, width, height - 12, color3);
}

// Paints a vertical gradient in bands up to 4 pixels high, from the s colours at the top towards
// the d colours. sy moves the start into the gradient by one step for every 4 pixels.
void FriendForm::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h,
                               int sr, int sg, int sb, int dr, int dg, int db) {
  if (w < 1 || h < 1) return;
  // The extra step keeps the divisor above 0 for heights below 4. It also means the end colour is
  // approached but not reached: with h = 124 there are 32 steps and 31 bands, so red going from 1
  // to 107 ends near 100.
  const int steps = h / 4 + 1;
  const double stepR = static_cast<double>(dr - sr) / steps;
  const double stepG = static_cast<double>(dg - sg) / steps;
  const double stepB = static_cast<double>(db - sb) / steps;
  const int k = sy / 4;
  double r = sr + k * stepR, gr = sg + k * stepG, b = sb + k * stepB;
  auto clamp = [](double v) { return v < 0 ? 0.0 : (v > 255 ? 255.0 : v); };
  int y = dy;
  bool first = true;
  while (y < dy + h) {
    // Clamped before the conversion to a colour, since a start moved by sy can carry the sums past
    // 0 or 255.
    r = clamp(r);
    gr = clamp(gr);
    b = clamp(b);
    int band = 4;
    if (first && sy % 4 != 0) band = sy % 4;
    first = false;
    // Cuts the last band to the area: h = 51 makes twelve bands of 4 and one of 3.
    if (y + band > dy + h) band = dy + h - y;
    FillRect(
        g, dx, y, w, band,
        Graphics::GetColorOfRGB(static_cast<int>(r), static_cast<int>(gr), static_cast<int>(b)));
    y += band;
    r += stepR;
    gr += stepG;
    b += stepB;
  }
}

// Draws a number from a sprite whose frames 0 to 9 are the digits. The first frame's size is used
// for every character, so the digits need equal widths.
void FriendForm::DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding,
                              int anchor) {
  LoadResource();
  if (!resFriend_ || seb >= resFriend_->seb.Length() || !resFriend_->seb[seb]) return;
  const auto& set = *resFriend_->seb[seb];
  // Widened to 64 bits before the sign is dropped, because the lowest int has no positive
  // counterpart in 32 bits.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
  const String digits = String::Of(magnitude);
  const int d = digits.Length();
  const auto first = set.GetSprite(0, 0);
  const int cw = first.W(), ch = first.H();
  // Padding lies only between characters, hence the one taken off at the end. For -12 with cw = 8
  // and padding = 1 this is 9 * 3 - 1 = 26.
  const int total = (padding + cw) * (value < 0 ? d + 1 : d) - padding;
  // The anchor's bits move the start: 2 by half the width, 4 by the full width, 32 by half the
  // height and 64 by the full height. With none of them set, x and y are the top left corner.
  if (anchor & 2) x -= total / 2;
  if (anchor & 4) x -= total;
  if (anchor & 32) y -= ch / 2;
  if (anchor & 64) y -= ch;
  if (value < 0) {
    // Frame 45, the character code of the minus sign, is used if the sprite reaches that far.
    // Otherwise the sign is written as text in black over a white copy offset by one pixel.
    if (set.GetMaxFrame() > 45) {
      resFriend_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, 45);
    } else {
      g.SetColor(COLOR_WHITE);
      g.DrawString("-", x + 1.0f, y + 1.0f);
      g.SetColor(COLOR_BLACK);
      g.DrawString("-", static_cast<float>(x), static_cast<float>(y));
    }
    x += padding + cw;
  }
  for (int i = 0; i < d; i++) {
    resFriend_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb, digits[i] - u'0');
    x += padding + cw;
  }
}

// Draws the card of a suggested friend and returns its area as left, top, width and height: center
// = 120 and top = 30 give 45, 30, 150, 53. Null means that nothing was drawn, so callers must test
// for it before using the area.
Array<int> FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
  LoadResource();
  const auto data = FriendData::GetInstance();
  if (!resFriend_ || !data || !data->ExistRandomFriend()) return nullptr;
  const auto other = data->GetRandomFriend();
  g.SetRenderMode(1, 200, 55);
  DrawGradation(g, center - 74, top + 1, 0, 0, 148, 51, 99, 84, 149, 159, 128, 186);
  // Ends the mode used for the gradient, so that the outline, texts and sprites are not drawn with
  // it.
  g.SetRenderMode(0, 255, 0);
  DrawRect(g, center - 75, top, 148, 51, Rgb(92, 50, 104));
  Center(g, PivraText::LT("<0>さん", Shown(other->GetName())), center, top + 4, COLOR_WHITE);
  Center(g,
         PivraText::LT("ﾌﾟﾚｲ <0>時間<1>分", String::Of(other->GetMinute() / 60) + "\t" +
                                                String::Of(other->GetMinute() % 60)),
         center, top + 20, COLOR_WHITE);
  g.SetColor(Rgb(85, 50, 16));
  g.DrawStringBold(PivraText::LT("申請してみる"), static_cast<float>(center),
                   static_cast<float>(top + 37), Rgb(255, 246, 222), Graphics::ANCHOR_CENTER);
  resFriend_->DrawSeb(g, center - 71.0f, top + 50.0f, RESFRIEND_SEB_STUDENT, 2);
  resFriend_->DrawSeb(g, center + 54.0f, top + 50.0f, RESFRIEND_SEB_STUDENT, 1);
  resFriend_->DrawSeb(g, center - 33.0f, top - 11.0f, RESFRIEND_SEB_TRIAL, 0);
  drawRandomFriend_result[0] = center - 75;
  drawRandomFriend_result[1] = top;
  drawRandomFriend_result[2] = 150;
  drawRandomFriend_result[3] = 53;
  return drawRandomFriend_result;
}

// Loads the pack on first need and does nothing once it is there. A failure is not passed on, so
// callers have to test resFriend_ afterwards.
void FriendForm::LoadResource() {
  if (resFriend_) return;
  try {
    auto pack = MakeRef<ResourceManager>();
    pack->SetRecordNameBits(0);
    resFriend_ = pack;
    pack->Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, "friend.dat"), 3);
  } catch (const Exception& e) {
    // The next page tries again; the pages do not need the pack.
    if (Config::PRINT) Log::Info(e);
    // The member was set before Load ran, so it has to be cleared here. A pack that failed halfway
    // would otherwise pass the test at the top and never be loaded again.
    resFriend_ = nullptr;
  }
}

}  // namespace quilmar::system::form
