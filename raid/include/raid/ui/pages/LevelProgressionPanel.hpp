#pragma once
// The main menu's strip of the current world's levels: one preview per level by its level type (done,
// current with the arrow over it, locked), the world's picture and the next world's beside it.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/level/LevelPreviewBaseBehaviour.hpp"
#include "raid/level/LevelSave.hpp"
#include "raid/level/LevelTypeSettings.hpp"
#include "raid/level/LevelsDatabase.hpp"

class GameSettings;

// One level's preview object on the strip.
class PreviewCase {
public:
    PreviewCase(engine::GameObject* gameObject, const LevelTypeSettings* levelTypeSettings);
    // Hides the object.
    void Reset();

    engine::GameObject* GameObject() const { return gameObject.get(); }
    engine::ui::RectTransform* RectTransform() const { return rectTransform.get(); }
    LevelPreviewBaseBehaviour* PreviewBehaviour() const { return previewBehaviour.get(); }

private:
    engine::Ref<engine::GameObject> gameObject;
    const LevelTypeSettings* levelTypeSettings = nullptr;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<LevelPreviewBaseBehaviour> previewBehaviour;
};

class LevelProgressionPanel : public engine::Component {
public:
    void OnDestroy() override;

    // Caches the canvas group, the settings, their levels database and the "level" save object.
    void Init();
    // Rebuilds the strip for the saved world and level; hides the panel without a current world.
    void LoadPanel();
    void Show();
    void Hide();

    const std::vector<PreviewCase>& PreviewCases() const { return previewCases; }

    // Editor fields.
    engine::Ref<engine::Transform> levelPreviewContainer;
    engine::Ref<engine::GameObject> currentWorldObject;
    engine::Ref<engine::ui::Image> currentWorldImage;
    engine::Ref<engine::GameObject> nextWorldObject;
    engine::Ref<engine::ui::Image> nextWorldImage;
    engine::Ref<engine::ui::RectTransform> arrowRectTransform;

private:
    void FadeTo(float alpha);

    engine::Ref<LevelsDatabase> levelsDatabase;
    GameSettings* levelSettings = nullptr;
    std::vector<PreviewCase> previewCases;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::shared_ptr<LevelSave> levelSave;
    Corvane::TweenCasePtr fadeTweenCase;
};
