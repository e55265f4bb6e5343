/*
 * Runs the baking steps that the command line asks for: sprites into atlases, a font into a
 * typeface, both or neither, all into one output folder.
 */
#include "engine/core/CommandLine.h"
#include "tools/bake/Atlases.h"
#include "tools/bake/Typeface.h"

using namespace Quillmere;

int main(int argc, char** argv) {
    std::string output = ".";
    std::string sprites;
    std::string font;
    std::string name = "Font";
    CommandLine line("quillmere-bake", "Turns the game's drawings and fonts into what it loads. The build runs it.");
    line.Option("--output", "DIR", "where to write (default: here)", output);
    line.Option("--sprites", "DIR", "pack the SVG files below this folder into atlases", sprites);
    line.Option("--font", "FILE", "make a typeface of a pixel font (.txt) or a font file", font);
    line.Option("--name", "NAME", "the typeface's name", name);

    return line.Run(argc, argv, [&] {
        using namespace Bake;
        // An empty path means that the option was not given, so each step is skipped on its own.
        if (!sprites.empty()) BakeAtlases(sprites, output);
        if (font.empty()) return;
        // The ending is compared exactly: "font.TXT" would go to FreeType.
        BakeTypeface(font.ends_with(".txt") ? PixelFont::FromText(font) : PixelFont::FromFontFile(font), name, output);
    });
}
