/*
 * Builds the parts that camp screens are put together from, on top of the general ui helpers. A
 * canvas carries screens, a screen carries frames and a header, and a frame carries scroll lists,
 * while dialogs and cells can hang from whatever parent they are given. The builders create the
 * objects and return the component or root the caller goes on to fill. The placement functions
 * create nothing: they return anchors, pivot, offset and size for an OrientationLayout.
 */
#include "camp/CampStyle.hpp"

#include "engine/assets/AssetDatabase.hpp"

namespace content::camp_style {

using engine::GameObject;
using engine::ui::TextAnchor;

engine::GameObject* CampCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = ui::Canvas(name, sortingOrder);
    auto* scaler = go->GetComponent<engine::ui::CanvasScaler>();
    // With a square reference, Expand takes the smaller of the two side ratios, which is the short
    // side's. A 720 by 1280 screen scales by 720 / 1080, about 0.67, so its width is 1080 units,
    // and turning it sideways gives the same scale.
    scaler->referenceResolution = {kShortSide, kShortSide};
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::Expand;
    return go;
}

engine::ui::Image* FramePanel(engine::GameObject* go, Color color) {
    return ui::Skin(ui::Panel(go, color, true), "panel");
}

engine::ui::Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                Vector2 size, const std::string& caption, Color color, float fontSize) {
    engine::ui::Button* button = ui::Button(name, parent, anchor, offset, size, caption);
    // The colour is set on the image that Skin returns, after skinning, so it tints the button
    // sprite.
    ui::Skin(button->GetComponent<engine::ui::Image>(), "button")->color = color;
    engine::ui::Text* text = button->GetComponentInChildren<engine::ui::Text>(true);
    text->fontSize = fontSize;
    text->spriteSheet = engine::AssetDatabase::TryGet<engine::ui::SpriteSheet>("TextSprites");
    return button;
}

engine::ui::Button* CloseButton(Transform* parent, Vector2 anchor, Vector2 offset, float size) {
    engine::GameObject* box = ui::Rect("Close", parent, anchor, offset, {size, size});
    ui::Skin(ui::Panel(box, Color::white(), true), "close");
    return box->AddComponent<engine::ui::Button>();
}

// Anchors and pivot share one corner, so x and y are the distance between the two corners. y grows
// upwards: a box below the top edge needs a negative y.
Placement TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}}; }
Placement TopRight(float x, float y, float w, float h) { return {{1, 1}, {1, 1}, {1, 1}, {x, y}, {w, h}}; }
// The anchors span the parent's width, so the first size is a difference from it: a margin of 30
// gives -60, or 1020 units in a parent of 1080. y is passed on with its sign.
Placement Across(float y, float h, float margin) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * margin, h}}; }
// Stretched both ways, with the centre moved by half the difference of the two strips. For a
// bottom of 100 in a frame 500 high, the height is 500 - 64 - 100 = 336 and the centre rises by
// 18, so the body runs from 100 to 436, right up to the header.
Placement Body(float bottom) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - kHeader) / 2}, {-2 * kGap, -kHeader - bottom}};
}

engine::GameObject* Screen(const std::string& name, Transform* canvas, const std::string& title) {
    GameObject* root = ui::Stretch(name, canvas);
    ui::Panel(root, kScreen, true);
    root->AddComponent<engine::ui::CanvasGroup>();
    root->AddComponent<OrientationLayout>();
    ui::Label(ui::Rect("Title", root->transform(), {0, 1}, {40, -22}, {400, 76}), title, 56, TextAnchor::MiddleLeft)
        ->fontStyle = engine::ui::FontStyle::Bold;
    return root;
}

CostPanel* ScreenCoins(Transform* screen) {
    // The close control is 88 wide and ends 30 from the edge, so it reaches 118 inwards; ending
    // this box at 140 leaves a gap of 22. Changing either one means checking the other.
    GameObject* box = ui::Rect("CostPanel", screen, {1, 1}, {-140, -24}, {380, 80});
    FramePanel(box, kWell);
    ui::Skin(ui::Panel(ui::Rect("Coin", box->transform(), {0, 0.5f}, {14, 0}, {56, 56}), Color::white(), false),
             "coin");
    auto* coins = box->AddComponent<CostPanel>();
    coins->Message = "营地币";
    coins->text =
        ui::RichLabel(ui::Rect("Text", box->transform(), {0, 0.5f}, {84, 0}, {280, 70}), 40, TextAnchor::MiddleLeft);
    return coins;
}

engine::ui::Button* ScreenClose(Transform* screen) { return CloseButton(screen, {1, 1}, {-30, -22}, 88); }

GameObject* Frame(const char* name, Transform* parent, const std::string& title, engine::ui::Text** count) {
    // Only a starting size at the parent's top left corner; the caller has to place the frame.
    GameObject* frame = ui::Rect(name, parent, {0, 1}, {0, 0}, {100, 100});
    FramePanel(frame);
    ui::Label(ui::Rect("Title", frame->transform(), {0, 1}, {24, -8}, {400, 48}), title, 36, TextAnchor::MiddleLeft)
        ->fontStyle = engine::ui::FontStyle::Bold;
    // A caller that wants no count passes null, and no label is made.
    if (count) {
        // Right after the title (its characters are about as wide as they are high).
        const float titleWidth = 38.0f * float(title.size() / 3);
        *count = ui::RichLabel(ui::Rect("Count", frame->transform(), {0, 1}, {24 + titleWidth + 16, -8}, {600, 48}),
                               30, TextAnchor::MiddleLeft, kMuted);
    }
    return frame;
}

// The view clips and takes the scrolling, its Content child holds the cells. Callers add cells
// under the returned scroll's content, not under the view.
engine::ui::ScrollRect* GridList(const char* name, Transform* frame, Vector2 cell) {
    GameObject* view = ui::Stretch(name, frame);
    ui::Panel(view, kWell, true);
    view->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

    GameObject* content = engine::ui::CreateUIObject("Content", view->transform());
    engine::ui::RectTransform* rect = engine::ui::RectOf(content);
    // Pinned to the view's top edge with its pivot there, so the content grows downwards as rows
    // are added. The zero width difference keeps it as wide as the view, and the fitter below sets
    // the height from the grid.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {kGap, kGap};
    grid->padding = engine::ui::RectOffset{kGap, kGap, kGap, kGap};
    grid->childAlignment = TextAnchor::UpperCenter;
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;

    GameObject* barObject = engine::ui::CreateUIObject("Scrollbar", view->transform());
    engine::ui::RectTransform* barRect = engine::ui::RectOf(barObject);
    barRect->SetAnchors({1, 0}, {1, 1});
    barRect->SetPivot({1, 0.5f});
    // The height is a difference from the view's, so -8 leaves 4 units free at each end of the
    // bar.
    barRect->SetSizeDelta({10, -8});
    barRect->SetAnchoredPosition({-3, 0});
    ui::Skin(ui::Panel(barObject, Color(0.4f, 0.42f, 0.46f, 1.0f), true), "bar");
    auto* bar = barObject->AddComponent<engine::ui::Scrollbar>();
    bar->direction = engine::ui::ScrollbarDirection::BottomToTop;
    scroll->verticalScrollbar = bar;
    scroll->verticalScrollbarVisibility = engine::ui::ScrollRect::ScrollbarVisibility::AutoHide;
    return scroll;
}

// The panel is a child of the dimmed root, so showing or hiding the returned root takes both
// along; the dialog's contents belong in the panel.
GameObject* Dialog(const char* name, Transform* parent, Vector2 size, GameObject*& panel) {
    GameObject* root = ui::Stretch(name, parent);
    ui::Panel(root, kDim, true);
    panel = ui::Rect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, size);
    FramePanel(panel);
    return root;
}

// The parts are created from back to front, as later siblings are drawn over earlier ones: tint,
// icon, quantity, bar, then the selection frame. Changing the order changes what covers what.
CellFace ItemCell(const std::string& name, Transform* parent, float size, bool withHealth) {
    CellFace face;
    face.root = ui::Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {size, size});
    ui::Skin(ui::Panel(face.root, kCell, true), "cell");
    Transform* t = face.root->transform();

    GameObject* tint = ui::Stretch("QualityColor", t);
    engine::ui::RectOf(tint)->SetSizeDelta({-8, -8});
    face.tint = ui::Skin(ui::Panel(tint, Color::white(), false), "roundedRect");

    GameObject* icon = engine::ui::CreateUIObject("Icon", t);
    engine::ui::RectOf(icon)->SetAnchors({0.16f, 0.16f}, {0.84f, 0.84f});
    engine::ui::RectOf(icon)->SetSizeDelta({0, 0});
    face.icon = ui::Panel(icon, Color::white(), false);
    face.icon->preserveAspect = true;

    GameObject* quantity = engine::ui::CreateUIObject("Quantity", t);
    engine::ui::RectOf(quantity)->SetAnchors({0.05f, 0.02f}, {0.94f, 0.32f});
    engine::ui::RectOf(quantity)->SetSizeDelta({0, 0});
    // The text grows with the cell: 30 for a cell of 140, 15 for one of 70.
    face.quantity = ui::Label(quantity, "", size * 30.0f / 140.0f, TextAnchor::LowerRight);
    face.quantity->fontStyle = engine::ui::FontStyle::Bold;

    // Without the bar, face.health stays null, so code that fills a cell must test it first.
    if (withHealth) {
        GameObject* bar = engine::ui::CreateUIObject("HealthSlider", t);
        engine::ui::RectOf(bar)->SetAnchors({0.1f, 0.07f}, {0.9f, 0.13f});
        engine::ui::RectOf(bar)->SetSizeDelta({0, 0});
        ui::Panel(ui::Stretch("Background", bar->transform()), Color(0.0f, 0.0f, 0.0f, 0.6f), false);
        GameObject* fill = ui::Stretch("Fill", ui::Stretch("Fill Area", bar->transform())->transform());
        ui::Panel(fill, kGood, false);
        face.health = bar->AddComponent<engine::ui::Slider>();
        face.health->fillRect = engine::ui::RectOf(fill);
        // The slider only displays a value, so input is off; with no transition, the disabled
        // state does not recolour it.
        face.health->SetInteractable(false);
        face.health->transition = engine::ui::Transition::None;
    }

    face.select = ui::Stretch("Select", t);
    ui::Skin(ui::Panel(face.select, kHighlight, false), "frame");
    face.select->SetActive(false);
    return face;
}

}  // namespace content::camp_style
