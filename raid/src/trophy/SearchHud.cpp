/*
 * Shows markers over searchable objects and one interaction button for the selected object. The
 * markers form a pool in which an inactive one is free: AddSearchPoint takes a free marker or
 * clones one, and RemoveSearchPoint empties its target so that the marker's own refresh switches
 * it off. LateUpdate moves the active markers after the frame's updates. Callers reach the HUD
 * through Instance, which Awake fills and OnDestroy empties.
 */
#include "raid/trophy/SearchHud.hpp"

#include "engine/core/Loop.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Image.hpp"

namespace {

engine::Ref<SearchHud>& Live() {
    // The initializer runs on the first call only, so the reset hook is added once. The hook calls
    // Live again later, when the static already exists.
    static engine::Ref<SearchHud> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<SearchHud>();
    }();
    return live;
}

void Place(SearchPoint& marker, engine::Transform* target, EnemyTier tier) {
    marker.Target = target;
    if (engine::ui::Image* image = marker._Image.get()) image->color = SearchHud::MarkerColor(tier);
    marker.gameObject()->SetActive(true);
    // Moves the marker at once, so it doesn't wait at its former target's place for the next
    // LateUpdate.
    marker.OnRefresh();
}

}  // namespace

SearchHud* SearchHud::Instance() { return Live().get(); }

engine::Color SearchHud::MarkerColor(EnemyTier tier) {
    switch (tier) {
        case EnemyTier::Boss: return {0.8207547f, 0.236476f, 0.1742168f, 1.0f};
        case EnemyTier::Elite: return {0.9056604f, 0.8197181f, 0.1751513f, 1.0f};
        default: return engine::Color::white();
    }
}

void SearchHud::Awake() {
    Live() = this;
    HideInteraction();
}

void SearchHud::OnDestroy() {
    // Cleared only by its holder: a newer HUD that has registered meanwhile keeps its place.
    if (Live().get() == this) Live() = {};
}

void SearchHud::LateUpdate() {
    for (const auto& ref : SearchPoints)
        if (SearchPoint* marker = ref.get(); marker && marker->gameObject()->activeSelf()) marker->OnRefresh();
}

void SearchHud::AddSearchPoint(engine::Transform* target, EnemyTier tier) {
    // The first marker must exist even if another is free, since its parent also takes the clones.
    if (!target || SearchPoints.empty() || !SearchPoints.front()) return;
    for (const auto& ref : SearchPoints)
        if (SearchPoint* marker = ref.get(); marker && !marker->gameObject()->activeSelf()) {
            Place(*marker, target, tier);
            return;
        }
    // Every marker is in use: another one like the first, beside it.
    SearchPoint* first = SearchPoints.front().get();
    if (!SearchPointPrefab) return;
    engine::GameObject* clone = engine::Instantiate(SearchPointPrefab, first->transform()->parent());
    SearchPoint* marker = clone ? clone->GetComponent<SearchPoint>() : nullptr;
    if (!marker) return;
    SearchPoints.emplace_back(marker);
    Place(*marker, target, tier);
}

// Frees the first marker that has this target; a target added twice needs two calls.
void SearchHud::RemoveSearchPoint(engine::Transform* target) {
    for (const auto& ref : SearchPoints)
        if (SearchPoint* marker = ref.get(); marker && marker->Target.get() == target) {
            marker->Target = {};
            marker->OnRefresh();
            return;
        }
}

void SearchHud::ShowInteraction(int sprite, const engine::Object* owner, Corvane::SimpleCallback onClick) {
    engine::ui::Button* button = InteractionButton.get();
    if (!button) return;
    // An index outside the list leaves the button's present sprite as it is.
    if (sprite >= 0 && size_t(sprite) < InteractionSprites.size())
        if (auto* image = button->GetComponent<engine::ui::Image>()) image->sprite = InteractionSprites[size_t(sprite)];
    button->gameObject()->SetActive(true);
    // The former action goes first; otherwise one click would also run the actions of earlier
    // calls.
    button->onClick.Clear();
    button->onClick.Add(owner, std::move(onClick));
}

void SearchHud::HideInteraction() {
    if (engine::ui::Button* button = InteractionButton.get()) button->gameObject()->SetActive(false);
}

bool SearchHud::IsInteractionShown() const {
    engine::ui::Button* button = InteractionButton.get();
    return button && button->gameObject()->activeSelf();
}
