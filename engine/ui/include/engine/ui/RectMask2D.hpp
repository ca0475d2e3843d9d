#pragma once
// Clips hits (and, for the renderer, drawing) of its subtree to its rect.
#include "engine/core/Component.hpp"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
