/*
 * Carries a scene change from request to finished objects. Load only notes the name, and
 * CarryOutRequest later hands it to LoadNow, which reads the file, destroys the old objects,
 * builds the new ones and announces the scene.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include "engine/scene/Assets.h"
#include "engine/scene/ObjectLoader.h"
#include "engine/scene/Scene.h"

namespace Quillmere {

namespace {

std::string ScenePath(std::string_view name) {
    return fmt::format("scenes/{}.json", name);
}

std::vector<Json> ReadObjects(const std::string& path) {
    const Json file = Assets().ReadJson(path);
    const Authored scene{file, path};
    std::vector<Json> objects;
    Schema(scene).Field("objects", objects).RejectUnknownFields();
    for (Json& object : objects) object = ObjectLoader::Expand({object, path});
    return objects;
}

} // namespace

bool SceneLoader::Exists(std::string_view name) const {
    return Assets().Locate(ScenePath(name)).has_value();
}

void SceneLoader::Load(std::string_view name) {
    if (Exists(name)) {
        _requested = name;
    } else {
        Log::Error("There is no scene \"{}\"", name);
    }
}

void SceneLoader::LoadNow(const std::string& name) {
    const std::string path = ScenePath(name);
    // Read in full before anything is destroyed, so a file that fails to load leaves the old scene
    // standing.
    const std::vector<Json> objects = ReadObjects(path);
    Local<Scene>().DestroyObjects(Scene::Keep::LastingObjects);
    _current = name;

    ObjectLoader loader;
    for (const Json& object : objects) loader.Build({object, path}, nullptr);
    loader.Finish();
    onLoaded.Emit(name);
}

void SceneLoader::CarryOutRequest() {
    // The request is cleared before loading, so a Load made during the change is kept for the next
    // call, and a failed load is not repeated.
    if (const auto name = std::exchange(_requested, std::nullopt)) LoadNow(*name);
}

SceneLoader& Scenes() {
    return Local<SceneLoader>();
}

} // namespace Quillmere
