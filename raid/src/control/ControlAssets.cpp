/*
 * Makes one init module and two control asset types known to their registries, each under its
 * class name as the key.
 */
#include "raid/control/ControlAssets.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "raid/control/ControlInitModule.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/control/JoystickData.hpp"

void RegisterControlAssetTypes() {
    Corvane::InitModules::Register<ControlInitModule>("ControlInitModule");
    engine::AssetDatabase::RegisterType<GamepadData>("GamepadData");
    engine::AssetDatabase::RegisterType<JoystickData>("JoystickData");
}
