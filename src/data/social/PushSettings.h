// The groups of push-notification switches. The loader fetches no such document.
#pragma once

#include "core/shared/Push.h"
#include "core/text/Gettext.h"
#include "data/util/Singleton.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct PushPolicy {
    Gettext Name;
    Shared::Push::Policy Policy{};
    bool IsLocal = false; ///< Raised on the device rather than sent by the server.
    int Id = 0;
    SNAKE_FIELDS(Keyed("policy_name", Name), Policy, Keyed("local", IsLocal), Id)

    /// The policy's bit, as a decimal number.
    std::string GetId() const { return std::to_string(1 << (static_cast<int>(Policy) & 31)); }
};

struct PushCategory {
    Gettext Name;
    std::vector<PushPolicy> Policies;
    SNAKE_FIELDS(Keyed("category_name", Name), Policies)
};

struct PushCategoryYml : Util::Singleton<PushCategoryYml> {
    std::vector<PushCategory> PushCategories;
    SNAKE_FIELDS(PushCategories)
};

} // namespace Tarvish::Yaml
