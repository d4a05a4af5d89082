// The guides speak of the interface that the player has: clicks and keys on the PC, taps on a phone.
#include "app/platform/Platform.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace Tarvish::Testing {
namespace {

using Logic::PlayGuide::PlayGuideSystem;

/// English words that belong to the other interface.
const std::regex TouchWords(R"(\b(tap|taps|tapping|touch|touching|swipe|pull up)\b)", std::regex::icase);
/// "Lost your touch" speaks of no screen.
const std::regex Idioms(R"(\byour touch\b)", std::regex::icase);
// The group has no closing \b, so "click" catches "clicking" too; TouchWords closes with one and
// has to list each form. Case is ignored, so [A-Z] takes a small letter as well.
const std::regex PointerAndKeyWords(R"(\b(click|clicks|mouse|keyboard|press [A-Z]\b|W, A, S))", std::regex::icase);

// The parameter is true for the PC and false for a phone, and each test runs once for either.
class InterfaceWords : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Stands in before the test loads any guide; the PC's run keeps the platform that is
        // already there.
        if (!IsPC()) Platform::Install(std::make_unique<Platform_Android>());
        LocalizeSystem::SetLocale("en_US");
    }
    // Takes the phone's platform away again, so that it doesn't leak into the next test.
    void TearDown() override { Platform::Install(nullptr); }

    bool IsPC() const { return GetParam(); }
    void ExpectOwnWords(const std::string& english, std::string_view where) const {
        // Cuts out the idiom alone and searches the rest: "Lost your touch? Tap the bench" still
        // fails on the PC for its "Tap".
        const std::string words = std::regex_replace(english, Idioms, "");
        EXPECT_FALSE(std::regex_search(words, IsPC() ? TouchWords : PointerAndKeyWords))
            << (IsPC() ? "the PC hears of taps: " : "a phone hears of clicks or keys: ") << english << " (" << where
            << ")";
    }
};

TEST_P(InterfaceWords, OfThePlayGuide) {
    PlayGuideSystem::EventDictionary events;
    for (const std::string& file : Content::List("PlayGuide", "_event.json")) {
        const auto json = Json::Read<JsonValue>(Content::Read(file).value_or(""));
        ASSERT_TRUE(json) << file;
        PlayGuideSystem::LoadPlayGuideEventJson(*json, events, nullptr);
    }
    // The loop below passes when there is nothing to loop over, so a load that found few events
    // has to fail here.
    ASSERT_GT(events.size(), 20u);
    for (const auto& [name, event] : events) {
        // Messages are put through the localizer here, while a to-do's LocalText and Tooltip are
        // checked as the load left them.
        for (const std::string& line : event->Messages) ExpectOwnWords(L10N::T::_(line), name);
        if (!event->ToDoCollection) continue;
        for (const auto& todo : event->ToDoCollection->ToDoList) {
            ExpectOwnWords(todo->LocalText, name);
            ExpectOwnWords(todo->Tooltip, name);
        }
    }
}

TEST_P(InterfaceWords, OfThePrologue) {
    const auto guide = Json::Read<JsonValue>(Content::Read("prologue/guide.json").value_or(""));
    ASSERT_TRUE(guide);
    int lines = 0;
    // Walks the whole tree, as lines may sit at any depth. It is a std::function held by name so
    // that it can call itself.
    const std::function<void(const JsonValue&)> visit = [&](const JsonValue& value) {
        if (value.IsArray())
            for (const JsonValue& element : value.Elements()) visit(element);
        if (!value.IsObject()) return;
        for (const auto& [field, member] : value.Members()) {
            // Only a string under "LocalKey" is a line; any other member is walked into, and a
            // plain value ends there, being neither array nor object.
            if (field != "LocalKey" || !member.IsString()) {
                visit(member);
                continue;
            }
            // One LocalKey can hold several tokens, each looked up and counted by itself.
            for (const std::string& token : PrologueGuideGroupBase::GetGuideTokens(member.AsString())) {
                ExpectOwnWords(LocalizeSystem::Get(token), token);
                ++lines;
            }
        }
    };
    visit(*guide);
    // Guards against a walk that meets no LocalKey and so checks nothing.
    EXPECT_GT(lines, 20);
}

INSTANTIATE_TEST_SUITE_P(, InterfaceWords, testing::Bool(),
                         [](const auto& info) { return info.param ? "PC" : "Phone"; });

} // namespace
} // namespace Tarvish::Testing
