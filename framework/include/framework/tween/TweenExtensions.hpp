#pragma once
// Null-safe helpers over cases and collections.
#include <memory>
#include <vector>

#include "framework/tween/TweenCase.hpp"
#include "framework/tween/TweenCaseCollection.hpp"

namespace Corvane {

class TweenExtensions {
public:
    static bool ExistsAndActive(const TweenCasePtr& tweenCase);
    // Kills a live case and answers true; false for none or a finished case.
    static bool KillActive(const TweenCasePtr& tweenCase);
    static void KillActive(const std::vector<TweenCasePtr>& tweenCases);
    static bool KillActive(const std::shared_ptr<TweenCaseCollection>& collection);
    // Completes an unfinished case on its next step and answers true.
    static bool CompleteActive(const TweenCasePtr& tweenCase);
    static void CompleteActive(const std::vector<TweenCasePtr>& tweenCases);
};

}  // namespace Corvane
