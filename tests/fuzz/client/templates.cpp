// Templates, as a bundle that a host's gateway points to may bring them for a prefab: any XML becomes a subtree of the
// game's own components, which clones and goes, or is refused with its file and line; nothing hangs or overflows.
#include "engine/templates/Templates.h"
#include "engine/base/Bytes.h"
#include "engine/scene/Node.h"
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Testing {

const std::string_view FuzzerName = "templates";

void Fuzz(std::span<const uint8_t> input) {
    // Named as a bundle's prefab is, so that it may extend itself or the game's own templates.
    WriteContent("bundled/prefab.xml", AsText(input));
    Templates::Forget();
    if (Node* made = Templates::Instantiate("bundled/prefab")) made->DestroyNow();
    Templates::Forget();
    TakeErrors();
}

} // namespace Tarvish::Testing
