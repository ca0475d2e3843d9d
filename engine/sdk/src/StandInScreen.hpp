#pragma once
// What the SDK stand-ins show while their own screens are up (an advert playing, the platform's login,
// compliance check, update notice or leaderboard): a blocking layer over the game, so a player here sees
// what is happening and cannot press the game beneath it. Notices are short lines that let presses through.
#include <functional>
#include <string>

#include "engine/core/Object.hpp"

namespace engine {
class GameObject;
}

namespace engine::detail {

class StandInScreen {
public:
    StandInScreen() = default;
    StandInScreen(const StandInScreen&) = delete;
    StandInScreen& operator=(const StandInScreen&) = delete;
    ~StandInScreen();

    // Replaces what this screen shows. `detail` is asked again every frame (a countdown); with a
    // `button` label, pressing it calls `onButton`.
    void Open(const std::string& name, const std::string& title, std::function<std::string()> detail,
              const std::string& button = {}, std::function<void()> onButton = {});
    void Close();
    bool isOpen() const;
    GameObject* root() const;

    // A line over the game for `seconds` of real time.
    static void Notice(const std::string& text, float seconds = 1.5f);

private:
    Ref<GameObject> root_;
};

}  // namespace engine::detail
