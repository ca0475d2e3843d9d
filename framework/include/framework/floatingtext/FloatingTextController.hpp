#pragma once
// The raid scene's floating-text kinds by name (keyed by the name hash), each a template whose root
// carries a `FloatingTextBaseBehavior` and a pool of its copies. Damage to an enemy asks for "Hit", damage
// to the player for "PlayerHit".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Templates.hpp"
#include "framework/floatingtext/FloatingTextBaseBehavior.hpp"

namespace Corvane {

class Pool;

class FloatingTextCase {
public:
    FloatingTextCase() = default;
    FloatingTextCase(std::string name, engine::ObjectTemplate floatingTextBehavior);
    ~FloatingTextCase();
    FloatingTextCase(FloatingTextCase&&) noexcept;
    FloatingTextCase& operator=(FloatingTextCase&&) noexcept;

    // Creates the pool over the template, named after it.
    void Init();

    const std::string& Name() const { return name; }
    const engine::ObjectTemplate& FloatingTextBehavior() const { return floatingTextBehavior; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }

    // Editor fields.
    std::string name;
    // The template whose root carries the kind's behaviour.
    engine::ObjectTemplate floatingTextBehavior;

private:
    std::unique_ptr<Pool> floatingTextPool;
};

class FloatingTextController : public engine::Component {
public:
    void OnDestroy() override;

    // Builds the map of kinds (called by the raid bootstrap).
    void Init();

    // The activated behaviour, or null for an unknown kind (nothing logged) or a full pool.
    static FloatingTextBaseBehavior* SpawnFloatingText(int32_t floatingTextNameHash, const std::string& text,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation, float scaleMultiplier,
                                                       engine::Color color);
    static FloatingTextBaseBehavior* SpawnFloatingText(int32_t floatingTextNameHash, const engine::Vector3& position);
    static FloatingTextBaseBehavior* SpawnFloatingText(int32_t floatingTextNameHash, const std::string& text,
                                                       const engine::Vector3& position);
    static FloatingTextBaseBehavior* SpawnFloatingText(int32_t floatingTextNameHash, const std::string& text,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation, float scaleMultiplier);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view floatingTextName, const std::string& text,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation, float scaleMultiplier,
                                                       engine::Color color);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view floatingTextName,
                                                       const engine::Vector3& position);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view floatingTextName, const std::string& text,
                                                       const engine::Vector3& position);
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view floatingTextName, const std::string& text,
                                                       const engine::Vector3& position,
                                                       const engine::Quaternion& rotation, float scaleMultiplier);

    // Every copy of every kind back to its pool.
    static void Unload();

    static FloatingTextController* floatingTextController();

    // Editor field.
    std::vector<FloatingTextCase> floatingTextCases;

private:
    std::unordered_map<int32_t, size_t> floatingTextLink;  // name hash -> index in floatingTextCases
    FloatingTextCase* Find(int32_t hash);
};

}  // namespace Corvane
