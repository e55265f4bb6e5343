#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {

class Button;
class Image;
class Text;

/// The band across the top of a match: clock, score, reputation bar and pause button.
class HudPanel {
public:
    struct Icons {
        Sprite reputation;
        Sprite score;
        Sprite time;
        Sprite pause;
    };

    /// As a fraction of the canvas's height.
    static constexpr float kLowerEdge = 0.82f;

    HudPanel(ObjectArg canvas, const Icons& icons);

    Ref<SceneObject> root;
    Ref<Button> pauseButton;

    void ShowScore(int score) const;
    void ShowReputation(int value, int maximum) const;
    /// Two figures on each side of a colon.
    void ShowTime(int major, int minor) const;

    /// How full the reputation bar is, from 0 to 1.
    static float FractionOf(int value, int maximum);
    /// A compact row of an icon and a number, for a parent with a layout of its own. Gives the number's text.
    static Ref<Text> CreateIconTextBlock(ObjectArg parent, const std::string& name, const Sprite& icon);

private:
    void BuildReputationRow(const Sprite& icon);

    Ref<Text> _scoreText;
    Ref<Text> _timeText;
    Ref<Image> _reputationBarFill;
    Ref<Text> _reputationBarText;
};

} // namespace Quillmere
