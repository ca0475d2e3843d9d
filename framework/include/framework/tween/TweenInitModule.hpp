#pragma once
// The start-up module of the tween engine (a data asset of the initialiser's module list): adds the
// `Tween` component to the initialiser's object, sizes its three holders and hands the custom easing
// curves to `Ease`.
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "framework/init/InitModule.hpp"
#include "framework/tween/Ease.hpp"

namespace Corvane {

class Tween;

class TweenInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Tween", true, 800};

    const char* ModuleName() const override { return "Tween"; }
    void Read(engine::AssetReader& reader) override;

    // On the initializer's object.
    void CreateComponent() override;
    // Adds and initialises the engine on `initializerObject` (the object that survives scene loads).
    Tween* CreateComponent(engine::GameObject* initializerObject);

    std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;  // not passed on
};

}  // namespace Corvane
