/*
 * Remembers which skin is chosen in each database, restores those choices from the save in Init
 * and stores them again when they change. The map in State is the working copy, keyed by database;
 * the save holds plain indices, one per provider position. Unlocking and selecting both change the
 * state first, mark the save as required, and then raise their event. Until Init has run there is
 * no save object, and UpdateSave does nothing.
 */
#include "framework/skins/SkinController.hpp"

#include <map>
#include <memory>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {
namespace {

struct State {
    SkinsHandler handler;
    std::shared_ptr<SkinControllerSave> save;
    // Raw pointers, not owned here: the databases and their skins have to outlive the entries.
    std::map<const AbstractSkinDatabase*, AbstractSkinData*> selectedSkins;
    engine::Event<AbstractSkinData*> skinUnlocked;
    engine::Event<AbstractSkinData*> skinSelected;
    bool initialized = false;
};

State& S() {
    static State s;
    // The static makes the first call to S() register the hook, and no later one does. Reset
    // replaces the contents of `s` but leaves the hook in place.
    static bool hooked = [] {
        engine::Loop::AddResetHook([] { SkinController::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void UpdateSave() {
    State& s = S();
    if (!s.save) return;
    // Rebuilt from scratch each time. A position with no provider or no choice stays 0: three
    // providers with choices 2, none and 1 give 2, 0, 1. Since positions follow the handler's
    // order, reordering its providers changes what the stored indices mean.
    s.save->selectedSkins.assign(size_t(s.handler.ProvidersCount()), 0);
    for (int i = 0; i < s.handler.ProvidersCount(); ++i) {
        AbstractSkinDatabase* provider = s.handler.GetSkinsProvider(i);
        auto it = s.selectedSkins.find(provider);
        if (provider && it != s.selectedSkins.end()) s.save->selectedSkins[size_t(i)] = provider->IndexOf(it->second);
    }
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace

void SkinController::Init(SkinsHandler handler) {
    State& s = S();
    s.handler = std::move(handler);
    s.save = SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save");
    if (!s.save) s.save = std::make_shared<SkinControllerSave>();
    s.selectedSkins.clear();
    s.initialized = true;
    // A fallback to a default rewrites the save from the choices restored so far, so the stored ones
    // are read first and the save is written again once every database has its choice.
    const std::vector<int> stored = s.save->selectedSkins;
    bool fellBack = false;
    for (int i = 0; i < s.handler.ProvidersCount(); ++i) {
        AbstractSkinDatabase* provider = s.handler.GetSkinsProvider(i);
        if (!provider) continue;
        // Has to come before the lookups: it attaches the saved unlock state to each skin, and the
        // provider without which SelectSkin ignores it.
        provider->Init();
        const size_t at = size_t(i);
        // A save with fewer entries than there are providers, as after adding a database, leads to
        // the default skin.
        AbstractSkinData* saved = at < stored.size() ? provider->GetSkinData(stored[at]) : nullptr;
        if (saved && saved->IsUnlocked()) {
            s.selectedSkins[provider] = saved;
        } else {
            // Raises both skin events, so listeners can be called while Init is still running.
            UnlockAndSelectDefaultSkin(provider);
            fellBack = true;
        }
    }
    if (fellBack) UpdateSave();
}

bool SkinController::IsInitialized() { return S().initialized; }
const SkinsHandler& SkinController::handler() { return S().handler; }

// Searches the providers in order, and the first match wins. An unknown id is logged, also when
// the call comes from IsSkinSelected or IsSkinUnlocked.
AbstractSkinData* SkinController::GetSkinData(std::string_view skinId) {
    for (AbstractSkinDatabase* provider : S().handler.SkinsProviders)
        if (provider)
            if (AbstractSkinData* skin = provider->GetSkinData(skinId)) return skin;
    engine::Log::Error("[Skin Controller] There are no skin with id:'" + std::string(skinId) +
                       "' in any connected skin databases");
    return nullptr;
}

void SkinController::UnlockSkin(std::string_view skinId, bool select) { UnlockSkin(GetSkinData(skinId), select); }

// Listeners to SkinUnlocked find the skin already unlocked but not yet selected. Unlocking a skin
// twice raises the event twice.
void SkinController::UnlockSkin(AbstractSkinData* skinData, bool select) {
    if (!skinData) return;
    skinData->Unlock();
    SaveController::MarkAsSaveIsRequired();
    S().skinUnlocked.Invoke(skinData);
    if (select) SelectSkin(skinData);
}

void SkinController::SelectSkin(std::string_view skinId) { SelectSkin(GetSkinData(skinId)); }

void SkinController::SelectSkin(AbstractSkinData* skinData) {
    if (!skinData || !skinData->SkinsProvider()) return;
    // The lock state is not tested; a skin still locked at the next Init is replaced by the
    // default.
    S().selectedSkins[skinData->SkinsProvider()] = skinData;
    UpdateSave();
    S().skinSelected.Invoke(skinData);
}

AbstractSkinData* SkinController::GetSelectedSkin(const AbstractSkinDatabase* provider) {
    const auto& selected = S().selectedSkins;
    auto it = selected.find(provider);
    return it == selected.end() ? nullptr : it->second;
}

std::vector<AbstractSkinData*> SkinController::GetUnlockedSkins(AbstractSkinDatabase* provider) {
    std::vector<AbstractSkinData*> out;
    if (!provider) return out;
    for (int i = 0; i < provider->SkinsCount(); ++i)
        if (AbstractSkinData* skin = provider->GetSkinData(i); skin->IsUnlocked()) out.push_back(skin);
    return out;
}

AbstractSkinData* SkinController::GetRandomSkin(AbstractSkinDatabase* provider) {
    if (!provider || provider->SkinsCount() == 0) return nullptr;
    // Draws from the whole database, locked skins included.
    return provider->GetSkinData(engine::Random::Range(0, provider->SkinsCount()));
}

bool SkinController::IsSkinSelected(std::string_view skinId) {
    AbstractSkinData* skin = GetSkinData(skinId);
    return skin && GetSelectedSkin(skin->SkinsProvider()) == skin;
}

bool SkinController::IsSkinUnlocked(std::string_view skinId) {
    AbstractSkinData* skin = GetSkinData(skinId);
    return skin && skin->IsUnlocked();
}

void SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase* provider) {
    if (AbstractSkinData* first = provider ? provider->GetSkinData(0) : nullptr) UnlockSkin(first, true);
}

engine::Event<AbstractSkinData*>& SkinController::SkinUnlocked() { return S().skinUnlocked; }
engine::Event<AbstractSkinData*>& SkinController::SkinSelected() { return S().skinSelected; }

// Also drops the listeners of both events, which live in State.
void SkinController::Reset() { S() = State{}; }

}  // namespace Corvane
