#pragma once
// The template's unlock-and-select store of cosmetic skins. Nothing in the game starts it: the game
// dresses its characters from the inventory. The selected skin of each database is kept by index in the
// save object "Skin Controller Save"; each skin's unlock in its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.hpp"
#include "framework/save/ISaveObject.hpp"
#include "framework/skins/SkinsHandler.hpp"

namespace Corvane {

class SkinControllerSave final : public ISaveObject {
public:
    void Flush() override {}
    std::vector<int> selectedSkins;  // per database, the index of its selected skin
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinControllerSave, selectedSkins)
};

// An older form of the selection: one selected skin id.
class SkinGlobalSave final : public ISaveObject {
public:
    void Flush() override {}
    std::string SelectedSkinID;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SkinGlobalSave, SelectedSkinID)
};

class SkinController {
public:
    using SkinCallback = std::function<void(AbstractSkinData* skin)>;

    // Initialises the databases and restores each selection; a database without a valid one gets its
    // first skin unlocked and selected.
    static void Init(SkinsHandler handler);
    static bool IsInitialized();
    static const SkinsHandler& handler();

    static void UnlockSkin(std::string_view skinId, bool select = false);
    static void UnlockSkin(AbstractSkinData* skinData, bool select = false);
    static void SelectSkin(std::string_view skinId);
    static void SelectSkin(AbstractSkinData* skinData);
    // Every database searched; an unknown id is logged.
    static AbstractSkinData* GetSkinData(std::string_view skinId);
    static AbstractSkinData* GetSelectedSkin(const AbstractSkinDatabase* provider);
    static std::vector<AbstractSkinData*> GetUnlockedSkins(AbstractSkinDatabase* provider);
    static AbstractSkinData* GetRandomSkin(AbstractSkinDatabase* provider);
    static bool IsSkinSelected(std::string_view skinId);
    static bool IsSkinUnlocked(std::string_view skinId);
    static void UnlockAndSelectDefaultSkin(AbstractSkinDatabase* provider);

    static engine::Event<AbstractSkinData*>& SkinUnlocked();
    static engine::Event<AbstractSkinData*>& SkinSelected();

    static void Reset();
};

}  // namespace Corvane
