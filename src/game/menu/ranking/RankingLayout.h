#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
class UiRect;
} // namespace Quillmere

/// Where the parts of a ranking panel lie. Each `Ensure` adopts the panel's part of that name, or else makes it, so the
/// same lines build a whole panel and complete an authored one.
namespace Quillmere::UI::RankingLayout {

struct Header {
    Ref<Text> rank;
    Ref<Text> name;
    Ref<Text> score;
};

struct Footer {
    Ref<Text> positionLabel;
    Ref<Text> positionValue;
    Ref<Text> scoreLabel;
    Ref<Text> scoreValue;
};

Header EnsureHeader(ObjectArg panel);
/// Gives the parent of the rows, which is `content` when there is one.
Ref<UiRect> EnsureScrollArea(ObjectArg panel, Ref<UiRect> content = {});
Footer EnsureFooter(ObjectArg panel);
Ref<Button> EnsureChangeNameButton(ObjectArg panel);
/// A blank row with the cells "RankText", "NameText" and "ScoreText".
Ref<SceneObject> CreateRow(ObjectArg content);

Ref<Button> FindCloseIcon(ObjectArg panel);
/// Moves the parts that the panel has to their places.
void PlaceParts(ObjectArg panel, Ref<Button> closeIcon);

} // namespace Quillmere::UI::RankingLayout
