/*
 * Plays a scale bounce on one transform through a float tween from 0 to 1; Init supplies the
 * transform beforehand, and a new Bounce kills the running one.
 */
#include "framework/tween/SimpleBounce.hpp"

#include "BounceScale.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

SimpleBounce::~SimpleBounce() {
    // The step callback captures this, so the case must not outlive the object.
    if (bounceCase_) bounceCase_->Kill();
}

void SimpleBounce::Init(engine::Transform* transform) { transform_ = engine::Ref<engine::Transform>(transform); }

void SimpleBounce::Bounce(SimpleCallback onComplete) {
    if (bounceCase_) bounceCase_->Kill();
    bounceCase_ = Tween::DoFloat(transform_.get(), 0.0f, 1.0f, bounceDuration, [this](float p) {
        if (engine::Transform* t = transform_.get())
            t->SetLocalScale(bounce_detail::ScaleAt(bounceScaleX, bounceScaleY, bounceScaleZ, p));
    });
    if (onComplete) bounceCase_->OnComplete(std::move(onComplete));
}

}  // namespace Corvane
