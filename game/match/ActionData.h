/*
 * Stores one move as parallel arrays that share a step index, with a second index for the person
 * where poses differ between people. A frame count is turned into a step and an in-step count, and
 * Set_drawParam uses these to give a person's pose and, through addGPos, the ground step. The
 * row's own counts in paramI_ describe the size of its tables. Beside the rows stands shared
 * static state: the named-row pointers, the move tree, one result list and the slow-motion switch.
 * Setting() has to run before the Is_action_ questions mean anything, and Forget_namedRows()
 * belongs with letting a table go.
 */
#pragma once

#include "Enums.h"
#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"
#include "game/data/BaseData.h"

namespace quilmar::game {
// Characters are only passed as Ptr in the parameters below, so a declaration is enough here. A
// source file that looks inside the character has to include its full header.
class Character2;
}

namespace quilmar::data {

// A move of the move table: every wrestling move and every scripted motion of a person, as steps
// of a time, a wait and a pose per taking-part person, with what the match does at each step and
// what a wrestler needs to learn it. Row i has id i; rows live for the whole run.
class ActionData : public BaseData {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  // Is_matchSeb() hands this flag to Check(). The SPPROCTYPE_ bits further down go to IsSpProc()
  // instead, which reads spProcType_, so a constant of one set must not be given to the test of
  // the other.
  static constexpr int FLAG_MATCHSEB = enums::move_flag::MATCH_POSES;
  static constexpr int FLAG_NOTUSE = enums::move_flag::NOT_OFFERED;

  // Slots of paramI_, which is created with PARAMI_MAX entries. A new slot takes the next number
  // and PARAMI_MAX rises with it, otherwise the slot lies outside the array.
  static constexpr int PARAMI_CHARANUM = 0;
  static constexpr int PARAMI_ANIMENUM = 1;
  static constexpr int PARAMI_MAX = 2;

  static constexpr int ATTACKTYPE_NONE = enums::attack_type::NONE;
  static constexpr int ATTACKTYPE_BLOW = enums::attack_type::BLOW;
  static constexpr int ATTACKTYPE_THROW = enums::attack_type::THROW;
  static constexpr int ATTACKTYPE_SUBMISSION = enums::attack_type::SUBMISSION;
  static constexpr int ATTACKTYPE_AIR = enums::attack_type::AIR;
  // Length of the tables below that are indexed directly by attack type. It is a literal and not
  // derived from the enum, so a further attack type needs this number raised and an entry added to
  // each table. actionRootList has its own length of 4, because it leaves out the type 0.
  static constexpr int ATTACKTYPE_NUM = 5;
  // Source texts by attack type; translate them where they are shown.
  static constexpr FixedArray<const char*, ATTACKTYPE_NUM> ATTACKTYPE_NAME{"", "打撃", "投げ",
                                                                           "関節技", "空中技"};
  // Three colour components for each attack type, in the same order as ATTACKTYPE_NAME: row 1
  // {211, 129, 104} goes with the name at index 1. Row 0 belongs to the type without a name and
  // keeps the index equal to the type, with no subtraction needed.
  static constexpr FixedArray<FixedArray<int, 3>, ATTACKTYPE_NUM> ATTACKTYPE_BACK_COLOR2{
      FixedArray<int, 3>{0, 0, 0}, FixedArray<int, 3>{211, 129, 104},
      FixedArray<int, 3>{167, 112, 190}, FixedArray<int, 3>{139, 148, 75},
      FixedArray<int, 3>{106, 143, 195}};
  // After-match experience per use of each attack type.
  static constexpr FixedArray<float, ATTACKTYPE_NUM> ATTACKTYPE_MATCH_ADDEXPRATE{0.0f, 0.5f, 1.0f,
                                                                                 1.0f, 1.5f};

  // Bits of spProcType_, which a move can combine freely. They are taken from the enum so that the
  // table data and this class agree on the values; change them there and not here.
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
  // The first four ids follow the order of the attack types but start without NONE, so the numbers
  // are shifted: a blow is at index 1 in ATTACKTYPE_NAME and is 0 here. An attack type must be
  // converted before it is used as a combo id.
  static constexpr int COMBOID_THROW = 1;
  static constexpr int COMBOID_SUBMISSION = 2;
  static constexpr int COMBOID_AIR = 3;
  // The ids are not a dense range: 4 and 8 have no name in this list. Code that sizes a table by
  // combo id, or walks from 0 to 9, has to allow for these gaps.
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
    // Set_drawParam returns this struct by value, so a caller can adjust its copy without touching
    // the row. The fields start at 0, which gives a default one defined numbers. The ground
    // movement of the frame is not among them; it comes back through addGPos.
    int ax = 0;
    int ay = 0;
    int seb = 0;
    int sebF = 0;
    int direct = 0;
    int rotate = 0;
  };

  ActionData();
  // Marked explicit so that a String is not silently turned into a whole row where an ActionData
  // is expected.
  explicit ActionData(const String& src);
  void Load(const String& src);
  void Init();
  // Binds the named rows, then builds the move tree.
  static void Setting();
  // No row stays named: those of a table let go would point at nothing.
  static void Forget_namedRows();
  static void Set_actionRootList();
  void ChangeState(int nextState);
  // True when at least one of the given bits is set, not when all are.
  // IsSpProc(SPPROCTYPE_FISTFIGHT_PUNCH | SPPROCTYPE_FISTFIGHT_KICK) therefore accepts a move with
  // just the kick bit; to demand both, call it twice. With bits 0 the answer is false for every
  // move.
  bool IsSpProc(int bits) const { return (spProcType_ & bits) != 0; }

  // Gives the stored count and does not look at the length of any array. Whoever resizes the step
  // arrays has to bring this slot along, or loops bounded by it will miss steps or run past the
  // end.
  int Get_animeNum() const { return paramI_[PARAMI_ANIMENUM]; }
  int Get_charaNum() const { return paramI_[PARAMI_CHARANUM]; }
  // Frames of a step; 20 more while the editor slows moves down.
  int Get_common_animeTime(int animeIndex) const;
  int Get_sumAnimeTime() const;
  // The step at a frame count: the last step past the end, 0 for a move without steps.
  int Get_animeIndex(int animeCnt) const;
  int Get_animeIndex2_loop(int animeCnt) const;
  int Get_animeCnt_fromAnimeIndex(int animeIndex) const;

  // Parameters called animeCnt are frame counts within the move, while animeIndex is a step
  // number. Both are plain int, so the compiler does not notice a swap. With steps of 10 and 20
  // frames and no waits, frame count 12 lies in step 1, counted from 0.
  bool Is_existAttackJudge(int animeCnt) const;
  // Without a frame count the question is about the whole move, and it is answered by
  // Is_attackData(), that is by posture damage and not by looking through attack_judge_.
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

  // This and the next five ask whether the row is the very one bound to that role, not whether the
  // motion resembles it. Each role field holds one pointer, so at most one row of the table can
  // answer yes to each question.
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
  // The static forms are given the attack type and so work where no row is at hand, for instance
  // in a legend of the types. This form has no such parameter and depends on the row it is called
  // on.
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
  // Static, with the table passed by reference, so one routine can serve any of the step-by-person
  // tables and can put a larger table into the caller's field.
  static void Proc_updateParamAry2(int size1, int size2, Array<Array<int>>& table);

  String tag_;
  String name_;
  // A combination of SPPROCTYPE_ bits; read it through IsSpProc() instead of comparing it with a
  // single constant, since a comparison fails as soon as a second bit is set.
  int spProcType_ = 0;
  int workSetDataId_ = 0;
  // One of the ATTACKTYPE_ values and the index into the tables by attack type, so it has to stay
  // within 0 to 4. In the move tree the index is one lower: a move of type 3 is found under
  // actionRootList[2], and type 0 has no place there.
  int attackType_ = 0;
  // Entry i belongs to step i, together with entry i of common_animeTimeWait_. The array starts
  // with length 0, so a row that has not been loaded has no steps to walk. For playback take the
  // time from Get_common_animeTime(), which also takes the slow mode into account.
  Array<int> common_animeTime_{Array<int>(0)};
  Array<int> common_animeTimeWait_{Array<int>(0)};
  // Per step and person.
  Array<Array<int>> chara_ox_anime_{Array<Array<int>>(0)};
  // The outer index is the step and the inner one the person: a move of 3 steps for 2 people has 3
  // rows of 2 values, and the last pose is at [2][1]. The tables of this group share that shape,
  // so adding a step or a person means growing them all together.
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
  // Entry i of these arrays describes step i for the move as a whole, with no person index. A step
  // inserted in the middle has to shift them along with the times and the pose tables, or hits
  // move to the wrong step. attack_postureActionDataId_ further down shares the prefix but goes by
  // posture type, not by step.
  Array<int> attack_judge_{Array<int>(0)};
  Array<int> attack_throwTiming_{Array<int>(0)};
  Array<int> attack_offLen_{Array<int>(0)};
  Array<int> attack_dis_{Array<int>(0)};
  // The raw value before any bonus. Following the rule at Get_postureDamage, a step worth 10 gives
  // 20 at the ropes and 40 when both bonuses apply, while in a submission hold it remains 10.
  Array<int> attack_postureDamage_{Array<int>(0)};
  Array<int> attack_hitStop_{Array<int>(0)};
  Array<int> effPos_{Array<int>(0)};
  // For a lying motion, the motion taken when hit with posture type 1, 2, 3; -1 the hit's own.
  Array<int> attack_postureActionDataId_{Array<int>(0)};
  // Row ids start at 0, so 0 is a real move and -1 has to stand for none. Compare with -1 before
  // using such an id as an index; a test for zero would drop the first row and let -1 through.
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
  // Starts at -1 because 0 would already be a valid index.
  int scaleEffStartIndex_ = -1;
  // Rows {attack type, level}, {move id, points} and {skill id, level} a wrestler must reach.
  Array<Array<int>> learn_attackTypeLv_{Array<Array<int>>(0)};
  // Each inner array is a pair. A row {12, 30} here asks for 30 points in the move with id 12,
  // whereas the same numbers in learn_skillLv_ would mean level 30 in skill 12. The tables start
  // empty, which holds no requirement.
  Array<Array<int>> learn_actionLv_{Array<Array<int>>(0)};
  Array<Array<int>> learn_skillLv_{Array<Array<int>>(0)};
  // The branch of the move tree; it also decides a wrestler's start moves. -1 none.
  int xls_editRoot_ = -1;
  // Piece 0 names the move inside a combo, piece 1 (where present) when it ends one.
  Array<String> comboNameAry_{Array<String>(0)};
  // Holds the number of people in slot 0 and the number of steps in slot 1, read through
  // Get_charaNum() and Get_animeNum(). Note that this order is the reverse of the pose tables,
  // where the step comes first.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // Scratch marks of the callers that walk the table.
  int value1_ = 0;
  // The mark sits on the shared row and stays there after a walk has ended. A caller has to write
  // it on each row before reading it, and must not expect it to survive another caller's walk.
  int value2_ = 0;

  // One switch for the whole table, not a setting of a single row. While it is true, a step of 8
  // frames is reported as 28 by Get_common_animeTime(); code that reads common_animeTime_ directly
  // does not see the extra 20.
  static inline bool IS_DEBUGMODE_SLOW = false;
  // The one list behind Get_calDamageRateList(), shared by all rows. Asking a second row changes
  // the list a caller still holds from the first, so to compare two moves copy the entries of the
  // first before the second call.
  static inline Vector<Array<int>> calDamageRateList;
  // Per attack type 1 to 4 (index 0 to 3) and learning branch, the moves in table order.
  static inline FixedArray<Array<Vector<Ptr<ActionData>>>, 4> actionRootList;

// clang-format off
#define QUILMAR_ACTION_ROWS(X) \
  X(::quilmar::enums::move_role::MOVE, move) X(::quilmar::enums::move_role::ASSEMBLE, assemble) \
  X(::quilmar::enums::move_role::PUNCH, punch) \
  X(::quilmar::enums::move_role::CONNERSTAY_DOWN, connerStay_down) \
  X(::quilmar::enums::move_role::BACKDROP, backdrop) \
  X(::quilmar::enums::move_role::HIT_SMALL, hit_small) \
  X(::quilmar::enums::move_role::HIT_MIDDLE, hit_middle) \
  X(::quilmar::enums::move_role::DOWN_SUPINE_HEADBACK, down_supine_headBack) \
  X(::quilmar::enums::move_role::ROPEBOUND, ropeBound) \
  X(::quilmar::enums::move_role::ELBOWDROP, elbowDrop) \
  X(::quilmar::enums::move_role::UPCORNER, upCorner) \
  X(::quilmar::enums::move_role::BODYPRESS_OLD, bodyPress_old) \
  X(::quilmar::enums::move_role::POSE_FRONTCHEER, pose_frontCheer) \
  X(::quilmar::enums::move_role::DOWN_PRONE_HEADBACK, down_prone_headBack) \
  X(::quilmar::enums::move_role::POSE_BACKCHEER, pose_backCheer) \
  X(::quilmar::enums::move_role::DOWN_SUPINE_HEADFRONT, down_supine_headFront) \
  X(::quilmar::enums::move_role::DOWN_PRONE_HEADFRONT, down_prone_headFront) \
  X(::quilmar::enums::move_role::DOWN_SUPINE_HEADBACK_DAMAGE, down_supine_headBack_damage) \
  X(::quilmar::enums::move_role::DOWN_SUPINE_HEADFRONT_DAMAGE, down_supine_headFront_damage) \
  X(::quilmar::enums::move_role::DOWN_PRONE_HEADBACK_DAMAGE, down_prone_headBack_damage) \
  X(::quilmar::enums::move_role::DOWN_PRONE_HEADFRONT_DAMAGE, down_prone_headFront_damage) \
  X(::quilmar::enums::move_role::HEADLOCK, headLock) X(::quilmar::enums::move_role::GUARD, guard) \
  X(::quilmar::enums::move_role::LIFTANDDROP, liftAndDrop) \
  X(::quilmar::enums::move_role::RUN, run) X(::quilmar::enums::move_role::STANCE, stance) \
  X(::quilmar::enums::move_role::REVERSECHOP, reverseChop) \
  X(::quilmar::enums::move_role::DROPKICK, dropKick) \
  X(::quilmar::enums::move_role::FRONTKICK, frontKick) \
  X(::quilmar::enums::move_role::SHRIMPHARDENED, shrimpHardened) \
  X(::quilmar::enums::move_role::TOROPE, toRope) \
  X(::quilmar::enums::move_role::BODYSLAM, bodySlam) \
  X(::quilmar::enums::move_role::CONNERSTAY_SIDE, connerStay_side) \
  X(::quilmar::enums::move_role::CONNERSTAY_UP, connerStay_up) \
  X(::quilmar::enums::move_role::LOWKICK, lowKick) \
  X(::quilmar::enums::move_role::HOLDDOWN, holdDown) \
  X(::quilmar::enums::move_role::MIDDLEDAMAGE, middleDamage) \
  X(::quilmar::enums::move_role::LARIAT, lariat) \
  X(::quilmar::enums::move_role::ROLLINGSOBAT, rollingSobat) \
  X(::quilmar::enums::move_role::USESOMETHING, useSomething) \
  X(::quilmar::enums::move_role::SPINNING, spinning) \
  X(::quilmar::enums::move_role::POISONMIST, poisonMist) \
  X(::quilmar::enums::move_role::BODYPRESS, bodyPress) \
  X(::quilmar::enums::move_role::SUPLEX, suplex) \
  X(::quilmar::enums::move_role::RINGSIDE_WAIT, ringSide_wait) \
  X(::quilmar::enums::move_role::RINGSIDE_HAND, ringSide_hand) \
  X(::quilmar::enums::move_role::RINGSIDE_CHEER, ringSide_cheer) \
  X(::quilmar::enums::move_role::RINGSIDE_RINGHAND, ringSide_ringHand) \
  X(::quilmar::enums::move_role::RING_CLIMB, ring_climb) \
  X(::quilmar::enums::move_role::RING_DOWN, ring_down) \
  X(::quilmar::enums::move_role::ROPETHROUGHOUT_BACK, ropeThroughOut_back) \
  X(::quilmar::enums::move_role::ROPETHROUGHOUT_FRONT, ropeThroughOut_front) \
  X(::quilmar::enums::move_role::ROPETHROUGHIN_BACK, ropeThroughIn_back) \
  X(::quilmar::enums::move_role::ROPETHROUGHIN_FRONT, ropeThroughIn_front) \
  X(::quilmar::enums::move_role::ASSEMBLELEAVE, assembleLeave) \
  X(::quilmar::enums::move_role::BRAINBUSTER_OLD, brainBuster_old) \
  X(::quilmar::enums::move_role::GIANGSWING, giangSwing) X(::quilmar::enums::move_role::DDT, ddt) \
  X(::quilmar::enums::move_role::COBRATWIST, cobraTwist) \
  X(::quilmar::enums::move_role::REPRESSED, repressed) \
  X(::quilmar::enums::move_role::ASSEMBLELEAVEONE, assembleLeaveOne) \
  X(::quilmar::enums::move_role::DRAGONSCREW, dragonScrew) \
  X(::quilmar::enums::move_role::FRANKENSTEINER, frankensteiner) \
  X(::quilmar::enums::move_role::FATIGUE, fatigue) \
  X(::quilmar::enums::move_role::MOONSAULT, moonsault) \
  X(::quilmar::enums::move_role::HIGHKICK, highKick) \
  X(::quilmar::enums::move_role::MIDDLEKICK, middleKick) \
  X(::quilmar::enums::move_role::BRINGDOWN, bringDown) \
  X(::quilmar::enums::move_role::HEADBUTT, headButt) \
  X(::quilmar::enums::move_role::BODYBLOW, bodyBlow) \
  X(::quilmar::enums::move_role::MEDULLAOBLONGATA, medullaOblongata) \
  X(::quilmar::enums::move_role::ARMWHIP, armWhip) X(::quilmar::enums::move_role::ARMBAR, armbar) \
  X(::quilmar::enums::move_role::ELBOWSMASH, elbowSmash) \
  X(::quilmar::enums::move_role::NECKTHROW, neckThrow) \
  X(::quilmar::enums::move_role::OSOTOGARI, osotogari) \
  X(::quilmar::enums::move_role::POWERBOMB, powerBomb) \
  X(::quilmar::enums::move_role::PLIEDRIVER, plieDriver) \
  X(::quilmar::enums::move_role::ARGENTINIANBACKBREAKER, argentinianBackBreaker) \
  X(::quilmar::enums::move_role::CAMELCLUTCH, camelClutch) \
  X(::quilmar::enums::move_role::SLEEPERHOLD, sleeperHold) \
  X(::quilmar::enums::move_role::CHEER, cheer) X(::quilmar::enums::move_role::CHEERWIN, cheerWin) \
  X(::quilmar::enums::move_role::KNOCKDOWN, knockDown) \
  X(::quilmar::enums::move_role::SPINNINGTOEHOLD, spinningToehold) \
  X(::quilmar::enums::move_role::HANDSHAKE, handShake) \
  X(::quilmar::enums::move_role::PRACTICE_WALK, practice_walk) \
  X(::quilmar::enums::move_role::PRACTICE_RUN, practice_run) \
  X(::quilmar::enums::move_role::PRACTICE_CHEER, practice_cheer) \
  X(::quilmar::enums::move_role::PRACTICE_DRINK, practice_drink) \
  X(::quilmar::enums::move_role::PRACTICE_SIT, practice_sit) \
  X(::quilmar::enums::move_role::PRACTICE_SITANDEAT, practice_sitAndEat) \
  X(::quilmar::enums::move_role::PRACTICE_PUTONEHAND, practice_putOneHand) \
  X(::quilmar::enums::move_role::PRACTICE_PUTBOTHHAND, practice_putBothHand) \
  X(::quilmar::enums::move_role::PRACTICE_COOK, practice_cook) \
  X(::quilmar::enums::move_role::PRACTICE_SITANDDRINK, practice_sitAndDrink) \
  X(::quilmar::enums::move_role::PRACTICE_WORK, practice_work) \
  X(::quilmar::enums::move_role::PRACTICE_WALKHAVE, practice_walkHave) \
  X(::quilmar::enums::move_role::VICTORY, victory) \
  X(::quilmar::enums::move_role::SUBWINDOW_FRONTCHEER, subWindow_frontCheer) \
  X(::quilmar::enums::move_role::PROVOCATION, provocation) \
  X(::quilmar::enums::move_role::WEAPONATTACK, weaponAttack) \
  X(::quilmar::enums::move_role::POSE, pose) X(::quilmar::enums::move_role::APPEAL, appeal) \
  X(::quilmar::enums::move_role::BITE, bite) X(::quilmar::enums::move_role::FOOTSTAMP, FootStamp) \
  X(::quilmar::enums::move_role::KARATECHOP, karateChop) \
  X(::quilmar::enums::move_role::MONGOLIANCHOP, mongolianChop) \
  X(::quilmar::enums::move_role::SMALLPACKAGEHOLD, smallPackageHold) \
  X(::quilmar::enums::move_role::JUMPINGKNEEPADS, jumpingKneePads) \
  X(::quilmar::enums::move_role::NEEDLEDROP, needleDrop) \
  X(::quilmar::enums::move_role::HIPATTACK, hipAttack) \
  X(::quilmar::enums::move_role::PRACTICE_SING, practice_sing) \
  X(::quilmar::enums::move_role::PRACTICE_CAT, practice_cat) \
  X(::quilmar::enums::move_role::PRACTICE_READ, practice_read) \
  X(::quilmar::enums::move_role::PRACTICE_GAME, practice_game) \
  X(::quilmar::enums::move_role::PRACTICE_GAMECORNER, practice_gameCorner) \
  X(::quilmar::enums::move_role::PRACTICE_THEATERROOM, practice_theaterRoom) \
  X(::quilmar::enums::move_role::KNUCKLEPARTS, knuckleParts) \
  X(::quilmar::enums::move_role::FLYINGMEYER, flyingMeyer) \
  X(::quilmar::enums::move_role::BACKTHROW, backThrow) \
  X(::quilmar::enums::move_role::PRACTICE_BENCHPRESS, practice_benchPress) \
  X(::quilmar::enums::move_role::PRACTICE_MASSAGECHAIR, practice_massageChair) \
  X(::quilmar::enums::move_role::PRACTICE_WASHING, practice_washing) \
  X(::quilmar::enums::move_role::PRACTICE_TRAMPOLINE, practice_trampoline) \
  X(::quilmar::enums::move_role::PRACTICE_HANOOK, practice_hanook) \
  X(::quilmar::enums::move_role::FLYINGKNEELKICK, flyingKneelKick) \
  X(::quilmar::enums::move_role::TRIANGLETIGHTENING, triangleTightening) \
  X(::quilmar::enums::move_role::PAMPERING, pampering) \
  X(::quilmar::enums::move_role::PRACTICE_BALANCEBALL, practice_balanceBall) \
  X(::quilmar::enums::move_role::PRACTICE_AEROBIKE, practice_aeroBike) \
  X(::quilmar::enums::move_role::PRACTICE_SANDBACK, practice_sandBack) \
  X(::quilmar::enums::move_role::PRACTICE_POOL, practice_pool) \
  X(::quilmar::enums::move_role::ABISEKICK, abiseKick) \
  X(::quilmar::enums::move_role::ASHIHISHIGI, ashiHishigi) \
  X(::quilmar::enums::move_role::TIGERSPREX, tigersPrex) \
  X(::quilmar::enums::move_role::TORNADODDT, tornadoDDT) \
  X(::quilmar::enums::move_role::PRACTICE_JUMPROPE, practice_jumpRope) \
  X(::quilmar::enums::move_role::PRACTICE_PAJAMA, practice_pajama) \
  X(::quilmar::enums::move_role::PRACTICE_GYMNASTICSMAT, practice_gymnasticsMat) \
  X(::quilmar::enums::move_role::PRACTICE_SUMORING, practice_sumoRing) \
  X(::quilmar::enums::move_role::HIT_SMALL_FISTFIGHT, hit_small_fistFight) \
  X(::quilmar::enums::move_role::WESTERNLARIAT, westernLariat) \
  X(::quilmar::enums::move_role::STEEPANGLEBACKDROP, steepAngleBackDrop) \
  X(::quilmar::enums::move_role::BRAINBUSTER, brainBuster) \
  X(::quilmar::enums::move_role::RAINSPECIAL, rainSpecial) \
  X(::quilmar::enums::move_role::VERTICALDROPBRAINBUSTER, verticalDropBrainBuster) \
  X(::quilmar::enums::move_role::LEGFIX, legFix) \
  X(::quilmar::enums::move_role::PRACTICE_DUMBBELL, practice_dumbbell) \
  X(::quilmar::enums::move_role::PRACTICE_LEGPRESS, practice_legPress) \
  X(::quilmar::enums::move_role::PRACTICE_RODEO, practice_rodeo) \
  X(::quilmar::enums::move_role::PRACTICE_PULLUP, practice_pullUp) \
  X(::quilmar::enums::move_role::PRACTICE_BATTING, practice_batting) \
  X(::quilmar::enums::move_role::DATA_PRACTICE_SIT, data_practice_sit) \
  X(::quilmar::enums::move_role::DATA_PRACTICE_SIT_CHEER, data_practice_sit_cheer) \
  X(::quilmar::enums::move_role::DATA_PRACTICE_SIT_VOICE, data_practice_sit_voice) \
  X(::quilmar::enums::move_role::DATA_PRACTICE_SIT_APPLAUSE, data_practice_sit_applause) \
  X(::quilmar::enums::move_role::DATA_PRACTICE_SIT_ARM, data_practice_sit_arm) \
  X(::quilmar::enums::move_role::PRACTICE_STANCE, practice_stance)
  // clang-format on

  // The named rows, bound by the role their row gives; none until the tables are bound.
#define QUILMAR_ACTION_ROW_FIELD(key, name) static inline Ptr<ActionData> data_##name;
  // Expands to one pointer per entry of the list, so the STANCE entry becomes data_stance. The
  // role key is not used in this expansion; the list macro stays defined after the class, so other
  // code can expand it again with both parts. Entries whose name already begins with data_ get the
  // prefix twice: data_practice_sit becomes data_data_practice_sit, which keeps it apart from
  // data_practice_sit, the field of the practice_sit entry. Static inline gives the program one
  // shared copy of each pointer, however many sources include this header.
  QUILMAR_ACTION_ROWS(QUILMAR_ACTION_ROW_FIELD)
#undef QUILMAR_ACTION_ROW_FIELD

 private:
  // Compares addresses, so a copy of a row with equal contents is not that row. A role that is
  // unbound or has been forgotten is an empty pointer and gives false, which makes the Is_action_
  // questions answer no before Setting() instead of failing.
  bool Is(const Ptr<ActionData>& row) const { return row && row.get() == this; }
  bool Is_cornerStay() const;
};

}  // namespace quilmar::data
