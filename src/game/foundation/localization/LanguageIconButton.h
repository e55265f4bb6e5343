#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

    /// Selects the buttons of one language, and no others.
    static void Highlight(const std::vector<Ref<LanguageIconButton>>& buttons, std::string_view code);
    void SetSelected(bool selected) const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere
