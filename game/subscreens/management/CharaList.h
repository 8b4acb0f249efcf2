#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::game {
class Tenant;
}

namespace quilmar::form {

// The wrestler list: what choosing a wrestler does is its purpose, one of
// PROCTYPE_CHARALIST_*.
struct CharaList {
  // The wrestler list's purposes.
  static constexpr int PROCTYPE_CHARALIST_MATCHENTRY_MYTEAM = 0, PROCTYPE_CHARALIST_USEITEM = 1,
                       PROCTYPE_CHARALIST_MYROOM = 2, PROCTYPE_CHARALIST_INFOMENU = 3,
                       PROCTYPE_CHARALIST_TRAINING = 4, PROCTYPE_CHARALIST_EDIT = 5,
                       PROCTYPE_CHARALIST_EDIT_EQUIP = 6, PROCTYPE_CHARALIST_EDIT_TACTICS = 7,
                       PROCTYPE_CHARALIST_EDIT_COMBO = 8, PROCTYPE_CHARALIST_TYPELIST = 9,
                       PROCTYPE_CHARALIST_PRACTICEPOLICY = 10, PROCTYPE_CHARALIST_CONTINUEDATA = 11;
  // A purpose that needs nothing more (item use, information, types, policies, editing, the
  // carry-over).
  static Ref<SubForm> Open(int procType);
  // The wrestler for place `slot` of the line-up of a match of `format`.
  static Ref<SubForm> OpenMatchEntry(int slot, int format);
  // The wrestler for training slot `slot`.
  static Ref<SubForm> OpenTraining(int slot);
  // The wrestler who moves into `room`.
  static Ref<SubForm> OpenMyRoom(const Ref<game::Tenant>& room);
  // Appends the wrestlers who may be carried into the next game.
  static void Set_charaList_continueDataList(Vector<Ptr<data::CharacterData>>& list);
  // The practice policies open now; a room given to a wrestler, its former occupant leaving it.
  static int Get_practicePolicyNum();
  // The figures page: each column is a rank letter and its value, side by side. The value is
  // drawn in the wide figures while every value of the list has at most three, else in the small
  // ones. The wide figures stand a column closer than their cells: a cell's last column is its
  // plate's plain ink, which the next figure's outline covers, so the number keeps one strip and
  // five pairs of three figures leave room between them. The small figures stand against their
  // letter, whose own right side keeps them apart; the wide ones a pixel from it. The pairs, as
  // wide as the list's widest value makes them, stand evenly between the face and the row's end,
  // the first as far from the face as the others are from one another, and never nearer one
  // another than RANK_COLUMN_GAP; where the widest pairs leave no more room, the first keeps
  // RANK_FIRST_GAP from the face.
  static constexpr int RANK_LETTER_W = 5, RANK_FACE_RIGHT = 51, RANK_ROW_RIGHT = 215,
                       RANK_COLUMNS = 5, RANK_COLUMN_GAP = 3, RANK_FIRST_GAP = 2;
  static constexpr int FIGURESET_WIDE = 3, FIGURESET_SMALL = 17;
  static int RankFigureSet(int64_t largest);
  // The step from one figure to the next, and the width that `figures` of them take drawn so.
  static int RankFigureWidth(int figureSet);
  static int RankFiguresWidth(int figures, int figureSet);
  // The padding the figures are drawn with, which makes that step.
  static int RankFigurePadding(int figureSet);
  static int RankFigureGap(int figureSet);
  // Where the column's widest pair starts, where its value starts, and the middle of the pair,
  // for a list whose largest value is `largest`.
  static int RankColumnLeft(int column, int64_t largest);
  static int RankFiguresLeft(int column, int64_t largest);
  static int RankColumnCentre(int column, int64_t largest);
  // Where the pair of `value` starts: a value of fewer figures than the widest stands, with its
  // letter, at the right of the column's room, as figures in a table do, so that a short first
  // value leaves its letter room from the face.
  static int RankPairLeft(int column, int64_t value, int64_t largest);
  static void Give_myRoom(const Ref<game::Tenant>& room, const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
