/*
 * Turns drop requests into pick-ups in the room and keeps track of them. Init registers the
 * providers that map a drop type to a template and listens for enemy drop requests. SpawnDropItem
 * splits or repeats the request, DropItem builds each object, the item's data is set, and the
 * callback, such as ThrowItem, sends it flying. Every step shares one State, whose generation
 * number cancels coins that are still waiting when a room ends. Init must run before drops are
 * requested, because without providers DropItem returns null.
 */
#include "raid/drop/Drop.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "framework/core/CoreExtensions.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/drop/BaseDropBehavior.hpp"
#include "raid/drop/CharacterDropBehavior.hpp"
#include "raid/drop/CharacterDropItem.hpp"
#include "raid/drop/CurrencyDropBehavior.hpp"
#include "raid/drop/CurrencyDropItem.hpp"
#include "raid/drop/HealDropBehaviour.hpp"
#include "raid/drop/WeaponCardDropBehavior.hpp"
#include "raid/drop/WeaponDropBehavior.hpp"
#include "raid/drop/WeaponDropItem.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/level/LevelController.hpp"

namespace {

constexpr float kCoinInterval = 0.01f;  // seconds between the coins of one drop

// The settings, the animations and the custom providers are borrowed from the settings object, so
// it must outlive this state.
struct State {
    DropableItemSettings* settings = nullptr;
    // Raw pointers in lookup order. They point either into the settings' customDropItems or at
    // objects held by ownItems, so neither container may drop its elements while they are listed
    // here.
    std::vector<IDropItem*> dropItems;
    std::vector<std::unique_ptr<IDropItem>> ownItems;  // the built-in providers
    std::vector<engine::Ref<BaseDropBehavior>> activeObjects;
    const std::vector<DropAnimation>* dropAnimations = nullptr;
    engine::ListenerId enemyDrops = 0;
    // Bumped whenever the room's pick-ups are forgotten: coins still waiting to appear then never do.
    unsigned generation = 0;
};

State& S() { return ServiceState<State>(); }

float RandomAngle() { return engine::Random::Range(0.0f, 359.999f); }

}  // namespace

void Drop::Init(DropableItemSettings* settings) {
    if (!settings) {
        engine::Log::Error("DropableItemSettings cannot be null");
        return;
    }
    // Clearing the previous state first keeps a second Init from registering the providers and the
    // enemy listener twice.
    Unload();
    State& s = S();
    s.settings = settings;
    s.dropAnimations = &settings->dropAnimations;
    // Custom providers are registered before the built-in ones, and GetDropItem takes the first
    // match, so a custom entry replaces the built-in provider of the same type.
    for (CustomDropItem& item : settings->customDropItems) RegisterDropItem(&item);

    auto currency = std::make_unique<CurrencyDropItem>();
    std::vector<Corvane::Currency*> currencies;
    // Without an initialized currency controller the list stays empty, and the currency provider
    // then finds no model for any drop.
    if (Corvane::CurrencyController::IsInitialized())
        for (Corvane::Currency& c : Corvane::CurrencyController::Currencies()) currencies.push_back(&c);
    currency->SetCurrencies(std::move(currencies));
    s.ownItems.push_back(std::move(currency));
    s.ownItems.push_back(std::make_unique<WeaponDropItem>());
    s.ownItems.push_back(std::make_unique<CharacterDropItem>());
    // Registers the three providers just added, in the order they were pushed: with three entries
    // the indices are 0, 1 and 2.
    for (size_t i = 0; i < 3; ++i) RegisterDropItem(s.ownItems[s.ownItems.size() - 3 + i].get());

    // An enemy's carried drops fly out where it fell.
    s.enemyDrops = BaseEnemyBehavior::OnDropRequestedEvent().Add([](BaseEnemyBehavior* enemy, const DropData& drop) {
        if (enemy) SpawnDropItem(drop, enemy->Position(), engine::Vector3(0.0f), false, ThrowItem);
    });
}

void Drop::Unload() {
    State& s = S();
    // Providers are told to unload while they still exist; resetting the state below destroys the
    // built-in ones.
    for (IDropItem* item : s.dropItems) item->Unload();
    // The listener id is lost in the reset, so the listener has to be removed first. An id of 0
    // means none was added.
    if (s.enemyDrops) BaseEnemyBehavior::OnDropRequestedEvent().Remove(s.enemyDrops);
    // The number carries on across the reset. Starting again at 0 could match a coin queued
    // earlier and let it appear in the new session.
    const unsigned generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

void Drop::RegisterDropItem(IDropItem* item) {
    if (!item) {
        engine::Log::Error("Drop item cannot be null.");
        return;
    }
    // The item is listed before its Init runs, and the list does not take ownership.
    S().dropItems.push_back(item);
    item->Init();
}

IDropItem* Drop::GetDropItem(DropableItemType type) {
    for (IDropItem* item : S().dropItems)
        if (item->DropItemType() == type) return item;
    return nullptr;
}

const DropAnimation* Drop::GetAnimation(DropFallingStyle style) {
    const std::vector<DropAnimation>* animations = S().dropAnimations;
    if (!animations) return nullptr;
    for (const DropAnimation& a : *animations)
        if (a.fallStyle == style) return &a;
    return nullptr;
}

// Builds one pick-up and returns it without throwing it. The result is null if the type has no
// provider, the provider has no template, or the template has no pick-up component.
engine::GameObject* Drop::DropItem(const DropData& dropData, engine::Vector3 spawnPosition, engine::Vector3 rotation,
                                   DropFallingStyle, float availableToPickDelay, float autoPickDelay,
                                   bool rewarded) {
    IDropItem* provider = GetDropItem(dropData.DropType);
    const engine::ObjectTemplate* prefab = provider ? provider->GetDropObject(dropData) : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(*prefab);
    auto* drop = go->GetComponent<BaseDropBehavior>();
    if (!drop) {
        engine::Log::Error("[Drop] The drop template \"" + go->name() + "\" has no pick-up on it");
        // The instance is useless without a pick-up component, so it is removed at once and never
        // reaches the active list.
        engine::DestroyImmediate(go);
        return nullptr;
    }
    drop->Init(dropData, availableToPickDelay, autoPickDelay);
    drop->IsRewarded = rewarded;
    // A small random shift of up to 0.05 units keeps items spawned at one point from overlapping
    // exactly.
    go->transform()->SetPosition(spawnPosition + engine::Random::insideUnitSphere() * 0.05f);
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetEulerAngles(rotation);
    go->SetActive(true);
    AddObject(drop);
    return go;
}

void Drop::ThrowItem(BaseDropBehavior* item, DropFallingStyle style) {
    if (!item) return;
    const DropAnimation* animation = GetAnimation(style);
    // Without an animation the item stays where it was spawned. Its collider is already on from
    // Init, and no pick delay starts, because OnLanded never runs.
    if (!animation) {
        engine::Log::Error("[Drop] There is no drop animation for the falling style " + std::to_string(int(style)));
        return;
    }
    engine::Transform* t = item->transform();
    // It lands around where it started, not around the raised point.
    const engine::Vector3 start = t->position();
    t->SetPosition(start + engine::Vector3(0.0f, animation->offsetY, 0.0f));
    // The range scales with the animation's radius: a radius of 2 passes the distances 1.8 and
    // 2.4.
    engine::Vector3 target = Corvane::CoreExtensions::GetRandomPositionAroundObject(
        start, 0.9f * animation->radius, 1.2f * animation->radius);
    target.y += 0.1f;
    item->Throw(target, *animation, animation->fallTime);
}

void Drop::SpawnDropItem(const DropData& dropData, engine::Vector3 spawnPosition, engine::Vector3,
                         bool isRewarded, SpawnCallback spawnCallback) {
    switch (dropData.DropType) {
        case DropableItemType::Currency: {
            if (dropData.Amount <= 0) return;
            // The upper bound of the integer range is left out, so a large amount becomes 9 or 10
            // coins. An amount of 4 gives 4 parts, so no coin is worth 0.
            const int parts = std::min(engine::Random::Range(9, 11), dropData.Amount);
            const std::vector<int> values = LevelController::SplitIntEqually(dropData.Amount, parts);
            const unsigned generation = S().generation;
            for (size_t i = 0; i < values.size(); ++i) {
                // Everything is captured by value, because the later coins appear after this call
                // has returned and the caller's drop data may be gone.
                auto spawn = [dropData, spawnPosition, isRewarded, spawnCallback, value = values[i], generation] {
                    // The room's pick-ups were forgotten meanwhile (the room or the scene ended).
                    if (S().generation != generation) return;
                    DropData coin = dropData.Clone();
                    // The copy carries this coin's share instead of the full amount, so the pieces
                    // do not each claim the whole drop.
                    coin.Amount = value;
                    engine::GameObject* go = DropItem(coin, spawnPosition, {0.0f, RandomAngle(), 0.0f},
                                                      DropFallingStyle::Coin, float(value), 0.5f, isRewarded);
                    auto* pickUp = go ? go->GetComponent<CurrencyDropBehavior>() : nullptr;
                    if (!pickUp) return;
                    pickUp->SetCurrencyData(dropData.CurrencyType, value);
                    if (spawnCallback) spawnCallback(pickUp, DropFallingStyle::Coin);
                };
                // The first coin appears at once and the rest follow in steps: index 5 waits 0.05
                // seconds.
                if (i == 0)
                    spawn();
                else
                    Corvane::Tween::DelayedCall(float(i) * kCoinInterval, spawn);
            }
            return;
        }
        case DropableItemType::WeaponCard:
            // Amount is the number of cards here, so 3 gives three separate pick-ups and 0 gives
            // none.
            for (int i = 0; i < dropData.Amount; ++i) {
                engine::GameObject* go = DropItem(dropData, spawnPosition, engine::Vector3(0.0f),
                                                  DropFallingStyle::Default, 1.0f, 0.6f, false);
                auto* card = go ? go->GetComponent<WeaponCardDropBehavior>() : nullptr;
                if (!card) continue;
                card->SetCardData(dropData.Weapon);
                if (spawnCallback) spawnCallback(card, DropFallingStyle::Default);
            }
            return;
        // Other types give a single object whatever the amount. The automatic delay of -1 means
        // the item waits to be touched or swept up by AutoCollect.
        default: {
            engine::GameObject* go = DropItem(dropData, spawnPosition, {0.0f, RandomAngle(), 0.0f},
                                              DropFallingStyle::Default, 1.0f, -1.0f, false);
            auto* pickUp = go ? go->GetComponent<BaseDropBehavior>() : nullptr;
            if (!pickUp) return;
            // The casts let a custom template use another pick-up class; the item then still
            // drops, just without this extra data.
            if (dropData.DropType == DropableItemType::Weapon) {
                if (auto* weapon = dynamic_cast<WeaponDropBehavior*>(pickUp)) weapon->SetWeaponData(dropData.Weapon, dropData.Level);
            } else if (dropData.DropType == DropableItemType::Character) {
                if (auto* character = dynamic_cast<CharacterDropBehavior*>(pickUp))
                    character->SetCharacterData(dropData.Character, dropData.Level);
            } else if (dropData.DropType == DropableItemType::Heal) {
                if (auto* heal = dynamic_cast<HealDropBehaviour*>(pickUp)) heal->SetData(dropData.Amount);
            }
            // The callback comes after the data is set, so it receives a finished item.
            if (spawnCallback) spawnCallback(pickUp, DropFallingStyle::Default);
            return;
        }
    }
}

void Drop::OnRoomLoaded() {
    // Raised even when no item is active, since coins of the last room may still be waiting to
    // appear.
    ++S().generation;
    if (!ActiveObjects().empty()) DestroyActiveObjects();
}

void Drop::DestroyActiveObjects() {
    State& s = S();
    ++s.generation;
    // Loops over a copy of the list, so objects that leave the list while unloading cannot
    // invalidate the iteration.
    for (BaseDropBehavior* drop : ActiveObjects()) drop->Unload();
    s.activeObjects.clear();
}

void Drop::AutoCollect() {
    // An item in flight removes itself from the active list during this call, so the loop needs
    // the separate copy that ActiveObjects returns.
    for (BaseDropBehavior* drop : ActiveObjects()) drop->AutoCollect();
}

void Drop::AddObject(BaseDropBehavior* drop) {
    if (drop) S().activeObjects.emplace_back(drop);
}

void Drop::RemoveObject(BaseDropBehavior* drop) {
    // Also clears out references whose object is already gone. Removing an item twice is harmless,
    // as Finish and then OnDestroy do.
    std::erase_if(S().activeObjects, [drop](const engine::Ref<BaseDropBehavior>& r) { return !r || r.get() == drop; });
}

std::vector<BaseDropBehavior*> Drop::ActiveObjects() {
    // Objects already marked for destruction are dropped here too, so callers do not unload or
    // collect them again.
    std::erase_if(S().activeObjects,
                  [](const engine::Ref<BaseDropBehavior>& r) { return !r || r->isBeingDestroyed(); });
    std::vector<BaseDropBehavior*> out;
    for (const auto& r : S().activeObjects) out.push_back(r.get());
    return out;
}

DropableItemSettings* Drop::Settings() { return S().settings; }
