// The scripts behind the game's online screens: friends, game data records, content, accounts,
// the install bonus and migration. Each stores what it is sent and answers from the store.
#include <gtest/gtest.h>

#include "tests/support/ServeFixture.h"
#include "tests/tools/serve/Requests.h"

namespace {

using test::Requests;

// Plays the game's side of the online scripts against a running service and compares whole
// replies. The fixture starts the service with a stopped clock, NewPlayer logs a player in, and
// Call sends a script request in that player's name. What the scripts store is checked through
// later requests or directly in the store, which some tests also fill or change beforehand.
// Replies begin with OK, or with NG, a number and a reason. Within a test the steps build on each
// other, so their order matters.
class OnlineTest : public ::testing::Test {
 protected:
  OnlineTest() : serve_(Fixed()) {
    serve_.Start();
    requests_ = std::make_unique<Requests>(serve_.Port(), serve_.Options());
  }

  static serve::Options Fixed() {
    serve::Options options;
    // Milliseconds: divided by 60000 they give the minute 29454480 in the friend lists, and
    // divided by 1000 the 1767268800 of the migration tests. With a running clock these replies
    // could not be compared as whole texts.
    options.clock = [] { return std::int64_t{1767268800000}; };  // minute 29454480
    return options;
  }

  struct Who {
    std::string user;
    std::string friendId;
  };

  Who NewPlayer(const std::string& nickname = "") {
    // The third line of the reply is the user id and the fourth the friend id. The at() calls
    // below throw on a shorter reply, since EXPECT_GE alone would let the test go on.
    const auto lines = Requests::Lines(requests_->Call("login.php", {{"c", "GB"}, {"r", "0"}}));
    EXPECT_GE(lines.size(), 4u);
    Who who{lines.at(2), lines.at(3)};
    // Without a nickname the player is logged in but not registered with the friend scripts. The
    // tests use such a player for the refusals.
    if (!nickname.empty()) {
      EXPECT_EQ(Call(who, "friend/regist_friend.php", {{"name", nickname}, {"m", "30"}}), "OK\n");
    }
    return who;
  }

  std::string Call(const Who& who, const std::string& script, Requests::Query query,
                   const std::optional<std::string>& body = std::nullopt) {
    // The query is a copy, so the caller's own stays as it was and can be sent again. Only the
    // body is returned; the HTTP status is not looked at.
    query.insert(query.begin(), {"userid", who.user});
    return requests_->Call(script, query, body).body;
  }

  // The account's login page for the enciphered product id, the installation's key and the
  // enciphered friend id.
  static std::string LoginPage(const std::string& product, const std::string& key,
                               const std::string& friendId) {
    // The key goes in as it is, so it must consist of characters that need no encoding in a query.
    // The other two are encoded here.
    return "/ncmb/html/login.html?keyword1=" + serve::PercentEncode(product) + "&keyword2=" + key +
           "&keyword3=" + serve::PercentEncode(friendId);
  }
  // A form of the account scripts: keyword1, keyword2 and on; the reply's body.
  std::string PostKeywords(const std::string& path, const std::vector<std::string>& keywords) {
    std::string form;
    for (std::size_t i = 0; i < keywords.size(); ++i) {
      // The names count from 1 and every letter and digit is encoded: {"1", "0"} becomes
      // "keyword1=%31&keyword2=%30".
      form += (i ? "&" : "") + std::string("keyword") + std::to_string(i + 1) + "=" +
              serve::PercentEncode(keywords[i]);
    }
    return requests_->Post(path, form).body;
  }

  test::ServeFixture serve_;
  std::unique_ptr<Requests> requests_;
};

TEST_F(OnlineTest, FriendsAskApproveAndLeave) {
  const Who ann = NewPlayer("Ann Lee/é");
  const Who bo = NewPlayer("Bo");
  const Who nobody = NewPlayer();

  // The start of Ann's entry in any list: her friend id and her encoded name. After it come the
  // tie between the two players, the m she registered with, and a minute of the clock.
  const std::string annEntry = ann.friendId + "|%41%6E%6E+%4C%65%65%2F%C3%A9|";
  // The space before the id is ignored. The tie is 0 here, as neither has asked the other yet.
  EXPECT_EQ(Call(bo, "friend/friend_search.php", {{"friendid", " " + ann.friendId}}),
            "OK\n" + annEntry + "0|30|29454480");
  // An unknown id and the player's own id both give an empty list, not a refusal.
  EXPECT_EQ(Call(bo, "friend/friend_search.php", {{"friendid", "1"}}), "OK\n");
  EXPECT_EQ(Call(bo, "friend/friend_search.php", {{"friendid", bo.friendId}}), "OK\n");

  EXPECT_EQ(Call(ann, "friend/friend_apply.php", {{"friendid", bo.friendId}, {"max", "5"}}),
            "OK\n");
  EXPECT_EQ(Call(ann, "friend/friend_apply.php", {{"friendid", bo.friendId}, {"max", "5"}}),
            "NG\n202\nYou have already asked <0>.");
  // The refusal is shown as it stands, so it comes in the game's language.
  EXPECT_EQ(
      Call(ann, "friend/friend_apply.php", {{"friendid", bo.friendId}, {"max", "5"}, {"hl", "ja"}}),
      "NG\n202\n<0>さんには申請済みです");
  // The tie is seen from the one who reads the list. After Ann's request Bo gets 1 (she has asked
  // him) and Ann gets 2 (she has asked); once he approves it is 3.
  EXPECT_EQ(Call(bo, "friend/friend_get.php", {}), "OK\n" + annEntry + "1|30|29454480");
  EXPECT_EQ(Call(ann, "friend/friend_get.php", {}), "OK\n" + bo.friendId + "|%42%6F|2|30|29454480");
  // Ann sent the request herself, so she cannot approve it in Bo's place.
  EXPECT_EQ(Call(ann, "friend/friend_approve.php", {{"friendid", bo.friendId}, {"max", "5"}}),
            "NG\n205\n<0> has not asked you.");
  EXPECT_EQ(Call(bo, "friend/friend_approve.php", {{"friendid", ann.friendId}, {"max", "5"}}),
            "OK\n");
  EXPECT_EQ(Call(bo, "friend/friend_get.php", {}), "OK\n" + annEntry + "3|30|29454480");
  EXPECT_EQ(Call(ann, "friend/friend_apply.php", {{"friendid", bo.friendId}, {"max", "5"}}),
            "NG\n203\nYou and <0> are friends already.");

  // A third player cannot join a full list; players without a nickname cannot ask.
  const Who cy = NewPlayer("Cy");
  EXPECT_EQ(Call(cy, "friend/friend_apply.php", {{"friendid", ann.friendId}, {"max", "1"}}),
            "OK\n");
  // Ann already has Bo, so with a max of 1 there is no room for Cy. Cy's request itself went
  // through, and it stays open after this refusal.
  EXPECT_EQ(Call(ann, "friend/friend_approve.php", {{"friendid", cy.friendId}, {"max", "1"}}),
            "NG\n200\nYou can have up to <friend_max> friends.");
  // A player who never registered a nickname is answered like an id that does not exist.
  EXPECT_EQ(Call(cy, "friend/friend_apply.php", {{"friendid", nobody.friendId}, {"max", "5"}}),
            "NG\n204\nNo player has that ID.");
  EXPECT_EQ(Call(nobody, "friend/friend_apply.php", {{"friendid", ann.friendId}, {"max", "5"}}),
            "NG\n6\nno nickname");
  // The only player Cy has no tie with is Bo.
  EXPECT_EQ(Call(cy, "friend/friend_random.php", {}),
            "OK\n" + bo.friendId + "|%42%6F|0|30|29454480");

  // Refusing also ends a friendship that was approved, and it disappears from the other player's
  // list too.
  EXPECT_EQ(Call(ann, "friend/friend_refuse.php", {{"friendid", bo.friendId}}), "OK\n");
  EXPECT_EQ(Call(bo, "friend/friend_get.php", {}), "OK\n");
  EXPECT_EQ(Call(ann, "friend/regist_friend.php", {{"name", "   "}}), "NG\n6\nname");
  // The list sends the minutes alone, which only a registered player may.
  EXPECT_EQ(Call(ann, "friend/regist_friend.php", {{"m", "75"}}), "OK\n");
  EXPECT_EQ(Call(nobody, "friend/regist_friend.php", {{"m", "75"}}), "NG\n6\nname");
}

// Packed records: user id, friend id, number, then named values.
std::string Records(
    const std::vector<
        std::tuple<int, int, std::vector<std::pair<std::string, std::optional<std::string>>>>>&
        records) {
  std::string out;
  serve::PutInt32(out, static_cast<std::int32_t>(records.size()));
  for (const auto& [friendId, number, entries] : records) {
    // The user id is sent as -1. The service answers with the real one, as the fetch in the next
    // test shows.
    serve::PutInt32(out, -1);
    serve::PutInt32(out, friendId);
    serve::PutInt32(out, number);
    serve::PutInt32(out, static_cast<std::int32_t>(entries.size()));
    for (const auto& [name, value] : entries) {
      serve::PutString(out, name);
      // A value may be absent, which is how a fetch names the values it wants without giving any.
      serve::PutString(out, value);
    }
  }
  return out;
}

std::vector<std::string> Parts(const std::string& answer) {
  std::vector<std::string> parts;
  // A refused answer gives an empty list, so the size checks in the tests catch it.
  if (answer.rfind("OK\n", 0) != 0) return parts;
  // The three characters of "OK\n" are skipped; the rest is a row of blocks, each with its length
  // in front. An absent block is kept as empty text and an unreadable one as "?".
  serve::Reader in(std::string_view(answer).substr(3));
  bool absent = false;
  while (in.Left() > 0) parts.push_back(in.Block(absent).value_or("?"));
  return parts;
}

TEST_F(OnlineTest, GameDataStoresFetchesSearchesAndRanks) {
  const Who ann = NewPlayer("Ann");
  // The body of a new record of friend 7, number 1, with the text abc in s1, byte for byte.
  serve_.store().Run("UPDATE players SET friend_id = '7' WHERE user_id = ?",
                     {serve::Value::Text(ann.user)});
  // The length is given because the text is full of zero bytes, at which a plain C string would
  // end. Five numbers take 20 bytes, the name s1 with its length 6, and the quoted text with its
  // length 9: 35 in all.
  const std::string body(
      "\x00\x00\x00\x01\xFF\xFF\xFF\xFF\x00\x00\x00\x07\x00\x00\x00\x01\x00\x00\x00\x01"
      "\x00\x00\x00\x02s1\x00\x00\x00\x05'abc'",
      35);
  const auto stored = Parts(Call(ann, "gamedata.php", {{"mode", "set"}}, body));
  ASSERT_EQ(stored.size(), 1u);
  // The first four bytes hold the user id and are left out. The rest is friend 7, number 1 and no
  // values.
  EXPECT_EQ(stored[0].substr(4), std::string("\0\0\0\x07\0\0\0\x01\0\0\0\0", 12));

  const std::string data("\x01zipped", 7);
  // An update adds to a row and keeps what it does not name: s1 is still there in the fetch below.
  // Row 2 did not exist and is made by it. Texts come in quotes with inner quotes doubled, while
  // the bytes of d1 come bare.
  EXPECT_EQ(Call(ann, "gamedata.php", {{"mode", "upd"}},
                 Records({{7, 1, {{"v0", "42"}, {"d1", data}, {"s2", "'O''Neil'"}}},
                          {7, 2, {{"v0", "9"}}}}))
                .substr(0, 3),
            "OK\n");
  // Asks for five values of row 1 and one of a row that was never stored.
  const auto got =
      Parts(Call(ann, "gamedata.php", {{"mode", "get"}},
                 Records({{7, 1, {{"s1", {}}, {"s2", {}}, {"d1", {}}, {"v0", {}}, {"zz", {}}}},
                          {7, 99, {{"v0", {}}}}})));
  ASSERT_EQ(got.size(), 1u);  // row 99 does not exist
  std::string expected;
  serve::PutInt32(expected, std::stoi(ann.user));
  serve::PutInt32(expected, 7);
  serve::PutInt32(expected, 1);
  serve::PutInt32(expected, 5);
  // The values come back in the order they were asked for, without their quotes. The name zz was
  // never stored and is returned as absent, so the count above is still 5.
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::optional<std::string>>>{
           {"s1", "abc"}, {"s2", "O'Neil"}, {"d1", data}, {"v0", "42"}, {"zz", std::nullopt}}) {
    serve::PutString(expected, name);
    serve::PutString(expected, value);
  }
  EXPECT_EQ(got[0], expected);
  EXPECT_EQ(Call(ann, "gamedata.php", {{"mode", "num"}}), "OK\n1,2");
  // Row 1 holds s1, v0, d1 and s2, and row 2 holds v0 alone.
  EXPECT_EQ(serve_.store().RowCount("gamedata_values"), 5);

  // Bo's rows rank between Ann's.
  const Who bo = NewPlayer("Bo");
  serve_.store().Run("UPDATE players SET friend_id = '8' WHERE user_id = ?",
                     {serve::Value::Text(bo.user)});
  // With Bo's 20 the three values of v0 are 42, 20 and 9. His s1 is the same as in Ann's row 1, so
  // the search finds both.
  Call(bo, "gamedata.php", {{"mode", "set"}}, Records({{8, 1, {{"v0", "20"}, {"s1", "'abc'"}}}}));
  const auto found = Parts(Call(ann, "gamedata.php",
                                {{"mode", "search"},
                                 {"get", "friendid,v0"},
                                 {"where", "pid=1,ban=0,is_alive=1,reg_friend=1,s1='abc'"},
                                 {"order", "v0 DESC"},
                                 {"count", "10"},
                                 {"logic", "0"}}));
  // Ann's row 2 has no s1 and is left out. The other two come with the highest v0 first: 42, then
  // 20.
  ASSERT_EQ(found.size(), 2u);
  std::string first;
  // A found row starts with its friend id and number as integers. The columns asked for follow as
  // texts, so the 7 appears twice.
  serve::PutInt32(first, 7);
  serve::PutInt32(first, 1);
  serve::PutString(first, std::string("7"));
  serve::PutString(first, std::string("42"));
  EXPECT_EQ(found[0], first);
  EXPECT_EQ(found[1].substr(0, 4), std::string("\0\0\0\x08", 4));
  // Between 10 and 30 only Bo's 20 stays.
  EXPECT_EQ(Parts(Call(ann, "gamedata.php",
                       {{"mode", "search"},
                        {"value", "v0,15"},
                        {"low", "10"},
                        {"high", "30"},
                        {"where", "ban=0"},
                        {"logic", "1"}}))
                .size(),
            1u);

  const auto ranked = Parts(Call(ann, "gamedata.php",
                                 {{"mode", "rank"},
                                  {"friendid", "8"},
                                  {"get", "v0"},
                                  {"where", "pid=1"},
                                  {"column", "v0"},
                                  {"top", "2"},
                                  {"self", "1"},
                                  {"order", "DESC"}}));
  // One block for the best rows and one for the row of the friend id asked about. Each starts with
  // its own count of records.
  ASSERT_EQ(ranked.size(), 2u);
  // Every Int32 moves the reader on by one number, so these lines must keep their order: the
  // count, the friend id, the number, the rank.
  serve::Reader top(ranked[0]);
  EXPECT_EQ(top.Int32(), 2);  // two rows of three
  EXPECT_EQ(top.Int32(), 7);
  EXPECT_EQ(top.Int32(), 1);
  EXPECT_EQ(top.Int32(), 1);  // rank 1: 42
  serve::Reader own(ranked[1]);
  EXPECT_EQ(own.Int32(), 1);
  EXPECT_EQ(own.Int32(), 8);
  EXPECT_EQ(own.Int32(), 1);
  EXPECT_EQ(own.Int32(), 2);  // rank 2: 20 (then 9)
}

TEST_F(OnlineTest, GameDataKeepsItsValuesOutOfStatements) {
  const Who ann = NewPlayer("Ann");
  const int own = std::stoi(ann.friendId);
  // The doubled quote stands for one quote inside the text, so the stored value is x'); DROP TABLE
  // players; -- and nothing of it runs. The fetch at the end must return exactly that.
  const std::string sly = "'x''); DROP TABLE players; --'";
  EXPECT_EQ(
      Call(ann, "gamedata.php", {{"mode", "set"}}, Records({{own, 1, {{"s1", sly}}}})).substr(0, 3),
      "OK\n");
  // Each of these requests must be refused as a whole. In the first one the record of Ann's own
  // row 3 is in order, yet it may not be stored, because the record after it belongs to another
  // friend id.
  const struct {
    const char* what;
    Requests::Query query;
    std::optional<std::string> body;
  } refused[] = {
      {"another's row",
       {{"mode", "set"}},
       Records({{own, 3, {{"v0", "1"}}}, {own + 1, 1, {{"v0", "1"}}}})},
      {"a table name", {{"mode", "num"}, {"tbname", "t_x; DROP TABLE players"}}, {}},
      {"a condition", {{"mode", "search"}, {"where", "v0=1 OR 1=1"}}, {}},
      {"a condition's text", {{"mode", "search"}, {"where", "s1='a' OR '1'='1'"}}, {}},
      {"an order", {{"mode", "search"}, {"where", "ban=0"}, {"order", "v0; DELETE"}}, {}},
      {"a column", {{"mode", "search"}, {"where", "ban=0"}, {"get", "v0,(SELECT 1)"}}, {}},
      {"an unquoted text", {{"mode", "set"}}, Records({{own, 2, {{"s1", "bare"}}}})},
      {"a name the game never sends", {{"mode", "set"}}, Records({{own, 2, {{"a.b", "1"}}}})},
      {"a short body", {{"mode", "set"}}, std::string("\0\0\0\x01\0\0", 6)},
      {"a mode out of order", {{"mode", "get,set"}}, Records({}) + Records({})},
  };
  for (const auto& r : refused) {
    // Only the refusal and its number are compared; the reason after them is free to change.
    EXPECT_EQ(Call(ann, "gamedata.php", r.query, r.body).substr(0, 5), "NG\n6\n") << r.what;
  }
  EXPECT_EQ(serve_.store().RowCount("players"), 1);
  // The one row is that of the accepted request above. A request stored in part before its refusal
  // would raise the count.
  EXPECT_EQ(serve_.store().RowCount("gamedata_rows"), 1);  // nothing of the refused requests
  const auto got =
      Parts(Call(ann, "gamedata.php", {{"mode", "get"}}, Records({{own, 1, {{"s1", {}}}}})));
  ASSERT_EQ(got.size(), 1u);
  // Compared without the quotes around it and with the inner quote single again.
  EXPECT_NE(got[0].find("x'); DROP TABLE players; --"), std::string::npos);
}

TEST_F(OnlineTest, ContentComesFromTheStore) {
  const Who ann = NewPlayer("Ann");
  std::string list;
  serve::PutInt32(list, 20260101);
  serve::PutString(list, std::string("0,2\n101,Ring Ruckus"));
  serve_.store().PutAppList(20260101, "0,2\n101,Ring Ruckus");
  // A game whose list is older than the stored date gets the date and the list. With the same date
  // it gets an empty OK.
  EXPECT_EQ(Call(ann, "/com/cgi/appli.php", {{"mode", "update"}, {"date", "20251231"}}),
            "OK\n" + list);
  EXPECT_EQ(Call(ann, "/com/cgi/appli.php", {{"mode", "update"}, {"date", "20260101"}}), "OK\n");

  // With nothing in the store yet the list is empty too, and not an error.
  EXPECT_EQ(Call(ann, "/com/cgi/lineup.php", {{"mode", "list"}, {"time", ""}}), "OK\n");
  serve_.store().PutLineupFile("list.bin", "packed");
  serve_.store().PutLineupFile("update.txt", "7");
  serve_.store().PutLineupFile("tp101.png", "png");
  // The text of update.txt is what the game's time is compared with. A game at 6 gets the list and
  // the 7 to remember; one that sends 7 gets nothing.
  EXPECT_EQ(Parts(Call(ann, "/com/cgi/lineup.php", {{"mode", "list"}, {"time", "6"}})),
            (std::vector<std::string>{"packed", "7"}));
  EXPECT_EQ(Call(ann, "/com/cgi/lineup.php", {{"mode", "list"}, {"time", "7"}}), "OK\n");
  EXPECT_EQ(Parts(Call(ann, "/com/cgi/lineup.php", {{"mode", "img"}, {"files", "tp101.png"}})),
            std::vector<std::string>{"png"});
  // A name that leads out of the folder is refused, even though the files are kept in the store.
  EXPECT_EQ(Call(ann, "/com/cgi/lineup.php", {{"mode", "img"}, {"files", "../x.png"}}).substr(0, 5),
            "NG\n6\n");

  const Requests::Query pack{{"file", "pack(org).csv"}, {"ver", "127"}, {"hash", "-5"}};
  // Both requests describe the same file, version and hash, and differ only in the mode put in
  // front.
  Requests::Query check = pack, set = pack;
  check.insert(check.begin(), {"mode", "check"});
  set.insert(set.begin(), {"mode", "set"});
  // The answer 1 means that the service does not hold this file yet. After the upload the same
  // question is answered with 0.
  EXPECT_EQ(Call(ann, "/com/cgi/langpack.php", check), "OK\n1");
  EXPECT_EQ(Call(ann, "/com/cgi/langpack.php", set, std::string("1,Hello\n")), "OK\n");
  EXPECT_EQ(Call(ann, "/com/cgi/langpack.php", check), "OK\n0");
  EXPECT_EQ(Parts(Call(ann, "/com/cgi/langpack.php", {{"mode", "lib"}, {"lang", "en_GB"}})),
            std::vector<std::string>{"pack(org).csv"});
  EXPECT_EQ(requests_->Get("/com/langpack/pack(org).csv").body, "1,Hello\n");
  const auto page = requests_->Get("/com/cgi/langpack.php?file=pack(org).csv&file2=<b>");
  EXPECT_NE(page.body.find("download"), std::string::npos);
  // The page repeats file2 from the address, so the markup in it must arrive escaped.
  EXPECT_NE(page.body.find("&lt;b&gt;"), std::string::npos);

  serve_.store().AddNews({"enUS", "b1.png", "New belts", "Belts!", "http://127.0.0.1/", "PNG1"});
  // An item in another language, which must not appear in the enUS list below.
  serve_.store().AddNews({"ja", "b2.png", "x", "y", "z", "PNG2"});
  EXPECT_EQ(Call(ann, "/com/cgi/getNews.php", {{"lang", "enUS"}}),
            "OK\nb1.png#New belts#Belts!#http://127.0.0.1/");
  EXPECT_EQ(requests_->Get("/com/news/res/getImgData.php?img=b1.png").body, "PNG1");
  // An unknown picture gives an empty body.
  EXPECT_EQ(requests_->Get("/com/news/res/getImgData.php?img=none.png").body, "");

  // The reply is the rank the score takes: Ann's 500 is first, and Bo's 300 then comes second.
  EXPECT_EQ(Call(ann, "regist_score.php", {{"m", "1"}, {"s", "500"}, {"r", "0"}}), "OK\n1");
  const Who bo = NewPlayer("Bo");
  EXPECT_EQ(Call(bo, "regist_score.php", {{"m", "1"}, {"s", "300"}}), "OK\n2");
  // One line for each score: the rank, the encoded nickname, the score.
  EXPECT_EQ(Call(bo, "ranking.php", {{"m", "1"}, {"r", "0"}, {"p", "0"}}),
            "OK\n1,%41%6E%6E,500\n2,%42%6F,300\n");

  std::string operation;
  // The user id stands in the body as well as in the query, and the two must agree. Bo's id in a
  // request of Ann's is refused below and adds no row.
  serve::PutInt32(operation, std::stoi(ann.user));
  serve::PutString(operation, std::string("bye"));
  EXPECT_EQ(
      Call(ann, "user_operation.php", {{"pkg", "p"}, {"c", "GB"}, {"mode", "check"}}, operation),
      "OK\n");
  std::string otherUser;
  serve::PutInt32(otherUser, std::stoi(bo.user));
  EXPECT_EQ(Call(ann, "user_operation.php", {{"mode", "check"}}, otherUser).substr(0, 5),
            "NG\n6\n");
  EXPECT_EQ(serve_.store().RowCount("user_operations"), 1);

  EXPECT_EQ(Call(ann, "notification.php",
                 {{"friendid", ann.friendId}, {"mode", "regist"}, {"gcmid", "tok"}}),
            "OK\n");
  EXPECT_EQ(Call(ann, "notification.php",
                 {{"friendid", ann.friendId},
                  {"mode", "send"},
                  {"to_friendid", bo.friendId},
                  {"key", "3"}},
                 std::string("@id 3@text hi")),
            "OK\n");
  // A player can register a token only under their own friend id.
  EXPECT_EQ(
      Call(ann, "notification.php", {{"friendid", bo.friendId}, {"mode", "regist"}, {"gcmid", "t"}})
          .substr(0, 5),
      "NG\n6\n");
  // This script answers with a bare OK, without the line end that the others send.
  EXPECT_EQ(requests_->Post("/android/notification/cgi/notification.php", "fcm=abc&pid=1").body,
            "OK");
  EXPECT_EQ(requests_->Post("/collect?v=1&t=pageview", "dp=%2Fnoreferrer").body, "");
  EXPECT_EQ(serve_.store().RowCount("push_messages"), 1);
  // One row after three requests: Ann's registration, the refused one for Bo's friend id, and the
  // fcm form.
  EXPECT_EQ(serve_.store().RowCount("device_tokens"), 1);
  EXPECT_EQ(serve_.store().RowCount("collect_hits"), 1);

  // Sent through requests_ directly, because Call would put a player's user id in front and this
  // script is to get the name acct.
  EXPECT_EQ(requests_
                ->Call("/android/cat/cgi/user.php", {{"mode", "set_data"}, {"userid", "acct"}},
                       std::string("cloud"))
                .body,
            "OK\n");
  EXPECT_EQ(
      requests_->Call("/android/cat/cgi/user.php", {{"mode", "get_data"}, {"userid", "acct"}}).body,
      "OK\ncloud");
}

TEST_F(OnlineTest, AccountLinkAndWebRanking) {
  const Who ann = NewPlayer("Ann");
  const std::string key = "0123456789ab";
  // The second keyword is the kind that the sealed text is good for. Here 0 is for the product id
  // on the login page and 4 for the friend id; further down 2 goes with sending a score, 3 with
  // the account id and 1 with the ranking page.
  const std::string p = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "0"});
  const std::string f = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {ann.friendId, "4"});
  ASSERT_FALSE(p.empty());
  // An unknown kind, an account that does not exist and a key not linked yet are all answered with
  // an empty body.
  EXPECT_EQ(PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "9"}), "");
  EXPECT_EQ(PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"nobody", "3"}), "");
  EXPECT_EQ(PostKeywords("/ncmb/getUsrObjId.php", {key}), "");

  const std::string login = LoginPage(p, key, f);
  EXPECT_NE(requests_->Get(login).body.find("<form"), std::string::npos);
  // The name sent is "<b>Ann", and the page must show it escaped. This post links the account, so
  // the key that gave nothing before now gives an id of 20 characters.
  EXPECT_NE(requests_->Post(login, "name=%3Cb%3EAnn").body.find("&lt;b&gt;Ann"), std::string::npos);
  const std::string objectId = PostKeywords("/ncmb/getUsrObjId.php", {key});
  EXPECT_EQ(objectId.size(), 20u);
  // A changed seal is not taken.
  std::string forged = p;
  // Changes the last character to one that is certain to differ: 0 becomes 1 and anything else
  // becomes 0.
  forged.back() = forged.back() == '0' ? '1' : '0';
  EXPECT_EQ(requests_->Post(LoginPage(forged, key, f), "name=Eve").body.find("Linked"),
            std::string::npos);

  const std::string p2 = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "2"});
  const std::string o = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {objectId, "3"});
  // The product id has to be sealed again as kind 2. The p made for the login page holds the same
  // id, yet it is refused next because of its kind.
  EXPECT_EQ(PostKeywords("/ncmb/ranking/accessRankData.php", {p2, o, "1", "900"}), "1");
  EXPECT_EQ(PostKeywords("/ncmb/ranking/accessRankData.php", {p, o, "1", "900"}),
            "");  // wrong kind
  const std::string p1 = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "1"});
  const auto ranking = requests_->Get("/web/ranking.php?keyword1=" + serve::PercentEncode(p1) +
                                      "&keyword2=" + serve::PercentEncode(o) + "&keyword3=1");
  EXPECT_NE(ranking.body.find("&lt;b&gt;Ann</td><td>900"), std::string::npos) << ranking.body;
  // The rank and the score in one sealed text, joined by '#'. The page takes both from it and not
  // from the stored ranking.
  const std::string r = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1#900", "4"});
  EXPECT_NE(requests_->Get("/web/retSetRanking.php?keyword=" + serve::PercentEncode(r))
                .body.find("Your score 900 is number 1."),
            std::string::npos);
}

TEST_F(OnlineTest, ADeletedPlayerLeavesNothingAndTheOthersKeepTheirs) {
  const Who ann = NewPlayer("Ann");
  const Who bo = NewPlayer("Bo");
  // Leaves a request open between the two, so that the deletion has a row in friend_links to
  // remove.
  EXPECT_EQ(Call(ann, "friend/friend_apply.php", {{"friendid", bo.friendId}, {"max", "5"}}),
            "OK\n");
  EXPECT_EQ(Call(ann, "regist_score.php", {{"m", "1"}, {"s", "500"}, {"r", "0"}}), "OK\n1");
  EXPECT_EQ(Call(bo, "regist_score.php", {{"m", "1"}, {"s", "300"}, {"r", "0"}}), "OK\n2");
  // Ann's game is linked to a web account, which holds a ranked score.
  const std::string key = "0123456789ab";
  const std::string p = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "0"});
  const std::string f = PostKeywords("/ncmb/getEncKeyOpenSSL.php", {ann.friendId, "4"});
  requests_->Post(LoginPage(p, key, f), "name=Ann");
  // The account exists only after the post above, so its id can be fetched and sealed only now.
  const std::string o = PostKeywords("/ncmb/getEncKeyOpenSSL.php",
                                     {PostKeywords("/ncmb/getUsrObjId.php", {key}), "3"});
  EXPECT_EQ(PostKeywords("/ncmb/ranking/accessRankData.php",
                         {PostKeywords("/ncmb/getEncKeyOpenSSL.php", {"1", "2"}), o, "1", "900"}),
            "1");

  std::string operation;
  serve::PutInt32(operation, std::stoi(ann.user));
  EXPECT_EQ(Call(ann, "user_operation.php", {{"mode", "delete"}}, operation), "OK\n");
  // Each table but the last was given a row by the steps above. The deletion must not leave a
  // record of its own in user_operations either.
  for (const char* table : {"friend_links", "accounts", "account_ranks", "user_operations"}) {
    EXPECT_EQ(serve_.store().RowCount(table), 0) << table;
  }
  EXPECT_EQ(serve_.store().RowCount("players"), 1) << "Bo stays";
  EXPECT_FALSE(serve_.store().FindPlayer(ann.user));
  EXPECT_EQ(serve_.store().RowCount("scores"), 1) << "Bo's score stays";
  // The old user id still reaches the service, but it no longer stands for a player and cannot
  // bring one back.
  EXPECT_EQ(Call(ann, "regist_score.php", {{"m", "1"}, {"s", "1"}}).substr(0, 3), "NG\n")
      << "the deleted player is not known any more";
}

TEST_F(OnlineTest, InstallBonusOncePerAccount) {
  const Who ann = NewPlayer("Ann");
  std::string sender;
  serve::PutString(sender, std::string(" "));
  serve::PutInt32(sender, 1);
  serve::PutString(sender, std::string("quilmar.test"));
  sender.push_back(1);  // no rate table; the rest of the description follows
  // What follows "OK\n" is the code, 16 characters long. The same description of the sender goes
  // with each request for a code or a bonus.
  const std::string code =
      Call(ann, "/web/recv_app_data/oneTimePassword.php", {{"tmtyp", "1"}}, sender).substr(3);
  ASSERT_EQ(code.size(), 16u);
  const std::string answer =
      Call(ann, "/web/recv_app_data/getBonus.php",
           {{"code", code}, {"tmzone", "Europe/London"}, {"_lh", "en"}}, sender);
  // The checked start is eight characters long, the line end among them, so substr(8) is where the
  // Base64 text of the item begins.
  ASSERT_EQ(answer.rfind("OK\n0|OK|", 0), 0u) << answer;
  const auto item = serve::Base64Decode(answer.substr(8));
  ASSERT_TRUE(item);
  serve::Reader in(*item);
  EXPECT_EQ(in.Int32(), 1);    // the game
  EXPECT_EQ(in.Int32(), 100);  // the value
  // Two numbers are read and passed over to reach the last one.
  in.Int32();
  in.Int32();
  EXPECT_EQ(in.Int32(), 1);
  // The code is spent, and a new one gives nothing more.
  EXPECT_EQ(Call(ann, "/web/recv_app_data/getBonus.php", {{"code", code}}, sender), "OK\n");
  const std::string again =
      Call(ann, "/web/recv_app_data/oneTimePassword.php", {{"tmtyp", "1"}}, sender).substr(3);
  // The bonus hangs on the account and not on the code: a fresh code is handed out, but it brings
  // an empty OK, the same as a spent one.
  EXPECT_EQ(Call(ann, "/web/recv_app_data/getBonus.php", {{"code", again}}, sender), "OK\n");
}

TEST_F(OnlineTest, MigrationFromOneDeviceToAnother) {
  const Who sender = NewPlayer();
  const Who receiver = NewPlayer();
  // The literal is split after \x03, because the letters a, b and c are hex digits and would be
  // read as part of the escape. The length 12 is needed for the zero bytes.
  const std::string data(
      "\0\0\0\x03"
      "abc\0\0\0\x01z",
      12);
  const std::string code = Call(sender, "migration.php", {{"mode", "start"}}, data).substr(3);
  ASSERT_EQ(code.size(), 10u);
  // State 0 is a transfer that waits, 1 one that is complete, and -1 a code that is cancelled or
  // unknown.
  EXPECT_EQ(Call(sender, "migration.php", {{"mode", "state"}, {"pw", code}}), "OK\n0");
  // The start's time in seconds, for the uploader's user id only.
  EXPECT_EQ(Call(receiver, "migration.php",
                 {{"mode", "check"}, {"pw", code}, {"back_userid", sender.user}}),
            "OK\n1767268800");
  // The code is right but the user id is not the uploader's, so the time is 0.
  EXPECT_EQ(
      Call(receiver, "migration.php", {{"mode", "check"}, {"pw", code}, {"back_userid", "1"}}),
      "OK\n0");
  // Only the one who started the transfer can cancel it. The read that follows shows that the
  // refused attempt changed nothing.
  EXPECT_EQ(Call(receiver, "migration.php", {{"mode", "cancel"}, {"pw", code}}).substr(0, 5),
            "NG\n6\n");
  EXPECT_EQ(Call(receiver, "migration.php", {{"mode", "read"}, {"pw", code}}), "OK\n" + data);
  EXPECT_EQ(Call(receiver, "migration.php", {{"mode", "complete"}, {"pw", code}}), "OK\n1");
  EXPECT_EQ(Call(sender, "migration.php", {{"mode", "state"}, {"pw", code}}), "OK\n1");
  // Completing the transfer ends the code for reading, while the sender can still ask for its
  // state.
  EXPECT_EQ(Call(receiver, "migration.php", {{"mode", "read"}, {"pw", code}}).substr(0, 5),
            "NG\n6\n");
  EXPECT_EQ(Call(sender, "migration.php", {{"mode", "state"}, {"pw", "0000000000"}}), "OK\n-1");

  // A cancelled code can no longer be read.
  const std::string second = Call(sender, "migration.php", {{"mode", "start"}}, data).substr(3);
  EXPECT_EQ(Call(sender, "migration.php", {{"mode", "cancel"}, {"pw", second}}), "OK\n-1");
  EXPECT_EQ(Call(receiver, "migration.php", {{"mode", "read"}, {"pw", second}}).substr(0, 5),
            "NG\n6\n");
}

TEST_F(OnlineTest, MigrationThroughTheAccount) {
  const Who sender = NewPlayer();
  // Puts the account straight into the store, tied to the sender by friend id, so that the test
  // needs no web login.
  serve_.store().Run(
      "INSERT INTO accounts (object_id, install_key, friend_id, name, created)"
      " VALUES ('obj1', 'aaaaaaaaaaaa', ?, 'Ann', 0)",
      {serve::Value::Text(sender.friendId)});
  const std::string hub = "/web/external_pivrahub/pivrahub_migration.php";
  // The answer -99 means that no transfer is bound to the account.
  EXPECT_EQ(Call(sender, hub, {{"mode", "read"}}, std::string("obj1")), "OK\n-99");
  const std::string code =
      Call(sender, "migration.php", {{"mode", "start"}}, std::string("data")).substr(3);
  EXPECT_EQ(Call(sender, hub, {{"mode", "start"}, {"pw", code}}, std::string("obj1")), "OK\n1");
  // Both the code and the account must exist: first the code is wrong, then the account. The
  // binding made before has to survive both, as the read below shows.
  EXPECT_EQ(Call(sender, hub, {{"mode", "start"}, {"pw", "1"}}, std::string("obj1")).substr(0, 5),
            "NG\n6\n");
  EXPECT_EQ(Call(sender, hub, {{"mode", "start"}, {"pw", code}}, std::string("obj2")).substr(0, 5),
            "NG\n6\n");
  // Gives the uploader's user id, the code and the start in seconds, which are the values that the
  // check in the test above takes and returns.
  EXPECT_EQ(Call(sender, hub, {{"mode", "read"}}, std::string("obj1")),
            "OK\n" + sender.user + "," + code + ",1767268800");
  // Once the data has moved, the binding is gone.
  Call(sender, "migration.php", {{"mode", "complete"}, {"pw", code}});
  EXPECT_EQ(Call(sender, hub, {{"mode", "read"}}, std::string("obj1")), "OK\n-99");
}

}  // namespace
