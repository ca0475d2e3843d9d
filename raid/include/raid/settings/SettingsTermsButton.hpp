#pragma once
// The terms of use row (the advertisement module's termsOfUseLink); its focus does not select the
// button first.
#include "raid/settings/SettingsPolicyLinkButton.hpp"

class SettingsTermsButton : public SettingsPolicyLinkButton {
protected:
    std::string LinkOf(const Corvane::AdsSettings& settings) const override;
    bool SelectsButtonFirst() const override { return false; }
};
