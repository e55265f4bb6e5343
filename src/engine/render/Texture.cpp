/*
 * Keeps pictures in memory or as page files, and puts them on the graphics device when they are
 * first bound. A texture's content comes from a baked file, from generated pixels, or, for a
 * target, from what is drawn into it. Destructors and `UnloadPages` make no device calls: they
 * only note the device names in the run's `Ledger`, and `ReleaseDiscarded` deletes those later,
 * when a context is current.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <GLES3/gl3.h>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

/// A page goes to the device a strip at a time, so that it never lies in memory twice.
constexpr int kStripRows = 64;

} // namespace

/// Shared by a run's textures, because one may be let go of when no graphics context is current, or after the run.
struct Texture::Ledger {
    int liveCount = 0;
    // Plain pointers that own nothing; each texture takes itself out in its destructor, so none
    // dangles.
    std::vector<Texture*> pages;
    std::vector<GLuint> discardedTextures;
    std::vector<GLuint> discardedFramebuffers;

    static const std::shared_ptr<Ledger>& Current() {
        struct Slot {
            std::shared_ptr<Ledger> ledger = std::make_shared<Ledger>();
        };
        // Each texture copies this pointer, so the ledger outlives the slot for as long as a
        // texture needs it.
        return Local<Slot>().ledger;
    }
};

// Sizes below 1 become 1, so the device is never asked for an empty texture and the clamping in
// `PixelAt` has a valid range.
Texture::Texture(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _ledger(Ledger::Current()) {
    ++_ledger->liveCount;
}

Texture::~Texture() {
    --_ledger->liveCount;
    std::erase(_ledger->pages, this);
    if (_deviceTexture != 0) _ledger->discardedTextures.push_back(_deviceTexture);
    if (_deviceFramebuffer != 0) _ledger->discardedFramebuffers.push_back(_deviceFramebuffer);
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
    return std::shared_ptr<Texture>(new Texture(width, height));
}

std::shared_ptr<Texture> Texture::Generate(int width, int height, const std::function<Color(int, int)>& pixelAt) {
    std::shared_ptr<Texture> texture(new Texture(width, height));
    for (int y = 0; y < texture->_height; ++y) {
        // Pixels are stored row by row, x running fastest. `PixelAt` and `UploadPixels` both count
        // on this order.
        for (int x = 0; x < texture->_width; ++x) texture->_pixels.push_back(pixelAt(x, y));
    }
    return texture;
}

std::shared_ptr<Texture> Texture::GenerateRound(int side, Color (*colorAt)(float distance)) {
    // An odd side has a true middle pixel: with 5, offsets run from -2 to 2. With 4 they run from
    // -2 to 1, so the picture leans by half a pixel.
    const int centre = side / 2;
    return Generate(side, side, [=](int x, int y) {
        return colorAt(Vec2{static_cast<float>(x - centre), static_cast<float>(y - centre)}.Length());
    });
}

std::shared_ptr<Texture> Texture::FromPage(const Json& entry) {
    std::shared_ptr<Texture> texture(
        new Texture(entry["width"].AsInt().value_or(1), entry["height"].AsInt().value_or(1)));
    // Anything but an explicit 1 counts as four channels, which sets both the device format and
    // the row length in the file.
    texture->_channels = entry["channels"].AsInt() == 1 ? 1 : 4;
    texture->_pageFile = entry["file"].AsText().value_or("");
    texture->_ledger->pages.push_back(texture.get());
    return texture;
}

void Texture::UnloadPages() {
    Ledger& ledger = *Ledger::Current();
    for (Texture* page : ledger.pages) {
        // With the name back at 0, the next `Bind` reads the file again. The old name waits in the
        // ledger for `ReleaseDiscarded`.
        if (page->_deviceTexture != 0) ledger.discardedTextures.push_back(std::exchange(page->_deviceTexture, 0));
    }
}

int Texture::LiveCount() {
    return Ledger::Current()->liveCount;
}

Color Texture::PixelAt(int x, int y) const {
    // Pages and targets keep no pixels in memory, so they answer with the clear colour. For
    // generated pictures, coordinates outside are moved to the nearest edge.
    if (_pixels.empty()) return Colors::kClear;
    return _pixels[Clamp(y, 0, _height - 1) * _width + Clamp(x, 0, _width - 1)];
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (_deviceTexture == 0) {
        // `Upload` leaves the new texture bound. It stores the name before it reads a page, so
        // after a failed read later calls take the other branch and do not try the file again.
        Guarded([this] { Upload(); });
    } else {
        glBindTexture(GL_TEXTURE_2D, _deviceTexture);
    }
}

void Texture::BindAsTarget() {
    if (_deviceFramebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _deviceFramebuffer);
        return;
    }
    // Makes sure the texture and its storage exist before they are attached below.
    Bind(0);
    glGenFramebuffers(1, &_deviceFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _deviceFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _deviceTexture, 0);
}

void Texture::ReleaseDiscarded() {
    Ledger& ledger = *Ledger::Current();
    glDeleteFramebuffers(Count(ledger.discardedFramebuffers), ledger.discardedFramebuffers.data());
    glDeleteTextures(Count(ledger.discardedTextures), ledger.discardedTextures.data());
    // Emptied at once, because the device may give a deleted name to a new texture, which a second
    // deletion would destroy.
    ledger.discardedFramebuffers.clear();
    ledger.discardedTextures.clear();
}

void Texture::Upload() {
    glGenTextures(1, &_deviceTexture);
    glBindTexture(GL_TEXTURE_2D, _deviceTexture);
    // Only reserves the storage. A target has neither file nor pixels and stays like this until
    // something is drawn into it.
    glTexStorage2D(GL_TEXTURE_2D, 1, _channels == 1 ? GL_R8 : GL_RGBA8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed. By default the device expects each to start at a multiple of 4
    // bytes, so a one-channel row of 5 pixels would be taken for 8 bytes and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!_pageFile.empty()) UploadPage();
    if (!_pixels.empty()) UploadPixels();
}

void Texture::UploadPage() const {
    std::ifstream file(Assets().Locate(_pageFile).value_or(""), std::ios::binary);
    const std::streamsize rowBytes = std::streamsize{_width} * _channels;
    std::vector<char> strip(rowBytes * kStripRows);
    for (int y = 0; y < _height; y += kStripRows) {
        // The last strip may be shorter: a height of 100 goes up as 64 rows and then 36.
        const int rows = std::min(kStripRows, _height - y);
        if (!file.read(strip.data(), rowBytes * rows)) throw AssetError(_pageFile + ": missing or cut short");
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, _width, rows, _channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

void Texture::UploadPixels() const {
    std::vector<std::uint8_t> bytes;
    for (const Color& pixel : _pixels) {
        // Multiplying by alpha beforehand keeps the hidden colour of transparent pixels from
        // bleeding into their neighbours under linear filtering.
        const Color premultiplied = Premultiplied(pixel);
        for (const float channel : {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a}) {
            // Clamping comes first, as 1.2 would otherwise not fit a byte; 0.2 becomes 51.
            bytes.push_back(RoundToInt(Clamp01(channel) * UINT8_MAX));
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

} // namespace Quillmere
