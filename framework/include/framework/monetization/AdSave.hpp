#pragma once
// The save object "advertisement_forced_ad": whether banners and interstitials may still be shown.
#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace Corvane {

class AdSave final : public ISaveObject {
public:
    static constexpr const char* kSaveName = "advertisement_forced_ad";

    void Flush() override {}

    bool IsForcedAdEnabled = true;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdSave, IsForcedAdEnabled)
};

}  // namespace Corvane
