/*
 * Checks contacts, triggers and shape queries with boxes of a known size. Bumper counts the
 * contacts reported to it and can destroy what it touches, and AddBox puts one on every box it
 * makes. The tests place boxes, let time pass or query at once, and compare positions and counts
 * with values that follow from the geometry.
 */
#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

struct Bumper : Component, ContactListener {
    int begun = 0;
    int stayed = 0;
    bool destroysOthers = false;

    void OnContactBegin(Collider& other) override {
        ++begun;
        if (destroysOthers) other.Object().Destroy();
    }
    void OnContactStay(Collider& /*other*/) override { ++stayed; }
};

class Bodies : public EngineTest {
protected:
    Bodies() { Start(); }

    /// One unit wide and two long.
    static Ref<Bumper> AddBox(Vec2 position, std::optional<Vec2> velocity = {}) {
        const auto object = SceneObject::Create("Box");
        object->localPosition = position;
        object->localScale = {0.5f, 0.5f};
        object->Add<BoxCollider>()->size = {2, 4};
        // A box without a velocity gets no body and stays where it is put.
        if (velocity) object->Add<Body>()->velocity = *velocity;
        return object->Add<Bumper>();
    }
};

TEST_F(Bodies, ASolidStopsABodyAndBothHearOfTheContact) {
    const auto wall = AddBox({0, 0});
    const auto car = AddBox({0, 5}, Vec2{0, -2});
    Step(1);
    // The car has covered 2 units from 5. The draw offset adds the movement since the last physics
    // step, which the position alone lacks.
    EXPECT_NEAR(car->Position().y + car->Get<Body>()->DrawOffset().y, 3, 0.08);
    Step(2);
    // Both boxes reach one unit from their centres, so the car rests at 2.
    EXPECT_NEAR(car->Position().y, 2, 0.03);
    for (const auto& bumper : {wall, car}) {
        EXPECT_EQ(bumper->begun, 1);
        EXPECT_GT(bumper->stayed, 0);
    }
}

TEST_F(Bodies, ATriggerReportsWithoutPushingAndMayDestroyWhatItTouches) {
    const auto gate = AddBox({0, 0});
    gate->Get<Collider>()->isTrigger = true;
    const auto first = AddBox({0, 3}, Vec2{0, -4});
    Step(2);
    // Nothing slows the box down: 3 - 4 * 2 = -5.
    EXPECT_NEAR(first->Position().y, -5, 0.1);

    gate->destroysOthers = true;
    const auto second = AddBox({0, 3}, Vec2{0, -4});
    Step(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(gate->begun, 2);
}

TEST_F(Bodies, QueriesSeeRunningCollidersWhereTheyAreNow) {
    AddBox({0, -8});
    const auto near = AddBox({9, 9});
    // No step follows this move, so the queries below must not rely on where the last physics step
    // left the box.
    near->Object().SetPosition({0.7f, -4});
    near->Object().layer = Layer::Vehicles;
    AddBox({0, -2})->Hide();
    AddBox({1.2f, -2});

    const auto hits = Physics().CastCircle({0, 0}, 0.5f, {0, -1}, 15);
    // The hidden box is ignored, and the one at 1.2 begins at x = 0.7, beyond the circle's reach
    // of 0.5. The far box has its top at -7, so the circle's centre stops at -6.5.
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, near->Get<Collider>().Get());
    EXPECT_NEAR(hits[1].distance, 6.5f, 0.02f);
    // This circle starts inside a box, which counts as a hit at distance 0.
    EXPECT_EQ(Physics().CastCircle({0, -8}, 0.5f, {0, -1}, 15).front().distance, 0);

    EXPECT_EQ(Physics().OverlapCircle({0, -6}, 1.5f).size(), 2U);
    EXPECT_EQ(Physics().OverlapCircle({0, -6}, 1.5f, {Layer::Vehicles}).size(), 1U);
}

} // namespace
} // namespace Quillmere
