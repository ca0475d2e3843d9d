#pragma once
// The privacy policy row (the advertisement module's privacyLink).
#include "raid/settings/SettingsPolicyLinkButton.hpp"

class SettingsPrivacyButton : public SettingsPolicyLinkButton {
protected:
    std::string LinkOf(const Corvane::AdsSettings& settings) const override;
    bool SelectsButtonFirst() const override { return true; }
};
