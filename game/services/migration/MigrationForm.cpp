// The migration page, its worker and the installation of a download.
#include "game/services/migration/MigrationForm.h"

#include <algorithm>
#include <cstdio>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/foundation/time/Calendar.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/screens/GameView.h"
#include "game/services/ConnectForm.h"
#include "game/services/account/LoginForm.h"
#include "game/services/migration/MyMigration.h"
#include "game/services/migration/PivraAccountConnect.h"
#include "game/services/system/PivraText.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/boot/BootForm.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

using java::lang::JThread;
using main::AppData;
using pivra::morla::io::Http;
using pivra::morla::io::RecordStore;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::Matrix;
using pivra::morla::ui::TextLayout;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::TimeUtil;
using quilmar::form::SubForm;
using R::Library::Pivralib;

namespace {

constexpr int WAIT_STEP_MS = 100, WAIT_STEPS = 10;
constexpr int PAGE_W = 223, PAGE_H = 249;
// The explanation's lines fill about 120 of its 167 pixels.
constexpr int EXPLANATION_H = 167, EXPLANATION_SPARE = 40;
// Between the page and the view's edge, where the page has to be made shorter to fit.
constexpr int VIEW_MARGIN = 2;
// The connecting sign's plate reaches about 31 pixels below the middle of the view; the word
// "loading" stands just under it.
constexpr int LOADING_BELOW = 36;

String Two(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return String(text);
}

// A typed code ends in the panel's end mark and may carry spaces around it.
String CleanCode(const String& typed) {
  // The marks go first, because a mark at the end would shield the spaces before it from Trim: two
  // spaces, 12AB, a space and the mark become 12AB.
  String code = typed;
  while (code.Length() > 0 && code[code.Length() - 1] == jvq::panel::MainPanel::END_MARK) {
    code = code.Substring(0, code.Length() - 1);
  }
  return code.Trim();
}

}  // namespace

namespace {

MigrationForm::Service ClientCalls() {
  MigrationForm::Service calls;
  calls.start = [](const Bytes& data) { return PivraBase::ConnectMigrationStart(data); };
  calls.read = [](const String& code) { return PivraBase::ConnectMigrationRead(code); };
  calls.complete = [](const String& code) { return PivraBase::ConnectMigrationComplete(code); };
  calls.cancel = [](const String& code) { return PivraBase::ConnectMigrationCancel(code); };
  calls.state = [](const String& code) { return PivraBase::ConnectMigrationState(code); };
  calls.check = [](const String& code, int userId) {
    return PivraBase::ConnectMigrationCheck(code, userId);
  };
  return calls;
}

}  // namespace

// Built on first use and shared by all forms. The reference lets a caller change entries, which
// then hold until ResetCalls.
MigrationForm::Service& MigrationForm::Calls() {
  static Service calls = ClientCalls();
  return calls;
}

void MigrationForm::ResetCalls() { Calls() = ClientCalls(); }

// Mode -1 makes the page itself; another mode makes a worker form, which Init starts at once. The
// argument must hold a String for read, cancel and state, as Run casts it to that.
MigrationForm::MigrationForm(int mode, std::any argument)
    : MyFormBase(FORMID_MIGRATION), thExeOrderMode_(mode), thExeOrderArg_(std::move(argument)) {
  mig_ = migration::MyMigration::GetInstance();
}

MigrationForm::~MigrationForm() = default;

Ref<MigrationForm> MigrationForm::CreateMigration() { return MakeRef<MigrationForm>(); }

Ref<MigrationForm> MigrationForm::CreateMigrationThread(int mode, std::any argument) {
  return MakeRef<MigrationForm>(mode, std::move(argument));
}

bool MigrationForm::IsMigrationStart() const {
  const int state = mig_->GetState();
  return state == PivraBase::MIGRATION_START || state == PivraBase::MIGRATION_COMPLETE;
}

bool MigrationForm::Init() {
  MyFormBase::Init();
  state_ = STATE_MIGRATION;
  FormBase::SetSoftLabel(AppData::softLabels_[softLabels_[state_][0]],
                         AppData::softLabels_[softLabels_[state_][1]]);
  thState_ = THSTATE_NONE;
  if (thExeOrderMode_ != -1) {
    ThreadStart(thExeOrderMode_, thExeOrderArg_);
  } else {
    const auto client = PivraBase::instance_;
    // The page looks for data bound to the account, but not again while a user id from an earlier
    // look is kept. While this runs, Draw leaves the page out and Update takes no keys.
    if (client && client->IsLogin() && LoginForm::IsLogined() && accountUserId_.IsEmpty()) {
      ThreadStart(THMODE_MIG_ACCOUNTT, {});
    }
  }
  return true;
}

bool MigrationForm::Finish() {
  // A worker still running keeps the form alive until it ends.
  thread_ = nullptr;
  return MyFormBase::Finish();
}

// Starts the form's background job. The soft keys are blanked for its duration, and Run sets them
// back after success and failure alike.
void MigrationForm::ThreadStart(int mode, std::any argument) {
  FormBase::SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                         AppData::softLabels_[AppData::SOFT_NONE]);
  // Asks a former worker to stop and waits up to 10 times 100 ms for it, as both would write the
  // same fields.
  if (thread_) {
    try {
      thread_->Interrupt();
    } catch (const Exception& e) {
      Log::Info("The migration's worker could not be interrupted", e);
    }
    for (int i = 0; i < WAIT_STEPS && running_; i++) JThread::Sleep(WAIT_STEP_MS);
  }
  // The mode, the argument and the cleared results must be in place before the thread starts,
  // since Run reads and fills them. running_ is raised before the start too, or a quick worker
  // could clear it before it was set.
  thException_ = nullptr;
  thError_ = nullptr;
  thErrorCode_ = 0;
  thMode_ = mode;
  thResult_.reset();
  thArguments_ = std::move(argument);
  thState_ = THSTATE_RUN;
  running_ = true;
  thread_ = JThread::StartNew([self = RefTo(this)] { self->Run(); });
}

// Body of the worker thread. It leaves its outcome in the th fields; Update notices the new state,
// and TakeResult then changes the migration record and the form stack.
void MigrationForm::Run() {
  const auto restoreLabels = [this] {
    FormBase::SetSoftLabel(AppData::softLabels_[softLabels_[state_][0]],
                           AppData::softLabels_[softLabels_[state_][1]]);
  };
  try {
    const Service& calls = Calls();
    const auto code = [this] { return std::any_cast<String>(thArguments_); };
    switch (thMode_) {
      case THMODE_MIG_START: {
        const String got = calls.start(MakeUploadData());
        // Without a code the move must not count as started, as the other device could never fetch
        // it.
        if (got.IsNullOrEmpty()) throw IOException("the service gave no data code");
        thResult_ = got;
        migration::PivraAccountConnect::GetInstance()->SendPivraAccountMigData(got);
        break;
      }
      case THMODE_MIG_READ: {
        const String pw = code();
        // Both blocks are checked before the service hears that the move is complete.
        std::vector<Bytes> blocks = ReadBlocks(calls.read(pw));
        calls.complete(pw);
        thResult_ = std::move(blocks);
        break;
      }
      case THMODE_MIG_CANCEL:
      case THMODE_MIG_STATE: {
        // Offline, the client answers a fixed "none" that the service never gave.
        if (PivraBase::OfflineMode()) throw IOException("offline");
        thResult_ = thMode_ == THMODE_MIG_CANCEL ? calls.cancel(code()) : calls.state(code());
        break;
      }
      case THMODE_MIG_ACCOUNTT: {
        const auto bound = migration::PivraAccountConnect::GetInstance()->GetPivraAccountMigData();
        if (!bound) break;
        const int userId = java::lang::JInteger::ParseInt((*bound)[0]);
        const int64_t stamp = java::lang::JLong::ParseLong((*bound)[2]);
        const int64_t n = calls.check((*bound)[1], userId);
        // The stamp bound to the account and the service's own must lie less than 60 seconds
        // apart: 1,000 and 1,059 match, 1,000 and 1,060 do not. An n below 1 is refused. A
        // mismatch still ends as success, only without a result.
        if (n >= 1 && std::llabs(stamp - n) < 60) {
          thResult_ = Array<String>{String::Of(userId), (*bound)[1], String::Of(n)};
        }
        break;
      }
      default: break;
    }
    // The state is written last. Update acts as soon as it is no longer THSTATE_RUN, so the
    // result, the labels and running_ must be settled by then.
    restoreLabels();
    running_ = false;
    thState_ = THSTATE_SUCCEED;
    return;
  } catch (const std::exception& e) {
    Log::Info("migration: " + MessageOf(e));
    thErrorCode_ = Http::PopErrorCode();
    thError_ = Http::PopErrorText();
    thException_ = std::current_exception();
  }
  // The page can be left after a failure as after a success.
  restoreLabels();
  running_ = false;
  thState_ = THSTATE_FAILURE;
}

// Packs the stored system record and then the game record; ReadBlocks depends on this order and on
// the same flag. The data come from the record store, not from the running play, which is why
// SavePlay runs before an upload.
Bytes MigrationForm::MakeUploadData() {
  const Bytes system = RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE);
  // The game moves from the slot in play, whichever it is; the other device finds it in its first.
  const Bytes game = RecordStore::ReadRecord(
      AppData::RS_SYSTEM, AppData::GameRecordNumber(AppData::currentSaveSlot_, false));
  // A code for an empty save would lock this game out while the other device got nothing.
  if (!game || game.Length() == 0) throw IOException("the slot in play has no save to move");
  java::io::ByteArrayOutputStream out;
  StreamUtil::Write(out, system, true);
  StreamUtil::Write(out, game, true);
  return out.ToByteArray();
}

// Splits a download into its blocks and refuses a bad one before anything is replaced. Index 0 is
// the system save and 1 the game save; further blocks are accepted and left unused.
std::vector<Bytes> MigrationForm::ReadBlocks(const Bytes& data) {
  if (!data) throw IOException("no data for the code");
  std::vector<Bytes> blocks;
  java::io::ByteArrayInputStream in(data);
  while (in.Available() > 0) blocks.push_back(StreamUtil::Read(in, true));
  if (blocks.size() < 2) {
    throw IOException("the download holds " + String::Of(static_cast<int>(blocks.size())) +
                      " blocks");
  }
  // Each must load as what it will replace.
  if (!blocks[0] || blocks[0].Length() == 0) throw IOException("the system save is empty");
  if (!blocks[1] || blocks[1].Length() == 0) throw IOException("the game save is empty");
  // Trial loads into records that are thrown away; an exception here ends the run before the
  // service is told of completion.
  AppData::NewSystemRecord()->Load(blocks[0]);
  AppData::NewGameRecord()->Load(blocks[1]);
  return blocks;
}

bool MigrationForm::Update() {
  MyFormBase::Update();
  if (dialog_) {
    // Cleared before use, so an answer counts once. SavePlay comes last in the test: it runs only
    // after a yes, and its failure stops the upload.
    const Ref<SubForm> dialog = std::exchange(dialog_, nullptr);
    if (dialog->dialogId_ == DLGID_MIG_START && dialog->result_ == 0 && SavePlay()) {
      ThreadStart(THMODE_MIG_START, {});
    }
  }
  frame_ = quilmar::form::NextFrameCount(frame_);
  // Read once, since the worker may change it while this frame is handled.
  const int state = thState_;
  if (state == THSTATE_NONE) {
    if (state_ != STATE_MIGRATION || !Active()) return true;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
      migrationSelect_ = 1 - migrationSelect_;
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (migrationSelect_ == 0) {
        AskSend();
      } else {
        Receive();
      }
    } else if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
      Pop();
    }
    return true;
  }
  if (state == THSTATE_RUN) return true;
  TakeResult(state);
  return true;
}

// Called from Update once the worker is done. It turns the outcome into changes to the record, the
// saves and the form stack, then returns to THSTATE_NONE, which brings the page and its keys back.
void MigrationForm::TakeResult(int state) {
  thread_ = nullptr;
  const bool worker = thExeOrderMode_ != -1;
  // Start pops the form itself and read ends in Install, so both set this to skip the Pop at the
  // end.
  bool left = false;
  if (state == THSTATE_SUCCEED) {
    switch (thMode_) {
      case THMODE_MIG_START:
        // State and code are both set before SaveSystem is called; from then on the overlay of
        // Migration covers its host.
        mig_->SetState(PivraBase::MIGRATION_START);
        mig_->SetCode(std::any_cast<String>(thResult_));
        apdat_->SaveSystem();
        Pop();
        left = true;
        break;
      case THMODE_MIG_READ:
        Install();
        left = true;
        break;
      case THMODE_MIG_CANCEL:
      case THMODE_MIG_STATE: {
        const int n = std::any_cast<int>(thResult_);
        // The overlay keeps polling the state, so the system save is written only when the answer
        // differs.
        if (n != mig_->GetState()) {
          mig_->SetState(n);
          if (n != 0) mig_->SetForce(0);
          apdat_->SaveSystem();
        }
        break;
      }
      case THMODE_MIG_ACCOUNTT:
        if (const auto* found = std::any_cast<Array<String>>(&thResult_)) {
          accountUserId_ = (*found)[0];
          accountUserCode_ = (*found)[1];
          accountTimeStamp_ = java::lang::JLong::ParseLong((*found)[2]);
        }
        break;
      default: break;
    }
  } else if (thMode_ != THMODE_MIG_STATE) {
    // Reached for every mode but the state check: a failed check stays silent, and a later one
    // tries again.
    if (thMode_ == THMODE_MIG_START) mig_->SetForce(0);
    Fail(thErrorCode_ != 0 && !thError_.IsNullOrEmpty() ? thError_
                                                        : PivraText::LT("エラーが発生しました"));
  }
  thState_ = THSTATE_NONE;
  thArguments_.reset();
  thResult_.reset();
  thException_ = nullptr;
  if (worker) {
    thExeOrderMode_ = -1;
    thExeOrderArg_.reset();
    if (!left) Pop();
  }
}

void MigrationForm::Fail(const String& text) {
  const auto message = SubForm::Make_dialog(text, "", 0);
  if (thExeOrderMode_ != -1) {
    // The worker form leaves; the message stays over the screen that asked.
    Pop();
    if (const auto forms = pivra::morla::form::FormManagerBase::GetInstance()) {
      forms->Push(message);
    }
    thExeOrderMode_ = -1;
    thExeOrderArg_.reset();
    return;
  }
  Push(message);
}

// Stores the running play before the upload reads the record store; otherwise the other device
// would get an older save. False means that this failed and the message is already up.
bool MigrationForm::SavePlay() {
  // Only a play over which the page was opened; the title has none.
  if (!apdat_->save_) return true;
  try {
    apdat_->SaveGame(false, true);
    return true;
  } catch (const Exception& e) {
    Log::Error("migration: the game could not be saved before it moved", e);
    Push(SubForm::Make_dialog(PivraText::LT("エラーが発生しました"), "", 0));
    return false;
  }
}

void MigrationForm::AskSend() {
  const Ref<SubForm> question =
      SubForm::Make_dialog(LT("ゲームデータの移行を始めます"), LT("はい") + "\t" + LT("いいえ"), 0);
  question->dialogId_ = DLGID_MIG_START;
  dialog_ = question;
  Push(question);
}

// Offers the data bound to the account if the check begun in Init found them, else goes straight
// to typing a code.
void MigrationForm::Receive() {
  if (LoginForm::IsLogined() && accountTimeStamp_ >= 1) {
    // The stamp counts seconds and the calendar takes milliseconds: 1,500 becomes 1,500,000.
    const pivra::morla::util::Calendar at = TimeUtil::GetCalendar(accountTimeStamp_ * 1000);
    date_ = String::Of(at.Year()) + "/" + Two(at.Month()) + "/" + Two(at.Day()) + " " +
            Two(at.Hour()) + ":" + Two(at.Minute()) + ":" + Two(at.Second());
    Dialog dialog(Dialog::DIALOG_YESNOCANCEL, LT("データ受信"));
    // The button constants stand for positions, not for these labels: BUTTON_YES is code entry,
    // and BUTTON_CANCEL is the yes label that takes the account's data. Changing the label order
    // means changing the tests below.
    dialog.SetButtons({LT("ｺｰﾄﾞ入力"), LT("いいえ"), LT("はい")});
    dialog.SetText(
        LT("最終更新[<0>]<br>ピヴラアカウントに紐づいたデータが見つかりました。<br>"
           "このデータで復元しますか?",
           date_));
    const int answer = dialog.Show();
    if (answer == Dialog::BUTTON_CANCEL) return ThreadStart(THMODE_MIG_READ, accountUserCode_);
    if (answer == Dialog::BUTTON_YES) return OpenCodePanel();
    return;
  }
  OpenCodePanel();
}

void MigrationForm::OpenCodePanel() {
  const auto panel = std::make_shared<jvq::panel::MainPanel>(
      PivraText::LT("ﾃﾞｰﾀｺｰﾄﾞを入力して下さい"), "", CODE_LENGTH, 1, PivraText::LT("ﾃﾞｰﾀｺｰﾄﾞ"));
  const Ref<MigrationForm> self = RefTo(this);
  // The callback holds both the form and the panel, so they outlast this method. A null result, or
  // a code empty after cleaning, starts nothing.
  panel->Show(canvas_, [self, panel](const String& result) {
    if (!result) return;
    const String code = CleanCode(result);
    if (code.IsEmpty()) return;
    self->ThreadStart(THMODE_MIG_READ, code);
  });
}

// Puts a checked download in place of this device's saves, then sends the game back to its boot
// form if there is one. Until both writes have succeeded, nothing in memory changes.
void MigrationForm::Install() {
  const auto blocks = std::any_cast<std::vector<Bytes>>(thResult_);
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  try {
    Finally close([&] { store->CloseRecordStore(); });
    // The game save first: should the second write fail, the system save still describes the
    // saves of this device, and the old game save is put back.
    const Bytes oldGame = store->ReadRecord(AppData::RSSYS_SAVE1);
    store->WriteRecord(AppData::RSSYS_SAVE1, blocks[1]);
    try {
      store->WriteRecord(AppData::RSSYS_SYSSAVE, blocks[0]);
    } catch (const Exception&) {
      store->WriteRecord(AppData::RSSYS_SAVE1, oldGame);
      throw;
    }
  } catch (const Exception& e) {
    Log::Error("migration: the download could not be stored", e);
    Push(SubForm::Make_dialog(PivraText::LT("エラーが発生しました"), "", 0));
    return;
  }
  // The stored system save is read back before ShowArrivedInFirstSlot, which edits the copy in
  // memory.
  apdat_->LoadSystem();
  ShowArrivedInFirstSlot(blocks[1]);
  mig_->SetForce(0);
  Dialog done(Dialog::DIALOG_INFO, LT("完了"));
  done.SetText(LT("データの移行が完了しました。\nアプリを再起動します"));
  done.Show();
  if (const auto client = PivraBase::instance_) client->Reboot();
  apdat_->PlayBgm(-1);
  migrationReboot_ = true;
  migration::ui::Migration::migrationReboot = true;
  // What was found for the account dates from before the move; without clearing it, Receive would
  // offer it again.
  accountUserId_ = "";
  accountUserCode_ = "";
  accountTimeStamp_ = 0;
  LoginForm(-1).ResetUsrObjId();
  if (apdat_->frmBoot_) formMan_->ChangeCurrentForm(apdat_->frmBoot_, false);
}

void MigrationForm::ShowArrivedInFirstSlot(const Bytes& game) {
  // The sender's system record names the slot it played and may hide an entry it deleted; the
  // game that came is in the first slot, and the title offers it there.
  apdat_->sysSave_->ints[AppData::SYSSAVEI_CURRENT_SAVE] = 0;
  AppData::currentSaveSlot_ = 0;
  apdat_->HideSlotEntry(AppData::RSSYS_SAVE1, false);
  // The slot's summary is taken from the arrived bytes, loaded into a fresh record. SaveSystem
  // comes last, so that the slot, the entry and the summary are written together.
  const Ref<pivra::morla::util::Property> record = AppData::NewGameRecord();
  record->Load(game);
  apdat_->TakeSlotSummary(AppData::RSSYS_SAVE1, record);
  apdat_->SaveSystem();
}

int MigrationForm::GetTouchValue(int type, int index) {
  // Types from KEY_VALUE_MIGRATION_SELECT to 65,535 above it belong to the two rows; a lower type
  // gives a negative group and goes to the base class.
  const int group = type - KEY_VALUE_MIGRATION_SELECT;
  if (group >= 0 && group <= 0xFFFF) return migrationSelect_;
  return MyFormBase::GetTouchValue(type & ~0xFFFF, index);
}

void MigrationForm::SetTouchValue(int type, int value) {
  const int group = type - KEY_VALUE_MIGRATION_SELECT;
  if (group >= 0 && group <= 0xFFFF) {
    migrationSelect_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type & ~0xFFFF, value);
}

// ---- Drawing

void MigrationForm::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  // Five rectangles leave the corners to four quarter discs. For 210 by 80 and r = 3, the sides
  // are 3 by 74, top and bottom 204 by 3, and the middle 204 by 74.
  g.FillRect(x, y + r, r, h - 2 * r);
  g.FillRect(x + w - r, y + r, r, h - 2 * r);
  g.FillRect(x + r, y, w - 2 * r, r);
  g.FillRect(x + r, y + h - r, w - 2 * r, r);
  g.FillRect(x + r, y + r, w - 2 * r, h - 2 * r);
  g.FillArc(x, y, 2 * r, 2 * r, 90, 90);
  g.FillArc(x, y + h - 2 * r, 2 * r, 2 * r, 180, 90);
  g.FillArc(x + w - 2 * r, y, 2 * r, 2 * r, 0, 90);
  g.FillArc(x + w - 2 * r, y + h - 2 * r, 2 * r, 2 * r, 270, 90);
}

// The last colour fills and the ones before it are nested frames, from the outside in. Three
// colours give frames at 0 and 1 and a filling set in by 2, smaller by 4 each way; a single colour
// just fills.
void MigrationForm::FillBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colours) {
  const int n = colours.Length();
  if (n == 0) return;
  for (int i = 0; i < n - 1; i++) {
    g.SetColor(colours[i]);
    g.DrawRect2(x + i, y + i, w - 2 * i, h - 2 * i);
  }
  // Compared as unsigned, because a colour with its top bit set is a negative int. A last colour
  // with an empty top byte leaves the inside undrawn.
  const auto last = static_cast<uint32_t>(colours[n - 1]);
  if (last > 0xFFFFFFu) {
    g.SetColor(colours[n - 1]);
    g.FillRect(x + n - 1, y + n - 1, w - 2 * (n - 1), h - 2 * (n - 1));
  }
}

// The result refers to ancPos_, which the next call overwrites; keep a copy, as DrawPage does.
const FixedArray<int, 2>& MigrationForm::GetAnchorPos(int objectW, int objectH) {
  const auto view = surface::GameView::GetInstance();
  return GetAnchorPos(objectW, objectH, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                      Graphics::ANCHOR_CENTER);
}

const FixedArray<int, 2>& MigrationForm::GetAnchorPos(int objectW, int objectH, int offsetX,
                                                      int offsetY, int areaW, int areaH,
                                                      int anchor) {
  ancPos_[0] = 0;
  ancPos_[1] = 0;
  // Centre sets both axes first, then an edge flag replaces its own axis: centre with top gives a
  // centred x and y = 0. A 223 by 249 object centred in 240 by 300 lands at 8, 25.
  if (anchor & Graphics::ANCHOR_CENTER) {
    ancPos_[0] = (areaW - objectW) / 2;
    ancPos_[1] = (areaH - objectH) / 2;
  }
  if (anchor & Graphics::ANCHOR_TOP) ancPos_[1] = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) ancPos_[1] = areaH - objectH;
  if (anchor & Graphics::ANCHOR_LEFT) ancPos_[0] = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) ancPos_[0] = areaW - objectW;
  ancPos_[0] += offsetX;
  ancPos_[1] += offsetY;
  return ancPos_;
}

void MigrationForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const auto view = surface::GameView::GetInstance();
  const int w = view->GetGameWidth(), h = view->GetGameHeight();
  g.SetOrigin((w - 240) / 2, (h - 240) / 2);
  Finally reset([&] { g.SetOrigin(0, 0); });
  if (thState_ == THSTATE_RUN && Active()) {
    // The connecting sign of the friend pages, so that a long transfer shows it is under way.
    ConnectForm::DrawConnect(g);
    g.PushOrigin(0, 0, false);
    Finally popOrigin([&] { g.PopOrigin(); });
    g.PushFont(10);
    Finally popFont([&] { g.PopFont(); });
    // Under the sign, white and outlined: in the view's corner the town's own panels stood over
    // the word, dark on dark.
    String text = PivraText::LT("読込中");
    // Zero to three dots, one more every 20 counts of draw_, then none again: 45 / 20 % 4 = 2.
    for (int i = 0; i < draw_ / 20 % 4; i++) text = text + ".";
    g.SetColor(Graphics::WHITE);
    g.DrawStringBold(text, static_cast<float>(w / 2), static_cast<float>(h / 2 + LOADING_BELOW),
                     Graphics::BLACK, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
  }
  if (state_ == STATE_MIGRATION && thState_ == THSTATE_NONE && Active()) DrawPage(g);
}

void MigrationForm::DrawPage(Graphics& g) {
  // A window lying on its side may show only 240 pixels of height, less than the page: there the
  // page gives up blank space around its explanation, and keeps its title and both rows in view.
  const int viewH = surface::GameView::GetInstance()->GetGameHeight();
  // A view 240 high gives 249 + 4 - 240 = 13, so the page is 236 high with 2 pixels free at each
  // end. From 253 up nothing is cut, and the cut never exceeds 40.
  const int shorter = std::clamp(PAGE_H + 2 * VIEW_MARGIN - viewH, 0, EXPLANATION_SPARE);
  const int pageH = PAGE_H - shorter;
  const FixedArray<int, 2> at = GetAnchorPos(PAGE_W, pageH);
  g.PushOrigin(at[0], at[1], false);
  Finally popOrigin([&] { g.PopOrigin(); });
  FillBox(g, 0, 0, PAGE_W, pageH,
          {Graphics::GetColorOfRGB(205, 205, 205), Graphics::GetColorOfRGB(133, 133, 133),
           Graphics::WHITE});
  FillBox(g, 2, 2, 219, 17, {Graphics::GetColorOfRGB(255, 235, 190)});
  TextLayout::Draw(g, LT("<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>"), 111, 5, Graphics::BLACK,
                   Graphics::ANCHOR_CENTER, false);
  {
    g.PushFont(8);
    Finally popFont([&] { g.PopFont(); });
    TextLayout::Draw(
        g,
        LT("① "
           "現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモ"
           "します。\n\n② 移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\nパスワ"
           "ードを入力してダウンロードします。\n\n<co=255,64,0>データコードの有効期限は1週間です\n"
           "移行元の端末ではプレイ出来なくなります\n<0>から<1>へのデータ移行は出来ません</co>",
           String("Android\tiOS")),
        5, 25, 213, EXPLANATION_H - shorter, Graphics::GetColorOfRGB(30, 30, 30), 4,
        Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  }
  const Ref<pivra::morla::ui::Seb> icons = Pivralib::DataTransfer();
  const Ref<pivra::morla::ui::Seb> cursor = Pivralib::ScreenCursor();
  static constexpr FixedArray<int, 2> ROW_Y{202, 223};
  const FixedArray<String, 2> labels{LT("ゲームデータを送る"), LT("ゲームデータを受け取る")};
  for (int i = 1; i >= 0; i--) {
    // The rows move up with the shortened page: a cut of 13 puts them at 189 and 210.
    const int y = ROW_Y[i] - shorter;
    const bool selected = migrationSelect_ == i;
    if (selected) {
      g.SetColor(255, 153, 0);
      g.FillRect(14, y - 6, 194, 18);
    }
    if (icons) icons->Draw(g, 15, y - 5, i);
    g.SetColor(30, 30, 30);
    g.DrawString(nullptr, labels[i], 57, y - 3);
    // Regions 20 high on rows 21 apart do not overlap. The type plus i falls within the range that
    // GetTouchValue and SetTouchValue claim.
    surface::GameView::AddTouch(g, TOUCHKIND_SELECT, 0, y - 7, PAGE_W, 20,
                                KEY_VALUE_MIGRATION_SELECT + i);
    if (selected && Active() && cursor) {
      const int frames = cursor->GetMaxFrame();
      // A new cursor frame every 10 counts; with no frames the remainder is skipped, as it would
      // divide by 0.
      const int frame = frames > 0 ? frame_ / 10 % frames : frame_ / 10;
      // The negative x factor mirrors the cursor, and both factors shrink it to a quarter. The
      // guard undoes the scale at the end of this block.
      g.PushMatrix(Matrix::ScaleTemporary(-0.25f, 0.25f));
      Finally popScale([&] { g.PopMatrix(); });
      cursor->Draw(g, 5, y, frame, Pivralib::SCREEN_CURSOR_FINGER);
    }
  }
}

}  // namespace quilmar::system::form
