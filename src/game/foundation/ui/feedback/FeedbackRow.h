#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {

class Image;
class Text;

/// What both feedback panels show: an icon, a title over a detail line, and at the right either the icon again or a
/// badge, which is a value over its label.
class FeedbackRow {
public:
    /// The names of the elements, and where the right column begins.
    struct Plan {
        std::string_view prefix;
        std::string_view title;
        std::string_view detail;
        std::string_view badgeValue;
        std::string_view badgeLabel;
        float rightColumnStart = 0;
    };

    FeedbackRow(ObjectArg parent, const Plan& plan);

    /// Leaves the icon at the right, in place of any badge.
    void Fill(const Sprite& icon, std::string_view titleText, std::string_view detailText, Color color) const;
    void ShowBadge(std::string_view value, std::string_view label, Color color) const;
    void SetTextSizes(int titleSize, int detailSize) const;
    void SetBadgeSizes(int valueSize, int labelSize) const;
    void SetTitleBold() const;
    void CentreTexts() const;

    /// The sprite, or a grey disc in place of an empty one.
    static Sprite OrPlaceholder(const Sprite& sprite);

private:
    Ref<Image> _leftIcon;
    Ref<Text> _title;
    Ref<Text> _detail;
    Ref<Image> _rightIcon;
    Ref<Text> _badgeValue;
    Ref<Text> _badgeLabel;
};

} // namespace Quillmere
