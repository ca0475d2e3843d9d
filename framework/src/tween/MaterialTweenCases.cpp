/*
 * Tweens one shader value of a material, a colour or a float, chosen by its id. MaterialValue
 * holds the shared logic: the template type selects the matching shader_detail read and write, and
 * the public methods start it for their own type.
 */
#include "framework/tween/MaterialTweenCases.hpp"

#include "ShaderValue.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

template <class V>
class MaterialValue final : public TweenCaseFunction<engine::Material, V> {
public:
    MaterialValue(engine::Material* material, int id, V result)
        : TweenCaseFunction<engine::Material, V>(material, result), id_(id) {
        // The start is read once, at construction, through the pointer itself, so material must
        // not be null.
        this->startValue = shader_detail::Read<V>(*material, id);
    }
    void Invoke(float) override {
        // The blend is unclamped, so an easing that overshoots carries the value past the end
        // value.
        if (engine::Material* m = this->tweenObject.get())
            shader_detail::Write<V>(*m, id_, tween_detail::LerpUnclamped(this->startValue, this->resultValue,
                                                                         this->Interpolate(this->State())));
    }
    void DefaultComplete() override {
        if (engine::Material* m = this->tweenObject.get()) shader_detail::Write<V>(*m, id_, this->resultValue);
    }

private:
    int id_;
};

using MaterialColor = MaterialValue<engine::Color>;
using MaterialFloat = MaterialValue<float>;

}  // namespace

TweenCasePtr MaterialTweenCases::DOColor(engine::Material* o, int colorID, engine::Color v, float time, float delay,
                                         bool u, UpdateMethod m) {
    // The id and end value go last, in the order of the constructor.
    return tween_detail::Start<MaterialColor>("DOColor", o, time, delay, u, m, colorID, v);
}

TweenCasePtr MaterialTweenCases::DoFloat(engine::Material* o, int floatId, float v, float time, float delay, bool u,
                                         UpdateMethod m) {
    return tween_detail::Start<MaterialFloat>("DoFloat", o, time, delay, u, m, floatId, v);
}

}  // namespace Corvane
