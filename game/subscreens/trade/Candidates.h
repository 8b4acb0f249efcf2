#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class TradeData;
}  // namespace quilmar::data

namespace quilmar::form {

// The acquisition of wrestlers: the offered candidates and the start of a negotiation.
struct TradeCandidates {
  // The offered candidates who are not yet members, by order, highest first (exchange sort);
  // rows of members lose their new mark.
  static Vector<Ptr<data::TradeData>> Create_tradeCandidateList();
  // The candidates the list shows: those not marked as friends.
  static Vector<Ptr<data::TradeData>> Create_tradeShownList(
      const Vector<Ptr<data::TradeData>>& candidates);
  // Pays for one negotiation; false, with nothing paid, on a full roster (its event runs) or
  // when the money does not suffice.
  static bool Start_tradeNegotiation(const Ptr<data::TradeData>& row);
};

}  // namespace quilmar::form
