/*
 * Checks the life of objects and components: creation, start, destruction, scene changes,
 * templates, references, routines and tasks. Probe writes a line to a shared journal at each stage
 * of its life, and the tests take the journal and compare its lines in order. The fixture replaces
 * the game's definition with a small one that registers Probe and notes when its hooks run, then
 * starts it and empties the journal. References are expected to turn empty as soon as their target
 * is destroyed, and routines and tasks to stop with their owner.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Local<Journal>().lines.push_back(std::move(line));
}

// Hands over the lines and leaves the journal empty, so the next expectation covers just what
// happened since.
std::vector<std::string> TakeNotes() {
    return std::exchange(Local<Journal>().lines, {});
}

struct Probe : Component {
    std::string label = "probe";
    Ref<Probe> partner;
    std::function<void()> onUpdate;

    // These names are what authored files and debug commands use to reach the probe, as in
    // "Probe.Speak".
    void Describe(Schema& schema) override {
        schema.Field("label", label).Field("partner", partner).Command("Speak", [this] { Note(label + " speaks"); });
    }
    // Noting the partner's label as well shows whether the other object's fields were already
    // filled in when this one was created.
    void OnCreate() override { Note("create " + label + (partner ? " with " + partner->label : "")); }
    void OnStart() override { Note("start " + label); }
    void OnUpdate() override {
        // Calling an empty std::function would throw.
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Note("destroy " + label); }

    // The note comes after the wait, so the journal tells whether the task was really resumed. As
    // a member it belongs to this probe and must not go on after the probe is gone.
    Task<int> Twice(Task<int> input) {
        const int value = co_await input;
        Note(label + " resumed");
        co_return 2 * value;
    }
};

/// An interface that a component provides, as the game's hooks are. It lies inside the component, past its start.
struct Voice {
    virtual std::string Words() const = 0;
    virtual ~Voice() = default;
};

struct Speaker : Component, Voice {
    std::string words;
    std::string Words() const override { return words; }
};

static_assert(!std::is_constructible_v<Ref<Voice>, const Entity&, Voice*>,
              "Only the scene may pair an entity with a target, which might not be that entity");

class Scenery : public EngineTest {
protected:
    Scenery() {
        // Has to be set before Start, which runs the hooks. The connection to onLoaded is made
        // before the first scene, early enough to hear of that scene too.
        options.adjustGame = [](GameDefinition& game) {
            game = {.registerComponents = [](ComponentRegistry& registry) { registry.Add<Probe>(); },
                    .beforeFirstScene = {[] { Scenes().onLoaded.Connect([](const std::string&) { Note("loaded"); }); }},
                    .afterFirstScene = {[] { Note("last hook"); }}};
        };
        Start();
        TakeNotes();
    }

    static Ref<Probe> AddProbe(std::string label, ObjectArg parent = {}) {
        // The label is set in the callback because OnCreate already notes it; set after Add, it
        // would come too late.
        return SceneObject::Create(label, parent)->Add<Probe>([&](Probe& probe) { probe.label = label; });
    }
};

TEST_F(Scenery, EveryAuthoredValueIsInPlaceBeforeComponentsAreCreatedInOrder) {
    Start("TwoProbes");
    // The crate and the lid name each other, so creating either before all fields were filled in
    // would leave a label out.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("create first with red lid", "create crate with red lid", "create red lid with crate",
                            "loaded", "last hook", "start first", "start crate", "start red lid"));
    EXPECT_EQ(FindObject("Lid")->Position(), (Vec2{0, 2}));
}

TEST_F(Scenery, AComponentOnAHiddenObjectIsCreatedWhenFirstShown) {
    const auto panel = SceneObject::Create("Panel");
    panel->Hide();
    const auto probe = AddProbe("late", panel);
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_FALSE(Find<Probe>());
    EXPECT_EQ(Find<Probe>(Search::IncludeInactive), probe);

    // Showing the panel a second time must not create or start the probe again.
    for (const bool shown : {true, false, true}) panel->SetActive(shown);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("create late", "start late"));
}

TEST_F(Scenery, DestroyingTakesEffectAtOnceEvenFromInsideAWalk) {
    const auto first = AddProbe("first");
    const auto second = AddProbe("second", first);
    const auto third = AddProbe("third");
    Signal<> signal;
    signal.Connect(*second, [] { Note("heard"); });
    TakeNotes();

    ForEach<Probe>([&](Probe& probe) {
        Note("visit " + probe.label);
        // The first visit destroys the first probe and its child, the second, so the walk passes
        // over the second. At the third probe the reference is already empty and nothing more is
        // destroyed.
        if (first) first->Object().Destroy();
    });
    // The listener belonged to the second probe and is gone with it, so nothing is heard.
    signal.Emit();
    EXPECT_THAT(TakeNotes(), ElementsAre("visit first", "destroy first", "destroy second", "visit third"));

    Step();
    const auto newcomer = AddProbe("in a used slot");
    EXPECT_FALSE(first);
    // Two references whose targets are gone compare equal, though they once named different
    // probes.
    EXPECT_EQ(first, second);
    EXPECT_THAT(FindAll<Probe>(), ElementsAre(third, newcomer));
}

TEST_F(Scenery, AReferenceToAnInterfaceFollowsItsOwnComponentUntilThatIsDestroyedOrItsRunEnds) {
    const auto speaker = [](std::string words) {
        return SceneObject::Create(words)->Add<Speaker>([&](Speaker& added) { added.words = words; });
    };
    const auto first = speaker("first");
    const auto second = speaker("second");
    // Four ways to reach the same interface: a search, a lookup on the object, a conversion from
    // the component's reference, and a plain pointer.
    const Ref<Voice> voices[] = {Find<Voice>(), first->Object().Get<Voice>(), Ref<Voice>(first), first.Get()};
    const Ref<Voice> other = FindIf<Voice>([](const Voice& voice) { return voice.Words() == "second"; });
    // The cast matters because Voice does not begin where Speaker does, so the address has to be
    // shifted.
    EXPECT_EQ(other.Get(), static_cast<Voice*>(second.Get()));
    for (const Ref<Voice>& voice : voices) {
        EXPECT_EQ(voice.Get(), static_cast<Voice*>(first.Get()));
        EXPECT_EQ(voice, voices[0]);
        EXPECT_NE(voice, other);
    }

    first->Object().Destroy();
    EXPECT_EQ(Find<Voice>(), other);
    const auto expectAbsent = [&](std::string_view when) {
        for (const Ref<Voice>& voice : voices) {
            EXPECT_FALSE(voice) << when;
            EXPECT_EQ(voice.Get(), nullptr) << when;
            EXPECT_EQ(voice, Ref<Voice>()) << when;
            EXPECT_THROW(voice->Words(), std::logic_error) << when;
        }
    };
    expectAbsent("destroyed");
    Step();
    // The new object may take over the freed place, and the old references must not begin to mean
    // it.
    speaker("in a freed slot");
    expectAbsent("freed");
    EXPECT_EQ(other->Words(), "second");

    // A new run makes its objects in the same slots, and in the same order, as the last one did.
    const Ref<SceneObject> secondObject = &second->Object();
    Restart();
    speaker("first");
    speaker("second");
    expectAbsent("in a new run");
    EXPECT_FALSE(other);
    EXPECT_EQ(secondObject.Get(), nullptr);
}

TEST_F(Scenery, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    // Using an empty reference throws, here in the middle of a frame and ahead of the other
    // probe's update.
    AddProbe("faulty")->onUpdate = [] { Ref<Probe>()->Hide(); };
    AddProbe("sound")->onUpdate = [] { Note("updated"); };
    Step();
    EXPECT_EQ(TakeNotes().back(), "updated");
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
}

TEST_F(Scenery, ASceneChangeWaitsForTheEndOfTheFrameAndSparesLastingObjects) {
    const auto passing = AddProbe("passing");
    const auto lasting = AddProbe("lasting");
    lasting->Object().KeepAcrossScenes();
    Scenes().Load("TwoProbes");
    // Load merely asks for the change, which is carried out during the step below.
    EXPECT_TRUE(passing);
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
    EXPECT_EQ(Scenes().CurrentName(), "TwoProbes");
}

TEST_F(Scenery, ATemplatesPrototypeStaysOutsideTheScene) {
    const Template crate = Template::Load("Test/Crate");
    EXPECT_EQ(crate.Get<Probe>()->partner->label, "lid");
    EXPECT_THAT(FindAll<Probe>(Search::IncludeInactive), IsEmpty());

    const auto copy = crate.Spawn({3, 4});
    // The lid sits 2 above its crate, and the copied partner must be the copy's own lid, not the
    // prototype's.
    EXPECT_EQ(copy->Get<Probe>()->partner->Position(), (Vec2{3, 6}));
}

TEST_F(Scenery, AnAuthoringMistakeNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Prob": {}}})", "Prob: unknown component type"},
        {R"({"components": {"Probe": {"lable": "x"}}})", "Probe: lable: unknown"},
        {R"({"components": {"Probe": {"label": 3}}})", "label: expected a text"},
        {R"({"components": {"Probe": {"partner": "Nobody"}}})", "partner: no object"},
        {R"({"position": [1]})", "position: expected 2 numbers"},
        {R"({"layer": "Sky"})", "layer: unknown value"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Template::FromJson("Bad", Json::Parse(text).value()); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("Bad.json"), HasSubstr(message))));
    }
    // A template that fails halfway must leave no objects behind, hidden ones included.
    EXPECT_THAT(AllObjects(Search::IncludeInactive), IsEmpty());
}

TEST_F(Scenery, ADebugCommandMakesItsComponentWhenTheSceneHasNone) {
    // The first call creates the probe and the second finds it, hence a single "create" line.
    Call("Probe.Speak");
    Call("Probe.Speak");
    EXPECT_THAT(TakeNotes(), ElementsAre("create probe", "probe speaks", "probe speaks"));
    EXPECT_FALSE(Local<ComponentRegistry>().RunCommand("Probe.Sing"));
}

// The text is taken by value so that it lives in the coroutine across the wait; a reference could
// outlive its string.
Routine NoteAfter(Wait wait, std::string line) {
    co_await wait;
    Note(std::move(line));
}

Routine Sequence() {
    Note("begun");
    co_await NoteAfter(RealSeconds(1), "real");
    co_await NoteAfter(Seconds(1), "game");
    co_await NoteAfter(NextPhysicsStep(), "step");
}

TEST_F(Scenery, OnlyRealTimeWaitsGoOnWhileGameTimeIsFrozen) {
    const auto probe = AddProbe("probe");
    Step();
    TakeNotes();
    Clock().SetTimeScale(0);
    const RoutineHandle routine = probe->Run(Sequence());
    // Run carries the routine up to its first wait at once, before any frame.
    EXPECT_THAT(TakeNotes(), ElementsAre("begun"));
    Step(5);
    // The real second passes, but the wait for game time that follows cannot end, however many
    // frames go by.
    EXPECT_THAT(TakeNotes(), ElementsAre("real"));

    Clock().SetTimeScale(1);
    // Just short of the game second. The next 0.1 completes it and also holds the physics step
    // that ends the routine.
    Step(0.95);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Step(0.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("game", "step"));
    EXPECT_FALSE(routine.IsRunning());
}

// Destroys the owner from inside its own routine, which must then end at the wait that follows.
Routine DestroyOwner(Ref<Probe> probe) {
    probe->Object().Destroy();
    co_await NoteAfter(NextFrame(), "too late");
}

TEST_F(Scenery, ARoutineEndsWithItsHandleItsComponentOrItsObjectsActivity) {
    const auto hidden = AddProbe("hidden");
    const auto doomed = AddProbe("doomed");
    const auto disabled = AddProbe("disabled");
    Step();
    hidden->Run(NoteAfter(Seconds(1), "too late"));
    hidden->Hide();
    // Hiding ended the routine, and showing the probe again does not bring it back.
    hidden->Show();
    hidden->Run(NoteAfter(Seconds(1), "too late")).Stop();
    doomed->Run(DestroyOwner(doomed));
    disabled->Run(NoteAfter(Seconds(1), "goes on"));
    // Disabling the component leaves its routine running, unlike hiding the object.
    disabled->SetEnabled(false);
    TakeNotes();
    Step(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("goes on"));
}

TEST_F(Scenery, ATaskIsNeverResumedIntoAnOwnerThatIsGone) {
    const auto stays = AddProbe("stays");
    const auto leaves = AddProbe("leaves");
    TaskSource<int> source;
    const Task<int> kept = stays->Twice(source.GetTask());
    // Here the waiting owner lives on but the inner task's owner is destroyed. The inner task is
    // never resumed, and the outer one ends without success instead of waiting forever.
    const Task<int> lost = stays->Twice(leaves->Twice(source.GetTask()));
    leaves->Object().Destroy();
    Step();
    TakeNotes();

    source.Resolve(21);
    // A single line, from the kept task; its result is 2 * 21 = 42.
    EXPECT_THAT(TakeNotes(), ElementsAre("stays resumed"));
    EXPECT_EQ(kept.Result(), 42);
    EXPECT_TRUE(lost.IsDone() && !lost.Succeeded());
}

TEST_F(Scenery, AFailureTravelsThroughWaitingTasksAndIsLoggedOnceIfNobodyLooks) {
    TaskSource<int> source;
    // The returned task is dropped, so nobody can look at its failure, and it has to reach the
    // log.
    AddProbe("probe")->Twice(source.GetTask());
    source.Fail(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("lost"));
}

TEST_F(Scenery, AWaitForATaskCanGiveUp) {
    const Task<> slow = Delay(2);
    // The task takes 2 seconds, so the limit of 1 runs out first and the limit of 3 does not.
    // Giving up must not disturb the task, which the other wait still needs.
    const Task<bool> impatient = EndsWithin(slow, 1);
    const Task<bool> patient = EndsWithin(slow, 3);
    Step(2.1);
    EXPECT_FALSE(impatient.Result());
    EXPECT_TRUE(patient.Result());
}

TEST_F(Scenery, ALongFrameAdvancesGameTimeByAThirdOfASecondAtMost) {
    // A single frame of five seconds: game time takes a third of a second from it, while real time
    // keeps the full length.
    driver->GetRuntime().RunFrame(5);
    EXPECT_FLOAT_EQ(Clock().Delta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Clock().RealDelta(), 5);
}

} // namespace
} // namespace Quillmere
