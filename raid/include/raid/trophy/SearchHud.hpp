#pragma once
// The finder's part of the raid HUD: the interaction button that opens the offered container or door,
// with its sprites (0 container, 2 door), and the screen markers on every container and door the
// finder's sensor sees. One per raid scene (static Instance), on an object of the HUD page, which the
// HUD places; the HUD's own panel may hand its marker calls here.
//
// Markers are reused: a free one (its object inactive) takes the next target; when all are in use,
// another is made from the marker template (the one the first was made from) beside the first. Boss containers are marked red, elite ones yellow, others white.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/core/Callbacks.hpp"
#include "raid/enemy/EnemyTier.hpp"
#include "raid/trophy/SearchPoint.hpp"

class SearchHud : public engine::Component {
public:
    static constexpr int ContainerSprite = 0;
    static constexpr int DoorSprite = 2;

    // --- hooks
    void Awake() override;  // Instance; the button hidden
    void OnDestroy() override;
    void LateUpdate() override;  // places every active marker

    // --- operations
    void AddSearchPoint(engine::Transform* target, EnemyTier tier);
    void RemoveSearchPoint(engine::Transform* target);
    // The button with sprite `sprite`, its click listeners replaced by `onClick` (bound to `owner`).
    void ShowInteraction(int sprite, const engine::Object* owner, Corvane::SimpleCallback onClick);
    void HideInteraction();

    // --- read-only
    static SearchHud* Instance();
    static engine::Color MarkerColor(EnemyTier tier);
    bool IsInteractionShown() const;

    // --- editor fields
    engine::Ref<engine::ui::Button> InteractionButton;
    std::vector<engine::Ref<engine::ui::Sprite>> InteractionSprites;
    std::vector<engine::Ref<SearchPoint>> SearchPoints;  // the first is placed in the editor
    engine::ObjectTemplate SearchPointPrefab;             // what the first was made from
};
