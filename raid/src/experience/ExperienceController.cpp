#include "raid/experience/ExperienceController.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "framework/save/SaveController.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    ExperienceDatabase* database = nullptr;
    std::shared_ptr<ExperienceSave> save;
    engine::Ref<ExperienceController> owner;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void ExperienceDatabase::Read(engine::AssetReader& reader) {
    reader.Objects("experienceData", [this](engine::AssetReader& entry, size_t) {
        entry.Field("experienceRequired", experienceData.emplace_back().experienceRequired);
    });
}

void ExperienceDatabase::Init() {
    for (size_t i = 0; i < experienceData.size(); ++i) experienceData[i].SetLevel(int32_t(i + 1));
}

const ExperienceLevelData* ExperienceDatabase::GetDataForLevel(int level) const {
    if (experienceData.empty()) return nullptr;
    return &experienceData[size_t(std::clamp(level - 1, 0, int(experienceData.size()) - 1))];
}

void ExperienceController::OnDestroy() {
    if (S().owner.get() == this) S() = State{};
}

void ExperienceController::Init(ExperienceDatabase* database) {
    State& s = S();
    s.owner = this;
    s.database = database;
    s.save = Corvane::SaveController::GetSaveObject<ExperienceSave>("Experience");
    if (database) database->Init();
}

ExperienceDatabase* ExperienceController::Database() { return S().database; }
ExperienceSave* ExperienceController::Save() { return S().save.get(); }
int ExperienceController::CurrentLevel() { return S().save ? S().save->CurrentLevel : 1; }
