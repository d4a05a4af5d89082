// Runs a fuzzer over its corpus as an ordinary test.
#include "engine/base/Bytes.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"

namespace Tarvish::Testing {

TEST(Fuzzer, ReplaysItsCorpus) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(ProjectRoot() / "tests/fuzz/corpus" / FuzzerName)) {
        EXPECT_NO_THROW(Fuzz(ToBytes(Files::Read(file).value()))) << file;
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
    TakeErrors();
}

} // namespace Tarvish::Testing
