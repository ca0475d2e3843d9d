#pragma once
// The first start-up module: the loading mode, and the system-message overlay under the initializer.
#include <string>

#include "framework/init/InitModule.hpp"

namespace Corvane {

class InitializerInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Initializer Settings", true, 999};

    const char* ModuleName() const override { return "Initializer Settings"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    bool manualControlMode = false;    // loading ends only once a scene marks itself ready
    std::string systemMessagesPrefab;  // object template of the overlay; empty: none
};

}  // namespace Corvane
