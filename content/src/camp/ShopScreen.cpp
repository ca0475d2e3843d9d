// The shop. The category tabs run across the top (one row on a wide screen, two on a tall one); the
// rows below list the category's items, two columns wide where the screen allows.
#include "camp/Camp.hpp"
#include "camp/CampScreens.hpp"
#include "camp/CampStyle.hpp"
#include "camp/shop/ShopCatalogue.hpp"
#include "camp/shop/ShopUI.hpp"
#include "engine/core/Templates.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// Two of these side by side take 1800 of the wide list's 1860, leaving 60 for the insets and the
// gap between the columns.
constexpr Vector2 kRow{900, 190};
// The tab strip's heights in BuildShopScreen follow from this: 96 holds one row of 88, and 196
// holds two with 20 to spare between them.
constexpr Vector2 kTab{212, 88};

// Inside a frame, `inset` from every edge.
Placement Inset(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

// Template builder for one shop row: item cell on the left, name over description in the middle,
// buy button on the right. The texts start empty and are reached through the ShopItem fields.
GameObject* BuildShopRow(Transform* parent) {
    GameObject* root = ui::Rect(kShopItemTemplate, parent, {0.5f, 0.5f}, {0, 0}, kRow);
    FramePanel(root, Color(0.12f, 0.13f, 0.15f, 1.0f));
    auto* row = root->AddComponent<ShopItem>();
    const CellFace face = ItemCell("Item", root->transform(), 150, false);
    // The cell is re-anchored to the middle of the row's left edge. It then covers 20 to 170,
    // clear of the texts that start at 194.
    engine::ui::RectTransform* cell = engine::ui::RectOf(face.root);
    cell->SetAnchors({0, 0.5f}, {0, 0.5f});
    cell->SetPivot({0, 0.5f});
    cell->SetAnchoredPosition({20, 0});
    row->QualityColorImage = face.tint;
    row->IconImage = face.icon;
    row->QuantityText = face.quantity;
    // The name ends at 640 and the buy button, 236 wide and 20 in from the right, starts at 644,
    // so neither can grow without moving the other.
    row->NameText =
        ui::Label(ui::Rect("Name", root->transform(), {0, 1}, {194, -18}, {446, 56}), "", 30, TextAnchor::MiddleLeft);
    row->NameText->fontStyle = engine::ui::FontStyle::Bold;
    row->DesText =
        ui::Label(ui::Rect("Des", root->transform(), {0, 1}, {194, -80}, {440, 96}), "", 28, TextAnchor::UpperLeft);
    row->DesText->color = kMuted;
    engine::ui::Button* buy = SmallButton("Buy", root->transform(), {1, 0.5f}, {-20, 0}, {236, 100}, "", kAccent, 32);
    row->OnClickButton = buy;
    row->OnClickText = buy->GetComponentInChildren<engine::ui::Text>(true);
    return root;
}

}  // namespace

// Has to run before BuildShopScreen, which dereferences the template.
void RegisterShopScreenTemplates() { engine::Templates::Register(kShopItemTemplate, BuildShopRow); }

ShopUI* BuildShopScreen(Transform* canvas, const CampScreens& data) {
    GameObject* root = Screen("ShopUI", canvas, "商店");
    auto* layout = root->GetComponent<OrientationLayout>();
    auto* screen = root->AddComponent<ShopUI>();
    screen->SelfCanvasGroup = root->GetComponent<engine::ui::CanvasGroup>();
    screen->ItemPrefab = *engine::Templates::Find(kShopItemTemplate);
    Transform* r = root->transform();
    screen->_CostPanel = ScreenCoins(r);
    screen->ExitButton = ScreenClose(r);

    GameObject* tabs = engine::ui::CreateUIObject("ShopTypeButtons", r);
    layout->Add(engine::ui::RectOf(tabs), TopLeft(30, -126, 1860, 96), Across(-126, 196));
    auto* grid = tabs->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = kTab;
    grid->spacing = {kGap, kGap};
    grid->childAlignment = TextAnchor::UpperCenter;
    // The catalogue's category count drives the loop, not the caption list. With three captions,
    // the tab at index 3 still appears and reads "3"; captions beyond the count are ignored.
    for (int i = 0; i < ShopCatalogue::Categories; ++i) {
        const std::string caption = size_t(i) < data.shopTabs.size() ? data.shopTabs[size_t(i)] : std::to_string(i);
        // The position given here does not matter, because the grid on the parent arranges the
        // tabs. The order of creation does: it sets both the place on screen and the category
        // number in ItemTypeIndex.
        engine::ui::Button* button = SmallButton("ShopTypeButton" + std::to_string(i), tabs->transform(), {0.5f, 0.5f},
                                                 {0, 0}, kTab, caption, kCalm, 36);
        auto* tab = button->gameObject()->AddComponent<ShopTypeButton>();
        tab->ItemTypeIndex = i;
        tab->_button = button;
        GameObject* mark = ui::Stretch("Select", button->transform());
        ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
        tab->Select = mark;
        mark->SetActive(false);
        screen->ShopTypeButtons.push_back(tab);
    }

    GameObject* list = Frame("ItemFrame", r, "", nullptr);
    // The list's top follows the tab strip. Wide: 126 + 96 = 222, so it starts at 240. Tall: 126 +
    // 196 = 322, so it starts at 340. Changing the strip's height means moving this too.
    layout->Add(engine::ui::RectOf(list), TopLeft(30, -240, 1860, 810), Across(-340, 1550));
    screen->ItemScrollRect = GridList("ItemScrollRect", list->transform(), kRow);
    layout->Add(engine::ui::RectOf(screen->ItemScrollRect.get()), Inset(kGap), Inset(kGap));
    screen->Frames = {tabs, list};
    return screen;
}

}  // namespace content
