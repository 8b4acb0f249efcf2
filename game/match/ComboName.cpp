// The title of a combination of moves: the title row that scores best for the combination's
// moves, and, for the titles that take them, the names of its attack moves.
#include <vector>

#include "framework/language/Language.h"
#include "game/data/story/FukidashiData.h"
#include "game/match/ActionData.h"
#include "game/match/ComboStrData.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using main::AppData;

namespace {

struct Candidate {
  Ptr<ComboStrData> row;
  Ptr<ActionData> move;
  int value = 0;
  int eva = 0;
};

int Score(const Ptr<ComboStrData>& row, int v, int offset) {
  if (!row || !row->score_ || row->score_.Length() == 0) return 0;
  const int base = row->score_[0];
  const int step = row->score_.Length() > 1 ? row->score_[1] : 0;
  return base + step * (v - offset);
}

Ptr<ActionData> Move(int id) {
  const auto& rows = AppData::GetInstance()->actionData_;
  return rows && id >= 0 && id < rows.Length() ? Ptr<ActionData>(rows[id]) : nullptr;
}

String TitleText(const Ptr<ComboStrData>& row) {
  if (!row || !row->comment_dataId_ || row->comment_dataId_.Length() == 0) return "";
  const int id = row->comment_dataId_[GameUtil::Random(row->comment_dataId_.Length())];
  const auto& texts = AppData::GetInstance()->fukidashiAllData_;
  return texts && id >= 0 && id < texts.Length() && texts[id] ? texts[id]->name_ : String("");
}

// The name pieces of a move for a title: piece 0 inside, piece 1 at the end when there is one.
String Piece(const ActionData& move, bool last) {
  Array<String> pieces = move.comboNameAry_;
  if (!pieces || pieces.Length() == 0) return move.name_;
  if (last && pieces.Length() >= 2) return pieces[1];
  return pieces[0];
}

Ptr<ComboStrData> ByType(int t, const Ptr<ComboStrData>& blow, const Ptr<ComboStrData>& thrw,
                         const Ptr<ComboStrData>& sub, const Ptr<ComboStrData>& air) {
  return t == 1 ? blow : t == 2 ? thrw : t == 3 ? sub : air;
}

// What a title is chosen by: the moves of each attack type, the attacks, the runs to the ropes,
// the attacks out of a corner, the move from the top rope, and each type's longest run of three
// or more in a row.
struct ComboCounts {
  FixedArray<int, 5> num{};
  int attacks = 0;
  int ropes = 0;
  int corners = 0;
  Ptr<ActionData> topRope;
  std::vector<FixedArray<int, 2>> runs;
};

// Counts the combination's steps; each move's value1_ becomes the times it is used.
ComboCounts CountCombo(const Vector<Array<int>>& comboDataList) {
  AppData& hub = *AppData::GetInstance();
  if (hub.actionData_) {
    for (const auto& row : hub.actionData_) {
      if (row) row->value1_ = 0;
    }
  }
  ComboCounts counts;
  bool corner = false;
  int d = -1, j = 0;
  for (const auto& step : comboDataList) {
    const auto m = step ? Move(step[0]) : nullptr;
    if (!m) continue;
    const int t = std::clamp(m->attackType_, 0, 4);
    counts.num[t]++;
    m->value1_++;
    if (step.Length() > 1 && step[1] == 1) counts.topRope = m;
    if (m == ActionData::data_ropeBound || m == ActionData::data_toRope) counts.ropes++;
    if (!corner) {
      corner = m == ActionData::data_connerStay_side || m == ActionData::data_connerStay_up ||
               m == ActionData::data_connerStay_down;
    } else if (t == ActionData::ATTACKTYPE_THROW || t == ActionData::ATTACKTYPE_SUBMISSION) {
      counts.corners++;
      corner = false;
    } else if (t == ActionData::ATTACKTYPE_BLOW) {
      counts.corners++;
    }
    if (t != 0) counts.attacks++;
    if (t == d) {
      j++;
      if (j >= 3 && d >= 1 && d <= 4) {
        bool found = false;
        for (auto& run : counts.runs) {
          if (run[0] == d) {
            run[1] = j;
            found = true;
          }
        }
        if (!found) counts.runs.push_back({d, j});
      }
    } else {
      d = t;
      j = 1;
    }
  }
  return counts;
}

// The attack moves of the combination, in order.
Vector<Ptr<ActionData>> AttackMoves(const Vector<Array<int>>& comboDataList) {
  Vector<Ptr<ActionData>> attacks;
  for (const auto& step : comboDataList) {
    const auto m = step ? Move(step[0]) : nullptr;
    if (m && m->attackType_ != ActionData::ATTACKTYPE_NONE) attacks.Add(m);
  }
  return attacks;
}

// Every title that the counts earn, with its score; the even title comes first.
std::vector<Candidate> TitleCandidates(const ComboCounts& counts) {
  using C = ComboStrData;
  AppData& hub = *AppData::GetInstance();
  const FixedArray<int, 5>& num = counts.num;
  FixedArray<int, 5> rate{};
  for (int k = 0; k < 5; k++) rate[k] = Div(num[k] * 100, counts.attacks);
  std::vector<Candidate> list;
  list.push_back({C::data_evenly, nullptr, 0, Score(C::data_evenly, 0, 0)});
  if (counts.ropes >= 2) {
    list.push_back({C::data_rope, nullptr, 0, Score(C::data_rope, counts.ropes, 2)});
  }
  Ptr<ActionData> best, air;
  if (hub.actionData_) {
    for (const auto& row : hub.actionData_) {
      if (!row || row->value1_ <= 0) continue;
      if (row->Is_attackData() && (!best || row->value1_ >= best->value1_)) best = row;
      if (row->attackType_ == ActionData::ATTACKTYPE_AIR && (!air || row->value1_ > air->value1_)) {
        air = row;
      }
    }
  }
  Ptr<ActionData> one = best && best->value1_ >= 2 ? best : air;
  if (one) {
    const auto row = ByType(one->attackType_, C::data_indi_blow, C::data_indi_throw,
                            C::data_indi_submission, C::data_indi_air);
    list.push_back({row, one, one->value1_, Score(row, one->value1_, 2)});
  }
  for (int k = 1; k <= 4; k++) {
    if (rate[k] <= 50) continue;
    const auto row =
        ByType(k, C::data_type_blow, C::data_type_throw, C::data_type_submission, C::data_type_air);
    list.push_back({row, nullptr, num[k], Score(row, num[k], 2)});
  }
  for (const auto& run : counts.runs) {
    const auto row = ByType(run[0], C::data_typeContinue_blow, C::data_typeContinue_throw,
                            C::data_typeContinue_submission, C::data_typeContinue_air);
    list.push_back({row, nullptr, run[1], Score(row, run[1], 3)});
  }
  std::vector<int> half;
  for (int k = 1; k <= 4; k++) {
    if (rate[k] >= 50) half.push_back(k);
  }
  if (half.size() == 2) {
    const int a = half[0], b = half[1];
    const Ptr<C> row = a == 1 ? (b == 2   ? C::data_typeC_blow_throw
                                 : b == 3 ? C::data_typeC_blow_submission
                                          : C::data_typeC_blow_air)
                       : a == 2
                           ? (b == 3 ? C::data_typeC_throw_submission : C::data_typeC_throw_air)
                           : C::data_typeC_submission_air;
    list.push_back({row, nullptr, 0, Score(row, 0, 0)});
  }
  if (counts.corners >= 2) {
    list.push_back(
        {C::data_corner1, nullptr, counts.corners, Score(C::data_corner1, counts.corners, 3)});
  }
  if (counts.topRope) {
    list.push_back({C::data_corner2, counts.topRope, 0, Score(C::data_corner2, 0, 0)});
  }
  return list;
}

// The highest score; the even title among the best, else the one added last.
const Candidate& BestTitle(const std::vector<Candidate>& list) {
  int bestEva = list[0].eva;
  for (const auto& cand : list) bestEva = std::max(bestEva, cand.eva);
  const Candidate* winner = nullptr;
  for (const auto& cand : list) {
    if (cand.eva == bestEva) winner = &cand;
  }
  if (list[0].eva == bestEva) winner = &list[0];
  return *winner;
}

// The title's text, filled with its move or its count where it asks for one.
String TitleName(const Candidate& winner) {
  using C = ComboStrData;
  const Ptr<C> r = winner.row;
  const String text = TitleText(r);
  if (r && winner.move && r->IsSpProc(C::SPPROCTYPE_SET_ACTIONDATA)) {
    return form::MyFormBase::LT(text, winner.move->name_);
  }
  if (r && r->IsSpProc(C::SPPROCTYPE_SET_COMBONUM)) {
    return form::MyFormBase::LT(text, String::Of(winner.value));
  }
  return form::MyFormBase::LT(text);
}

// A name made of the last attacks' own name pieces, and its icon by the last attack.
void NameByMoves(const Vector<Ptr<ActionData>>& attacks, const Ptr<ActionData>& topRope,
                 String& comboName, int& comboIconIndex) {
  using C = ComboStrData;
  const auto last = attacks.LastElement();
  const int l = last->attackType_;
  const bool weapon = last == ActionData::data_weaponAttack || last == ActionData::data_poisonMist;
  const int draw = GameUtil::Random(100);
  const bool temp = draw < (l == 2 || l == 4 ? 50 : 80);
  const Ptr<C> templ =
      temp ? C::data_useName_temp
           : ByType(std::clamp(l, 1, 4), C::data_useName_blow, C::data_useName_throw,
                    C::data_useName_submission, C::data_useName_air);
  String pieces;
  if (attacks.Size() == 1) {
    pieces = last->name_;
  } else {
    // Languages that part their words with spaces part the pieces too: "Jab into Chest Chop".
    const String gap = pivra::morla::util::Language::IsWakachiStyle() ? " " : "";
    const int from = attacks.Size() - std::min(attacks.Size(), 4);
    for (int i = from; i < attacks.Size(); i++) {
      pieces = pieces + (i > from ? gap : String("")) + Piece(*attacks[i], i == attacks.Size() - 1);
    }
  }
  comboName = form::MyFormBase::LT(TitleText(templ), pieces);
  comboIconIndex = topRope && l == 4  ? 14
                   : weapon && l == 1 ? 12
                   : l == 4           ? 6
                   : l == 3           ? 4
                   : l == 2           ? 2
                                      : 0;
}

}  // namespace

void ComboStrData::Set_comboName(const Vector<Array<int>>& comboDataList, String& comboName,
                                 int& comboIconIndex) {
  const ComboCounts counts = CountCombo(comboDataList);
  const Vector<Ptr<ActionData>> attacks = AttackMoves(comboDataList);
  const std::vector<Candidate> titles = TitleCandidates(counts);
  const Candidate& winner = BestTitle(titles);
  const Ptr<ComboStrData> r = winner.row;
  comboIconIndex = r ? r->icon_ : 0;
  comboName = TitleName(winner);
  if (!r || r->attackType_ == -1 || attacks.IsEmpty()) return;
  NameByMoves(attacks, counts.topRope, comboName, comboIconIndex);
}

}  // namespace quilmar::data
