#pragma once
// The UI's per-frame systems and its lists of live components, reset with the engine.
#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine::ui {

class Canvas;
class GraphicRaycaster;
class Selectable;
class EventSystem;

namespace detail {

template <class T>
struct LiveList {
    std::vector<Ref<T>> items;
    void Add(T* t) {
        Remove(t);
        items.push_back(t);
    }
    void Remove(T* t) {
        std::erase_if(items, [&](const Ref<T>& r) { return !r || r.get() == t; });
    }
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (auto& r : items)
            if (T* t = r.get()) out.push_back(t);
        return out;
    }
};

struct Registry {
    LiveList<Canvas> canvases;
    LiveList<GraphicRaycaster> raycasters;
    LiveList<Selectable> selectables;
    LiveList<EventSystem> eventSystems;
};

// Registers the layout and event systems in the Layout phase (again after an engine reset).
Registry& UI();
void RunLayout();
void RunEvents();

}  // namespace detail
}  // namespace engine::ui
