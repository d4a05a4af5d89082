/*
 * Queues an object for destruction, at most once however often it is asked.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Stage.h"

namespace Tarvish {

void Object::Destroy() {
    if (!std::exchange(_doomed, true)) Stage::Get().QueueDestruction(*this);
}

} // namespace Tarvish
