#pragma once

// What nearly every game source file needs of the engine. Headers include only what they use.

#include "engine/core/Color.h"
#include "engine/core/Generator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Find.h"
#include "engine/scene/Schema.h"
