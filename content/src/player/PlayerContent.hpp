#pragma once
// The player's part of the game's content: the player character template, its guns, bullets and
// effects, and the look and sound settings they are built from.
namespace Corvane {
class ParticlesController;
}

namespace content {

// The player character (the level names the instance "[CHARACTER]") and the ring under its target.
inline constexpr const char* kPlayerCharacterTemplate = "Player";
inline constexpr const char* kTargetRingTemplate = "Target Ring";

void RegisterPlayerAssetTypes();
// After the targeting templates and the models: the character is built from both.
void RegisterPlayerTemplates();
// The gun and bullet effects, for the raid scene's particles.
void AddPlayerParticles(Corvane::ParticlesController& particles);

}  // namespace content
