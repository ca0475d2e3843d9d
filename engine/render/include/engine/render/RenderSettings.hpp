#pragma once
// The window and text settings of the renderer, as a data asset (type "RenderSettings"): the window's
// title and first size, and the fonts to try for text, in order. Without an asset the defaults hold.
// Asset fields: "windowTitle", "windowWidth", "windowHeight", "fontPaths" [paths], "fontFaceIndex".
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

namespace engine {

class RenderSettings : public Asset {
public:
    void Read(AssetReader& reader) override;

    std::string windowTitle = "Holdout";
    int windowWidth = 1280;
    int windowHeight = 720;
    // CJK fonts: every player-facing text is Simplified Chinese.
    std::vector<std::string> fontPaths = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
    };
    int fontFaceIndex = 0;

    // The first loaded settings asset, or the defaults.
    static const RenderSettings& Current();
};

}  // namespace engine
