#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::surface {
class TouchEvent;
}

namespace quilmar::system::form {

// The language chooser: it lists the language packs in the platform's language panel and switches
// to the one chosen. Its static members draw the title's language button and take its touches.
class LanguageForm final : public quilmar::form::MyFormBase {
 public:
  using ThreadStart = std::function<void()>;

  static constexpr int FORMID_LANGUAGE = 908;
  // The button's region: kind 3 with a value that no list uses.
  static constexpr int BUTTON_KIND = 3, BUTTON_VALUE = 20160614;
  // The panel's answers beside a list entry: download a pack from an address, make a translation
  // template and upload it, open the page about language packs.
  static constexpr int CHOICE_DOWNLOAD = -1, CHOICE_TEMPLATE = -2, CHOICE_PACK_PAGE = -3;
  // The panel's mode after a failed download.
  static constexpr int MODE_AFTER_FAILURE = 1;
  static constexpr int TEMPLATE_VERSION = 127;

  LanguageForm() : MyFormBase(FORMID_LANGUAGE) {}
  String GetTypeName() const override { return "LanguageForm"; }
  String ToString() const override { return "LanguageForm"; }
  bool Init() override;
  bool Update() override;
  bool Finish() override { return MyFormBase::Finish(); }
  bool CheckMainWindow() override { return false; }

  // `chosen`: the keys' cursor stands on the button, which then shows as while pressed.
  static void DrawButton(Graphics& g, ThreadStart callback, int anchor, bool chosen = false);
  static void DrawButton(Graphics& g, int x, int y, ThreadStart callback, bool chosen = false);
  // False when the event was the button's, true otherwise. It takes the event as const, which
  // keeps it apart from the form's own touch hook.
  static bool OnTouchEvent(const pivra::morla::surface::TouchEvent& e);

  // [title, file] of every pack in the panel.
  Array<Array<String>> languages;
  String langPackFile;
  bool langPackJapanese = false;
  Bytes langDownloadData;
  bool start = false;
  int mode = 0;

  static inline ThreadStart callback;
  static inline String langDownloadUrl;
  static inline bool warningTextLayout = false;

 private:
  void StartPanel();
  void TakeAnswer();
  void StartDownload();
  void StartTemplateUpload();
};

}  // namespace quilmar::system::form
