#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"
#include "game/data/BaseData.h"

namespace quilmar::game {
class Character2;
}

namespace quilmar::data {

// A move of the move table: every wrestling move and every scripted motion of a person, as steps
// of a time, a wait and a pose per taking-part person, with what the match does at each step and
// what a wrestler needs to learn it. Row i has id i; rows live for the whole run.
class ActionData : public BaseData {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int FLAG_MATCHSEB = enums::move_flag::MATCH_POSES;
  static constexpr int FLAG_NOTUSE = enums::move_flag::NOT_OFFERED;

  static constexpr int PARAMI_CHARANUM = 0;
  static constexpr int PARAMI_ANIMENUM = 1;
  static constexpr int PARAMI_MAX = 2;

  static constexpr int ATTACKTYPE_NONE = enums::attack_type::NONE;
  static constexpr int ATTACKTYPE_BLOW = enums::attack_type::BLOW;
  static constexpr int ATTACKTYPE_THROW = enums::attack_type::THROW;
  static constexpr int ATTACKTYPE_SUBMISSION = enums::attack_type::SUBMISSION;
  static constexpr int ATTACKTYPE_AIR = enums::attack_type::AIR;
  static constexpr int ATTACKTYPE_NUM = 5;
  // Source texts by attack type; translate them where they are shown.
  static constexpr FixedArray<const char*, ATTACKTYPE_NUM> ATTACKTYPE_NAME{"", "打撃", "投げ",
                                                                           "関節技", "空中技"};
  static constexpr FixedArray<FixedArray<int, 3>, ATTACKTYPE_NUM> ATTACKTYPE_BACK_COLOR2{
      FixedArray<int, 3>{0, 0, 0}, FixedArray<int, 3>{211, 129, 104},
      FixedArray<int, 3>{167, 112, 190}, FixedArray<int, 3>{139, 148, 75},
      FixedArray<int, 3>{106, 143, 195}};
  // After-match experience per use of each attack type.
  static constexpr FixedArray<float, ATTACKTYPE_NUM> ATTACKTYPE_MATCH_ADDEXPRATE{0.0f, 0.5f, 1.0f,
                                                                                 1.0f, 1.5f};

  static constexpr int SPPROCTYPE_DATA_MOVE = enums::move_bits::DATA_MOVE;
  static constexpr int SPPROCTYPE_DAMAGE_ANIME = enums::move_bits::DAMAGE_ANIME;
  static constexpr int SPPROCTYPE_NOTUSE_PRIINFO = enums::move_bits::NO_SAVED_POSE;
  static constexpr int SPPROCTYPE_JUMP_ROTATE = enums::move_bits::JUMP_ROTATE;
  static constexpr int SPPROCTYPE_ANIMELOOP = enums::move_bits::LOOP;
  static constexpr int SPPROCTYPE_NOTINANIME = enums::move_bits::NO_EASING;
  static constexpr int SPPROCTYPE_SUBMISSION = enums::move_bits::SUBMISSION;
  static constexpr int SPPROCTYPE_START_ABLE_GROUND = enums::move_bits::FROM_GROUND;
  static constexpr int SPPROCTYPE_START_ABLE_CORNER = enums::move_bits::FROM_CORNER;
  static constexpr int SPPROCTYPE_EQUIP_ATTACK = enums::move_bits::EQUIPMENT;
  static constexpr int SPPROCTYPE_WEAPONATTACK = enums::move_bits::WEAPON;
  static constexpr int SPPROCTYPE_POISONMIST = enums::move_bits::MIST;
  static constexpr int SPPROCTYPE_FISTFIGHT_PUNCH = enums::move_bits::FIST_PUNCH;
  static constexpr int SPPROCTYPE_FISTFIGHT_KICK = enums::move_bits::FIST_KICK;
  static constexpr int SPPROCTYPE_FISTFIGHT_ELSE = enums::move_bits::FIST_OTHER;
  static constexpr int SPPROCTYPE_HEEL_ACTION = enums::move_bits::HEEL_MOVE;
  static constexpr int SPPROCTYPE_NEXT_PRIORITY0 = enums::move_bits::NEXT_PRIORITY0;

  // The combo categories of the match director.
  static constexpr int COMBOID_BLOW = 0;
  static constexpr int COMBOID_THROW = 1;
  static constexpr int COMBOID_SUBMISSION = 2;
  static constexpr int COMBOID_AIR = 3;
  static constexpr int COMBOID_ROPE = 5;
  static constexpr int COMBOID_ROPE_TARGET = 6;
  static constexpr int COMBOID_CORNER_TARGET = 7;
  static constexpr int COMBOID_CORNER = 9;

  // The box of the attack type's name.
  static constexpr int CATEGORYICON_W = 39;
  static constexpr int CATEGORYICON_H = 14;
  // The wrestling common sprite set of the combo category icons.
  static constexpr int SEB_CATEGORY_ICON = 190;

  // What one person shows at one frame of a move.
  struct DrawParam {
    int ax = 0;
    int ay = 0;
    int seb = 0;
    int sebF = 0;
    int direct = 0;
    int rotate = 0;
  };

  ActionData();
  explicit ActionData(const String& src);
  void Load(const String& src);
  void Init();
  // Binds the named rows, then builds the move tree.
  static void Setting();
  static void Set_actionRootList();
  void ChangeState(int nextState);
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  int Get_animeNum() const { return paramI_[PARAMI_ANIMENUM]; }
  int Get_charaNum() const { return paramI_[PARAMI_CHARANUM]; }
  // Frames of a step; 20 more while the editor slows moves down.
  int Get_common_animeTime(int animeIndex) const;
  int Get_sumAnimeTime() const;
  // The step at a frame count: the last step past the end, 0 for a move without steps.
  int Get_animeIndex(int animeCnt) const;
  int Get_animeIndex2_loop(int animeCnt) const;
  int Get_animeCnt_fromAnimeIndex(int animeIndex) const;

  bool Is_existAttackJudge(int animeCnt) const;
  bool Is_existAttackJudge() const { return Is_attackData(); }
  bool Is_throwAttackTiming(int animeCnt) const;
  // The move does posture damage.
  bool Is_attackData() const;
  // One step's posture damage, or the whole move's for animeIndex -1, doubled at the ropes and
  // doubled again in a corner; a submission hold takes no such bonus.
  int Get_postureDamage(bool ropeBonus, bool cornerBonus, int animeIndex) const;
  // Frames before the first hit.
  int Get_startAttackTime() const;
  int Get_attackJudgeDisMax() const;
  // How close an attacker must come.
  float Get_attackLen() const;
  int Get_hitStopCnt(int animeIndex) const;
  bool Is_have_charaOyAnimeParam() const;

  bool Is_action_stance() const { return Is(data_stance); }
  bool Is_action_move() const { return Is(data_move); }
  bool Is_action_guard() const { return Is(data_guard); }
  bool Is_action_middleDamage() const { return Is(data_middleDamage); }
  bool Is_action_assemble() const { return Is(data_assemble); }
  bool Is_action_holdDown() const { return Is(data_holdDown); }
  bool Is_action_down() const;
  bool Is_action_damage() const;
  bool Is_matchSeb() const { return Check(FLAG_MATCHSEB); }

  // The pose of a person at a frame count of the move. addGPos receives this frame's step of
  // the person's own ground position. chara may be none (portraits, the editor).
  DrawParam Set_drawParam(int charaIndex, int updateCnt, int updateCntAll, Vector3D& addGPos,
                          Ptr<game::Character2> chara, bool isFacingRight) const;
  // The same at a given step and in-step count.
  DrawParam Set_drawParam(int charaIndex, int updateCnt, int updateCntAll, int animeIndex,
                          int animeCnt, Vector3D& addGPos, Ptr<game::Character2> chara,
                          bool isFacingRight) const;
  int Get_sebId(int charaIndex) const;

  static void Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor, int attackType, int backW,
                                int backH);
  static void Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor, int attackType);
  void Draw_categoryIcon(Graphics& g, int ox, int oy, int anchor) const;
  static int Get_drawCategoryIconW() { return CATEGORYICON_W; }
  void Draw_categoryIcon_combo(Graphics& g, int ox, int oy, bool isAirCorner) const;
  static void Draw_categoryIcon_comboFromAttackType(Graphics& g, int ox, int oy, int attackType,
                                                    bool drawBack);
  // The frame of the combo category icon.
  int Get_categoryIconComboFrame(bool isAirCorner) const;

  // {parameter, level} of each weight that is not 0, highest level first. The list is shared
  // and changes on the next call.
  Vector<Array<int>> Get_calDamageRateList() const;
  int Get_damageFontImageId(bool isRopeBonus, bool isCornerBonus, bool isCritical) const;
  String Get_comboListName() const;
  int Get_matchManagerComboId(bool airCorner) const;

  // The move editor's resizing; nothing shrinks.
  void Set_animeNum(int num);
  void Set_charaNum(int num);
  void Proc_updateParamAry();
  static void Proc_updateParamAry2(int size1, int size2, Array<Array<int>>& table);

  String tag_;
  String name_;
  int spProcType_ = 0;
  int workSetDataId_ = 0;
  int attackType_ = 0;
  Array<int> common_animeTime_{Array<int>(0)};
  Array<int> common_animeTimeWait_{Array<int>(0)};
  // Per step and person.
  Array<Array<int>> chara_ox_anime_{Array<Array<int>>(0)};
  Array<Array<int>> chara_oy_anime_{Array<Array<int>>(0)};
  Array<Array<int>> chara_ox_fix_{Array<Array<int>>(0)};
  Array<Array<int>> chara_oy_fix_{Array<Array<int>>(0)};
  Array<Array<int>> chara_seb_{Array<Array<int>>(0)};
  Array<Array<int>> chara_sebF_{Array<Array<int>>(0)};
  Array<Array<int>> chara_direct_{Array<Array<int>>(0)};
  Array<Array<int>> chara_rotate_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveEasingX_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveEasingY_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveParabolaX_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveParabolaY_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveX_{Array<Array<int>>(0)};
  Array<Array<int>> chara_moveY_{Array<Array<int>>(0)};
  // Per step.
  Array<int> rotateAnime_{Array<int>(0)};
  Array<int> attack_judge_{Array<int>(0)};
  Array<int> attack_throwTiming_{Array<int>(0)};
  Array<int> attack_offLen_{Array<int>(0)};
  Array<int> attack_dis_{Array<int>(0)};
  Array<int> attack_postureDamage_{Array<int>(0)};
  Array<int> attack_hitStop_{Array<int>(0)};
  Array<int> effPos_{Array<int>(0)};
  // For a lying motion, the motion taken when hit with posture type 1, 2, 3; -1 the hit's own.
  Array<int> attack_postureActionDataId_{Array<int>(0)};
  int regist_damageDataId_ = -1;
  int regist_finishAnimeDataId_ = -1;
  int regist_finishAnimeDataId_damage_ = -1;
  int actionAfterglow_ = 0;
  Array<int> jumpAnimeIndex_{Array<int>(0)};
  int jumpAttackHeight_ = 0;
  int jumpAttackTime_ = 0;
  Array<int> loopRangeIndex_{Array<int>(0)};
  int baseDamage_ = 0;
  // Seven weights, one per wrestler parameter.
  Array<int> calDamageRateAry_{Array<int>(7)};
  int decreStamina_ = 0;
  int decreStamina_target_ = 0;
  int rank_ = 0;
  int icon_ = 0;
  Array<int> commentaryAnime_comment_dataId_{Array<int>(0)};
  int commentaryAnime_priority_ = 0;
  int commentaryAnime_rate_ = 0;
  int commentaryAnime_time_ = 0;
  Array<int> commentaryHit_comment_dataId_{Array<int>(0)};
  int commentaryHit_priority_ = 0;
  int commentaryHit_rate_ = 0;
  int commentaryHit_time_ = 0;
  int scaleEffStartIndex_ = -1;
  // Rows {attack type, level}, {move id, points} and {skill id, level} a wrestler must reach.
  Array<Array<int>> learn_attackTypeLv_{Array<Array<int>>(0)};
  Array<Array<int>> learn_actionLv_{Array<Array<int>>(0)};
  Array<Array<int>> learn_skillLv_{Array<Array<int>>(0)};
  // The branch of the move tree; it also decides a wrestler's start moves. -1 none.
  int xls_editRoot_ = -1;
  // Piece 0 names the move inside a combo, piece 1 (where present) when it ends one.
  Array<String> comboNameAry_{Array<String>(0)};
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Scratch marks of the callers that walk the table.
  int value1_ = 0;
  int value2_ = 0;

  static inline bool IS_DEBUGMODE_SLOW = false;
  static inline Vector<Array<int>> calDamageRateList;
  // Per attack type 1 to 4 (index 0 to 3) and learning branch, the moves in table order.
  static inline FixedArray<Array<Vector<Ptr<ActionData>>>, 4> actionRootList;

// clang-format off
#define QUILMAR_ACTION_ROWS(X) \
  X(0, move) X(1, assemble) X(2, punch) X(3, connerStay_down) X(4, backdrop) X(5, hit_small) \
  X(6, hit_middle) X(7, down_supine_headBack) X(8, ropeBound) X(9, elbowDrop) X(10, upCorner) \
  X(11, bodyPress_old) X(13, pose_frontCheer) X(14, down_prone_headBack) X(15, pose_backCheer) \
  X(16, down_supine_headFront) X(17, down_prone_headFront) X(18, down_supine_headBack_damage) \
  X(19, down_supine_headFront_damage) X(20, down_prone_headBack_damage) \
  X(21, down_prone_headFront_damage) X(22, headLock) X(23, guard) X(25, liftAndDrop) X(26, run) \
  X(27, stance) X(28, reverseChop) X(29, dropKick) X(30, frontKick) X(31, shrimpHardened) \
  X(32, toRope) X(33, bodySlam) X(34, connerStay_side) X(35, connerStay_up) X(36, lowKick) \
  X(37, holdDown) X(38, middleDamage) X(39, lariat) X(40, rollingSobat) X(41, useSomething) \
  X(42, spinning) X(43, poisonMist) X(44, bodyPress) X(45, suplex) X(46, ringSide_wait) \
  X(47, ringSide_hand) X(48, ringSide_cheer) X(49, ringSide_ringHand) X(50, ring_climb) \
  X(51, ring_down) X(52, ropeThroughOut_back) X(53, ropeThroughOut_front) \
  X(54, ropeThroughIn_back) X(55, ropeThroughIn_front) X(56, assembleLeave) \
  X(57, brainBuster_old) X(58, giangSwing) X(59, ddt) X(60, cobraTwist) X(61, repressed) \
  X(62, assembleLeaveOne) X(63, dragonScrew) X(64, frankensteiner) X(65, fatigue) \
  X(66, moonsault) X(67, highKick) X(68, middleKick) X(69, bringDown) X(70, headButt) \
  X(71, bodyBlow) X(72, medullaOblongata) X(73, armWhip) X(74, armbar) X(75, elbowSmash) \
  X(76, neckThrow) X(77, osotogari) X(78, powerBomb) X(79, plieDriver) \
  X(80, argentinianBackBreaker) X(81, camelClutch) X(82, sleeperHold) X(83, cheer) \
  X(84, cheerWin) X(85, knockDown) X(86, spinningToehold) X(87, handShake) X(88, practice_walk) \
  X(89, practice_run) X(90, practice_cheer) X(91, practice_drink) X(92, practice_sit) \
  X(93, practice_sitAndEat) X(94, practice_putOneHand) X(95, practice_putBothHand) \
  X(96, practice_cook) X(97, practice_sitAndDrink) X(98, practice_work) \
  X(99, practice_walkHave) X(100, victory) X(101, subWindow_frontCheer) X(102, provocation) \
  X(103, weaponAttack) X(104, pose) X(105, appeal) X(106, bite) X(107, FootStamp) \
  X(108, karateChop) X(109, mongolianChop) X(110, smallPackageHold) X(111, jumpingKneePads) \
  X(112, needleDrop) X(113, hipAttack) X(114, practice_sing) X(115, practice_cat) \
  X(116, practice_read) X(117, practice_game) X(118, practice_gameCorner) \
  X(119, practice_theaterRoom) X(120, knuckleParts) X(121, flyingMeyer) X(122, backThrow) \
  X(123, practice_benchPress) X(124, practice_massageChair) X(125, practice_washing) \
  X(126, practice_trampoline) X(127, practice_hanook) X(128, flyingKneelKick) \
  X(129, triangleTightening) X(130, pampering) X(131, practice_balanceBall) \
  X(132, practice_aeroBike) X(133, practice_sandBack) X(134, practice_pool) X(135, abiseKick) \
  X(136, ashiHishigi) X(137, tigersPrex) X(138, tornadoDDT) X(139, practice_jumpRope) \
  X(140, practice_pajama) X(141, practice_gymnasticsMat) X(142, practice_sumoRing) \
  X(143, hit_small_fistFight) X(144, westernLariat) X(145, steepAngleBackDrop) \
  X(146, brainBuster) X(147, rainSpecial) X(148, verticalDropBrainBuster) X(149, legFix) \
  X(150, practice_dumbbell) X(151, practice_legPress) X(152, practice_rodeo) \
  X(153, practice_pullUp) X(154, practice_batting) X(155, data_practice_sit) \
  X(156, data_practice_sit_cheer) X(157, data_practice_sit_voice) \
  X(158, data_practice_sit_applause) X(159, data_practice_sit_arm)
  // clang-format on

  // The named rows, bound by the key in column 4; none until the tables are bound.
#define QUILMAR_ACTION_ROW_FIELD(key, name) static inline Ptr<ActionData> data_##name;
  QUILMAR_ACTION_ROWS(QUILMAR_ACTION_ROW_FIELD)
#undef QUILMAR_ACTION_ROW_FIELD

 private:
  bool Is(const Ptr<ActionData>& row) const { return row && row.get() == this; }
  bool Is_cornerStay() const;
};

}  // namespace quilmar::data
