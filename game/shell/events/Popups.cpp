#include <algorithm>
#include <limits>
#include <utility>

#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/PopupData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "slots/extra_com2.h"

namespace quilmar::main {

using form::SubForm;
using pivra::morla::ui::TextLayout;

namespace {

// The width of the help bar's right cap.
constexpr int BAR_CAP = 8;

constexpr int POPUP_NEW_OFFER = 16, POPUP_MATCH_DAY = 22, POPUP_TOURNAMENT_WON = 20;
constexpr int SE_POPUP = 9;
constexpr int RESZUROVO_IMG_BTMBAR02 = 66;  // the second shared pack
// The rows of the help bar above its bay's lower frame, where the speaker's bust ends.
constexpr int SPEAKER_FOOT = 22;
constexpr int SLIDE = 8;  // frames of the slide in and of the slide out
constexpr int FULL_HEIGHT[] = {24, 22};

Ref<TextLayout> Layout(const String& text) {
  auto layout = MakeRef<TextLayout>();
  layout->SetColor(AppDataToolkit::Graphics::GetColorOfRGB(30, 30, 30));
  layout->SetText(text);
  layout->Flush();
  return layout;
}

int Black() { return AppDataToolkit::Graphics::GetColorOfRGB(0, 0, 0); }

// How far right bars standing between the rows top and bottom may reach: short of the popularity
// panel where it stands fixed beside them, so that no bar runs over its crest and gauge and leaves
// the rest showing.
int BarReach(int top, int bottom) {
  constexpr int GAP = 2;
  const FixedArray<int, 4> panel = game::UserData::GetInstance()->Get_townPopularFixedBox();
  const bool beside = panel[2] > panel[0] && panel[1] < bottom && top < panel[3];
  return beside ? panel[0] - GAP : std::numeric_limits<int>::max();
}

// The height of the popup at position p (0 the older, 1 the newer) as it slides in, stays and
// slides out; 0 before it shows.
int PopupHeight(int p, const AppDataToolkit::PopupMessage& entry) {
  const int c = entry.counter;
  if (c <= 0) return 0;
  const int full = FULL_HEIGHT[p];
  if (c < SLIDE + 1) return game::GameUtil::RateConvert(c, 0, SLIDE, 0, full, true);
  if (c >= entry.time + SLIDE) {
    return game::GameUtil::RateConvert(c, entry.time + SLIDE, entry.time + 2 * SLIDE, full, 0,
                                       true);
  }
  return full;
}

}  // namespace

void AppDataToolkit::AddPopupMessage(int id, const String& args) {
  AddPopupMessage(id, args, Hub().popupData_[id]->wait_);
}

void AppDataToolkit::AddPopupMessage(int id, const String& args, int wait) {
  const auto& row = Hub().popupData_[id];
  // One notice of a new offer is enough.
  if (row->id_ == POPUP_NEW_OFFER && Cheack_existPopup(POPUP_NEW_OFFER)) return;
  auto entry = MakeRef<PopupMessage>();
  entry->layout = Layout(form::MyFormBase::LT(row->str_, args));
  entry->id = id;
  entry->args = args;
  entry->counter = -wait;
  entry->time = row->dispTime_;
  popupMessages_.AddElement(entry);
}

void AppDataToolkit::AddPopupMessage(int id, const String& msg, int wait, int time) {
  auto entry = MakeRef<PopupMessage>();
  entry->layout = Layout(msg);
  entry->id = id;
  entry->counter = wait;
  entry->time = time;
  popupMessages_.AddElement(entry);
}

void AppDataToolkit::AddPopuupMessage_icon(int id, const String& args, int addWait,
                                           const Array<Array<int>>& param, int dataId, int value1) {
  const auto& row = Hub().popupData_[id];
  auto entry = MakeRef<PopupMessage>();
  entry->layout = Layout(form::MyFormBase::LT(row->str_, args));
  entry->id = id;
  // Waits like every other popup, so that it slides in with its sound.
  entry->counter = -(addWait + row->wait_);
  entry->time = row->dispTime_;
  entry->icon = true;
  entry->param = param;
  entry->dataId = dataId;
  entry->value1 = value1;
  popupMessages_.AddElement(entry);
}

bool AppDataToolkit::Cheack_existPopup(int id) { return GetExistPopupNum(id) > 0; }

int AppDataToolkit::GetExistPopupNum(int id) {
  int count = 0;
  for (int i = 0; i < popupMessages_.Size(); i++) {
    if (popupMessages_.ElementAt(i)->id == id) count++;
  }
  return count;
}

void AppDataToolkit::RemovePopupMessages(int id) {
  for (int i = popupMessages_.Size() - 1; i >= 0; i--) {
    if (popupMessages_.ElementAt(i)->id == id) popupMessages_.RemoveElementAt(i);
  }
}

void AppDataToolkit::RemovePopupMessages(int id, const String& args) {
  for (int i = popupMessages_.Size() - 1; i >= 0; i--) {
    const auto& entry = popupMessages_.ElementAt(i);
    if (entry->id == id && entry->args == args) popupMessages_.RemoveElementAt(i);
  }
}

void AppDataToolkit::ClearPopupMessages() { popupMessages_.RemoveAllElements(); }

void AppDataToolkit::Update_popupMessage() {
  for (int i = 0; i < popupMessages_.Size(); i++) {
    auto entry = popupMessages_.ElementAt(i);
    if (entry->counter < 0) entry->counter++;
  }
  // Only the first two are shown; the newer of them is updated first.
  for (int p = std::min(popupMessages_.Size(), 2) - 1; p >= 0; p--) {
    auto entry = popupMessages_.ElementAt(p);
    if (entry->counter < 0) continue;
    if (entry->counter++ == 0) {
      const auto udat = game::UserData::GetInstance();
      const bool matchDayNotice =
          entry->id == POPUP_MATCH_DAY && udat->Is_matchEntryState(1) && udat->Is_matchDay(1);
      if (!matchDayNotice) Hub().PlaySe(SE_POPUP);
    }
    if (entry->counter > entry->time + 2 * SLIDE) popupMessages_.RemoveElementAt(p);
  }
}

void AppDataToolkit::Renew_shownPopups() {
  for (int p = 0; p < std::min(popupMessages_.Size(), 2); p++) {
    auto entry = popupMessages_.ElementAt(p);
    // Standing at full height from the end of its slide in; one still sliding in goes on.
    if (entry->counter > SLIDE) entry->counter = SLIDE;
  }
}

void AppDataToolkit::Draw_popupMessage(Graphics& g, int bottom, int restBottom) {
  const int lineBottom = bottom;
  const int shown = std::min(popupMessages_.Size(), 2);
  for (int p = shown - 1; p >= 0; p--) {
    const int height = PopupHeight(p, *popupMessages_.ElementAt(p));
    drawPopupMessage_heights[p] = height;
    bottom -= std::max(height, 0);
  }
  Cover_popupMessages(g, lineBottom, restBottom);
  int vx = 0, vy = 0, vw = 0, vh = 0, gw = 0, gh = 0;
  game::UserData::GetInstance()->Set_formViewInfo(vx, vy, vw, vh, gw, gh);
  g.ClipRect(vx, vy, vw, lineBottom - vy, true);
  const Finally popClip([&g] { g.PopClip(); });
  // Every bar keeps to the room of the place where the two stand at rest, so that none changes
  // its length or size as it slides.
  const int reach = BarReach(lineBottom - FULL_HEIGHT[0] - FULL_HEIGHT[1], lineBottom);
  // The speaker's bust stands taller than a bar: the lower bar's own would stand its head on the
  // upper one's chin and body. One speaker reading out both notices stands once, in the lower
  // bar's bay with her head in the upper one's, so that neither bay stands empty and her head
  // does not rise over the stack; a different one keeps its place.
  // Two notices stacked are written in one size, the one that lets the longer fit.
  int size = 12;
  for (int p = 0; p < shown; p++) {
    const auto entry = popupMessages_.ElementAt(p);
    if (entry->counter <= 0 || drawPopupMessage_heights[p] <= 0) continue;
    int fits = 12;
    DrawHelpBar(g, entry->id, entry->layout->GetText(), 0, entry, false, 0, reach, true, 12, &fits);
    size = std::min(size, fits);
  }
  const auto speakerOf = [this](int p) {
    const auto entry = popupMessages_.ElementAt(p);
    const auto& row = entry->id >= 0 ? Hub().popupData_[entry->id] : nullptr;
    return std::pair<int, int>(row ? row->windowCharaId_ : 0, row ? row->windowCharaSeb_ : 0);
  };
  const auto standing = [this](int p) {
    return popupMessages_.ElementAt(p)->counter > 0 && drawPopupMessage_heights[p] > 0;
  };
  const bool shared = shown == 2 && standing(0) && standing(1) && speakerOf(0) == speakerOf(1);
  for (int p = shown - 1; p >= 0; p--) {
    if (!standing(p)) continue;
    const auto entry = popupMessages_.ElementAt(p);
    DrawHelpMessage(g, entry->id, entry->layout->GetText(), bottom, entry, reach, !shared || p == 0,
                    size);
    bottom += drawPopupMessage_heights[p];
  }
}

void AppDataToolkit::Cover_popupMessages(Graphics& g, int bottom, int restBottom) {
  const int lineBottom = bottom;
  const int shown = std::min(popupMessages_.Size(), 2);
  std::array<int, 2> heights{};
  for (int p = shown - 1; p >= 0; p--) {
    heights[p] = PopupHeight(p, *popupMessages_.ElementAt(p));
    bottom -= std::max(heights[p], 0);
  }
  const int reach = BarReach(lineBottom - FULL_HEIGHT[0] - FULL_HEIGHT[1], lineBottom);
  const auto view = surface::SurfaceManager::view_;
  const int side = view ? view->GetSideSoftWidth() : 0;
  for (int p = shown - 1; p >= 0; p--) {
    const auto entry = popupMessages_.ElementAt(p);
    if (entry->counter <= 0 || heights[p] <= 0) continue;
    // A bar that slides in, or rises with a strip under it, keeps the balloons off the place where
    // it comes to rest as well as the one where it stands.
    const int restBelow = std::min(restBottom, lineBottom) - (p == 1 ? FULL_HEIGHT[0] : 0);
    const int top = std::min(bottom, restBelow - FULL_HEIGHT[p]);
    const int below = std::max(bottom + std::min(heights[p], lineBottom - bottom), restBelow);
    game::BalloonRoom::Cover(
        side, top,
        DrawHelpBar(g, entry->id, entry->layout->GetText(), bottom, entry, false, 0, reach),
        below - top);
    // The speaker's head stands above the bar's left end.
    constexpr int HEAD_W = 28, HEAD_RISE = 16;
    game::BalloonRoom::Cover(side, top - HEAD_RISE, HEAD_W, HEAD_RISE);
    bottom += heights[p];
  }
}

int AppDataToolkit::Get_popupMessageReach(Graphics& g, int x) {
  const auto view = surface::SurfaceManager::view_;
  const int s = view ? view->GetSideSoftWidth() : 0;
  std::array<int, 2> rights{}, heights{};
  const int shown = std::min(popupMessages_.Size(), 2);
  for (int p = 0; p < shown; p++) {
    const auto entry = popupMessages_.ElementAt(p);
    heights[p] = PopupHeight(p, *entry);
    if (heights[p] <= 0) continue;
    rights[p] = s + DrawHelpBar(g, entry->id, entry->layout->GetText(), 0, entry, false, 0,
                                std::numeric_limits<int>::max());
  }
  return PopupStackLift(rights, heights, x);
}

int AppDataToolkit::PopupStackLift(const std::array<int, 2>& rights,
                                   const std::array<int, 2>& heights, int x) {
  int stack = 0;
  bool reaches = false;
  for (size_t p = 0; p < heights.size(); p++) {
    if (heights[p] <= 0) continue;
    stack += heights[p];
    reaches = reaches || rights[p] > x;
  }
  return reaches ? stack : 0;
}

int AppDataToolkit::Get_helpMessageRight(Graphics& g, int popupId, const String& text, int y) {
  const auto view = surface::SurfaceManager::view_;
  const int s = view ? view->GetSideSoftWidth() : 0;
  return s + DrawHelpBar(g, popupId, text, y, nullptr, false, 0, BarReach(y, y + FULL_HEIGHT[0]));
}

void AppDataToolkit::Draw_helpMessage(Graphics& g, int popupId, const String& text, int y,
                                      const Ref<PopupMessage>& objs, int reach) {
  DrawHelpMessage(g, popupId, text, y, objs, std::min(reach, BarReach(y, y + FULL_HEIGHT[0])));
}

void AppDataToolkit::DrawHelpMessage(Graphics& g, int popupId, const String& text, int y,
                                     const Ref<PopupMessage>& objs, int reach, bool speaker,
                                     int maxSize) {
  const int width = DrawHelpBar(g, popupId, text, y, objs, false, 0, reach, speaker, maxSize);
  DrawHelpBar(g, popupId, text, y, objs, true, width, reach, speaker, maxSize);
}

int AppDataToolkit::DrawHelpBar(Graphics& g, int popupId, const String& text, int y,
                                const Ref<PopupMessage>& objs, bool draw, int width, int reach,
                                bool speaker, int maxSize, int* size) {
  AppData& hub = Hub();
  const auto view = surface::SurfaceManager::view_;
  const int s = view ? view->GetSideSoftWidth() : 0;
  const int gameWidth = view ? view->GetGameWidth() : 240;
  const int room = std::min(gameWidth - 2 * s - 4 + (s == 0 ? 4 : 0), reach - s);
  if (draw) {
    Draw_extendImg_yoko2(g, hub.resVessaCom_->img[RESZUROVO_IMG_BTMBAR02], s, y, width, 24,
                         {0, 0, 32, 24}, {32, 0, 200, 24}, {232, 0, 8, 24}, true, 1);
    const auto& row = popupId >= 0 ? hub.popupData_[popupId] : nullptr;
    if (speaker) {
      // The bust, taller than the bar, stands in the bay with its head above the bar; below, it
      // ends inside the bay's lower frame, which it ran through with the bar's foot: on the view's
      // foot the lower bar looked cut there.
      g.ClipRect(static_cast<float>(s - 20), static_cast<float>(y - 40), 80, 40 + SPEAKER_FOOT,
                 true);
      SubForm::Draw_windowChara(g, row ? row->windowCharaId_ : 0, row ? row->windowCharaSeb_ : 0,
                                s + 13, y + 27);
      g.PopClip();
    }
  }
  const int x0 = s + 35;
  const int iconY = y + 4;
  const int dataId = objs && objs->icon ? objs->dataId : 0;
  auto textAt = [y](int f) { return y + 6 + (13 - f) / 2; };

  if (popupId == POPUP_TOURNAMENT_WON) {
    const auto& org = hub.organizationData_[dataId];
    const auto& winner = hub.characterData_[objs ? objs->value1 : 0];
    const String first = pivra::morla::util::Language::LT(
        "<0>は", org->Get_tournament_name(data::OrganizationData::MATCHFORMAT_SINGLE));
    const String second =
        pivra::morla::util::Language::LT("<co=2a34f8><0></co>選手が優勝!", winner->Get_name(0));
    // The size and the bar's length come from the sentence as drawn, the cup's name, the face and
    // the winner's words, which is longer than the entry's own text of two names: measured by
    // that, the sentence ran past the bar's end and off the screen.
    const auto drawnLen = [&](int size) {
      return SubForm::Get_strLen(g, first, size) + 18 + SubForm::Get_strLen(g, second, size);
    };
    int f = std::min(maxSize, 12);
    while (f > 7 && drawnLen(f) > room - 56) f--;
    if (size) *size = f;
    const int firstLen = SubForm::Get_strLen(g, first, f);
    if (draw) {
      const int secondLen = SubForm::Get_strLen(g, second, f);
      SubForm::DrawString2_colorAndFontSize(g, first, x0, textAt(f), Black(), f, 1);
      winner->Draw_faceIcon2(g, x0 + firstLen + 1, iconY, 1, 0, 1, 0, false);
      SubForm::DrawString2_colorAndFontSize(g, second, x0 + firstLen + secondLen + 18, textAt(f),
                                            Black(), f, 4);
    }
    return std::min(room, x0 - s + drawnLen(f) + 8);
  }

  int iconWidth = 0;
  switch (popupId) {
    case 1:
    case 11:
    case 21:
    case 25: {
      const auto& wrestler = hub.characterData_[dataId];
      const int team = popupId == 11 ? wrestler->Get_maskTeamId(0) : 0;
      if (draw) wrestler->Draw_faceIcon2(g, x0, iconY, 1, team, 1, 0, false);
      iconWidth = 16;
      break;
    }
    case 8:
    case 9:
      if (draw) hub.itemData_[dataId]->Draw_icon(g, x0, iconY, false, false);
      iconWidth = 16;
      break;
    case 12: {
      const auto& tag = hub.tagData_[dataId];
      if (draw) tag->Draw_faceIcon(g, x0, iconY, 1, 0, true, 7, false);
      iconWidth = 7 * tag->Get_charaNum() + 9;
      break;
    }
    case 13:
    case 15:
      if (draw) hub.organizationData_[dataId]->Draw_ownerIcon(g, x0, iconY, 1);
      iconWidth = 16;
      break;
    case 18: {
      const auto& training = hub.trainingData_[dataId];
      iconWidth = 16;
      if (draw) {
        training->Draw_icon(g, x0, iconY);
        if (training->icon_ == 0) iconWidth = SubForm::Get_drawStrHpLen();
      }
      break;
    }
    case 23:
      if (draw) hub.magicPotRecipeData_[dataId]->Draw_icon(g, x0, iconY);
      iconWidth = 16;
      break;
    default: break;
  }
  const int textX = iconWidth > 0 ? x0 + iconWidth + 3 : x0;
  // The text ends before the bar's right cap.
  const int f = SubForm::Get_strFitLen_fontSize(g, text, std::min(maxSize, 12),
                                                room - iconWidth - 40 - BAR_CAP + 2, 7);
  if (size) *size = f;
  if (draw) {
    // A text too long even at the smallest size is cut at the bar's cap, not drawn on past the
    // bar over what stands beside it.
    g.ClipRect(static_cast<float>(textX), static_cast<float>(y),
               static_cast<float>(s + width - BAR_CAP - textX), 24, true);
    SubForm::DrawString2_colorAndFontSize(g, text, textX, textAt(f), Black(), f, 1);
    g.PopClip();
  }
  // The bar starts at s: it ends 8 past the text, where counting from the screen's edge made it
  // run on by the soft keys' width beside the view.
  return std::min(room, textX - s + SubForm::Get_strLen(g, text, f) + 8);
}

}  // namespace quilmar::main
