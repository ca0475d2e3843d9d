#pragma once
// The running cases of one update phase. Live cases sit at the front of the slot array after
// compaction; removals wait for the end of the pass and holes are closed lazily by one forward pass, so
// starting and finishing cases allocates nothing per frame beyond the cases themselves.
#include <vector>

#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class TweensHolder {
public:
    static constexpr int kGrowStep = 50;

    TweensHolder(UpdateMethod updateMethod, int capacity);
    ~TweensHolder();
    TweensHolder(const TweensHolder&) = delete;
    TweensHolder& operator=(const TweensHolder&) = delete;

    // Stores a case in the next slot, growing the array by a block when it is full.
    void AddTween(const TweenCasePtr& tweenCase);
    // One pass: advances every live case with the scaled step `deltaTime` or the unscaled step
    // `unscaledDeltaTime`, then removes the cases that completed, failed validation or were killed.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Queues a held case for removal at the end of the pass.
    void MarkForKilling(TweenCase* tweenCase);

    void PauseAll();
    void ResumeAll();
    void KillAll();  // no completion callbacks
    // Drops every case at once without callbacks; `capacity` >= 0 also resizes the slot array.
    void Clear(int capacity = -1);

    // Read-only state.
    const std::vector<TweenCasePtr>& tweens() const { return tweens_; }
    int tweensCount() const { return tweensCount_; }
    bool hasActiveTweens() const { return hasActiveTweens_; }
    bool requiresActiveReorganization() const { return requiresActiveReorganization_; }
    int reorganizeFromID() const { return reorganizeFromID_; }
    int maxActiveLookupID() const { return maxActiveLookupID_; }
    const std::vector<TweenCase*>& killingTweens() const { return killingTweens_; }
    UpdateMethod updateMethod() const { return updateMethod_; }

private:
    void Kill(TweenCase* tweenCase);
    void RemoveActiveTween(TweenCase* tweenCase);
    void ReorganizeUpdateActiveTweens();
    static void Release(TweenCase* tweenCase);

    std::vector<TweenCasePtr> tweens_;
    int tweensCount_ = 0;
    bool hasActiveTweens_ = false;
    bool requiresActiveReorganization_ = false;
    int reorganizeFromID_ = -1;
    int maxActiveLookupID_ = -1;
    std::vector<TweenCase*> killingTweens_;
    UpdateMethod updateMethod_;
    int updating_ = 0;
    std::vector<TweenCasePtr> retired_;  // cases cleared during a pass, freed once it ends
};

}  // namespace Corvane
