#pragma once

#include "game/data/BaseData.h"

namespace quilmar::data {

// A short comment of the association's chat, picked by topic and weight among those whose
// condition holds. Nothing of it is saved.
class AssociationCommentData : public BaseData {
 public:
  static constexpr int FLAG_TERM_SEMESTER = 1;
  static constexpr int FLAG_TERM_SEMESTER_ONEACT = 2;

  static constexpr int ASSOCIATIONCOMMENT_TYPE_CHAT = 0;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_CHAT_SEASON = 1;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_TENANT_EXIST = 2;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_TENANT_LETSBUILD = 3;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_TOURNAMENT_VICTORY = 4;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_QUESTION = 5;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_ASSOCIATION_SHOPLIST = 6;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_PLAYER = 7;
  static constexpr int ASSOCIATIONCOMMENT_TYPE_SCHOOL_POINT = 8;
  static constexpr FixedArray<int, 9> CH_ASSOCIATIONCOMMENT_TYPE{0, 1, 2, 3, 4, 5, 6, 7, 8};

  static constexpr int PARAMI_ACTINFO = 0;
  static constexpr int PARAMI_MAX = 1;

  AssociationCommentData();
  explicit AssociationCommentData(const String& src);
  void Load(const String& src);

  void NewGame() { Init(); }
  void Init();
  void ChangeState(int nextState);
  // Plain operations that the game save does not use: state, new and the slots without a count.
  void Serialize(OutputStream& os) override;
  void Deserialize(InputStream& is) override;

  void Set_actInfo(int actInfo);
  int Get_actInfo() const;
  String Get_msg() const { return msg_; }
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }
  static Vector<Ptr<AssociationCommentData>> Get_associationCommenetData_type(int type);
  // One comment by a weighted pick of a topic and then of a comment; none without a candidate.
  static Ptr<AssociationCommentData> Get_associationCommentData();
  static void Proc_update_semester();

  String name_;
  int type_ = 0;
  int typeIndex_ = 0;
  int selectRate_ = 0;
  Script termsScript_;
  String msg_;
  int spProcType_ = 0;
  // Every row has its slots from construction: the new-game reset passes this table by.
  Array<int> paramI_{Array<int>(PARAMI_MAX)};

  static inline FixedArray<int, 9> MSG_RAND_ARY{};
};

}  // namespace quilmar::data
