#pragma once

#include <functional>

#include "framework/app/panel/FepPanel.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Canvas;
}

namespace jvq::panel {

// Asks the player for a line of text, and asks again, with the reason, until it is acceptable.
class MainPanel : public pivra::morla::panel::FepPanel {
 public:
  using Canvas = pivra::morla::ui::Canvas;
  using OnFinishMethod = std::function<void(const String& result)>;

  // Follows an answer that differs from the default text, so that it is never translated.
  static constexpr char16_t END_MARK = u'\b';

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int maxLength = 14, int inputMode = 2,
            const String& itemName = nullptr);

  static bool IsSupportsLanguage();

  void Init(const String& label, const String& defaultText, int maxLength, int inputMode,
            const String& itemName);
  // Absent allows every character.
  void SetProhibition(const Array<char16_t>& words);
  void SetItemName(const String& itemName) { itemName_ = itemName; }
  void SetEndMark(bool endMark) { endMark_ = endMark; }
  void SetTrim(bool trim) { trim_ = trim; }

  // Blocks, and returns the result.
  virtual String Show(Ptr<Canvas> canvas);
  // Returns at once; the callback gets the result.
  virtual void Show(Ptr<Canvas> canvas, OnFinishMethod onFinishMethod);
  void ReStart() { Start(); }

  void ComponentAction(Ptr<pivra::morla::panel::Component> component, int type, int param) override;

  String result_;        // absent after the back button
  String defaultText_;   // as first shown in the text box
  String originalText_;  // as the caller passed it

 private:
  void AddControls(const String& label, const String& shownText);
  void SaveSoftLabels(Ptr<Canvas> canvas);
  bool IsTooLong(const String& text) const;
  // What to tell the player; absent when the text is acceptable.
  String RefusalOf(const String& text) const;
  String LengthRefusal() const;
  void Accept(const String& text);
  void Refuse(const String& message);
  void Close();

  Ref<pivra::morla::panel::Label> lbl1;
  Ref<pivra::morla::panel::TextBox> txtBox;
  Ref<pivra::morla::panel::Button> btn;
  Ref<pivra::morla::panel::Button> btn2;
  Ptr<Canvas> bkCanvas_;
  int maxLength_ = 0;
  int maxWidth_ = 0;  // in pixels; the limit outside Japanese
  Array<char16_t> prohibition_{u'/', u'|', u'<', u'>'};
  String itemName_ = "名前";
  bool endMark_ = true;
  bool trim_ = false;
  int inputMode_ = pivra::morla::panel::TextBox::KANA;
  bool end_ = false;
  bool blocking_ = false;
  FixedArray<String, 4> bkSoftLabels_;
  OnFinishMethod onFinishMethod_;
};

}  // namespace jvq::panel
