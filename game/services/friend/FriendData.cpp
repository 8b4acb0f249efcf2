/*
 * Keeps the player's friend record in memory, exchanges it with the friend server through blocking
 * text requests, and turns the minutes that friends play into bonuses. RefreshFriendList is the
 * centre: it fetches the list, compares it with the remembered history, adds the gained minutes to
 * the record and saves. UpdatePlayTime later reads those minutes and the new friends to decide
 * whether a bonus page opens. Load and Write carry the record, the history and the new friends as
 * one block, so their field order has to stay in step. Most requests depend on a stored nickname,
 * and registering one on the server does not store it here.
 */
#include "game/services/friend/FriendData.h"

#include <algorithm>

#include "framework/app/form/FormBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/services/friend/FriendForm.h"
#include "game/shell/app/AppPlugin.h"
#include "game/shell/app/FormManager.h"

namespace quilmar::system::friend_::ui {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::system::PivraBase;
using pivra::morla::util::Log;
using pivra::morla::util::SecureProperty;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::StringUtil;

// The friend id is the first field of a reply, so a mark left in place would become part of the
// first id and break comparisons with the history.
String TextOf(const Bytes& bytes) {
  // A leading byte order mark is no part of the text.
  size_t skip = 0;
  if (bytes.Length() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) skip = 3;
  return java::lang::JString::New(Span<const uint8_t>(bytes.data() + skip, bytes.size() - skip));
}

// The requests that change friends need a registered nickname.
void NeedNickname(const FriendData& data) {
  // Thrown before anything is sent, so callers handle a missing nickname the same way as other
  // exceptions.
  if (!data.CheckRegistFriend()) throw Exception();
}

// An empty std::function throws when called, hence the test before the system clock takes over.
int64_t Now() {
  return FriendData::clock_ ? FriendData::clock_() : java::lang::JSystem::CurrentTimeMillis();
}

}  // namespace

// ---- Friend

Friend::Friend(const String& src) {
  // Missing trailing fields keep the member defaults, so "123|Aki" gives a player in STATE_APPLY
  // with 0 minutes. The name is decoded after the split, so that an encoded "|" inside it is not
  // taken for a separator.
  const Array<String> parts = StringUtil::Split(src, "|");
  if (parts.Length() > 0) friendId_ = parts[0];
  if (parts.Length() > 1) name_ = java::net::URLDecoder::Decode(parts[1], "UTF-8");
  if (parts.Length() > 2) state_ = java::lang::JInteger::ParseInt(parts[2]);
  if (parts.Length() > 3) minute_ = java::lang::JInteger::ParseInt(parts[3]);
  if (parts.Length() > 4) updated_ = java::lang::JInteger::ParseInt(parts[4]);
  // Needed even when the reply had a name, because decoding replaced the default that carried the
  // mark.
  name_ = WithEndMark(name_);
}

Friend::Friend(const Bytes& src) : Friend(TextOf(src)) {}

Friend::Friend(const String& friendId, const String& name, int state, int minute, int updated)
    : friendId_(friendId),
      name_(WithEndMark(name)),
      state_(state),
      minute_(minute),
      updated_(updated) {}

// Can be applied repeatedly: "Aki" gains one mark, a marked name stays as it is, and a null name
// becomes the mark alone.
String Friend::WithEndMark(const String& name) {
  const String text = name.OrEmpty();
  return text.EndsWith(String(END_MARK, 1)) ? text : text + String(END_MARK, 1);
}

// Deserialize reads the same fields in this order, with the name last. A change on one side alone
// makes stored blocks unreadable.
void Friend::Serialize(java::io::OutputStream& stream) const {
  StreamUtil::WriteString(stream, friendId_);
  StreamUtil::WriteInt(stream, state_);
  StreamUtil::WriteInt(stream, minute_);
  StreamUtil::WriteInt(stream, updated_);
  StreamUtil::WriteString(stream, name_);
}

void Friend::Deserialize(java::io::InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  state_ = StreamUtil::ReadInt(stream);
  minute_ = StreamUtil::ReadInt(stream);
  updated_ = StreamUtil::ReadInt(stream);
  name_ = StreamUtil::ReadString(stream);
}

// Here the minutes come before the state, the reverse of Friend, so the two layouts cannot share a
// reader.
void FriendPlayTimeData::Serialize(java::io::OutputStream& stream) const {
  StreamUtil::WriteString(stream, friendId_);
  StreamUtil::WriteInt(stream, minute_);
  StreamUtil::WriteInt(stream, state_);
}

void FriendPlayTimeData::Deserialize(java::io::InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  minute_ = StreamUtil::ReadInt(stream);
  state_ = StreamUtil::ReadInt(stream);
}

// ---- FriendData

FriendData::FriendData() : friSave_(NewFriendRecord()) {
  // The apply subject is copied from this value; assigning a new subject later does not change it.
  // The "<0>" in the longer text is a placeholder for the player's id and is still unfilled after
  // construction.
  INTRODUCTION_SUBJECT = "フレンド申請 Quilmar";
  INTRODUCTION_APPLY_SUBJECT = INTRODUCTION_SUBJECT;
  INTRODUCTION_APPLY_TEXT = "Quilmarで\nフレンド申請したよ!\n承認してね。";
  INTRODUCTION_TEXT =
      "Quilmarをインストールして\nフレンドで\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n" +
      InvitationAddress();
}

String FriendData::InvitationAddress() {
  return pivra::morla::system::ServiceHosts::Get(pivra::morla::system::ServiceHosts::PORTAL) +
         "friend/?tp=" + String::Of(Config::PID) + "&dl=store";
}

FriendData::~FriendData() {
  // Clears the shared pointer only if it is this object, so destroying an older instance does not
  // take away a newer one.
  if (instance_ == this) instance_ = nullptr;
}

// The array sizes come from the FRISAVE*_END constants, so a new slot needs its END raised. Each
// blob starts as an empty array, which Load treats as no list stored.
Ref<SecureProperty> FriendData::NewFriendRecord() {
  Array<Bytes> bins(FRISAVEB_END);
  for (Bytes& bin : bins) bin = Bytes(0);
  return MakeRef<SecureProperty>(Array<Ref<SecureProperty>>(FRISAVEP_END), Array<int>(FRISAVEI_END),
                                 Array<int64_t>(FRISAVEL_END),
                                 Array<String>::Filled(FRISAVES_END, ""), bins);
}

bool FriendData::CheckRegistFriend() const {
  const String name = friSave_->strs[FRISAVES_FRIEND_NAME];
  return !name.IsNullOrEmpty();
}

String FriendData::GetFriendName() const { return friSave_->strs[FRISAVES_FRIEND_NAME]; }

void FriendData::SetFriendName(const String& name) { friSave_->strs[FRISAVES_FRIEND_NAME] = name; }

String FriendData::GetFriendID() { return PivraBase::GetInstance()->GetFriendId().OrEmpty(); }

// Sends the name without touching the record: CheckRegistFriend turns true only once SetFriendName
// has stored it. This request skips the nickname test because it is the one that creates the
// nickname.
void FriendData::CgiRegistFriend(const String& name, int64_t minute) {
  PivraBase::Connect("friend/regist_friend.php" + PivraBase::MakeQuery("name", name) +
                     PivraBase::MakeQuery("m", minute == -1 ? String("") : String::Of(minute)));
}

Vector<Ref<Friend>> FriendData::CgiGetFriendList() {
  // New lists are assigned instead of clearing the old ones, since a handle given out earlier by
  // GetFriendList shares its contents.
  friendList_ = Vector<Ref<Friend>>();
  applyList_ = Vector<Ref<Friend>>();
  try {
    const Bytes reply = PivraBase::Connect("friend/friend_get.php");
    Vector<Ref<Friend>> friends;
    Vector<Ref<Friend>> askers;
    if (reply && reply.Length() > 0) {
      // Entries are separated by commas and their fields by "|". An empty reply is valid and
      // leaves both lists empty.
      for (const String& entry : StringUtil::Split(TextOf(reply), ",")) {
        const auto other = MakeRef<Friend>(entry);
        // A player in another state, such as STATE_APPLY_WAIT, lands in neither list.
        if (other->GetState() == Friend::STATE_APPLY) askers.Add(other);
        if (other->GetState() == Friend::STATE_FRIEND) friends.Add(other);
      }
    }
    // Published after the whole reply is parsed, so one bad entry leaves both lists empty, not
    // half filled.
    friendList_ = friends;
    applyList_ = askers;
  } catch (const Exception&) {
    friendList_ = Vector<Ref<Friend>>();
    applyList_ = Vector<Ref<Friend>>();
    throw;
  }
  return friendList_;
}

Ref<Friend> FriendData::CgiSearchFriend(const String& friendId) {
  NeedNickname(*this);
  const Bytes reply = PivraBase::Connect(
      "friend/friend_search.php" + PivraBase::MakeQuery("friendid", friendId.OrEmpty().Trim()));
  if (!reply || reply.Length() == 0) return nullptr;
  return MakeRef<Friend>(reply);
}

// The number of friends is not checked here; FRIEND_MAX goes along with the request.
void FriendData::CgiApplyFriend(const String& friendId) {
  NeedNickname(*this);
  PivraBase::Connect("friend/friend_apply.php" + PivraBase::MakeQuery("friendid", friendId) +
                     PivraBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiApproveFriend(const String& friendId) {
  NeedNickname(*this);
  PivraBase::Connect("friend/friend_approve.php" + PivraBase::MakeQuery("friendid=", friendId) +
                     PivraBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
  NeedNickname(*this);
  PivraBase::Connect("friend/friend_refuse.php" + PivraBase::MakeQuery("friendid=", friendId));
}

// A missing nickname gives null here instead of an exception, but a failed connection still
// throws; UpdateRandomFriend turns both into no proposal.
Ref<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return nullptr;
  const Bytes reply = PivraBase::Connect("friend/friend_random.php");
  if (!reply || reply.Length() == 0) return nullptr;
  return MakeRef<Friend>(reply);
}

void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;
  try {
    // Lowered before the request, so a failure cannot leave the flag of an earlier refresh
    // standing. Without a nickname the return above leaves it unchanged.
    friendDataUpdated_ = false;
    CgiGetFriendList();
    int64_t gained = 0;
    // The lists are shared handles: the walk gets a list of its own.
    Vector<Ref<Friend>> seen;
    for (int i = 0; i < friendList_.Size(); i++) seen.Add(friendList_[i]);
    for (int i = 0; i < applyList_.Size(); i++) seen.Add(applyList_[i]);
    for (int i = 0; i < seen.Size(); i++) {
      const Ref<Friend>& other = seen[i];
      const bool isFriend = other->GetState() == Friend::STATE_FRIEND;
      Ref<FriendPlayTimeData> history;
      // Stops at the first entry with this id; new entries are added only when none is found,
      // which keeps ids unique in the history.
      for (int h = 0; h < friendHistory_.Size() && !history; h++) {
        if (String(friendHistory_[h]->friendId_) == other->GetFriendId())
          history = friendHistory_[h];
      }
      if (history) {
        if (isFriend) {
          // Counts the difference since the last look: 100 remembered and 130 now gives 30. If the
          // server reports 90, nothing is gained, but 90 becomes the new base. The subtraction is
          // done in 64 bits.
          const int64_t more = static_cast<int64_t>(other->GetMinute()) - history->minute_.Get();
          if (more >= 0) gained += more;
          history->minute_ = other->GetMinute();
        }
        history->state_ = other->GetState();
        continue;
      }
      // A friend without a history counts in full, so 120 minutes give 120, and waits in
      // newFriendList_ to be greeted. A player who is only asking gets no history entry, and so
      // still counts as new once accepted.
      if (isFriend) {
        friendHistory_.Add(MakeRef<FriendPlayTimeData>(other->GetFriendId(), other->GetMinute(),
                                                       other->GetState()));
        newFriendList_.Add(other);
        gained += other->GetMinute();
      }
      friendDataUpdated_ = true;
    }
    // Both slots take the same gain. DIFF feeds GetPlayBonus and can be lowered through
    // SetMinuteDiff, while TOTAL keeps accumulating.
    friSave_->ints[FRISAVEI_MINUTE_DIFF] =
        static_cast<int>(friSave_->ints[FRISAVEI_MINUTE_DIFF] + gained);
    friSave_->ints[FRISAVEI_MINUTE_TOTAL] =
        static_cast<int>(friSave_->ints[FRISAVEI_MINUTE_TOTAL] + gained);
    // Runs after the walk, when the history holds the current states, and looks for friends that
    // the fetched list no longer has.
    for (int h = 0; h < friendHistory_.Size(); h++) {
      const Ref<FriendPlayTimeData>& history = friendHistory_[h];
      if (history->state_ != Friend::STATE_FRIEND) continue;
      bool still = false;
      for (int i = 0; i < friendList_.Size() && !still; i++) {
        still = friendList_[i]->GetFriendId() == String(history->friendId_);
      }
      // The entry is marked, not removed. If the same id returns, it is matched again, so just the
      // minutes beyond the remembered count are added and the player is not greeted as new.
      if (!still) history->state_ = -1;
    }
    // Saved once the history and the counters have both moved. Stored apart, they could count the
    // same minutes twice or lose them.
    PivraBase::GetInstance()->Save();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(e);
    friendDataUpdated_ = false;
    throw;
  }
}

bool FriendData::UpdateRandomFriend() {
  try {
    randomFriend_ = CgiRandomFriend();
  } catch (const Exception& e) {
    randomFriend_ = nullptr;
    if (Config::PRINT) Log::Info(e);
  }
  return randomFriend_ != nullptr;
}

int FriendData::GetPlayBonus() const {
  // A setting of 0 in either field switches the bonus off, and the test also keeps the division
  // below from dividing by zero.
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  // Whole intervals only: with the defaults, 100 minutes give 2, and 1000 give 25, capped at 20.
  return std::min(PLAY_BONUS_MAX,
                  friSave_->ints[FRISAVEI_MINUTE_DIFF] / PLAY_BONUS_INTERVAL_MINUTE);
}

void FriendData::UpdatePlayTime() {
  const int64_t now = Now();
  // The value -1 means not started; the first call sets the base and counts nothing.
  if (playTimeBegin_ == -1) {
    playTimeBegin_ = now;
    playTimeSec_ = 0;
  }
  // The base moves to now, not on by 1000, so a long gap between frames, such as ten seconds in
  // the background, counts as a single second.
  if (now - playTimeBegin_ > 1000) {
    playTimeBegin_ = now;
    playTimeSec_++;
  }
  // Sixty counted seconds make a minute, which goes to the player's own counter and not to the
  // friends' minutes behind the bonus.
  if (playTimeSec_ > 59) {
    friSave_->ints[FRISAVEI_MINUTE_MY] = friSave_->ints[FRISAVEI_MINUTE_MY] + 1;
    playTimeSec_ = 0;
  }
  using form::FriendForm;
  const auto forms = quilmar::form::FormManager::GetInstance();
  // At most one page is pushed per call, and greeting a new friend comes before the play-time
  // bonus. Each branch is closed by its own flag, which InitializeData lowers again. With the
  // defaults the second one opens from 40 minutes on.
  if (!alreadyCheckNewFriendBonus_ && newFriendList_.Size() > 0 && PLAY_NEW_FRIEND_BONUS >= 1) {
    if (forms) forms->Push(MakeRef<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1));
  } else if (!alreadyCheckPlayTimeBonus_ && PLAY_BONUS_INTERVAL_MINUTE >= 1 &&
             friSave_->ints[FRISAVEI_MINUTE_DIFF] >= PLAY_BONUS_INTERVAL_MINUTE) {
    if (forms) forms->Push(MakeRef<FriendForm>(FriendForm::TYPE_PLAY_BONUS1));
  }
}

void FriendData::RemoveNewFriend(const Ref<Friend>& other) {
  Vector<Ref<Friend>> kept;
  bool removed = false;
  for (int i = 0; i < newFriendList_.Size(); i++) {
    // Compares handles, not ids, so the caller has to pass the object it got from the list; an
    // equal copy removes nothing.
    if (!removed && newFriendList_[i] == other) {
      removed = true;
      continue;
    }
    kept.Add(newFriendList_[i]);
  }
  // Replacing the list leaves a handle obtained earlier from GetNewFriendList unchanged, so a
  // caller can remove entries while walking its own.
  newFriendList_ = kept;
}

String FriendData::TrimName(const String& name) {
  const String text = name.OrEmpty();
  int begin = 0, end = text.Length();
  while (begin < end && text[begin] <= u' ') begin++;
  while (end > begin && text[end - 1] <= u' ') end--;
  // The second argument is a length: for two spaces, "ab" and the end mark, begin is 2 and end is
  // 4, so two characters are taken. Blank text ends with begin equal to end and gives an empty
  // result.
  return text.Substring(begin, end - begin);
}

bool FriendData::IsEffectiveRegistName(const String& name, int max) {
  if (name.IsNullOrEmpty() || TrimName(name).IsNullOrEmpty()) return false;
  // The untrimmed length is measured, so spaces and the end mark count towards max.
  if (max != -1 && name.Length() > max) return false;
  try {
    // A trial encoding: a name that cannot be encoded for a query is refused here, before a
    // request is built with it.
    const String encoded = java::net::URLEncoder::Encode(name, "UTF-8");
    return !encoded.IsNullOrEmpty() && !TrimName(encoded).IsNullOrEmpty();
  } catch (const Exception&) {
    return false;
  }
}

void FriendData::ActionSendMail(const String& subject, const String& text) {
  quilmar::native::AppPlugin::LaunchMailer(subject, text);
}

void FriendData::DrawGradation(pivra::morla::ui::Graphics& g, int dx, int dy, int sx, int sy, int w,
                               int h, int sr, int sg, int sb, int dr, int dg, int db) {
  form::FriendForm::DrawGradation(g, dx, dy, sx, sy, w, h, sr, sg, sb, dr, dg, db);
}

Ref<pivra::morla::form::FormBase> FriendData::GetCurrentForm() { return GetCurrentForm(nullptr); }

Ref<pivra::morla::form::FormBase> FriendData::GetCurrentForm(Ref<Friend> other) {
  using form::FriendForm;
  if (!CheckRegistFriend()) {
    auto page = MakeRef<FriendForm>(FriendForm::TYPE_INPUT_NAME);
    // The chosen player is kept on the nickname page, so the choice is not lost when a name has to
    // be entered first.
    page->friend_ = other;
    return page;
  }
  if (!other) return MakeRef<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
  auto page = MakeRef<FriendForm>(FriendForm::TYPE_APPLY);
  page->friend_ = other;
  return page;
}

void FriendData::NewGame(int /*take*/) { InitializeData(); }

void FriendData::LoadGame(const Bytes& /*data*/) { InitializeData(); }

// Only the two declined flags belong to a single game. The friend record is part of the service
// record, so starting or loading a game leaves it alone.
void FriendData::InitializeData() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

void FriendData::Load(const Bytes& data) {
  const Ref<SecureProperty> record = NewFriendRecord();
  friSave_ = record;
  record->Load(data);
  const Bytes history = record->bins[FRISAVEB_FRIEND_HISTORY];
  // Without history bytes, both lists in memory stay as they were, and the new friends are not
  // read either. An empty list therefore has to be stored as a count of 0.
  if (history && history.Length() > 0) {
    Vector<Ref<FriendPlayTimeData>> seen;
    java::io::ByteArrayInputStream stream(history);
    const int count = StreamUtil::ReadInt(stream);
    for (int i = 0; i < count; i++) {
      const auto entry = MakeRef<FriendPlayTimeData>();
      entry->Deserialize(stream);
      seen.Add(entry);
    }
    friendHistory_ = seen;
    Vector<Ref<Friend>> fresh;
    const Bytes greeted = record->bins[FRISAVEB_NEW_FRIEND];
    if (greeted && greeted.Length() > 0) {
      java::io::ByteArrayInputStream newStream(greeted);
      const int newCount = StreamUtil::ReadInt(newStream);
      for (int i = 0; i < newCount; i++) {
        const auto other = MakeRef<Friend>();
        other->Deserialize(newStream);
        fresh.Add(other);
      }
    }
    newFriendList_ = fresh;
  }
  // Notes the total as it stood at loading; later refreshes raise TOTAL but leave this value.
  record->ints[FRISAVEI_MINUTE_PREVIOUS] = record->ints[FRISAVEI_MINUTE_TOTAL].Get();
}

Bytes FriendData::DefaultBlock() {
  const Ref<SecureProperty> record = NewFriendRecord();
  // Empty lists written out, so that loading the block also empties them.
  for (int bin : {FRISAVEB_FRIEND_HISTORY, FRISAVEB_NEW_FRIEND}) {
    java::io::ByteArrayOutputStream none;
    StreamUtil::WriteInt(none, 0);
    record->bins[bin] = none.ToByteArray();
  }
  return record->ToByteArray();
}

// The lists live outside the record, so their blobs are rebuilt here before the record is turned
// into bytes. Each blob is a count followed by that many entries, as Load expects.
Bytes FriendData::Write() {
  java::io::ByteArrayOutputStream history;
  StreamUtil::WriteInt(history, friendHistory_.Size());
  for (int i = 0; i < friendHistory_.Size(); i++) friendHistory_[i]->Serialize(history);
  java::io::ByteArrayOutputStream greeted;
  StreamUtil::WriteInt(greeted, newFriendList_.Size());
  for (int i = 0; i < newFriendList_.Size(); i++) newFriendList_[i]->Serialize(greeted);
  friSave_->bins[FRISAVEB_FRIEND_HISTORY] = history.ToByteArray();
  friSave_->bins[FRISAVEB_NEW_FRIEND] = greeted.ToByteArray();
  return friSave_->ToByteArray();
}

}  // namespace quilmar::system::friend_::ui
