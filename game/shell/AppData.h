#pragma once

#include <atomic>
#include <cstdint>

#include "framework/foundation/Core.h"
#include "framework/storage/save/SaveRecorder.h"
#include "game/shell/AppDataToolkit.h"
#include "game/shell/hub/HubConstants.h"
#include "game/shell/hub/ResourceIds.h"
#include "game/shell/hub/SaveLayout.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
class InputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Balloon;
class Canvas;
class Graphics;
class Image;
class ResourceManager;
class Seb;
class SoundBase;
}  // namespace pivra::morla::ui
namespace pivra::morla::util {
class Property;
}
namespace pivra::morla::io {
class RecordStore;
}
namespace quilmar::form {
class BootForm;
class GameForm;
class MatchForm;
class SubForm;
class TitleForm;
}  // namespace quilmar::form
namespace quilmar::game {
class Camera;
class Character2;
class DelayEvent;
class Group;
class Item;
class Map;
class MapMatch;
class Mapchip;
class PresentObj;
class UserData;
class Vehicle;
}  // namespace quilmar::game
namespace quilmar::data {
class ActionCombiData;
class ActionData;
class ActionSetData;
class AsEventData;
class AssociationCommentData;
class BaseData;
class BattlePicData;
class BusinessActionData;
class CharaFukidashiData;
class CharaOptionDrawData;
class CharaSebData;
class CharaSebSetData;
class CharaSebSetWData;
class CharaSebWData;
class CharacterData;
class ClubActivityData;
class ComboStrData;
class CommentaryCommentData;
class CommentaryData;
class DevelItemData;
class EventData;
class ExtendData;
class FaceImgData;
class FukidashiAllData;
class GenerationData;
class InterviewFukidashiData;
class ItemData;
class MagicPotRecipeData;
class ManualData;
class MapchipData;
class MapchipMatchData;
class MatchGuestPosData;
class OrganizationData;
class OrganizationLvUpData;
class PopularBonusData;
class PopupData;
class PressCommentData;
class RankUpTermData;
class SkillData;
class SpecialConnerData;
class SurroundAreaData;
class TagData;
class TenantData;
class TradeData;
class TrainingData;
class TutorialData;
class TypeData;
}  // namespace quilmar::data

namespace quilmar::main {

namespace ui = pivra::morla::ui;
namespace util = pivra::morla::util;

// The game hub: every screen and game object reaches the forms, the packs, the two save records,
// the master-data tables and the live objects through the one instance. It is also the recorder
// that the framework asks to write the saves.
//
// Its sources lie in game/shell/hub/, one file for each topic below; the drawing toolkit, the
// renderer, the event scripts, popups and effects are in AppDataToolkit. The constants are in the
// small headers that it derives from, so AppData::SYSSAVEI_VER is spelt as everywhere else.
// Everything here belongs to the UI thread, but for the boot, when the loader thread fills the
// tables and packs while the UI thread only draws the loading screen.
class AppData final : public ui::SaveRecorder,
                      public AppDataToolkit,
                      public HubConstants,
                      public ResourceIds,
                      public SaveLayout {
 public:
  // ---- Construction, set-up and sound (Construction.cpp, Init.cpp, Sound.cpp)

  AppData();
  ~AppData() override;
  // Publishes the hub before Init runs, so code called from Init gets the half-made one.
  static Ptr<AppData> GetInstance();
  // Tests give the hub tables of their own, without starting the game, and let go of the hub of
  // a game that has ended. Whatever kept the hub that goes forgets it.
  static void SetInstance(Ref<AppData> hub);
  // The record stores, the packaged archives among them with their cipher, and the key of the
  // saves.
  static void OpenStores();
  // Whether GetInstance has been called; for code that runs before the game starts.
  static bool Exists() { return instance_ != nullptr; }
  void Init();

  void PlayBgm(int bgm);
  void StopBgm(int bgm);
  void PlaySe(int se);
  void PlayJingle(int jingle);
  void Play_bgmMain();
  int GetMainBGM() const { return 0; }
  static String Get_strColorTag(const String& str, const String& colorTag);

  // The record cipher key and the asset security table come from the settings; their defaults
  // are fixed, so saves of one run read back in the next.
  static Bytes RecordKey();
  static Array<int64_t> AssetSecurityTable();

  // ---- System save record (SystemSave.cpp)

  void InitSystemSaveData();
  // False when the store is empty (a first start). A record that cannot be read starts again
  // from the defaults, and the slots' summaries come from the game records on the disk.
  bool LoadSystem();
  // The title's summaries of the four game records from the records themselves; whether any
  // changed. `TakeSlotSummary` takes one record's, none for an empty one.
  bool ReadSlotSummaries(const pivra::morla::io::RecordStore& store);
  bool TakeSlotSummary(int number, const Ref<util::Property>& record);
  // An entry deleted from the title's panel: its record stays on the disk, hidden from the
  // summaries until the slot is saved again.
  void HideSlotEntry(int number, bool hide);
  bool IsSlotEntryHidden(int number) const;
  // Logs and drops a failure; the record in memory stays as it is.
  void SaveSystem();
  // The same write, which passes its failure on.
  void WriteSystem();
  // The recorder's system save: SaveSystem, and an out-of-memory failure dropped.
  void OnSaveSystem() override;
  bool Is_openHighSpeed() const;
  void Set_openHighSpeed(bool ok);
  bool Is_ending() const;
  void Set_ending(bool ok);
  void Find_chara(int charaDataId);
  bool Is_findChara(int charaDataId) const;
  int Get_maskColorIndex() const;
  void Set_maskColorIndex(int value);
  bool Check_sysSaveGameFlag(int flag) const;
  void On_sysSaveGameFlag(int flag);
  void Off_sysSaveGameFlag(int flag);
  // Appends an error to the error log and keeps its last ERROR_LOG_MAX units.
  void AppendErrorLog(const String& entry, int limit = ERROR_LOG_MAX);

  // Fresh records from the defaults; a change to one never reaches the defaults.
  static Ref<util::Property> NewSystemRecord();
  static Ref<util::Property> NewGameRecord();

  // ---- Game save record (GameSave.cpp, SaveBlocks.cpp)

  void NewGame(int slot, const String& name, bool isGameStart);
  void OnSaveGame() { OnSaveGame(false); }
  void OnSaveGame(bool isAuto) override;
  void saveGame(bool isAuto);
  void LoadGame(int slot, bool isAuto);
  void Deserialize_final();
  void Set_saveDataVersion();
  int Get_saveDataVersion() const;
  void Set_qualityDraw(int value);
  bool Is_qualityDraw() const;
  int Get_qualityDraw() const;
  static int GameRecordNumber(int slot, bool isAuto) {
    return isAuto ? slot + RSSYS_AUTO1 : slot + RSSYS_SAVE1;
  }
  // The promotion's name that a game record holds, marked as the player's own text. A name kept
  // from the new game's suggestion is one of the game's own texts, which drawing would translate
  // after a change of language; the play keeps the name it began with, wherever it is shown.
  static String PlayNameOf(const Ref<util::Property>& record);

  // ---- High scores (HighScore.cpp)

  int64_t GetHighScore() const;
  void SetHighScore(int64_t score);
  int64_t GetMoneyHighScore() const;
  void SetMoneyHighScore(int64_t score);
  static String GetHttpErrorText();
  // A GET of the score script for a list of modes such as "0,1"; the answer as it came.
  Bytes CgiGetScore(const String& modes);
  // The score server's requests (ScoreServer.cpp); each blocks until the answer, so they are for
  // worker threads. An absent parameter is left out of the address.
  static String MakeQuery(const String& key, const String& value);
  static String CgiRegistScoreURL(const String& m, const String& s, const String& r);
  static String CgiGetScoreURL(const String& m);
  static String CgiRankingURL(const String& m, const String& r, const String& p);
  Bytes CgiRegistScore(const String& m, const String& s, const String& r);
  Bytes CgiRanking(const String& m, const String& r, const String& p);
  Array<Bytes> PhpDlFile(const String& dir, const String& file);
  static String GetCgiUrl(int cgiId);

  // ---- Save-data upload (app/SaveDataUpload.cpp)

  static constexpr int SENDSTATE_WAIT = 0;
  static constexpr int SENDSTATE_CONNECTING = 1;
  // What a type of upload sends.
  static constexpr int SENDTYPE_SLOT = 0;
  static constexpr int SENDTYPE_SYSTEM_AND_SLOT = 1;
  static constexpr int SENDTYPE_SCRATCHPADS = 2;
  // Hands the save data with a report to the game's web server. It holds the screen until the
  // player starts it with the select key, then sends it in chunks and asks whether to retry after
  // every failure; it returns when all is sent or a retry is declined.
  void SendSaveData(const String& text) { SendSaveData(text, SENDTYPE_SLOT); }
  void SendSaveData(const String& text, int type);
  // The upload's screen for sendState_; while it waits, the select key starts the sending.
  void Draw();
  // One chunk; a failure or an answer other than "OK" throws.
  static void Post(const String& url, const String& file, const String& index, const String& date,
                   const Bytes& data);
  // The web server's upload script with the common query, empty without a server.
  static String SaveUrl();

  // ---- Hub utilities (SoftKeys.cpp, Calendar.cpp, Money.cpp, ArrayText.cpp, Geometry.cpp,
  // Outline.cpp, Runtime.cpp)

  bool IsPushSoftLabel(int softlabel) { return IsPushSoftLabel(softlabel, 0); }
  // Whether the site's address has a host, and so the "Site" key a place to open; a label that
  // has none to offer becomes no label.
  static bool IsSiteKeyOffered();
  static int OfferedSoftLabel(int softlabel);
  bool IsPushSoftLabel(int softlabel, int key);
  bool IsPushStateSoftLabel(int softlabel);
  // Names the labels of the soft keys that the keyboard's back and menu keys press.
  static void Regist_keyboardSoftLabels(ui::Canvas& canvas);

  static int Clamp(int val, int min, int max) { return ClampMin(ClampMax(val, max), min); }
  static float Clamp(float val, float min, float max) { return ClampMin(ClampMax(val, max), min); }
  static int64_t Clamp(int64_t val, int64_t min, int64_t max) {
    return ClampMin(ClampMax(val, max), min);
  }
  static int ClampMin(int val, int min) { return val < min ? min : val; }
  static float ClampMin(float val, float min) { return val < min ? min : val; }
  static int64_t ClampMin(int64_t val, int64_t min) { return val < min ? min : val; }
  static int ClampMax(int val, int max) { return val > max ? max : val; }
  static float ClampMax(float val, float max) { return val > max ? max : val; }
  static int64_t ClampMax(int64_t val, int64_t max) { return val > max ? max : val; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }

  static int GetSeason(int month);
  int Get_monthNum() const;
  static int Get_monthNum(int year, int month) { return year * 12 + month; }
  static int64_t DateToTime(int year, int month, int day, int64_t time);
  static int DateToDays(int year, int month, int week);
  static int GetTime(int week, int time);
  static bool CheckNightTime(int time);
  static bool CheckSleepingTime(int time);
  static int64_t FrameToMilliSecond(int64_t frame);

  int64_t Add_money(int64_t add, int recordId);
  int64_t Sub_money(int64_t sub, int recordId);
  bool ChPayMoney(int64_t cost) const;

  static Array<int> IntegerVectorToIntAry(const Vector<int>& list);
  static Array<int> GetIntArray(const String& src);
  static Array<Array<int>> GetInt2Array(const String& src);
  static Bytes BooleanToByteArray(const Array<bool>& bools);
  static Array<bool> SbyteArrayToBoolean(const Bytes& src) { return SbyteArrayToBoolean(src, -1); }
  static Array<bool> SbyteArrayToBoolean(const Bytes& src, int size);
  static Bytes IntToByteArray(const Array<int>& ints);
  static Array<int> SbyteArrayToInt(const Bytes& src) { return SbyteArrayToInt(src, -1); }
  static Array<int> SbyteArrayToInt(const Bytes& src, int size);
  static void Sort(const Array<int>& list);
  static void BubbleSort(const Array<int>& list);

  // Route finding: a node map is indexed [y][x], and its width is that of row 0.
  using NodeMap = Array<Array<Array<int>>>;
  static Array<int> GetNearNeighborNode(const NodeMap& nodeMap, int x, int y) {
    return GetNearNeighborNode(nodeMap, x, y, nullptr);
  }
  static Array<int> GetNearNeighborNode(const NodeMap& nodeMap, int x, int y,
                                        const Array<int>& priority);
  static Vector<Array<int>> GetNeighborNodeList(const NodeMap& nodeMap, int x, int y);
  // Points as (x, y) pairs; the polygon closes from the last point back to the first.
  static bool CheckPointInPolygon(int x, int y, const Array<int>& aPoint);
  Array<int> RotatePoint(int x, int y, int dir);
  static int GetIsometricX(int xi, int yi) { return (xi - yi) * STEP_X; }
  static int GetIsometricY(int xi, int yi) { return (xi + yi) * STEP_Y; }
  Array<int> GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);
  // Puts every event row at the index of its id; other tables are not re-indexed.
  static Array<Ref<data::EventData>> AdjustDataList(const Array<Ref<data::EventData>>& list,
                                                    int id);

  void DrawOutline(ui::Graphics& g, int x, int y, ui::Seb& seb, const Array<Ref<ui::Image>>& images,
                   int frame, int lineWidth, int color);
  void DrawOutline(ui::Graphics& g, int x, int y, ui::Image& img, int u, int v, int w, int h,
                   int lineWidth, int color);
  Array<int> DrawCommand(ui::Graphics& g, const String& str, int x, int y, int anchor, bool active,
                         int margin);
  void DrawCommand(ui::Graphics& g, const String& str, int x, int y, int w, int anchor,
                   bool active);

  bool RemoveAllMenuForms();
  static void Gc();
  void UpdatePassiveScript() {}
  void DrawIcon(ui::Graphics& /*g*/, int /*x*/, int /*y*/, int /*icon*/) {}
  void DrawVerticalScroll00() {}
  static bool IsAmazon();
  static bool IsSC();
  static void OpenAmazonStoreBrowser(const String& destPackageName, const String& srcPackageName,
                                     const String& referrerName);
  static void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName);

  static ui::Balloon& balloon_();
  void Draw_fukidasi_only_limit(ui::Graphics& g, const String& str, int ox, int oy, int color,
                                int fontSize, int anchor);
  void Draw_parsent(ui::Graphics& g, int dx, int dy, int value, int sebId, int padding, int anchor,
                    int signSebF, int signPadding);

  // ---- Fields, in the order of the hub's map

  // Forms, made by Init.
  Ref<form::BootForm> frmBoot_;
  Ref<form::TitleForm> frmTitle_;
  Ref<form::GameForm> frmGame_;
  Ref<form::MatchForm> frmMatch_;

  // Resource packs, loaded by the boot form; a reload disposes and replaces them.
  Ref<ui::ResourceManager> resCom_;
  Ref<ui::ResourceManager> resComNumber2_;
  Ref<ui::ResourceManager> resCom2_;
  Ref<ui::ResourceManager> resMapChip_;
  Ref<ui::ResourceManager> resMapChipMatch_;
  Ref<ui::ResourceManager> resMapChipMatchElse_;
  Ref<ui::ResourceManager> resEvent_;
  Ref<ui::ResourceManager> resEffect_;
  Ref<ui::ResourceManager> resCharaBody_;
  Ref<ui::ResourceManager> resCharaHand_;
  Ref<ui::ResourceManager> resCharaHead_;
  Ref<ui::ResourceManager> resImageElse_;
  Ref<ui::ResourceManager> resImageMatchElse_;
  Ref<ui::ResourceManager> resZorvikCom_;
  Ref<ui::ResourceManager> resDrellCom_;  // shared pack 1
  Ref<ui::ResourceManager> resVessaCom_;  // shared pack 21
  Ref<ui::ResourceManager> resWeather_;
  Ref<ui::ResourceManager> resCharaW2Upper_;
  Ref<ui::ResourceManager> resCharaW2Lower_;
  Ref<ui::ResourceManager> resCharaW2FrontHand_;
  Ref<ui::ResourceManager> resCharaW2BehindHand_;
  Ref<ui::ResourceManager> resCharaW2Costume_;
  Ref<ui::ResourceManager> resCharaW3Upper_;
  Ref<ui::ResourceManager> resCharaW3Lower_;
  Ref<ui::ResourceManager> resCharaW3FrontHand_;
  Ref<ui::ResourceManager> resCharaW3BehindHand_;
  Ref<ui::ResourceManager> resCharaWHead_;
  Ref<ui::ResourceManager> resMatchUI_;
  Ref<ui::ResourceManager> resRefereeBody_;
  Ref<ui::ResourceManager> resRefereeFrontHand_;
  Ref<ui::ResourceManager> resRefereeHead_;
  Ref<ui::ResourceManager> resWrestlingCom_;
  Ref<ui::ResourceManager> resSound_;
  // The field of a resource id, or null for an id without one (0, 9, 11, 12 and out of range).
  Ref<ui::ResourceManager>* PackField(int rsId);

  // Saves. save_ is null from start-up until the first new or loaded game.
  Ref<util::Property> sysSave_;
  Ref<util::Property> save_;

  // News windows
  Array<int> newsTypes_;
  Array<String> newsTitles_;
  Array<String> newsTexts_;

  // Map chip images of the town
  Array<Ref<ui::Image>> resChip_;
  Array<Ref<ui::Image>> resChipSeason_;
  int loadedChipResourceSeason_ = -1;

  // What the town's top bar showed last; -1 forces a rebuild.
  int offSeason_ = -1;
  int offYear_ = -1;
  int offMonth_ = -1;
  int offWeek_ = -1;
  int offHour_ = -1;
  int offSec_ = -1;
  int64_t offMoney_ = -1;
  int offWeatherAlpha_ = -1;
  int offScore1_ = -1;
  int offScore2_ = -1;

  // Event scripts. Slots of eventData_ that no row has are null.
  Array<Ref<data::EventData>> eventData_;
  Array<String> eventMsgs_;
  int scriptArgCharacter_ = -1;

  // Device
  String platform_;
  bool alphaRectPossible_ = false;

  // Camera and map
  FixedArray<int, 2> screen_pos;
  FixedArray<int, 2> camera_pos;
  Ptr<game::Camera> camera;
  Ref<game::Map> map_;
  Ref<game::MapMatch> mapMatch_;
  // The town's tiles [row][column], and the venue's. Map::ReleaseGrid and MapMatch::ReleaseGrid
  // cut the cycles of the tiles' route nodes when a grid is dropped.
  Array<Array<Ref<game::Mapchip>>> mapchip_;
  Array<Array<Ref<game::Mapchip>>> mapchipMatch_;

  // Live objects. A new game or a load empties and refills them; the match lists live for one
  // match.
  Vector<Ref<game::Character2>> charaList_;
  Vector<Ref<game::Character2>> guestList_;
  Vector<Ref<game::Character2>> matchCharaList_;
  Vector<Ref<game::Character2>> matchGuestList_;
  Vector<Ref<game::Character2>> zooVehicleList_;
  // A person, its party, the facilities it uses and the match's runners point at each other.
  // Disposing of every person of the lists cuts those links, so that the lists can let go of them:
  // the match's two lists when a match ends, all five at a new game and when the program ends.
  void DisposeMatchPersons();
  void DisposeAllPersons();
  Vector<Ref<game::Vehicle>> vehicleList_;
  Vector<Ref<game::Group>> groupList_;
  Vector<Ref<game::Item>> itemList_;
  Vector<Ref<game::PresentObj>> presentObjList_;

  // Master data, one array of rows per table. A reload after a change of language replaces the
  // arrays; the old ones stay alive in retiredTables_ for what still points into them.
  Array<Ref<data::TenantData>> tenantData_;
  Array<Ref<data::MapchipData>> mapchipData_;
  Array<Ref<data::MapchipMatchData>> mapchipMatchData_;
  Array<Ref<data::CharacterData>> characterData_;
  Array<Ref<data::ItemData>> itemData_;
  Array<Ref<data::DevelItemData>> develItemData_;
  Array<Ref<data::RankUpTermData>> rankUpTermData_;
  Array<Ref<data::CharaSebData>> charaSebData_;
  Array<Ref<data::CharaSebSetData>> charaSebSetData_;
  Array<Ref<data::CharaSebWData>> charaSebWData_;
  Array<Ref<data::CharaSebSetWData>> charaSebSetWData_;
  Array<Ref<data::CharaFukidashiData>> charaFukidashiData_;
  Array<Ref<data::TutorialData>> tutorialData_;
  Array<Ref<data::PopupData>> popupData_;
  Array<Ref<data::ManualData>> manualData_;
  Array<Ref<data::ExtendData>> extendData_;
  Array<Ref<data::GenerationData>> generationData_;
  Array<Ref<data::BusinessActionData>> businessActionData_;
  Array<Ref<data::SurroundAreaData>> surroundAreaData_;
  Array<Ref<data::AssociationCommentData>> associationCommentData_;
  Array<Ref<data::SpecialConnerData>> specialConnerData_;
  Array<Ref<data::ActionData>> actionData_;
  Array<Ref<data::ActionCombiData>> actionCombiData_;
  Array<Ref<data::CommentaryData>> commentaryData_;
  Array<Ref<data::MatchGuestPosData>> matchGuestPosData_;
  Array<Ref<data::BattlePicData>> battlePicData_;
  Array<Ref<data::CharaOptionDrawData>> charaOptionDrawData_;
  Array<Ref<data::OrganizationData>> organizationData_;
  Array<Ref<data::OrganizationLvUpData>> organizationLvUpData_;
  Array<Ref<data::TagData>> tagData_;
  Array<Ref<data::PressCommentData>> pressCommentData_;
  Array<Ref<data::SkillData>> skillData_;
  Array<Ref<data::TypeData>> typeData_;
  Array<Ref<data::ActionSetData>> actionSetData_;
  Array<Ref<data::TrainingData>> trainingData_;
  Array<Ref<data::TradeData>> tradeData_;
  Array<Ref<data::AsEventData>> asEventData_;
  Array<Ref<data::ClubActivityData>> clubActivityData_;
  Array<Ref<data::FaceImgData>> faceImgData_;
  Array<Ref<data::MagicPotRecipeData>> magicPotRecipeData_;
  Array<Ref<data::ComboStrData>> comboStrData_;
  Array<Ref<data::PopularBonusData>> popularBonusData_;
  Array<Ref<data::InterviewFukidashiData>> interviewFukidashiData_;
  Array<Ref<data::CommentaryCommentData>> commentaryCommentData_;
  Array<Ref<data::FukidashiAllData>> fukidashiAllData_;
  Vector<Ref<data::BaseData>> retiredTables_;

  // Set at the start of every update frame.
  bool commonFramesUpdate_ = true;

  // How far the last game save got (SaveLayout's SAVELINE_ values), and the upload state.
  int saveLine_ = 0;
  int sendState_ = 0;

  // Drawing scratch: results that the next call of the same operation overwrites.
  Array<int> rotatePoint_tmp{0, 0};
  Ref<ui::Image> imgOutline1_;
  Ref<ui::Graphics> graOutline1_;
  Ref<ui::Image> imgOutline2_;
  Ref<ui::Graphics> graOutline2_;
  Array<int> drawCommand_tmp = Array<int>(4);
  Array<int> getEvenlyDivisionArea_tmp_{0, 0};
  int settleX_ = 0;
  int settleY_ = 0;

  // ---- Statics

  static inline Ptr<ui::Canvas> canvas_;
  static inline Ptr<game::UserData> udat_;
  static inline Array<String> talks_;
  static inline int currentSaveSlot_ = 0;
  static inline Ref<ui::Balloon> tmpBalloon_;
  // Read by the boot form for nothing but a fallback; nothing fills it.
  static inline Array<String> resourceString;
  static inline String URL = "";
  static inline String HOST = "";
  static inline String URL_CGI = "";
  static inline String URL_DAT = "";
  static inline String SITE_URL = "";
  static inline String VERSIONUP_URL = "";

  // The score scripts; slots 1 to 3 are used.
  static constexpr int CGI_RANKING = 1;
  static constexpr int CGI_REGIST_SCORE = 2;
  static constexpr int CGI_GET_SCORE = 3;
  static String CGI(int slot);
  static String CGI_COMMON_QUERY();

  // Row 0 names the saves (not used for files); row 1 is the resource list of record store 1.
  static const FixedArray<FixedArray<const char*, RSRES_END>, 2> RSFILENAMESS;
  static const FixedArray<const char*, 10> SOUND_FILENAME_BGM;
  static const FixedArray<const char*, 31> SOUND_FILENAME_SE;
  // Row 0 the music files, row 1 the effect files.
  static Array<String> SOUND_FILENAME(int row);
  static Array<String> ResourceFileList();

  // Default layouts of the two records.
  static const Array<Ref<util::Property>> defSysSaveP_;
  static const Array<Bytes> defSysSaveB_;
  static const Array<Ref<util::Property>> defSaveP_;
  static const Array<Bytes> defSaveB_;
  static const FixedArray<int, SYSSAVEI_NUM> defSysSaveI_;
  static const FixedArray<int64_t, SYSSAVEL_NUM> defSysSaveL_;
  static const FixedArray<const char*, SYSSAVES_NUM> defSysSaveS_;
  static const FixedArray<int, SAVEI_NUM> defSaveI_;
  static const FixedArray<int64_t, SAVEL_NUM> defSaveL_;
  static const FixedArray<const char*, SAVES_NUM> defSaveS_;

 private:
  void ProbeAlphaRect();
  // The game record's blocks (SaveBlocks.cpp).
  Bytes WriteBlock(int block);
  void ReadBlock(int block, const Bytes& bytes);
  void ReadPersons(java::io::InputStream& is);
  // Calls visit with the table of a table block; false for the other blocks.
  template <class Visit>
  bool VisitTableBlock(int block, Visit&& visit);
  void WriteSlotSummary(int slot, bool isAuto);
  void TakeEventCounters();
  void AfterLoad();
  // The load's steps: the record read and checked, then applied over a new game; the running
  // game kept in memory and put back when applying fails.
  Ref<util::Property> ReadGameRecord(int number);
  void CheckGameRecord(const util::Property& record);
  void ApplyGameRecord(int slot, const Ref<util::Property>& record);
  Ref<util::Property> SnapshotGame();
  void RestoreGame(int slot, const Ref<util::Property>& running);
  void ClearFacilityBubbles();
  void ClearPopupsAndEffects();
  void AddDebugStock();
  Ptr<ui::SoundBase> Sound(int index) const;

  static inline Ref<AppData> instance_;
};

}  // namespace quilmar::main
