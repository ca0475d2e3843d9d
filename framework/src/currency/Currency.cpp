/*
 * Loads currency definitions from an asset and gives access to their stored amounts. Loading takes
 * two steps: Read copies plain fields and names, then OnLoaded turns the names into sprites and
 * audio clips. The amount itself lives in a Save object set from outside, which from_json fills
 * from stored data.
 */
#include "framework/currency/Currency.hpp"

#include <limits>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Log.hpp"
#include "framework/currency/CurrencyHelper.hpp"

namespace Corvane {
namespace {

engine::AudioClipPtr ClipNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::ClipLibrary::Get(name);
}

}  // namespace

std::string ToString(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return "Coins";
    }
    // A value outside the switch becomes its number as text.
    return std::to_string(int(type));
}

void from_json(const nlohmann::json& j, Currency::Save& s) {
    // Missing or non-integer data leaves the save as it was, so its initial amount stands.
    if (!j.is_object() || !j.contains("amount") || !j.at("amount").is_number_integer()) return;
    const nlohmann::json& v = j.at("amount");
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Unsigned values are tested before the signed read: 18446744073709551615 read as int64_t
    // would turn into -1 and pass for a valid amount.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(hi)) {
        engine::Log::Warning("[Currency Syste]: a stored amount beyond 32 bits was set to the highest amount");
        s.amount = int32_t(hi);
        return;
    }
    const int64_t n = v.get<int64_t>();
    // After the unsigned test, this catches large negative numbers: -3000000000 becomes
    // -2147483648.
    if (n < lo || n > hi) {
        engine::Log::Warning("[Currency Syste]: a stored amount beyond 32 bits was brought into range");
        s.amount = int32_t(n < lo ? lo : hi);
        return;
    }
    s.amount = int32_t(n);
}

void Currency::Read(const engine::AssetReader& reader) {
    reader.Enum("currencyType", currencyType, {{"Coins", CurrencyType::Coins}});
    reader.Field("defaultAmount", defaultAmount);
    reader.Field("icon", iconName_);
    // Kept so that OnLoaded can still say where a missing sprite was named.
    file_ = reader.file();
    path_ = reader.path();
    reader.Object("data", [&](engine::AssetReader& d) {
        d.Field("dropModel", data.dropModel);
        d.Field("dropPickupSound", dropPickupSoundName_);
        d.Field("displayAlways", data.displayAlways);
    });
    reader.Object("floatingCloud", [&](engine::AssetReader& c) {
        c.Field("addToCloud", floatingCloud.addToCloud);
        c.Field("radius", floatingCloud.radius);
        c.Field("specialPrefab", floatingCloud.specialPrefab);
        c.Field("appearAudioClip", appearAudioClipName_);
        c.Field("collectAudioClip", collectAudioClipName_);
    });
}

void Currency::OnLoaded() {
    if (!iconName_.empty()) {
        icon.SetName(iconName_);
        icon.Bind(engine::AssetDatabase::TryGet<engine::ui::Sprite>(iconName_));
        if (!icon) engine::Log::Error(file_ + ": " + path_ + ".icon: no sprite named \"" + iconName_ + "\"");
    }
    data.dropPickupSound = ClipNamed(dropPickupSoundName_);
    floatingCloud.appearAudioClip = ClipNamed(appearAudioClipName_);
    floatingCloud.collectAudioClip = ClipNamed(collectAudioClipName_);
}

void Currency::SetAmount(int amount) {
    // Without a save, as after the controller's Reset, the new amount is dropped.
    if (save_) save_->amount = amount;
}

std::string Currency::AmountFormatted() const { return CurrencyHelper::Format(Amount()); }

void CurrencyDatabase::Read(engine::AssetReader& reader) {
    // Cleared first, so reading again replaces the list instead of adding to it.
    currencies.clear();
    reader.Objects("currencies", [&](engine::AssetReader& entry, size_t) { currencies.emplace_back().Read(entry); });
}

void CurrencyDatabase::OnLoaded() {
    for (Currency& c : currencies) c.OnLoaded();
}

}  // namespace Corvane
