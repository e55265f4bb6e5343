/*
 * Draws small scenes and checks pixels, the number of draw calls and the log. Most tests place
 * plain coloured squares in front of the fixture's main camera, draw, and read the colour at a
 * world or screen point; others paint directly with a Painter. Expected colours follow from
 * blending, clipping or grading, and expected draw calls show what may be batched without
 * disturbing the visible order. Screen coordinates have their origin at the bottom left, which the
 * tests of viewports and render targets depend on.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

namespace Quillmere {
namespace {

using namespace Colors;

std::shared_ptr<Texture> PlainTexture(Color color = kWhite) {
    return Texture::Generate(4, 4, [&](int, int) { return color; });
}

/// The main camera sees 10 by 20 units, at 20 pixels each.
class Rendering : public DrawingTest {
protected:
    Rendering() {
        camera->Object().tag = Camera::kMainTag;
        camera->halfHeight = 10;
        camera->background = kBlue;
    }

    Ref<SpriteRenderer> Show(const Sprite& sprite, Vec2 position, Color color = kWhite) {
        const auto renderer = CreateObjectWith<SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        renderer->Object().localPosition = position;
        return renderer;
    }

    // Draws a new frame before reading, so changes made since the last one are seen. The camera's
    // present position decides which pixel belongs to the point.
    Color SeenAt(Vec2 world) {
        driver->Draw();
        return PixelAt(camera->WorldToScreen(world));
    }

    // Members are initialised before the constructor's body runs, so the body can already set the
    // camera up.
    Ref<Camera> camera = CreateObjectWith<Camera>();
    /// Two units a side.
    Sprite square = Sprite::FromTexture("square", PlainTexture(), 2);
};

TEST_F(Rendering, SpritesAreDrawnByLayerThenOrderThenAge) {
    const auto red = Show(square, {}, kRed);
    const auto green = Show(square, {}, kGreen);
    // With equal layer and order, the younger sprite lies on top.
    EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
    red->sortingOrder = 1;
    EXPECT_THAT(SeenAt({}), LooksLike(kRed));
    // The layer outranks the order, so green wins although red has the higher order.
    green->sortingLayer = SortingLayer::Vehicles;
    EXPECT_THAT(SeenAt({}), LooksLike(kGreen));
    green->SetEnabled(false);
    red->color.a = 0.5f;
    // Half red over the blue background leaves half of each.
    EXPECT_THAT(SeenAt({}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Rendering, AThousandSpritesOfOneAtlasAreOneDrawCallAndThoseOutOfViewAreNone) {
    std::vector<Sprite> sprites = Sprite::All();
    const auto page = Sprite::Load("vehicles/taxi").GetTexture();
    // Sprites from other atlas pages would need a change of texture and so further draw calls.
    std::erase_if(sprites, [&](const Sprite& sprite) { return sprite.GetTexture() != page; });
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = Show(Rng().Pick(sprites), {Rng().Range(-5, 5), Rng().Range(-10, 10)});
        // Dividing by its size makes each sprite one unit large, whatever its picture.
        renderer->Object().localScale = Vec2{1, 1} / renderer->sprite.Size();
    }
    EXPECT_EQ(driver->Draw(), 1);
    // The camera now sees x from 95 to 105, while the sprites end near 5.5.
    camera->Object().localPosition = {100, 0};
    EXPECT_EQ(driver->Draw(), 0);
}

// Rows are 40 apart and 30 high, so they never touch, and the same layer of all ten can go into
// one call: whites, then icons, then reds, 3 calls in place of 30. Within a row the layers overlap
// and must keep their order. The pixels are taken in the last row, at y = 20 + 40 * 9 = 380.
TEST_F(Rendering, RowsShareTheirDrawCallsButWhatOverlapsKeepsItsOrder) {
    const auto icon = PlainTexture(kGreen);
    const auto paintRows = [&](Painter& painter) {
        for (int row = 0; row < 10; ++row) {
            const Vec2 centre{100, 20 + 40 * static_cast<float>(row)};
            painter.Fill(Rect::Around(centre, {180, 30}), kWhite);
            painter.Draw(icon, Rect::Around(centre, {60, 20}), kWhite);
            painter.Fill(Rect::Around(centre, {10, 10}), kRed);
        }
    };
    EXPECT_EQ(Paint(paintRows), 3);
    EXPECT_THAT(PixelAt({100, 380}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({120, 380}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({160, 380}), LooksLike(kWhite));
}

TEST_F(Rendering, ClippingCutsATurnedPictureWithoutSqueezingIt) {
    const auto halves = Texture::Generate(20, 1, [](int x, int) { return x < 10 ? kRed : kGreen; });
    Paint([&](Painter& painter) {
        // Turned by 90 degrees, the picture covers x from 50 to 150 and y from 100 to 300, with
        // red below y = 200 and green above.
        painter.transform = Affine::From({100, 200}, 90, {1, 1});
        painter.clip = Rect{{0, 180}, {110, 400}};
        painter.Draw(halves, Rect::Around({}, {200, 100}), kWhite);
    });
    EXPECT_THAT(PixelAt({100, 170}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt({100, 190}), LooksLike(kRed));
    // Were the whole picture squeezed into the clipped area from 180 to 300, the colours would
    // meet at 240 and this point would be red.
    EXPECT_THAT(PixelAt({100, 210}), LooksLike(kGreen));
    EXPECT_THAT(PixelAt({120, 210}), LooksLike(kBlue));
}

TEST_F(Rendering, WhatRidesOnABodyIsDrawnBetweenItsPhysicsSteps) {
    const auto body = CreateObjectWith<Body>();
    body->Object().Add<BoxCollider>();
    body->velocity = {90, 0};
    Show(square, {}, kRed)->Object().SetParent(body);
    // The square reaches one unit from its centre, so an offset above 1.2 takes it clear of the
    // body's physics position, and the two checks below cannot both see it.
    ASSERT_TRUE(StepUntil([&] { return body->DrawOffset().Length() > 1.2f; }, 1));
    camera->Object().localPosition = body->Position();
    EXPECT_THAT(SeenAt(body->Position() + body->DrawOffset()), LooksLike(kRed));
    EXPECT_THAT(SeenAt(body->Position()), LooksLike(kBlue));
}

TEST_F(Rendering, GradingHalvesTheLightForEachStopButSparesLamps) {
    Show(square, {-2, 0});
    Show(square, {2, 0})->emissive = true;
    const auto grading = CreateObjectWith<ColorGrading>();
    // One stop down halves the light, and half of full light is about 0.73 once encoded as sRGB.
    // The filter then takes away the blue.
    grading->exposure = -1;
    grading->filter = {1, 1, 0};
    // Grading in the scene changes nothing until the camera asks for it.
    EXPECT_THAT(SeenAt({-2, 0}), LooksLike(kWhite));
    camera->usesGrading = true;
    EXPECT_THAT(SeenAt({-2, 0}), LooksLike(Color{0.73f, 0.73f, 0}));
    EXPECT_THAT(SeenAt({2, 0}), LooksLike(kWhite));
}

TEST_F(Rendering, AnOverlayCameraDrawsItsLayersInItsViewport) {
    Show(square, {50, 0}, kRed)->Object().layer = Layer::Vehicles;
    Show(square, {50, 0}, kGreen);
    const auto overlay = CreateObjectWith<Camera>();
    overlay->Object().localPosition = {50, 0};
    overlay->isOverlay = true;
    overlay->layers = {Layer::Vehicles};
    // The upper right quarter of a screen of 200 by 400, so the overlay's centre falls on pixel
    // (150, 300).
    overlay->viewport = {{0.5f, 0.5f}, {1, 1}};
    driver->Draw();

    // The green square is younger and would cover the red one, but its layer is not among the
    // overlay's.
    EXPECT_THAT(PixelAt({150, 300}), LooksLike(kRed));
    // Where the overlay draws nothing, the main camera's picture remains.
    EXPECT_THAT(PixelAt({110, 210}), LooksLike(kBlue));
    EXPECT_EQ(overlay->ScreenToWorld({150, 400}), (Vec2{50, 5}));
    // The overlay sees 5 units up from its centre. Its viewport is half as wide as high, so it
    // sees 2.5 units to the side, and 52.5 is its right edge.
    EXPECT_EQ(overlay->WorldToViewport({52.5f, 0}), (Vec2{1, 0.5f}));
    // The overlay is now drawn first, and the main camera's background covers it.
    overlay->depth = -1;
    driver->Draw();
    EXPECT_THAT(PixelAt({150, 300}), LooksLike(kBlue));
}

TEST_F(Rendering, ARenderTargetIsShownTheRightWayUpAndGoesWithItsCamera) {
    // Counted before the target is made, so that the count must come back to this once the camera
    // is gone.
    const int textures = Texture::LiveCount();
    Show(square, {49, 1}, kRed);
    const auto preview = CreateObjectWith<Camera>();
    preview->Object().localPosition = {50, 0};
    // The view spans x from 48 to 52 and y from -2 to 2, so the square at (49, 1) fills its upper
    // left quarter. A picture upside down would show red at (25, 25) instead.
    preview->halfHeight = 2;
    preview->background = kClear;
    // The texture is handed straight to the camera; a reference kept in the test would hold it
    // alive past the camera's end.
    preview->target = Texture::CreateTarget(64, 64);

    Paint([&](Painter& painter) { painter.Draw(preview->target, {{0, 0}, {100, 100}}, kWhite); });
    EXPECT_THAT(PixelAt({25, 75}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({25, 25}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt({75, 75}), LooksLike(kBlue));

    preview->Object().Destroy();
    Step();
    EXPECT_EQ(Texture::LiveCount(), textures);
}

TEST_F(Rendering, AShaderThatDoesNotCompileIsReportedOnceAndItsSpriteDrawnPlainly) {
    EXPECT_FALSE(Material::Create("Absent"));
    Show(square, {}, kRed)->material = Material::Create("Broken");
    // Together with the draw inside SeenAt this makes two frames with the broken shader, of which
    // the log may mention it once.
    driver->Draw();
    EXPECT_THAT(SeenAt({}), LooksLike(kRed));
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::ElementsAre(testing::HasSubstr("Broken.frag")));
}

TEST_F(Rendering, TheGlowShinesOutsideTheSpriteUndimmedAndFadesAway) {
    const auto car = Show(Sprite::Load("vehicles/taxi"), {});
    // Eight units of the ten in view, which leaves a margin of one unit, or 20 pixels, on either
    // side for the glow.
    car->Object().localScale = Vec2{1, 1} * (8 / car->sprite.Size().x);
    camera->background = kBlack;
    camera->usesGrading = true;
    // Four stops down leave a sixteenth of the light, so a glow that was graded along with the
    // sprite could not reach the brightness expected below.
    CreateObjectWith<ColorGrading>()->exposure = -4;
    const auto brightestGreen = [&] {
        driver->Draw();
        float brightest = 0;
        // Scans the left half of the middle row, from the margin into the car, and keeps the
        // strongest green.
        for (int x = 0; x < 100; ++x) brightest = std::max(brightest, PixelAt({static_cast<float>(x), 200}).g);
        return brightest;
    };
    const Color middle = SeenAt({});
    const float unlit = brightestGreen();

    car->material = Material::Create("Custom/GlowShader");
    car->material->Set("_GlowColor", kGreen);
    car->material->Set("_GlowIntensity", 2);
    // Colour and intensity alone show nothing while the fade progress has not been raised.
    EXPECT_NEAR(brightestGreen(), unlit, 0.01f);
    car->material->Set("_FadeProgress", 1);
    EXPECT_GT(brightestGreen(), 0.9f);
    EXPECT_THAT(SeenAt({}), LooksLike(middle));
    car->material->Set("_GlowIntensity", 0.3f);
    EXPECT_GT(brightestGreen(), 0.5f);

    Show(car->sprite, {})->material = car->material->Clone();
    // The clone carries equal settings, so both cars still fit into one call.
    EXPECT_EQ(driver->Draw(), 1);
}

TEST_F(Rendering, TheLargeMiddleOfASlicedSpriteIsAFillOfItsOwnColour) {
    const auto paint = [&](std::string_view sprite, const Rect& area) {
        // The uneven tint would reveal a fill that left the tint out.
        return Paint([&](Painter& painter) { painter.DrawSliced(Sprite::Load(sprite), area, {1, 0.5f, 1, 1}); });
    };
    constexpr Vec2 kPoint{100, 100};
    constexpr Rect kSmall{{}, {200, 200}};
    constexpr Rect kLarge{{}, {900, 900}};

    const int texturedCalls = paint("ui/board", kSmall);
    const Color textured = PixelAt(kPoint);
    // The extra call is the plain fill that replaces the stretched middle, and its colour has to
    // match the textured one.
    EXPECT_EQ(paint("ui/board", kLarge), texturedCalls + 1);
    EXPECT_THAT(PixelAt(kPoint), LooksLike(textured));

    // The same point has to look alike at both sizes for the frame too.
    paint("ui/frame", kSmall);
    const Color hollow = PixelAt(kPoint);
    paint("ui/frame", kLarge);
    EXPECT_THAT(PixelAt(kPoint), LooksLike(hollow));
}

TEST_F(Rendering, APlumeFollowsGameTimeAndLeavesTheSharedGeneratorAlone) {
    // A copy of the shared generator. If the plume drew from the original, the two would give
    // different bits at the end.
    Generator untouched = Rng();
    const auto plume = CreateObjectWith<ParticleEmitter>();
    plume->Object().localScale = {0.1f, 0.1f};
    plume->startColor = kRed;
    plume->ratePerSecond = 20;
    plume->lifetimeSeconds = 1;
    // Without any spread the particles rise in a straight line, so single points on it can be
    // checked.
    plume->coneDegrees = plume->coneRadius = 0;
    Step(3);
    // 20 a second, each living one second, keep about 20 alive.
    EXPECT_NEAR(plume->ParticleCount(), 20, 1);
    EXPECT_THAT(SeenAt({0, 4}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({0, 6}), LooksLike(kBlue));
    EXPECT_EQ(Rng().NextBits(), untouched.NextBits());

    plume->maxParticles = 5;
    Step(2);
    EXPECT_THAT(plume->ParticleCount(), testing::AllOf(testing::Gt(0), testing::Le(5)));
    plume->StopAndClear();
    Step(1);
    EXPECT_EQ(plume->ParticleCount(), 0);
    // With time frozen, even a playing plume releases nothing.
    Clock().SetTimeScale(0);
    plume->Play();
    Step(1);
    EXPECT_EQ(plume->ParticleCount(), 0);
}

} // namespace
} // namespace Quillmere
