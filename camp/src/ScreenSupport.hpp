#pragma once
// What the camp's screens share beyond their panel sequence: the weak static instance a screen
// publishes, binding a button to an operation, showing a part, and the rows of a list, which are reused
// by index and made from the row template when missing.
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"

namespace camp_screen {

// The one live screen of kind T; emptied by the engine reset and when the screen goes.
template <class T>
engine::Ref<T>& Live() {
    static engine::Ref<T> live = [] {
        engine::Loop::AddResetHook([] { Live<T>() = {}; });
        return engine::Ref<T>();
    }();
    return live;
}

template <class T>
void Bind(const engine::Ref<engine::ui::Button>& button, T* owner, void (T::*action)()) {
    if (engine::ui::Button* b = button.get()) b->onClick.Add(owner, [owner, action] { (owner->*action)(); });
}

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->gameObject()->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* p = part.get()) p->SetActive(shown);
}

// Hides every row made so far (and forgets the destroyed ones).
template <class Row>
void HideRows(std::vector<engine::Ref<Row>>& rows) {
    std::erase_if(rows, [](const engine::Ref<Row>& r) { return !r; });
    for (const auto& row : rows) row->gameObject()->SetActive(false);
}

// Row `i` of `content`, shown: the content's i-th child when it is such a row, else a new row made
// from `prefab` under the content and remembered in `rows`. Null (logged) without a template.
template <class Row>
Row* RowAt(engine::Transform* content, const engine::ObjectTemplate& prefab, std::vector<engine::Ref<Row>>& rows, int i,
           const char* screen) {
    if (!content) return nullptr;
    Row* row = nullptr;
    if (i < content->childCount()) row = content->GetChild(i)->gameObject()->template GetComponent<Row>();
    if (!row) {
        if (!prefab) {
            engine::Log::Error(std::string("[") + screen + "] No row template: the list cannot grow.");
            return nullptr;
        }
        engine::GameObject* made = engine::Instantiate(prefab, content);
        row = made ? made->GetComponent<Row>() : nullptr;
        if (!row) return nullptr;
        rows.push_back(row);
    }
    row->gameObject()->SetActive(true);
    return row;
}

}  // namespace camp_screen
