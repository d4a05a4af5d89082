// Hands libFuzzer's inputs to the fuzzer.
#include "engine/base/Log.h"
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tarvish;
    // Made at the first input and kept for all later ones.
    static Testing::Sandbox sandbox;
    Log::SetEcho(false);
    Testing::Fuzz({data, size});
    // Else logged errors would pile up from input to input.
    Testing::TakeErrors();
    return 0;
}
