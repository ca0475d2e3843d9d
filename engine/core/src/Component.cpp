/*
 * Links a component to its owner and reports its switching on and off to World. The accessors
 * accept a missing owner and answer null, an empty name or false. Coroutines are started with the
 * component as their owner.
 */
#include "engine/core/Component.hpp"

#include "World.hpp"
#include "engine/core/Routines.hpp"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an owner, or during destruction, the flag changes but World isn't told.
    if (!gameObject_ || destroying_) return;
    if (value)
        World::QueueOrActivate(this);
    else
        World::Deactivate(this);
}

bool Component::CompareTag(const std::string& tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }
void Component::StopAllCoroutines() { Routines::StopAllOf(this); }

}  // namespace engine
