/*
 * Groups tweens so that they can be completed or killed together and reports once when the last of
 * them completes. AddTween hooks a handler onto each member, and every such report rechecks the
 * whole group. Killing members does not mark them completed, so a killed group does not raise its
 * own handlers that way.
 */
#include "framework/tween/TweenCaseCollection.hpp"

namespace Corvane {

void TweenCaseCollection::AddTween(const TweenCasePtr& tweenCase) {
    if (!tweenCase) return;
    // Weak: the member's callback must not keep its collection (and so itself) alive.
    std::weak_ptr<TweenCaseCollection> self = weak_from_this();
    tweenCase->OnComplete([self] {
        if (auto collection = self.lock()) collection->OnTweenCaseComplete();
    });
    tweenCases_.push_back(tweenCase);
}

// An empty collection counts as complete, so TweenExtensions::KillActive returns false for it.
bool TweenCaseCollection::IsComplete() const {
    for (const auto& c : tweenCases_)
        if (!c->IsCompleted()) return false;
    return true;
}

void TweenCaseCollection::Complete() {
    for (const auto& c : tweenCases_) c->Complete();
}

void TweenCaseCollection::Kill() {
    for (const auto& c : tweenCases_)
        if (!c->IsKilling()) c->Kill();
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) { tweensCompleted_.push_back(std::move(callback)); }

void TweenCaseCollection::OnTweenCaseComplete() {
    // Members completed together (Complete) all read completed when the first reports: raise once.
    if (raised_ || !IsComplete()) return;
    // Set before the handlers run, so a report arriving from inside one of them cannot raise the
    // event again.
    raised_ = true;
    std::vector<SimpleCallback> handlers = tweensCompleted_;
    for (auto& handler : handlers)
        if (handler) handler();
}

std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> collection,
                                               const TweenCasePtr& tweenCase) {
    if (!collection) collection = std::make_shared<TweenCaseCollection>();
    collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Corvane
