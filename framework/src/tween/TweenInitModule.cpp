/*
 * Loads the tween settings from an asset and sets up the tween system from them. Read fills the
 * update counts and the list of custom easing curves; CreateComponent then adds the Tween
 * component to the initializer object and hands the curves to Ease. Read therefore has to come
 * first for the stored values to take effect.
 */
#include "framework/tween/TweenInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

void TweenInitModule::Read(engine::AssetReader& reader) {
    reader.Field("tweensUpdateCount", tweensUpdateCount);
    reader.Field("tweensFixedUpdateCount", tweensFixedUpdateCount);
    reader.Field("tweensLateUpdateCount", tweensLateUpdateCount);
    reader.Field("verboseLogging", verboseLogging);
    reader.Objects("customEasingFunctions", [this](engine::AssetReader& entry, size_t) {
        auto function = std::make_shared<CustomEasingFunction>();
        std::string name;
        engine::AnimationCurve curve;
        entry.Field("name", name);
        entry.Field("easingCurve", curve);
        function->SetName(std::move(name));
        function->SetCurve(std::move(curve));
        customEasingFunctions.push_back(std::move(function));
    });
}

void TweenInitModule::CreateComponent() { CreateComponent(Initializer::InitializerGameObject()); }

Tween* TweenInitModule::CreateComponent(engine::GameObject* initializerObject) {
    // Without an object to live on, nothing is set up: the return also comes before Ease::Init, so
    // the custom easings stay unregistered.
    if (!initializerObject) {
        engine::Log::Error("[Tween]: The tween module has no initializer object to live on.");
        return nullptr;
    }
    Tween* tween = initializerObject->AddComponent<Tween>();
    tween->Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, false);
    Ease::Init(customEasingFunctions);
    return tween;
}

}  // namespace Corvane
