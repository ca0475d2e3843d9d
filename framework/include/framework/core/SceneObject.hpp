#pragma once
// A reference to a scene of the build list in editor data: {"path": ..., "name": ...}.
#include <string>

namespace engine {
class AssetReader;
}

namespace Corvane {

class SceneObject {
public:
    const std::string& Path() const { return path; }
    const std::string& Name() const { return name; }
    void Read(const engine::AssetReader& reader);

    std::string path;
    std::string name;
};

}  // namespace Corvane
