#pragma once
// How a container reads on the map once searched: its body takes the colour of the best quality it gave
// (grey when it gave nothing), so a glance tells which crates are done and which paid off.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"

class Trophy;

class TrophyLook : public engine::Component {
public:
    void Start() override;  // listens to its container's rolls

    // The colour for a best quality found (-1: nothing found).
    static engine::Color TintOf(int bestQuality);
    int BestQuality() const { return bestQuality_; }

    engine::Ref<Trophy> _Trophy;
    std::vector<engine::Ref<engine::Renderer>> Renderers;

private:
    void Searched(int index);
    int bestQuality_ = -1;
    bool tinted_ = false;
};
