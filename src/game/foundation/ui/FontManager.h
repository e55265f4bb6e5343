#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Singleton.h"

namespace Quillmere {

class Font;
class Text;

/// A countdown label, which keeps a font of its own.
class TimerFontUser {
public:
    virtual void SetGameFont(std::shared_ptr<Font> font) = 0;

protected:
    ~TimerFontUser() = default;
};

/// Finds the game font, outlines it and makes it the default, so that every text without a font of its own uses it.
class FontManager : public Singleton<FontManager> {
public:
    /// Searched for when empty.
    std::shared_ptr<Font> gameFont;
    bool enableOutline = true;
    float outlineWidth = 0.2f;
    Color outlineColor = Colors::kBlack;
    bool setupOnStart = true;

    void SetupFontSystem();
    void FindGameFont();
    /// Null when there is none to be found.
    std::shared_ptr<Font> GetGameFont();
    void SetGameFont(std::shared_ptr<Font> font);

    void ApplyFont(Ref<Text> text);
    /// Inactive texts included.
    void ApplyFontToHierarchy(ObjectArg root);
    static void ApplyUnderlayVariant(Ref<Text> text, std::optional<Color> color, float softness);
    static void ApplyOutlineToFontAsset(const std::shared_ptr<Font>& font, float width, Color color);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void SetupTimerFonts();
    void CheckFontSystemStatus() const;
};

} // namespace Quillmere
