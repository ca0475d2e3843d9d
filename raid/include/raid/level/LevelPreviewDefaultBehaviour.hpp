#pragma once
// The default level mark: a default, a locked and a selected circle, one state shown at a time.
#include "engine/core/Object.hpp"
#include "raid/level/LevelPreviewBaseBehaviour.hpp"

namespace engine::ui {
class Image;
}

class LevelPreviewDefaultBehaviour : public LevelPreviewBaseBehaviour {
public:
    void Init() override {}
    // The selected and default circles shown, the locked one hidden.
    void Activate(bool animate) override;
    // The locked circle alone.
    void Lock() override;
    // The default circle alone.
    void Complete() override;

    engine::Ref<engine::ui::Image> circleDefaultImage;  // editor
    engine::Ref<engine::ui::Image> circleLockedImage;   // editor
    engine::Ref<engine::ui::Image> selectedImage;       // editor

private:
    void Show(bool defaultCircle, bool lockedCircle, bool selected);
};
