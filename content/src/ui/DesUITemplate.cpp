/*
 * Builds the item panel in code: a dimmed full-screen root, a centred frame with the item's
 * picture and texts, a row of four action buttons and a close button. The shapes come from the
 * UiBuild helpers, and the builder finishes by storing the parts in a DesUI component on the root.
 * Texts that depend on the item start empty, and only the close button gets its listener here.
 * RegisterDesUITemplate puts the builder into the template registry under kDesUITemplate.
 */
#include "content/ui/DesUITemplate.hpp"

#include "UiBuild.hpp"
#include "engine/core/Template.hpp"
#include "raid/inventory/ui/DesUI.hpp"

namespace content {
namespace {

using namespace engine;
using namespace engine::ui;
using ui::AddButton;
using ui::AddImage;
using ui::AddLabel;
using ui::Place;

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kFrame{0.16f, 0.17f, 0.19f, 1.0f};
constexpr Color kMuted{0.75f, 0.77f, 0.8f, 1.0f};
constexpr Color kSell{0.85f, 0.62f, 0.16f, 1.0f};
constexpr Color kRepair{0.25f, 0.55f, 0.85f, 1.0f};
constexpr Color kSplit{0.35f, 0.6f, 0.4f, 1.0f};
constexpr Color kDiscard{0.75f, 0.25f, 0.22f, 1.0f};

// Offsets from this corner run right and down, so y values used with it are negative.
const Vector2 kTopLeft{0.0f, 1.0f};

// One of the action buttons; its caption is the returned button's "Caption" child.
Button* ActionButton(Transform* row, const char* name, const char* caption, Color color) {
    GameObject* go = CreateUIObject(name, row);
    // Four buttons and three gaps need 4 * 138 + 3 * 12 = 588 units, which fits the row's 600. A
    // wider button or a fifth one needs a wider row.
    go->AddComponent<LayoutElement>()->preferredWidth_ = 138;
    return AddButton(go, caption, color, 18);
}

// Relies on AddButton naming its label child "Caption". The result of Find() is used unchecked, so
// pass only buttons made by AddButton and rename the child in both places.
Text* CaptionOf(Button* button) { return button->transform()->Find("Caption")->gameObject()->GetComponent<Text>(); }

GameObject* BuildDesUI(Transform* parent) {
    GameObject* root = ui::Cover(kDesUITemplate, parent);
    AddImage(root, "", kDim);  // takes every press meant for the cells below
    // Sits on the root so that its alpha and input settings cover the dimmed layer and the frame
    // together.
    auto* group = root->AddComponent<CanvasGroup>();

    GameObject* frame = Place("DesUI_Item", root->transform(), Vector2(0.5f), Vector2(0.0f), {640, 420});
    // Takes the pointer by default, so a press on the frame's empty area lands on the frame and
    // not on the dimmed layer behind it.
    AddImage(frame, "panel", kFrame);

    // The box covers x 30 to 160 and y -30 to -160, which leaves 20 units to the text column at x
    // 180 and to the description at y -180.
    GameObject* tintBox = Place("QualityColor", frame->transform(), kTopLeft, {30, -30}, {130, 130});
    Image* tint = AddImage(tintBox, "cell", Color::white(), false);
    GameObject* iconBox = Place("Icon", tintBox->transform(), Vector2(0.5f), Vector2(0.0f), {104, 104});
    Image* icon = AddImage(iconBox, "", Color::white(), false);
    icon->preserveAspect = true;
    // Anchored to the box's lower right corner and aligned the same way, so longer numbers grow to
    // the left.
    GameObject* quantityBox = Place("QuantityText", tintBox->transform(), {1.0f, 0.0f}, {-6, 4}, {110, 28});
    Text* quantity = AddLabel(quantityBox, "", 20, TextAnchor::LowerRight);

    // Ends at x 180 + 380 = 560, short of the close button, whose left edge is at 640 - 12 - 48 =
    // 580.
    Text* name = AddLabel(Place("NameText", frame->transform(), kTopLeft, {180, -34}, {380, 40}), "", 30,
                          TextAnchor::MiddleLeft);
    name->fontStyle = FontStyle::Bold;
    Text* type = AddLabel(Place("TypeText", frame->transform(), kTopLeft, {180, -84}, {180, 30}), "", 22,
                          TextAnchor::MiddleLeft, kMuted);
    // The type text ends at x 360, so this one starts 10 units after it on the same line.
    Text* quality = AddLabel(Place("QualityText", frame->transform(), kTopLeft, {370, -84}, {180, 30}), "", 22,
                             TextAnchor::MiddleLeft, kMuted);
    Text* description = AddLabel(Place("DesText", frame->transform(), kTopLeft, {30, -180}, {580, 140}), "", 20,
                                 TextAnchor::UpperLeft);

    // The row's top is 24 + 56 = 80 above the frame's bottom, or y -340, 20 units below the end of
    // the description at -320.
    GameObject* row = Place("Buttons", frame->transform(), {0.5f, 0.0f}, {0, 24}, {600, 56});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Leaves the buttons at their preferred width; the spare width stays outside them, as the
    // group is centred.
    layout->childForceExpandWidth = false;
    Button* sell = ActionButton(row->transform(), "出售Button", "出售", kSell);
    Button* repair = ActionButton(row->transform(), "修复Button", "修复", kRepair);
    Button* split = ActionButton(row->transform(), "分割Button", "分割", kSplit);
    Button* discard = ActionButton(row->transform(), "丢弃Button", "丢弃", kDiscard);

    GameObject* closeBox = Place("Close", frame->transform(), {1.0f, 1.0f}, {-12, -12}, {48, 48});
    AddImage(closeBox, "close", Color::white());
    Button* close = closeBox->AddComponent<Button>();

    auto* panel = root->AddComponent<DesUI>();
    panel->SelfCanvasGroup = group;
    panel->DesUI_Item = frame;
    panel->NameText = name;
    panel->TypeText = type;
    panel->QualityText = quality;
    panel->QuantityText = quantity;
    panel->DesText = description;
    // Only the repair and sell captions are handed to the panel; the split and discard buttons go
    // in without theirs.
    panel->修复Text = CaptionOf(repair);
    panel->出售Text = CaptionOf(sell);
    panel->QualityColor = tint;
    panel->Icon = icon;
    panel->修复Button = repair;
    panel->分割Button = split;
    panel->出售Button = sell;
    panel->丢弃Button = discard;
    // The lambda holds a plain pointer to the panel; the panel is also passed as the listener's
    // owner.
    close->onClick.Add(panel, [panel] { panel->Exit(); });
    return root;
}

}  // namespace

void RegisterDesUITemplate() { Templates::Register(kDesUITemplate, BuildDesUI); }

}  // namespace content
