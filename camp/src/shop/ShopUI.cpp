/*
 * Runs the shop screen: a category index picks which catalogue items fill a reused list of rows,
 * and a fading panel shows them. Open fills category 0 before the fade starts, so the rows are in
 * place as the panel appears. The coin display follows when the fade ends and again on cost
 * events. Closing saves the inventory.
 */
#include "camp/shop/ShopUI.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/shop/ShopCatalogue.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

engine::Ref<ShopUI>& Live() { return camp_screen::Live<ShopUI>(); }

}  // namespace

ShopUI* ShopUI::Instance() { return Live().get(); }

void ShopUI::Awake() {
    Live() = this;
    panel_.group = SelfCanvasGroup;
    panel_.frames = Frames;
    panel_.HideNow();
    camp_screen::Bind(ExitButton, this, &ShopUI::Exit);
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->OnCostEvent.Add(this, [this] { RefreshCost(); });
}

void ShopUI::OnDestroy() {
    // A newer screen may have registered itself by now; its entry must stay.
    if (Live().get() == this) Live() = {};
}

void ShopUI::Open() {
    RefreshItem(0);
    camp_sounds::Play("buttonSound");
    panel_.Open(*this, [this] { RefreshCost(); });
}

void ShopUI::Exit() {
    camp_sounds::Play("buttonSound");
    panel_.Close(*this, [] {
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    });
}

void ShopUI::RefreshItem(int Index) {
    category_ = Index;
    engine::ui::ScrollRect* view = ItemScrollRect.get();
    if (view) view->SetVerticalNormalizedPosition(1.0f);
    for (const auto& tab : ShopTypeButtons)
        if (tab) camp_screen::SetShown(tab->Select, tab->ItemTypeIndex == Index);
    // Hidden before the early returns below, so a missing library or a shorter category leaves no
    // rows of the previous one showing.
    camp_screen::HideRows(ShopItems);
    engine::DataLibrary* library = InventoryManager::Data();
    if (!library) return;
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    const std::vector<const InventoryItem*> items = ShopCatalogue::Category(*library, Index);
    for (size_t i = 0; i < items.size(); ++i) {
        ShopItem* row = camp_screen::RowAt(content, ItemPrefab, ShopItems, int(i), "Shop");
        if (!row) return;
        row->RefreshInfo(items[i]);
    }
}

void ShopUI::RefreshCost() { camp_screen::ShowCoins(_CostPanel); }
