/*
 * Translates the prompt and button texts when they are built, but keeps the text box's content
 * untranslated, with backspace characters removed and null made empty.
 */
#include "framework/app/panel/Components.h"

#include "framework/language/Language.h"

namespace pivra::morla::panel {

using util::Language;

Label::Label(const String& text) : text_(Language::TranslateText(text, true)) {}

TextBox::TextBox(const String& text, int columns, int /*rows*/, int /*mode*/)
    : text_(text.OrEmpty().Replace("\b", "")), columns_(columns) {}

Button::Button(const String& text)
    : label_(Language::TranslateSoftLabel(Language::TranslateText(text, true))) {}

}  // namespace pivra::morla::panel
