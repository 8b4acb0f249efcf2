/*
 * Holds the file name tables and save defaults of AppData, creates its single instance and builds
 * the query strings for the score scripts. The tables are tied to their ids by position alone:
 * ResourceFileList copies the pack names in RSRES order, and PackField leads from the same ids to
 * the members that hold the loaded packs. A change to the RSRES ids therefore has to be carried
 * through to the name table and, for a pack with a member, to the switch in PackField.
 */
#include "framework/foundation/config/Config.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/Balloon.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameForm.h"
#include "game/screens/MatchForm.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"

namespace quilmar::main {

using pivra::common::cfg::Config;

// Row 1 lists the pack names in the order of the RSRES ids. The repeated imageMatchElse has to
// keep both places, as taking one out would shift every later name to the wrong id. Row 0 names
// only three files, so its remaining slots have no name and should not be read as one.
const FixedArray<FixedArray<const char*, AppData::RSRES_END>, 2> AppData::RSFILENAMESS{{
    {"system", "save1", "save2"},
    {"test",
     "extra_com1",
     "common",
     "common_number2",
     "image",
     "imageMatch",
     "imageMatchElse",
     "effect",
     "common2",
     "map",
     "event",
     "xls",
     "title",
     "sound",
     "chara_body",
     "chara_hand",
     "chara_head",
     "zorvik_com",
     "imageElse",
     "imageMatchElse",
     "weather",
     "extra_com2",
     "charaW2_upper",
     "charaW2_lower",
     "charaW2_frontHand",
     "charaW2_behindHand",
     "charaW2_costume",
     "charaW3_upper",
     "charaW3_lower",
     "charaW3_frontHand",
     "charaW3_behindHand",
     "chara_head_wrestling",
     "matchUI",
     "referee_body",
     "referee_frontHand",
     "referee_head",
     "wrestling_com"},
}};

// Not read by the game: its sounds come from the sound pack's own list.
const FixedArray<const char*, 10> AppData::SOUND_FILENAME_BGM{
    "Battle.ogg",   "Boss.ogg",  "MagicPot.ogg", "Main1.ogg",     "Main2.ogg",
    "MiniGame.ogg", "Title.ogg", "Happy.ogg",    "pool_loop.ogg", "ukiuki.ogg"};
// SOUND_FILENAME copies this table by position, so the repeated gun00.ogg takes up two indexes, 25
// and 26, and gun01.ogg comes at 27.
const FixedArray<const char*, 31> AppData::SOUND_FILENAME_SE{"yorokobi.mld",
                                                             "yorokobiShort.mld",
                                                             "kanashimi.mld",
                                                             "se_06_decide.mld",
                                                             "se_00_kiran1.mld",
                                                             "se_03_miss.mld",
                                                             "se_07_kenkyu1.mld",
                                                             "se_09_bu.mld",
                                                             "SEattackMnst1.mld",
                                                             "SEattackMnst2.mld",
                                                             "SEattackSword.mld",
                                                             "SEattackLance.mld",
                                                             "SEmagicHeal.mld",
                                                             "SEmagicFire.mld",
                                                             "SEmagicBlizzard.mld",
                                                             "SEmagicThunder.mld",
                                                             "department_levelup.mld",
                                                             "z_se07.mld",
                                                             "z_se08.mld",
                                                             "se_04.mld",
                                                             "se_05.mld",
                                                             "se_01.mld",
                                                             "itemGold.mld",
                                                             "se_pingpong.mld",
                                                             "se_purin_a.mld",
                                                             "gun00.ogg",
                                                             "gun00.ogg",
                                                             "gun01.ogg",
                                                             "gun02.ogg",
                                                             "happy_short.ogg",
                                                             "sad_short.ogg"};

// A default belongs to a slot purely by its place in the list. When a SYSSAVEI id is added or
// removed in the middle, the value at the same place must be added or removed here, or the later
// slots start with their neighbours' defaults.
const FixedArray<int, AppData::SYSSAVEI_NUM> AppData::defSysSaveI_{
    127, 0, 0, 3, 3, 0, -1, -1, 0, 0, 0, -1, -1, -1, 0, 1,
    0,   0, 0, 0, 0, 0, 0,  0,  0, 0, 0, 0,  0,  0,  0};
const FixedArray<int64_t, AppData::SYSSAVEL_NUM> AppData::defSysSaveL_{0, 0, 0, 0};
// Numbers are kept as text in this record, and the first two slots start with a Japanese message
// saying that there is no record.
const FixedArray<const char*, AppData::SYSSAVES_NUM> AppData::defSysSaveS_{
    "記録がありません", "記録がありません", "", "", "5000", "5000", "", "", "5000", "5000", "", ""};
// Matched to the SAVEI ids by place, like the system defaults above.
const FixedArray<int, AppData::SAVEI_NUM> AppData::defSaveI_{100, 0,  3, 0, 0, 0, 0, 0,
                                                             255, -1, 0, 0, 1, 0, 0, 0};
const FixedArray<int64_t, AppData::SAVEL_NUM> AppData::defSaveL_{10000, 0, 20};
const FixedArray<const char*, AppData::SAVES_NUM> AppData::defSaveS_{""};

AppData::AppData() : SaveRecorder(false) {}

AppData::~AppData() = default;

// Creates the instance on the first call and returns the same one from then on.
Ptr<AppData> AppData::GetInstance() {
  if (!instance_) {
    // The instance is assigned before Init runs, so a GetInstance call made from within Init finds
    // it instead of creating another one and starting Init again. Such a call gets an object whose
    // Init has not finished.
    instance_ = MakeRef<AppData>();
    instance_->Init();
  }
  return instance_;
}

// The opening tag is given by the caller, while the closing one is the same for all colors. An
// empty text still yields both tags.
String AppData::Get_strColorTag(const String& str, const String& colorTag) {
  return colorTag + str + COLOR_TAG_END;
}

// Begins without a separator because the script names in CGI already end in "?"; CGI joins its
// further parameters with "&".
String AppData::CGI_COMMON_QUERY() {
  return Config::APPLI_TYPE != 0 ? "uid=1&sid=0000" : "uid=NULLGWDOCOMO";
}

// Takes slots 0 to 3. With a non-zero APPLI_TYPE, slot 1 gives "ranking.php?uid=1&sid=0000"
// followed by the pid and ver parameters.
String AppData::CGI(int slot) {
  static constexpr FixedArray<const char*, 4> NAMES{"", "ranking.php?", "regist_score.php?",
                                                    "get_score.php?"};
  // Slot 0 has no script, so it returns an empty text rather than a query string without a name in
  // front.
  if (slot == 0) return "";
  return String(NAMES[slot]) + CGI_COMMON_QUERY() + "&pid=" + String::Of(Config::PID) +
         "&ver=" + String::Of(APPLI_VERSION);
}

// Row 0 selects the BGM names; every other value selects the SE names.
Array<String> AppData::SOUND_FILENAME(int row) {
  Array<String> files(row == 0 ? SOUND_FILENAME_BGM.Length() : SOUND_FILENAME_SE.Length());
  for (int i = 0; i < files.Length(); i++) {
    files[i] = row == 0 ? SOUND_FILENAME_BGM[i] : SOUND_FILENAME_SE[i];
  }
  return files;
}

// Keeps the table order, so the index of a name in the result is its RSRES id.
Array<String> AppData::ResourceFileList() {
  Array<String> files(RSRES_END);
  for (int i = 0; i < RSRES_END; i++) files[i] = RSFILENAMESS[1][i];
  return files;
}

// Returns the address of the member rather than the pack, so the caller can fill or clear the
// member as well as read it. The pointer holds only as long as this AppData lives. An id without a
// case gives null, so check the result before using it; a non-null result can still point to an
// empty Ref.
Ref<ui::ResourceManager>* AppData::PackField(int rsId) {
  switch (rsId) {
    case RSRES_DRELL_COM: return &resDrellCom_;
    case RSRES_COM: return &resCom_;
    case RSRES_COMNUMBER2: return &resComNumber2_;
    case RSRES_MAPCHIP: return &resMapChip_;
    case RSRES_MAPCHIPMATCH: return &resMapChipMatch_;
    case RSRES_MAPCHIPMATCH_ELSE: return &resMapChipMatchElse_;
    case RSRES_EFFECT: return &resEffect_;
    case RSRES_COM2: return &resCom2_;
    case RSRES_EVENT: return &resEvent_;
    case RSRES_SOUND: return &resSound_;
    case RSRES_CHARA_BODY: return &resCharaBody_;
    case RSRES_CHARA_HAND: return &resCharaHand_;
    case RSRES_CHARA_HEAD: return &resCharaHead_;
    case RSRES_ZORVIK_COM: return &resZorvikCom_;
    case RSRES_IMAGEELSE: return &resImageElse_;
    case RSRES_IMAGEMATCHELSE: return &resImageMatchElse_;
    case RSRES_WEATHER: return &resWeather_;
    case RSRES_VESSA_COM: return &resVessaCom_;
    case RSRES_CHARAW2_UPPER: return &resCharaW2Upper_;
    case RSRES_CHARAW2_LOWER: return &resCharaW2Lower_;
    case RSRES_CHARAW2_FRONTHAND: return &resCharaW2FrontHand_;
    case RSRES_CHARAW2_BEHINDHAND: return &resCharaW2BehindHand_;
    case RSRES_CHARAW2_COSTUME: return &resCharaW2Costume_;
    case RSRES_CHARAW3_UPPER: return &resCharaW3Upper_;
    case RSRES_CHARAW3_LOWER: return &resCharaW3Lower_;
    case RSRES_CHARAW3_FRONTHAND: return &resCharaW3FrontHand_;
    case RSRES_CHARAW3_BEHINDHAND: return &resCharaW3BehindHand_;
    // Member names do not always mirror their ids, as here, so follow this switch rather than the
    // spelling when looking for the member of a pack.
    case RSRES_CHARA_HEAD_WRESTLING: return &resCharaWHead_;
    case RSRES_MATCH_UI: return &resMatchUI_;
    case RSRES_REFEREE_BODY: return &resRefereeBody_;
    case RSRES_REFEREE_FRONTHAND: return &resRefereeFrontHand_;
    case RSRES_REFEREE_HEAD: return &resRefereeHead_;
    case RSRES_RESTLING_COM: return &resWrestlingCom_;
    default: return nullptr;
  }
}

}  // namespace quilmar::main
