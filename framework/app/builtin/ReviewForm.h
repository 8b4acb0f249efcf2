/*
 * Declares the review prompt with what a caller can adjust on it: texts, colours, the balloon and
 * the fade. The setters just store values that the next Draw reads, so a change shows even while
 * the form is open, and Init resets none of them. Afterwards result_ tells the caller how the
 * prompt ended.
 */
#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::form {

// Asks the player for a review in the store. ReviewManager decides when.
class ReviewForm : public LibraryFormBase {
 public:
  // Counts updates, both for the length of the fade and for the cycle of the animations.
  static constexpr int FRAME_MAX = 20;
  static constexpr int SELECT_YES = 0;
  static constexpr int SELECT_NO = 1;
  static constexpr int RESLUT_NONE = -1;
  static constexpr int RESLUT_CANCEL = 0;
  static constexpr int RESLUT_REVIEW = 1;

  // Leaves the view's size at 0 and the balloon hidden.
  ReviewForm() : LibraryFormBase(FORMID_REVIEW) {}
  ReviewForm(int viewW, int viewH, int touchDlgCmd);

  String GetTypeName() const override { return "ReviewForm"; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;

  // The "fukidashi" is the mascot's speech balloon.
  void SetFukidashiText(const String& text) { fukidashiMessage_ = text; }
  // Relative to the centre of the box: 0, 0 draws the balloon from 90 units left of it and 34
  // above.
  void SetFukidashiOffset(int x, int y);
  void SetFukidashiVisible(bool visible) { fukidashiVisible_ = visible; }
  void SetTitleText(const String& text) { titleMessage_ = text; }
  void SetWriteText(const String& text) { writeMessage_ = text; }
  void SetThankyouText(const String& text) { thanksMessage_ = text; }
  void SetEndText(const String& text) { endMessage_ = text; }

  void SetFukidashiColor(int argb) { fukidashiColor_ = argb; }
  void SetTitleColor(int argb) { titleColor_ = argb; }
  void SetSelectColor(int argb) { selectColor_ = argb; }
  void SetWriteColor(int argb) { writeColor_ = argb; }
  void SetFukidashiColor(int r, int g, int b, int a);
  void SetTitleColor(int r, int g, int b, int a);
  void SetSelectColor(int r, int g, int b, int a);
  void SetWriteColor(int r, int g, int b, int a);

  // Set it to 0 before the push to fade in; it is -1 when no fade runs.
  int fadeFrame_ = -1;
  // Init sets it back to RESLUT_NONE, so read it before the form is pushed again.
  int result_ = RESLUT_NONE;

 private:
  bool IsFading() const { return fadeFrame_ >= 0; }
  bool IsReviewed() const { return result_ == RESLUT_REVIEW; }
  void UpdateFade();
  void Answer(int result);
  void DrawContents(ui::Graphics& g, int cx, int cy);

  int frame_ = 0;
  int viewW_ = 0;
  int viewH_ = 0;
  String titleMessage_ = "おねがい";
  String fukidashiMessage_ = "よかったらストアでレビューしてね";
  String thanksMessage_ = "レビューありがとう!!";
  String writeMessage_ = "レビューする";
  String endMessage_ = "戻る";
  // The literal is too large for a signed int, hence the cast. The top byte is the alpha, 0xFF
  // being opaque.
  int titleColor_ = static_cast<int>(0xFFFFFFFF);
  int fukidashiColor_ = static_cast<int>(0xFF1E1E1E);
  int selectColor_ = static_cast<int>(0xFF57F8FB);
  int writeColor_ = static_cast<int>(0xFF1E1E1E);
  int touchDlgCmd_ = ID_DLGCMD;
  int fukidashiOffsetX_ = 0;
  int fukidashiOffsetY_ = 0;
  bool fukidashiVisible_ = false;
};

}  // namespace pivra::morla::form
