// The friend scripts: nicknames, the friend list, search, requests and their answers.
#include <algorithm>

#include "tools/serve/Scripts.h"

namespace serve {
namespace {

// These states are as one player sees the other. In friend_links a pending request is one row
// holding 1, from the asker to the player asked; 2 is not stored here but worked out by StateWith
// when the asker reads that same row.
constexpr int kStateApply = 1;      // the other player asks us
constexpr int kStateApplyWait = 2;  // we asked the other player
// A friendship is two rows, one in each direction, both holding 3.
constexpr int kStateFriend = 3;
// Counts requests waiting for the player asked, not those a player has sent: with 19 waiting one
// more is taken, with 20 it is refused.
constexpr int kApplicationsMax = 20;  // open requests a player may hold

constexpr int ERROR_FRIEND_FULL = 200;
constexpr int ERROR_FRIEND_APPLY_FULL = 201;
constexpr int ERROR_FRIEND_ALREADY_APPLY = 202;
constexpr int ERROR_FRIEND_ALREADY_FRIEND = 203;
constexpr int ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
constexpr int ERROR_FRIEND_FAILE_APPROBE = 205;

// The friend pages show a refusal's text as it stands, in the player's language ("hl"), with the
// other player's name for "<0>" and the game's friend limit for "<friend_max>".
struct Refusal {
  int code;
  const char* japanese;
  const char* english;
};
constexpr Refusal kOwnListFull{ERROR_FRIEND_FULL, "フレンドは<friend_max>人まで登録できます",
                               "You can have up to <friend_max> friends."};
// Shares its code with kOwnListFull, so only the text tells whose list is full.
constexpr Refusal kOtherListFull{ERROR_FRIEND_FULL, "<0>さんのフレンドがいっぱいです",
                                 "<0> has no room for another friend."};
constexpr Refusal kRequestsFull{ERROR_FRIEND_APPLY_FULL, "<0>さんへの申請がいっぱいです",
                                "<0> has too many requests waiting."};
constexpr Refusal kAlreadyAsked{ERROR_FRIEND_ALREADY_APPLY, "<0>さんには申請済みです",
                                "You have already asked <0>."};
constexpr Refusal kAlreadyFriends{ERROR_FRIEND_ALREADY_FRIEND, "<0>さんとは既にフレンドです",
                                  "You and <0> are friends already."};
constexpr Refusal kNotFound{ERROR_FRIEND_SEARCH_NOT_FOUND, "そのIDのユーザーは見つかりませんでした",
                            "No player has that ID."};
constexpr Refusal kNoRequest{ERROR_FRIEND_FAILE_APPROBE, "<0>さんからの申請はありません",
                             "<0> has not asked you."};

// Only "ja" exactly gives the Japanese text; any other "hl" gives the English. The placeholders go
// out unfilled.
Reply Refused(const Call& call, const Refusal& refusal) {
  return Ng(refusal.code, Get(call.params, "hl") == "ja" ? refusal.japanese : refusal.english);
}

// Code points of UTF-8 text.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each character counts
    // once, by its first byte: "é" is C3 A9, where C3 counts and A9 does not, giving 1.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// The other player's entry as the game parses it, with our state with them: id, encoded name,
// state, play minutes and when they were sent, joined by "|".
std::string Entry(Store& store, const Player& player, int state) {
  const auto rows = store.Run("SELECT minutes, updated FROM players WHERE user_id = ?",
                              {Value::Text(player.userId)});
  const std::int64_t minutes = rows.empty() ? 0 : rows[0][0].i;
  const std::int64_t updated = rows.empty() ? 0 : rows[0][1].i;
  // The encoding turns "|" and "," inside a nickname into percent codes, so a name cannot break
  // the field separator here or the entry separator in List.
  return player.friendId + "|" + PercentEncode(player.nickname) + "|" + std::to_string(state) +
         "|" + std::to_string(minutes) + "|" + std::to_string(updated);
}

// Our state with the other player: 0 for none.
int StateWith(Store& store, const std::string& self, const std::string& other) {
  // Both arguments are user ids, not friend ids. A friend row in either direction settles the
  // answer at once; otherwise the direction of the pending row decides. If A asked B, the row is
  // from A, so A gets 2 and B gets 1.
  int state = 0;
  for (const auto& row :
       store.Run("SELECT from_user, state FROM friend_links WHERE (from_user = ? AND to_user = ?)"
                 " OR (from_user = ? AND to_user = ?)",
                 {Value::Text(self), Value::Text(other), Value::Text(other), Value::Text(self)})) {
    if (row[1].i == kStateFriend) return kStateFriend;
    state = row[0].s == self ? kStateApplyWait : kStateApply;
  }
  return state;
}

// Counting only the rows that start at the user counts each friendship once, because Befriend
// writes one row each way. Pending requests are not included.
std::int64_t Friends(Store& store, const std::string& user) {
  return store
      .Run("SELECT COUNT(*) FROM friend_links WHERE from_user = ? AND state = ?",
           {Value::Text(user), Value::Of(kStateFriend)})[0][0]
      .i;
}

// The other player named by "friendid", with a nickname, not the caller.
std::optional<Player> Target(Store& store, const Call& call, const Player& self) {
  // An unknown id, the caller's own id and a player without a nickname all give none, and each
  // caller picks its own answer for that: Search an empty reply, Apply kNotFound, Approve
  // kNoRequest.
  const std::string friendId = Trim(Get(call.params, "friendid"));
  if (friendId.empty() || friendId == self.friendId) return std::nullopt;
  auto other = store.FindPlayerByFriendId(friendId);
  if (!other || other->nickname.empty()) return std::nullopt;
  return other;
}

// The friend limit travels with the request and is applied to both players' lists. 30 gives 30; 0,
// 101 or a value that does not parse gives 5. The range test comes before the cast, so the number
// fits an int.
int MaxOf(const Call& call) {
  const auto max = ParseInt(Get(call.params, "max"));
  return max && *max >= 1 && *max <= 100 ? static_cast<int>(*max) : 5;
}

// Writes one direction only. The upsert needs a unique key on (from_user, to_user), so a pair has
// at most one row each way, and a repeated link replaces the state and time instead of adding a
// row.
void Link(Store& store, const std::string& from, const std::string& to, int state,
          std::int64_t now) {
  store.Run(
      "INSERT INTO friend_links (from_user, to_user, state, at) VALUES (?, ?, ?, ?)"
      " ON CONFLICT (from_user, to_user) DO UPDATE SET state = excluded.state, at = excluded.at",
      {Value::Text(from), Value::Text(to), Value::Of(state), Value::Of(now)});
}

// Both players on each other's list.
void Befriend(Store& store, const std::string& a, const std::string& b, std::int64_t now) {
  // When one side had asked, its pending row is overwritten by the friend row, so no request is
  // left over. Call this inside a transaction: with only one of the two rows written, StateWith
  // would report friends while Friends counted it for one player alone.
  Link(store, a, b, kStateFriend, now);
  Link(store, b, a, kStateFriend, now);
}

// Clears whatever stands between the two, in both directions: a friendship, a request received or
// a request sent.
void Unlink(Store& store, const std::string& a, const std::string& b) {
  store.Run(
      "DELETE FROM friend_links WHERE (from_user = ? AND to_user = ?)"
      " OR (from_user = ? AND to_user = ?)",
      {Value::Text(a), Value::Text(b), Value::Text(b), Value::Text(a)});
}

Reply Register(Server& server, const Call& call, const Player& self) {
  const std::string name = Trim(Get(call.params, "name"));
  bool control = false;
  // The cast matters where char is signed: bytes of 0x80 and above would be negative there, and
  // every non-ASCII name would count as holding control characters.
  for (const char c : name) control |= static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  const std::string m = Get(call.params, "m");
  std::optional<std::int64_t> minutes;
  if (!m.empty()) {
    minutes = ParseInt(m);
    // Minutes must fit a signed 32-bit integer. A bad "m" refuses the whole request, even when the
    // name is good.
    if (!minutes || *minutes < 0 || *minutes > 2147483647) return Ng(6, "m");
  }
  // Kept in whole minutes, as the play time is: a clock of 150000 ms gives 2.
  const std::int64_t updated = server.NowMs() / 60000;
  // The friend list sends only the play minutes of a player who has a nickname already.
  if (name.empty() && minutes && !self.nickname.empty()) {
    server.store().Run("UPDATE players SET minutes = ?, updated = ? WHERE user_id = ?",
                       {Value::Of(*minutes), Value::Of(updated), Value::Text(self.userId)});
    return Ok();
  }
  // An empty name gets here when no minutes came or the player has no nickname yet. The limit is
  // in characters, not bytes, so 32 kana pass although they take 96 bytes.
  if (name.empty() || Characters(name) > 32 || control) return Ng(6, "name");
  if (minutes) {
    server.store().Run(
        "UPDATE players SET nickname = ?, minutes = ?, updated = ? WHERE user_id = ?",
        {Value::Text(name), Value::Of(*minutes), Value::Of(updated), Value::Text(self.userId)});
  } else {
    // Without "m" the stored minutes stay as they are, while the time still moves on.
    server.store().Run("UPDATE players SET nickname = ?, updated = ? WHERE user_id = ?",
                       {Value::Text(name), Value::Of(updated), Value::Text(self.userId)});
  }
  return Ok();
}

// Lists friends and pending requests of both directions alike, oldest link first; the state in
// each entry tells them apart. A player with no links gets an empty text.
Reply List(Server& server, const Player& self) {
  Store& store = server.store();
  std::vector<std::string> entries;
  std::vector<std::string> seen;
  for (const auto& row :
       store.Run("SELECT CASE WHEN from_user = ? THEN to_user ELSE from_user END FROM friend_links"
                 " WHERE from_user = ? OR to_user = ? ORDER BY at, rowid",
                 {Value::Text(self.userId), Value::Text(self.userId), Value::Text(self.userId)})) {
    const std::string& other = row[0].s;
    // The query yields the player at the other end of each row, so a friend comes up twice, once
    // per direction. Only the first is kept.
    if (std::find(seen.begin(), seen.end(), other) != seen.end()) continue;
    seen.push_back(other);
    const auto player = store.FindPlayer(other);
    if (!player) continue;
    entries.push_back(Entry(store, *player, StateWith(store, self.userId, other)));
  }
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
  return Ok(text);
}

Reply Search(Server& server, const Call& call, const Player& self) {
  const auto other = Target(server.store(), call, self);
  // Finding nobody is an empty success here, not a refusal.
  if (!other) return Ok();
  return Ok(Entry(server.store(), *other, StateWith(server.store(), self.userId, other->userId)));
}

Reply Apply(Server& server, const Call& call, const Player& self) {
  Store& store = server.store();
  // The checks and the writes share one transaction, so the state and counts tested still hold
  // when the link is written.
  return store.Transaction([&] {
    const auto other = Target(store, call, self);
    if (!other) return Refused(call, kNotFound);
    // The state is tested before the limits, so asking a friend again is answered as such even
    // when the caller's list is full.
    const int state = StateWith(store, self.userId, other->userId);
    if (state == kStateFriend) return Refused(call, kAlreadyFriends);
    if (state == kStateApplyWait) return Refused(call, kAlreadyAsked);
    const int max = MaxOf(call);
    // With a limit of 5, a player with 4 friends passes and one with 5 is refused. Requests
    // already sent do not count, which is why Approve tests both lists again.
    if (Friends(store, self.userId) >= max) return Refused(call, kOwnListFull);
    const std::int64_t now = server.NowMs();
    if (state == kStateApply) {
      // Both asked: they are friends.
      if (Friends(store, other->userId) >= max) return Refused(call, kOtherListFull);
      Befriend(store, self.userId, other->userId, now);
      return Ok();
    }
    const auto asking =
        store
            .Run("SELECT COUNT(*) FROM friend_links WHERE to_user = ? AND state = ?",
                 {Value::Text(other->userId), Value::Of(kStateApply)})[0][0]
            .i;
    if (asking >= kApplicationsMax) return Refused(call, kRequestsFull);
    // The target's friend list is not tested for a plain request, only the number of requests
    // waiting; its room is tested when the friendship is made.
    Link(store, self.userId, other->userId, kStateApply, now);
    return Ok();
  });
}

Reply Approve(Server& server, const Call& call, const Player& self) {
  Store& store = server.store();
  return store.Transaction([&] {
    const auto other = Target(store, call, self);
    // Only the player who was asked can approve: the asker sees state 2 here and gets the same
    // refusal as for no request, as do two players who are friends already.
    if (!other || StateWith(store, self.userId, other->userId) != kStateApply) {
      return Refused(call, kNoRequest);
    }
    const int max = MaxOf(call);
    if (Friends(store, self.userId) >= max) return Refused(call, kOwnListFull);
    if (Friends(store, other->userId) >= max) return Refused(call, kOtherListFull);
    Befriend(store, self.userId, other->userId, server.NowMs());
    return Ok();
  });
}

// Works in any state, so it also ends a friendship or withdraws the caller's own request. It does
// not go through Target, so a player without a nickname can be removed too, and an unknown id
// still answers success.
Reply Refuse(Server& server, const Call& call, const Player& self) {
  const std::string friendId = Trim(Get(call.params, "friendid"));
  if (const auto other = server.store().FindPlayerByFriendId(friendId)) {
    Unlink(server.store(), self.userId, other->userId);
  }
  return Ok();
}

// Picks among named players with no link to the caller in either direction, so pending requests
// rule a player out as well and the state sent is 0.
Reply Random(Server& server, const Player& self) {
  Store& store = server.store();
  const auto rows = store.Run(
      "SELECT user_id FROM players WHERE nickname <> '' AND user_id <> ? AND user_id NOT IN"
      " (SELECT to_user FROM friend_links WHERE from_user = ?) AND user_id NOT IN"
      " (SELECT from_user FROM friend_links WHERE to_user = ?) ORDER BY user_id",
      {Value::Text(self.userId), Value::Text(self.userId), Value::Text(self.userId)});
  // Must come before the draw, since a remainder by zero rows is undefined. With 3 rows a draw of
  // 7 gives 7 % 3 = 1, the second player by user id.
  if (rows.empty()) return Ok();
  const auto player = store.FindPlayer(rows[server.Draw() % rows.size()][0].s);
  if (!player) return Ok();
  return Ok(Entry(store, *player, 0));
}

}  // namespace

// None means the script is not one of these, which is settled before the player is looked up, so a
// foreign script gets no player error from here. Once the name matches, there is always a reply.
std::optional<Reply> RunFriendScript(Server& server, const Call& call) {
  static const char* const kScripts[] = {
      "regist_friend.php",  "friend_get.php",    "friend_search.php", "friend_apply.php",
      "friend_approve.php", "friend_refuse.php", "friend_random.php"};
  if (std::find_if(std::begin(kScripts), std::end(kScripts),
                   [&](const char* s) { return call.script == s; }) == std::end(kScripts)) {
    return std::nullopt;
  }
  Reply error;
  const auto self = NamedPlayer(server, call, error);
  if (!self) return error;
  const std::string& s = call.script;
  if (s == "regist_friend.php") return Register(server, call, *self);
  if (s == "friend_get.php") return List(server, *self);
  // The rest need a nickname of one's own.
  if (self->nickname.empty()) return Ng(6, "no nickname");
  if (s == "friend_search.php") return Search(server, call, *self);
  if (s == "friend_apply.php") return Apply(server, call, *self);
  if (s == "friend_approve.php") return Approve(server, call, *self);
  if (s == "friend_refuse.php") return Refuse(server, call, *self);
  // Reached by elimination: a name added to kScripts without its own branch above would be
  // answered as friend_random.php.
  return Random(server, *self);
}

}  // namespace serve
