#pragma once

#include <string_view>

#include "game/foundation/ui/Kit.h"

namespace Quillmere {

/// A screen that dims the match and takes every touch. It starts hidden.
class Overlay {
public:
    /// Shows it in front of everything else on its canvas.
    void Show() const;
    void Hide() const { _root->Hide(); }
    bool IsShown() const { return _root->IsActive(); }

    Overlay(ObjectArg canvas, std::string_view name, float dimming);

protected:
    struct Choice {
        std::string_view name;
        std::string_view labelName;
        LocalizedText label;
        float labelSize = 0;
        Color color;
    };

    /// The board that holds the texts and buttons.
    Ui::Element<Image> AddPanel(std::string_view name) const;
    /// A text across the panel between two heights. It shrinks rather than touch the panel's edges or its neighbours.
    static Ui::Element<Text> AddLine(ObjectArg panel, std::string_view name, float bottom, float top, float size);
    static Ui::Element<Button> AddButton(ObjectArg panel, const Choice& choice);

private:
    Ref<SceneObject> _root;
};

} // namespace Quillmere
