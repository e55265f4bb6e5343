#pragma once

#include "game/play/hud/overlays/MatchRewards.h"
#include "game/play/hud/overlays/Overlay.h"

namespace Quillmere {

/// The end of a match: what caused it, the score, the personal best and what was earned.
class GameOverOverlay : public Overlay {
public:
    explicit GameOverOverlay(ObjectArg canvas);

    Ref<Button> restartButton;
    Ref<Button> mainMenuButton;

    void ShowResult(int finalScore, const MatchRewards& rewards) const;

private:
    Ref<Text> _cause;
    Ref<Text> _bestScore;
    Ref<Text> _score;
    Ref<Text> _newRecord;
    Ref<Text> _currencyMatch;
    Ref<Text> _currencyStreak;
};

} // namespace Quillmere
