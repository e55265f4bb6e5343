/*
 * Builds one scene that uses cameras, a render target, a masked scrolling list, a text field and
 * particles at once, then checks a few results of each. SetUp adds the extra objects to the loaded
 * scene before the test sends input. The test queues a wheel turn, taps and types, lets time pass,
 * draws, and reads both the state of objects and the drawn pixels.
 */
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "support/DrawingTest.h"

namespace Quillmere {
namespace {

/// Every part of the engine in one picture. Set QUILLMERE_SHOT to a file name to look at it.
class Showcase : public DrawingTest {
protected:
    void SetUp() override {
        options.runtime.screen.size = {1080, 1920};
        Start("Showcase");
        Font::Default()->outlineWidth = 0.2f;

        const auto monitor = CreateObjectWith<Camera>("MonitorCamera");
        monitor->Object().SetPosition({-3, 4});
        monitor->halfHeight = 2.5f;
        monitor->background = Colors::kBlue;
        monitor->depth = -1;
        Find<RawImage>()->texture = monitor->target = Texture::CreateTarget(300, 400);

        const auto list = Ui::Panel(Find<Canvas>(), "List", Colors::kBlack)
                              .At({0, -250})
                              .SizeDelta({800, 600})
                              .With<Mask>()
                              .With<ScrollView>();
        list->content = Ui::Group(list, "Rows")
                            .Anchors({0, 1}, {1, 1})
                            .Pivot({0.5f, 1})
                            .Column({.spacing = 10, .expandWidth = true})
                            .FitHeight();
        // Twelve rows of 110 with eleven gaps of 10 come to 1430, far more than the list's height
        // of 600, so there is something to scroll.
        for (int number = 1; number <= 12; ++number) {
            const auto row =
                Ui::Panel(list->content, fmt::format("Row{}", number), Colors::kGrey).Sizes({.preferredHeight = 110});
            Ui::Label(row, "Text", fmt::format("Row {}", number)).Size(80).Shadowed().Stretch();
        }

        const auto field =
            Ui::Panel(Find<Canvas>(), "Field", Colors::kGrey).At({0, -720}).SizeDelta({800, 120}).With<TextField>();
        field->textView = Ui::Label(Ui::Group(field, "Area").Inset(16), "Typed").Size(80).Stretch();
    }
};

TEST_F(Showcase, EverythingWorksTogether) {
    // The pointer is over the list, so the wheel moves its rows, and Row1 must be out of sight by
    // the time of the check below.
    Input().QueueWheel(-2, {540, 700});
    Tap("Field");
    driver->Type("Zoë Núñez");
    Step(2.2);
    driver->Draw();
    // Without the variable getenv returns null and no file is written.
    if (const char* file = std::getenv("QUILLMERE_SHOT")) driver->SaveScreenshot(file);

    EXPECT_NEAR(FindObject("Rolling")->Position().y, 5.2f, 0.05f);
    EXPECT_GT(Find<ParticleEmitter>()->ParticleCount(), 10);
    EXPECT_FALSE(IsShown("Row1"));
    EXPECT_EQ(TextOf("Typed"), "Zoë Núñez");

    // The monitor shows the taxi below its centre, just as the screen shows it.
    const Rect monitor = Driver::Locate("Monitor")->rect;
    EXPECT_THAT(PixelAt(monitor.At({0.05f, 0.5f})), LooksLike(Colors::kBlue));
    // The monitor camera sees heights from 1.5 to 6.5, so the world height 2.3 lies at (2.3 - 1.5)
    // / 5 = 0.16 of the picture.
    EXPECT_THAT(PixelAt(monitor.At({0.5f, 0.16f})), LooksLike(PixelAt(Camera::Main()->WorldToScreen({-3, 2.3f}))));
}

} // namespace
} // namespace Quillmere
