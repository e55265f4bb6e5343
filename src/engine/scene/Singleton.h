#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Component.h"

namespace Quillmere {

/// A component of which one counts in each run. Its `OnCreate` begins with `if (!ClaimInstance()) return;`.
template <class T>
class Singleton : public Component {
public:
    /// Absent until one is created, and again once that is destroyed.
    static Ref<T> Instance() { return Local<Slot>().instance; }

    /// The instance, made on a new object when there is none.
    static Ref<T> Ensure(std::string_view objectName = TypeName<T>()) {
        if (!Instance()) CreateObjectWith<T>(objectName);
        return Instance();
    }

protected:
    /// Becomes the instance. When another one exists, this one's object is destroyed and the result is false.
    bool ClaimInstance() {
        if (Instance()) {
            Object().Destroy();
            return false;
        }
        Local<Slot>().instance = static_cast<T*>(this);
        return true;
    }

    /// Like `ClaimInstance`, and the object outlives scene changes.
    bool ClaimLastingInstance() {
        if (!ClaimInstance()) return false;
        Object().KeepAcrossScenes();
        return true;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace Quillmere
