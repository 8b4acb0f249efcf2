#pragma once

#include "framework/app/form/FormManagerBase.h"

namespace quilmar::form {

namespace pf = pivra::morla::form;

// The game's form stack. It remembers the top form of the previous frame, so that a talk window
// does not take a touch carried over from the town, and pauses briefly when the speaker changes.
// A window that the game opens by itself, not in answer to the player's press, takes no new
// press in its first moments, so that a click aimed a moment later at what lay there before
// neither answers it nor turns its first page unseen; for a while longer it takes no press
// outside its frame, and a talk keeps its first page.
class FormManager final : public pf::FormManagerBase {
 public:
  FormManager();

  static Ptr<FormManager> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }

  void PreUpdate() override;
  void Updated() override;
  // The window shown next answers the player's press, though the screen that took the press has
  // closed: a tab's sub-menu opened by the main menu as the press closed another tab's. A click
  // he began as it was being put up is his first on it: it comes again once it shows.
  void TakeNextWindowAsAnswer();
  // A screen draws its first picture. A window may wait a few frames before it shows (a change
  // of speaker): the first moments of one that opened by itself count from then.
  void Shown(pf::FormBase& form);

  // While it lives, the windows that open come from the town's own turn (its clock, its due and
  // delayed events), not from a press: a click on the town let go just before is no answer they
  // give, for the town took it for nothing of theirs.
  class OpeningByItself {
   public:
    OpeningByItself();
    ~OpeningByItself();
    OpeningByItself(const OpeningByItself&) = delete;
    OpeningByItself& operator=(const OpeningByItself&) = delete;

   private:
    Array<Ref<pf::FormBase>> before_;
  };

  int lastTopFormId_ = -1;
  int lastTopFormType_ = -1;
  int lastTopFormChara_ = 0;
  // Frames completed, wrapping to 0 after 2,147,483,646.
  int loopCounter_ = 0;

  // Whether the town came back on top, from under a window, so lately that a back key pressed now
  // was meant for that window: the player pressed it before he could see the town.
  bool TownJustBackOnTop() const;

  static constexpr int SPEAKER_CHANGE_WAIT = 5;
  // How long a window that opened by itself takes no new press.
  static constexpr int64_t UNASKED_WINDOW_HOLD_MS = 400;
  // How long after it showed such a window takes no click outside its frame, and no click turns
  // a talk's page: a player goes on with the clicks he planned, aimed at what lay there before,
  // half a second or more apart, before he sees it.
  static constexpr int64_t UNASKED_WINDOW_AIM_MS = 1500;
  // A press in those moments (held off, or one that only wrote a page out) tells that the player
  // is still going on with his plan: the press that follows it within as long is one he planned
  // too, and its first moments last until then.
  static constexpr int64_t UNASKED_WINDOW_FOLLOW_MS = 1500;
  // A window shown so soon after the player let go answers that press, when the screen that
  // took it is still there (or it goes on with the same talk).
  static constexpr int64_t ANSWER_MS = 300;
  // How long after the town came back on top a back key is still the window's that closed.
  static constexpr int64_t BACK_ON_TOWN_MS = 400;

 private:
  // True when the window shown on top answers the player's own last press.
  bool AnswersPlayer(const pf::FormBase& shown, bool byItself) const;
  // True when the window shown on top comes next in the chain of the press made at `held`.
  bool ComesInChain(int64_t held) const;
  // Follows the player's last press: the window it was made over begins its chain.
  void FollowPress();
  // True when the window shown on top came in the place of the window on top a frame ago, which
  // the player's own last press closed.
  bool TakesThePlaceOfClosedWindow(const pf::FormBase& shown) const;
  void HoldOffPressesOverNewWindow();
  // Keeps the presses outside the frame of the window that opened by itself held off.
  void HoldOffPressesAimedElsewhere();
  // The window that opened by itself has shown (again): its first moments start now.
  void StartFirstMoments(pf::FormBase& form);
  // Keeps an M that the player meant for the town's menu, pressed before he could see the window
  // that opened by itself over the town, and presses it for the town once it stands alone, after
  // every window that the first leads into; the menu it opens answers him. A press of the town's
  // Save key met so is kept alike, and the save question opens, after the bout too when the
  // windows lead to it.
  void KeepMenuKeyForTown();

  std::vector<Weak<pf::FormBase>> lastForms_;
  Weak<pf::FormBase> topAfterUpdate_;  // the form on top at the end of the last frame
  int64_t townBackOnTopAt_ = 0;
  bool nextWindowAnswers_ = false;
  // The window that answered the player's press, while the click he began as it came waits for
  // it to show.
  Weak<pf::FormBase> clickWaitsFor_;
  // The player's last press as it stood a frame ago: when, and over which window.
  int64_t heldBefore_ = 0;
  Weak<pf::FormBase> heldOverBefore_;
  // The windows that the player's last press brings one after another, however long a wipe or a
  // row's flash takes before the next: the window it was made over, or the last that came from it,
  // and the screen they all stand over. A window that opened by itself, or a change of screen,
  // ends the chain.
  Weak<pf::FormBase> chainTop_;
  Weak<pf::FormBase> chainBottom_;
  int64_t chainPressAt_ = 0;
  // Windows that the town's own turn opened, until they show.
  std::vector<Weak<pf::FormBase>> openedByItself_;
  // The last window that opened by itself, and when.
  Weak<pf::FormBase> unaskedWindow_;
  bool unaskedWindowOn_ = false;  // while its clicks beside it are held off
  int64_t unaskedWindowShownAt_ = 0;
  int64_t unaskedWindowAimEndsAt_ = 0;  // when its first moments end
  int64_t unaskedWindowPushedAt_ = 0;
  std::vector<Weak<pf::FormBase>> wasOnTop_;  // the windows of the stack that have stood on top
  // The last window that came on top from under the one the player closed, and when it showed.
  Weak<pf::FormBase> followingWindow_;
  int64_t followingWindowShownAt_ = 0;
  // What the player's kept ask is for: the town's menu or its save question.
  enum class Ask { None, Menu, Save };
  Ask keptAsk_ = Ask::None;
  int menuSoftKey_ = -1;                           // the soft key that showed the town's Menu
  int saveSoftKey_ = -1;                           // and the one that showed its Save
  int menuKeyShownAt_ = -1, saveKeyShownAt_ = -1;  // where they last stood
  // When the town last showed another key (Back, Rotate) there.
  int64_t otherThanMenuAt_ = 0, otherThanSaveAt_ = 0;
  int64_t keptMenuKeyPressedAt_ = 0;  // when the kept ask pressed its key for the town
  Ask keptAskPressed_ = Ask::None;    // and which
  int64_t menuKeySeenAt_ = 0;         // the last press of the menu key looked at
  int64_t saveKeySeenAt_ = 0;         // the last press of the save key by a key looked at
  int64_t heldOffSeenAt_ = 0;         // the last held-off click looked at
  int64_t pressBegunSeenAt_ = 0;      // the last click looked at over a window
  int menuKeyKeptFrames_ = 0;  // the town's frames on top since it came back, waiting for its key
  static constexpr int MENU_KEY_KEPT_FRAMES = 10;
  static inline Ref<FormManager> instance_;
};

}  // namespace quilmar::form
