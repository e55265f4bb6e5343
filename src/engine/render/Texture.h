#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Quillmere {

class Json;

/// A picture. It reaches the graphics device when it is first drawn, so a run that never draws needs none.
class Texture {
public:
    /// A picture made in code; `pixelAt` takes the column, and the row from the bottom.
    static std::shared_ptr<Texture> Generate(int width, int height, const std::function<Color(int x, int y)>& pixelAt);
    /// A square one whose colour depends on the distance, in pixels, from its centre.
    static std::shared_ptr<Texture> GenerateRound(int side, Color (*colorAt)(float distance));
    /// A picture that a camera draws into.
    static std::shared_ptr<Texture> CreateTarget(int width, int height);
    /// A page that the build has baked, from its entry in an index. Its file is not read until it is drawn.
    static std::shared_ptr<Texture> FromPage(const Json& entry);
    /// Takes the baked pages off the device, so that only those that are drawn again use memory.
    static void UnloadPages();
    /// How many exist in this run.
    static int LiveCount();

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// A pixel of a generated picture.
    Color PixelAt(int x, int y) const;

    /// For the renderer, which alone may reach the device.
    void Bind(int unit);
    void BindAsTarget();
    /// Frees what the textures that have gone left on the device.
    static void ReleaseDiscarded();

private:
    struct Ledger;

    Texture(int width, int height);
    void Upload();
    void UploadPage() const;
    void UploadPixels() const;

    int _width;
    int _height;
    int _channels = 4;
    std::string _pageFile;
    std::vector<Color> _pixels;
    unsigned _deviceTexture = 0;
    unsigned _deviceFramebuffer = 0;
    std::shared_ptr<Ledger> _ledger;
};

} // namespace Quillmere
