#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CharacterData;
class ClubActivityData;
}  // namespace quilmar::data

namespace quilmar::form {

class SubForm;

// The screens of a holding event after its choice: the decision (power-ups and payment), the
// event itself and its results.
struct HoldingEvent {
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
};

}  // namespace quilmar::form
