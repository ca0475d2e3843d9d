/*
 * Looks up skin databases in SkinsProviders by position, by skin type or by pointer; a failed
 * lookup gives nullptr or false.
 */
#include "framework/skins/SkinsHandler.hpp"

#include <algorithm>

namespace Corvane {

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(int index) const {
    return index >= 0 && index < ProvidersCount() ? SkinsProviders[size_t(index)] : nullptr;
}

AbstractSkinDatabase* SkinsHandler::GetSkinsProvider(std::type_index skinType) const {
    // Null entries are skipped, and the first exact type match wins.
    for (AbstractSkinDatabase* p : SkinsProviders)
        if (p && p->SkinType() == skinType) return p;
    return nullptr;
}

bool SkinsHandler::HasSkinsProvider(const AbstractSkinDatabase* provider) const {
    return std::find(SkinsProviders.begin(), SkinsProviders.end(), provider) != SkinsProviders.end();
}

}  // namespace Corvane
