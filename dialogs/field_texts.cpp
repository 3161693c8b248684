#include "dialogs/field_texts.h"

#include "tui/input_line.h"

FieldTexts fieldTexts(const TGroup& dialog) {
    FieldTexts texts;
    for (const TView* v : dialog.subViews())
        if (const auto* line = dynamic_cast<const TInputLine*>(v)) texts.push_back(line->data);
    return texts;
}

void setFieldText(TGroup& dialog, std::size_t index, std::string_view text) {
    for (TView* v : dialog.subViews())
        if (auto* line = dynamic_cast<TInputLine*>(v); line && index-- == 0) {
            line->setText(text);
            return;
        }
}
