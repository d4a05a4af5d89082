// The player's emotions: the selector behind the communication button, and the favourites screen, whose stars last.
#include "actors/player/PlayerBehavior.h"
#include "journeys/Journey.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "support/client/journey/Road.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmotionFavoritesGroup.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/emotions/FavoritesEmotionWidgets.h"
#include "ui/screens/emotions/PlayerPreviewWidget.h"

namespace Tarvish::Testing {
namespace {

Logic::Social::Emotional& Emotions() {
    return SocialSystem::Instance()->Emotional();
}

void OpenSelector(Player& player) {
    const std::string button = player.Find("BottomLeftMenuGroup_PC/Emotion") ? "BottomLeftMenuGroup_PC/Emotion"
                                                                             : "BottomLeftMenuGroup/Emotion";
    player.Click(button);
    player.WaitUntil("the selector", [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    });
}

/// The star of that motion's cell on the favourites screen.
Node* StarOf(const std::string& key) {
    auto* group = UIManager::FindScript<EmotionFavoritesGroup>();
    if (!group) return nullptr;
    for (auto* cell : group->GetNode()->GetAllInChildren<FavoritesMotionWidget>())
        if (cell->Data() && cell->Data()->Key == key && cell->GetNode()->IsActive() &&
            cell != group->GetNode()->Find("Content/Motions/Preview/Shortcut")->Get<FavoritesMotionWidget>())
            return cell->GetNode()->Find("Star");
    return nullptr;
}

} // namespace

JOURNEY(emotion_favourites) {
    Road::ReachIsland(player);
    player.Step("opening the favourites");
    OpenSelector(player);
    player.Look("selector");
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Modify")));
    player.WaitFor("EmotionFavoritesGroup/Content/Motions");

    player.Step("starring a motion");
    const auto& motions = Emotions().Motions();
    player.Expect(!motions.empty(), "motions to choose from");
    // Every motion starts as a favourite: take the last one off and put it back at the end.
    const std::string key = motions.back()->Key;
    player.WaitUntil("the motion's star", [&] { return StarOf(key) != nullptr; });
    player.ClickAt(Player::CenterOf(*StarOf(key)));
    player.WaitUntil("the motion to leave the favourites", [&] { return !Emotions().GetMotion(key)->Favorite(); });
    auto& group = *UIManager::FindScript<EmotionFavoritesGroup>();
    player.WaitUntil("the motion on the own figure",
                     [&] { return group.PreviewedMotion() && group.Preview().HasModel(); });
    player.Look("previewed");
    player.Step("closing");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the favourites to close", [&] { return !group.IsOpened(); });

    player.Step("coming back");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.WaitUntil("the motion still off the favourites", [&] {
        const auto* motion = SocialSystem::Instance()->Emotional().GetMotion(key);
        return motion && !motion->Favorite();
    });
    OpenSelector(player);
    player.Look("selector_after_restart");
}

} // namespace Tarvish::Testing
