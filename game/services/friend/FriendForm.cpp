// The friend pages: their input, their workers and their error pages.
#include "game/services/friend/FriendForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/http/Http.h"
#include "game/services/KeyboardForm.h"
#include "game/services/friend/FriendFormParts.h"
#include "game/services/friend/MyFriend.h"
#include "game/services/system/PivraService.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/talk/Talk.h"

namespace quilmar::system::form {

using java::lang::JThread;
using pivra::morla::io::Http;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::StringUtil;
using quilmar::form::SubForm;
using quilmar::form::Talk;
using namespace friend_page;

int FriendForm::COLOR_WHITE = Graphics::GetColorOfRGB(255, 255, 255);
int FriendForm::COLOR_BLACK = Graphics::GetColorOfRGB(0, 0, 0);
int FriendForm::COLOR_RED = Graphics::GetColorOfRGB(255, 0, 0);
int FriendForm::COLOR_GREEN = Graphics::GetColorOfRGB(0, 255, 0);
int FriendForm::COLOR_BLUE = Graphics::GetColorOfRGB(0, 0, 255);
int FriendForm::COLOR_AQUA = Graphics::GetColorOfRGB(0, 128, 255);

// The type picks the page's whole behaviour in Init and HandlePage. Openers fill friend_ or
// value1_ on the new page before pushing it, because the page reads them as they stand and never
// looks them up itself.
FriendForm::FriendForm(int type) : MyFormBase(FORMID_FRIEND), type_(type), select_(0) {}

FriendForm::FriendForm() : MyFormBase(FORMID_FRIEND) {}

FriendForm::~FriendForm() = default;

// ---- Touch values

int FriendForm::GetTouchValue(int type, int index) {
  // The low 16 bits are dropped, so the value 0x20003 falls in the group TOUCH_SELECT (0x20000).
  // Types of other groups go on to the base class.
  const int group = type & ~0xFFFF;
  if (group == TOUCH_SELECT2) return select2_;
  if (group == TOUCH_SELECT) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void FriendForm::SetTouchValue(int type, int value) {
  const int group = type & ~0xFFFF;
  if (group == TOUCH_SELECT2) {
    select2_ = value;
    return;
  }
  if (group == TOUCH_SELECT) {
    // On the list, values above 4 mean the bottom buttons: 5 gives select_ 5 with select2_ 0, and
    // 6 gives select_ 5 with select2_ 1. Values 0 to 4 are the rows of the current page.
    if (type_ == TYPE_FRIEND_LIST && value > 4) {
      select_ = 5;
      select2_ = value - 5;
    } else {
      select_ = value;
    }
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

void FriendForm::SetSoftLabel(int left, int right) {
  // Both arguments are indexes into the game's label table, not label texts; this class's own
  // softLabels_ holds such index pairs per page type.
  FormBase::SetSoftLabel(main::AppData::softLabels_[left], main::AppData::softLabels_[right]);
}

// ---- Life cycle

bool FriendForm::Init() {
  MyFormBase::Init();
  friendData_ = FriendData::GetInstance();
  if (!friendData_) friendData_ = friend_::MyFriend::GetInstance();
  // Both labels start at index 0. The page's own pair comes at the end of Init, or from
  // TakeWorkerOutcome when a worker was started here.
  SetSoftLabel(0, 0);
  LoadResource();
  if (type_ == TYPE_INPUT_NAME || type_ == TYPE_SEARCH) text_ = "";
  // The name is loaded in its Shown form, the same form HandleName later compares against to find
  // out whether anything was changed.
  if (type_ == TYPE_RENAME) text_ = Shown(friendData_->GetFriendName());
  bool started = false;
  if (type_ == TYPE_FRIEND_LIST) {
    const Ptr<FriendData> data = friendData_;
    StartWorker(
        [data]() -> Outcome {
          PivraService::GetInstance()->Save();
          const int mine = data->GetMinuteMy();
          // The minutes are sent only when they differ from the last ones sent.
          // previousUpdateMinute_ is set after the request has returned, so a request that throws
          // leaves it old and the next opening of the list sends again.
          if (data->previousUpdateMinute_ != mine) {
            data->CgiRegistFriend(nullptr, mine);
            data->previousUpdateMinute_ = mine;
          }
          data->RefreshFriendList();
          // An empty outcome means that the page has nothing to change; TakeWorkerOutcome tests
          // for it before calling.
          return nullptr;
        },
        [](const String&) -> Outcome {
          // The dialog is pushed before the page closes, since a push places the new form relative
          // to this page. The other handlers that replace themselves keep the same order.
          return [](FriendForm& page) {
            page.MakeErrorDialog();
            page.Pop();
          };
        });
    started = true;
    // The explanation page opens over the list while the list's worker is already running. The
    // flag is set before the push, so later openings skip it as long as the flag is kept.
    if (!friendData_->CheckFlag(FriendData::FRISAVE_FLAG_ABOUT_FRIEND)) {
      friendData_->SetFlag(FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
      Push(MakeRef<FriendForm>(TYPE_ABOUT_FRIEND));
    }
  }
  if (type_ == TYPE_ABOUT_FRIEND) {
    textLay_ = Layout(
        204, 128,
        StringUtil::Replace(
            PivraText::LT("全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>登録でき"
                          "ます。<br>フレンドの合計ﾌﾟﾚｲ時間に<br>よって起動時にボーナスが<br>"
                          "入ります。IDを聞いて友達<br>に申請してみましょう。"),
            "<0>", String::Of(friendData_->FRIEND_MAX)));
  }
  if (!started) SetSoftLabel(softLabels_[type_][0], softLabels_[type_][1]);
  return true;
}

bool FriendForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// ---- Workers

void FriendForm::StartWorker(std::function<Outcome()> work,
                             std::function<Outcome(const String&)> onError) {
  // This must be set before the thread starts. Set afterwards, it could overwrite the false of a
  // worker that had already ended, and Update would wait for that worker forever.
  working_ = true;
  // The thread holds a reference to the page, so the page outlives its request even if it is
  // closed meanwhile. Both work and onError run on the worker thread and must not touch the page;
  // changes to it belong in the Outcome they return.
  th_ =
      JThread::StartNew([self = RefTo(this), work = std::move(work), onError = std::move(onError)] {
        Outcome outcome;
        try {
          outcome = work();
        } catch (const std::exception& e) {
          if (Config::PRINT) Log::Info(String("A friend request failed: ") + String(e.what()));
          // The text belongs to this thread's last request.
          outcome = onError(Http::PopErrorText());
        }
        {
          // The outcome is stored before working_ turns false, because Update takes that false as
          // the sign that the outcome is ready.
          const std::lock_guard lock(self->outcomeLock_);
          self->outcome_ = std::move(outcome);
        }
        self->working_ = false;
      });
}

void FriendForm::TakeWorkerOutcome() {
  // Clearing th_ reopens the page for input and leaves the outcome free to start another worker,
  // whose handle would be lost if th_ were cleared after the call.
  th_ = nullptr;
  Outcome outcome;
  {
    const std::lock_guard lock(outcomeLock_);
    outcome = std::move(outcome_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise
    // a later take could run an old outcome again.
    outcome_ = nullptr;
  }
  // The list offers its back label once its worker is done, so it can be left.
  if (type_ == TYPE_FRIEND_LIST) SetSoftLabel(softLabels_[type_][0], softLabels_[type_][1]);
  // The outcome runs on the frame thread and outside the lock, so it may push and pop forms or
  // start a worker without holding outcomeLock_.
  if (outcome) outcome(*this);
}

// ---- Error pages

Ref<FriendForm> FriendForm::MakeErrorMsgForm(const String& msg, const String& msg_sub) {
  auto page = MakeRef<FriendForm>(TYPE_ERROR_MSG);
  page->textLay_ = Layout(140, 44, msg);
  page->text_ = msg_sub;
  return page;
}

void FriendForm::MakeErrorDialog(const String& msg, const String& args) {
  String text = msg;
  // A null or empty message gives the general connection text. Errors from a worker may therefore
  // be passed on without a test, even when the request left no text.
  if (text.IsNullOrEmpty()) {
    text = PivraText::LT(
        "通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>"
        "人まで登録できます");
  }
  // The fallback of 5 serves a page whose friendData_ is not set yet, which happens in Init.
  const int max = friendData_ ? friendData_->FRIEND_MAX : 5;
  text = text.Replace("<friend_max>", String::Of(max));
  if (!args.IsNullOrEmpty()) text = StringUtil::Replace(text, args);
  // A "|" marks where the message's line breaks; dropped, it left the layout to break the
  // Japanese inside a word.
  text = text.Replace(" |", "<br>").Replace("|", "<br>");
  // An "&" parts the main message from its extra text. The general text has one and so opens an
  // error page with both parts, while a message without it opens a plain dialog. Parts after the
  // second are not shown. The arguments are already filled in here, so an "&" inside them splits
  // as well.
  const Array<String> parts = StringUtil::Split(text, "&");
  if (parts.Length() <= 1) {
    Push(SubForm::Make_dialog(parts.Length() == 1 ? parts[0] : text, "", 0));
  } else {
    Push(MakeErrorMsgForm(parts[0], parts[1]));
  }
}

void FriendForm::ShowMessage(const String& text) {
  // The text is translated here, so callers pass the untranslated literal.
  Push(SubForm::Make_dialog(PivraText::LT(text), "", 0));
}

// ---- Frames

bool FriendForm::Update() {
  MyFormBase::Update();
  loopCounter_ = quilmar::form::NextFrameCount(loopCounter_);
  if (const auto apdat = main::AppData::GetInstance(); apdat && apdat->resCom_) {
    for (int seb : {RESCOM_SEB_FINGER_L, RESCOM_SEB_FINGER_R}) {
      if (seb < apdat->resCom_->seb.Length() && apdat->resCom_->seb[seb]) {
        apdat->resCom_->seb[seb]->Frame();
      }
    }
  }
  // While th_ is set no input is read. The frame that takes the outcome returns as well, so the
  // page's own input starts again on the following frame.
  if (th_) {
    if (!working_) TakeWorkerOutcome();
    return true;
  }
  try {
    backHandled_ = false;
    // Each is read once a frame: reading a pulse takes it.
    selectPulse_ = canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
    backPulse_ = apdat_->IsPushSoftLabel(main::AppData::SOFT_MODORU);
    HandlePage();
    // A page that stays open closes on back, except those that handle back themselves.
    const bool ownBack = type_ == TYPE_APPROVE2 || type_ >= TYPE_PLAY_BONUS1 ||
                         type_ == TYPE_ERROR_MSG || type_ == TYPE_ABOUT_FRIEND;
    // th_ is tested again because HandlePage may have just started a worker, and a back press on
    // the same frame must not close the page under it.
    if (!backHandled_ && !ownBack && !th_ && CheckUsable() && backPulse_) {
      Pop();
    }
  } catch (const Exception& e) {
    // The frame ends here; the page goes on with the next one.
    if (Config::PRINT) Log::Info(e);
  }
  return true;
}

void FriendForm::HandlePage() {
  const bool select = selectPulse_;
  const bool back = backPulse_;
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_RENAME: return HandleName();
    case TYPE_FRIEND_LIST: return HandleList();
    case TYPE_SEARCH: return HandleSearch();
    case TYPE_APPROVE:
      // next_ is set once this page has opened a refusal or an approval notice. When input reaches
      // the page again, it first has to move on to the next asker or close.
      if (next_) return HandleApproveAgain();
      return HandleChoice();
    case TYPE_APPLY:
    case TYPE_APPLY_CONFIRM:
    case TYPE_REFUSE:
    case TYPE_REFUSE2: return HandleChoice();
    case TYPE_APPROVE2:
      // The count goes up before the test, so presses are ignored for 23 frames and accepted from
      // the 24th on.
      frame_++;
      if (frame_ >= PLAY_BONUS_END_FRAME && (select || back)) {
        backHandled_ = true;
        Pop();
      }
      return;
    case TYPE_ERROR_MSG:
    case TYPE_ABOUT_FRIEND:
      if (select || back) {
        backHandled_ = true;
        Pop();
      }
      return;
    case TYPE_PLAY_BONUS1: return HandleBonusOffer(false);
    case TYPE_NEW_FRIEND_BONUS1: return HandleBonusOffer(true);
    case TYPE_PLAY_BONUS2:
    case TYPE_NEW_FRIEND_BONUS2: {
      frame_++;
      pivra::morla::form::FormManagerBase::GetInstance()->DrawAllForms();
      if (frame_ < PLAY_BONUS2_END_FRAME) {
        // A select during the animation only jumps to its end and is used up by that. The next
        // frame counts on to 51, passes the test, and needs a new press to close the page. Back
        // does nothing until then.
        if (select) frame_ = PLAY_BONUS2_END_FRAME;
        return;
      }
      if (!select && !back) return;
      backHandled_ = true;
      if (type_ == TYPE_PLAY_BONUS2) {
        // value1_ was filled in by HandleBonusOffer, which also cleared the minutes, so the amount
        // could not be worked out again here.
        friendData_->PlayBonus(value1_);
        try {
          PivraService::GetInstance()->SaveAll();
        } catch (const Exception& e) {
          Log::Info("The friends' play bonus could not be saved", e);
        }
      } else {
        friendData_->PlayBonus(friendData_->PLAY_NEW_FRIEND_BONUS);
        // The friend leaves the list of new friends before the save, so one SaveAll covers both
        // the bonus and the removal. If the save throws, the page still closes.
        friendData_->RemoveNewFriend(friend_);
        try {
          PivraService::GetInstance()->SaveAll();
        } catch (const Exception& e) {
          if (Config::PRINT) Log::Info(e);
        }
      }
      Pop();
      return;
    }
    default: return;
  }
}

// The panel empties the soft labels while it is open and puts back those it found when it closes,
// after its answer is taken: they are the page's own, so the page keeps its back key afterwards.
void FriendForm::OpenTextPanel(const String& label, int max, int mode, const String& itemName) {
  const auto panel = MakeRef<panel::InputPanel>(label, text_, max, mode, itemName.Trim());
  panel->Show(canvas_, [panel, self = RefTo(this)](const String& answer) {
    // An empty answer keeps the former text, so the panel can replace an entry but not clear it.
    if (!answer.IsNullOrEmpty()) self->text_ = answer;
  });
}

void FriendForm::HandleName() {
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP) || canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    select_ = 1 - select_;
  }
  if (!selectPulse_) return;
  // Row 0 opens the text panel and row 1 submits. The checks below run from the emptiest case to
  // the most specific, and the first that fails shows its message and keeps the page open.
  if (select_ == 0) {
    OpenTextPanel(PivraText::LT("ﾆｯｸﾈｰﾑ"), 12, 2, PivraText::LT("ﾆｯｸﾈｰﾑ "));
    return;
  }
  if (text_.IsNullOrEmpty()) return ShowMessage("ﾆｯｸﾈｰﾑを入力してください");
  if (FriendData::TrimName(text_).IsNullOrEmpty()) return ShowMessage("空白以外で入力してください");
  if (!FriendData::IsEffectiveRegistName(text_)) return ShowMessage("利用できない文字があります");
  // An unchanged name closes the page without a request.
  if (type_ == TYPE_RENAME && text_ == Shown(friendData_->GetFriendName())) {
    Pop();
    return;
  }
  const Ptr<FriendData> data = friendData_;
  const String name = text_;
  const bool first = type_ == TYPE_INPUT_NAME;
  StartWorker(
      [data, name, first]() -> Outcome {
        // A first registration sends the play minutes along with the name; a rename sends -1 in
        // their place. The local name is set and saved only after the request has returned, so a
        // failed request leaves the old name.
        data->CgiRegistFriend(name, first ? data->GetMinuteMy() : -1);
        data->SetFriendName(name);
        PivraService::GetInstance()->Save();
        return [first](FriendForm& page) {
          // After a first registration the friend list takes this page's place, unless the boot
          // form is open; then the page just closes, as it does after a rename.
          if (first && !Is_existForm(main::AppData::FORMID_BOOT)) {
            page.Push(MakeRef<FriendForm>(TYPE_FRIEND_LIST));
          }
          page.Pop();
        };
      },
      [](const String&) -> Outcome { return [](FriendForm& page) { page.MakeErrorDialog(); }; });
}

int FriendForm::AskersRow() const {
  const int max = friendData_->FRIEND_MAX;
  // Askers are not offered while the friend list is full, as none could be added.
  if (friendData_->GetApplyList().Size() == 0 || friendData_->GetFriendList().Size() >= max) {
    return -1;
  }
  // With at most 5 places the askers take the last row, which is free because the list is not
  // full: with a maximum of 5 that is row 4. With more places they take row 0 and the friends move
  // down by one, as FriendOnRow allows for.
  return max <= 5 ? max - 1 : 0;
}

Ref<FriendForm::Friend> FriendForm::FriendOnRow(int row) const {
  const auto friends = friendData_->GetFriendList();
  // With a maximum of 20 and someone asking, row 1 shows friends[0] and row 0 gives index -1,
  // hence none. Without askers, or with at most 5 places, row and index are the same.
  const int index = friendData_->FRIEND_MAX > 5 && AskersRow() == 0 ? row - 1 : row;
  if (index < 0 || index >= friends.Size() || row == AskersRow()) return nullptr;
  return friends[index];
}

void FriendForm::HandleList() {
  const int max = friendData_->FRIEND_MAX;
  // Rounds up, so a last page with fewer rows still counts: a maximum of 12 gives 16 / 5 = 3
  // pages.
  const int pages = (max + 4) / 5;
  auto row = [&] { return page_ * FRIEND_LIST_MAX + select_; };
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // The cursor runs through 0 to 5, where 5 is the bottom button row. With a maximum of 12 on
    // page 2, up from the buttons gives select_ 4, row 14, which does not exist; it is set to 11 %
    // 5 = 1, row 11.
    select_ = (select_ + 5) % 6;
    if (select_ < 5 && row() >= max) select_ = (max - 1) % 5;
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    select_ = (select_ + 1) % 6;
    // Down past the last existing row skips the missing ones and lands on the buttons.
    if (select_ < 5 && row() >= max) select_ = 5;
  } else if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) ||
             canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    const bool left = canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT);
    if (select_ < 5) {
      // Adding pages - 1 steps back without going negative: with 3 pages, left from page 0 gives
      // 2. The cursor is then pulled up if the new page is shorter.
      page_ = (page_ + (left ? pages - 1 : 1)) % pages;
      if (row() >= max) select_ = (max - 1) % 5;
    } else {
      select2_ = 1 - select2_;
    }
  }
  if (!selectPulse_) return;
  if (select_ == 5) {
    if (select2_ == 1) {
      SendInvitation();
      // The mail app takes over; the back key is not this page's on this frame.
      backHandled_ = true;
    } else {
      Push(MakeRef<FriendForm>(TYPE_ABOUT_FRIEND));
    }
    return;
  }
  const int r = row();
  // Keys never stop on a missing row, but a touch sets select_ directly and can name one on a
  // short last page.
  if (r >= max) return;
  // The askers' row comes before the friend lookup and opens the first asker only;
  // HandleApproveAgain brings up the others. A friend's row leads to removal, and an empty row to
  // the search.
  if (r == AskersRow()) {
    auto page = MakeRef<FriendForm>(TYPE_APPROVE);
    page->friend_ = friendData_->GetApplyList()[0];
    Push(page);
    return;
  }
  if (const auto other = FriendOnRow(r)) {
    auto page = MakeRef<FriendForm>(TYPE_REFUSE);
    page->friend_ = other;
    Push(page);
    return;
  }
  Push(MakeRef<FriendForm>(TYPE_SEARCH));
}

void FriendForm::SendInvitation() {
  FriendData::ActionSendMail(
      friendData_->INTRODUCTION_SUBJECT,
      friendData_->INTRODUCTION_TEXT.Replace("<0>", FriendData::GetFriendID()));
}

void FriendForm::HandleSearch() {
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP) || canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    select_ = 1 - select_;
  }
  if (!selectPulse_) return;
  // Keys here move only select_, so select2_ becomes 1 through a touch. It is reset at once, or
  // the next select would send the invitation again instead of acting on the cursor's row.
  if (select2_ == 1) {
    select2_ = 0;
    SendInvitation();
    return;
  }
  if (select_ == 0) {
    OpenTextPanel(PivraText::LT("フレンドのID"), 9, 0, PivraText::LT("フレンドのID "));
    return;
  }
  // Ids are displayed with commas, so an id typed as "12,345" is searched as "12345". text_ keeps
  // the typed form for the display.
  text2_ = text_.Replace(",", "");
  if (text2_.IsNullOrEmpty()) return ShowMessage("フレンドIDを入力してください");
  const Ptr<FriendData> data = friendData_;
  const String id = text2_;
  StartWorker(
      [data, id]() -> Outcome {
        const Ref<Friend> found = data->CgiSearchFriend(id);
        if (!found) {
          // No player has that id: say so, and stay on the search.
          return [](FriendForm& page) {
            page.MakeErrorDialog(PivraText::LT("そのIDのユーザーは<br>見つかりませんでした"),
                                 nullptr);
          };
        }
        return [found](FriendForm& page) {
          auto apply = MakeRef<FriendForm>(TYPE_APPLY);
          apply->friend_ = found;
          // The search stays open below the request page, so closing that page returns to it.
          page.Push(apply);
        };
      },
      [](const String& error) -> Outcome {
        return [error](FriendForm& page) { page.MakeErrorDialog(error, nullptr); };
      });
}

void FriendForm::HandleChoice() {
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    select_ = 1 - select_;
  }
  if (!selectPulse_) return;
  const Ptr<FriendData> data = friendData_;
  const Ref<Friend> other = friend_;
  // The name is copied now because the error outcome needs it later, to fill the place in the
  // message where the friend is named.
  const String name = other ? Shown(other->GetName()) : String("");
  auto failed = [name](const String& error) -> Outcome {
    return [error, name](FriendForm& page) { page.MakeErrorDialog(error, name); };
  };
  // 1 is the declining button. On the approve page it leads to the refusal page and stores it in
  // next_, so this page stays below and carries on afterwards; the other pages just close.
  if (select_ == 1) {
    if (type_ == TYPE_APPROVE) {
      auto refuse = MakeRef<FriendForm>(TYPE_REFUSE);
      refuse->friend_ = other;
      next_ = refuse;
      Push(refuse);
      return;
    }
    Pop();
    return;
  }
  // The pages below read the friend without a further test. The confirmation page only opens the
  // mail and can do without one.
  if (!other && type_ != TYPE_APPLY_CONFIRM) return;
  switch (type_) {
    case TYPE_APPLY:
      StartWorker(
          [data, other]() -> Outcome {
            data->CgiApplyFriend(other->GetFriendId());
            return [other](FriendForm& page) {
              auto sent = MakeRef<FriendForm>(TYPE_APPLY_CONFIRM);
              sent->friend_ = other;
              page.Push(sent);
              page.Pop();
            };
          },
          failed);
      return;
    case TYPE_APPLY_CONFIRM:
      FriendData::ActionSendMail(data->INTRODUCTION_APPLY_SUBJECT, data->INTRODUCTION_APPLY_TEXT);
      return;
    case TYPE_APPROVE:
      StartWorker(
          [data, other]() -> Outcome {
            data->CgiApproveFriend(other->GetFriendId());
            return [other](FriendForm& page) {
              auto notice = MakeRef<FriendForm>(TYPE_APPROVE2);
              notice->friend_ = other;
              // The approve page stays open under its notice, and next_ tells it on return that an
              // approval took place.
              page.next_ = notice;
              page.Push(notice);
            };
          },
          failed);
      return;
    case TYPE_REFUSE:
      // An existing friend is removed only after a second question. Someone in another state, such
      // as an asker, is refused at once by falling through to the request.
      if (other->GetState() == Friend::STATE_FRIEND) {
        auto confirm = MakeRef<FriendForm>(TYPE_REFUSE2);
        confirm->friend_ = other;
        Push(confirm);
        Pop();
        return;
      }
      [[fallthrough]];
    case TYPE_REFUSE2:
      StartWorker(
          [data, other]() -> Outcome {
            data->CgiRefuseFriend(other->GetFriendId());
            // The lists are refreshed before the page closes, so the page below works from lists
            // without this friend. HandleApproveAgain relies on this after a refusal.
            data->RefreshFriendList();
            return [](FriendForm& page) { page.Pop(); };
          },
          failed);
      return;
    default: return;
  }
}

void FriendForm::HandleApproveAgain() {
  const auto askers = friendData_->GetApplyList();
  if (next_->type_ == TYPE_REFUSE) {
    // The refusal's worker has refreshed the lists already, so no request is needed. If the
    // refusal was itself declined, the same asker is still first and is shown again.
    if (askers.Size() > 0) {
      friend_ = askers[0];
      next_ = nullptr;
    } else {
      Pop();
    }
    return;
  }
  // Read before the worker starts, since its refresh may change the list while this method is
  // still running.
  const bool none = askers.Size() == 0;
  const Ptr<FriendData> data = friendData_;
  StartWorker(
      [data]() -> Outcome {
        data->RefreshFriendList();
        const auto left = data->GetApplyList();
        if (left.Size() > 0) {
          const Ref<Friend> first = left[0];
          // An approval does not refresh the lists by itself, so the next asker is taken from the
          // list as it stands after this refresh. If the refresh fails, friend_ keeps its former
          // value.
          return [first](FriendForm& page) { page.friend_ = first; };
        }
        return [](FriendForm& page) { page.Pop(); };
      },
      [](const String& error) -> Outcome {
        return [error](FriendForm& page) { page.MakeErrorDialog(error, nullptr); };
      });
  if (!none) {
    next_ = nullptr;
  } else {
    // The refresh still runs to its end; the page has nothing more to show.
    Pop();
  }
}

void FriendForm::HandleBonusOffer(bool newFriends) {
  frame_++;
  pivra::morla::form::FormManagerBase::GetInstance()->DrawAllForms();
  if (frame_ < PLAY_BONUS_END_FRAME) return;
  if (canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    select_ = 1 - select_;
  }
  const bool select = selectPulse_;
  const bool back = backPulse_;
  if (!select && !back) return;
  backHandled_ = true;
  // Back counts as declining, and so does select on the second button. If both keys arrive on one
  // frame with the first button lit, the offer is accepted.
  const bool accept = select && select_ == 0;
  // Declining only sets the matching flag; the minutes and the list of new friends stay as they
  // are.
  if (!accept) {
    if (newFriends) {
      friendData_->alreadyCheckNewFriendBonus_ = true;
    } else {
      friendData_->alreadyCheckPlayTimeBonus_ = true;
    }
    Pop();
    return;
  }
  if (!newFriends) {
    auto result = MakeRef<FriendForm>(TYPE_PLAY_BONUS2);
    // The amount is read before the minutes are cleared and travels in value1_, because the result
    // page pays it out when it is closed.
    result->value1_ = friendData_->GetPlayBonus();
    friendData_->SetMinuteDiff(0);
    try {
      PivraService::GetInstance()->SaveAll();
    } catch (const Exception& e) {
      Log::Info("The friends' play bonus could not be saved", e);
    }
    Push(result);
    Pop();
    return;
  }
  // Each is placed directly above this page, under those opened before it, so the first opened
  // stays on top and they come up in the order opened.
  Vector<Ref<FormBase>> pages;
  // The talks come first, then one result page per new friend: 3 talks and 2 friends give 5 pages.
  for (const String& text : NewFriendTalks()) pages.Add(Talk::MakeTalkForm2(text, "", 0, -1, 0));
  const auto fresh = friendData_->GetNewFriendList();
  for (int i = 0; i < fresh.Size(); i++) {
    auto result = MakeRef<FriendForm>(TYPE_NEW_FRIEND_BONUS2);
    result->friend_ = fresh[i];
    pages.Add(result);
  }
  for (int i = 0; i < pages.Size(); i++) Push(pages[i]);
  // This page closes last, as the pushes above are placed relative to it.
  Pop();
}

// A talk page holds three lines: the first talk breaks before its bonus, not inside the word, and
// the warning takes a page for each sentence. Friends live with the game's data, which a desktop
// keeps in its data folder, so the warning is about that data and not about an app.
Array<String> FriendForm::NewFriendTalks() {
  // Each sentence is translated on its own and the tab is joined on afterwards, so the texts
  // looked up contain no tab.
  return {PivraText::LT("おめでとうございます!<br>新しい<co=60,100,200>フレンド</co>が登録され<br>"
                        "ボーナスが入りました!"),
          PivraText::LT("一緒にプレイしていれば今後もボーナスが入っていきますよ!"),
          PivraText::LT("ちなみに<co=255,0,0>ゲームのデータは削除しないで</co>下さいね。") + "\t" +
              PivraText::LT("削除するとフレンドが全部消えて戻せなくなってしまいます。")};
}

}  // namespace quilmar::system::form
