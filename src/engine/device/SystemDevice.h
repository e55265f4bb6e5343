#pragma once

#include <string>

#include "engine/device/Device.h"

namespace Quillmere {

/// The machine that the game really runs on. Its identifier is a random one, kept in the data folder.
DeviceProfile DescribeSystemDevice(const std::string& dataFolder);

/// The user's data folder for an application. Throws when there is none.
std::string UserDataFolder(const std::string& application);

} // namespace Quillmere
