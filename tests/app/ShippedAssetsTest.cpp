/*
 * Loads the assets that ship with the game, folder by folder, and checks that they are usable:
 * templates can be copied, scenes run and draw, data files load as their types, and sprites,
 * sounds and shaders open. The texts are checked for both languages, for matching placeholders and
 * for glyphs in the game's font. The files are listed from the folders at run time, so a new one
 * is tested without being named here, except for data files, which need an entry in the table of
 * types.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/locale/Locale.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "game/foundation/ui/TextTheme.h"
#include "game/menu/main/UpdatePage.h"
#include "game/play/glow/GlowTheme.h"
#include "game/progression/missions/MissionsCatalog.h"
#include "game/progression/shop/ShopCatalog.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::IsEmpty;

class ShippedAssets : public GameTest {
protected:
    ShippedAssets() {
        // Without extra folders, a file that exists only for tests cannot stand in for one that is
        // not shipped.
        options.runtime.extraAssetFolders.clear();
        options.runtime.screen.size = {270, 480};
        Start();
    }

    /// An exception fails the test, with the file's name, and the rest are still tried.
    static void ForEachFile(std::string_view folder, std::string_view extension,
                            const std::function<void(const std::string& name)>& check) {
        const std::vector<std::string> names = Assets().List(folder, extension);
        // An empty list would let the test pass without having checked anything.
        EXPECT_FALSE(names.empty()) << "nothing in " << folder;
        for (const std::string& name : names) {
            SCOPED_TRACE(fmt::format("{}/{}{}", folder, name, extension));
            EXPECT_NO_THROW(check(name));
        }
    }

    /// An entry holds one text for each language.
    static void ForEachEntry(const std::function<void(const Json& entry)>& check) {
        ForEachFile("strings", ".json", [&](const std::string& name) {
            const Json file = Assets().ReadJson(fmt::format("strings/{}.json", name));
            for (const auto& [key, entry] : file.GetMembers()) {
                SCOPED_TRACE(key);
                check(entry);
            }
        });
    }
};

// It has the same signature as the check for plain objects, so that both fit the table of loaders
// below.
template <class T>
bool LoadsAs(std::string_view name) {
    return Assets().LoadData<T>(name) != nullptr;
}

bool IsPlainObject(std::string_view name) {
    return Assets().ReadJson(fmt::format("data/{}.json", name)).IsObject();
}

// For "{0} of {1}" this holds "{0" and "{1", as the closing brace is left out. Being a set, it
// ignores order and repeats, so a translation may move a placeholder or use it twice.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

/// The characters of every text in a value that the game font would have to borrow, or show as a mark.
std::string LackingGlyphs(const Json& value) {
    std::string lacking;
    // Goes down through lists and members to any depth and then looks at the value's own text. The
    // members' keys are not checked.
    for (const Json& item : value.GetItems()) lacking += LackingGlyphs(item);
    for (const auto& [key, member] : value.GetMembers()) lacking += LackingGlyphs(member);

    Font& font = *Font::Default();
    const std::string text = value.AsText().value_or("");
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        const Glyph& glyph = font.GlyphFor(character);
        // Another character means that a mark took its place, and another field than that of 'A'
        // means that the glyph was borrowed from a different font.
        const bool isOwn = glyph.character == character && glyph.field == font.GlyphFor('A').field;
        // A line break is never drawn, so it needs no glyph.
        if (!isOwn && character != '\n') AppendCharacter(lacking, character);
    }
    return lacking;
}

TEST_F(ShippedAssets, EveryTemplateLoadsAndCanBeCopied) {
    ForEachFile("templates", ".json", [this](const std::string& name) {
        // The step afterwards lets the copy live through an update, where a broken reference may
        // first show.
        Template::Load(name).Spawn({});
        Step();
    });
}

TEST_F(ShippedAssets, EverySceneRunsAndDrawsWithoutAnError) {
    ForEachFile("scenes", ".json", [this](const std::string& name) {
        // Each scene gets a start of its own, and five seconds in which delayed work can fail.
        Start(name);
        Step(5);
        EXPECT_GT(driver->Draw(), 0);
        // The development scene is bare on purpose, and reports that it has no HUD.
        EXPECT_THAT(TakeLog(LogLevel::Error), testing::SizeIs(name == "Development" ? 1 : 0));
        EXPECT_THAT(Locale().Misses(), IsEmpty());
    });
}

TEST_F(ShippedAssets, EveryDataAssetLoadsAsItsType) {
    const std::map<std::string, bool (*)(std::string_view)> loaders{
        {"Config/remote_config", IsPlainObject},
        {"Config/remote_config_defaults", IsPlainObject},
        {"Config/UpdatePage", LoadsAs<UpdatePage>},
        {"Missions/MissionsCatalog", LoadsAs<Missions::MissionsCatalog>},
        {"Shop/ShopCatalog", LoadsAs<Shop::ShopCatalog>},
        {"Themes/GlowTheme", LoadsAs<GlowTheme>},
        {"Themes/TextTheme", LoadsAs<TextTheme>},
    };
    ForEachFile("data", ".json", [&](const std::string& name) {
        // The assertion leaves only this file's check, so the lookup below is not reached and the
        // other files are still tried.
        ASSERT_TRUE(loaders.contains(name)) << "add its type to this test";
        EXPECT_TRUE(loaders.at(name)(name));
    });
}

TEST_F(ShippedAssets, EverySpriteSoundAndShaderLoads) {
    ForEachFile("sprites", ".svg",
                [](const std::string& name) { EXPECT_FALSE(Sprite::Load(name).Bounds().IsEmpty()); });
    ForEachFile("sounds", ".wav",
                [](const std::string& name) { EXPECT_FALSE(AudioClip::Load(name).Samples().empty()); });

    driver->Draw(); // opens the graphics device
    ForEachFile("shaders", ".frag", [](const std::string& name) {
        // Building the program is the whole test: a shader that fails to compile throws, and that
        // is reported under its name.
        const ShaderProgram compiled(name, Assets().ReadBytes(fmt::format("shaders/{}.frag", name)));
    });
}

TEST_F(ShippedAssets, EveryTextIsInBothLanguagesWithTheSamePlaceholders) {
    ForEachEntry([](const Json& entry) {
        // A language that is missing reads as an empty text, so the check for blanks catches it as
        // well.
        const std::string spanish = entry["es-ES"].AsText().value_or("");
        const std::string english = entry["en-US"].AsText().value_or("");
        EXPECT_FALSE(IsBlank(spanish));
        EXPECT_FALSE(IsBlank(english));
        EXPECT_EQ(PlaceholdersOf(spanish), PlaceholdersOf(english));
    });
}

TEST_F(ShippedAssets, EverySingularFormStandsBesideItsTextWithTheSamePlaceholders) {
    constexpr std::string_view kSingular = "_one";
    ForEachFile("strings", ".json", [&](const std::string& name) {
        const Json file = Assets().ReadJson(fmt::format("strings/{}.json", name));
        for (const auto& [key, singular] : file.GetMembers()) {
            if (!key.ends_with(kSingular)) continue;
            SCOPED_TRACE(key);
            // The key without its ending names the plural text: "coins_one" belongs to "coins". If
            // there is no such entry, the value is not an object and the assertion below fails.
            const Json& text = file[std::string_view(key).substr(0, key.size() - kSingular.size())];
            ASSERT_TRUE(text.IsObject());
            // This asks for the available languages and is not bound to the two named above, so an
            // added language is compared too.
            for (const std::string& language : StringTables::Available()) {
                EXPECT_EQ(PlaceholdersOf(singular[language].AsText().value_or("")),
                          PlaceholdersOf(text[language].AsText().value_or("")));
            }
        }
    });
}

TEST_F(ShippedAssets, TheGameFontHasAGlyphForEveryCharacterOfEveryText) {
    // Tests the helper first: it has to accept a letter the font has and report one it lacks.
    // Otherwise the empty results below would prove nothing.
    ASSERT_EQ(LackingGlyphs("ñ語"), "語");
    // Texts also stand directly in data, templates and scenes, so these are searched as well as
    // the string tables.
    for (const char* folder : {"strings", "data", "templates", "scenes"}) {
        ForEachFile(folder, ".json", [&](const std::string& name) {
            EXPECT_EQ(LackingGlyphs(Assets().ReadJson(fmt::format("{}/{}.json", folder, name))), "");
        });
    }
}

} // namespace
} // namespace Quillmere
