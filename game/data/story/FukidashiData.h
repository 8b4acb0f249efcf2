#pragma once

#include "Enums.h"
#include "game/data/BaseData.h"

namespace quilmar::data {

// A kind of speech bubble: how likely, how long, after what wait, and which texts it may say.
class CharaFukidashiData : public BaseData {
 public:
  static constexpr int SPPROCTYPE_GUESTINFO = enums::bubble_bits::GUEST_INFO;
  static constexpr int FLAG_STRCOLOR_RED = enums::bubble_flag::RED;
  static constexpr int STRCOLOR_RED = static_cast<int>(0xFFFF3838u);

  CharaFukidashiData() = default;
  explicit CharaFukidashiData(const String& src);
  void Load(const String& src);
  static void Setting();
  void ChangeState(int state);
  bool IsSpProc(int bit) const { return (spProcType_ & bit) != 0; }

  static void Add_translateStr(const String& text);
  static void LogOut_translateStr();
  static void Test_translate1() {}

  String tag_;
  int spProcType_ = 0;
  int dispRate_ = 0;
  int dispTime_ = 0;
  int wait_ = 0;
  Array<int> comment_dataId_;
  Array<String> comment_translate_;

  static inline Vector<Ptr<CharaFukidashiData>> data_guestInfoList;
  static inline String work_translateStr{""};
};

// A text of the bubble pool.
class FukidashiAllData : public BaseData {
 public:
  FukidashiAllData() = default;
  explicit FukidashiAllData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void ChangeState(int state);

  String tag_;
  String name_;
};

// An answer of the press-conference pool.
class InterviewFukidashiData : public BaseData {
 public:
  InterviewFukidashiData() = default;
  explicit InterviewFukidashiData(const String& src);
  void Load(const String& src);
  static void Setting() {}
  void ChangeState(int state);

  String tag_;
  String name_;
};

}  // namespace quilmar::data
