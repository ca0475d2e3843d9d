/*
 * Keeps an editable line or block of text, filters what enters it and mirrors it to a label.
 * chars_ holds the code points being edited, text_ the same content as UTF-8, and caret_ an index
 * into chars_; Apply updates them together, refreshes the label and raises the change event.
 * Editing starts with ActivateInputField, continues through OnUpdateSelected while focused, and
 * ends in DeactivateInputField, whether by Escape, submit, deselection or disabling.
 */
#include "engine/ui/InputField.hpp"

#include "engine/ui/BaseEventData.hpp"

#include <algorithm>

#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

std::u32string InputField::Filter(std::u32string_view in, size_t existing) const {
    std::u32string out;
    bool multi = lineType == LineType::MultiLineNewline;
    // Both this and the caret test for a minus sign look at the current field, so the caller's
    // chars_ and caret_ affect what is accepted.
    bool hasDot = std::find(chars_.begin(), chars_.end(), U'.') != chars_.end();
    for (char32_t c : in) {
        // The limit counts code points, not bytes: with a limit of 5 and 3 existing, two more pass
        // and the rest is cut.
        if (characterLimit > 0 && existing + out.size() >= size_t(characterLimit)) break;
        if (c == U'\n' || c == U'\r') {
            if (!multi) continue;
            c = U'\n';
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        }
        switch (contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber:
                // A minus sign passes only as the first character of an empty field. The continue
                // goes to the next input character, not just out of the switch.
                if (!(c >= U'0' && c <= U'9') && !(c == U'-' && existing + out.size() == 0 && caret_ == 0)) continue;
                break;
            case ContentType::DecimalNumber:
                if (c == U'.') {
                    if (hasDot) continue;
                    hasDot = true;
                } else if (!(c >= U'0' && c <= U'9') && !(c == U'-' && existing + out.size() == 0 && caret_ == 0)) {
                    continue;
                }
                break;
            case ContentType::Alphanumeric:
                if (!((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) continue;
                break;
        }
        out.push_back(c);
    }
    return out;
}

void InputField::Apply(std::u32string value, bool notify) {
    chars_ = std::move(value);
    std::string t = EncodeUtf8(chars_);
    // Clamping waits until the new content is in place, because Insert moves the caret past the
    // old end before calling here.
    caret_ = std::clamp(caret_, 0, int(chars_.size()));
    bool changed = t != text_;
    text_ = std::move(t);
    RefreshLabel();
    // Raised last, so listeners read the new text_ and label.
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
    // A replacement must be judged as if typed into an empty field; otherwise a dot in the old
    // text would block one in the new, and a caret beyond 0 would reject a leading minus.
    std::u32string saved = std::move(chars_);
    chars_.clear();
    int caret = caret_;
    caret_ = 0;
    std::u32string filtered = Filter(DecodeUtf8(value), 0);
    chars_ = saved;
    caret_ = std::min(caret, int(filtered.size()));
    Apply(std::move(filtered), false);
}

void InputField::SetText(std::string value) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(value));
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int pos) { caret_ = std::clamp(pos, 0, int(chars_.size())); }

void InputField::Insert(std::u32string_view s) {
    std::u32string add = Filter(s, chars_.size());
    if (add.empty()) return;
    std::u32string v = chars_;
    v.insert(size_t(caret_), add);
    caret_ += int(add.size());
    Apply(std::move(v), true);
}

void InputField::RefreshLabel() {
    if (Text* t = textComponent.get()) {
        // Text still being composed is shown at the caret but never enters chars_, so it isn't
        // reported as a value.
        std::u32string shown = chars_;
        if (!composition_.empty()) shown.insert(size_t(std::clamp(caret_, 0, int(shown.size()))), DecodeUtf8(composition_));
        t->supportRichText = false;  // what the player types is shown as typed
        t->SetText(EncodeUtf8(shown));
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(chars_.empty() && composition_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caret_ = int(chars_.size());
    Input::SetTextInputWanted(true);
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event so that a listener ending the edit again returns at once and
    // onEndEdit fires once per session.
    focused_ = false;
    composition_.clear();
    RefreshLabel();
    Input::SetTextInputWanted(false);
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == InputButton::Left) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& data) {
    if (!focused_) return;
    data.Use();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restoring comes first so that onEndEdit reports the original text.
        SetText(original_);
        DeactivateInputField();
        return;
    }
    bool submitKey = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (submitKey && lineType != LineType::MultiLineNewline) {
        // Copied because onEndEdit listeners run before onSubmit and may change text_.
        std::string t = text_;
        DeactivateInputField();
        onSubmit.Invoke(t);
        return;
    }
    if (submitKey) Insert(U"\n");
    // Typed text goes in before the deletions, so a Backspace in the same update removes the
    // character just typed.
    if (!Input::inputString().empty()) Insert(DecodeUtf8(Input::inputString()));
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        std::u32string v = chars_;
        v.erase(size_t(caret_ - 1), 1);
        --caret_;
        Apply(std::move(v), true);
    }
    if (Input::GetKeyDown(KeyCode::Delete) && caret_ < int(chars_.size())) {
        std::u32string v = chars_;
        v.erase(size_t(caret_), 1);
        Apply(std::move(v), true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(int(chars_.size()));
    if (Input::compositionString() != composition_) {
        composition_ = Input::compositionString();
        RefreshLabel();
    }
}

}  // namespace engine::ui
