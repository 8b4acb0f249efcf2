#include "framework/app/builtin/LanguageSelectForm.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/language/Language.h"
#include "framework/services/native/bridge/Bridge.h"
#include "framework/services/native/util/Dialog.h"

namespace pivra::morla::native {

using namespace bridge;
using ui::IApplication;
using EditorDialog = util::Dialog;

namespace {

constexpr int NO_ANSWER = -1;

void DeactivateForms() {
  if (const Ptr<IApplication> app = IApplication::GetCurrentApp()) app->Deactivate();
}

bool IsPhoneWithoutPanels() {
  return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::MORLA_EDITOR;
}

// Without the program, or without its answer, the panel counts as cancelled.
Array<String> AskEditorForText(const NativePlugin::InputPanel& panel) {
  const Array<String> result = EditorDialog::ShowMorlaDialog(
      {"input", panel.title, panel.text, panel.positive, panel.negative});
  return result && result.Length() >= 2 ? result : Array<String>(2);
}

}  // namespace

int PivraPlugin::ShowDialog(int type, const String& title, const String& msg, const String& buttons,
                            int focus) {
  return OnUiThread([&] {
    DeactivateForms();
    if (Config::GUI_DIALOG) return NO_ANSWER;
    if (IsDeviceBuild()) return Plugin().ShowDialog(type, title, msg, buttons, focus);
    const String kind = String::Of(type);
    Array<String> answer = EditorDialog::ShowMorlaDialog({"dialog", kind, title, msg, buttons});
    if (!answer) answer = EditorDialog::ShowMorlaDialog({"dialog", kind, title, msg});
    return answer ? java::lang::JInteger::ParseInt(answer[0]) : NO_ANSWER;
  });
}

String PivraPlugin::ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return OnUiThread([&]() -> String {
    DeactivateForms();
    if (IsDeviceBuild()) return Plugin().ImeOnBlock(text, displayMode, inputMode);
    if (IsPhoneWithoutPanels()) return text;
    const Array<String> answer = EditorDialog::ShowMorlaDialog({"ime", text});
    return answer ? answer[0] : nullptr;
  });
}

Array<String> PivraPlugin::ShowFepPanel(const String& title, const String& text, int mode,
                                        const String& positive, const String& negative,
                                        int maxLength) {
  const NativePlugin::InputPanel panel{title, text, mode, positive, negative, maxLength};
  return OnUiThread([&]() -> Array<String> {
    DeactivateForms();
    if (Config::GUI_INPUTPANEL) {
      throw Exception("\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
    }
    if (IsDeviceBuild()) return Plugin().ShowInputPanel(panel);
    if (IsPhoneWithoutPanels()) return {text, text};
    return AskEditorForText(panel);
  });
}

void PivraPlugin::StartFepPanel(const String& title, const String& text, int mode,
                                const String& positive, const String& negative, int maxLength) {
  OnUiThread([&] {
    GetState().fepPanel_ = {title, text, mode, positive, negative, maxLength};
    if (Config::GUI_INPUTPANEL) {
      IApplication::GetCurrentApp()->StartGUI_Input(title, text, mode, positive, negative);
    } else {
      Tell(&NativePlugin::StartInputPanel, GetState().fepPanel_);
    }
  });
}

bool PivraPlugin::IsFepPanelFinish() {
  if (!Config::GUI_INPUTPANEL) return Ask(&NativePlugin::IsInputPanelFinish, true);
  return OnUiThread([] { return IApplication::GetCurrentApp()->IsEndGUI(); });
}

Array<String> PivraPlugin::GetFepPanelResult() {
  return OnUiThread([] {
    if (Config::GUI_INPUTPANEL) {
      const Ptr<IApplication> app = IApplication::GetCurrentApp();
      return Array<String>::Filled(
          2, app->GetGUI_Result() == INPUT_IDOK ? app->GetGUI_InputText() : nullptr);
    }
    return IsDeviceBuild() ? Plugin().GetInputPanelResult()
                           : AskEditorForText(GetState().fepPanel_);
  });
}

void PivraPlugin::ShowToast(const String& text, int duration) {
  if (!IsDeviceBuild()) morla::util::Log::Print(text);
  Tell(&NativePlugin::ShowToast, text, duration);
}

void PivraPlugin::StartLanguagePanel(const Array<String>& languages, int index,
                                     const String& customPackLocation, int mode) {
  _startLanguagePanel(languages, index, customPackLocation, mode);
  morla::util::Language::SaveNewLanguage();
}

void PivraPlugin::_startLanguagePanel(const Array<String>& languages, int index,
                                      const String& customPackLocation, int mode) {
  OnUiThread([&] {
    State& state = GetState();
    DeactivateForms();
    if (Config::FORM_LANGUAGESELECT) {
      state.languageDialog_ =
          MakeRef<form::LanguageSelectForm>(languages, index, customPackLocation);
      form::FormManagerBase::GetInstance()->Push(state.languageDialog_);
    } else if (IsDeviceBuild()) {
      Plugin().StartLanguagePanel(languages, index, customPackLocation, mode);
    } else {
      state.langPanelResult_ =
          EditorDialog::ShowMorlaDialog({"lang", String::Join(",", languages), String::Of(index),
                                         customPackLocation, String::Of(mode)});
    }
  });
}

bool PivraPlugin::IsLanguagePanelFinish() {
  return Config::FORM_LANGUAGESELECT || Config::BUILD_TYPE == Config::BUILDTYPE_HATCH ||
         Ask(&NativePlugin::IsLanguagePanelFinish, true);
}

Array<String> PivraPlugin::GetLanguagePanelResult() {
  return OnUiThread([] {
    State& state = GetState();
    if (!Config::FORM_LANGUAGESELECT) {
      return Ask(&NativePlugin::GetLanguagePanelResult, state.langPanelResult_);
    }
    const Ref<form::LanguageSelectForm> chooser = std::exchange(state.languageDialog_, nullptr);
    return chooser ? chooser->GetResults() : Array<String>(2);
  });
}

}  // namespace pivra::morla::native
