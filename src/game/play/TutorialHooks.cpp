/*
 * Searches for a tutorial on each call and otherwise returns a plain base object, so callers need
 * no null check.
 */
#include "game/play/TutorialHooks.h"

#include "engine/scene/Find.h"

namespace Quillmere {

TutorialHooks& TutorialHooks::Current() {
    const Ref<TutorialHooks> tutorial = Find<TutorialHooks>();
    return tutorial ? *tutorial : Local<TutorialHooks>();
}

} // namespace Quillmere
