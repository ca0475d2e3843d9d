/*
 * Supplies the privacy link for the button to open.
 */
#include "raid/settings/SettingsPrivacyButton.hpp"

#include "framework/monetization/AdsSettings.hpp"

std::string SettingsPrivacyButton::LinkOf(const Corvane::AdsSettings& settings) const { return settings.privacyLink; }
