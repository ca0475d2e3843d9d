/*
 * Fills a camp layout from its asset, key by key, each value going into the member of the same
 * name. Two helpers read the nested shapes that recur, a position with its angles and a sky, while
 * labels and buttons are lists built one element at a time. Both lists are emptied before they are
 * read, so their order is the order of the elements in the asset.
 */
#include "camp/CampLayout.hpp"

#include "engine/assets/AssetReader.hpp"

namespace content {
namespace {

void ReadPlaced(engine::AssetReader& reader, const char* key, CampLayout::Placed& out) {
    reader.Object(key, [&out](engine::AssetReader& p) {
        p.Field("position", out.position);
        p.Field("euler", out.euler);
    });
}

void ReadSky(engine::AssetReader& reader, const char* key, engine::SkyLook& out) {
    reader.Object(key, [&out](engine::AssetReader& s) {
        s.Field("top", out.top);
        s.Field("horizon", out.horizon);
        s.Field("ground", out.ground);
        s.Field("sunColor", out.sunColor);
        s.Field("sunIntensity", out.sunIntensity);
        s.Field("sunEulerAngles", out.sunEulerAngles);
        s.Field("ambientIntensity", out.ambientIntensity);
    });
}

}  // namespace

void CampLayout::Read(engine::AssetReader& reader) {
    ReadPlaced(reader, "camera", camera);
    reader.Field("fieldOfView", fieldOfView);
    ReadPlaced(reader, "tallCamera", tallCamera);
    reader.Field("tallFieldOfView", tallFieldOfView);
    reader.Field("scenery", scenery);
    // Each label is appended below, so without this a second read of the same object would keep
    // the old labels in front of the new ones.
    labels.clear();
    reader.Objects("labels", [this](engine::AssetReader& l, size_t) {
        Label label;
        l.Field("text", label.text);
        l.Field("position", label.position);
        l.Field("size", label.size);
        labels.push_back(label);
    });
    reader.Field("bonfire", bonfire);
    reader.Field("bonfireColor", bonfireColor);
    reader.Field("bonfireRange", bonfireRange);
    ReadPlaced(reader, "figure", figure);
    ReadPlaced(reader, "figureBackpack", figureBackpack);
    ReadPlaced(reader, "figureWeapon1", figureWeapon1);
    ReadPlaced(reader, "figureWeapon2", figureWeapon2);
    ReadPlaced(reader, "figureMedicine", figureMedicine);
    ReadSky(reader, "daySky", daySky);
    ReadSky(reader, "nightSky", nightSky);
    reader.Field("skyAuto", skyAuto);
    reader.Field("poseStudio", poseStudio);
    buttons.clear();
    reader.Objects("buttons", [this](engine::AssetReader& b, size_t) {
        CampButton button;
        b.Field("name", button.name);
        b.Field("caption", button.caption);
        b.Field("sprite", button.sprite);
        b.Field("main", button.main);
        // Checked before the append: a button without a name is reported and left out, while the
        // buttons already read stay in the list.
        if (button.name.empty()) return b.Error("name", "a camp button needs a name");
        buttons.push_back(button);
    });
}

}  // namespace content
