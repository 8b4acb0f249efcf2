/*
 * Stands in for a person at the desktop: prompts, toasts and shared texts are recorded, while
 * prompts and selects get their answers from members that a script fills beforehand. OnPrompt
 * records a question before it looks for an answer, so prompts left open are on record too.
 */
#include "framework/services/native/ScriptedPlugin.h"

#include "framework/app/host/Prompt.h"

namespace pivra::morla::native {

void ScriptedPlugin::ShowToast(const String& text, int duration) {
  toasts.push_back(text);
  DesktopPlugin::ShowToast(text, duration);
}

void ScriptedPlugin::ShowShareChooser(const String& text, const String& /*imagePath*/) {
  sharedTexts.push_back(text);
}

Bytes ScriptedPlugin::SelectSQL(const String& table, const String& /*get*/,
                                const String& /*where*/) {
  const auto found = selectAnswers.find(table);
  return found == selectAnswers.end() ? Bytes(nullptr) : found->second;
}

void ScriptedPlugin::OnPrompt(host::Prompt& prompt) {
  const host::Prompt::Content& content = prompt.GetContent();
  Question question{content.title, content.message, content.text, {}};
  for (const host::Prompt::Button& button : content.buttons) {
    question.buttons.push_back(button.label);
  }

  if (prompt.HasField()) {
    textPanels.push_back(question);
    // With no text queued the panel stays open, whatever showDialogs says.
    if (textAnswers.empty()) return;
    prompt.AnswerWithText(textAnswers.front());
    textAnswers.pop_front();
    return;
  }
  dialogs.push_back(question);
  if (!dialogAnswers.empty()) {
    // With answers 1 and 2 queued, a third dialog is cancelled unless showDialogs is set.
    prompt.Answer(dialogAnswers.front());
    dialogAnswers.pop_front();
  } else if (!showDialogs) {
    prompt.Cancel();
  }
}

}  // namespace pivra::morla::native
