/*
 * Supplies the terms of use link for the button to open.
 */
#include "raid/settings/SettingsTermsButton.hpp"

#include "framework/monetization/AdsSettings.hpp"

std::string SettingsTermsButton::LinkOf(const Corvane::AdsSettings& settings) const { return settings.termsOfUseLink; }
