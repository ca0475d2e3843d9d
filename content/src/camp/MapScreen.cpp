// The map panel. Wide screens put the list of maps on the left and the chosen map beside it (its
// picture and name, the difficulty tabs with the raid time, what raids can yield, the launch button);
// tall screens put the list on top. The loading frame covers everything while the raid loads.
#include "camp/Camp.hpp"
#include "camp/CampScreens.hpp"
#include "camp/CampStyle.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "engine/core/Templates.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// One map row's size. BuildMapRow gives it to the template root and BuildMapScreen passes the same
// value to GridList, so a row and the list cell that holds it stay in step. The shop and supply
// screens keep a kRow of their own.
constexpr Vector2 kRow{560, 150};
// Used for the template and for the preview grid's cellSize. Supply rows instantiate the same
// template with a fixed step of 124, so a cell wider than that would overlap its neighbour there.
constexpr float kDropCell = 110.0f;

// A button whose selected (not interactable) state keeps its colour: its mark says it is chosen.
void KeepColourWhenChosen(engine::ui::Button* button) { button->colors.disabledColor = Color::white(); }

// Template builder for one row of the map list. It creates the visible parts and stores each in
// the SelectMapItem field that will drive it; the name starts empty and the icons carry no sprite
// yet.
GameObject* BuildMapRow(Transform* parent) {
    GameObject* root = ui::Rect(kSelectMapItemTemplate, parent, {0.5f, 0.5f}, {0, 0}, kRow);
    FramePanel(root, Color(0.12f, 0.13f, 0.15f, 1.0f));
    auto* button = root->AddComponent<engine::ui::Button>();
    KeepColourWhenChosen(button);
    auto* row = root->AddComponent<SelectMapItem>();
    row->OnClickButton = button;
    row->IconImage =
        ui::Panel(ui::Rect("Icon", root->transform(), {0, 0.5f}, {16, 0}, {118, 118}), Color::white(), false);
    // The icon covers 16 to 134 from the left edge, so the name starts at 150 and ends at 460. The
    // weather picture, 76 wide and 18 in from the right, begins at 466.
    row->NameText =
        ui::Label(ui::Rect("Name", root->transform(), {0, 0.5f}, {150, 0}, {310, 120}), "", 36, TextAnchor::MiddleLeft);
    row->NameText->fontStyle = engine::ui::FontStyle::Bold;
    row->WeatherImage =
        ui::Panel(ui::Rect("Weather", root->transform(), {1, 0.5f}, {-18, 0}, {76, 76}), Color::white(), false);
    // Added after the other children so the frame draws over them, and switched off below so that
    // a fresh row does not look chosen.
    GameObject* mark = ui::Stretch("Select", root->transform());
    ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
    row->Select = mark;
    mark->SetActive(false);
    return root;
}

// Template builder for a small item cell. Two screens rely on it: the drop preview below and the
// supply rows, which look it up under the same template name.
GameObject* BuildDropCell(Transform* parent) {
    const CellFace face = ItemCell(kSelectMapUIDropItemTemplate, parent, kDropCell, false);
    auto* button = face.root->AddComponent<engine::ui::Button>();
    auto* cell = face.root->AddComponent<SelectMapUIDropItem>();
    cell->OnClickButton = button;
    cell->QualityColorImage = face.tint;
    cell->IconImage = face.icon;
    cell->QuantityText = face.quantity;
    return face.root;
}

// Creates one tab for each entry of data.difficulties, in that order. A tab's Index, its place in
// SelectMapUIDifficultyItems and its place in the data are the same number.
void DifficultyTabs(Transform* detail, SelectMapUI& screen, const CampScreens& data) {
    for (size_t i = 0; i < data.difficulties.size(); ++i) {
        const CampScreens::Difficulty& d = data.difficulties[i];
        // Tabs are 246 wide and step by 262, which leaves 16 between them: they start at 24, 286,
        // 548 and 810. The fourth ends at 1056, inside the detail frame's 1160 or 1220; a fifth
        // would end at 1318 and stick out.
        engine::ui::Button* button = SmallButton("Difficulty" + std::to_string(i), detail, {0, 1},
                                                 {24 + 262 * float(i), -300}, {246, 96}, d.caption, kCalm, 40);
        KeepColourWhenChosen(button);
        auto* tab = button->gameObject()->AddComponent<SelectMapUIDifficultyItem>();
        tab->Index = int(i);
        tab->Info = d.info;
        tab->OnClickButton = button;
        GameObject* mark = ui::Stretch("Select", button->transform());
        ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
        tab->Select = mark;
        mark->SetActive(false);
        screen.SelectMapUIDifficultyItems.push_back(tab);
    }
}

void DropPreview(Transform* detail, OrientationLayout& layout, SelectMapUI& screen, const CampScreens& data) {
    ui::Label(ui::Rect("DropTitle", detail, {0, 1}, {24, -418}, {600, 48}), "可能获得的物资", 32,
              TextAnchor::MiddleLeft)
        ->color = kMuted;
    GameObject* area = engine::ui::CreateUIObject("DropItems", detail);
    // Anchored to all four edges, so the size is a difference from the frame: 24 less on each
    // side, 474 off the top and 168 off the bottom. In the 920 high frame that leaves 278. The
    // launch button reaches 24 + 124 = 148 from the bottom, so it stays 20 clear.
    const Placement place{{0, 0}, {1, 1}, {0.5f, 1}, {0, -474}, {-48, -474 - 168}};
    layout.Add(engine::ui::RectOf(area), place, place);
    auto* grid = area->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {kDropCell, kDropCell};
    grid->spacing = {kGap, kGap};
    grid->childAlignment = TextAnchor::UpperLeft;
    // The number of cells is settled here, once, from the data. The template must already be
    // registered, because the result of Find is dereferenced unchecked.
    for (int i = 0; i < data.dropPreviewCells; ++i) {
        GameObject* cell =
            engine::Instantiate(*engine::Templates::Find(kSelectMapUIDropItemTemplate), area->transform());
        screen.SelectMapUIDropItems.push_back(cell->GetComponent<SelectMapUIDropItem>());
    }
}

void LoadingFrame(Transform* r, SelectMapUI& screen) {
    GameObject* panel = nullptr;
    // Dialog hands back the whole frame and sets panel to the box inside it. Texts go into panel,
    // while GoMapFrame gets the outer frame, so toggling that covers or uncovers everything.
    GameObject* frame = Dialog("GoMapFrame", r, {980, 300}, panel);
    ui::Label(ui::Rect("Hint", panel->transform(), {0.5f, 1}, {0, -40}, {900, 50}), "整理装备，准备出发……", 32)->color =
        kMuted;
    screen.GoMapText = ui::Label(ui::Rect("GoMapText", panel->transform(), {0.5f, 0}, {0, 60}, {920, 110}), "", 56);
    screen.GoMapText->fontStyle = engine::ui::FontStyle::Bold;
    screen.GoMapFrame = frame;
}

}  // namespace

// Must run before BuildMapScreen, which dereferences both templates, and before a supply row is
// built, since that uses the drop cell.
void RegisterMapScreenTemplates() {
    engine::Templates::Register(kSelectMapItemTemplate, BuildMapRow);
    engine::Templates::Register(kSelectMapUIDropItemTemplate, BuildDropCell);
}

// Builds the whole panel under canvas and returns its SelectMapUI with the references filled in.
// Screen has to supply the OrientationLayout and the CanvasGroup fetched here; layout is used
// without a null check.
SelectMapUI* BuildMapScreen(Transform* canvas, const CampScreens& data) {
    GameObject* root = Screen("SelectMapUI", canvas, "出征");
    auto* layout = root->GetComponent<OrientationLayout>();
    auto* screen = root->AddComponent<SelectMapUI>();
    screen->SelfCanvasGroup = root->GetComponent<engine::ui::CanvasGroup>();
    screen->ItemPrefab = *engine::Templates::Find(kSelectMapItemTemplate);
    Transform* r = root->transform();
    screen->ExitButton = ScreenClose(r);

    GameObject* maps = Frame("MapFrame", r, "地点", nullptr);
    // The first placement is for wide screens, the second for tall ones. Tall: the list ends at
    // 130 + 580 = 710 and the detail frame starts at 730.
    layout->Add(engine::ui::RectOf(maps), TopLeft(30, -130, 620, 920), Across(-130, 580));
    screen->ItemScrollRect = GridList("ItemScrollRect", maps->transform(), kRow);
    layout->Add(engine::ui::RectOf(screen->ItemScrollRect.get()), Body(kGap), Body(kGap));

    GameObject* detail = Frame("DetailFrame", r, "", nullptr);
    layout->Add(engine::ui::RectOf(detail), TopRight(-30, -130, 1220, 920), Across(-730, 1160));
    Transform* d = detail->transform();
    GameObject* picture = ui::Rect("SelectMapImage", d, {0, 1}, {24, -24}, {230, 230});
    // The backdrop is made before the picture so it lies behind. With preserveAspect on, a picture
    // that is not square leaves part of the well showing.
    ui::Skin(ui::Panel(ui::Stretch("Backdrop", picture->transform()), kWell, false), "panel");
    screen->SelectMapImage = ui::Panel(ui::Stretch("Picture", picture->transform()), Color::white(), false);
    screen->SelectMapImage->preserveAspect = true;
    screen->SelectMapName =
        ui::Label(ui::Rect("SelectMapName", d, {0, 1}, {280, -40}, {880, 80}), "", 60, TextAnchor::MiddleLeft);
    screen->SelectMapName->fontStyle = engine::ui::FontStyle::Bold;
    GameObject* info = engine::ui::CreateUIObject("DifficultyText", d);
    // Stretches with the frame's width: it starts at 280, right of the picture, and stops 24 short
    // of the right edge, hence 280 + 24 = 304 taken off. It ends at 136 + 110 = 246, above the
    // tabs at 300.
    const Placement infoPlace{{0, 1}, {1, 1}, {0, 1}, {280, -136}, {-304, 110}};
    layout->Add(engine::ui::RectOf(info), infoPlace, infoPlace);
    screen->DifficultyText = ui::Label(info, "", 34, TextAnchor::UpperLeft);
    screen->DifficultyText->color = kMuted;
    DifficultyTabs(d, *screen, data);
    DropPreview(d, *layout, *screen, data);
    engine::ui::Button* go = SmallButton("GoButton", d, {1, 0}, {-24, 24}, {500, 124}, "", kAccent, 42);
    screen->GoButton = go;
    screen->GoButtonText = go->GetComponentInChildren<engine::ui::Text>(true);
    screen->Frames = {maps, detail};

    // Built last so that it comes after both frames among the root's children and covers them.
    LoadingFrame(r, *screen);
    return screen;
}

}  // namespace content
