#include "framework/tween/JuicyBounce.hpp"

#include <algorithm>
#include <cmath>

#include "BounceScale.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {
namespace {
// Finer scans than this find nothing a coarser one missed on any curve worth bouncing along.
constexpr int kMaxRefinements = 3;
}  // namespace

JuicyBounce::~JuicyBounce() {
    if (bounceCase_) bounceCase_->Kill();
}

void JuicyBounce::Init(engine::Transform* transform) { transform_ = engine::Ref<engine::Transform>(transform); }

void JuicyBounce::Bounce() {
    if (bounceCase_ && bounceCase_->IsActive()) {
        bounceCase_->Kill();
        bounceDepth_ = std::min(bounceDepth_ + 0.05f, maxBounceDepth);
    }
    const float start = GetStartBounceTime(0);
    bounceCase_ = Tween::DoFloat(transform_.get(), start, 1.0f, bounceDuration, [this](float p) { Apply(p); });
    bounceCase_->OnComplete([this] {
        bounceValue_ = 0.0f;
        bounceDepth_ = 1.0f;
    });
}

void JuicyBounce::Apply(float p) {
    bounceValue_ = p;
    if (engine::Transform* t = transform_.get())
        t->SetLocalScale(bounce_detail::ScaleAt(bounceScaleX, bounceScaleY, bounceScaleZ, p, bounceDepth_));
}

float JuicyBounce::GetStartBounceTime(int depth) const {
    const float height = bounceScaleY.Evaluate(bounceValue_);
    for (int d = depth; d <= depth + kMaxRefinements; ++d) {
        const float step = d == 0 ? 0.01f : 0.01f / (10.0f * float(d));
        for (int i = 0;; ++i) {
            const float t = float(i) * step;
            if (t > 1.0f) break;
            if (std::fabs(bounceScaleY.Evaluate(t) - height) < 0.01f) return t;
        }
    }
    // A curve that jumps past its own height everywhere: carry on from where the bounce is.
    return bounceValue_;
}

void JuicyBounce::Clear() {
    if (bounceCase_) bounceCase_->Kill();
    bounceValue_ = 0.0f;
    bounceDepth_ = 1.0f;
}

}  // namespace Corvane
