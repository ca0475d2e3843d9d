/*
 * Reads the window and font settings from an asset, reports numbers out of range and puts fixed
 * values in their place, and picks the settings in force.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

namespace engine {

void RenderSettings::Read(AssetReader& r) {
    r.Field("windowTitle", windowTitle);
    // A width of 0 is reported and becomes 1280; the check is skipped when Field returns false.
    if (r.Field("windowWidth", windowWidth) && windowWidth < 1) {
        r.Error("windowWidth", "must be at least 1");
        windowWidth = 1280;
    }
    if (r.Field("windowHeight", windowHeight) && windowHeight < 1) {
        r.Error("windowHeight", "must be at least 1");
        windowHeight = 720;
    }
    r.Field("fontPaths", fontPaths);
    if (r.Field("fontFaceIndex", fontFaceIndex) && fontFaceIndex < 0) {
        r.Error("fontFaceIndex", "must not be negative");
        fontFaceIndex = 0;
    }
}

const RenderSettings& RenderSettings::Current() {
    // Static, because the function returns a reference to it.
    static const RenderSettings defaults;
    auto all = AssetDatabase::GetAll<RenderSettings>();
    return all.empty() ? defaults : *all.front();
}

}  // namespace engine
