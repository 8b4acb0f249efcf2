/*
 * Keeps the balances of the research points and draws them, and other costs, as an icon with a
 * number. Adding and subtracting hold a balance between 0 and 9999, and Check_payResearchPoint is
 * the question to ask before a payment, since subtracting does not refuse one that is too large.
 * The drawing methods work out the width of icon and digits first, so that centre and right
 * anchors can be turned into a left edge.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

constexpr int RESEARCHPOINT_MAX = 9999;
// The currency icon: sprite set and image of the common pack, 18 pixels with its gap, drawn 4
// pixels above the number.
constexpr int SEB_RESEARCHPOINT_ICON = 92;
constexpr int RESEARCHPOINT_ICON_W = 18;
constexpr int RESEARCHPOINT_ICON_OY = -4;
constexpr int MINUS_SIGN_W = 8;
constexpr int NUMBER_STYLE_PAYABLE = 2;
constexpr int NUMBER_STYLE_NOT_PAYABLE = 6;

// The width of one digit of a number style: its first sprite.
int DigitWidth(int style) {
  // A missing pack or sprite set gives width 0, so the layout shrinks to the icon instead of
  // failing.
  const auto& pack = main::AppData::GetInstance()->resComNumber2_;
  if (!pack) return 0;
  const Ref<pivra::morla::ui::Seb> seb = pack->seb[style];
  return seb ? seb->GetSprite(0, 0).W() : 0;
}

}  // namespace

void UserData::Add_researchPoint(int researchId, int add) {
  researchPoint_[researchId] = std::clamp(researchPoint_[researchId] + add, 0, RESEARCHPOINT_MAX);
  // The running tally takes the full amount even when the balance is capped: 9990 plus 50 leaves
  // 9999, while the tally grows by 50. Sub_researchPoint leaves the tally alone.
  if (researchId == RESEARCHP_TRAINING) paramI_[PARAMI_NUM_GETANIMALPOINT] += add;
}

// A cost above the balance leaves 0 and is not reported to the caller.
void UserData::Sub_researchPoint(int researchId, int sub) {
  researchPoint_[researchId] = std::clamp(researchPoint_[researchId] - sub, 0, RESEARCHPOINT_MAX);
}

bool UserData::Check_payResearchPoint(int researchId, int cost) const {
  return researchPoint_[researchId] >= cost;
}

String UserData::RESEARCHP_NAME(int researchPointId) {
  // The table is built on the first call, so the names keep the language that was set at that
  // moment. The id must lie below RESEARCHP_MAX.
  static const FixedArray<String, RESEARCHP_MAX> names{form::MyFormBase::LT("練習ﾎﾟｲﾝﾄ"),
                                                       form::MyFormBase::LT("満足ﾎﾟｲﾝﾄ")};
  return names[researchPointId];
}

String UserData::RESEARCHP_NAME_BIG(int researchPointId) {
  static const FixedArray<String, RESEARCHP_MAX> names{form::MyFormBase::LT("練習ポイント"),
                                                       form::MyFormBase::LT("満足ポイント")};
  return names[researchPointId];
}

void UserData::Draw_researchPointIcon(Graphics& g, int ox, int oy, int researchId) {
  const auto& pack = main::AppData::GetInstance()->resWrestlingCom_;
  pack->DrawSeb(g, ox, oy, SEB_RESEARCHPOINT_ICON, researchId != 0 ? 1 : 0);
}

void UserData::Draw_researchPoint(Graphics& g, int ox, int oy, int value, int researchId,
                                  int numberStyle, int digitSpacing, int anchor, int /*unused*/) {
  main::AppData& hub = *main::AppData::GetInstance();
  const bool negative = value < 0;
  const int shown = negative ? -value : value;
  // Three digits of 7 pixels with no spacing make 21 + 18 = 39, so a centre anchor moves the left
  // edge by 19. A negative value takes 8 more for its sign.
  const int width = (negative ? MINUS_SIGN_W : 0) +
                    main::AppData::GetFig(shown) * (digitSpacing + DigitWidth(numberStyle)) +
                    RESEARCHPOINT_ICON_W;
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    ox -= width / 2;
  } else if ((anchor & Graphics::ANCHOR_RIGHT) != 0) {
    ox -= width;
  }
  // From here ox is the left edge: the icon stands there, and the number is set against the right
  // end at ox + width.
  Draw_researchPointIcon(g, ox, oy + RESEARCHPOINT_ICON_OY, researchId);
  if (!negative) {
    hub.DrawNumImageComma2(g, numberStyle, shown, ox + width, oy, digitSpacing, 0,
                           Graphics::ANCHOR_RIGHT);
  } else {
    hub.Draw_minusValue2(g, ox + width, oy, shown, numberStyle, Graphics::ANCHOR_RIGHT,
                         digitSpacing, main::AppData::NUMFRAME_MINUS, 0);
  }
}

// Money counts 8 pixels a digit plus 9, so 1234 takes 41, and ignores the number style. An unknown
// cost type takes no room, matching Draw_costType_value, which draws nothing for it.
int UserData::Get_costType_valueWidth(int costType, int value, int seb) {
  if (costType == COSTTYPE_MONEY) return main::AppData::GetFig(value) * 8 + 9;
  if (costType != COSTTYPE_RP_TRAINING && costType != COSTTYPE_RP_ACTIVITY) return 0;
  return main::AppData::GetFig(value) * DigitWidth(seb) + RESEARCHPOINT_ICON_W;
}

void UserData::Draw_costType_value(Graphics& g, int costType, int value, int x, int y, int seb,
                                   int anchor) {
  main::AppData& hub = *main::AppData::GetInstance();
  if (costType == COSTTYPE_MONEY) {
    // Money passes its anchor on, while the points below must resolve theirs here because the icon
    // and the number are drawn separately.
    hub.Draw_money2(g, x, y, value, seb, anchor, 0);
    return;
  }
  if (costType != COSTTYPE_RP_TRAINING && costType != COSTTYPE_RP_ACTIVITY) return;
  const int width = Get_costType_valueWidth(costType, value, seb);
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) x -= width / 2;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) x -= width;
  // The cost type goes in as the point kind, so the right icon depends on the two numberings
  // agreeing on which one is 0.
  Draw_researchPointIcon(g, x, y + RESEARCHPOINT_ICON_OY, costType);
  hub.DrawNumImage2(g, seb, value, x + RESEARCHPOINT_ICON_W, y, 0, Graphics::ANCHOR_LEFT);
}

// Whether the cost can be paid shows in the digit style alone. Points are drawn here without their
// icon, so a caller that wants one draws it itself.
void UserData::Draw_pointAndCheckPay(Graphics& g, int ox, int oy, int costType, int cost,
                                     int anchor) {
  main::AppData& hub = *main::AppData::GetInstance();
  const int style = CheckPay_costType_value(costType, cost, false, false, -1)
                        ? NUMBER_STYLE_PAYABLE
                        : NUMBER_STYLE_NOT_PAYABLE;
  if (costType == COSTTYPE_MONEY) {
    hub.Draw_money2(g, ox, oy, cost, style, anchor, 0);
  } else {
    hub.DrawNumImage2(g, style, cost, ox, oy, 0, anchor);
  }
}

}  // namespace quilmar::game
