/*
 * Lets `Singleton::Instance` stop before creating a manager while the scene closes; an error is
 * logged only on refusal.
 */
#include "core/scene/Singleton.h"

#include "core/logging/Debug.h"
#include "core/session/Host.h"
#include "engine/base/Strings.h"

namespace Tarvish {

bool RefuseSingletonWhileClosing(std::string_view typeName) {
    if (!Host::Current().IsSceneClosing()) return false;
    Debug::LogError(Concat("Try to acesss deleted singleton: ", typeName));
    return true;
}

} // namespace Tarvish
