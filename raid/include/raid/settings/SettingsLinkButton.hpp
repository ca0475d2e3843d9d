#pragma once
// Opens an address set in the editor with the platform's link opener.
#include <string>

#include "raid/settings/SettingsButtonBase.hpp"

class SettingsLinkButton : public SettingsButtonBase {
public:
    void Init() override {}
    void OnClick() override;

    std::string url;  // editor
};
