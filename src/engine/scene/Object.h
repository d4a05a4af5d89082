// What nodes and components have in common: the scene owns them, and everyone else holds a Ref.
#pragma once

#include "engine/base/Ref.h"

namespace Tarvish {

class Object : public Owner {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Destroys it at the end of the frame. Until then it works as before, except that it no longer starts.
    void Destroy();
    /// Destroys it at once: references read as null. Its memory lasts the frame, so it may call this on itself.
    virtual void DestroyNow() = 0;
    /// Whether either of the two has been called.
    bool IsDoomed() const { return _doomed; }

protected:
    bool _doomed = false;
    bool _destroyed = false;

private:
    friend class Cloner;
    /// Its copy, while it is being cloned.
    mutable Object* _copy = nullptr;
};

} // namespace Tarvish
