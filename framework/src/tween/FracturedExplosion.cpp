/*
 * Swaps a solid object for its fragments, blows them apart and shrinks them away. Init records
 * each fragment's resting pose and has to run before Explode, which pushes the bodies and starts a
 * scaling tween; Restore stops the tween and puts the recorded pose back, ready for another
 * explosion.
 */
#include "framework/tween/FracturedExplosion.hpp"

#include "engine/core/Log.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

FracturedExplosion::~FracturedExplosion() {
    // The tween's callback captures this, so it must not outlive the object.
    if (explodeTweenCase_) explodeTweenCase_->Kill();
}

void FracturedExplosion::Show(bool fractured) {
    if (engine::GameObject* solid = solidObject.get()) solid->SetActive(!fractured);
    if (engine::GameObject* pieces = fracturedObject.get()) pieces->SetActive(fractured);
}

void FracturedExplosion::Init() {
    // The pose is read as it stands, so call this while the fragments are still in place; a
    // repeated call starts the list afresh.
    fractures_.clear();
    if (engine::GameObject* pieces = fracturedObject.get()) {
        for (engine::Transform* child : pieces->transform()->children()) {
            FractureData data;
            data.parent = engine::Ref<engine::Transform>(child);
            data.rb = engine::Ref<engine::Rigidbody>(child->GetComponent<engine::Rigidbody>());
            data.localPos = child->localPosition();
            data.localRot = child->localRotation();
            data.localScale = child->localScale();
            fractures_.push_back(std::move(data));
        }
    } else {
        engine::Log::Error("[Tween]: FracturedExplosion has no fractured object.");
    }
    isExploded_ = false;
    Show(false);
}

void FracturedExplosion::Explode(engine::Vector3 epicenterPosition, SimpleCallback onExploded) {
    if (explodeTweenCase_) explodeTweenCase_->Kill();
    isExploded_ = true;
    Show(true);
    for (const FractureData& f : fractures_) {
        engine::Rigidbody* rb = f.rb.get();
        engine::Transform* t = f.parent.get();
        // Fragments without a rigidbody get no push but still shrink below.
        if (!rb || !t) continue;
        // Normalising makes the impulse equal to force at any distance.
        engine::Vector3 away = engine::math::Normalized(t->position() - epicenterPosition);
        if (away == engine::Vector3(0.0f)) away = engine::math::Up();  // a fragment on the epicentre flies up
        rb->AddForce(away * force, engine::ForceMode::Impulse);
    }
    explodeTweenCase_ = Tween::DoFloat(fracturedObject.get(), 1.0f, 0.0f, scaleDuration, [this](float k) {
        // k multiplies the recorded scale, not the current one: at k = 0.25 a fragment of scale 2
        // is at 0.5.
        for (const FractureData& f : fractures_)
            if (engine::Transform* t = f.parent.get()) t->SetLocalScale(f.localScale * k);
    }, scaleDelay);
    explodeTweenCase_->SetEasing(scaleEasing);
    if (onExploded) explodeTweenCase_->OnComplete(std::move(onExploded));
}

void FracturedExplosion::Restore() {
    // A tween left running would shrink the fragments again after the reset.
    if (explodeTweenCase_) explodeTweenCase_->Kill();
    for (const FractureData& f : fractures_) {
        engine::Transform* t = f.parent.get();
        if (!t) continue;
        t->SetLocalPositionAndRotation(f.localPos, f.localRot);
        t->SetLocalScale(f.localScale);
        if (engine::Rigidbody* rb = f.rb.get()) {
            rb->SetVelocity(engine::Vector3(0.0f));
            rb->SetAngularVelocity(engine::Vector3(0.0f));
        }
    }
    isExploded_ = false;
    Show(false);
}

}  // namespace Corvane
