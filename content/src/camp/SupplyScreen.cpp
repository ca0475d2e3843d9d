// The supply panel (a list of bundle rows) and the newcomer popup, whose one row is the same template
// holding the newcomer's bundle.
#include "camp/Camp.hpp"
#include "camp/CampScreens.hpp"
#include "camp/CampStyle.hpp"
#include "camp/supply/NewcomerRewardUI.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// Shared by the row template and the supply list's grid. The cells hang from 90 to 200 below the
// top, which fits in the 240 of height.
constexpr Vector2 kRow{1000, 240};
// Distance from one cell's left edge to the next. The drop cell is 110 wide, so 14 stays free
// between two.
constexpr float kCellStep = 124.0f;

// A template builder receives nothing but a parent, so the cell count is read from the asset
// database. If the CampScreens asset is not there, the default of a freshly constructed
// CampScreens is used.
int RowCells() {
    const auto* data = engine::AssetDatabase::TryGet<CampScreens>(kCampScreens);
    return data ? data->supplyRowCells : CampScreens().supplyRowCells;
}

// Template builder for one bundle row, used by the supply list and by the newcomer popup.
GameObject* BuildSupplyRow(Transform* parent) {
    GameObject* root = ui::Rect(kSupplyAdUI_ItemTemplate, parent, {0.5f, 0.5f}, {0, 0}, kRow);
    FramePanel(root, Color(0.12f, 0.13f, 0.15f, 1.0f));
    auto* row = root->AddComponent<SupplyAdUI_Item>();
    row->NameText =
        ui::Label(ui::Rect("Name", root->transform(), {0, 1}, {28, -16}, {560, 60}), "", 40, TextAnchor::MiddleLeft);
    row->NameText->fontStyle = engine::ui::FontStyle::Bold;
    // This template comes from RegisterMapScreenTemplates, which must have run before a row with
    // cells is built: the pointer is dereferenced without a check.
    const engine::ObjectTemplate* cellTemplate = engine::Templates::Find(kSelectMapUIDropItemTemplate);
    for (int i = 0; i < RowCells(); ++i) {
        GameObject* cell = engine::Instantiate(*cellTemplate, root->transform());
        engine::ui::RectTransform* rect = engine::ui::RectOf(cell);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        // Cells run left to right from 28. The fifth covers 524 to 634 and the button starts at
        // 652, so a sixth, from 648 to 758, would run under it.
        rect->SetAnchoredPosition({28 + kCellStep * float(i), -90});
        row->SelectMapUIDropItems.push_back(cell->GetComponent<SelectMapUIDropItem>());
    }
    engine::ui::Button* get = SmallButton("GetButton", root->transform(), {1, 0.5f}, {-28, -10}, {320, 112},
                                          SupplyAdUI_Item::GetCaption, kAccent, 36);
    row->GetButton = get;
    row->GetButtonText = get->GetComponentInChildren<engine::ui::Text>(true);
    return root;
}

}  // namespace

void RegisterSupplyScreenTemplates() { engine::Templates::Register(kSupplyAdUI_ItemTemplate, BuildSupplyRow); }

// Builds the supply panel. bundles may be null: the panel is still complete, and SupplyAdClasses
// simply keeps its default.
SupplyAdUI* BuildSupplyScreen(Transform* canvas, const SupplyBundles* bundles) {
    GameObject* root = Screen("SupplyAdUI", canvas, "补给");
    auto* layout = root->GetComponent<OrientationLayout>();
    auto* screen = root->AddComponent<SupplyAdUI>();
    screen->SelfCanvasGroup = root->GetComponent<engine::ui::CanvasGroup>();
    screen->ItemPrefab = *engine::Templates::Find(kSupplyAdUI_ItemTemplate);
    if (bundles) screen->SupplyAdClasses = bundles->bundles;
    Transform* r = root->transform();
    screen->ExitButton = ScreenClose(r);

    engine::ui::Text* hint = nullptr;
    // Frame writes the header's text object into hint, which the next line uses at once.
    GameObject* frame = Frame("SupplyFrame", r, "今日补给", &hint);
    hint->SetText("观看广告即可领取，物资放入仓库");
    layout->Add(engine::ui::RectOf(frame), Across(-130, 920, 420), Across(-130, 1760));
    engine::ui::ScrollRect* list = GridList("SupplyList", frame->transform(), kRow);
    layout->Add(engine::ui::RectOf(list), Body(kGap), Body(kGap));
    // Keeps the scroll view's content object rather than the scroll view itself, unlike the map
    // and shop screens, which store the ScrollRect.
    screen->ContentFrame = list->content.get();
    screen->Frames = {frame};
    return screen;
}

// Builds the popup without Screen, so it makes its own dimmed background and CanvasGroup. A null
// bundles leaves the row's AdClass at its default.
NewcomerRewardUI* BuildNewcomerReward(Transform* place, const SupplyBundles* bundles) {
    GameObject* root = ui::Stretch("NewcomerRewardUI", place);
    ui::Panel(root, kDim, true);
    auto* popup = root->AddComponent<NewcomerRewardUI>();
    popup->SelfCanvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    GameObject* panel = ui::Rect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {1040, 620});
    FramePanel(panel);
    Transform* p = panel->transform();
    ui::Label(ui::Rect("Title", p, {0.5f, 1}, {0, -30}, {900, 70}), "新手奖励", 54)->fontStyle =
        engine::ui::FontStyle::Bold;
    ui::Label(ui::Rect("Welcome", p, {0.5f, 1}, {0, -108}, {960, 50}), "欢迎来到营地！观看一段广告即可领取新手物资。",
              30)
        ->color = kMuted;

    // The 1000 wide row is centred in the 1040 wide panel, 20 free on each side, and raised by 10
    // to balance the title above and the button below.
    GameObject* made = engine::Instantiate(*engine::Templates::Find(kSupplyAdUI_ItemTemplate), p);
    engine::ui::RectOf(made)->SetAnchoredPosition({0, 10});
    auto* row = made->GetComponent<SupplyAdUI_Item>();
    // These two fields set this row apart from those in the supply list: it is flagged as the
    // newcomer's and knows the root of the popup it sits in.
    row->IsNewcomerReward = true;
    row->NewcomerRewardUI = root;
    if (bundles) row->AdClass = bundles->newcomer;
    // The popup has no claim button of its own. It shares the row's, so the popup and the row
    // refer to one and the same button.
    popup->获取Button = row->GetButton;
    popup->取消Button =
        SmallButton("取消Button", p, {0.5f, 0}, {0, 36}, {320, 96}, "放弃领取", Color(0.3f, 0.32f, 0.36f, 1.0f), 34);
    return popup;
}

}  // namespace content
