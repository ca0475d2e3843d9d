#pragma once
// The start-up module of the save container (a data asset of the initialiser's module list): starts
// SaveController with its auto-save period and clean-start flag.
#include "framework/init/InitModule.hpp"

namespace Corvane {

class SaveInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Save Controller", true, 900};

    const char* ModuleName() const override { return "Save Controller"; }
    void Read(engine::AssetReader& reader) override;

    // The container makes its own object in the persistent scene; the initializer's is not needed.
    void CreateComponent() override;

    float autoSaveDelay = 30.0f;  // seconds of scaled time; 0 or less: no auto-save
    bool cleanSaveStart = false;  // start from an empty container, ignoring the file (a developer switch)
};

}  // namespace Corvane
