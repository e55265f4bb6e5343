#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillmere::UI::RankingModalBuilder {

/// The hidden, empty page of the online ranking. A `RankingUIManager` on it captions its columns and fills it.
Ref<SceneObject> Build(ObjectArg parent);

} // namespace Quillmere::UI::RankingModalBuilder
