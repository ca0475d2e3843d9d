#pragma once
// A nine-sliced sprite that shows only a leading fraction of itself along one direction, so a progress
// bar keeps its rounded ends while it fills. With preserveBorder the slices are laid over the filled
// part only, so both end borders keep their size; without it the full-size grid is cut at the fill.
// Layout asks for the sprite's borders as preferred size; hits land where the drawn sprite's alpha
// reaches alphaHitTestMinimumThreshold.
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/UpdateMethod.hpp"

enum class FillDirection : int { Right = 0, Left = 1, Up = 2, Down = 3 };

class SlicedFilledImage : public engine::ui::Graphic {
public:
    void PopulateMesh(engine::ui::UIMesh& mesh) const override;
    const engine::ui::Sprite* drawnSprite() const override { return activeSprite(); }
    bool IsRaycastLocationValid(engine::Vector2 local) const override;
    int layoutPriority() const override { return 0; }
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    float preferredWidth() const override;
    float preferredHeight() const override;

    engine::ui::Sprite* sprite() const { return m_Sprite.get(); }
    void SetSprite(engine::ui::Sprite* value) { m_Sprite = value; }
    engine::ui::Sprite* overrideSprite() const { return m_OverrideSprite.get(); }
    void SetOverrideSprite(engine::ui::Sprite* value) { m_OverrideSprite = value; }
    // The override when set, else the sprite.
    engine::ui::Sprite* activeSprite() const { return m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get(); }

    FillDirection fillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection value) { m_FillDirection = value; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);  // clamped to 0..1
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { m_FillCenter = value; }
    bool preserveBorder() const { return m_PreserveBorder; }
    void SetPreserveBorder(bool value) { m_PreserveBorder = value; }
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);  // at least 0.01
    // The sprite's pixels per unit times the multiplier, over the canvas's reference pixels per unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    float alphaHitTestMinimumThreshold = 0.0f;  // 0: the whole rect takes hits

private:
    engine::Ref<engine::ui::Sprite> m_Sprite;
    engine::Ref<engine::ui::Sprite> m_OverrideSprite;
    FillDirection m_FillDirection = FillDirection::Right;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveBorder = false;
    float m_PixelsPerUnitMultiplier = 1.0f;
};

class SlicedFilledImageExtensions {
public:
    // The fill amount from where it is to `target`; valid while the image lives, completion sets the target.
    static Corvane::TweenCasePtr DOFillAmount(SlicedFilledImage* image, float target, float duration,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              Corvane::UpdateMethod updateMethod = Corvane::UpdateMethod::EveryFrame);
};
