/*
 * Checks the lookups keyed by interaction code: the attribute table that gives each entry its
 * priority and menu type, and the localized name and icon. The first test samples rows of the
 * table and the default, the second walks the whole enumeration, so a new code without a name or
 * an icon fails here.
 */
#include "logic/interaction/InteractionData.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace InteractionData;

TEST(InteractionCodes, AttributesFollowTheTableAndUnknownCodesGetTheDefault) {
    struct Case {
        int Code;
        MenuAttribute Expected;
    };
    // Priority 0 does not by itself mean the default: 10268 has it and is still Small, while the
    // unknown 999 comes out as 0 and Normal.
    for (const auto& [code, expected] : std::initializer_list<Case>{{10254, {490, MenuType::Normal}},
                                                                    {306, {200, MenuType::Small}},
                                                                    {530, {0, MenuType::Normal}},
                                                                    {103, {5, MenuType::Small}},
                                                                    {10268, {0, MenuType::Small}},
                                                                    {999, {0, MenuType::Normal}}})
        EXPECT_EQ(InteractionMenuPriority::GetAttribute(Interaction{code}), expected) << code;
    // The size is pinned, so adding or removing a row means changing this number too.
    EXPECT_EQ(InteractionMenuPriority::GetPriorities().size(), 203u);
    // Equal addresses show that both calls hand out one table, not a copy built for each call.
    EXPECT_EQ(&InteractionMenuPriority::GetPriorities(), &InteractionMenuPriority::GetPriorities());
    EXPECT_GT(InteractionMenuPriority::Priority(Interaction::Rest),
              InteractionMenuPriority::Priority(Interaction::Wash));
}

TEST(InteractionCodes, EveryCodeHasANameAndAnIcon) {
    EXPECT_EQ(L10N::T::GetName(Interaction::WashBody), L10N::T::_("씻기"));
    EXPECT_EQ(L10N::T::GetName(Interaction::RemoveNatural), L10N::T::_("제거"));
    EXPECT_EQ(IconMap::Get(Interaction::Take), "act_take");
    for (const Interaction code : EnumValues<Interaction>()) {
        EXPECT_FALSE(IconMap::Get(code).empty()) << EnumName(code);
        EXPECT_FALSE(L10N::T::GetName(code).empty()) << EnumName(code);
    }
}

} // namespace
} // namespace Tarvish
