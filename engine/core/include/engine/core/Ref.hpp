#pragma once
// The weak reference to an engine object, and the flag it shares with its object.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an object and the Refs to it; flips once, when the object is destroyed.
struct Lifetime {
    bool alive = true;
};

// Weak reference: reads as empty once its object is destroyed. Hold these across frames, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? p->lifetime() : nullptr), ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : life_(other.lifetime_()), ptr_(other.get()) {
        if (!ptr_) life_.reset();
    }

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }
    // True when it was set once and its object has since gone.
    bool expired() const { return life_ && !life_->alive; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    const std::shared_ptr<Lifetime>& lifetime_() const { return life_; }

private:
    std::shared_ptr<Lifetime> life_;
    T* ptr_ = nullptr;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
