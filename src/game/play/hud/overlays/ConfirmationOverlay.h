#pragma once

#include "game/play/hud/overlays/Overlay.h"

namespace Quillmere {

/// The yes-or-no question that comes before a match is thrown away.
class ConfirmationOverlay : public Overlay {
public:
    enum class Question { RestartMatch, RestartTutorial, LeaveForMenu };

    explicit ConfirmationOverlay(ObjectArg canvas);

    Ref<Button> noButton;

    void Ask(Question question, std::function<void()> onYes) const;

private:
    void Word(Question question) const;

    Ref<Text> _title;
    Ref<Text> _message;
    Ref<Button> _yesButton;
};

} // namespace Quillmere
