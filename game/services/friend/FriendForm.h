#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace java::lang {
class JThread;
}
namespace pivra::morla::ui {
class ResourceManager;
class TextLayout;
}  // namespace pivra::morla::ui
namespace quilmar::system::friend_::ui {
class Friend;
class FriendData;
}  // namespace quilmar::system::friend_::ui

namespace quilmar::system::form {

// The one screen of the friend service. Its page type, fixed when it is made, makes it the
// nickname entry, the friend list, the search, a request page, a message or a bonus page. Pages
// open each other by pushing a new page directly above themselves and closing themselves; every
// request runs on a worker of the page while the page shows the connecting indicator and ignores
// input.
class FriendForm final : public quilmar::form::MyFormBase {
 public:
  using Friend = friend_::ui::Friend;
  using FriendData = friend_::ui::FriendData;

  static constexpr int FORMID_FRIEND = 901;
  static constexpr int TYPE_INPUT_NAME = 0;
  static constexpr int TYPE_RENAME = 1;
  static constexpr int TYPE_FRIEND_LIST = 2;
  static constexpr int TYPE_SEARCH = 3;
  static constexpr int TYPE_APPLY = 4;
  static constexpr int TYPE_APPLY_CONFIRM = 5;
  static constexpr int TYPE_APPROVE = 6;
  static constexpr int TYPE_APPROVE2 = 7;
  static constexpr int TYPE_REFUSE = 8;
  static constexpr int TYPE_REFUSE2 = 9;
  static constexpr int TYPE_ERROR_MSG = 10;
  static constexpr int TYPE_ABOUT_FRIEND = 11;
  static constexpr int TYPE_PLAY_BONUS1 = 12;
  static constexpr int TYPE_PLAY_BONUS2 = 13;
  static constexpr int TYPE_NEW_FRIEND_BONUS1 = 14;
  static constexpr int TYPE_NEW_FRIEND_BONUS2 = 15;
  static constexpr int TYPE_NUM = 16;

  static constexpr int PLAY_BONUS_END_FRAME = 24;
  static constexpr int PLAY_BONUS2_END_FRAME = 50;
  static constexpr int FRIEND_LIST_MAX = 5;
  // Touch value groups: the cursor, and the second cursor.
  static constexpr int TOUCH_SELECT = 0x20000;
  static constexpr int TOUCH_SELECT2 = 65536000;

  // Per page type: the left and right soft labels, as indexes of the game's label table.
  static constexpr FixedArray<FixedArray<int, 2>, TYPE_NUM> softLabels_{{{{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 0}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 2}},
                                                                         {{0, 0}},
                                                                         {{0, 0}},
                                                                         {{0, 0}},
                                                                         {{0, 0}}}};

  static int COLOR_WHITE, COLOR_BLACK, COLOR_RED, COLOR_GREEN, COLOR_BLUE, COLOR_AQUA;

  // Sprite sets of the friend pack.
  static constexpr int RESFRIEND_SEB_TRIAL = 0, RESFRIEND_SEB_STUDENT = 1, RESFRIEND_SEB_OBJ01 = 2,
                       RESFRIEND_SEB_EXCLAMATION_MARK00 = 3, RESFRIEND_SEB_EFFECT00 = 4,
                       RESFRIEND_SEB_FOUNDATION = 5, RESFRIEND_SEB_JUMP_ASSIST00 = 6,
                       RESFRIEND_SEB_JUMP_ASSIST01 = 7, RESFRIEND_SEB_TALK_ASSIST00D = 8,
                       RESFRIEND_SEB_TALK_ASSIST00R = 9, RESFRIEND_SEB_TALK_ASSIST01D = 10,
                       RESFRIEND_SEB_TALK_ASSIST01R = 11, RESFRIEND_SEB_CLAP_ASSIST00D = 12,
                       RESFRIEND_SEB_CLAP_ASSIST00R = 13, RESFRIEND_SEB_CLAP_ASSIST01D = 14,
                       RESFRIEND_SEB_CLAP_ASSIST01R = 15, RESFRIEND_SEB_TICKET = 16,
                       RESFRIEND_SEB_NUM_TICKET = 17, RESFRIEND_SEB_GET = 18;

  explicit FriendForm(int type);
  FriendForm();
  ~FriendForm() override;
  String GetTypeName() const override { return "FriendForm"; }
  String ToString() const override { return "FriendForm:" + String::Of(type_); }

  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Finish() override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& /*e*/) override { return true; }

  static Ref<FriendForm> MakeErrorMsgForm(const String& msg, const String& msg_sub);
  // The secretary's three talks on taking a new friend's bonus, in the player's language, each
  // with a tab between its pages.
  static Array<String> NewFriendTalks();
  void MakeErrorDialog() { MakeErrorDialog(nullptr, nullptr); }
  void MakeErrorDialog(const String& msg, const String& args);
  void SetSoftLabel(int left, int right);

  // A worker of the page is running; the page skips its input meanwhile.
  bool IsWorking() const { return working_; }

  // ---- Drawing helpers
  // While one lives, drawing is in the online pages' square of 240 in the middle of the game's
  // view; `x` and `y` are where that square stands on the screen.
  class PageOrigin {
   public:
    explicit PageOrigin(Graphics& g);
    PageOrigin(const PageOrigin&) = delete;
    PageOrigin& operator=(const PageOrigin&) = delete;
    ~PageOrigin();
    int x = 0, y = 0;

   private:
    Graphics& g_;
  };
  // The pages' blue panel in its grey frame.
  static void DrawPanel(Graphics& g, int x, int y, int w, int h);
  // The plate of a row or a button; a lit one is the chosen.
  static void DrawPlate(Graphics& g, int x, int y, int w, int h, bool lit);
  static void DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
  static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
  static void DrawRect(Graphics& g, int x, int y, int width, int height, int color);
  static void DrawRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3);
  static void FillRect(Graphics& g, int x, int y, int width, int height, int color);
  static void FillRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3);
  static void FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3, int color4);
  static void FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1,
                             int color2, int color3);
  static void DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void DrawBonusObi(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3);
  static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr,
                            int sg, int sb, int dr, int dg, int db);
  static void DrawNumImage(Graphics& g, int seb, int value, int x, int y) {
    DrawNumImage(g, seb, value, x, y, 0, 1);
  }
  static void DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding) {
    DrawNumImage(g, seb, value, x, y, padding, 1);
  }
  static void DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding, int anchor);
  // The proposed friend's card; its rectangle, or none without a pack or a proposed friend.
  static Array<int> DrawRandomFriend(Graphics& g, int center, int top);
  // These draw nothing: the pages draw their commands themselves.
  static Array<int> DrawCommand(Graphics&, const String&, int, int, bool, bool) { return nullptr; }
  static Array<int> DrawCommand(Graphics&, const String&, int, int, int, bool, bool) {
    return nullptr;
  }
  static Array<int> DrawCommand(Graphics&, const String&, int, int, int, bool, int, bool) {
    return nullptr;
  }
  static Array<int> DrawCommand(Graphics&, const String&, int, int, int, int, bool, bool) {
    return nullptr;
  }
  // The own friend id with a "," before every group of three digits from the right.
  static String FormatFriendId(const String& id);
  static void LoadResource();

  int type_ = 0;
  int frame_ = 0;
  int select_ = 0;
  int select2_ = 0;
  int page_ = 0;
  int value1_ = 0;
  int loopCounter_ = 0;
  Ref<FriendForm> next_;
  String text_ = "";
  String text2_ = "";
  Ref<pivra::morla::ui::TextLayout> textLay_;
  Ptr<FriendData> friendData_;
  Ref<Friend> friend_;
  Ref<java::lang::JThread> th_;

  static inline Ref<pivra::morla::ui::ResourceManager> resFriend_;
  static inline Array<int> drawRandomFriend_result{0, 0, 0, 0};

 private:
  // What a worker leaves for the frame loop: the page changes it asks for, run there once it
  // has ended.
  using Outcome = std::function<void(FriendForm& page)>;
  void StartWorker(std::function<Outcome()> work, std::function<Outcome(const String&)> onError);
  void TakeWorkerOutcome();
  // This very page is the top form; other friend pages share its form id.
  bool IsTop() const;
  void DrawPage(Graphics& g);
  void DrawNamePage(Graphics& g);
  void DrawSearchPage(Graphics& g);
  void DrawListPage(Graphics& g);
  void DrawMessagePage(Graphics& g);
  void DrawButton(Graphics& g, int x, int y, int w, int h, const String& label, bool lit,
                  int touchValue);
  void DrawYesNo(Graphics& g, int y, const String& yes, const String& no);
  // A bell of the friend pack cheering below the panel, in its two frames.
  void DrawCheer(Graphics& g, int seb, int x);
  // The ticket of a bonus in hand with its count, and the burst beside the OK button.
  void DrawBonusInHand(Graphics& g, int count);
  void HandlePage();
  void HandleName();
  void HandleList();
  void HandleSearch();
  void HandleChoice();
  void HandleApproveAgain();
  void HandleBonusOffer(bool newFriends);
  void OpenTextPanel(const String& label, int max, int mode, const String& itemName);
  void SendInvitation();
  void ShowMessage(const String& text);
  // The list's askers' row, or -1 when there is none.
  int AskersRow() const;
  // The friend shown on row r of the list, or none.
  Ref<Friend> FriendOnRow(int row) const;

  std::atomic<bool> working_ = false;
  std::mutex outcomeLock_;
  Outcome outcome_;
  bool backHandled_ = false;
  bool selectPulse_ = false;
  bool backPulse_ = false;
};

}  // namespace quilmar::system::form
