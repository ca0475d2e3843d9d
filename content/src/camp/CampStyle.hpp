#pragma once
// The look every camp screen shares: its colours, its canvas (1080 units on the screen's short side, so
// a phone held either way reads the same sizes), framed panels, titled frames, cell lists and cells,
// the screen header (title, coins, close) and small buttons.
#include <string>

#include "camp/ui/OrientationLayout.hpp"
#include "raid/inventory/ui/CostPanel.hpp"
#include "ui/Widgets.hpp"

namespace content::camp_style {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using Placement = OrientationLayout::Placement;

inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr Color kScreen{0.07f, 0.08f, 0.09f, 1.0f};
inline constexpr Color kFrame{0.15f, 0.16f, 0.18f, 1.0f};
inline constexpr Color kWell{0.09f, 0.1f, 0.11f, 1.0f};
inline constexpr Color kCell{1.0f, 1.0f, 1.0f, 0.1f};
inline constexpr Color kMuted{0.72f, 0.75f, 0.78f, 1.0f};
inline constexpr Color kAccent{0.86f, 0.55f, 0.18f, 1.0f};
inline constexpr Color kCalm{0.27f, 0.48f, 0.72f, 1.0f};
inline constexpr Color kGood{0.3f, 0.58f, 0.36f, 1.0f};
inline constexpr Color kDanger{0.74f, 0.26f, 0.22f, 1.0f};
inline constexpr Color kHighlight{1.0f, 0.84f, 0.25f, 1.0f};

inline constexpr float kShortSide = 1080.0f;
inline constexpr float kGap = 12.0f;
inline constexpr float kHeader = 64.0f;  // a frame's title strip
inline constexpr float kListCell = 140.0f;

// A root overlay canvas scaled so that the screen's short side is 1080 units.
engine::GameObject* CampCanvas(const std::string& name, int sortingOrder);
// A framed panel, rounded ("panel" sprite).
engine::ui::Image* FramePanel(engine::GameObject* go, Color color = kFrame);
// A small rounded button with a caption of `fontSize`.
engine::ui::Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                Vector2 size, const std::string& caption, Color color, float fontSize = 32.0f);
// The round close control at a corner of `parent`.
engine::ui::Button* CloseButton(Transform* parent, Vector2 anchor, Vector2 offset, float size = 84.0f);

// --- placements for OrientationLayout
// Top-left (or top-right) anchored, pivot there.
Placement TopLeft(float x, float y, float w, float h);
Placement TopRight(float x, float y, float w, float h);
// Across the whole width less `margin` on each side, `h` high, its top `y` below the top.
Placement Across(float y, float h, float margin = 30.0f);
// Within a frame: below its header down to `bottom` from its lower edge.
Placement Body(float bottom);

// --- screens
// A full screen over the camp: opaque (the camp's controls must not show through), faded as one group,
// placed by orientation. The title sits at the top left.
engine::GameObject* Screen(const std::string& name, Transform* canvas, const std::string& title);
// The coins at the top right, left of the close control.
CostPanel* ScreenCoins(Transform* screen);
// The close control at the top right.
engine::ui::Button* ScreenClose(Transform* screen);
// A titled frame; `count` (may be null) receives the label beside the title.
engine::GameObject* Frame(const char* name, Transform* parent, const std::string& title, engine::ui::Text** count);
// A vertical scroll list whose content lays its children out in a grid of `cell` (centred rows).
engine::ui::ScrollRect* GridList(const char* name, Transform* frame, Vector2 cell);
// A centred dialog over a dimmed screen; `panel` receives the framed box.
engine::GameObject* Dialog(const char* name, Transform* parent, Vector2 size, engine::GameObject*& panel);

// --- item cells
// What an item cell shows: a faint cell, the quality tint, the icon, the stack size, the durability bar
// and the mark of a picked or targeted cell (hidden).
struct CellFace {
    engine::GameObject* root = nullptr;
    engine::ui::Image *tint = nullptr, *icon = nullptr;
    engine::ui::Text* quantity = nullptr;
    engine::ui::Slider* health = nullptr;
    engine::GameObject* select = nullptr;
};
CellFace ItemCell(const std::string& name, Transform* parent, float size, bool withHealth = true);

}  // namespace content::camp_style
