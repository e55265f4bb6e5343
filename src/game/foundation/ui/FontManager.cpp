/*
 * Chooses the game font, outlines it and installs it as the default. Set-up goes through
 * GetGameFont, which searches only while no font is assigned, and then SetGameFont, which installs
 * the result. Single texts or whole hierarchies can be given the font explicitly, and countdown
 * labels receive it by command. The outline is written to the font object, so it is shared by the
 * texts that use that font.
 */
#include "game/foundation/ui/FontManager.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

namespace Quillmere {

namespace {

/// The game font, then its fallback.
constexpr std::array kFontResources{"Fonts/BoldPixels SDF", "Fonts/PublicPixel SDF"};
constexpr std::array kFontNameFragments{"BoldPixels", "PublicPixel"};

// Tries the cheapest source first: the current default if its name fits, then the font resources
// in order of preference, then the fonts already loaded.
std::shared_ptr<Font> SearchGameFont() {
    std::shared_ptr<Font> current = Font::Default();
    for (const char* fragment : kFontNameFragments) {
        if (current && Contains(current->Name(), fragment)) return current;
    }
    for (const char* resource : kFontResources) {
        if (auto font = Font::Load(resource)) return font;
    }
    // The fragments form the outer loop so that a loaded BoldPixels wins over a PublicPixel that
    // comes earlier in the list.
    for (const char* fragment : kFontNameFragments) {
        for (const auto& font : Font::Loaded()) {
            if (Contains(font->Name(), fragment)) return font;
        }
    }
    return nullptr;
}

// The font a text really shows: its own, or else the default.
std::shared_ptr<Font> FontOf(const Text& text) {
    return text.style.font ? text.style.font : Font::Default();
}

} // namespace

void FontManager::SetupFontSystem() {
    SetGameFont(GetGameFont());
    Log::Info("[FontManager] Sistema de fuentes configurado");
}

void FontManager::FindGameFont() {
    // Replaces an assigned font too, and leaves null when the search finds nothing.
    gameFont = SearchGameFont();
    Log::WarningIf(!gameFont,
                   "[FontManager] No se encontró la fuente BoldPixels/PublicPixel. Colócala en la carpeta de "
                   "fuentes o establécela como fuente por defecto.");
}

std::shared_ptr<Font> FontManager::GetGameFont() {
    if (!gameFont) FindGameFont();
    return gameFont;
}

void FontManager::SetGameFont(std::shared_ptr<Font> font) {
    gameFont = std::move(font);
    // An empty font clears the field but leaves the current default in place.
    if (!gameFont) return;
    if (gameFont != Font::Default()) {
        Font::SetDefault(gameFont);
        Log::Info("[FontManager] Fuente por defecto: {}", gameFont->Name());
    }
    // Runs even if the font was the default already, so setting the same font again picks up
    // changed outline fields.
    if (enableOutline) ApplyOutlineToFontAsset(gameFont, outlineWidth, outlineColor);
}

void FontManager::ApplyFont(Ref<Text> text) {
    // GetGameFont must come before the comparison, as it may fill gameFont. A text that already
    // shows the game font through the default is left without a font of its own.
    if (text && GetGameFont() && FontOf(*text) != gameFont) text->style.font = gameFont;
}

void FontManager::ApplyFontToHierarchy(ObjectArg root) {
    if (!root) return;
    // Checked once up front; otherwise each text would repeat the failed search and its warning.
    if (!GetGameFont()) return Log::Warning("ApplyFontToHierarchy: No hay fuente configurada en FontManager.");
    for (const Ref<Text>& text : root->GetAllInChildren<Text>(Search::IncludeInactive)) ApplyFont(text);
}

void FontManager::ApplyUnderlayVariant(Ref<Text> text, std::optional<Color> color, float softness) {
    // Without a colour, the one of a default Underlay is used.
    if (text) text->underlay = Underlay{.color = color.value_or(Underlay().color), .softness = softness};
}

void FontManager::ApplyOutlineToFontAsset(const std::shared_ptr<Font>& font, float width, Color color) {
    if (!font) return;
    font->outlineWidth = Clamp01(width);
    font->outlineColor = color;
}

void FontManager::OnCreate() {
    // The claim is tested first, so an instance that does not get it leaves the fonts alone.
    if (ClaimLastingInstance() && setupOnStart) SetupFontSystem();
}

void FontManager::SetupTimerFonts() {
    const auto timers = FindAll<TimerFontUser>();
    // Timers get the font handed over because they keep their own and would not follow a change of
    // the default.
    for (const auto& timer : timers) timer->SetGameFont(GetGameFont());
    Log::Info("Fuente configurada en {} timers", timers.size());
}

void FontManager::CheckFontSystemStatus() const {
    const auto texts = FindAll<Text>();
    const auto correct = std::ranges::count_if(texts, [&](Ref<Text> text) { return FontOf(*text) == gameFont; });
    Log::Info("=== Estado del Sistema de Fuentes ===");
    Log::Info("Fuente asignada: {}", gameFont ? gameFont->Name() : "Ninguna");
    Log::Info("Componentes de texto totales: {}", texts.size());
    Log::Info("Con fuente correcta: {}", correct);
    // The lower limit of 1 avoids dividing by zero: no texts give 0.0%, and 3 correct out of 4
    // give 75.0%.
    Log::Info("Porcentaje correcto: {:.1f}%", 100.0 * static_cast<double>(correct) / std::max(1, Count(texts)));
}

void FontManager::Describe(Schema& schema) {
    schema.Field("gameFont", gameFont).Field("setupOnStart", setupOnStart);
    schema.Field("enableOutline", enableOutline)
        .Field("outlineWidth", outlineWidth)
        .Field("outlineColor", outlineColor);
    schema.Command("SetupFontSystem", [this] { SetupFontSystem(); });
    schema.Command("FindGameFont", [this] { FindGameFont(); });
    schema.Command("SetupTimerFonts", [this] { SetupTimerFonts(); });
    schema.Command("CheckFontSystemStatus", [this] { CheckFontSystemStatus(); });
}

} // namespace Quillmere
