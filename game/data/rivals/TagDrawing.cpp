// How a tag team is drawn: its members' faces, and their summed meters.
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/TagData.h"

namespace quilmar::data {

void TagData::Draw_faceIcon(Graphics& g, int ox, int oy, int direct, int teamId, bool isLeftDraw,
                            int iconMa, bool isFaceOnly) const {
  // An iconMa of -1 selects the default spacing; another value, even 0, is taken as the step in
  // pixels.
  const int step = iconMa == -1 ? ICON_ADDX : iconMa;
  const int count = Get_charaNum();
  // From the last member down, so that without isLeftDraw the first one stands left, on top.
  for (int order = 0, place = count - 1; place >= 0; order++, place--) {
    const Ptr<CharacterData> member = Get_charaData(place);
    if (!member) continue;
    // With three members and a step of 20, the last member is drawn first, at ox with isLeftDraw
    // and at ox + 40 without it. A place without a member still uses up its step, so the others
    // don't close the gap.
    const int x = ox + step * (isLeftDraw ? order : place);
    member->Draw_faceIcon2(g, x, oy, direct, member->Get_maskTeamId(teamId), 1, 0, isFaceOnly);
  }
}

void TagData::Draw_hpMeter2(Graphics& g, int ox, int oy, int anchor, int teamId) const {
  int hp = 0, hpMax = 0;
  for (int place = 0; place < Get_charaNum(); place++) {
    const Ptr<CharacterData> member = Get_charaData(place);
    if (!member) continue;
    hp += member->Get_gameHp(teamId);
    hpMax += member->Get_gameHpMax();
  }
  // Both sums leave out places without a member, so the bar shows the present members as one pool:
  // 30 of 50 and 10 of 50 are drawn as 40 of 100.
  CharacterData::Draw_hpMeter2(g, ox, oy, anchor, hp, hpMax);
}

void TagData::Draw_paramIconValue(Graphics& g, int ox, int oy, int paramId, bool drawIcon,
                                  bool drawParamName, bool drawParam, int seb, int anchor) const {
  int value = 0;
  for (int place = 0; place < Get_charaNum(); place++) {
    if (const Ptr<CharacterData> member = Get_charaData(place))
      value += member->Get_param(paramId, 0);
  }
  CharacterData::Draw_paramIconValue(g, ox, oy, paramId, drawIcon, drawParamName, drawParam, seb,
                                     anchor, value, false);
}

}  // namespace quilmar::data
