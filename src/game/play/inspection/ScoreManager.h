#pragma once

#include "engine/scene/Singleton.h"

namespace Quillmere {

/// The score of the match. It outlives scenes; the match controller resets it.
class ScoreManager : public Singleton<ScoreManager> {
public:
    int score = 0;

    /// Adds points and shows the new score on the HUD. Does nothing without a score keeper.
    static void Award(int points);

    /// Tells the statistics and the missions, but not the HUD.
    void AddPoints(int points);
    void ResetScore() { score = 0; }
    int GetScore() const { return score; }
    void ShowOnHud() const;

private:
    void OnCreate() override { ClaimLastingInstance(); }
};

} // namespace Quillmere
