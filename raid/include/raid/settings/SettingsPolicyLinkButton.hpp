#pragma once
// What the privacy and terms rows share: an address from the template advertisement module's settings,
// shown only while that module runs and the address is set, and gamepad focus through the event
// system's selection.
#include <string>

#include "raid/settings/SettingsButtonBase.hpp"

namespace Corvane {
class AdsSettings;
}

class SettingsPolicyLinkButton : public SettingsButtonBase {
public:
    void Init() override;
    // Nothing without an address; else opens it and plays the button sound.
    void OnClick() override;
    void Select() override;
    void Deselect() override;

    const std::string& Url() const { return url; }

protected:
    // The address this row shows, read from the module's settings.
    virtual std::string LinkOf(const Corvane::AdsSettings& settings) const = 0;
    // Whether focus first selects the button itself.
    virtual bool SelectsButtonFirst() const = 0;

private:
    std::string url;
};
