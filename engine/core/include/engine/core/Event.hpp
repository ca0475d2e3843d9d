#pragma once
// Multicast event. Handlers may add or remove handlers (themselves included) while it is being invoked:
// removed ones are not called again, added ones first run on the next invoke.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    ListenerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr); }
    // The handler is dropped silently once `owner` is destroyed.
    ListenerId Add(const Object* owner, Handler handler) {
        return AddEntry(std::move(handler), owner ? owner->lifetime() : nullptr);
    }
    ListenerId operator+=(Handler handler) { return Add(std::move(handler)); }

    bool Remove(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id && e.handler) {
                e.handler = nullptr;
                dirty_ = true;
                Compact();
                return true;
            }
        return false;
    }
    void RemoveAllOf(const Object* owner) {
        if (!owner) return;
        for (auto& e : entries_)
            if (e.owner && e.owner == owner->lifetime()) {
                e.handler = nullptr;
                dirty_ = true;
            }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.handler = nullptr;
        dirty_ = true;
        Compact();
    }
    bool Empty() const {
        for (auto& e : entries_)
            if (e.handler && (!e.owner || e.owner->alive)) return false;
        return true;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (e.handler && (!e.owner || e.owner->alive)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();  // handlers added now wait for the next invoke
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].handler) continue;
            if (entries_[i].owner && !entries_[i].owner->alive) {
                entries_[i].handler = nullptr;
                dirty_ = true;
                continue;
            }
            Handler h = entries_[i].handler;  // a copy: the handler may remove itself
            h(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        ListenerId id;
        Handler handler;
        std::shared_ptr<Lifetime> owner;
    };
    ListenerId AddEntry(Handler handler, std::shared_ptr<Lifetime> owner) {
        ListenerId id = ++nextId_;
        entries_.push_back(Entry{id, std::move(handler), std::move(owner)});
        return id;
    }
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        dirty_ = false;
    }
    std::vector<Entry> entries_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
