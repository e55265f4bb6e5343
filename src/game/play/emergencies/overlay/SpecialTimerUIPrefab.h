#pragma once

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace Quillmere {

/// Marks a template as a label for `SpecialTimerManager`.
class SpecialTimerUIPrefab : public Component {
public:
    Ref<Text> timerText;

    void Describe(Schema& schema) override { schema.Field("timerText", timerText); }
};

} // namespace Quillmere
