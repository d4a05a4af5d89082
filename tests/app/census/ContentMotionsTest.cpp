// Every motion that the code asks the player's figure for, and every motion that a table names, is a state or a clip
// of the figures' tables, so that nobody stands still where the game means them to move.
#include "Census.h"

#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/player/motions/MotionTables.h"
#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Tarvish::Testing {

namespace {

using Census::Written;

template <class Table>
Table ReadMotionTable(std::string_view activity) {
    auto table = Json::ReadFromFile<Table>(Concat("MotionInfos/", activity, "_motion_map"));
    EXPECT_TRUE(table) << activity;
    return table.value_or(Table());
}

/// The clips that the work, rest and ride tables name, with the table that names each.
std::vector<Written> InMotionTables() {
    using namespace MotionInfo;
    std::vector<Written> named;
    const auto add = [&](const std::string& motion, std::string_view table) {
        if (!motion.empty()) named.push_back({motion, std::string(table)});
    };
    const auto gathering = ReadMotionTable<Gathering>("gathering");
    add(gathering.defaultMotion, "gathering");
    for (const auto& entry : gathering.motions) add(entry.motion, "gathering");
    const auto craft = ReadMotionTable<Craft>("craft");
    add(craft.defaultMotion, "craft");
    for (const auto& [bench, recipes] : craft.motions)
        for (const auto& [recipe, entries] : recipes)
            for (const auto& entry : entries)
                if (!entry.Motion.empty()) add(entry.Motion.front(), "craft");
    const auto build = ReadMotionTable<Build>("build");
    add(build.defaultMotion, "build");
    for (const auto& [blueprint, entries] : build.motions)
        for (const auto& entry : entries)
            if (!entry.Motion.empty()) add(entry.Motion.front(), "build");
    for (const char* activity : {"rest", "use"}) {
        const auto table = ReadMotionTable<InteractionMotions>(activity);
        for (const auto& motion : table.DefaultMotions) add(motion, activity);
        for (const auto& [blueprint, byAttach] : table.Motions)
            for (const auto& [attach, motions] : byAttach)
                for (const auto& motion : motions) add(motion, activity);
    }
    const auto ride = ReadMotionTable<Ride>("ride");
    for (const auto& [name, set] : ride.MotionSets)
        for (const std::string* motion : {&set.Mount, &set.DisMount, &set.StandMount, &set.RunMount})
            add(*motion, "ride");
    return named;
}

/// The motions that data tables give by the keys "motion" and "motion_names".
std::vector<Written> InDataTables() {
    static const std::regex single(R"re("motion": *"([^"]+)")re"), list(R"re("motion_names": *\[([^\]]*)\])re"),
        quoted(R"re("([^"]+)")re");
    std::vector<Written> named;
    for (const std::string& file : Content::List("tables", ".json")) {
        const std::string text = Content::Read(file).value_or("");
        for (std::sregex_iterator match(text.begin(), text.end(), single), end; match != end; ++match)
            named.push_back({(*match)[1].str(), file});
        for (std::sregex_iterator match(text.begin(), text.end(), list), end; match != end; ++match) {
            const std::string names = (*match)[1].str();
            for (std::sregex_iterator name(names.begin(), names.end(), quoted); name != end; ++name)
                named.push_back({(*name)[1].str(), file});
        }
    }
    return named;
}

bool IsMotion(const std::string& name) {
    // A dialog's word for a talker that plays no clip.
    if (name == "_None_") return true;
    auto& tables = *PlayerAnimationClipManager::Instance();
    return tables.GetPlayerAnimationStateInfo(name) || tables.GetPlayerAnimationClipInfo(name);
}

} // namespace

TEST(ContentMotions, EveryMotionThatTheCodeOrTheTablesNameIsAStateOrAClip) {
    // At the calls, and in the constants that name a motion to be played.
    std::vector<Written> named =
        Census::InSources("Motion", R"re((?:(?:\.|->|::)(?:Set)?Motion\(|constexpr[^=]*\b\w*Motion = )"([^"]+)")re");
    EXPECT_GT(named.size(), 10u);
    for (std::vector<Written> more : {InMotionTables(), InDataTables()}) {
        EXPECT_FALSE(more.empty());
        std::ranges::move(more, std::back_inserter(named));
    }

    std::set<std::string> missing;
    for (const auto& [name, where] : named)
        if (!IsMotion(name)) missing.insert(Concat(name, " (", where, ")"));
    EXPECT_EQ(missing, std::set<std::string>{});
}

} // namespace Tarvish::Testing
