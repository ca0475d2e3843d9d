#pragma once
// The skin databases the skin store works over.
#include <typeindex>
#include <vector>

#include "framework/skins/SkinDatabase.hpp"

namespace Corvane {

class SkinsHandler {
public:
    std::vector<AbstractSkinDatabase*> SkinsProviders;

    int ProvidersCount() const { return int(SkinsProviders.size()); }
    AbstractSkinDatabase* GetSkinsProvider(int index) const;
    // The first database of that skin class.
    AbstractSkinDatabase* GetSkinsProvider(std::type_index skinType) const;
    bool HasSkinsProvider(const AbstractSkinDatabase* provider) const;
};

}  // namespace Corvane
