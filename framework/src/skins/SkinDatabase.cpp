/*
 * Finds skins by scanning from index 0, so the first of two equal ids wins.
 */
#include "framework/skins/SkinDatabase.hpp"

namespace Corvane {

AbstractSkinData* AbstractSkinDatabase::GetSkinData(std::string_view id) {
    for (int i = 0, n = SkinsCount(); i < n; ++i)
        if (AbstractSkinData* skin = GetSkinData(i); skin->id == id) return skin;
    return nullptr;
}

int AbstractSkinDatabase::IndexOf(const AbstractSkinData* skin) {
    for (int i = 0, n = SkinsCount(); i < n; ++i)
        if (GetSkinData(i) == skin) return i;
    return -1;
}

// Passing `this` gives each skin the link to its database that SkinController::SelectSkin needs.
void AbstractSkinDatabase::Init() {
    for (int i = 0, n = SkinsCount(); i < n; ++i) GetSkinData(i)->Init(this);
}

}  // namespace Corvane
