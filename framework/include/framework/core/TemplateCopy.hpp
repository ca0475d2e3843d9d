#pragma once
// Copies of object templates that must carry a given component on their root: the copy is checked while
// it is being built and, when it lacks the component, destroyed again before any of its components wakes.
#include <functional>

#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"

namespace Corvane {

// Builds a copy of `tmpl` under `parent` (null: the active scene's root) and keeps it when `keep` says so.
// The copy keeps the name its builder gave it. Null when the builder made nothing or `keep` refused it.
engine::GameObject* BuildCopyIf(const engine::ObjectTemplate& tmpl, engine::Transform* parent,
                                const std::function<bool(engine::GameObject&)>& keep);

// The copy's T, or null (and no copy) when the template's root has none.
template <class T>
T* InstantiateWith(const engine::ObjectTemplate& tmpl, engine::Transform* parent) {
    engine::GameObject* copy =
        BuildCopyIf(tmpl, parent, [](engine::GameObject& go) { return go.GetComponent<T>() != nullptr; });
    return copy ? copy->GetComponent<T>() : nullptr;
}

// Whether the template's root carries a T. Builds a probe copy that never wakes.
template <class T>
bool TemplateCarries(const engine::ObjectTemplate& tmpl) {
    bool carries = false;
    BuildCopyIf(tmpl, nullptr, [&](engine::GameObject& go) {
        carries = go.GetComponent<T>() != nullptr;
        return false;
    });
    return carries;
}

}  // namespace Corvane
