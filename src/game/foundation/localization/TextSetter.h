#pragma once

#include <string_view>

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace Quillmere::Localization {

/// Passes a text on to a text element.
class TextSetter : public Component {
public:
    /// That of the same object when absent.
    Ref<Text> target;

    void SetText(std::string_view text) {
        FindTarget();
        if (target) target->SetText(text);
    }

    void Describe(Schema& schema) override {
        schema.Field("target", target).Command("Reset", [this] { FindTarget(); });
    }

private:
    void FindTarget() {
        if (!target) target = Get<Text>();
    }
};

} // namespace Quillmere::Localization
