#pragma once
// A sprite (or a plain colour without one). Simple stretches it over the rect; sliced keeps its borders;
// tiled draws as simple; filled shows a fraction of it along a direction or around a point; sliced-filled
// cuts a sliced sprite along a direction so bars keep their rounded ends.
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled, SlicedFilled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
// Radial90 BottomLeft 0 / TopLeft 1 / TopRight 2 / BottomRight 3;
// Radial180 and Radial360 Bottom 0 / Left 1 / Top 2 / Right 3.

class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;  // drawn instead of `sprite` when set (sprite-swap transitions)
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // simple and filled
    bool fillCenter = true;       // sliced
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float alphaHitTestMinimumThreshold = 0;  // 0: the whole rect takes hits
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1

    Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;

    void PopulateMesh(UIMesh& mesh) const override;
    const Sprite* drawnSprite() const override { return activeSprite(); }
    bool IsRaycastLocationValid(Vector2 local) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override;
    float minHeight() const override;

private:
    Rect DrawingRect() const;
    float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
