#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// The scrolling list of the active missions, by period, each with its progress and a button that claims its reward.
/// It shows the moment at which it was built: neither the progress nor the time left moves on by itself.
namespace Quillmere::UI::MissionsPanelBuilder {

/// Gives the object "MissionsPanel", which covers its parent.
Ref<SceneObject> Build(ObjectArg parent);
/// Brings such a panel, if there is one, up to date.
void Rebuild(ObjectArg panel);
/// The brevins credited; 0 when the reward found no room and stays to be claimed, nothing when it was not due.
std::optional<int> TryClaim(std::string_view missionId);

} // namespace Quillmere::UI::MissionsPanelBuilder
