/*
 * Tints a container by the best quality found in it so far. Start listens to the trophy's
 * OnSearched, and Searched raises bestQuality_ and repaints the renderers, so later finds of lower
 * quality don't lower the tint.
 */
#include "raid/trophy/TrophyLook.hpp"

#include <algorithm>

#include "raid/trophy/Trophy.hpp"
#include "raid/zarn/ZarnCore.hpp"

engine::Color TrophyLook::TintOf(int bestQuality) {
    // A negative quality means that no item has been found; the container turns dark grey.
    if (bestQuality < 0) return {0.32f, 0.33f, 0.34f, 1.0f};
    engine::Color c = ZarnCore::GetQualityColor(ItemQuality(bestQuality));
    // The icon tints are pale overlays; on the dark ground they need their full strength.
    c.a = 1.0f;
    if (bestQuality == int(ItemQuality::General)) return {0.62f, 0.62f, 0.6f, 1.0f};
    return c;
}

void TrophyLook::Start() {
    if (Trophy* trophy = _Trophy.get()) trophy->OnSearched.Add(this, [this](int index) { Searched(index); });
}

void TrophyLook::Searched(int index) {
    Trophy* trophy = _Trophy.get();
    if (!trophy || index < 0 || size_t(index) >= trophy->TrophyItems.size()) return;
    const InventoryCell& cell = trophy->TrophyItems[size_t(index)];
    if (cell && !cell->IsEmpty()) bestQuality_ = std::max(bestQuality_, int(cell->ItemData->Quality));
    // A first search without a find still paints once; further empty ones leave the tint alone.
    if (tinted_ && bestQuality_ < 0) return;
    tinted_ = true;
    const engine::Color tint = TintOf(bestQuality_);
    for (const auto& ref : Renderers)
        if (engine::Renderer* r = ref.get()) r->material()->SetColorValue(tint);
}
