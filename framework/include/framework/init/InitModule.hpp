#pragma once
// Start-up modules: data assets of the initialiser's module list, each creating one of the framework's
// static services when the initialiser runs the list. A module class carries its registration (the path,
// core flag and order the module list is sorted by when it is edited) and is registered as an asset type
// with `InitModules::Register`.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetDatabase.hpp"

namespace Corvane {

struct RegisterModuleAttribute {
    const char* Path;
    bool Core;
    int Order;
};

class InitModule : public engine::Asset {
public:
    virtual const char* ModuleName() const = 0;
    // Creates the module's service; the initialiser's object and transform are there to hold it.
    virtual void CreateComponent() = 0;
};

class InitModules {
public:
    struct Entry {
        std::string assetType;
        RegisterModuleAttribute attribute;
    };

    // Registers T (which names its `Registration`) as the asset type `assetType`. Again: nothing new.
    template <class T>
    static void Register(const std::string& assetType) {
        static_assert(std::is_base_of_v<InitModule, T>);
        engine::AssetDatabase::RegisterType<T>(assetType);
        Add(Entry{assetType, T::Registration});
    }

    // The registered module types as the module list is sorted for editing: highest order first, then
    // in registration order.
    static std::vector<Entry> Registered();

private:
    static void Add(Entry entry);
};

}  // namespace Corvane
