// The health side of the player character: hits through the worn helmet and armour, the hit feedback,
// death and the revive, invulnerability and medicine over time. The HUD and the raid end hear of it
// through PlayerHealthHud.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/RendererTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "inventory/Feedback.hpp"
#include "KillCase.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/characters/PlayerHealthHud.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryItem_Armour.hpp"
#include "raid/inventory/InventoryItem_Helmet.hpp"
#include "raid/inventory/InventoryItem_Medicine.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/states/IStateMachine.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"
#include "raid/weapons/GunHud.hpp"

namespace {

constexpr size_t kHelmetCell = 0;
constexpr size_t kArmourCell = 1;
// Indexes WeaponItems, where cells 0 and 1 hold the guns; the two constants above index
// ArmorItems.
constexpr size_t kMedicineCell = 2;
constexpr float kDamageFlashHealth = 30.0f;  // at or below this a hit flashes the HUD

// The worn piece in `list[index]` takes its share off `factor` and wears by one point; at 0 or below it
// breaks: its cell is emptied and the player told. A piece already at 0 or below absorbs nothing.
template <class Piece>
float WearPiece(InventoryList& list, size_t index, float factor, const char* brokenText) {
    // Nothing worn here leaves the factor as it came, so the calls can be chained piece after
    // piece.
    if (index >= list.size() || !list[index] || list[index]->IsEmpty()) return factor;
    const auto* piece = dynamic_cast<const Piece*>(list[index]->ItemData);
    if (!piece) return factor;
    Inventory_Item& cell = *list[index];
    // Shares add up instead of multiplying: a piece with LoseDamage 30 takes 1.0 to 0.7, and a
    // second with 20 takes it to 0.5. The clamp stops at 0, where the hit is absorbed whole. A
    // piece on its last point still protects against this hit.
    if (cell.Health > 0) factor = std::clamp(factor - float(piece->LoseDamage) / 100.0f, 0.0f, 1.0f);
    cell.Health -= 1;
    if (cell.Health <= 0) {
        // Replacing the slot may free the object that `cell` refers to, so nothing may read `cell`
        // after this.
        list[index] = NewCell();
        Corvane::MessageUI::ShowMessage(brokenText);
    }
    return factor;
}

// Decided by the text of the type's name, so renaming a type can change which enemies OnDeath
// stops.
bool IsBoss(const BaseEnemyBehavior* enemy) {
    return ToString(enemy->GetEnemyType()).find("Boss") != std::string::npos;
}

void PlayHitClip() {
    const Corvane::AudioClips* clips = Corvane::AudioController::AudioClips();
    if (!clips || clips->characterHit.empty()) return;
    // The size itself is passed as the upper bound, so the index relies on Range leaving that
    // value out.
    const auto& clip = clips->characterHit[size_t(engine::Random::Range(0, int(clips->characterHit.size())))];
    Corvane::AudioController::PlaySound(clip, 1.0f, 1.0f);
}

}  // namespace

// ---------------------------------------------------------------- damage

bool CharacterBehaviour::TakeDamage(float damage) {
    // False means the hit did not count: no armour wears and no feedback plays.
    if (currentHealth <= 0.0f || isInvulnerable || !isActive || IsDead()) return false;
    // A negative amount must not heal. A hit of 0 still goes on to wear the armour and play the
    // feedback.
    damage = std::max(damage, 0.0f);

    float factor = 1.0f;
    // Both pieces lose a point on each accepted hit, however small the damage is. With a combined
    // factor of 0.5, a hit of 40 takes 20 health.
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        factor = WearPiece<InventoryItem_Helmet>(inventory->ArmorItems, kHelmetCell, factor, "注意！头盔已破损！");
        factor = WearPiece<InventoryItem_Armour>(inventory->ArmorItems, kArmourCell, factor, "注意！护甲已破损！");
    }
    const float taken = factor * damage;
    currentHealth = std::clamp(currentHealth - taken, 0.0f, float(stats.health));
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->OnHealthChanged();
    Zarn::CameraController::Shake();

    if (currentHealth <= 0.0f) {
        if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->DisableBar();
        // The target is dropped by hand because switching the detector off below makes it forget
        // its enemies without reporting that to its listener.
        OnCloseEnemyChanged(nullptr);
        // Ends a medicine use in progress, so it neither finishes nor consumes the item after
        // death.
        StopOnHealth();
        Disable();
        if (::EnemyDetector* detector = enemyDetector.get()) detector->gameObject()->SetActive(false);
        if (AimRingBehavior* ring = AimRing()) ring->Hide();
        OnDeath();
        if (BaseCharacterGraphics* model = Graphics()) model->EnableRagdoll();
        Corvane::Haptic::Play(Corvane::Haptic::HAPTIC_MEDIUM);
    }
    // This holds for the killing hit as well, so Damaged listeners are then called after the Died
    // listeners that OnDeath has already run.
    if (currentHealth <= kDamageFlashHealth) PlayerHealthHud::Damaged().Invoke();

    HitEffect();
    PlayHitClip();
    Corvane::Haptic::Play(Corvane::Haptic::HAPTIC_LIGHT);
    const engine::Vector3 at = transform()->position() +
                               engine::Vector3(engine::Random::Range(-0.3f, 0.3f), 3.75f, engine::Random::Range(-0.1f, 0.1f));
    // Shows the damage left after armour, rounded, not the health actually lost: 12.5 reads "-13",
    // and a hit of 20 on 5 remaining health still reads "-20".
    Corvane::FloatingTextController::SpawnFloatingText("PlayerHit", "-" + std::to_string(int(std::lround(taken))), at,
                                                       engine::math::Identity(), 1.0f, engine::Color::white());
    return true;
}

void CharacterBehaviour::HitEffect() {
    // A fade still running from the last hit would keep writing the same emission colour against
    // the new one.
    KillCase(hitShineTweenCase);
    if (engine::Renderer* renderer = characterMeshRenderer.get()) {
        // The block is filled from the renderer first, because setting it back replaces the whole
        // block and would lose the other overrides.
        renderer->GetPropertyBlock(hitShinePropertyBlock);
        hitShinePropertyBlock.SetColor(engine::Shader::EmissionColorId(), engine::Color::white());
        renderer->SetPropertyBlock(hitShinePropertyBlock);
        // Fades the white flash to black over 0.32 s, starting from the block just applied.
        hitShineTweenCase = Corvane::RendererTweenCases::DOPropertyBlockColor(
            renderer, engine::Shader::EmissionColorId(), hitShinePropertyBlock, engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
            0.32f);
    }
    if (BaseCharacterGraphics* model = Graphics()) model->PlayHitAnimation();
}

// ---------------------------------------------------------------- death and revive

void CharacterBehaviour::OnDeath() {
    // Runs from TakeDamage before the ragdoll is switched on, so the model handles its death
    // first.
    if (BaseCharacterGraphics* model = Graphics()) model->OnDeath();
    MarkDead(true);
    // Regular enemies stop where they stand; bosses keep going. The revive starts only these again.
    stoppedEnemies.clear();
    for (BaseEnemyBehavior* enemy : engine::FindObjectsOfType<BaseEnemyBehavior>(true)) {
        if (enemy->IsDead() || IsBoss(enemy) || !enemy->StateMachine()) continue;
        enemy->StateMachine()->StopMachine();
        // Held as a Ref, which reads as null once the enemy is destroyed, so Resurrection can skip
        // those that went in the meantime.
        stoppedEnemies.emplace_back(enemy);
    }
    PlayerHealthHud::Died().Invoke();
}

void CharacterBehaviour::Reload(bool resetHealth) {
    // Health is restored before the bar is redrawn below, otherwise the bar would show the old
    // value.
    if (resetHealth) currentHealth = float(stats.health);
    MarkDead(false);
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) {
        // The bar is set up on the first Reload that finds it uninitialised; later calls reuse it.
        // Without stage data it sits 2.5 units above the character.
        if (!bar->IsInitialised()) {
            const CharacterData* character = CharactersController::SelectedCharacter();
            const CharacterStageData* stage = character ? character->GetCurrentStage() : nullptr;
            bar->Init(transform(), this, true, stage ? stage->healthBarOffset : engine::Vector3(0.0f, 2.5f, 0.0f), -1,
                      false);
        }
        bar->EnableBar();
        bar->RedrawHealth(this);
    }
    if (::EnemyDetector* detector = enemyDetector.get()) {
        detector->Reload();
        // The detector is left switched off here. Whoever calls Reload must turn it on again when
        // the character is ready to fight, as Resurrection does.
        detector->gameObject()->SetActive(false);
    }
    if (BaseCharacterGraphics* model = Graphics()) {
        model->DisableRagdoll();
        model->Reload();
    }
    if (BaseGunBehavior* gun = Gun()) gun->Reload();
    gameObject()->SetActive(true);
}

void CharacterBehaviour::Resurrection() {
    // Reload clears the dead mark, so a second call in a row stops here and cannot restart the
    // enemies twice.
    if (!IsDead()) return;
    Reload(true);
    Activate(false);
    for (const engine::Ref<BaseEnemyBehavior>& ref : stoppedEnemies) {
        BaseEnemyBehavior* enemy = ref.get();
        // An enemy may have died or been destroyed between the death and the revive; its machine
        // must stay stopped.
        if (!enemy || enemy->IsDead() || !enemy->StateMachine()) continue;
        // Lowered before the machine starts, so an old hit is not carried into the fresh run.
        enemy->SetHasTakenDamage(false);
        enemy->StateMachine()->StartMachine();
    }
    stoppedEnemies.clear();
    // Comes after the enemies are running again. Reload has emptied the detector, so targets are
    // found anew.
    if (::EnemyDetector* detector = enemyDetector.get()) detector->gameObject()->SetActive(true);
    if (AimRingBehavior* ring = AimRing()) ring->Show();
    // The same event that Heal raises, so listeners need no separate case for a revive.
    PlayerHealthHud::Healed().Invoke();
}

void CharacterBehaviour::MakeInvulnerable(float duration) {
    isInvulnerable = true;
    if (engine::ParticleSystem* particle = godModeParticle.get()) particle->Play();
    // A second call replaces the first: the earlier end would cut the new span short.
    KillCase(invulnerableCase);
    // The callback drops its own handle first, so a later MakeInvulnerable does not try to kill a
    // case that has already ended.
    invulnerableCase = Corvane::Tween::DelayedCall(this, duration, [this] {
        invulnerableCase.reset();
        isInvulnerable = false;
        if (engine::ParticleSystem* particle = godModeParticle.get()) particle->Stop();
    });
}

// ---------------------------------------------------------------- healing and medicine

void CharacterBehaviour::Heal(int healAmount) {
    // Medicine cannot bring the dead back; that goes through Resurrection, which also undoes the
    // other effects of death.
    if (IsDead()) return;
    // Healing stops at the maximum: 90 plus 30 with a maximum of 100 gives 100, and the surplus is
    // lost.
    currentHealth = std::clamp(currentHealth + float(healAmount), 0.0f, float(stats.health));
    if (HealthbarBehaviour* bar = healthbarBehaviour.get()) bar->OnHealthChanged();
    PlayerHealthHud::Healed().Invoke();
}

void CharacterBehaviour::StartOnHealth() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (IsDead() || !inventory) return;
    // Keeps a handle to the cell itself, which MedicineUse later compares with the slot to see
    // whether the item has been moved.
    const InventoryCell cell =
        kMedicineCell < inventory->WeaponItems.size() ? inventory->WeaponItems[kMedicineCell] : InventoryCell();
    if (!cell || cell->IsEmpty() || !dynamic_cast<const InventoryItem_Medicine*>(cell->ItemData)) {
        Corvane::MessageUI::HaveShowMessage("暂无药品！");
        feedback::PlaySound("错误");
        return;
    }
    if (FullHealth()) {
        Corvane::MessageUI::ShowMessage("生命值已满！");
        feedback::PlaySound("错误");
        return;
    }
    // The routine raises this flag when it begins, so pressing again during a use starts no second
    // one.
    if (OnHealth) return;
    OnHealthCoroutine = StartCoroutine(MedicineUse(cell));
}

// Waits out the use time frame by frame, then takes one item and heals. The cell is passed by
// value because the routine outlives the call that started it. StartOnHealth has already checked
// the item's type, so the cast below succeeds.
engine::Routine CharacterBehaviour::MedicineUse(InventoryCell cell) {
    const auto* medicine = dynamic_cast<const InventoryItem_Medicine*>(cell->ItemData);
    OnHealth = true;
    GunHud::MedicineButtonRefresh().Invoke();
    PlayerHealthHud::MedicineShown().Invoke(true);
    PlayerHealthHud::MedicineProgress().Invoke(0.0f);
    if (!medicine->AddSound.empty()) Corvane::AudioController::PlaySound(engine::ClipLibrary::Get(medicine->AddSound));
    const float useTime = medicine->AddTime;
    float elapsed = 0.0f;
    // A use time of 0 or less skips the loop, which also keeps the division below from dividing by
    // zero. With 2 s in total, 1.5 s elapsed reports 0.75.
    while (elapsed < useTime) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();  // scaled: a paused raid pauses the use
        PlayerHealthHud::MedicineProgress().Invoke(std::min(elapsed / useTime, 1.0f));
    }
    PlayerHealthHud::MedicineProgress().Invoke(1.0f);

    // The use takes from the cell it began with: moved out of the slot (or emptied) meanwhile, it is off.
    InventoryManager* inventory = InventoryManager::Instance();
    // Two things can change while waiting: the slot may hold another cell, or the same cell may
    // hold another item. Either one cancels the use without healing.
    const bool stillThere = inventory && kMedicineCell < inventory->WeaponItems.size() &&
                            inventory->WeaponItems[kMedicineCell] == cell && cell->ItemData == medicine;
    if (!stillThere) {
        // The routine is ending by itself, so it drops its handle and resets only the state.
        // Calling StopOnHealth here would stop the coroutine from within.
        OnHealthCoroutine = {};
        StopOnHealthState();
        co_return;
    }
    // The item is paid for only now, so a use broken off earlier costs nothing. The last one
    // leaves a fresh empty cell in the slot.
    cell->Quantity -= 1;
    if (cell->Quantity <= 0) inventory->WeaponItems[kMedicineCell] = NewCell();
    Corvane::MessageUI::HaveShowMessage("已使用 " + medicine->GetName() + "！");
    Heal(medicine->AddHealth);
    OnHealthCoroutine = {};
    StopOnHealthState();
}

// Breaks off a use from outside and does nothing when none is running. TakeDamage calls it on
// death.
void CharacterBehaviour::StopOnHealth() {
    if (!OnHealth) return;
    if (OnHealthCoroutine) StopCoroutine(OnHealthCoroutine);
    OnHealthCoroutine = {};
    StopOnHealthState();
}

// The common end of a finished, abandoned or interrupted use. The flag drops before the events, so
// listeners that read it see the new state.
void CharacterBehaviour::StopOnHealthState() {
    OnHealth = false;
    PlayerHealthHud::MedicineShown().Invoke(false);
    GunHud::MedicineButtonRefresh().Invoke();
}
