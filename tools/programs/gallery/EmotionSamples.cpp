// The emotion selector, the favourites screen and emoticon bubbles, for a player who owns every emotion of the table
// and has starred some of them.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "data/social/Emotions.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmoticonEffect.h"
#include "ui/screens/emotions/EmoticonEffectControl.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/emotions/MotionPreviewPopup.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish::Gallery {

namespace {

/// Every emotion owned; the first three emoticons and two motions starred.
void Own() {
    Yaml::Util::Loader::Load();
    auto& emotional = SocialSystem::Instance()->Emotional();
    const auto* table = Yaml::Emotions::Instance();
    if (!table) return;
    emotional.Init(*table);
    std::vector<std::string> motions, emoticons;
    for (const auto& [key, motion] : table->Motions) motions.push_back(key);
    for (const auto& emoticon : table->Emoticons) emoticons.push_back(emoticon.Id);
    emotional.Set(motions, emoticons);
    std::vector<std::string> starredMotions(motions.begin(),
                                            motions.begin() + std::min<std::size_t>(2, motions.size()));
    std::vector<std::string> starredEmoticons(emoticons.begin(),
                                              emoticons.begin() + std::min<std::size_t>(3, emoticons.size()));
    const Bytes stored = Json::WriteToBytes(std::vector{starredMotions, starredEmoticons});
    emotional.LoadFavorites(&stored);
}

void ShowSelector(Node& node) {
    Own();
    auto& selector = *node.Get<EmotionSelector>();
    selector.Show(Vector2{-400, -300});
}

void ShowFavorites(Node& screen, int tab) {
    Own();
    auto& group = *screen.Get<EmotionFavoritesGroup>();
    group.SelectTab(tab);
}

/// A motion on the own figure, which the sample gateway describes.
void ShowMotionPreview(Node& node) {
    // The tables load from files first; the gateway then answers who the player is.
    Own();
    LoadModels();
    const SamplePlayers players;
    GameManager::PlayerId = "sample_me";
    // The popup shows the player's own figure, which the game has from the moment the player lands.
    BeLocalPlayer(GameManager::PlayerId);
    const auto& motions = SocialSystem::Instance()->Emotional().Motions();
    auto& popup = *node.Get<MotionPreviewPopup>();
    popup.Set(motions.empty() ? std::string("wave") : motions.front()->Key);
    popup.Show(Vector2{0, 0});
    SamplePlayers::Await();
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.05);
}

/// Bubbles with no figure under them stay where they are put.
void ShowBubbles(Node& screen) {
    auto& control = *screen.Get<UI::InGame::EmoticonEffectControl>();
    const auto show = [&](const char* icon, Vector3 at) {
        control.Show(nullptr, {}, icon, "smile");
        UI::InGame::EmoticonEffect& bubble = *control.Shown().back();
        bubble.GetNode()->SetLocalPosition(at);
    };
    show("emoticon_smile", {-300, 80, 0});
    show("emoticon_love", {-100, 80, 0});
    show("emoticon_question", {100, 80, 0});
    show("emoticon_surprise", {300, 80, 0});
    show("emoticon_sad", {-300, -120, 0});
    show("emoticon_laugh", {-100, -120, 0});
    show("emoticon_cool", {100, -120, 0});
    show("emoticon_sleepy", {300, -120, 0});
}

const bool registered =
    AddSample("Popup/EmotionSelector", ShowSelector) && AddSample("Popup/MotionPreviewPopup", ShowMotionPreview) &&
    AddSample(
        "ui/screens/emotions/EmotionFavoritesGroup", [](Node& screen) { ShowFavorites(screen, 0); }, "motions") &&
    AddSample(
        "ui/screens/emotions/EmotionFavoritesGroup", [](Node& screen) { ShowFavorites(screen, 1); }, "emoticons") &&
    AddSample("ui/screens/emotions/EmoticonEffectControl", ShowBubbles);

} // namespace

} // namespace Tarvish::Gallery
