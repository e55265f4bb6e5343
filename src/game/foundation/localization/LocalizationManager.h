#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class LanguageIconButton;

/// Runs a scene's authored language buttons, and announces changes of language.
class LocalizationManager : public Component {
public:
    /// After every change of the selected locale, while a manager is running.
    static Signal<>& LocaleChanged();

    /// When empty, all those below the manager.
    std::vector<Ref<LanguageIconButton>> languageButtons;
    std::string preferenceKey = "language";

    /// An unknown code selects the first locale.
    static void ApplyLocaleByCode(std::string_view code);
    void UpdateSelectionVisual(std::string_view selectedCode) const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Choose(const std::string& code) const;
    void Apply(const std::string& code) const;
};

} // namespace Quillmere
