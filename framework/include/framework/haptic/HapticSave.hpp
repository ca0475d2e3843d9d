#pragma once
// The save object "haptic": whether the player wants vibration, stored as {"IsActive": true}.
#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace Corvane {

class HapticSave final : public ISaveObject {
public:
    static constexpr const char* kSaveName = "haptic";

    void Flush() override {}

    bool IsActive = true;

    friend void to_json(nlohmann::json& j, const HapticSave& s) { j = nlohmann::json{{"IsActive", s.IsActive}}; }
    friend void from_json(const nlohmann::json& j, HapticSave& s) {
        if (j.is_object() && j.contains("IsActive") && j.at("IsActive").is_boolean()) s.IsActive = j.at("IsActive").get<bool>();
    }
};

}  // namespace Corvane
