#pragma once

#include <algorithm>

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::data {
class ClubActivityData;
}  // namespace quilmar::data

namespace quilmar::form {

// The screens of a holding event after its choice: the decision (power-ups and payment), the
// event itself and its results.
struct HoldingEvent {
  using Graphics = pivra::morla::ui::Graphics;

  // The decision for an event; its answer is 0 once the event was paid and held.
  static Ref<SubForm> OpenDecide(const Ptr<data::ClubActivityData>& event);
  // The event over its participants, the first powerUps of them powered up; popularGain is what a
  // publicity event gave.
  static Ref<SubForm> OpenAnime(const Ptr<data::ClubActivityData>& event,
                                const Vector<Ptr<data::CharacterData>>& participants, int powerUps,
                                int popularGain);
  // The results of a held event; participants holds the participants' rows as objects.
  static Ref<SubForm> OpenAfter(const Ptr<data::ClubActivityData>& event,
                                const Vector<>& participants, int powerUps);
  // The shared lists of Get_randomPlayerDataList, and the icons that the event screen lets the
  // participants win, {kind, value}: kind 9 an item (value its id), 10 an ability.
  static inline Vector<Ptr<data::CharacterData>> randomPlayerList, randomPlayerList2;
  static inline Vector<Array<int>> schoolActivity_anime_getIconObj;
  static constexpr int SA_ICONKIND_ITEM = 9, SA_ICONKIND_PARAM = 10;
  // The decision's work ints (workI_): the power-ups chosen, the cheer counters, the effect's.
  static constexpr int WORKI_SAD_POWERUPNUM = 0, WORKI_SAD_CHHER_CNT1 = 1, WORKI_SAD_CHHER_CNT6 = 6,
                       WORKI_SAD_EFFCNT = 7, WORKI_SAD_MAX = 8;
  // num members of the promotion in random order (the first argument is not used).
  static Vector<Ptr<data::CharacterData>> Get_randomPlayerDataList(int captainData_insertIndex,
                                                                   int num);
  // All members, the event's applicants first in their order, the others shuffled.
  static Vector<Ptr<data::CharacterData>> Create_schoolActivityMembers(
      const data::ClubActivityData& event);
  static int Get_schoolActivityPowerUpMax(int participants) { return std::min(participants, 6); }
  // The popularity a publicity event gives: p, then 90 % of the last step once per power-up.
  static int Get_clubActivityPopularGain(int popular, int powerUps);
  // The percentage of maximum HP that a recovery event gives every member.
  static int Get_clubActivityRecoverRate(int recover, int powerUps) {
    return recover + 2 * powerUps;
  }
  // Pays for and holds the event with the first powerUps participants powered up; false, with
  // nothing changed but the shortage event, when it cannot be paid. popularGain: publicity.
  static bool Hold_clubActivity(const Ptr<data::ClubActivityData>& event,
                                const Vector<Ptr<data::CharacterData>>& participants, int powerUps,
                                int& popularGain);
  // {item id, count} of the won item icons, in first-won order.
  static Vector<Array<int>> Collect_schoolActivityItems(const Vector<Array<int>>& icons);
  // The participants with ability gains, each gain list {parameter, gain} sorted by parameter.
  static Vector<Ptr<data::CharacterData>> Collect_schoolActivityGainers(
      const Vector<Ptr<data::CharacterData>>& participants);
  // Grants the results once: items, ability gains and the event's skill experience.
  static void Write_schoolActivityResults(const data::ClubActivityData& event,
                                          const Vector<Array<int>>& items,
                                          const Vector<Ptr<data::CharacterData>>& gainers,
                                          const Vector<Ptr<data::CharacterData>>& participants,
                                          int powerUps);
  // The decision's frame, which the event screen shares: the stage, the staff, the first six
  // participants (ary1_) and the event's box.
  static void Draw_schoolActivity_decide(SubForm& f, Graphics& g);
};

}  // namespace quilmar::form
