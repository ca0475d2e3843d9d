/*
 * Tweens a colour or float of a renderer through a property block, without touching its material.
 * PropertyBlockValue takes the start from the caller's block, then on each step reads the
 * renderer's block, changes one id and sets it again; the public methods choose the value type.
 */
#include "framework/tween/RendererTweenCases.hpp"

#include "ShaderValue.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

// Works on a block of its own: the caller's block only gives the start value, so the case never holds
// on to memory it does not own.
template <class V>
class PropertyBlockValue final : public TweenCaseFunction<engine::Renderer, V> {
public:
    PropertyBlockValue(engine::Renderer* renderer, int id, const engine::MaterialPropertyBlock& block, V result)
        : TweenCaseFunction<engine::Renderer, V>(renderer, result), id_(id) {
        // The start comes from block and not from the renderer, so the caller has to fill it with
        // the value shown now for a smooth start.
        this->startValue = shader_detail::Read<V>(block, id);
    }
    void Invoke(float) override {
        // An easing that overshoots passes the end value, since the blend is unclamped.
        Apply(tween_detail::LerpUnclamped(this->startValue, this->resultValue, this->Interpolate(this->State())));
    }
    void DefaultComplete() override { Apply(this->resultValue); }

private:
    void Apply(const V& value) {
        engine::Renderer* r = this->tweenObject.get();
        if (!r) return;
        // Read afresh each time, so other properties set on the renderer in the meantime survive
        // the write.
        r->GetPropertyBlock(block_);
        shader_detail::Write<V>(block_, id_, value);
        r->SetPropertyBlock(block_);
    }
    int id_;
    engine::MaterialPropertyBlock block_;
};

using PropertyBlockColor = PropertyBlockValue<engine::Color>;
using PropertyBlockFloat = PropertyBlockValue<float>;

}  // namespace

TweenCasePtr RendererTweenCases::DOPropertyBlockColor(engine::Renderer* o, int colorID,
                                                      const engine::MaterialPropertyBlock& block, engine::Color v,
                                                      float time, float delay, bool u, UpdateMethod m) {
    return tween_detail::Start<PropertyBlockColor>("DOPropertyBlockColor", o, time, delay, u, m, colorID, block, v);
}

TweenCasePtr RendererTweenCases::DOPropertyBlockFloat(engine::Renderer* o, int floatID,
                                                      const engine::MaterialPropertyBlock& block, float v, float time,
                                                      float delay, bool u, UpdateMethod m) {
    return tween_detail::Start<PropertyBlockFloat>("DOPropertyBlockFloat", o, time, delay, u, m, floatID, block, v);
}

}  // namespace Corvane
