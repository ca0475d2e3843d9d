/*
 * Draws the strip of level previews for the current world and fades it in and out. Init caches the
 * settings, the level database and the saved position; LoadPanel uses them to show the current and
 * next world and to build a preview for each level that has a template. Init has to run first:
 * without a database LoadPanel finds no world and hides the panel. Show and Hide share one fade
 * tween through FadeTo.
 */
#include "raid/ui/pages/LevelProgressionPanel.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/level/LevelData.hpp"
#include "raid/level/WorldData.hpp"

PreviewCase::PreviewCase(engine::GameObject* object, const LevelTypeSettings* settings)
    : gameObject(object), levelTypeSettings(settings) {
    if (!object) return;
    rectTransform = engine::ui::RectOf(object);
    previewBehaviour = object->GetComponent<LevelPreviewBaseBehaviour>();
    if (LevelPreviewBaseBehaviour* preview = previewBehaviour.get()) preview->Init();
}

void PreviewCase::Reset() {
    if (engine::GameObject* go = gameObject.get()) go->SetActive(false);
}

void LevelProgressionPanel::OnDestroy() {
    if (fadeTweenCase) fadeTweenCase->Kill();
}

void LevelProgressionPanel::Init() {
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    levelSettings = GameSettings::GetSettings();
    levelsDatabase = levelSettings ? levelSettings->LevelsDatabase() : nullptr;
    levelSave = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
}

namespace {

void ShowWorld(engine::ui::Image* image, const WorldData* world, const GameSettings* settings) {
    if (!image || !world) return;
    // The world's own sprite wins; the default stands in only when that name is empty and settings
    // exist.
    const std::string& name =
        !world->PreviewSprite().empty() || !settings ? world->PreviewSprite() : settings->defaultWorldSprite;
    image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(name);
}

}  // namespace

void LevelProgressionPanel::LoadPanel() {
    const int worldIndex = levelSave ? levelSave->WorldIndex : 0;
    const int levelIndex = levelSave ? levelSave->LevelIndex : 0;
    const LevelsDatabase* database = levelsDatabase.get();
    // Past the last world there is none: the strip ends rather than wrapping round.
    const WorldData* world =
        database && worldIndex >= 0 && worldIndex < database->GetWorldsAmount() ? database->GetWorld(worldIndex) : nullptr;
    // With three worlds, index 2 shows the last world and no next one, while index 3 gives no
    // world at all and the panel is switched off below.
    const WorldData* next = database && worldIndex + 1 < database->GetWorldsAmount() && world
                                ? database->GetWorld(worldIndex + 1)
                                : nullptr;
    for (PreviewCase& preview : previewCases) preview.Reset();
    previewCases.clear();
    // The arrow may still hang under a preview from the previous build; it moves back to the panel
    // so that it doesn't stay hidden with that deactivated object.
    if (engine::ui::RectTransform* arrow = arrowRectTransform.get()) arrow->transform()->SetParent(transform(), false);

    if (!world) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    ShowWorld(currentWorldImage.get(), world, levelSettings);
    if (engine::GameObject* nextObject = nextWorldObject.get()) nextObject->SetActive(next != nullptr);
    ShowWorld(nextWorldImage.get(), next, levelSettings);

    const std::vector<LevelData*>& levels = world->Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelTypeSettings* type = levelSettings && levels[i] ? levelSettings->GetLevelSettings(levels[i]->Type()) : nullptr;
        const engine::ObjectTemplate* tmpl = type ? engine::Templates::Find(type->previewObject) : nullptr;
        // A level without type settings or a template gets no preview, yet its index still counts,
        // so the states below stay in step with the save.
        if (!tmpl) continue;
        engine::GameObject* object = engine::Instantiate(*tmpl, levelPreviewContainer.get());
        engine::Transform* t = object->transform();
        t->SetLocalPosition(engine::Vector3(0.0f));
        t->SetLocalRotation(engine::math::Identity());
        t->SetLocalScale(engine::Vector3(1.0f));
        t->SetAsLastSibling();
        // This reference is good for the current pass only: a later emplace_back may reallocate
        // the vector.
        PreviewCase& preview = previewCases.emplace_back(object, type);
        LevelPreviewBaseBehaviour* behaviour = preview.PreviewBehaviour();
        // With a saved level index of 2 in a world of five levels, previews 0 and 1 are completed,
        // 2 is activated and takes the arrow, and 3 and 4 are locked.
        if (int(i) == levelIndex) {
            if (behaviour) behaviour->Activate(true);
            if (engine::ui::RectTransform* arrow = arrowRectTransform.get()) arrow->transform()->SetParent(t, false);
        } else if (int(i) < levelIndex) {
            if (behaviour) behaviour->Complete();
        } else if (behaviour) {
            behaviour->Lock();
        }
    }
    if (engine::GameObject* nextObject = nextWorldObject.get()) nextObject->transform()->SetAsLastSibling();
}

// Killing the running fade first stops a Show and a quick Hide from both driving the same alpha.
void LevelProgressionPanel::FadeTo(float alpha) {
    if (fadeTweenCase) fadeTweenCase->Kill();
    if (engine::ui::CanvasGroup* group = canvasGroup.get())
        fadeTweenCase = Corvane::UITweenCases::DOFade(group, alpha, 0.3f)->SetEasing(Corvane::Ease::Type::CircIn);
}

void LevelProgressionPanel::Show() { FadeTo(1.0f); }
void LevelProgressionPanel::Hide() { FadeTo(0.0f); }
