/*
 * Runs a callback once an engine async operation reports full progress, by polling the operation
 * from an unscaled tween every frame.
 */
#include "framework/tween/SystemTweenCases.hpp"

#include <limits>

namespace Corvane {
namespace {

class AsyncOperationTweenCase final : public TweenCase {
public:
    explicit AsyncOperationTweenCase(const std::shared_ptr<engine::AsyncOperation>& operation)
        : operation_(operation) {}
    bool Validate() override { return !operation_.expired(); }
    void Invoke(float) override {
        if (auto op = operation_.lock(); op && op->progress() >= 1.0f) Complete();
    }
    void DefaultComplete() override {}

private:
    // Weak, so the tween does not keep the operation alive; Validate turns false once the last
    // owner lets go.
    std::weak_ptr<engine::AsyncOperation> operation_;
};

}  // namespace

TweenCasePtr SystemTweenCases::OnCompleted(const std::shared_ptr<engine::AsyncOperation>& tweenObject,
                                           SimpleCallback onCompleted) {
    if (!tweenObject) return tween_detail::MissingObject("OnCompleted");
    auto c = std::make_shared<AsyncOperationTweenCase>(tweenObject);
    // The operation ends the case, not the clock, hence the largest possible duration.
    c->SetDuration(std::numeric_limits<float>::max());
    c->SetUnscaledMode(true);
    c->SetUpdateMethod(UpdateMethod::EveryFrame);
    if (onCompleted) c->OnComplete(std::move(onCompleted));
    return c->StartTween();
}

}  // namespace Corvane
