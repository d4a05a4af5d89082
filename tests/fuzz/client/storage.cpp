// The small values that the player stored, as a welcome brings them back: a host may send anything under any of their
// keys. Each input is the value of every key at once, and the welcome goes to every system that listens for it: the
// encyclopedia's sets, the menus' marks, the favourite titles, emotions and chat channels, the guide's progress and the
// store review. Whatever it is, the reading ends, and what is kept stays within its bounds and writes back as read.
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "data/social/Emotions.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "fuzz/Fuzzer.h"
#include "logic/memos/MemoSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/progression/statistics/Titles.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "support/engine/Sandbox.h"

#include <stdexcept>

namespace Tarvish::Testing {
namespace {

/// The title scene with the game manager, which makes every system; once for all inputs.
bool StartGame() {
    PreferenceStore::Reload();
    PreferenceStore::SetString("option:locale", "en_US");
    WriteContent("scenes/Title.xml", R"(<Node><Node name="GameManager"><GameManager/></Node></Node>)");
    Connections::Reset();
    Scene::Load("Title");
    if (!RunUntil([] { return Scene::Name() == "Title" && !Scene::IsLoading() && GameManager::HasInstance(); }))
        throw std::runtime_error("The title scene did not load");
    // Emotions of both kinds for the favourites to order: the motions m1 and m2, the emoticons a, b and c.
    Yaml::Emotions table;
    for (const char* id : {"a", "b", "c"}) table.Emoticons.push_back({.Id = id, .Free = true});
    for (const char* id : {"m1", "m2"}) table.Motions.insert({id, {.Name = id, .Free = true}});
    SocialSystem::Instance()->Emotional().Init(table);
    return true;
}

} // namespace

const std::string_view FuzzerName = "storage";

void Fuzz(std::span<const uint8_t> input) {
    using Logic::PlayGuide::GuideRole;
    using Logic::PlayGuide::PlayGuideSystem;
    static const bool started = StartGame();
    (void)started;

    const Bytes value(input.begin(), input.end());
    Messages::Welcome welcome;
    // An island with a guide, so that the guide reads its progress.
    welcome.Region.Role = static_cast<Shared::Region::Role>(GuideRole::Rural);
    for (const std::string& key :
         {std::string(MemoSystem::StorageKey), std::string(MenuSystem::StorageKey),
          std::string(Logic::Statistics::FavoriteTitles::StorageKey), std::string(Logic::Social::Emotional::StorageKey),
          std::string(Logic::Social::ChatChannelInfo::StorageKey), PlayGuideSystem::StorageKey(GuideRole::Rural),
          PlayGuideSystem::StorageKey(GuideRole::Common), std::string("store_review")})
        welcome.Storage.Data[key] = value;
    GameManager::Instance()->WelcomeReceived.Raise(welcome);

    const auto& channels = SocialSystem::Instance()->ChannelInfo.Entries();
    const std::string written = Json::Write(channels);
    const auto again = Json::Read<Logic::Social::ChatChannelInfo::Infos>(written);
    if (!again || Json::Write(*again) != written) throw std::logic_error("Channels do not read back: " + written);
}

} // namespace Tarvish::Testing
