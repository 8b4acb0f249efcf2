// The support screen's worker, its two protocols, and the installation of a download.
#include <algorithm>
#include <cstring>
#include <span>

#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/storage/files/ScratchPad.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/support/SavePackage.h"
#include "game/shell/support/SpForm.h"

namespace quilmar::form {

using java::lang::JInteger;
using java::lang::JThread;
using java::net::URLEncoder;
using main::AppData;
using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::io::RecordStore;
using pivra::morla::io::ScratchPad;
using pivra::morla::system::PivraBase;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Log;
using pivra::morla::util::Property;

namespace {

// The program's version as text, used in the info text of an upload and in both request addresses.
const String VERSION = String::Of(AppData::APPLI_VERSION);

Bytes Utf8Bytes(const String& text) { return Bytes::CopyOf(text.Utf8()); }

// Null and empty bytes both give an empty text, so callers may pass an answer without looking at
// it first.
String Utf8Text(const Bytes& bytes) {
  if (!bytes || bytes.Length() == 0) return "";
  return String(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A download answer that begins with "NG" is the server's refusal.
void CheckAnswer(const Bytes& answer) {
  // A null answer or one of a single byte passes this test, so Receive goes on to check the size
  // or the length itself.
  if (answer && answer.Length() >= 2 && answer[0] == 'N' && answer[1] == 'G') {
    throw IOException("the support server refused: " + Utf8Text(answer));
  }
}

// The title goes through LT here but the text does not, so callers pass a text that is already
// final.
void Tell(const String& title, const String& text) {
  Dialog dialog(Dialog::DIALOG_INFO, MyFormBase::LT(title));
  dialog.SetText(text);
  dialog.Show();
}

// Loads into a fresh record, so a block that fails to load throws without touching the hub's own
// records. IsGameRecord uses this as its test, RefreshSlotSummary to read the fields.
Ref<Property> LoadedGameRecord(const Bytes& block) {
  const Ref<Property> record = AppData::NewGameRecord();
  record->Load(block);
  return record;
}

// Whether a block is a game record that this game can read.
bool IsGameRecord(const Bytes& block) {
  // An empty block is no game record here, though a whole-store package may carry one for an empty
  // slot. Install therefore tests for emptiness before it asks this.
  if (!block || block.Length() == 0) return false;
  try {
    LoadedGameRecord(block);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool IsSystemRecord(const Bytes& block) {
  if (!block || block.Length() == 0) return false;
  try {
    AppData::NewSystemRecord()->Load(block);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Keeps the system record and any record past the last automatic save out of the slot handling.
bool IsSlot(int r) { return r >= AppData::RSSYS_SAVE1 && r <= AppData::RSSYS_AUTO2; }

// The title's summary of save record r (1 to 4) after the record was replaced by `block`: the
// date, name and money of the save, or no date for an empty record, which the title then offers
// no more. A block that does not load as a game record leaves it as it was.
void RefreshSlotSummary(AppData& hub, int r, const Bytes& block) {
  // This changes the hub's memory only; the callers follow it with hub.WriteSystem().
  if (!IsSlot(r)) return;
  // The manual and automatic saves come in pairs, and the dates lie five apart between the pairs
  // while the names and the money lie four apart. For r = 4, slot is 1 and isAuto is 1, so the
  // date is at SAVE1_DATE + 6 and the name at SAVE1_NAME + 5.
  const int slot = (r - 1) % 2;
  const int isAuto = r >= AppData::RSSYS_AUTO1 ? 1 : 0;
  int& date = hub.sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE + slot + 5 * isAuto];
  if (!block || block.Length() == 0) {
    // Only the date marks the slot as empty; the old name and money stay in their places.
    date = -1;
    return;
  }
  Ref<Property> record;
  try {
    record = LoadedGameRecord(block);
  } catch (const Exception& e) {
    Log::Info("A received save's date could not be read; the slot keeps its date", e);
    return;
  }
  // Packs the game date into one number that sorts by time: year 3, month 4, week 2 gives 30402.
  date = record->ints[AppData::SAVEI_YEAR] * 10000 + record->ints[AppData::SAVEI_MONTH] * 100 +
         record->ints[AppData::SAVEI_WEEK];
  hub.sysSave_->strs[AppData::SYSSAVES_SAVE1_NAME + slot + 4 * isAuto] =
      AppData::PlayNameOf(record);
  hub.sysSave_->strs[AppData::SYSSAVES_SAVE1_MONEY + slot + 4 * isAuto] =
      String::Of(record->lngs[AppData::SAVEL_MONEY]);
}

}  // namespace

// ---- The worker

void SpForm::Run() {
  // Runs on every way out, after succeed_ has been set. The release store lets a thread that reads
  // th_ as false with acquire order also see the result, and the notification comes after it so
  // that a woken thread finds the flag already cleared.
  Finally done([this] {
    th_.store(false, std::memory_order_release);
    JThread::Notify();
  });
  try {
    JThread::Sleep(RUN_PAUSE_MS);
  } catch (const ThreadInterruptedException&) {
    // An interruption only shortens the pause.
  }
  try {
    if (state_ == STATE_RECV) {
      Receive();
    } else if (state_ == STATE_SEND) {
      SendAll();
    }
    succeed_ = true;
  } catch (const Exception& e) {
    // The queue is left as it is on a failure. The chunk that failed is still at its front, so a
    // later run can go on from there.
    succeed_ = false;
    if (Config::PRINT) Log::Info(String("The support transfer failed: ") + e.ToString());
  } catch (const std::bad_alloc&) {
    succeed_ = false;
    if (Config::PRINT) Log::Info("The support transfer ran out of memory");
  }
}

void SpForm::Receive() {
  // With chunks still pending from an earlier run the size is not asked again, and recv_ keeps the
  // pieces it already holds.
  if (!PendingChunks()) {
    const Bytes answer = Http::Connect(DownloadBase() + "&size=1", nullptr, false);
    CheckAnswer(answer);
    const std::optional<int> total = JInteger::TryParse(Utf8Text(answer));
    // The size is the server's word: it is checked before anything is set aside for it.
    if (!total || *total < 0 || *total > PivraBase::SP_SIZE_MAX) {
      throw IOException("a download size of " + Utf8Text(answer));
    }
    std::deque<Chunk> chunks;
    // Each step is the length of the piece just queued, so position ends exactly at the total. A
    // total of two and a half chunks gives two full pieces and a half one; a total of 0 gives no
    // pieces and an empty download, which Install turns away.
    for (int position = 0; position < *total; position += std::min(*total - position, CHUNK_SIZE)) {
      chunks.push_back(DownloadChunk{position, std::min(*total - position, CHUNK_SIZE)});
    }
    // The buffer comes before the queue: if memory runs out here, no pending chunks are left
    // behind that would have no buffer to be copied into.
    recv_ = Bytes(*total);
    SetTask(std::move(chunks));
  }
  Chunk chunk;
  // The request runs on a copy of the front chunk, without the lock, so a slow connection does not
  // hold up other users of the queue.
  while (TakeFirst(chunk)) {
    const auto& part = std::get<DownloadChunk>(chunk);
    const Bytes answer = Http::Connect(
        DownloadBase() + "&pos=" + String::Of(part.position) + "&len=" + String::Of(part.length),
        nullptr, false);
    CheckAnswer(answer);
    // A piece that does not fill its place exactly would leave the package cut or shifted.
    if (!answer || answer.Length() != part.length) {
      throw IOException("a download piece of " + String::Of(answer ? answer.Length() : -1) +
                        " bytes for " + String::Of(part.length));
    }
    std::copy(answer.begin(), answer.end(), recv_.begin() + part.position);
    // Dropped only once its bytes are in recv_. A failure before this point makes the next run
    // fetch the same piece again, which merely writes the same place.
    DropFirst();
  }
}

// The queue must hold upload chunks here, as std::get throws for the other kind. Like Receive,
// this drops a chunk only after its request returned without an exception.
void SpForm::SendAll() {
  if (!PendingChunks()) MakeSendDataTask();
  Chunk chunk;
  while (TakeFirst(chunk)) {
    const auto& part = std::get<UploadChunk>(chunk);
    Http::Connect(UploadUrl(part), part.bytes, true);
    DropFirst();
  }
}

void SpForm::MakeSendDataTask() {
  String version = "e";
  try {
    const Ref<Property> stored = AppData::NewSystemRecord();
    stored->Load(RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE));
    stored->DisposeBin();
    version = String::Of(stored->ints[AppData::SYSSAVEI_VER]);
  } catch (const Exception& e) {
    // The upload goes on, and tells support that the version is unknown.
    Log::Info("SpTransfer: the system record could not be read", e);
  }
  const String info = InformationText(version);
  // The store is packed once and the chunks hold copies of the result, so a resumed upload sends
  // the rest of the same package even if the game has saved in between.
  const Bytes package = SavePackage::PackStore();

  std::deque<Chunk> chunks;
  chunks.push_back(UploadChunk{Utf8Bytes(info), "info", "0"});
  // The pieces count up from index 0. The info text also has index 0, but its file name is "info"
  // and not "save", so the two stay apart.
  for (int position = 0, index = 0; position < package.Length(); position += CHUNK_SIZE, index++) {
    const int length = std::min(package.Length() - position, CHUNK_SIZE);
    chunks.push_back(UploadChunk{
        Bytes::CopyOf(std::span(package.begin() + position, package.begin() + position + length)),
        "save", String::Of(index)});
  }
  SetTask(std::move(chunks));
}

// Called on the worker. It waits for the UI thread to hand over the error text, so the UI thread
// must not be waiting for the worker at that moment.
String SpForm::InformationText(const String& storedVersion) const {
  // The hub's records belong to the UI thread.
  const String log = IApplication::RunOnUiThread(
      [&] { return apdat_->sysSave_->strs[AppData::SYSSAVES_ERROR].OrEmpty(); });
  // The "ver" line joins the running program's version and the one in the stored system record,
  // which is "e" when that record could not be read.
  return "dev=" + apdat_->platform_.OrEmpty() + "\n" +
         "pkg=" + IApplication::GetPackageName().OrEmpty() + "\n" + "ver=" + VERSION + "," +
         storedVersion + "\n" + "ver_cfg" + "\n" + "err=" + log + "system";
}

// The parameters are joined with "&" from the first on, so the base address must already contain a
// query.
String SpForm::UploadUrl(const UploadChunk& chunk) const {
  return PivraBase::URL_SP().OrEmpty() + "&ver=" + VERSION + "&file=" + chunk.file +
         "&index=" + chunk.index + "&date=(" + date_ + ")&uid=" + str_uid_.OrEmpty();
}

// Without an id the plain save.bin is asked for; an id of 12 gives "&load=12.bin". The result
// stays open at its end, as Receive appends either the size request or a position and a length.
String SpForm::DownloadBase() const {
  const String load = recvDataId_.IsNullOrEmpty()
                          ? String("&load=save.bin")
                          : "&load=" + URLEncoder::Encode(recvDataId_) + ".bin";
  return cfg::MyConfig::str_pivraBaseUrlSp.OrEmpty() + "&ver=" + VERSION + load;
}

// Copies the front chunk and leaves it in the queue; DropFirst removes it when the work is done.
// False, for a missing or an empty queue, ends the transfer loops.
bool SpForm::TakeFirst(Chunk& chunk) {
  const std::lock_guard lock(taskLock_);
  if (!task_ || task_->empty()) return false;
  chunk = task_->front();
  return true;
}

void SpForm::DropFirst() {
  const std::lock_guard lock(taskLock_);
  // Tested again because the lock was released since TakeFirst.
  if (task_ && !task_->empty()) task_->pop_front();
}

void SpForm::SetTask(std::deque<Chunk> chunks) {
  const std::lock_guard lock(taskLock_);
  // The full count is set under the same lock as the queue. It stays while the queue shrinks, so
  // the two together tell how far the transfer has come.
  taskMax_ = static_cast<int>(chunks.size());
  task_ = std::move(chunks);
}

// ---- Installation

SpForm::InstallResult SpForm::Install(const Bytes& download) {
  // Works on the hub's records directly, and so belongs on the UI thread by the rule that
  // InformationText keeps.
  if (!download || download.Length() == 0) {
    Tell("失敗", LT("ファイルが見つかりません。"));
    return InstallResult::Stay;
  }
  // Everything is checked before the first record is written: a damaged download leaves the
  // store as it was.
  const auto refuse = [](const String& why) {
    // The exact reason goes to the log while the player sees one general message. Returning Stay
    // lets each check end with a single return.
    Log::Info("A support download was refused: " + why);
    Tell("失敗", LT("受信したデータが壊れています。"));
    return InstallResult::Stay;
  };
  SavePackage package;
  // Data without the package form is taken as one bare record and wrapped as a single block, so
  // that it passes the same check as a packed one.
  if (!SavePackage::IsPackage(download)) {
    package.kind = 0;
    package.blocks.push_back(download);
  } else {
    try {
      package = SavePackage::Read(download);
    } catch (const Exception& e) {
      return refuse(e.ToString());
    }
  }

  AppData& hub = *apdat_;
  const Ref<RecordStore> store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  // Closes the store on every return below, including a refusal and a cancelled question.
  Finally close([&] { store->CloseRecordStore(); });
  InstallResult result = InstallResult::Installed;
  try {
    if (package.kind >= 0) {
      const Bytes& block = package.blocks[0];
      if (!IsGameRecord(block)) return refuse("the record is no game record");
      store->WriteRecord(AppData::RSSYS_SAVE1, block);
      // Refreshed only after the write went through, so a failed write cannot leave the title
      // describing a save that is not there.
      RefreshSlotSummary(hub, AppData::RSSYS_SAVE1, block);
      hub.WriteSystem();
    } else if (package.kind == SavePackage::KIND_STORE && Config::APPLI_TYPE == 0) {
      ScratchPad::WriteByteArray(0, 0, package.blocks[0]);
    } else if (package.kind == SavePackage::KIND_STORE) {
      Dialog question(Dialog::DIALOG_YESNOCANCEL, LT("ﾒｯｾｰｼﾞ"));
      question.SetText(LT("システムデータも上書きしますか？"));
      const int answer = question.Show();
      if (answer == Dialog::BUTTON_CANCEL) return InstallResult::Stay;
      const int n = store->GetNumRecords();
      // The loops below index the blocks by record number up to n, so fewer blocks than records
      // would read past the end. Blocks beyond n are ignored.
      if (static_cast<int>(package.blocks.size()) < n) {
        return refuse(String::Of(static_cast<int>(package.blocks.size())) + " records for " +
                      String::Of(n));
      }
      // A yes without a system block from the sender installs the slots alone and needs no
      // restart.
      const bool withSystem = answer == Dialog::BUTTON_YES && n > 0 && package.blocks[0];
      if (withSystem && !IsSystemRecord(package.blocks[0])) {
        return refuse("the system record is damaged");
      }
      // Every record is checked before the first is written. Only the slots are game records;
      // a record of no known kind stays as it is here.
      for (int r = 1; r < n; r++) {
        const Bytes& block = package.blocks[r];
        // An empty block passes, as it stands for an empty slot.
        if (IsSlot(r) && block && block.Length() > 0 && !IsGameRecord(block)) {
          return refuse("record " + String::Of(r) + " is no game record");
        }
      }
      for (int r = 1; r < n; r++) {
        const Bytes& block = package.blocks[r];
        if (!block || !IsSlot(r)) continue;  // absent at the sender: ours stays
        // An empty block is written too and clears the slot: with record 1 absent, 2 empty and 3
        // filled, save 1 stays, save 2 loses its date and the first automatic save is replaced.
        store->WriteRecord(r, block);
        RefreshSlotSummary(hub, r, block);
      }
      hub.WriteSystem();
      if (withSystem) {
        // Comes after hub.WriteSystem(), so that the hub's own data is not written over the
        // received record here. The hub still holds the old system data in memory, hence the
        // restart.
        store->WriteRecord(AppData::RSSYS_SYSSAVE, package.blocks[0]);
        result = InstallResult::Restart;
      }
    } else if (package.kind == SavePackage::KIND_SCRATCHPADS) {
      ScratchPad::WriteByteArray(0, 0, package.blocks[0]);
      ScratchPad::WriteByteArray(1, 0, package.blocks[1]);
    } else {
      // A kind that carries nothing this game knows to install.
      return refuse("a package of kind " + String::Of(package.kind));
    }
  } catch (const Exception& e) {
    Log::Error("A support download could not be stored", e);
    Tell("失敗", LT("データを保存できませんでした。"));
    return InstallResult::Stay;
  }
  Tell("完了", LT("受信完了しました。<0>",
                  result == InstallResult::Restart ? String("\nｱﾌﾟﾘを終了します") : String("")));
  return result;
}

}  // namespace quilmar::form
