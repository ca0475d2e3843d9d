/*
 * Offers null-tolerant helpers for killing and completing tweens, and tweens that scroll a
 * ScrollRect until a target lines up with its view. The kill and complete helpers return whether
 * there was anything to act on, or skip such entries in a list. The three scroll calls share Snap
 * and differ only in which point of the target they aim at.
 */
#include "framework/tween/TweenExtensions.hpp"

#include "engine/ui/ScrollRect.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

// `heights`: how many of the target's heights its point moves along its up axis.
TweenCasePtr Snap(ScrollRect* scrollRect, RectTransform* target, float heights, float duration, float offsetX,
                  float offsetY) {
    RectTransform* content = scrollRect ? scrollRect->content.get() : nullptr;
    if (!content || !target) return tween_detail::MissingObject("SnapToTarget");
    RectTransform* view = scrollRect->viewport ? scrollRect->viewport.get() : engine::ui::RectOf(scrollRect);
    Vector3 point = target->position();
    // With a height of 100, a vertical scale of 0.5 and heights of 1, the point moves 50 world
    // units along the target's up axis; with -1 it moves 50 the other way.
    if (heights != 0.0f) point += target->up() * (target->rect().height * target->lossyScale().y * heights);
    // Both points in the content's space; their difference, in the parent's units, moves the content.
    Vector3 targetLocal = content->InverseTransformPoint(point);
    Vector3 viewLocal = content->InverseTransformPoint(view ? view->position() : scrollRect->transform()->position());
    // The difference is in the content's own units, so its scale is applied: 40 units at a scale
    // of 2 move the content by 80.
    Vector2 d = Vector2(viewLocal - targetLocal) * Vector2(content->localScale()) + Vector2(offsetX, offsetY);
    Vector2 result = content->anchoredPosition() +
                     Vector2(scrollRect->horizontal ? d.x : 0.0f, scrollRect->vertical ? d.y : 0.0f);
    return RectTransformTweenCases::DOAnchoredPosition(content, result, duration);
}

}  // namespace

bool TweenExtensions::ExistsAndActive(const TweenCasePtr& tweenCase) { return tweenCase && tweenCase->IsActive(); }

bool TweenExtensions::KillActive(const TweenCasePtr& tweenCase) {
    // A kill clears the active flag at once, so a second call on the same case returns false even
    // before the holder has removed it.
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
    // Only marks the case; its completion handlers run when its holder next updates it.
    tweenCase->Complete();
    return true;
}

void TweenExtensions::CompleteActive(const std::vector<TweenCasePtr>& tweenCases) {
    for (const auto& c : tweenCases) CompleteActive(c);
}

TweenCasePtr TweenExtensions::SnapToTarget(ScrollRect* scrollRect, RectTransform* target, float duration,
                                           float offsetX, float offsetY) {
    return Snap(scrollRect, target, 0.0f, duration, offsetX, offsetY);
}

TweenCasePtr TweenExtensions::DoSnapTargetBottom(ScrollRect* scrollRect, RectTransform* target, float duration,
                                                 float offsetX, float offsetY) {
    return Snap(scrollRect, target, -1.0f, duration, offsetX, offsetY);
}

TweenCasePtr TweenExtensions::DoSnapTargetTop(ScrollRect* scrollRect, RectTransform* target, float duration,
                                              float offsetX, float offsetY) {
    return Snap(scrollRect, target, 1.0f, duration, offsetX, offsetY);
}

}  // namespace Corvane
