#pragma once
// Base of everything the engine owns; Ref (Ref.hpp) is the weak reference to it.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.hpp"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

protected:
    // Called by the owner just before the memory goes; every Ref reads empty from here on.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_;
    uint64_t id_;
};

}  // namespace engine
