// Models, as a bundle that a host's gateway points to may bring them: a glTF file, in its text or its binary form,
// either becomes a model or is refused with an exception; nothing it names outside itself is read.
#include "engine/render/model/GltfReader.h"
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"

#include <exception>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "models";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    try {
        const Model model = ReadGltf(bytes, Sandbox::Current().Folder / "model");
    } catch (const std::exception&) {
        // Refused, as a faulty file is.
    }
}

} // namespace Tarvish::Testing
