#pragma once
// One currency of the framework's store: its editor data (default amount, icon, drop and cloud
// settings) and its persisted amount, the save object "currency:<type number>" ({"amount": n}).
// Entries live in the CurrencyDatabase asset; the store attaches their saves at start-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/save/ISaveObject.hpp"

namespace engine {
class AssetReader;
}

namespace Corvane {

enum class CurrencyType { Coins = 0 };

// The type's name as texts show it ("Coins").
std::string ToString(CurrencyType type);

// What the template level's currency drops use.
struct CurrencyData {
    std::string dropModel;                 // template object of a dropped pickup
    engine::AudioClipPtr dropPickupSound;
    bool displayAlways = false;

    // Nothing further to set up.
    void Init() {}
};

// How the currency joins the page controller's fly-in cloud of icons.
struct FloatingCloudCase {
    bool addToCloud = false;
    float radius = 200.0f;
    std::string specialPrefab;  // template object of one element; empty: built from the icon
    engine::AudioClipPtr appearAudioClip;
    engine::AudioClipPtr collectAudioClip;
};

class Currency;
using CurrencyCallback = std::function<void(Currency& currency, int difference)>;

class Currency {
public:
    class Save final : public ISaveObject {
    public:
        void Flush() override {}
        int32_t amount = -1;  // -1: not set yet, the default amount is given on start-up

        friend void to_json(nlohmann::json& j, const Save& s) { j = nlohmann::json{{"amount", s.amount}}; }
        // A stored number beyond 32 bits is brought into range (logged).
        friend void from_json(const nlohmann::json& j, Save& s);
    };

    // Reads the entry's fields (the icon by its sprite name, clips by their library names; both looked
    // up once loading finishes).
    void Read(const engine::AssetReader& reader);
    void OnLoaded();
    void Init() { data.Init(); }

    // The saved amount, read and written directly: no event, no save marking.
    int Amount() const { return save_ ? save_->amount : 0; }
    void SetAmount(int amount);
    std::string AmountFormatted() const;

    void SetSave(std::shared_ptr<Save> save) { save_ = std::move(save); }
    const std::shared_ptr<Save>& save() const { return save_; }

    CurrencyType currencyType = CurrencyType::Coins;
    int defaultAmount = 0;
    engine::AssetRef<engine::ui::Sprite> icon;
    CurrencyData data;
    FloatingCloudCase floatingCloud;
    engine::Event<Currency&, int> OnCurrencyChanged;

private:
    std::shared_ptr<Save> save_;
    // Names as read, looked up once loading finishes.
    std::string iconName_, dropPickupSoundName_, appearAudioClipName_, collectAudioClipName_;
    std::string file_, path_;
};

class CurrencyDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    std::vector<Currency> currencies;
};

}  // namespace Corvane
