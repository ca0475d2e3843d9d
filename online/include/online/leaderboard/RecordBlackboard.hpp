#pragma once
// The camp's leaderboard board: the player's current score on each of the four boards, and a button that
// opens the platform's own leaderboard screen. On Android only; elsewhere it keeps its editor texts.
// Answers that arrive after the board (or its text) is gone are dropped.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "online/leaderboard/Leaderboard.hpp"

class RecordBlackboard final : public engine::Component {
public:
    void Awake() override;  // binds the button and loads the four scores

    // Submits, then shows the board's new score once the platform took it.
    void SubmitPlayerScores(Leaderboard obj, int32_t value);
    // The player's score on `leaderboard` into `text`, as a currency amount with `IsFormat`.
    void LoadCurrentPlayerTextScore(Leaderboard leaderboard, engine::Ref<engine::ui::Text> text, bool IsFormat);
    void OpenLeaderboard();
    // Test submissions of the layout; nothing calls them.
    void Add搜刮() { SubmitPlayerScores(Leaderboard::搜刮, 10000); }
    void Add打击() { SubmitPlayerScores(Leaderboard::打击, 50); }
    void Add撤离() { SubmitPlayerScores(Leaderboard::撤离, 1); }
    void Add非洲之星() { SubmitPlayerScores(Leaderboard::非洲之星, 1); }

    engine::Ref<engine::ui::Text> 搜刮Text, 打击Text, 撤离Text, 非洲之星Text;
    engine::Ref<engine::ui::Button> 搜刮Button, 打击Button, 撤离Button, 非洲之星Button;  // no behaviour
    engine::Ref<engine::ui::Button> OpenLeaderboardButton;

private:
    engine::Ref<engine::ui::Text> TextOf(Leaderboard board) const;
};
