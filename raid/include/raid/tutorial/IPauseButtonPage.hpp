#pragma once
// A page with a pause button that a tutorial may hide while it runs (the raid HUD page implements it).
namespace engine::ui {
class Button;
}

class IPauseButtonPage {
public:
    virtual ~IPauseButtonPage() = default;
    // Null when the page has none.
    virtual engine::ui::Button* PauseButton() const = 0;
};
