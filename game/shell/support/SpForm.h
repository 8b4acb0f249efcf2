#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

// The support screen: it sends the whole save store with a diagnostic text to the support server,
// or fetches a save that support has prepared under an inquiry code and installs it. A worker
// thread does the transfers (SpTransfer.cpp); the form only draws their progress meanwhile. The
// server's address comes from the settings: without one every transfer fails at once, and the
// form offers to try again or to go back.
class SpForm final : public MyFormBase {
 public:
  static constexpr int FORMID_SP = 3;
  static constexpr int STATE_MAIN = 0, STATE_SEND = 1, STATE_RECV = 2;
  static constexpr int COMMAND_SEND_ALL = -1, COMMAND_RECEIVE = -4;
  // Fields of a command row.
  static constexpr int CMD_ID = 0, CMD_LABEL = 1, CMD_SIZE = 2;
  // Both directions move the data in pieces of this many bytes.
  static constexpr int CHUNK_SIZE = 5'120'000;
  static constexpr int RUN_PAUSE_MS = 100;
  // Left and right soft label of each state, as indexes into the hub's soft-label texts.
  static constexpr FixedArray<FixedArray<int, 2>, 3> softLabels_{{{{0, 2}}, {{0, 0}}, {{0, 0}}}};

  // A piece of an upload: its bytes, the file name and the index the server files it under.
  struct UploadChunk {
    Bytes bytes;
    String file;
    String index;
  };
  // A piece of a download: where it goes in the buffer, and its length.
  struct DownloadChunk {
    int position = 0;
    int length = 0;
  };
  using Chunk = std::variant<UploadChunk, DownloadChunk>;

  // How the installation of a download ended.
  enum class InstallResult { Stay, Installed, Restart };

  // From the title: no user id.
  SpForm();
  // After an error; a user id that is not empty makes a successful upload end with the offer of
  // the store page. The error itself is not used.
  SpForm(const Exception* error, const String& userId);

  // Marks every form for removal and pushes a support form made after `error`. The host's frame
  // loop then runs it as long as a form is on the stack.
  static bool Show(const Exception* error);

  String GetTypeName() const override { return "SpForm"; }
  String ToString() const override { return "SpForm:" + String::Of(state_); }

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  void ChangeState(int state);
  void SetSoftLabel();
  // Asks a question whose answers are separated by a tab; the answer arrives in dialog_.
  void ShowDialog(const String& text, const String& buttons);

  // The worker's body, and the packing of the store (SpTransfer.cpp).
  void Run();
  void MakeSendDataTask();
  // Installs a finished download; shows its own messages.
  InstallResult Install(const Bytes& download);

  // The transfer address of an upload chunk, and the start of every download address.
  String UploadUrl(const UploadChunk& chunk) const;
  String DownloadBase() const;
  // The information text that goes before the package.
  String InformationText(const String& storedVersion) const;

  // Pending chunks, as the worker leaves them; absent before a transfer is planned.
  std::optional<int> PendingChunks() const;
  // The progress figure in percent.
  int Progress() const;
  bool IsWorking() const { return th_.load(std::memory_order_acquire); }

  int frame_ = 0;
  String date_;
  std::atomic<bool> succeed_ = false;
  int state_ = STATE_MAIN;
  Vector<Array<String>> commands_;
  int select_ = 0;
  int send_ = 0;
  String recvDataId_ = "";
  // Set while a worker runs; the worker clears it last, which hands its results to the form.
  std::atomic<bool> th_ = false;
  // Absent before a transfer has been planned; the worker removes each chunk once it is done, so
  // a retry goes on from the first chunk that failed. Guarded by taskLock_.
  std::optional<std::deque<Chunk>> task_;
  Bytes recv_;
  std::atomic<int> taskMax_ = 0;
  String str_uid_;
  bool is_forceStopError_ = false;

  // year.MM.dd_HH.mm.ss from the game's clock, in local time: the stamp of a transfer.
  static String DateStamp();

 private:
  void BuildCommands();
  void StartWorker();
  void ClearTask();
  void TakeAnswer();
  void UpdateMain();
  void ActOnSelection();
  void OpenCodePrompt();
  void StartDownload(const String& code);
  void FinishUpload();
  void FinishDownload();
  void DrawCommands(Graphics& g);
  void DrawProgress(Graphics& g);

  // The worker's steps (SpTransfer.cpp).
  void Receive();
  void SendAll();
  bool TakeFirst(Chunk& chunk);
  void DropFirst();
  void SetTask(std::deque<Chunk> chunks);

  mutable std::mutex taskLock_;
  // The code that the prompt hands over; absent while none is given.
  String promptCode_;
};

}  // namespace quilmar::form
