// The service client's record and app list, its small calls, and the transfers to and from
// support, against a scripted server.
#include <memory>
#include <string>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/services/client/ITapjoy.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/services/notify/NotifyManager.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/ByteListOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using namespace std::string_literals;
using pivra::morla::io::Http;
using pivra::morla::system::PivraBase;
using pivra::morla::util::StreamUtil;

// Tests PivraBase without a network. ScriptedHttp answers from a queue and keeps the requests, so
// a test can check what was sent as well as what was made of the reply. Service becomes the
// instance behind the static calls when it is constructed, which means that a second Service takes
// the first one's place. Answer queues replies in the order the requests will use them, and Sent
// and Plain look requests up by index. Those indices count from the start of a test, so a call
// added early moves the later ones.
class Service final : public PivraBase {
 public:
  Service() { instance_ = this; }
  void Save() override {}
  void SaveAll() override {}
  void OnWrite(java::io::OutputStream& os) override { StreamUtil::WriteString(os, block); }
  // Reads exactly what OnWrite wrote; a difference between the two would shift what follows in the
  // record.
  void OnLoad(java::io::InputStream& stream) override { block = StreamUtil::ReadString(stream); }
  void OnWriteGame(java::io::OutputStream& os) override { StreamUtil::WriteByte(os, 7); }
  void OnLoadGame(java::io::InputStream& stream) override {
    gameByte = StreamUtil::ReadByte(stream);
  }
  void OnNewGame(int take) override { newGames.push_back(take); }

  using PivraBase::accountType_;
  using PivraBase::appListDate_;
  using PivraBase::connectTaskList_;
  using PivraBase::flag_;
  using PivraBase::friendId_;
  using PivraBase::init_;
  using PivraBase::SetHost;
  using PivraBase::startCount_;
  using PivraBase::userCounter_;
  using PivraBase::userId_;
  int Flags() const { return flag_.Get(); }
  size_t Queued() const { return connectTaskList_.size(); }

  String block = "game";
  int gameByte = 0;
  std::vector<int> newGames;
};

// Counts the calls, so that a test can tell how often the balance was asked for.
struct Offerwall final : pivra::morla::system::tapjoy::ui::ITapjoy {
  void CallBalance() override { calls++; }
  int calls = 0;
};

// A blank follows each byte, the last one included, so the expected strings end in a blank.
std::string Hex(const Bytes& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) text += std::string{digits[b >> 4], digits[b & 15], ' '};
  return text;
}

// A null result reads "(null)" and stays distinct from an empty one.
std::string Text(const Bytes& bytes) {
  return bytes ? std::string(bytes.begin(), bytes.end()) : "(null)";
}

Bytes BytesOf(const std::string& text) { return Bytes::CopyOf(text); }

class ServiceCallsTest : public MachineTest {
 protected:
  ServiceCallsTest()
      : MachineTest({.settings = TEST_QUERY_KEY}), server(std::make_shared<ScriptedHttp>()) {
    // The machine and the test share this object, which lets the test queue answers and read
    // requests while the client uses it.
    machine.SetHttp(server);
    Http::Reset();
    client.SetHost("svc.test");
    client.login_ = true;  // no login before each request
  }
  // These are statics and outlive the fixture. Some tests point tapjoy_ and instance_ at their own
  // local objects, so leaving them set would hand the next test pointers to objects that are gone.
  ~ServiceCallsTest() override {
    Http::Reset();
    PivraBase::SetOfflineMode(false);
    PivraBase::tapjoy_ = nullptr;
    pivra::morla::system::notification::ui::NotifyManager::instance_ = nullptr;
  }

  // The address as it was sent, with its query still scrambled where the call scrambles it.
  std::string Sent(size_t i) { return server->Url(i); }
  // The path of request i with its unscrambled query.
  std::string Plain(size_t i) {
    const std::string url = Sent(i);
    return url.substr(0, url.find('?')) + "?" + UnscrambledQuery(url);
  }
  // The replies are added behind those still waiting. No error is set, so each counts as a
  // transfer with status 200.
  void Answer(std::initializer_list<std::string> bodies) {
    for (const std::string& body : bodies) server->answers.push_back({.body = body});
  }

  std::shared_ptr<ScriptedHttp> server;
  Service client;
};

// ---- The service record

TEST_F(ServiceCallsTest, TheServiceRecordIsWrittenFieldByField) {
  client.init_ = false;
  // Write gives an empty record until init_ is set, which is why the tests set it before they
  // write.
  EXPECT_EQ(client.Write().Length(), 0) << "nothing before the start-up";
  client.Load(Bytes(0));
  client.Load(nullptr);
  EXPECT_EQ(client.GetUserId(), String("")) << "an empty record changes nothing";

  client.init_ = true;
  client.userId_ = "12";
  client.friendId_ = "";
  client.accountType_ = 1;
  client.startCount_ = 3;
  client.flag_ = 5 | 1 << 20;  // the game's bit stays out
  client.block = "";
  // After a leading byte come "12" with its length, the empty friend id as a bare length, account
  // type 1 in one byte, then 3 and 5 as four bytes each. The ten zeros at the end are the empty
  // lists and the empty block.
  EXPECT_EQ(Hex(client.Write()),
            "01 00 00 00 02 31 32 00 00 00 00 01 00 00 00 03 00 00 00 05 00 00 00 00 00 00 "
            "00 00 00 00 ");
}

TEST_F(ServiceCallsTest, AServiceRecordReadsBackWholeAndReplacesTheLists) {
  client.init_ = true;
  client.userId_ = "77";
  client.friendId_ = "88";
  client.accountType_ = 0;
  client.startCount_ = 9;
  client.flag_ = 3;
  client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "boot", 2, false);
  client.AccessCounter(PivraBase::ACCESSCOUNT_USER, "match", -1, false);
  // ConnectAsync is static and queues on the current instance, so both calls have to come before
  // another Service is constructed.
  PivraBase::ConnectAsync("first.php", nullptr, 5, -1);
  PivraBase::ConnectAsync("second.php", BytesOf("body"));
  client.block = "hub blocks";
  const Bytes record = client.Write();

  Service other;
  // A counter that the loaded record does not know, to show that loading replaces the list and
  // does not add to it.
  other.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "stale", 1, false);
  other.Load(record);
  EXPECT_EQ(other.GetUserId(), String("77"));
  EXPECT_EQ(other.GetFriendId(), String("88"));
  EXPECT_EQ(other.accountType_, 0);
  EXPECT_EQ(other.GetStartCount(), 9);
  EXPECT_EQ(other.Flags(), 3);
  EXPECT_EQ(other.block, String("hub blocks"));
  ASSERT_EQ(other.Queued(), 2u);
  EXPECT_EQ(other.connectTaskList_[0].countMax_, 5);
  EXPECT_EQ(other.connectTaskList_[0].dayMax_, -1);
  // The missing body comes back as null, not as an empty body.
  EXPECT_FALSE(other.connectTaskList_[0].send_);
  EXPECT_EQ(Text(other.connectTaskList_[1].send_), "body");
  other.init_ = true;
  // Comparing the whole record again also covers the fields that were not checked one by one.
  EXPECT_EQ(Hex(other.Write()), Hex(record)) << "the stale counter was replaced";

  // A record with no counters and no queue empties both.
  Service empty;
  empty.init_ = true;
  empty.block = "";
  other.Load(empty.Write());
  EXPECT_EQ(other.GetAsyncConnectNum(), 0);
  EXPECT_TRUE(other.userCounter_.empty());

  // A cut record raises; what was read before the cut stays.
  Service cut;
  // Twelve bytes are the leading byte, "77" with its length, the next length and a single "8". The
  // cut falls inside the friend id, so the user id has already been read.
  EXPECT_THROW(cut.Load(Bytes::CopyOf(std::span(record.data(), 12))), Exception);
  EXPECT_EQ(cut.GetUserId(), String("77"));
}

TEST_F(ServiceCallsTest, ACounterListBeyondItsCountByteKeepsTheRestOfTheRecordReadable) {
  client.init_ = true;
  // The number of counters is kept in one byte that goes no higher than 127, so 130 do not fit.
  for (int i = 0; i < 130; i++) {
    client.AccessCounter(PivraBase::ACCESSCOUNT_COMMON, "c" + String::Of(i), 1, false);
  }
  // This counter and the block come after the long list; they read back right only if as many
  // counters were written as the count says.
  client.AccessCounter(PivraBase::ACCESSCOUNT_USER, "u", 4, false);
  client.block = "after";
  Service other;
  other.Load(client.Write());
  EXPECT_EQ(other.block, String("after"));
  ASSERT_EQ(other.userCounter_.size(), 1u);
  EXPECT_EQ(other.userCounter_[0].value_, 4);
  other.init_ = true;
  java::io::ByteArrayInputStream again(other.Write());
  // Steps over the leading byte, two empty ids of four bytes each, the account type, the start
  // count and the flags, 18 bytes in all. The next byte is the count of the common counters.
  for (int skip = 0; skip < 1 + 4 + 4 + 1 + 4 + 4; skip++) StreamUtil::ReadByte(again);
  EXPECT_EQ(StreamUtil::ReadByte(again), 127);
}

TEST_F(ServiceCallsTest, TheGameFlagsTravelWithTheGameAndTheOfferwallIsAsked) {
  Offerwall wall;
  PivraBase::tapjoy_ = &wall;
  client.flag_ = 1 | 4;
  Service saved;
  // Bits 16 and 17 belong to the game; bit 3 is a service flag and must not travel with it.
  saved.flag_ = 1 << 16 | 1 << 17 | 1 << 3;
  // Constructing saved made it the instance, so client is put back.
  PivraBase::instance_ = &client;
  const Bytes game = saved.WriteGame();
  // The two bits are written in their own places as 00 03 00 00, and the 07 comes from
  // OnWriteGame.
  EXPECT_EQ(Hex(game), "00 03 00 00 07 ") << "bits 16 and 17 and the game's block";

  client.LoadGame(game);
  // Loading keeps the client's own 1 and 4 and adds the game's bits; bit 3 of the other service
  // does not arrive.
  EXPECT_EQ(client.Flags(), 1 | 4 | 1 << 16 | 1 << 17);
  EXPECT_EQ(client.gameByte, 7);
  EXPECT_TRUE(client.IsGamePlaying());
  EXPECT_TRUE(client.Check(1 << 17));
  // Check takes a mask and not a bit number: 2 is the second bit, which is not set.
  EXPECT_FALSE(client.Check(2));

  client.NewGame(3);
  // A new game clears the game's bits and leaves the service's.
  EXPECT_EQ(client.Flags(), 1 | 4);
  EXPECT_EQ(client.newGames, std::vector<int>{3});
  client.LoadGame(nullptr);
  EXPECT_EQ(client.Flags(), 1 | 4) << "no game record, no change";
  EXPECT_EQ(wall.calls, 3);
}

// ---- The app list

Bytes AppListFile(int date, const std::string& table) {
  // The date and then the table with its length: the reply carries this form after "OK\n", and the
  // kept file holds it enciphered.
  pivra::morla::io::ByteListOutputStream os;
  StreamUtil::WriteInt(os, date);
  StreamUtil::WriteString(os, String(table));
  return os.ToByteArray();
}

TEST_F(ServiceCallsTest, ANewerAppListIsFetchedFromTheCommonServerAndKept) {
  machine.settings().Set("service.common_url", "http://common.test");
  // The date already held goes out with the request, and the 21 in the reply takes its place.
  client.appListDate_ = 20;
  const Bytes list = AppListFile(21, "0,2,1\n31,Other Game,EN");
  Answer({"OK\n" + Text(list)});
  client.UpdateAppList();
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_EQ(Plain(0).rfind("http://common.test/com/cgi/appli.php?mode=update&date=20&pid=", 0), 0u)
      << Plain(0);
  const auto apps = client.GetAppList(false, false);
  ASSERT_EQ(apps.Length(), 1);
  EXPECT_EQ(apps[0].Pid, 31);
  // The list says "EN"; language codes are lowered on reading.
  EXPECT_EQ(apps[0].Language_, String("en"));
  EXPECT_EQ(client.appListDate_, 21);
  Bytes stored = pivra::morla::io::Storage::Read(1, 1, PivraBase::APPLIST_FILE);
  ASSERT_TRUE(stored);
  // Decode works in place, so stored itself holds the plain bytes afterwards.
  pivra::morla::util::Encrypter::Decode(Span<uint8_t>(stored.data(), stored.size()));
  EXPECT_EQ(Hex(stored), Hex(list)) << "kept enciphered";

  // An empty answer, a damaged one, or no common server change nothing.
  Answer({"OK\n", "OK\nxx"});
  client.UpdateAppList();
  client.UpdateAppList();
  EXPECT_EQ(client.appListDate_, 21);
  PivraBase::IsUpdateAppList = false;
  EXPECT_FALSE(client.ConnectAppList(0));
  // The switch is static, so it is turned on again before the next check.
  PivraBase::IsUpdateAppList = true;
  machine.settings().Set("service.common_url", "");
  Service fresh;
  fresh.SetHost("svc.test");
  EXPECT_THROW(fresh.ConnectAppList(0), IOException);
  // One request for the good list and two for the bad replies; the call with the switch off and
  // the one without an address add none.
  EXPECT_EQ(server->requests.size(), 3u) << "no request without a common server";
}

// ---- Scores, lineup, time and version

TEST_F(ServiceCallsTest, TheSmallCallsSendTheirParametersAndHandBackTheReply) {
  // The slash at the end must not be doubled when the path is joined on, as the lineup address
  // below shows.
  machine.settings().Set("service.common_url", "http://common.test/");
  // One reply for each request that follows, in order. The suffix s keeps the zero bytes of the
  // part lengths, at which a plain literal would end.
  Answer({"OK\nregistered", "OK\nranks", "OK\n\x00\x00\x00\x01L\x00\x00\x00\x02st"s, "OK\n",
          "OK\n\x00\x00\x00\x03img"s, "OK\n130"});
  EXPECT_EQ(Text(PivraBase::ConnectRegistScore("1", "500", "", "")), "registered");
  // The two empty arguments leave no parameter in the query.
  EXPECT_EQ(Plain(0).substr(Plain(0).find("regist_score.php?")),
            "regist_score.php?m=1&s=500&pid=25&ver=0&pkg=" +
                pivra::morla::ui::IApplication::GetPackageName().Utf8());
  EXPECT_EQ(Text(PivraBase::ConnectRanking("1", "2", "3")), "ranks");
  EXPECT_NE(Plain(1).find("ranking.php?m=1&r=2&p=3&"), std::string::npos) << Plain(1);

  EXPECT_EQ(Text(PivraBase::ConnectGetScore("1")), "OK\n0,0") << "answered without a request";
  // The score call took no reply from the queue, so the next one still belongs to the lineup.
  EXPECT_EQ(server->requests.size(), 2u);

  const auto list = client.ConnectLineupList("99");
  ASSERT_EQ(list.Length(), 2);
  EXPECT_EQ(Text(list[1]), "st");
  EXPECT_NE(Plain(2).find("common.test/com/cgi/lineup.php?mode=list&time=99&"), std::string::npos)
      << Plain(2);
  EXPECT_FALSE(client.ConnectLineupList("99")) << "no parts";
  EXPECT_EQ(Text(client.ConnectLineupImage("a.png")[0]), "img");
  EXPECT_NE(Plain(4).find("lineup.php?mode=img&files=a.png&"), std::string::npos) << Plain(4);

  client.ConnectVersion();
  EXPECT_EQ(client.GetLatestVersion(), 130);
  EXPECT_NE(Sent(5).find("/cgi/version.php"), std::string::npos);
  Answer({"OK\nsoon"});
  // A reply that is no number raises, and the 130 read before is kept.
  EXPECT_THROW(client.ConnectVersion(), FormatException);
  EXPECT_EQ(client.GetLatestVersion(), 130);

  PivraBase::IsUpdateLineup = false;
  EXPECT_FALSE(client.ConnectLineupList("1"));
  PivraBase::SetOfflineMode(true);
  client.ConnectVersion();
  // Offline the version is set to 100 and nothing is sent.
  EXPECT_EQ(client.GetLatestVersion(), 100);
  EXPECT_FALSE(PivraBase::ConnectRegistScore("1", "2", "3", "4"));
  // Six requests for the replies queued at the start and one for the version that failed.
  EXPECT_EQ(server->requests.size(), 7u);
}

// ---- Migration, language packs, messages

TEST_F(ServiceCallsTest, MigrationRepliesAreReadAsTheirNumbersOrTheirData) {
  struct Case {
    std::string reply;
    int64_t seconds;
  };
  // Zero seconds and a reply that is no number both come back as -1; a positive number is handed
  // on as it is.
  for (const Case& c : {Case{"OK\n0", -1}, Case{"OK\nlater", -1}, Case{"OK\n42", 42}}) {
    Answer({c.reply});
    EXPECT_EQ(PivraBase::ConnectMigrationCheck("pw1", 5), c.seconds) << c.reply;
  }
  EXPECT_NE(Plain(0).find("migration.php?mode=check&pw=pw1&back_userid=5&"), std::string::npos)
      << Plain(0);
  Answer({"OK\n1", "OK\nyes"});
  EXPECT_EQ(PivraBase::ConnectMigrationState("pw1"), PivraBase::MIGRATION_COMPLETE);
  // Unlike the check, this call raises when the reply is no number.
  EXPECT_THROW(PivraBase::ConnectMigrationCancel("pw1"), FormatException);

  const Bytes data = BytesOf(std::string(300, 'q'));
  const Bytes packed = pivra::morla::util::Compressor::Compress(data);
  // Data behind the mark "ZIP" is expanded on reading, and data without it is handed back
  // untouched.
  Answer({"OK\nCODE12", "OK\nZIP" + Text(packed), "OK\nplain"});
  EXPECT_EQ(PivraBase::ConnectMigrationStart(data), String("CODE12"));
  // Index 5, because three checks, the state and the cancel were sent before.
  EXPECT_EQ(server->Body(5), Text(data)) << "the data is the body";
  EXPECT_EQ(Text(PivraBase::ConnectMigrationRead("pw1")), Text(data));
  EXPECT_EQ(Text(PivraBase::ConnectMigrationRead("pw1")), "plain");
  EXPECT_EQ(Text(PivraBase::Expand(BytesOf("ZIP"))), "ZIP") << "the mark alone is data";

  PivraBase::SetOfflineMode(true);
  // Noted before the offline calls so that the last line can show that none of them sent anything.
  const size_t sent = server->requests.size();
  EXPECT_EQ(PivraBase::ConnectMigrationCheck("pw1", 5), -1);
  EXPECT_EQ(PivraBase::ConnectMigrationState("pw1"), PivraBase::MIGRATION_NONE);
  EXPECT_FALSE(PivraBase::ConnectMigrationRead("pw1"));
  EXPECT_EQ(server->requests.size(), sent);
}

TEST_F(ServiceCallsTest, AMessageToAFriendAndTheLanguagePackCalls) {
  client.friendId_ = "88";
  auto notify = MakeRef<pivra::morla::system::notification::ui::NotifyManager>();
  // instance_ holds a plain pointer, so notify has to stay alive for as long as the calls use it.
  pivra::morla::system::notification::ui::NotifyManager::instance_ = notify.get();
  notify->SetPushEnable(false);
  PivraBase::ConnectNotificationSend("99", "hello", "k1");
  EXPECT_TRUE(server->requests.empty()) << "push messages are off";
  notify->SetPushEnable(true);
  Answer({"OK\n"});
  PivraBase::ConnectNotificationSend("99", "hello", "k1");
  // One request in all: the message sent while push was off was dropped, not kept for later.
  ASSERT_EQ(server->requests.size(), 1u);
  EXPECT_NE(Plain(0).find("notification.php?friendid=88&mode=send&to_friendid=99&key=k1&"),
            std::string::npos)
      << Plain(0);
  EXPECT_EQ(server->Body(0), "hello");

  machine.settings().Set("service.common_url", "http://common.test");
  // The literal is cut before "a" and "b" because both are hex digits: written in one piece, \x01a
  // would be read as the single byte 1A.
  Answer(
      {"OK\n\x00\x00\x00\x01"
       "a\x00\x00\x00\x01"
       "b"s});
  const auto parts = PivraBase::ConnectLangPackLib("ja", "fr");
  ASSERT_EQ(parts.Length(), 2);
  EXPECT_NE(Plain(1).find("langpack.php?mode=lib&from=ja&lang=fr&"), std::string::npos) << Plain(1);
  PivraBase::ConnectLangPackWeb("my pack\u3000x.csv", "copy of.csv");
  ASSERT_EQ(machine.headlessWindow().openedUrls.size(), 1u);
  EXPECT_EQ(machine.headlessWindow().openedUrls[0].rfind(
                "http://common.test/com/cgi/langpack.php?file=mypackx.csv&file2=copyof.csv", 0),
            0u)
      << machine.headlessWindow().openedUrls[0];
}

// ---- Support transfer

class SupportTest : public ServiceCallsTest {
 protected:
  SupportTest() { machine.settings().Set("support.url", "http://sp.test/"); }

  // The scripted answers, and what was asked of the server.
  Bytes Download(const String& code, std::initializer_list<std::string> answers) {
    Answer(answers);
    return PivraBase::SpIn(code);
  }
};

TEST_F(SupportTest, TheSupportAddressComesFromTheSettings) {
  EXPECT_EQ(PivraBase::URL_SP(), String("http://sp.test/Wq3kZ9nE/save.php?pid=25"));
  // The middle part of the address comes from this setting, and a change shows at the next call.
  machine.settings().Set("keys.support_path", "other");
  EXPECT_EQ(PivraBase::URL_SP(), String("http://sp.test/other/save.php?pid=25"));
  machine.settings().Set("support.url", "");
  EXPECT_EQ(PivraBase::URL_SP(), String(""));
  // Without an address both directions raise before anything is sent.
  EXPECT_THROW(PivraBase::SpIn("abc"), IOException);
  EXPECT_THROW(PivraBase::SpOut(BytesOf("x"), "", "", nullptr), IOException);
  EXPECT_TRUE(server->requests.empty());
}

TEST_F(SupportTest, AnUploadIsTheDescriptionAndThenPiecesOfAMebibyte) {
  const auto tasks = PivraBase::MakeSendDataTask(Bytes(2'500'000), "pkg=p", nullptr);
  ASSERT_EQ(tasks.Length(), 4);
  EXPECT_EQ(tasks[0].File, String("info"));
  const std::string info = Text(tasks[0].Data);
  EXPECT_EQ(info.find("dev="), 0u);
  EXPECT_NE(info.find("\nver=100\n"), std::string::npos) << info;
  EXPECT_NE(info.find("\npkg=p\n"), std::string::npos) << info;
  // No user id is set yet, so its line is left out; it appears in the second upload below, after
  // the id is given.
  EXPECT_EQ(info.find("userid="), std::string::npos);
  for (int i = 1; i < 4; i++) {
    EXPECT_EQ(tasks[i].File, String("save"));
    EXPECT_EQ(tasks[i].Position, i - 1);
  }
  EXPECT_EQ(tasks[1].Data.Length(), 1'048'576);
  // What is left of 2,500,000 after two pieces of 1,048,576.
  EXPECT_EQ(tasks[3].Data.Length(), 402'848);
  // Without data the description still goes out, alone.
  EXPECT_EQ(PivraBase::MakeSendDataTask(nullptr, "", nullptr).Length(), 1);

  client.userId_ = "77";
  Answer({"OK\n", "OK\n"});
  PivraBase::SpProgress progress;
  // A failure handed to SpOut shows in two places: err=1 in the address and an error line at the
  // end of the description.
  const IOException failure("down");
  PivraBase::SpOut(&progress, BytesOf("save bytes"), " \t ", "more", &failure);
  ASSERT_EQ(server->requests.size(), 2u);
  EXPECT_EQ(progress.Value, 100);
  const std::string first = Sent(0);
  EXPECT_EQ(first.rfind("http://sp.test/Wq3kZ9nE/save.php?pid=25&ver=100&err=1&pkg=", 0), 0u)
      << first;
  EXPECT_NE(first.find("&file=info&index=0&name=("), std::string::npos) << first;
  EXPECT_EQ(first.back(), ')') << "a name of blanks adds nothing";
  const std::string described = server->Body(0);
  EXPECT_NE(described.find("userid=77\n"), std::string::npos) << described;
  EXPECT_NE(described.find("pkg="), std::string::npos);
  EXPECT_NE(described.find("\nmore\nerror=IOException: down"), std::string::npos) << described;
  EXPECT_NE(Sent(1).find("&file=save&index=0&"), std::string::npos);
  EXPECT_EQ(server->Body(1), "save bytes");

  // The description is accepted and the data piece refused, and one refusal is enough to fail the
  // upload.
  Answer({"OK\n", "NG\n9\nfull"});
  EXPECT_THROW(PivraBase::SpOut(BytesOf("x"), "Ring\tKing ", nullptr, nullptr), Exception);
  // The letters are sent as hex codes and the blank as "+". The tab inside the name is dropped, so
  // 67 for "g" is followed directly by 4B for "K".
  EXPECT_NE(Sent(2).find(")+%52%69%6E%67%4B"), std::string::npos) << "a space, then the name";
  EXPECT_EQ(Sent(2).find("err=1"), std::string::npos);
}

TEST_F(SupportTest, ADownloadTakesExactlyThePiecesItAskedFor) {
  struct Case {
    std::string name;
    String code;
    std::vector<std::string> answers;
    std::string data;  // "(fails)" when the download must fail
    bool deleted;
  };
  const std::string fails = "(fails)";
  // The first reply gives the size, the next ones the pieces, and the last answers the delete. A
  // piece counts by its length: "NG\n5" is data when 4 bytes were asked for, while "NG\n-3" has 5
  // bytes where 6 were due and fails. A refusal with -200 means that nothing is there and gives
  // empty data; other refusals fail.
  const std::vector<Case> cases = {
      {"a size of 0 still deletes", "ab c", {"0", "OK\n"}, "", true},
      {"without a code", "", {"3", "abc"}, "abc", false},
      {"nothing under the code", "abc", {"NG\n-200\n"}, "", false},
      {"another refusal", "abc", {"NG\n-1\nno"}, fails, false},
      {"a short piece", "abc", {"5", "abc"}, fails, false},
      {"a long piece", "abc", {"2", "abc"}, fails, false},
      {"a refused piece", "abc", {"6", "NG\n-3"}, fails, false},
      {"data that begins with NG", "abc", {"4", "NG\n5", "OK\n"}, "NG\n5", true},
      {"a size that is no number", "abc", {"many"}, fails, false},
      {"a size too large to hold", "abc", {"2000000000"}, fails, false},
      {"a negative size", "abc", {"-4"}, fails, false},
  };
  for (const Case& c : cases) {
    server->requests.clear();
    // Replies left over from a failed case would otherwise answer the next one.
    server->answers.clear();
    for (const std::string& a : c.answers) server->answers.push_back({.body = a});
    std::string got;
    try {
      got = Text(PivraBase::SpIn(c.code));
    } catch (const Exception&) {
      got = fails;
    }
    EXPECT_EQ(got, c.data) << c.name;
    const std::string last = server->requests.empty() ? "" : Sent(server->requests.size() - 1);
    // The delete has to be the last request, sent once the data is whole, and a failed download
    // must not send it.
    EXPECT_EQ(last.find("&delete=") != std::string::npos, c.deleted) << c.name << ": " << last;
    // A request beyond the script would also be recorded, so equal counts show that nothing more
    // was asked after a failure.
    EXPECT_EQ(server->requests.size(), c.answers.size()) << c.name;
  }
  server->requests.clear();
  Download("ab c", {"0", "OK\n"});
  // With a code, size=1 asks for the size first; the code is sent as hex codes with "+" for its
  // blank, and ".bin" is added.
  EXPECT_EQ(Sent(0), "http://sp.test/Wq3kZ9nE/save.php?pid=25&ver=100&load=%61%62+%63.bin&size=1");
  EXPECT_EQ(Sent(1), "http://sp.test/Wq3kZ9nE/save.php?pid=25&ver=100&delete=%61%62+%63.bin");
  server->requests.clear();
  Download("", {"3", "abc"});
  // Without a code the name is "save.bin", and the piece is asked for by position and length.
  EXPECT_EQ(Sent(1), "http://sp.test/Wq3kZ9nE/save.php?pid=25&ver=100&load=save.bin&pos=0&len=3");
}

TEST_F(SupportTest, ALargeDownloadComesInPiecesWithItsProgress) {
  const std::string first(1'048'576, 'a');
  server->requests.clear();
  PivraBase::SpProgress progress;
  // One byte more than a full piece, so the second request starts at 1048576 and asks for a single
  // byte. The last reply answers the delete that follows a download by code.
  Answer({"1048577", first, "b", "OK\n"});
  const Bytes data = PivraBase::SpIn(&progress, "k");
  ASSERT_EQ(data.Length(), 1'048'577);
  EXPECT_EQ(data[1'048'576], 'b');
  EXPECT_NE(Sent(1).find("&pos=0&len=1048576"), std::string::npos);
  EXPECT_NE(Sent(2).find("&pos=1048576&len=1"), std::string::npos);
  EXPECT_EQ(progress.Value, 100);
}

}  // namespace
}  // namespace test
