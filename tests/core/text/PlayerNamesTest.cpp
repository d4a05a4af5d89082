/*
 * Runs a table of names through PlayerNames::FaultOf and compares the one fault expected of each.
 * Ten Hangul syllables or twenty Latin letters fit, eleven or twenty-one do not.
 */
#include "core/text/PlayerNames.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

// A dot before a blank is no row of signs, but a dot before a hyphen is. Bytes that are not UTF-8
// count as a wrong sign.
TEST(PlayerNames, HoldsANewNameToTheRulesOfTheHelp) {
    using enum PlayerNames::Fault;
    // check-texts: off
    const std::pair<const char*, PlayerNames::Fault> cases[] = {
        {"Ben Gunn", None},
        {"J.R. Hartley-Smith", None},
        {"J.R.Hartley-Smith", None},
        {"가나다라마바사아자차", None},
        {"가나다라마바사아자차카", Length},
        {"Twenty-letters-abcde", None},
        {"Twenty-one-letters-ab", Length},
        {"Éléonore 2", None},
        {"", Empty},
        {"Mira<b>", Sign},
        {"d'Artagnan", Sign},
        {"로빈 & Co", Sign},
        {"Ben\tGunn", Sign},
        {"-Ben", Ends},
        {"Ben.", Ends},
        {" Ben", Ends},
        {"Ben..Gunn", SignsInARow},
        {"Ben.-Gunn", SignsInARow},
        {"A B C", Blanks},
        {"\xff\xfe", Sign},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(PlayerNames::FaultOf(name), fault) << name;
}

} // namespace
} // namespace Tarvish
