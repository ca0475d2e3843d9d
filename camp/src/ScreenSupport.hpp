#pragma once
// What the camp's screens share beyond their panel sequence: the weak static instance a screen
// publishes, binding a button to an operation, showing a part, the coins, and the rows of a list, which
// are reused by index and made from the row template when missing.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/CostPanel.hpp"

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

// An item's icon at full colour over its quality tint, both shown.
inline void ShowItem(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Image>& tint,
                     const InventoryItem& item) {
    if (engine::ui::Image* i = icon.get()) {
        i->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(item.icon());
        i->color = engine::Color::white();
        i->gameObject()->SetActive(true);
    }
    if (engine::ui::Image* t = tint.get()) {
        t->color = item.GetQualityColor();
        t->gameObject()->SetActive(true);
    }
}

// An empty place: no tint, its placeholder faintly, or no icon without one.
inline void ShowPlaceholder(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Image>& tint,
                            const engine::Ref<engine::ui::Sprite>& placeholder) {
    SetShown(tint, false);
    engine::ui::Image* i = icon.get();
    if (!i) return;
    i->sprite = placeholder;
    i->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    i->gameObject()->SetActive(bool(placeholder));
}

// The inventory's coins on a screen's coin display.
inline void ShowCoins(const engine::Ref<CostPanel>& panel) {
    InventoryManager* inventory = InventoryManager::Instance();
    if (CostPanel* coins = panel.get(); coins && inventory) coins->Set(inventory->Cost);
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
