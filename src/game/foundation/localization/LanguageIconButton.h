#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Quillmere {

class Image;

/// A button that stands for one language.
class LanguageIconButton : public Component {
public:
    std::string languageCode = "es-ES";
    /// Shown while the language is selected.
    Ref<Image> highlightFrame;
    std::function<void(const std::string& code)> onClickLanguageCode;

    void SetSelected(bool selected) const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere
