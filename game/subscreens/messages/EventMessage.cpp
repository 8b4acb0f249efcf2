// The event message window (type 8): an illustrated card with the outcome of a story event,
// confetti or rain over three figures, a jingle and the text revealed by a downward wipe. Also the
// full-screen event background that many windows draw first.
#include "game/subscreens/messages/EventMessage.h"

#include "Columns.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/town/GameUtil.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using game::GameUtil;
using main::AppData;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::StringUtil;

namespace {

// An entry's kind steers the whole window: MakeEvent parses it from the text, KindOf reads it back
// for the page shown, the update picks the jingle by it, and the drawing picks the picture, the
// confetti or rain and the figures. frame_ is the shared clock of the jingle, the wipe and the
// cursor, and a select press moves it to the next mark until none is left and the window closes.
// The numbers also index JINGLE_OF_KIND, so the two change together.
constexpr int EVENTTYPE_HAPPY = 0, EVENTTYPE_SAD = 1, EVENTTYPE_RANKUP = 2;
// Frames of the event window: the wipe starts, the wipe ends, the cursor shows.
constexpr FixedArray<int, 3> EVENTMSG_ANIME{5, 45, 55};
// The happy figures stand, then hop in each 25-frame cycle.
constexpr FixedArray<int, 3> EVENT_GLAD_ANIME{10, 24, 25};
// The hop fills frames 10 to 24 of the cycle, so its 14 frames must follow any change to
// EVENT_GLAD_ANIME.
constexpr int EVENT_GLAD_H = 3, EVENT_GLAD_TIME = 14;
constexpr FixedArray<int, 3> FIGURE_X{65, 120, 175};
constexpr int RESSOUND_SND_JINGLE_GLAD = 192, RESSOUND_SND_JINGLE_SAD = 194,
              RESSOUND_SND_JINGLE03_RANK_UP = 52;
// Ordered by kind. A kind beyond the end plays nothing, because the update checks the length
// before it indexes.
constexpr FixedArray<int, 3> JINGLE_OF_KIND{RESSOUND_SND_JINGLE_GLAD, RESSOUND_SND_JINGLE_SAD,
                                            RESSOUND_SND_JINGLE03_RANK_UP};
constexpr FixedArray<int, 4> EVENT_BACKMINI_CLIPDATA{4, 4, 60, 60};

int ViewWidth() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameWidth() : 240;
}
int ViewHeight() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}

// The kind of the entry shown; a window without entries shows kind 0 and no text.
int KindOf(const SubForm& f) {
  // page_ is compared with the length first, so a page past the last entry also falls back to the
  // happy kind.
  return f.eventIds_ && f.page_ < f.eventIds_.Length() ? f.eventIds_[f.page_] : EVENTTYPE_HAPPY;
}

// A rank-up shares the happy picture and confetti and differs in its jingle.
bool IsHappy(int kind) { return kind == EVENTTYPE_HAPPY || kind == EVENTTYPE_RANKUP; }

void DrawRain(SubForm& f, Graphics& g, const Ptr<pivra::morla::ui::Image>& rain, int y0, int ph,
              int updateCnt) {
  const int rw = rain->GetWidth(), rh = rain->GetHeight();
  // A height of 0 would keep the loops below from ever ending, as y would not move.
  if (rw <= 0 || rh <= 0) return;
  // The rain falls two picture heights in 40 frames. A whole number of heights makes the jump back
  // to 0 invisible.
  const int s = GameUtil::RateConvert(Mod(updateCnt, 40), 0, 40, 0, 2 * rh, true);
  // Starts one tile low, then steps up to the first row at or above y0, so no gap opens at the
  // top. With rh 80 and updateCnt 10, s is 40 and y goes from y0 + 120 through y0 + 40 to y0 - 40.
  int y = y0 + s + rh;
  while (y > y0) y -= rh;
  for (; y < y0 + ph; y += rh) {
    g.DrawImage(rain, 30, y);
    g.DrawImage(rain, 30 + rw, y);
  }
  (void)f;
}

void Draw_type_eventMessage(SubForm& f, Graphics& g);
void Update_type_eventMessage(SubForm& f);

}  // namespace

// eventId is the kind of the entry, not its position in the list. The layers go from back to
// front: picture, confetti or rain, figures, then the front picture, so the order of the calls
// decides what covers what.
void SubForm::Draw_type_eventMessage_anime(Graphics& g, int eventId, int updateCnt, int ay) {
  auto& pack = *apdat_->resEvent_;
  const int y0 = ay + 48;
  const bool happy = IsHappy(eventId);
  const auto back = pack.img[happy ? RESEVENT_IMG_EVENT_HAPPY01 : RESEVENT_IMG_EVENT_SAD01];
  const int pw = back->GetWidth(), ph = back->GetHeight();
  g.DrawImage(back, 30, y0);
  // One pixel in on each side, so the confetti or rain leaves the picture's edge uncovered.
  g.PushClip(31, y0 + 1, pw - 2, ph - 2);
  if (happy) {
    Draw_confetti(g, 30, y0, pw, ph, updateCnt, 0, false);
  } else {
    DrawRain(*this, g, pack.img[RESEVENT_IMG_EVENT_RAIN], y0, ph, updateCnt);
  }
  g.PopClip();
  g.PushClip(0, y0, 240, 80);
  for (int k = 0; k < 3; k++) {
    int id = RESEVENT_IMG_EVENT_HAPPY_CHARA01 + k, y = 0, frame = 0;
    if (happy) {
      // For example, updateCnt 42 gives t 17, which is 7 frames into the 14-frame hop.
      const int t = Mod(updateCnt, EVENT_GLAD_ANIME[2]);
      y = ay + 129;
      if (t >= EVENT_GLAD_ANIME[0]) {
        y -= static_cast<int>(GameUtil::GetParabolaValue(EVENT_GLAD_H, EVENT_GLAD_TIME,
                                                         t - EVENT_GLAD_ANIME[0], false));
        frame = 1;
      }
    } else if (eventId == EVENTTYPE_SAD) {
      id = RESEVENT_IMG_EVENT_SAD_CHARA01 + k;
      y = ay + 127;
      // Ten steps of two frames each. The first figure weeps in frames 10 and 11 of the 20, the
      // second in 10 to 19 and the third in 18 and 19, so they don't move as one.
      const int c = Mod(frame_, 20) / 2;
      const bool weep = k == 0 ? c == 5 : k == 1 ? c > 4 : c == 9;
      frame = weep ? 1 : 0;
    }
    apdat_->DrawSeb(g, FIGURE_X[k], y, pack.seb[id], pack.img[id], frame);
  }
  g.PopClip();
  if (eventId != EVENTTYPE_SAD) g.DrawImage(pack.img[RESEVENT_IMG_EVENT_HAPPY02], 30, y0);
}

Ref<SubForm> EventMessage::MakeEvent(const String& event, const String& arg) {
  // A name typed by the player may hold "&": each entry is cut before its places are filled.
  const Array<String> entries = StringUtil::Split(event, "\t", true, false, false);
  auto f = MakeRef<SubForm>();
  f->eventIds_ = Array<int>(entries.Length());
  f->eventTexts_ = Array<String>(entries.Length());
  for (int i = 0; i < entries.Length(); i++) {
    const Array<String> parts = StringUtil::Split(entries[i], "&", false, false, false);
    // Both fields are read without a check, so each entry must hold a kind and its lines with "&"
    // between them.
    f->eventIds_[i] = java::lang::JInteger::ParseInt(parts[columns::event_message::KIND]);
    const String entryText = parts[columns::event_message::LINES];
    const String text = arg && !arg.IsEmpty() ? StringUtil::Replace(entryText, arg) : entryText;
    const Array<String> lines = StringUtil::Split(text, "\r\n", true, false, false);
    // Empty lines are dropped and a break goes only between two kept lines, so the text neither
    // starts nor ends with one: "A", an empty line and "B" become two lines.
    String joined = "";
    for (int k = 0; k < lines.Length(); k++) {
      if (lines[k].IsEmpty()) continue;
      joined = joined.IsEmpty() ? lines[k] : joined + "<br>" + lines[k];
    }
    f->eventTexts_[i] = joined;
  }
  f->y_ = f->x_ = 0;
  f->type_ = SubForm::TYPE_EVENT_MESSAGE;
  f->select_ = 0;
  return f;
}

void SubForm::Draw_eventBackAll(Graphics& g, int imagePattern) {
  // The backdrop covers the town's top bar, so a window over it stands where it is given.
  AppData::keepTopBarFiguresWhole_ = false;
  // The tiles are counted from the corner of the view, so the caller's origin is set aside here
  // and put back at the end. Without that, whatever is drawn next would be shifted.
  const float ox = g.GetOriginFX(), oy = g.GetOriginFY();
  g.SetOrigin(0, 0);
  const auto wall =
      AppData::GetInstance()->resWrestlingCom_->img[imagePattern == 0 ? RESWRESTLINGCOM_IMG_WALL01
                                                                      : RESWRESTLINGCOM_IMG_WALL02];
  const int w = wall->GetWidth(), h = wall->GetHeight();
  // A picture without size would never fill the view.
  if (w > 0 && h > 0) {
    // The last column and row may run past the edge: a picture 100 wide in a view of 240 is drawn
    // at 0, 100 and 200.
    for (int y = 0; y < ViewHeight(); y += h) {
      for (int x = 0; x < ViewWidth(); x += w) g.DrawImage(wall, x, y);
    }
  }
  g.SetOrigin(ox, oy);
}

// Each call needs one PopClip_eventBackMini after the drawing, or the clip stays in force for what
// follows.
void EventMessage::ClipRect_eventBackMini(Graphics& g, int ox, int oy) {
  g.PushClip(ox + EVENT_BACKMINI_CLIPDATA[0], oy + EVENT_BACKMINI_CLIPDATA[1],
             EVENT_BACKMINI_CLIPDATA[2], EVENT_BACKMINI_CLIPDATA[3]);
}

void EventMessage::PopClip_eventBackMini(Graphics& g) { g.PopClip(); }

namespace {

void Draw_type_eventMessage(SubForm& f, Graphics& g) {
  auto& hub = *f.apdat_;
  const int k = KindOf(f);
  hub.Draw_window_wrestling(g, 216, 194, SubForm::LT("イベント"), RESWRESTLINGCOM_IMG_WINDOW, 0);
  hub.Draw_box(g, 17, 134, 206, 78);
  f.Draw_type_eventMessage_anime(g, k, f.frame_, 1);
  // The wipe is a clip that grows from 0 to 54 high between frames 5 and 45, so 27 rows show at
  // frame 25. The 5 and 45 repeat the first two marks of EVENTMSG_ANIME and must change with them.
  g.PushClip(0, 145, 240, GameUtil::RateConvert(f.frame_, 5, 45, 0, 54, true));
  if (f.eventTexts_ && f.page_ < f.eventTexts_.Length()) {
    const int anchor =
        SubForm::Jp() ? Graphics::ANCHOR_CENTER : Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
    pivra::morla::ui::TextLayout::Draw(g, f.eventTexts_[f.page_], 28, 146, 182, 52,
                                       AppData::COLOR_BLACK, 8, anchor, false);
  }
  g.PopClip();
  if (f.frame_ >= EVENTMSG_ANIME[2]) {
    SubForm::Draw_btmCursor(g, 209, 199, f.frame_ - EVENTMSG_ANIME[2]);
  }
  surface::GameView::AddTouch(surface::GameView::ID_DLGCMD);
}

void Update_type_eventMessage(SubForm& f) {
  const int kind = KindOf(f);
  // Frame 1 is passed once, since a press only moves frame_ forward, to 5 or later, so the jingle
  // doesn't repeat.
  if (f.frame_ == 1 && kind >= 0 && kind < JINGLE_OF_KIND.Length()) {
    f.apdat_->PlayJingle(JINGLE_OF_KIND[kind]);
  }
  if (SelectPulse(f)) {
    // The marks must ascend, as the first one above the frame is taken. Pressed at frame 20, the
    // window goes to 45 with the text complete, then to 55 with the cursor, and the third press
    // closes it.
    for (int mark : EVENTMSG_ANIME) {
      if (mark > f.frame_) {
        f.frame_ = mark;
        return;
      }
    }
    f.Pop();
    return;
  }
  // The back key closes at once, whatever the frame, without stepping through the marks.
  if (f.apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) f.Pop();
}

}  // namespace

namespace subform {

// A const at namespace scope is private to its file unless declared extern, which lets other files
// refer to this table. The first slot, the init step, is null because MakeEvent has already filled
// the window.
extern const ScreenOps kEventMessage{nullptr, Draw_type_eventMessage, Update_type_eventMessage};

}  // namespace subform

}  // namespace quilmar::form
