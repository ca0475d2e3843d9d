/*
 * Helpers that switch objects on or off and set text while skipping empty references, so callers
 * need no null checks, plus a balance test answered by CurrencyController.
 */
#pragma once
// Small pieces the pages and cards share.
#include <string>

#include "engine/core/GameObject.hpp"
#include "framework/currency/CurrencyController.hpp"

namespace pageparts {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.get()) t->SetText(value);
}

inline bool Holds(Corvane::CurrencyType type, int price) { return Corvane::CurrencyController::HasAmount(type, price); }

}  // namespace pageparts
