#include "game/services/friend/FriendData.h"

#include "framework/app/form/FormBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLDecoder.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/stream/StreamUtil.h"

namespace quilmar::system::friend_::ui {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::system::PivraBase;
using pivra::morla::util::Log;
using pivra::morla::util::SecureProperty;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::StringUtil;

String TextOf(const Bytes& bytes) {
  return java::lang::JString::New(Span<const uint8_t>(bytes.data(), bytes.size()));
}

}  // namespace

// ---- Friend

Friend::Friend(const String& src) {
  const Array<String> parts = StringUtil::Split(src, "|");
  if (parts.Length() > 0) friendId_ = parts[0];
  if (parts.Length() > 1) name_ = java::net::URLDecoder::Decode(parts[1], "UTF-8");
  if (parts.Length() > 2) state_ = java::lang::JInteger::ParseInt(parts[2]);
  if (parts.Length() > 3) minute_ = java::lang::JInteger::ParseInt(parts[3]);
  if (parts.Length() > 4) updated_ = java::lang::JInteger::ParseInt(parts[4]);
  name_ = WithEndMark(name_);
}

Friend::Friend(const Bytes& src) : Friend(TextOf(src)) {}

Friend::Friend(const String& friendId, const String& name, int state, int minute, int updated)
    : friendId_(friendId),
      name_(WithEndMark(name)),
      state_(state),
      minute_(minute),
      updated_(updated) {}

String Friend::WithEndMark(const String& name) {
  const String text = name.OrEmpty();
  return text.EndsWith(String(END_MARK, 1)) ? text : text + String(END_MARK, 1);
}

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

FriendData::FriendData() : friSave_(NewFriendRecord()) {}

FriendData::~FriendData() {
  if (instance_ == this) instance_ = nullptr;
}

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

void FriendData::CgiRegistFriend(const String& name, int64_t minute) {
  PivraBase::Connect("friend/regist_friend.php" + PivraBase::MakeQuery("name", name) +
                     PivraBase::MakeQuery("m", minute == -1 ? String("") : String::Of(minute)));
}

Vector<Ref<Friend>> FriendData::CgiGetFriendList() {
  friendList_ = Vector<Ref<Friend>>();
  applyList_ = Vector<Ref<Friend>>();
  try {
    const Bytes reply = PivraBase::Connect("friend/friend_get.php");
    Vector<Ref<Friend>> friends;
    Vector<Ref<Friend>> askers;
    if (reply && reply.Length() > 0) {
      for (const String& entry : StringUtil::Split(TextOf(reply), ",")) {
        const auto other = MakeRef<Friend>(entry);
        if (other->GetState() == Friend::STATE_APPLY) askers.Add(other);
        if (other->GetState() == Friend::STATE_FRIEND) friends.Add(other);
      }
    }
    friendList_ = friends;
    applyList_ = askers;
  } catch (const Exception&) {
    friendList_ = Vector<Ref<Friend>>();
    applyList_ = Vector<Ref<Friend>>();
    throw;
  }
  return friendList_;
}

Ref<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return nullptr;
  const Bytes reply = PivraBase::Connect("friend/friend_random.php");
  if (!reply || reply.Length() == 0) return nullptr;
  return MakeRef<Friend>(reply);
}

void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;
  try {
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
      for (int h = 0; h < friendHistory_.Size() && !history; h++) {
        if (String(friendHistory_[h]->friendId_) == other->GetFriendId())
          history = friendHistory_[h];
      }
      if (history) {
        if (isFriend) {
          const int64_t more = static_cast<int64_t>(other->GetMinute()) - history->minute_.Get();
          if (more >= 0) gained += more;
          history->minute_ = other->GetMinute();
        }
        history->state_ = other->GetState();
        continue;
      }
      if (isFriend) {
        friendHistory_.Add(MakeRef<FriendPlayTimeData>(other->GetFriendId(), other->GetMinute(),
                                                       other->GetState()));
        newFriendList_.Add(other);
        gained += other->GetMinute();
      }
      friendDataUpdated_ = true;
    }
    friSave_->ints[FRISAVEI_MINUTE_DIFF] =
        static_cast<int>(friSave_->ints[FRISAVEI_MINUTE_DIFF] + gained);
    friSave_->ints[FRISAVEI_MINUTE_TOTAL] =
        static_cast<int>(friSave_->ints[FRISAVEI_MINUTE_TOTAL] + gained);
    for (int h = 0; h < friendHistory_.Size(); h++) {
      const Ref<FriendPlayTimeData>& history = friendHistory_[h];
      if (history->state_ != Friend::STATE_FRIEND) continue;
      bool still = false;
      for (int i = 0; i < friendList_.Size() && !still; i++) {
        still = friendList_[i]->GetFriendId() == String(history->friendId_);
      }
      if (!still) history->state_ = -1;
    }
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

Ref<pivra::morla::form::FormBase> FriendData::GetCurrentForm(Ref<Friend> /*other*/) {
  Log::Info("The friend pages are not part of this version");
  return nullptr;
}

void FriendData::NewGame(int /*take*/) { InitializeData(); }

void FriendData::LoadGame(const Bytes& /*data*/) { InitializeData(); }

void FriendData::InitializeData() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

void FriendData::Load(const Bytes& data) {
  const Ref<SecureProperty> record = NewFriendRecord();
  friSave_ = record;
  record->Load(data);
  const Bytes history = record->bins[FRISAVEB_FRIEND_HISTORY];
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
  record->ints[FRISAVEI_MINUTE_PREVIOUS] = record->ints[FRISAVEI_MINUTE_TOTAL].Get();
}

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
