#pragma once
// The camp as a place, as data: the camera, the scenery model, the labels over it, the bonfire's light,
// where the figure stands and carries its things, the two skies, and the camp's buttons in order.
// content/data/camp/CampLayout.json holds the one the game uses.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/SkyController.hpp"

namespace content {

class CampLayout : public engine::Asset {
public:
    struct Placed {
        engine::Vector3 position{0.0f};
        engine::Vector3 euler{0.0f};
    };
    struct Label {
        std::string text;
        engine::Vector3 position{0.0f};
        float size = 1.0f;  // height of the text in metres
    };
    struct CampButton {
        std::string name;     // the hook other screens look the button up by (CampMenu)
        std::string caption;  // what the player reads
        std::string sprite;   // its icon
        bool main = false;    // the larger call to action
    };

    // The camera on a wide screen, and on a tall one (further back, a wider view).
    Placed camera{{0.0f, 12.0f, -11.0f}, {48.0f, 0.0f, 0.0f}};
    float fieldOfView = 45.0f;
    Placed tallCamera{{0.0f, 14.0f, -10.0f}, {50.0f, 0.0f, 0.0f}};
    float tallFieldOfView = 70.0f;
    std::string scenery;  // a model of a ModelSet
    std::vector<Label> labels;
    engine::Vector3 bonfire{0.0f, 0.8f, 0.0f};
    engine::Color bonfireColor{1.0f, 0.6f, 0.25f, 1.0f};
    float bonfireRange = 9.0f;
    Placed figure;
    Placed figureBackpack{{0.0f, 1.1f, -0.36f}, engine::Vector3(0.0f)};
    Placed figureWeapon1{{0.42f, 0.75f, 0.25f}, engine::Vector3(0.0f)};
    Placed figureWeapon2{{0.15f, 1.2f, -0.55f}, {0.0f, 90.0f, 60.0f}};
    Placed figureMedicine{{-0.42f, 0.7f, 0.0f}, engine::Vector3(0.0f)};
    engine::SkyLook daySky, nightSky;
    bool skyAuto = true;
    engine::Vector3 poseStudio{0.0f, -60.0f, 0.0f};  // where the preview model stands, out of sight
    std::vector<CampButton> buttons;

    void Read(engine::AssetReader& reader) override;
};

}  // namespace content
