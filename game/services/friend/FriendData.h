#pragma once

#include <atomic>
#include <functional>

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
namespace pivra::morla::ui {
class Graphics;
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
  // These four throw before sending while no nickname is registered.
  // None when the server knows no player of that id.
  Ref<Friend> CgiSearchFriend(const String& friendId);
  void CgiApplyFriend(const String& friendId);
  void CgiApproveFriend(const String& friendId);
  void CgiRefuseFriend(const String& friendId);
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

  // The play-time bonus now due: one unit per PLAY_BONUS_INTERVAL_MINUTE friend minutes, at most
  // PLAY_BONUS_MAX.
  int GetPlayBonus() const;
  // One step of the play-time count, once per frame: a second at most, and a minute every sixty;
  // opens a bonus page when one is due.
  void UpdatePlayTime();
  int GetMinuteDiff() const { return friSave_->ints[FRISAVEI_MINUTE_DIFF]; }
  void SetMinuteDiff(int value) { friSave_->ints[FRISAVEI_MINUTE_DIFF] = value; }
  bool CheckFlag(int bit) const { return (friSave_->ints[FRISAVEI_FLAG] & bit) != 0; }
  void SetFlag(int bit) { friSave_->ints[FRISAVEI_FLAG] = friSave_->ints[FRISAVEI_FLAG] | bit; }
  // Takes a greeted friend off the new friends, by identity.
  void RemoveNewFriend(const Ref<Friend>& other);
  // Whether a nickname may be registered; a max of -1 sets no length limit.
  static bool IsEffectiveRegistName(const String& name) { return IsEffectiveRegistName(name, -1); }
  static bool IsEffectiveRegistName(const String& name, int max);
  // Without the characters up to U+0020 at either end, the end mark of typed text among them.
  static String TrimName(const String& name);
  static void ActionSendMail(const String& subject, const String& text);
  static void DrawGradation(pivra::morla::ui::Graphics& g, int dx, int dy, int sx, int sy, int w,
                            int h, int sr, int sg, int sb, int dr, int dg, int db);
  // The page to open: the nickname page while there is none, else the list or, for a player, the
  // request page.
  Ref<pivra::morla::form::FormBase> GetCurrentForm();
  virtual Ref<pivra::morla::form::FormBase> GetCurrentForm(Ref<Friend> other);
  virtual void PlayBonus(int value) = 0;

  // Play minutes the friend list page last sent, -1 before it has.
  pivra::morla::util::SecureInt previousUpdateMinute_ = -1;
  // Where the play-time count stands; the clock is injectable for tests.
  int64_t playTimeBegin_ = -1;
  int64_t playTimeSec_ = 0;
  static inline std::function<int64_t()> clock_;

  void NewGame(int take);
  void LoadGame(const Bytes& data);
  void InitializeData();
  Bytes WriteGame() const { return Bytes(0); }
  // The friend block of the service record.
  void Load(const Bytes& data);
  // The block of a player who never registered.
  static Bytes DefaultBlock();
  Bytes Write();

  int FRIEND_MAX = 5;
  int PLAY_BONUS_INTERVAL_MINUTE = 40;
  int PLAY_BONUS_MAX = 20;
  int PLAY_NEW_FRIEND_BONUS = 7;
  String INTRODUCTION_APPLY_SUBJECT;
  String INTRODUCTION_APPLY_TEXT;
  String INTRODUCTION_SUBJECT;
  String INTRODUCTION_TEXT;
  // The player declined a bonus in this game; a new or loaded game asks again.
  std::atomic<bool> alreadyCheckPlayTimeBonus_ = false;
  std::atomic<bool> alreadyCheckNewFriendBonus_ = false;

 protected:
  FriendData();
  static Ref<pivra::morla::util::SecureProperty> NewFriendRecord();
  // The maker's page that the invitation mail points to.
  static String InvitationAddress();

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
