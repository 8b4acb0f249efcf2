/*
 * Chooses a comment for the association's chat in two weighted draws, first a topic and then a
 * comment within it. Candidates come from the shared table, filtered by topic, condition script
 * and, for tournament victories, the act info slot. That slot works as a switch: it is cleared
 * when a one-time comment is given out or when Proc_update_semester runs, each for the rows
 * flagged for it.
 */
#include "game/data/story/AssociationCommentData.h"

#include "Columns.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

using pivra::morla::util::StreamUtil;
using quilmar::game::GameUtil;

namespace quilmar::data {

AssociationCommentData::AssociationCommentData() = default;

AssociationCommentData::AssociationCommentData(const String& src) { Load(src); }

void AssociationCommentData::Load(const String& src) {
  namespace column = columns::association_comment;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::SPEAKER);
  type_ = cells.Int(column::KIND);
  typeIndex_ = cells.Int(column::INDEX);
  selectRate_ = cells.Int(column::WEIGHT);
  termsScript_ = cells.ReadScript(column::CONDITION);
  msg_ = cells.Text(column::MESSAGE);
  spProcType_ = cells.Int(column::BITS);
  flag_ = cells.Int(column::FLAG);
}

void AssociationCommentData::Init() { paramI_ = Array<int>(PARAMI_MAX); }

void AssociationCommentData::ChangeState(int nextState) {
  state_ = nextState;
  stateCnt_ = 0;
}

void AssociationCommentData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void AssociationCommentData::Deserialize(InputStream& is) {
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
  // Reads as many ints as the array already has, so its length must equal the one that Serialize
  // wrote.
  for (int& value : paramI_) value = StreamUtil::ReadInt(is);
}

void AssociationCommentData::Set_actInfo(int actInfo) { paramI_[PARAMI_ACTINFO] = actInfo; }

int AssociationCommentData::Get_actInfo() const { return paramI_[PARAMI_ACTINFO]; }

Vector<Ptr<AssociationCommentData>> AssociationCommentData::Get_associationCommenetData_type(
    int type) {
  Vector<Ptr<AssociationCommentData>> candidates;
  for (const auto& row : apdat().associationCommentData_) {
    if (row->type_ != type) continue;
    // A victory comment stays out until its act info has been set to something other than 0.
    if (type == ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY && row->Get_actInfo() == 0) continue;
    if (apdat().CheckTermScript(row->termsScript_)) candidates.AddElement(row);
  }
  return candidates;
}

Ptr<AssociationCommentData> AssociationCommentData::Get_associationCommentData() {
  const int typeCount = CH_ASSOCIATIONCOMMENT_TYPE.Length();
  Array<Vector<Ptr<AssociationCommentData>>> candidates(typeCount);
  Array<int> weights(typeCount);
  int sum = 0;
  for (int t = 0; t < typeCount; t++) {
    candidates[t] = Get_associationCommenetData_type(CH_ASSOCIATIONCOMMENT_TYPE[t]);
    for (int i = 0; i < candidates[t].Size(); i++) {
      // A topic weighs as much as its heaviest candidate, not their sum: weights 2, 5 and 5 count
      // as 5, so a topic gains nothing from having many comments.
      weights[t] = std::max(weights[t], candidates[t].ElementAt(i)->selectRate_);
    }
    sum += weights[t];
  }
  int r = GameUtil::Random(sum);
  int picked = 0;
  for (int t = 0; t < typeCount; t++) {
    // With weights 3, 0, 5 and r = 3, the first topic is passed and r falls to 0, the second isn't
    // above 0, and the third is picked. A topic of weight 0 can't be hit by an r of 0 or more.
    if (weights[t] > r) {
      picked = t;
      break;
    }
    r -= weights[t];
  }
  const auto list = candidates[picked];
  // Without a candidate there is no comment to give.
  if (list.IsEmpty()) return nullptr;
  int total = 0;
  for (int i = 0; i < list.Size(); i++) total += list.ElementAt(i)->selectRate_;
  r = GameUtil::Random(total);
  // The first candidate stands in when no weight exceeds r, for instance when they are all 0.
  Ptr<AssociationCommentData> comment = list.ElementAt(0);
  for (int i = 0; i < list.Size(); i++) {
    if (list.ElementAt(i)->selectRate_ > r) {
      comment = list.ElementAt(i);
      break;
    }
    r -= list.ElementAt(i)->selectRate_;
  }
  // Clearing the slot here keeps a one-time victory comment from being a candidate again until the
  // slot is set anew.
  if (comment->Check(FLAG_TERM_SEMESTER_ONEACT)) comment->Set_actInfo(0);
  return comment;
}

void AssociationCommentData::Proc_update_semester() {
  for (const auto& row : apdat().associationCommentData_) {
    if (row->Check(FLAG_TERM_SEMESTER)) row->Set_actInfo(0);
  }
}

}  // namespace quilmar::data
