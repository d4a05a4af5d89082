/*
 * Loads system libraries at run time through structs that hold a library and the functions wanted
 * from it, and checks that such a struct is handed out complete or not at all.
 */
#include "engine/base/SharedLibrary.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

#include <zlib.h>

namespace Tarvish {
namespace {

using Testing::TakeErrors;

struct Zlib {
    // Members are initialised in order, so the library must stay declared before the functions
    // looked up in it.
    SharedLibrary Library{"libz.so.1"};
    decltype(&crc32) Crc = Library.Find<decltype(crc32)>("crc32");
};

struct ZlibAskedTooMuch {
    SharedLibrary Library{"libz.so.1"};
    decltype(&crc32) Crc = Library.Find<decltype(crc32)>("crc32");
    // One function that can't be found makes the whole struct unavailable, although Crc is found.
    void (*Missing)() = Library.Find<void()>("no_such_function_in_zlib");
};

struct Absent {
    SharedLibrary Library{"libno-such-library.so.1"};
    decltype(&crc32) Crc = Library.Find<decltype(crc32)>("crc32");
};

TEST(SharedLibrary, FindsTheFunctionsOfALibraryLoadedWhenFirstAsked) {
    const Zlib* zlib = LoadOnce<Zlib>();
    ASSERT_NE(zlib, nullptr);
    // The same pointer again shows that the struct is built once and kept.
    EXPECT_EQ(LoadOnce<Zlib>(), zlib);
    const Bytef text[] = {'a', 'b', 'c'};
    // The known CRC-32 of "abc", which proves that the pointer leads to the real function.
    EXPECT_EQ(zlib->Crc(0, text, sizeof text), 0x352441c2u);
    EXPECT_EQ(TakeErrors(), "");
}

TEST(SharedLibrary, AMissingLibraryOrFunctionLeavesNothingToCallAndSaysWhich) {
    EXPECT_EQ(LoadOnce<Absent>(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("libno-such-library.so.1 cannot be loaded"));
    EXPECT_EQ(LoadOnce<ZlibAskedTooMuch>(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("libz.so.1 has no no_such_function_in_zlib"));
}

} // namespace
} // namespace Tarvish
