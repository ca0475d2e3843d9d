#pragma once
// The start-up module of the save container (a data asset of the initialiser's module list): starts
// SaveController with its auto-save period and clean-start flag.
#include "engine/assets/Asset.hpp"

namespace engine {
class GameObject;
}

namespace Corvane {

class SaveInitModule : public engine::Asset {
public:
    // How the module list shows and sorts it.
    static constexpr const char* kPath = "Save Controller";
    static constexpr bool kCore = true;
    static constexpr int kOrder = 900;

    const char* ModuleName() const { return "Save Controller"; }
    void Read(engine::AssetReader& reader) override;

    // The container makes its own object in the persistent scene; the initializer's is not needed.
    void CreateComponent(engine::GameObject* initializerObject = nullptr);

    float autoSaveDelay = 30.0f;  // seconds of scaled time; 0 or less: no auto-save
    bool cleanSaveStart = false;  // start from an empty container, ignoring the file (a developer switch)
};

}  // namespace Corvane
