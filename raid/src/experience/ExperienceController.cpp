/*
 * Keeps the player's level and experience in a save object and measures progress against a table
 * of thresholds. Gained points first gather in a separate counter; ApplyExperience later moves
 * them into the total, raises the level if the next threshold is met, and tells the listeners. The
 * static methods share one State, which Init fills. While it has no save object, the getters
 * return defaults and the setters of the saved values do nothing.
 */
#include "raid/experience/ExperienceController.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Transform.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"

namespace {

struct State {
    ExperienceDatabase* database = nullptr;
    std::shared_ptr<ExperienceSave> save;
    engine::Ref<ExperienceController> owner;
    engine::Event<int> experienceGained;
    engine::Event<> levelIncreased;
};

State& S() { return ServiceState<State>(); }

int Required(const ExperienceLevelData* data) { return data ? data->experienceRequired : 0; }

void Changed() { Corvane::SaveController::MarkAsSaveIsRequired(); }

}  // namespace

void ExperienceDatabase::Read(engine::AssetReader& reader) {
    // Each object read adds one entry, so the order in the asset is the order of the levels.
    reader.Objects("experienceData", [this](engine::AssetReader& entry, size_t) {
        entry.Field("experienceRequired", experienceData.emplace_back().experienceRequired);
    });
}

void ExperienceDatabase::Init() {
    // Levels count from 1 and the array from 0, so entry 0 becomes level 1.
    for (size_t i = 0; i < experienceData.size(); ++i) experienceData[i].SetLevel(int32_t(i + 1));
}

const ExperienceLevelData* ExperienceDatabase::GetDataForLevel(int level) const {
    // An empty table has to leave here, because clamp needs an upper bound that is not below the
    // lower one.
    if (experienceData.empty()) return nullptr;
    // Levels outside the table are held to its ends: with 10 entries, level 0 gives the first and
    // level 11 the last.
    return &experienceData[size_t(std::clamp(level - 1, 0, int(experienceData.size()) - 1))];
}

void ExperienceController::OnDestroy() {
    // Only the current owner clears the state, so an older controller destroyed after a new Init
    // does not wipe the new one's data. The reset replaces the events as well, so listeners have
    // to subscribe again.
    if (S().owner.get() == this) S() = State{};
}

void ExperienceController::Init(ExperienceDatabase* database) {
    State& s = S();
    s.owner = this;
    s.database = database;
    s.save = Corvane::SaveController::GetSaveObject<ExperienceSave>("Experience");
    if (database) database->Init();
}

void ExperienceController::GainExperience(int amount) {
    // Only the waiting counter changes here; the total, the level and the events are left to
    // ApplyExperience.
    SetCollectedExperiencePoints(CollectedExperiencePoints() + amount);
    engine::Transform* player = CharacterBehaviour::Transform();
    // Without a player there is no place for the text, but the points are already stored.
    if (!player) return;
    Corvane::FloatingTextController::SpawnFloatingText(
        FloatingTextHash(), "+" + std::to_string(amount), player->position() + engine::Vector3(3.0f, 6.0f, 0.0f),
        engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), 1.0f, engine::Color::white());
}

void ExperienceController::ApplyExperience() {
    const int collected = CollectedExperiencePoints();
    if (collected <= 0) return;
    SetExperiencePoints(ExperiencePoints() + collected);
    SetCollectedExperiencePoints(0);
    // The total is not reduced on a level-up, so thresholds are sums from the start of the game
    // and are compared with all points so far.
    if (const ExperienceLevelData* next = NextLevelData(); next && ExperiencePoints() >= next->experienceRequired) {
        SetCurrentLevel(CurrentLevel() + 1);
        S().levelIncreased.Invoke();
    }
    // Comes last, so listeners find the new total, the emptied counter and any new level already
    // stored.
    S().experienceGained.Invoke(collected);
}

int ExperienceController::GetXpPointsRequiredForLevel(int level) {
    ExperienceDatabase* database = S().database;
    return Required(database ? database->GetDataForLevel(level) : nullptr);
}

void ExperienceController::SetLevelDev(int level) {
    SetCurrentLevel(level);
    // Sets the total to the level's own threshold, which makes CurrentFillAmount start at 0.
    SetExperiencePoints(GetXpPointsRequiredForLevel(level));
    S().levelIncreased.Invoke();
}

int ExperienceController::CurrentLevel() { return S().save ? S().save->CurrentLevel : 1; }
int ExperienceController::ExperiencePoints() { return S().save ? S().save->CurrentExperiencePoints : 0; }
int ExperienceController::CollectedExperiencePoints() { return S().save ? S().save->CollectedExperiencePoints : 0; }

void ExperienceController::SetCurrentLevel(int value) {
    if (!S().save) return;
    S().save->CurrentLevel = value;
    Changed();
}

void ExperienceController::SetExperiencePoints(int value) {
    if (!S().save) return;
    S().save->CurrentExperiencePoints = value;
    Changed();
}

void ExperienceController::SetCollectedExperiencePoints(int value) {
    if (!S().save) return;
    S().save->CollectedExperiencePoints = value;
    Changed();
}

const ExperienceLevelData* ExperienceController::CurrentLevelData() {
    ExperienceDatabase* database = S().database;
    return database ? database->GetDataForLevel(CurrentLevel()) : nullptr;
}

const ExperienceLevelData* ExperienceController::NextLevelData() {
    ExperienceDatabase* database = S().database;
    return database ? database->GetDataForLevel(CurrentLevel() + 1) : nullptr;
}

float ExperienceController::CurrentFillAmount() {
    const int r0 = Required(CurrentLevelData()), r1 = Required(NextLevelData());
    // At the last level both lookups give the same entry, and with no table both are 0; returning
    // here avoids a division by zero.
    if (r0 == r1) return 0.0f;
    // With thresholds of 100 and 200, a total of 150 gives 0.5; totals outside the span are held
    // to 0 or 1.
    return std::clamp(float(ExperiencePoints() - r0) / float(r1 - r0), 0.0f, 1.0f);
}

ExperienceDatabase* ExperienceController::Database() { return S().database; }
ExperienceSave* ExperienceController::Save() { return S().save.get(); }

int32_t ExperienceController::FloatingTextHash() {
    static const int32_t hash = Corvane::NameHash("Stars");
    return hash;
}

engine::Event<int>& ExperienceController::ExperienceGained() { return S().experienceGained; }
engine::Event<>& ExperienceController::LevelIncreased() { return S().levelIncreased; }
