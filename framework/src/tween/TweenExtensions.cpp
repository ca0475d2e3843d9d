#include "framework/tween/TweenExtensions.hpp"

namespace Corvane {

bool TweenExtensions::ExistsAndActive(const TweenCasePtr& tweenCase) { return tweenCase && tweenCase->IsActive(); }

bool TweenExtensions::KillActive(const TweenCasePtr& tweenCase) {
    if (!ExistsAndActive(tweenCase)) return false;
    tweenCase->Kill();
    return true;
}

void TweenExtensions::KillActive(const std::vector<TweenCasePtr>& tweenCases) {
    for (const auto& c : tweenCases)
        if (c && c->IsActive() && !c->IsKilling()) c->Kill();
}

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const TweenCasePtr& tweenCase) {
    if (!tweenCase || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void TweenExtensions::CompleteActive(const std::vector<TweenCasePtr>& tweenCases) {
    for (const auto& c : tweenCases) CompleteActive(c);
}

}  // namespace Corvane
