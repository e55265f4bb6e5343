#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Quillmere {

/// Marks the vehicle that a tap chose, for a moment of game time. There is one marker at a time.
class TouchFeedback : public Component {
public:
    /// Without one the marker is a disc in `indicatorColor`.
    Template touchIndicatorPrefab;
    float indicatorDuration = 0.3f;
    Color indicatorColor = Colors::kYellow;

    void ShowTouchFeedback(Vec2 worldPosition);

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    Ref<SceneObject> CreateDisc(Vec2 worldPosition);

    Sprite _disc;
    Ref<SceneObject> _currentIndicator;
    float _indicatorTimer = 0;
};

} // namespace Quillmere
