#pragma once
// The module list (a data asset): the start-up modules in the order they run. Entries may be empty
// (null in the asset, or a name that resolves to no module); they are skipped.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "framework/init/InitModule.hpp"

namespace Corvane {

class Initializer;

class ProjectInitSettings final : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Runs every non-empty module, first to last.
    void Init(Initializer& initializer);

    // The first non-empty module that is a T, or null.
    template <class T>
    T* GetModule() const {
        for (const auto& m : modules)
            if (T* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    const std::vector<engine::AssetRef<InitModule>>& Modules() const { return modules; }

    std::vector<engine::AssetRef<InitModule>> modules;
};

}  // namespace Corvane
