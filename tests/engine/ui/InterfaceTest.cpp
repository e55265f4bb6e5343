/*
 * Builds small interfaces on one screen canvas and checks where elements land, when layouts run,
 * and how taps, drags, the wheel and typing reach them. Buttons from AddButton append their names
 * to `clicks`, which so records who was clicked and in what order. Input comes from the driver or
 * is queued directly, and a Step follows what was queued. Tests that alter the screen options call
 * Open again, since SetUp has already started with the former ones.
 */
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

class Toolkit : public EngineTest {
protected:
    void SetUp() override { Open(); }
    void Open() {
        Start();
        canvas = Ui::ScreenCanvas("Canvas", 0);
    }

    Ui::Element<Button> AddButton(ObjectArg parent, const std::string& name) {
        // The handler keeps its own copy of the name, as AddList passes a temporary string that is
        // gone by the time of a click.
        return Ui::Panel(parent, name, Colors::kGrey).OnClick([this, name] { clicks += name; });
    }

    /// 400 high at the centre of the screen, with twenty rows of 100.
    Ref<ScrollView> AddList() {
        const auto view =
            Ui::Panel(canvas, "List", Colors::kBlack).SizeDelta({500, 400}).With<Mask>().With<ScrollView>();
        // The content hangs from the top edge of the view and grows downwards with its rows, to
        // 2000 in all.
        view->content = Ui::Group(view, "Content")
                            .Anchors({0, 1}, {1, 1})
                            .Pivot({0.5f, 1})
                            .Column({.expandWidth = true})
                            .FitHeight();
        for (int row = 0; row < 20; ++row)
            AddButton(view->content, fmt::format("Row{}", row)).Sizes({.preferredHeight = 100});
        return view;
    }

    static Rect RectOf(std::string_view path) { return Driver::Locate(path).value().rect; }

    Ref<Canvas> canvas;
    std::string clicks;
};

TEST_F(Toolkit, AnchorsPivotsAndTheCanvasScalePlaceAnElement) {
    options.runtime.screen.size = {540, 1200};
    Open();
    const auto panel = Ui::Group(canvas, "Panel").Anchors({0, 0.5f}, {1, 1}).Offsets({40, 0}, {-40, -100});
    Ui::Group(panel, "Corner").Pin({1, 1}, {-10, -10}, {80, 80});
    Ui::Group(panel, "New").Object().localScale = {2, 2};
    // The screen is half as wide as the canvas's 1080 units, so units are halved. The panel spans
    // 40 to 1040 and 1200 to 2300; the corner ends 10 short of its top right, at 1030 and 2290,
    // which gives 515 and 1145.
    EXPECT_EQ(RectOf("Corner"), (Rect{{475, 1105}, {515, 1145}}));
    EXPECT_EQ(RectOf("New"), Rect::Around({270, 875}, {100, 100}));
}

TEST_F(Toolkit, ElementsKeepClearOfInsetsWhileBackdropsCoverThem) {
    options.runtime.screen = {.size = {1080, 2400}, .topInset = 120, .bottomInset = 60};
    Open();
    const auto backdrop = Ui::Panel(canvas, "Backdrop", Colors::kBlack).Stretch();
    Ui::Label(backdrop, "Title", "x").Pin({0.5f, 1}, {}, {100, 50});
    // The top inset of 120 leaves 2280 of 2400 to the title, while touches inside both insets
    // still hit the backdrop.
    EXPECT_EQ(RectOf("Title").max.y, 2280);
    for (const float y : {5.0f, 2395.0f}) EXPECT_EQ(Interface().HitAt({540, y}).Get(), &backdrop.Object());
}

TEST_F(Toolkit, GroupsShareRoomAndFollowWrappedTextEvenWhileHidden) {
    const auto column = Ui::Group(canvas, "Column").SizeDelta({400, 0}).Hidden().FitHeight();
    column.Column({.spacing = 10, .padding = {20, 20, 5, 5}, .expandWidth = true});
    const auto row = Ui::Group(column, "Row").Row({.spacing = 10});
    Ui::Group(row, "Fixed").Sizes({.preferredWidth = 100, .preferredHeight = 30});
    const auto flexible = Ui::Group(row, "Flexible").Sizes({.flexibleWidth = 1});
    const auto text = Ui::Label(column, "Text", "short").Size(40);

    // Of 400, the padding takes 40, the fixed element 100 and the spacing 10, which leaves 250.
    EXPECT_FLOAT_EQ(flexible->Size().x, 250);
    const float line = text.Placement().Size().y;
    EXPECT_FLOAT_EQ(column->Size().y, 5 + 30 + 10 + line + 5);
    text->SetText("long enough to need a second line at this width");
    // No Step lies between the new text and this question, so asking for a size has to bring the
    // layout up to date. The 50 is the earlier sum without its line of text.
    EXPECT_GT(column->Size().y, 50 + 1.9f * line);
}

TEST_F(Toolkit, NothingIsLaidOutUnlessSomethingThatALayoutReadsHasChanged) {
    const auto list = AddList();
    const auto label = Ui::Label(canvas, "Clock", "1");
    Step();
    const int before = Interface().LayoutCount();
    // The label belongs to no layout group and scrolling only moves the content, so none of these
    // three changes may cost a layout.
    label->SetText("2");
    label.At({30, 30});
    list->Wheel(-1);
    Step(1);
    EXPECT_EQ(Interface().LayoutCount(), before);

    list->content->Object().FindChild("Row0")->Destroy();
    Step(1);
    EXPECT_EQ(Interface().LayoutCount(), before + 1);
}

TEST_F(Toolkit, AClickIsAPressAndAReleaseOnTheFrontMostButton) {
    const auto back = AddButton(canvas, "back").SizeDelta({400, 400});
    const auto front = AddButton(canvas, "front");
    Ui::Label(front, "Caption", "x").Stretch();
    // The centre of "back" lies under "front", so the tap goes to the latter, and the caption on
    // top does not catch it.
    Tap("back");
    EXPECT_EQ(std::exchange(clicks, ""), "front");
    EXPECT_FALSE(Driver::Locate("back")->reachable);

    // Three gestures that must not click: a release away from the button, a press cut short by
    // losing the focus, and a tap on a disabled button. The last must not fall through to "back"
    // either, or its name would be recorded.
    driver->Press({540, 960});
    driver->Move({400, 960});
    driver->Release();
    driver->Press({540, 960});
    driver->SetFocus(false);
    front->interactable = false;
    Tap("front");
    EXPECT_EQ(clicks, "");

    front.With<CanvasGroup>()->takesTouches = false;
    // The button destroys itself inside its own click. AddButton's handler was connected earlier
    // and has recorded the name by then.
    back->onClick.Connect([back] { back.Object().Destroy(); });
    Tap("front");
    EXPECT_EQ(clicks, "back");
    EXPECT_FALSE(back);
}

TEST_F(Toolkit, ADragScrollsGlidesOnAndCancelsTheClick) {
    AddList();
    EXPECT_FALSE(IsShown("Row6"));
    driver->Press({540, 1100});
    // Ten moves of 30 scroll by about 300, so the view of 400 reaches Row6, at 600 to 700 in the
    // content. The glide after the release carries it out again.
    for (int step = 1; step <= 10; ++step) driver->Move({540, 1100 - 30 * static_cast<float>(step)});
    driver->Release();
    EXPECT_TRUE(IsShown("Row6"));
    Step(5);
    EXPECT_FALSE(IsShown("Row6"));
    EXPECT_EQ(clicks, "");

    Input().QueueWheel(-100, {540, 960});
    Step();
    // So large a turn of the wheel stops at the end of the content, with the last row on the
    // list's lower edge.
    EXPECT_NEAR(RectOf("Row19").min.y, RectOf("List").min.y, 0.01f);
    driver->Tap(Vec2{540, 700}); // a row lies there, but outside the mask
    Tap("Row19");
    EXPECT_EQ(clicks, "Row19");
}

TEST_F(Toolkit, AFieldTakesTypingOnlyWithTheFocusAndKeepsItInItsBox) {
    const auto field = Ui::Panel(canvas, "Field", Colors::kGrey).SizeDelta({400, 100}).With<TextField>();
    const auto area = Ui::Group(field, "Area").Stretch();
    field->placeholder = Ui::Label(area, "Hint", "name").Stretch();
    field->textView = Ui::Label(area, "Typed").Stretch();
    driver->Type("lost");
    Tap("Field");
    driver->Type("añ\n🚗");
    // One backspace must leave nothing of the line break and the car, though the car alone takes
    // four bytes.
    driver->Backspace();
    Input().QueueTextEdit({TextEdit::Kind::Compose, "´"});
    Step();
    EXPECT_EQ(TextOf("Typed"), "añ´");
    // The typed letter replaces the accent still being composed, and the invalid byte becomes the
    // replacement character.
    driver->Type("é\xFF");
    EXPECT_EQ(field->GetText(), "añé\uFFFD");
    EXPECT_FALSE(IsShown("Hint"));

    driver->Type(std::string(10000, 'W'));
    const Rect ink = Driver::Locate("Typed")->ink;
    EXPECT_EQ(ink.Intersection(RectOf("Field")), ink);
    EXPECT_GT(ink.Width(), 350);
    driver->Tap(Vec2{10, 10});
    EXPECT_FALSE(Input().wantsText);
}

TEST_F(Toolkit, ABoundTextFollowsTheLanguageUntilItIsSet) {
    const auto bound = Ui::Label(canvas, "Bound", {"UI", "common_cancel", "fallback"}).Hidden();
    const auto fixed = Ui::Label(canvas, "Fixed", {"UI", "common_cancel", "fallback"});
    // Setting a text cuts the tie to the language table, so the later Select passes this label by,
    // while the hidden one still follows.
    fixed->SetText("mine");
    Locale().Select("en-US");
    EXPECT_EQ(bound->GetText(), "CANCEL");
    EXPECT_EQ(fixed->GetText(), "mine");
}

} // namespace
} // namespace Quillmere
