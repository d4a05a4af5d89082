// The abilities' names as the whole game registers them: every feature that names an ability may do so, and the
// character screens show the basic and derived ones side by side, so no two may read alike in any language.
#include "core/enums/Enums.h"
#include "core/shared/Ability.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"

#include <gtest/gtest.h>

#include <map>

namespace Tarvish::Testing {
namespace {

using namespace Shared::Ability;

template <class T>
void AddNames(std::map<std::string, std::string>& owners, std::string_view locale) {
    for (T ability : Enums<T>::Greater(T::Invalid)) {
        const std::string owner = AnyEnum(ability).ToString();
        const auto [place, added] = owners.emplace(L10N::T::GetName(ability), owner);
        EXPECT_TRUE(added) << locale << ": " << owner << " and " << place->second << " both read \"" << place->first
                           << "\"";
    }
}

TEST(AbilityNames, NoTwoAbilitiesReadAlike) {
    for (const char* locale : {"ko_KR", "en_US"}) {
        LocalizeSystem::SetLocale(locale);
        std::map<std::string, std::string> owners;
        AddNames<RepresentType>(owners, locale);
        AddNames<Basic>(owners, locale);
        AddNames<Derived>(owners, locale);
    }
}

TEST(AbilityNames, DexterityAndHandicraftInEnglish) {
    LocalizeSystem::SetLocale("en_US");
    EXPECT_EQ(L10N::T::GetName(Basic::Dexterity), "Dexterity");
    EXPECT_EQ(L10N::T::GetName(Derived::Handicraft), "Handicraft");
}

} // namespace
} // namespace Tarvish::Testing
