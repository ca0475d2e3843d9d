#pragma once
// The look every camp screen shares: its colours, its canvas (1080 units on the screen's short side, so
// a phone held either way reads the same sizes), framed panels, titled frames and small buttons.
#include <string>

#include "ui/Widgets.hpp"

namespace content::camp_style {

using engine::Color;
using engine::Transform;
using engine::Vector2;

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

// A root overlay canvas scaled so that the screen's short side is 1080 units.
engine::GameObject* CampCanvas(const std::string& name, int sortingOrder);
// A framed panel, rounded ("panel" sprite).
engine::ui::Image* FramePanel(engine::GameObject* go, Color color = kFrame);
// A small rounded button with a caption of `fontSize`.
engine::ui::Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                                Vector2 size, const std::string& caption, Color color, float fontSize = 32.0f);
// The round close control at a corner of `parent`.
engine::ui::Button* CloseButton(Transform* parent, Vector2 anchor, Vector2 offset, float size = 84.0f);

}  // namespace content::camp_style
