#pragma once
// A group of cases that completes, and can be completed or killed, as one.
#include <memory>
#include <vector>

#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Joins the case: its completion is reported to the collection.
    void AddTween(const TweenCasePtr& tweenCase);
    // True when every member completed (also for an empty collection).
    bool IsComplete() const;
    void Complete();
    void Kill();
    void OnComplete(SimpleCallback callback);
    // Raises the collection's completion, once, when every member has completed.
    void OnTweenCaseComplete();

    const std::vector<TweenCasePtr>& TweenCases() const { return tweenCases_; }

private:
    std::vector<TweenCasePtr> tweenCases_;
    std::vector<SimpleCallback> tweensCompleted_;
    bool raised_ = false;
};

// Adds the case to the collection, creating the collection when there is none; returns it.
std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> collection,
                                               const TweenCasePtr& tweenCase);

}  // namespace Corvane
