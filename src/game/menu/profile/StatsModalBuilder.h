#pragma once

#include "engine/scene/SceneObject.h"

/// Lays out the lifetime statistics.
namespace Quillmere::UI::StatsModalBuilder {

/// Gives the hidden dialog "StatsModal": the panel, with a title, a close icon and a button that resets the figures.
Ref<SceneObject> Build(ObjectArg parent);
/// Gives "StatsPanel" alone, with its `StatsPanelController`. It covers its parent, and has no background.
Ref<SceneObject> BuildPanel(ObjectArg parent);

} // namespace Quillmere::UI::StatsModalBuilder
