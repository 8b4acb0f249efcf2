// The upload of the save data to the game's web server, which holds the screen while it runs.
#include <cstring>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/services/http/Http.h"
#include "framework/storage/files/ScratchPad.h"
#include "framework/storage/records/RecordStore.h"
#include "game/shell/AppData.h"
#include "game/shell/app/ModalFrame.h"
#include "game/shell/support/SpForm.h"
#include "game/state/UserData.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::io::RecordStore;
using pivra::morla::io::ScratchPad;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Dialog;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Language;
using pivra::morla::util::Log;

namespace {

constexpr int POLL_MS = 100;
// The data goes out in pieces of at most this many bytes, one request each.
constexpr int CHUNK_SIZE = 61440;
// Where the system record, then the slot, stand in the buffer of both.
constexpr int RSSYS_SIZE_SYSSAME = 8192;
// The place kept for a slot is as large as the empty game records that BootForm::InitApp adds to
// the store.
constexpr int SLOT_PLACE = AppData::RSSYS_SIZE_SAVE1;
constexpr int SCREEN = 240;  // the upload screen is laid out on a square of this size
constexpr int TEXT_Y = 100, LINE_STEP = 16, FONT_SIZE = 10, MARGIN = 8;
constexpr int BACKGROUND = 0xFF000040;

// One request of the upload: a file name and its index, and its bytes.
struct Chunk {
  String file;
  String index;
  Bytes data;
};

Bytes Utf8(const String& text) { return Bytes::CopyOf(text.OrEmpty().Utf8()); }

// A null array counts as empty, so the result is an array even when both are null, and the caller
// need only look at its length.
Bytes Join(const Bytes& a, const Bytes& b) {
  const int lengthA = a ? a.Length() : 0, lengthB = b ? b.Length() : 0;
  Bytes joined(lengthA + lengthB);
  if (lengthA > 0) std::memcpy(joined.data(), a.data(), lengthA);
  if (lengthB > 0) std::memcpy(joined.data() + lengthA, b.data(), lengthB);
  return joined;
}

Bytes ScratchArea(int area) {
  return ScratchPad::ReadByteArray(area, 0, ScratchPad::GetSPSize(area));
}

// "はい" or "いいえ" to another try; false for "いいえ".
bool AskRetry() {
  Dialog dialog(Dialog::DIALOG_YESNO, "ｴﾗｰ");
  dialog.SetText("エラーが発生しました。リトライしますか？");
  return dialog.ShowSelection() != Dialog::BUTTON_NO;
}

}  // namespace

// Empty when no server is set. The result ends inside the query, so Post can append its own
// parameters with "&".
String AppData::SaveUrl() {
  const String server(platform::Machine::Current().settings().GetString("web.url"));
  if (server.IsEmpty()) return "";
  return server + (server.EndsWith("/") ? "" : "/") + "save.php?" + CGI_COMMON_QUERY() +
         "&pid=" + String::Of(Config::PID) + "&ver=" + String::Of(APPLI_VERSION);
}

void AppData::Post(const String& url, const String& file, const String& index, const String& date,
                   const Bytes& data) {
  Http::Connect(url + "&file=" + file + "&index=" + index + "&date=(" + date + ")", data, true);
}

// Runs its own frame loop until the upload is done, the player declines a retry, or
// ModalFrame::Begin returns false. It first waits for the select key, which Draw reads, then
// gathers and sends everything within one pass.
void AppData::SendSaveData(const String& text, int type) {
  const String report =
      "dev=" + platform_.OrEmpty() + "\nver" + String::Of(APPLI_VERSION) + "\n" + text.OrEmpty();
  canvas_->SetSoftLabel(0, "");
  canvas_->SetSoftLabel(1, "");
  // Taken once before the loop, so the requests of one call carry the same stamp, those of a retry
  // included.
  const String date = quilmar::form::SpForm::DateStamp();
  sendState_ = SENDSTATE_WAIT;
  // Presses made before this screen must not start the upload.
  canvas_->ClearKeyBuffer();

  while (ModalFrame::Begin()) {
    canvas_->DecideKeyState();
    // How far the attempt has come, for the log of the outer catch: 1 gathers the data, 2 cuts it
    // up, 3 sends, 4 writes the system record, 5 shows the closing message.
    int step = 1;
    if (sendState_ == SENDSTATE_WAIT) {
      // Draw moves the state to SENDSTATE_CONNECTING when select is pressed, and the next pass
      // then sends.
      Draw();
      IApplication::SleepServing(POLL_MS);
      continue;
    }
    if (sendState_ != SENDSTATE_CONNECTING) {
      IApplication::SleepServing(POLL_MS);
      continue;
    }
    // After a failure the state stays SENDSTATE_CONNECTING, so a retry accepted below gathers the
    // data afresh and sends it from the first chunk.
    try {
      Draw();
      String line;
      Bytes data;
      if (type == SENDTYPE_SLOT) {
        // A record that cannot be read is replaced by scratch pad 0, and the reason travels in the
        // info chunk. An empty result of either is refused after this block.
        try {
          data = RecordStore::ReadRecord(RS_SYSTEM, GameRecordNumber(currentSaveSlot_, false));
        } catch (const Exception& e) {
          line = "\nRecordStore[" + e.Message().OrEmpty() + "]";
          data = ScratchArea(0);
        }
        if (!data || data.Length() == 0) throw IOException("No save data to send");
      } else if (type == SENDTYPE_SYSTEM_AND_SLOT) {
        // The slot in use, which the title sets to the one chosen there.
        const Bytes system = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
        const Bytes slot =
            RecordStore::ReadRecord(RS_SYSTEM, GameRecordNumber(currentSaveSlot_, false));
        // Each record has a place of its own: a longer one would run into the next.
        if (system.Length() > RSSYS_SIZE_SYSSAME) {
          throw IOException("The system record does not fit its place in the upload");
        }
        if (slot.Length() > SLOT_PLACE) throw IOException("The save does not fit the upload");
        // The size does not depend on the records: with a system record of 5000 bytes the slot
        // still starts at 8192.
        data = Bytes(RSSYS_SIZE_SYSSAME + SLOT_PLACE);
        if (system.Length() > 0) std::memcpy(data.data(), system.data(), system.Length());
        if (slot.Length() > 0)
          std::memcpy(data.data() + RSSYS_SIZE_SYSSAME, slot.data(), slot.Length());
        line = "\nscratchpad";
      } else if (type == SENDTYPE_SCRATCHPADS) {
        data = Join(ScratchArea(0), ScratchArea(1));
        if (data.Length() == 0) throw IOException("The scratch pads are empty");
        line = "\nall-scratchpad";
      } else {
        // Thrown inside the outer try, so an unknown type also ends in the retry question.
        throw ArgumentOutOfRangeException("No upload of type " + String::Of(type));
      }
      const String url = SaveUrl();
      step = 2;
      // The name stays empty unless both a save and its user data are loaded.
      const String name = save_ && udat_ ? udat_->Get_userOrganizationName(false, false) : "";
      std::vector<Chunk> chunks;
      chunks.push_back({"info", "0", Utf8(name + "\n" + report + line)});
      // Rounds up: 61440 bytes make one piece and 61441 two. 130000 bytes make three, the last of
      // 7120.
      const int pieces = (data.Length() + CHUNK_SIZE - 1) / CHUNK_SIZE;
      for (int i = 0; i < pieces; i++) {
        const int from = i * CHUNK_SIZE;
        const int length = std::min(CHUNK_SIZE, data.Length() - from);
        Bytes piece(length);
        std::memcpy(piece.data(), data.data() + from, length);
        chunks.push_back({"save", String::Of(i), piece});
      }
      step = 3;
      for (const Chunk& chunk : chunks) {
        Draw();
        // A failed chunk is sent again on its own; those before it stay sent.
        while (true) {
          try {
            Post(url, chunk.file, chunk.index, date, chunk.data);
            break;
          } catch (const Exception& e) {
            Log::Info("SendSaveData " + chunk.file + chunk.index, e);
            // Declining here leaves before WriteSystem, with the earlier chunks already sent.
            if (!AskRetry()) return;
          }
        }
      }
      step = 4;
      WriteSystem();
      step = 5;
      Dialog done(Dialog::DIALOG_INFO, "完了");
      done.SetText(
          "送信を完了しました。<br>ご協力ありがとうございます。<br>"
          "今後もピヴラパークを宜しくお願い致します。");
      done.ShowSelection();
      return;
    } catch (const Exception& e) {
      Log::Info("error_line = " + String::Of(step), e);
      if (!AskRetry()) return;
    }
  }
}

// Paints the message for the current state and also takes the key that starts the upload, so the
// waiting loop must keep calling it.
void AppData::Draw() {
  if (sendState_ != SENDSTATE_WAIT && sendState_ != SENDSTATE_CONNECTING) return;
  ModalFrame::Show([this](Graphics& g) {
    g.FillRect(0, 0, g.width_, g.height_, BACKGROUND);
    // Laid out on a square of the old screen's size, as large as the window allows and in its
    // middle; a text too wide for the window is set smaller.
    const float unit = std::max(1.0f, static_cast<float>(std::min(g.width_, g.height_)) / SCREEN);
    // In a window of 480 by 800 the unit is 2 and the top 160, so the first line is drawn at y 360
    // and the second at 392.
    const float top = (g.height_ - SCREEN * unit) / 2;
    const Array<String> lines =
        sendState_ == SENDSTATE_CONNECTING
            ? Array<String>{Language::LT("セーブデータの送信中..."),
                            Language::LT("電源キーを押さないでください。")}
            : Array<String>{Language::LT("決定キーを押すと送信を開始します。")};
    int size = static_cast<int>(FONT_SIZE * unit);
    // Each size that is too wide is popped again, and the one that ends the loop stays pushed for
    // the drawing below. The unit is at least 1, so the size starts at FONT_SIZE or more and stops
    // there even if a line is still too wide.
    for (;; size--) {
      g.PushFont(size);
      int widest = 0;
      for (const String& line : lines) widest = std::max(widest, g.StringWidth(line));
      if (widest <= g.width_ - 2 * MARGIN || size <= FONT_SIZE) break;
      g.PopFont();
    }
    Finally popFont([&] { g.PopFont(); });
    for (int i = 0; i < lines.Length(); i++) {
      g.DrawString(lines[i], g.width_ / 2 - g.StringWidth(lines[i]) / 2,
                   top + (TEXT_Y + i * LINE_STEP) * unit, Graphics::ANCHOR_DEFAULT,
                   Graphics::WHITE);
    }
  });
  // Select counts only while waiting, so a press during the sending starts nothing.
  if (sendState_ == SENDSTATE_WAIT && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    sendState_ = SENDSTATE_CONNECTING;
  }
}

}  // namespace quilmar::main
