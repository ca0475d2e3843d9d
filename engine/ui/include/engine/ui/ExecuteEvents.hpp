#pragma once
// Sends an event to the handlers of an object, or of the first object above it that has one.
#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine::ui {

namespace ExecuteEvents {

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls `fn` on every handler of `go`; true when there was one.
template <class H, class D>
bool Execute(GameObject* go, D& data, void (H::*fn)(D&)) {
    if (!go || !go->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*fn)(data);
    return !targets.empty();
}

// The object at or above `go` that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->ParentObject())
        if (CanHandle<H>(go)) return go;
    return nullptr;
}

// Sends to the first object at or above `root` that handles H; returns it.
template <class H, class D>
GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
    GameObject* target = GetEventHandler<H>(root);
    if (target) Execute<H>(target, data, fn);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace engine::ui
