#pragma once
// A text box. A click focuses it and asks the window for text input; typed and input-method text goes
// in at the caret, Backspace/Delete/arrows/Home/End edit, Return submits a single-line field, Escape
// restores the text it had when focused. Losing focus ends the edit.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // code points; 0 is no limit
    Event<const std::string&> onValueChanged, onEndEdit, onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string value);  // filtered and limited like typing; notifies
    void SetTextWithoutNotify(std::string value);
    int caretPosition() const { return caret_; }  // in code points
    void SetCaretPosition(int pos);
    bool isFocused() const { return focused_; }
    // The input method's composition shown at the caret while it lasts.
    const std::string& composition() const { return composition_; }

    void ActivateInputField();
    void DeactivateInputField();

private:
    std::u32string Filter(std::u32string_view in, size_t existing) const;
    void Insert(std::u32string_view s);
    void Apply(std::u32string value, bool notify);
    void RefreshLabel();
    std::u32string chars_;
    std::string text_, original_, composition_;
    int caret_ = 0;
    bool focused_ = false;
};

}  // namespace engine::ui
