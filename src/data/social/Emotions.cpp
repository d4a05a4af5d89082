/*
 * Registers the table of emoticons and motions with its asset path.
 */
#include "data/social/Emotions.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Emotions, "/assets/emotions");

} // namespace Tarvish::Yaml
