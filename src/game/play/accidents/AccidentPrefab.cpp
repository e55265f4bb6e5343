/*
 * Makes sure that an accident site's object carries its controller and a collider, adding only
 * what is absent.
 */
#include "game/play/accidents/AccidentPrefab.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/play/accidents/AccidentController.h"

namespace Quillmere::Accidents {

void AccidentPrefab::OnCreate() {
    GetOrAdd<AccidentController>();
    // A collider that the template brings is kept unchanged, trigger or not; the circle of radius
    // 1 is only the substitute.
    if (Get<Collider>()) return;
    Object().Add<CircleCollider>([](CircleCollider& area) {
        area.radius = 1;
        area.isTrigger = true;
    });
}

void AccidentPrefab::SetupAsAccidentPrefab() const {
    Object().SetName(prefabName);
    GetOrAdd<AccidentController>();
    Log::Info("[AccidentPrefab] {} is set up as an accident site", Name());
}

void AccidentPrefab::Describe(Schema& schema) {
    schema.Field("prefabName", prefabName).Command("SetupAsAccidentPrefab", [this] { SetupAsAccidentPrefab(); });
}

} // namespace Quillmere::Accidents
