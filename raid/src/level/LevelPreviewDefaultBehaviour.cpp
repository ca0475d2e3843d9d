/*
 * Shows the state of a level preview with three images. Activate, Lock and Complete each pass a
 * fixed combination to Show, which sets all three, so nothing is left over from the state before.
 */
#include "raid/level/LevelPreviewDefaultBehaviour.hpp"

#include "engine/ui/Image.hpp"

void LevelPreviewDefaultBehaviour::Activate(bool) { Show(true, false, true); }

void LevelPreviewDefaultBehaviour::Lock() { Show(false, true, false); }

void LevelPreviewDefaultBehaviour::Complete() { Show(true, false, false); }

void LevelPreviewDefaultBehaviour::Show(bool defaultCircle, bool lockedCircle, bool selected) {
    auto show = [](const engine::Ref<engine::ui::Image>& image, bool on) {
        if (engine::ui::Image* i = image.get()) i->gameObject()->SetActive(on);
    };
    show(circleDefaultImage, defaultCircle);
    show(circleLockedImage, lockedCircle);
    show(selectedImage, selected);
}
