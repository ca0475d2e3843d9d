#pragma once
// The enabled components an engine system works on each frame, in the order they were added. Safe to
// change while ForEach runs: removed entries are skipped, added ones wait for the next pass. Entries are
// weak, so a component that is gone without removing itself is simply dropped.
#include <algorithm>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

template <class T>
class ComponentList {
public:
    void Add(T* c) {
        if (!c || Contains(c)) return;
        items_.push_back(Ref<T>(c));
    }
    void Remove(const T* c) {
        for (auto& r : items_)
            if (r.get() == c) {
                r.reset();
                holes_ = true;
            }
        Compact();
    }
    bool Contains(const T* c) const {
        return std::any_of(items_.begin(), items_.end(), [c](const Ref<T>& r) { return r.get() == c; });
    }
    template <class Fn>
    void ForEach(Fn&& fn) {
        ++depth_;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            T* c = items_[i].get();
            if (!c) {
                holes_ = true;
                continue;
            }
            fn(c);
        }
        --depth_;
        Compact();
    }
    // The live entries now.
    std::vector<T*> Items() const {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (auto& r : items_)
            if (T* c = r.get()) out.push_back(c);
        return out;
    }
    size_t size() const {
        return size_t(std::count_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return bool(r); }));
    }
    bool empty() const { return size() == 0; }
    void Clear() {
        for (auto& r : items_) r.reset();
        holes_ = true;
        Compact();
    }

private:
    void Compact() {
        if (depth_ > 0 || !holes_) return;
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        holes_ = false;
    }
    std::vector<Ref<T>> items_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace engine
