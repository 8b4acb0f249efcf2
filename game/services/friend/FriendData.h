#pragma once

#include <atomic>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/SecureString.h"
#include "framework/storage/records/SecureProperty.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::form {
class FormBase;
}

namespace quilmar::system::friend_::ui {

// Another player, as the friend server describes them.
class Friend : public Shareable {
 public:
  static constexpr int STATE_APPLY = 1;
  static constexpr int STATE_APPLY_WAIT = 2;
  static constexpr int STATE_FRIEND = 3;
  // Typed names end in it; the query builder drops it again.
  static constexpr char16_t END_MARK = u'\b';

  Friend() = default;
  // One entry of a reply: id, encoded name, state, minutes and the update value, joined by "|".
  explicit Friend(const String& src);
  explicit Friend(const Bytes& src);
  Friend(const String& friendId, const String& name, int state, int minute, int updated);

  void Serialize(java::io::OutputStream& stream) const;
  void Deserialize(java::io::InputStream& stream);

  String GetFriendId() const { return friendId_; }
  String GetName() const { return name_; }
  int GetState() const { return state_; }
  int GetMinute() const { return minute_; }

 private:
  static String WithEndMark(const String& name);

  pivra::morla::util::SecureString friendId_ = nullptr;
  pivra::morla::util::SecureString name_ = String(END_MARK, 1);
  pivra::morla::util::SecureInt state_ = STATE_APPLY;
  pivra::morla::util::SecureInt minute_ = 0;
  pivra::morla::util::SecureInt updated_ = 0;
};

// What a friend had played when last seen; a state of -1 once they left the friends.
class FriendPlayTimeData : public Shareable {
 public:
  FriendPlayTimeData() = default;
  FriendPlayTimeData(const String& friendId, int minute, int state)
      : friendId_(friendId), minute_(minute), state_(state) {}
  void Serialize(java::io::OutputStream& stream) const;
  void Deserialize(java::io::InputStream& stream);

  pivra::morla::util::SecureString friendId_ = nullptr;
  pivra::morla::util::SecureInt minute_ = 0;
  pivra::morla::util::SecureInt state_ = 0;
};

// The friend service: a nickname on the friend server, up to FRIEND_MAX friends, and the minutes
// they play, which turn into bonuses. Its block travels in the service record.
class FriendData {
 public:
  static constexpr int FRISAVEP_END = 0;
  static constexpr int FRISAVEI_FLAG = 0;
  static constexpr int FRISAVEI_MINUTE_MY = 1;
  static constexpr int FRISAVEI_MINUTE_PREVIOUS = 2;
  static constexpr int FRISAVEI_MINUTE_DIFF = 3;
  static constexpr int FRISAVEI_MINUTE_TOTAL = 4;
  static constexpr int FRISAVEI_SAVE_VERSION = 5;
  static constexpr int FRISAVEI_END = 6;
  static constexpr int FRISAVEL_END = 0;
  static constexpr int FRISAVES_FRIEND_NAME = 0;
  static constexpr int FRISAVES_END = 1;
  static constexpr int FRISAVEB_FRIEND_HISTORY = 0;
  static constexpr int FRISAVEB_NEW_FRIEND = 1;
  static constexpr int FRISAVEB_END = 2;
  static constexpr int FRISAVE_FLAG_ABOUT_FRIEND = 1;

  virtual ~FriendData();

  // None before the game's service made it.
  static Ptr<FriendData> GetInstance() { return instance_; }

  void Init() {}
  bool CheckRegistFriend() const;
  String GetFriendName() const;
  void SetFriendName(const String& name);
  // The player's own, from the service client.
  static String GetFriendID();
  int GetMinuteMy() const { return friSave_->ints[FRISAVEI_MINUTE_MY]; }

  // ---- Requests; each blocks its thread
  // A minute of -1 is left out.
  void CgiRegistFriend(const String& name, int64_t minute);
  // The friends and the players asking, as the server lists them.
  virtual Vector<Ref<Friend>> CgiGetFriendList();
  // None while no nickname is registered, or when the server proposes no one.
  Ref<Friend> CgiRandomFriend();
  // Fetches the list and adds the minutes the friends played since the last look.
  void RefreshFriendList();
  // Never fails: true when the server proposed a player.
  bool UpdateRandomFriend();
  bool ExistRandomFriend() const { return randomFriend_ != nullptr; }
  Ref<Friend> GetRandomFriend() const { return randomFriend_; }
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }
  Vector<Ref<Friend>> GetFriendList() const { return friendList_; }
  Vector<Ref<Friend>> GetApplyList() const { return applyList_; }
  Vector<Ref<Friend>> GetNewFriendList() const { return newFriendList_; }
  Vector<Ref<FriendPlayTimeData>> GetFriendHistory() const { return friendHistory_; }
  int GetMinute(int index) const { return friSave_->ints[index]; }

  // The page to open: the nickname page while there is none, else the list or, for a player, the
  // request page; none while this version has no friend pages.
  virtual Ref<pivra::morla::form::FormBase> GetCurrentForm(Ref<Friend> other);
  virtual void PlayBonus(int value) = 0;

  void NewGame(int take);
  void LoadGame(const Bytes& data);
  void InitializeData();
  Bytes WriteGame() const { return Bytes(0); }
  // The friend block of the service record.
  void Load(const Bytes& data);
  Bytes Write();

  int FRIEND_MAX = 5;
  int PLAY_BONUS_INTERVAL_MINUTE = 40;
  int PLAY_BONUS_MAX = 20;
  int PLAY_NEW_FRIEND_BONUS = 7;
  // The player declined a bonus in this game; a new or loaded game asks again.
  std::atomic<bool> alreadyCheckPlayTimeBonus_ = false;
  std::atomic<bool> alreadyCheckNewFriendBonus_ = false;

 protected:
  FriendData();
  static Ref<pivra::morla::util::SecureProperty> NewFriendRecord();

  static inline Ptr<FriendData> instance_;

  Ref<pivra::morla::util::SecureProperty> friSave_;
  Vector<Ref<Friend>> friendList_;
  Vector<Ref<Friend>> applyList_;
  Vector<Ref<Friend>> newFriendList_;
  Ref<Friend> randomFriend_;
  std::atomic<bool> friendDataUpdated_ = false;
  Vector<Ref<FriendPlayTimeData>> friendHistory_;
};

}  // namespace quilmar::system::friend_::ui
