#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/thread/JLock.h"
#include "framework/language/Pattern.h"
#include "framework/services/client/GameAppli.h"
#include "framework/services/http/Http.h"
#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/SecureString.h"

namespace java::lang {
class JThread;
}
namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::system {

namespace tapjoy::ui {
class ITapjoy;
}
class GameDataRecord;

// The client of the maker's game service. A game derives its own from it; until then a placeholder
// stands in, which is never logged in.
//
// Every request names a script of the service host, or a whole address of another server, and
// fails before anything is sent while the client has no host: the offline game has none.
class PivraBase {
 public:
  static constexpr int RESERVE_NONE = 0;
  static constexpr int RESERVE_SAVE = 1;
  static constexpr int RESERVE_SAVE_ALL = 2;
  static constexpr int NETLEVEL_LOW = 0;
  static constexpr int NETLEVEL_MIDDLE = 1;
  static constexpr int NETLEVEL_HIGH = 2;
  static constexpr int ACCESSCOUNT_COMMON = 0;
  static constexpr int ACCESSCOUNT_USER = 1;
  static constexpr const char* APPLIST_FILE = "app/list.bin";
  static constexpr const char* APPLIST_RESOURCE = "applist.txt";

  static constexpr const char* BACKUP_RESERVE_PREF = "BACKUP_RESERVE";
  static constexpr const char* BACKUP_LASTTIME_PREF = "BACKUP_LASTTIME";
  static constexpr const char* BACKUP_INTERVAL_PREF = "BACKUP_INTERVAL";
  static constexpr const char* BACKUP_LASTDATE_PREF = "BACKUP_LASTDATE";
  static constexpr const char* BACKUP_AUTO_PREF = "BACKUP_AUTO";

  // A request that may go out late but must not be lost.
  struct ConnectTask {
    util::SecureString url_;
    Bytes send_;
    int64_t time_ = 0;
    int count_ = 0;
    int dayMax_ = 1;
    int countMax_ = 2;
    // Tells a task apart while its request is on its way; not stored.
    uint64_t serial_ = 0;

    // The stored form: the counts take one signed byte each.
    void Write(java::io::OutputStream& os) const;
    static ConnectTask Read(java::io::InputStream& stream);
  };

  // One chunk of a support transfer.
  struct SpTask {
    SpTask() = default;
    SpTask(Bytes data, String file, int position)
        : File(std::move(file)), Data(std::move(data)), Position(position) {}
    String File;
    Bytes Data;
    int Position = 0;
  };

  // A request that the previous run made, with its reply from the batch, or one of this run.
  struct ConnectCommand {
    String url_;
    String decodeUrl_;
    Bytes send_;
    Bytes result_;
    // The same address, and bodies both absent or equal byte for byte.
    bool Equals(const String& url, const Bytes& body) const;
  };

  // While it lives, every request of its client on the thread that made it goes through this one
  // object: no retry question, no shared pool, and the thread's last failure is read here.
  class ConnectObject : public io::HttpObject {
   public:
    explicit ConnectObject(Ptr<PivraBase> base);
    ~ConnectObject() { Dispose(); }
    // Unbinds it from its thread; the object itself lives on until its last holder lets go.
    void Dispose();

   private:
    friend class PivraBase;
    std::thread::id thread_;
    // The client outlives every connection made for it, so this only points.
    Ptr<PivraBase> base_;
    bool bound_ = true;
  };

  // A named tally that is uploaded with the others of its list.
  struct AccessCount {
    String name_;
    int64_t value_ = 0;
    String ToString() const;
  };

  using BackupDelegate = std::function<Bytes()>;

  virtual ~PivraBase();

  // Never null.
  static Ptr<PivraBase> GetInstance();

  // Once in every update frame.
  virtual void Update() { UpdateBackupReserve(); }
  virtual void Finish() { start_ = false; }
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}

  // Offline, the client answers without a request wherever it can.
  static bool OfflineMode() { return offlineMode_; }
  static void SetOfflineMode(bool offline);
  static inline std::atomic<bool> IsUpdateAppList = true;
  static inline std::atomic<bool> IsUpdateLineup = true;

  // Whether the player is in the game, and not on the title.
  void SetGameState(bool playing);
  bool IsGamePlaying() const { return isPlaying_; }
  bool IsLogin() const { return login_; }
  bool IsStart() const { return start_; }
  String GetUserId() const { return userId_; }
  // An operation on the player's service account ("user_operation.php"); true when it was
  // sent, and always offline. A failed request is passed on.
  static bool ConnectUser(const String& mode, const String& other);
  String GetFriendId() const { return friendId_; }
  bool CheckUserId() const { return !userId_.IsNullOrEmpty(); }
  int GetLatestVersion() const { return latestVersion_ != 0 ? latestVersion_ : appliVersion_; }
  int GetPackageId() const { return pkgId_; }
  int GetArgumentsNum() const { return arguments_.Length(); }
  String GetArgument(int i) const;
  int GetArgumentInt(int i) const;
  String GetNetUserId() const { return netUserId_; }
  void SetNetUserId(const String& id) { netUserId_ = id; }

  // Asks for a Save, or a SaveAll, at the end of the frame.
  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }
  void RunReservedSave();

  // The maker's games, those of the player's language or those out on this kind of device only
  // when asked.
  Array<appli::GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  // Takes the newer of the packaged and the downloaded list; a tie keeps the packaged one.
  void LoadAppList();
  // Reads a list file: its date, and a table whose first line gives the column ids.
  static Array<appli::GameAppli> LoadAppList(const Bytes& data, int& date);

  // ---- Addresses
  // The address of a script of the service host, or of a whole address ("https://..."), with the
  // common parameters and the query scrambled for the server.
  String MakeUrl(const String& script) { return MakeUrl(script, nullptr); }
  String MakeUrl(const String& script, const Bytes& body);
  static String MakeUrl(Ptr<PivraBase> client, int version, const String& userId,
                        const String& host, const String& script, const Bytes& body);
  // "&name=value", the value encoded; empty for an empty value.
  static String MakeQuery(const String& name, const String& value);
  static String MakeQuery(const String& name, int value);
  // -1 stands for the usual 2, 2 and 3.
  void SetLogLevel(const String& script, int send, int receive, int query);
  virtual String Proc_changeUrl(const String& url, const String& /*script*/) { return url; }
  // A request to a host that the caller names, with the common parameters but no user; the first
  // block of the reply, none for a none script.
  static Bytes SConnect(const String& host, const String& script, const Bytes& body);
  // Debug builds only: text obscured as a list of numbers, and back.
  static String Encode(const String& text);
  static String Decode(const Array<int>& values);

  // ---- Requests
  Array<Bytes> HttpConnect(const String& url, const Bytes& body, bool check, bool split);
  Bytes HttpConnect(const String& url, const Bytes& body, bool check) {
    return HttpConnect(url, body, check, false)[0];
  }
  // A script of the service host, logging in first when asked; none sends nothing. The short
  // forms log in and give the first block of the reply.
  static Bytes Connect(const String& script) { return Connect(script, nullptr); }
  static Bytes Connect(const String& script, const Bytes& body);
  static Array<Bytes> Connect(const String& script, const Bytes& body, bool split, bool autoLogin);
  virtual bool ConnectLogin(bool enforce, bool retry);
  // Around the login request: the game may change its address and give it a body.
  virtual void OnPreConnection(String& /*url*/, Bytes& /*body*/) {}
  virtual void OnPostConnection(const String& /*url*/, const Bytes& /*body*/,
                                const Bytes& /*reply*/) {}
  // The reply's lines; none when offline.
  Array<String> CgiLogin(const String& userId, const String& country, const String& pkg,
                         const String& r);
  // After each request that logged in first.
  virtual void Connected(const String& script, const Bytes& body, bool split);
  void ConnectNotificationRegist(const String& token);
  void AccessCounter(int type, const String& name, int64_t up = 1, bool save = true);
  // Uploads the counters and empties them; a failure keeps them.
  virtual void ConnectAccessCounter();
  // Whether there is any network to use. The desktop tells nothing of its network, so the
  // configuration's switch for the Internet stands for it.
  static bool CheckNetwork();
  // Binds a connection to the calling thread until it is dropped.
  Ref<ConnectObject> ReadyConnection() { return MakeRef<ConnectObject>(this); }
  // The failure of the calling thread's last request.
  int GetLastErrorCode();

  // ---- Scores and time
  // The server's time, in milliseconds as text; the device's when offline.
  String CgiTime();
  // Sets the game's clock from the server's time.
  void ConnectTime();

  // ---- Queued requests
  static void ConnectAsync(const String& script, const Bytes& body) {
    ConnectAsync(script, body, 2, 1);
  }
  // At most 100 attempts and 100 days; -1 is no limit.
  static void ConnectAsync(const String& script, const Bytes& body, int attempts, int days);
  // Sends the queue in order while logged in; one failure ends the run. A request on its way
  // stays in the queue until it is answered, so a save meanwhile keeps it.
  void ExecuteConnectTask();
  // The queued requests, the one on its way among them.
  int GetAsyncConnectNum();
  // The queue in its stored form: a count, then each task. Reading replaces the queue.
  void WriteConnectTasks(java::io::OutputStream& os);
  void ReadConnectTasks(java::io::InputStream& stream);
  // Never fails.
  static void ExecuteAsyncConnects();

  // ---- Batching
  // The saved requests of the last run; the preference that carries them to the next.
  static constexpr const char* BATCH_CONNECTION_PREF = "BATCH_CONNECTION";
  // Posts the requests that the last run recorded in one batch, and from then on answers each
  // request that equals one of them from the batch, once. `extra` entries are "pattern" or
  // "mode\tpattern"; mode 1 keeps an old record that this run does not make again.
  void StartConnectBatching(const Array<String>& extra);
  // A stored reply for the request, or none; records the request when a pattern asks for it.
  Bytes RegistConnectBatching(const String& url, const Bytes& body, bool check);
  Array<Bytes> RegistConnectBatching(const String& url, const Bytes& body, bool check, bool split);
  // Turns batching off and saves what this run recorded.
  void EndConnectBatching();
  Array<Bytes> CgiBatch(const Bytes& body);
  // The address with its query in plain text, without digests and repeated parameters.
  static String DecodeUrl(const String& url);
  static bool IsStartConnectBatching() { return isStartConnectBatching_; }

  // ---- Backups
  // Every three to seven days.
  void SetBackupMethod(BackupDelegate method);
  void SetBackupMethod(BackupDelegate method, int64_t interval);
  bool IsAutoBackup();
  void SetAutoBackup(bool on);
  // Uploads one backup now: false when there is nothing to back up.
  bool BackupUpload();
  void BackupUploadReserve();
  // Starts an upload when a backup is due.
  void UpdateBackupReserve();
  int64_t GetLastBackupTime();
  String ConnectSaveServer();
  void ConnectSaveSet(const Bytes& data);
  // The data in its upload form: compressed behind "ZIP" when that makes it shorter.
  static Bytes Compress(const Bytes& data, bool verify);
  // How long the backup thread waits after a failure, by the failures before it.
  static int64_t BackupRetryWait(int failedBefore);
  bool IsBackupRunning() const { return backupRunning_; }

  // ---- The service record, the flag word and the app list
  // Bits 0 to 15 of the flag word belong to the installation and travel in the service record;
  // bits 16 to 31 belong to the current game and travel in its save.
  bool Check(int bits) const { return (flag_.Get() & bits) != 0; }
  void On(int bits) { flag_ = flag_.Get() | bits; }
  void Off(int bits) { flag_ = flag_.Get() & ~bits; }
  bool IsInit() const { return init_; }
  int GetStartCount() const { return startCount_; }
  int GetAppliVersion() const { return appliVersion_; }
  // Identity, start count, system flags, counters and the queue; empty before the start-up.
  Bytes Write();
  // Null or empty changes nothing; a damaged record raises the stream's error, and what was read
  // before it stays.
  void Load(const Bytes& data);
  Bytes WriteGame();
  void LoadGame(const Bytes& data);
  void NewGame(int take);
  // The offerwall, when the game has registered one.
  Ptr<tapjoy::ui::ITapjoy> GetTapjoy();
  static inline std::atomic<tapjoy::ui::ITapjoy*> tapjoy_ = nullptr;
  // A newer list than the one of `localDate`, or null.
  Bytes ConnectAppList(int localDate);
  // The start-up's step that fetches a newer app list and keeps it; never fails.
  void UpdateAppList();
  // Ends in "/"; empty while the settings name no common server.
  String GetCommonServer();
  // The common server of the public and of the development service, from the settings.
  static String COM_PUB();
  static String COM_DEV();
  // The backup server of the public and of the development service, from the settings.
  static String SAVE_PUB();
  static String SAVE_DEV();
  // A script of the common server; fails before anything is sent while there is none, as the
  // address would otherwise name a script of the service's host.
  String CommonAddress(const String& script);

  virtual void OnLoad(java::io::InputStream& /*stream*/) {}
  virtual void OnWrite(java::io::OutputStream& /*stream*/) {}
  virtual void OnNewGame(int /*take*/) {}
  virtual void OnLoadGame(java::io::InputStream& /*stream*/) {}
  virtual void OnWriteGame(java::io::OutputStream& /*stream*/) {}

  // ---- Scores, ranking, the other games, time and version
  // Each gives the first block of the reply, or null offline.
  static Bytes ConnectRegistScore(const String& m, const String& s, const String& r,
                                  const String& all);
  static Bytes ConnectGetScore(const String& m);
  static Bytes ConnectRanking(const String& m, const String& r, const String& p);
  // Every block of the reply; null when there is none, or while lineup updates are off.
  Array<Bytes> ConnectLineupList(const String& time);
  Array<Bytes> ConnectLineupImage(const String& files);
  // The latest version of the game, as text; "100" offline.
  String CgiVersion();
  void ConnectVersion();

  // ---- Game data: rows of named values in the service's tables
  // A null table is the service's default one. Offline, each answers at once with what it was
  // given, or with nothing found.
  static GameDataRecord ConnectGameData(const GameDataRecord& record);
  static GameDataRecord ConnectGameData(const String& table, const GameDataRecord& record);
  static Array<GameDataRecord> ConnectGameData(const Array<GameDataRecord>& records);
  static Array<GameDataRecord> ConnectGameData(const String& table,
                                               const Array<GameDataRecord>& records);
  // The player's own row numbers.
  static Array<int> ConnectGameDataNumbers(const String& table);
  static constexpr int64_t GAMEDATA_VALUE_UNSET = INT64_MIN;
  static Array<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where,
                                                     const String& order, int count, int logic);
  static Array<GameDataRecord> ConnectGameDataSearch(const String& table, const String& get,
                                                     const String& where, const String& order,
                                                     int count, int logic);
  static Array<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where,
                                                     const String& order, const String& column,
                                                     int64_t value, int64_t low, int64_t high,
                                                     int count, int logic);
  static Array<GameDataRecord> ConnectGameDataSearch(const String& table, const String& get,
                                                     const String& where, const String& order,
                                                     const String& column, int64_t value,
                                                     int64_t low, int64_t high, int count,
                                                     int logic);
  // The best rows, and the player's own when `self`; each row holds its "_rank".
  static Array<Array<GameDataRecord>> ConnectGameDataRanking(int friendId, const String& get,
                                                             const String& where,
                                                             const String& column, int top,
                                                             bool self, const String& order);
  static Array<Array<GameDataRecord>> ConnectGameDataRanking(const String& table, int friendId,
                                                             const String& get, const String& where,
                                                             const String& column, int top,
                                                             bool self, const String& order);
  // 1 text, 2 data, 0 number, -1 none, from the column's name.
  static int GetColumnType(const String& table, const String& column);
  static Bytes ToDBValue(const String& table, const String& name, const Bytes& value);
  static Bytes FromDBValue(const String& table, const String& name, const Bytes& value);
  static String CorrectGetGameData(const String& get);
  static String CorrectWhereGameData(const String& where);

  // ---- Moving a save to another device, language packs and messages to friends
  static constexpr int MIGRATION_NONE = -1;
  static constexpr int MIGRATION_START = 0;
  static constexpr int MIGRATION_COMPLETE = 1;
  // Uploads the data and gives the code that fetches it; null offline.
  static String ConnectMigrationStart(const Bytes& data);
  static Bytes ConnectMigrationRead(const String& pw);
  static int ConnectMigrationComplete(const String& pw);
  static int ConnectMigrationCancel(const String& pw);
  static int ConnectMigrationState(const String& pw);
  // Seconds left on the code, or -1.
  static int64_t ConnectMigrationCheck(const String& pw, int backUserid);
  // The data behind "ZIP", expanded; anything else unchanged.
  static Bytes Expand(const Bytes& data);
  static void ConnectNotificationSend(const String& friendId, const String& text,
                                      const String& key);
  static bool ConnectLangPackCheck(const String& file, int ver, int hash);
  static void ConnectLangPackSet(const String& file, int ver, int hash, const String& data);
  static void ConnectLangPackWeb(const String& file, const String& copyFile);
  static Array<Bytes> ConnectLangPackLib();
  static Array<Bytes> ConnectLangPackLib(const String& fromLang, const String& toLang);

  // ---- Support transfer
  struct SpProgress {
    std::atomic<int> Value = 0;
  };
  static constexpr int SP_PIECE = 1'048'576;
  // No save of the game comes near this many bytes: a larger size from the server is a damaged
  // answer, and nothing is set aside for it.
  static constexpr int64_t SP_SIZE_MAX = 64 * 1024 * 1024;
  // The support script, with the product id; empty while no support host is set.
  static String URL_SP();
  static void SpOut(const Bytes& data, const String& name, const String& information,
                    const Exception* error) {
    SpOut(nullptr, data, name, information, error);
  }
  static void SpOut(SpProgress* progress, const Bytes& data, const String& name,
                    const String& information, const Exception* error);
  static Bytes SpIn(const String& code) { return SpIn(nullptr, code); }
  static Bytes SpIn(SpProgress* progress, const String& code);
  // The description, then the data in pieces.
  static Array<SpTask> MakeSendDataTask(const Bytes& data, const String& information,
                                        const Exception* error);
  // The upload's stamp of a moment: year.MM.dd_HH.mm.ss in local time.
  static String SpStamp(int64_t millis);

  // ---- Start-up
  // One step of the start: its share of the progress is its weight, and within it the tasks done.
  class StartProcess {
   public:
    StartProcess(const String& name, int taskCount) : StartProcess(name, taskCount, taskCount) {}
    StartProcess(const String& name, int taskCount, int weight)
        : Name(name), Weight(weight), TaskCount(taskCount) {}
    const String Name;
    const int Weight;
    std::atomic<int> TaskIndex = 0;
    const int TaskCount;
  };

  static constexpr const char* PREF_RESET = "_lb_reset";

  // Chooses the host, loads the saved record and counts the boot; once until Reboot.
  void Init(int version, const String& developHost, const String& publicHost, const Bytes& saved,
            int networkLevel);
  // Runs the start steps left, on a worker: a failed step is run again by the next Start.
  void Start();
  void AddStartProcess(const String& name) { AddStartProcess(name, 1, 1); }
  void AddStartProcess(const String& name, int taskCount) {
    AddStartProcess(name, taskCount, taskCount);
  }
  void AddStartProcess(const String& name, int taskCount, int weight);
  // 0 to 100.
  int GetStartProgress();
  // Both only ever raise the progress.
  void SetOnStartProgress(int progress);
  void SetSystemStartProgress(int progress);
  // The start step running now when it has this name, else null.
  Ptr<StartProcess> CurrentStartProcess(const String& name);
  // Starts over as the given user, with a fresh record.
  void Restart() { Restart(""); }
  void Restart(const String& userId);
  // Asks the next Init to ignore the saved record.
  void Reset();
  void Reboot() { init_ = false; }

  // Ids as numbers; an empty id does not parse.
  int GetUserIdInt() const;
  int GetFriendIdInt() const;
  bool CheckFriendId() const { return !friendId_.IsNullOrEmpty(); }
  bool CheckNetUserId() const { return !netUserId_.IsNullOrEmpty(); }
  int GetNetUserIdInt() const;

  // The game's hooks into the start.
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnStart(const String& /*name*/) {}
  virtual bool HandleActivityResult(int /*requestCode*/, int /*resultCode*/,
                                    const String& /*data*/) {
    return false;
  }

  // The game's own client.
  static inline Ptr<PivraBase> instance_;

  std::atomic<int> reserveSave = RESERVE_NONE;
  // While false, a reserved save waits.
  std::atomic<bool> reserveSaveEnable = true;
  std::atomic<bool> login_ = false;
  std::atomic<bool> isPlaying_ = false;

 protected:
  // The service host, as the start-up chooses it: "http://" unless a scheme is given, a final
  // "/", and the secure form where the settings ask for one.
  void SetHost(const String& host);
  // The backup host of this kind of build, from the settings; empty when none is named.
  static String BackupHost();

  static inline std::atomic<bool> offlineMode_ = false;

  // Batching is shared by every client of the process; its lists are changed under their lock,
  // which no request holds.
  struct BatchPattern {
    int mode = 0;
    util::Pattern pattern;
  };
  static inline std::mutex connectBatchingLock_;
  static inline std::vector<BatchPattern> connectBatchingCgiList_;
  static inline std::vector<ConnectCommand> connectBatching_;
  static inline std::vector<ConnectCommand> connectBatchingNew_;
  static inline std::vector<String> connectBatchingCgi_;
  static inline std::atomic<bool> isStartConnectBatching_ = false;

  std::atomic<bool> start_ = false;
  util::SecureString host_ = nullptr;
  int appliVersion_ = 0;
  int latestVersion_ = 0;
  String userId_ = "";
  String friendId_ = "";
  int pkgId_ = -1;
  int networkLevel_ = NETLEVEL_LOW;
  int accountType_ = -1;
  Array<String> arguments_ = Array<String>(0);
  Array<int> argumentsInt_ = Array<int>(0);
  String gcmId_ = "";
  String netUserId_ = "";
  Array<appli::GameAppli> appList_ = Array<appli::GameAppli>(0);
  int appListDate_ = 0;

  std::mutex countersLock_;
  std::vector<AccessCount> accessCounter_;
  std::vector<AccessCount> userCounter_;
  std::map<String, int> cgiLogLevel_;

  // One run of the queue at a time, held for the whole run. The list has a lock of its own, held
  // only to change or read it and never during a request, so that the UI thread can count, queue
  // or save while a run waits for its reply.
  java::lang::JLock ExecuteConnectTask_Lock;
  std::mutex connectTaskListLock_;
  std::vector<ConnectTask> connectTaskList_;
  static inline std::atomic<uint64_t> nextTaskSerial_ = 1;
  std::mutex connectsLock_;
  std::vector<ConnectObject*> connects_;

  // The game's method that gives the data to back up.
  BackupDelegate backupMethod_;
  int64_t autoBackupInterval_ = 0;
  Ref<java::lang::JThread> thBackupThread_;
  std::atomic<bool> backupRunning_ = false;
  int failedBackupCount_ = 0;

  // ---- The service record
  bool init_ = false;
  int startCount_ = 0;
  util::SecureInt flag_ = 0;
  String COMMON_SERVER = nullptr;

  // ---- Start-up
  util::SecureString pubHost_ = nullptr;
  String publicHost_;
  String developHost_;
  // The system's progress and the game's, 0 to 100 each.
  std::atomic<int> prgStart_[2] = {0, 0};
  std::atomic<int> processNow_ = 0;
  // Made by Init, and only read while the start runs.
  Vector<Ref<StartProcess>> processList_;
  bool processProgressOn_ = false;

 private:
  // The key that scrambles every query, shared with the server.
  static Bytes QueryKey();
  Ptr<ConnectObject> ConnectionOfThisThread();
  void RunBackup();
};

}  // namespace pivra::morla::system
