// Every ui:// link that the shipped content writes names a link that some screen of some interface answers.
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/framework/links/IUriInvokable.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/TemplateProbes.h"
#include "ui/framework/screens/UIPrefabMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace Tarvish::Testing {

namespace {

/// A link's pattern as the screen's matcher reads it: the key tokens, then how many arguments follow.
struct Pattern {
    std::string Path; ///< As the screen lists it.
    std::vector<std::string> Tokens;
    std::size_t Arguments = 0;
};

/// By link key in lower case, as the screens' list compares it: the patterns that the screens of every interface and
/// scene register under it.
std::map<std::string, std::vector<Pattern>> RegisteredLinks() {
    std::map<std::string, std::vector<Pattern>> links;
    for (const auto type : {UIPrefabMap::Type::Mobile, UIPrefabMap::Type::PC}) {
        for (const auto category : {UIPrefabMap::Category::Main, UIPrefabMap::Category::Title,
                                    UIPrefabMap::Category::Prologue, UIPrefabMap::Category::PrologueAdditional}) {
            for (const std::string& prefab : UIPrefabMap::GetUIList(type, category)) {
                Node* probe = TemplateProbes::Make(prefab);
                if (!probe) continue;
                if (auto* handler = probe->Get<IUriInvokable>(); handler && !handler->UriKey().empty()) {
                    auto& patterns = links[Strings::ToLower(handler->UriKey())];
                    for (const std::string& path : handler->CollectUri()) {
                        Pattern pattern{.Path = path, .Tokens = UriParser::SplitPath(path)};
                        pattern.Arguments =
                            std::erase_if(pattern.Tokens, [](const auto& t) { return t.starts_with('{'); });
                        patterns.push_back(std::move(pattern));
                    }
                }
                probe->Destroy();
            }
        }
    }
    return links;
}

/// The links written in the file: what follows "ui://" up to the end of its path, without its arguments.
std::vector<std::string> LinksIn(std::string_view text) {
    static constexpr std::string_view PathCharacters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-{}/\\";
    std::vector<std::string> links;
    for (auto at = text.find(UriParser::Prefix); at != std::string_view::npos;
         at = text.find(UriParser::Prefix, at + 1)) {
        const auto begin = at + UriParser::Prefix.size();
        const auto end = std::min(text.find_first_not_of(PathCharacters, begin), text.size());
        links.emplace_back(text.substr(begin, end - begin));
    }
    return links;
}

/// Whether a screen's matcher would take the rest of the link; a placeholder of a formatted text stands for any token.
bool Answers(const Pattern& pattern, std::span<const std::string> rest) {
    if (pattern.Tokens.size() + pattern.Arguments != rest.size()) return false;
    return std::ranges::equal(pattern.Tokens, rest.first(pattern.Tokens.size()),
                              [](const std::string& key, const std::string& token) {
                                  return token.starts_with('{') || Strings::EqualsIgnoreCase(key, token);
                              });
}

} // namespace

TEST(ContentLinks, EveryLinkInTheContentLeadsToAScreen) {
    const auto registered = RegisteredLinks();
    ASSERT_FALSE(registered.empty());

    std::set<std::string> dead;
    int seen = 0;
    for (const char* suffix : {".xml", ".json", ".txt", ".mo"}) {
        for (const std::string& name : Content::List("", suffix)) {
            for (const std::string& link : LinksIn(Content::Read(name).value_or(""))) {
                const std::vector<std::string> tokens = UriParser::SplitPath(link);
                // A link whose screen is a formatted text's argument is only known when it is shown.
                if (tokens.empty() || tokens.front().starts_with('{')) continue;
                ++seen;
                const auto screen = registered.find(Strings::ToLower(tokens.front()));
                const auto rest = std::span(tokens).subspan(1);
                if (screen == registered.end() || std::ranges::none_of(screen->second, [&](const Pattern& pattern) {
                        return Answers(pattern, rest);
                    }))
                    dead.insert(Concat(name, ": ui://", link));
            }
        }
    }
    EXPECT_GT(seen, 10);
    EXPECT_EQ(dead, std::set<std::string>{});
}

// What each screen answers is what texts, notices and the developer console rely on: a screen's key, then its
// method's keys, then a placeholder named after each of the method's parameters.
TEST(ContentLinks, TheScreensAnswerTheirListedLinks) {
    std::set<std::string> listed;
    for (const auto& [key, patterns] : RegisteredLinks()) {
        for (const Pattern& pattern : patterns)
            listed.insert(Concat(key, pattern.Path.empty() ? "" : "/", pattern.Path));
    }
    const std::set<std::string> expected = {"capture",
                                            "character",
                                            "character/RepresentType/Derived/{value}",
                                            "character/RepresentType/{value}",
                                            "chat",
                                            "clan",
                                            "clan/Join/{clanId}",
                                            "config",
                                            "config/ServerStatus",
                                            "config/Suggestion",
                                            "credit",
                                            "currency",
                                            "emotion",
                                            "emotion/MotionPreview/{motion}",
                                            "encyclopedia",
                                            "estate",
                                            "estate/RecommendedRegion",
                                            "estate/{menu}",
                                            "event",
                                            "faction",
                                            "inventory",
                                            "learningguide",
                                            "learningguide/Help/{id}",
                                            "mail",
                                            "map",
                                            "market",
                                            "menu",
                                            "music",
                                            "music/ConcertTest",
                                            "music/Help",
                                            "music/Import/{sharedSheetId}",
                                            "party",
                                            "petconstant",
                                            "petconstant/PetMilestonePick",
                                            "petgrowth",
                                            "pioneerpoint",
                                            "pvpisland",
                                            "quest",
                                            "recipe",
                                            "recipe/Bonus/{id}",
                                            "recipe/Building/{blueprint}",
                                            "recipe/Crafting/{recipe}",
                                            "recipe/LastBuildCheat",
                                            "recipe/{id}",
                                            "research",
                                            "shop",
                                            "shop/Category/{key}",
                                            "shop/Commodity/{id}",
                                            "shop/Purchases",
                                            "skill",
                                            "skill/Category/{category}",
                                            "social",
                                            "status",
                                            "story",
                                            "techsupport",
                                            "techsupport/{entityId}",
                                            "voxel",
                                            "warprush"};
    EXPECT_THAT(listed, testing::ContainerEq(expected));
}

// A screen's own link methods come beside its bare link, which opens it, never in its place.
TEST(ContentLinks, EveryScreenAnswersItsBareLink) {
    std::set<std::string> mute;
    for (const auto& [key, patterns] : RegisteredLinks()) {
        if (std::ranges::none_of(patterns, [](const Pattern& p) { return p.Tokens.empty() && p.Arguments == 0; }))
            mute.insert(key);
    }
    EXPECT_EQ(mute, std::set<std::string>{});
}

} // namespace Tarvish::Testing
