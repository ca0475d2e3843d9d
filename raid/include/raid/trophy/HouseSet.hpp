#pragma once
// A house of a raid map, with a trigger volume around its inside. It may be locked by a key item: its
// doors open only while the player carries that key in the backpack, and the first door uses one up. The
// first time any of its doors opens, the house fills with enemies at its spawn points, once.
//
// While the player (or the camera) is inside, the outer shell is drawn only as a shadow caster and the
// interior model shows; leaving puts the shell back. Colliders are counted, so two inside (the player
// and the camera) keep the inside view until both have left.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/enemy/EnemyType.hpp"
#include "raid/inventory/InventoryItem_key.hpp"
#include "raid/trophy/EnemyRefreshData.hpp"
#include "raid/trophy/House_InShadow.hpp"

class House_Door;

class HouseSet : public engine::Component {
public:
    // RefreshType values.
    static constexpr int RefreshSome = 1;  // the first n spawn points, n uniform in [0, points)
    static constexpr int RefreshAll = 2;

    // --- hooks
    void Start() override;  // the outside view; the doors below the house collected and told their house
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // --- operations
    // True once any door has opened.
    bool IsOpen() const;
    // The first opening's filling: enemies at the spawn points (by RefreshType), then the shadow switch
    // goes. Runs once per house; a house whose spawn points have no enemy kinds spawns none, one without
    // a shadow switch keeps it, each with a log line.
    void FirstInHouse();

    // --- read-only
    bool IsInside() const { return TriggerIndex > 0; }

    // --- editor fields and state
    engine::Ref<engine::MeshRenderer> OutMode;  // the shell: roof and walls seen from outside
    engine::Ref<engine::MeshRenderer> InMode;   // the interior
    const InventoryItem_key* Key = nullptr;     // none: no lock
    engine::Ref<House_InShadow> InShadow;
    int RefreshType = 0;
    std::vector<EnemyType> EnemyTypes;
    std::vector<EnemyRefreshData> EnemyRefreshDatas;
    std::vector<engine::Ref<House_Door>> Doors;
    bool NoFirstInHouse = false;
    int TriggerIndex = 0;

private:
    void SetInsideView(bool inside);
};
