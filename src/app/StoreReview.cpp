#include "app/StoreReview.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/web/OutsideAddresses.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"

namespace Tarvish::StoreReview {

namespace {

constexpr const char* ReviewedKey = "store_review";
constexpr const char* LastAskedKey = "last_store_review";
constexpr int SecondsBetweenQuestions = 24 * 60 * 60;
/// The guide flow that asks for a rating.
constexpr std::string_view ReviewFlow = "store_review";

Owner listener;
bool reviewed = false;

void LoadStorage(const Messages::Welcome& welcome) {
    const auto item = welcome.Storage.Data.find(ReviewedKey);
    reviewed = item != welcome.Storage.Data.end() && !item->second.empty();
}

} // namespace

void InstallEvent() {
    listener.LapseCallbacks();
    GameManager::Started.Add(&listener, [] { GameManager::Instance()->WelcomeReceived.Add(Forever(), LoadStorage); });
}

bool IsAlreadyReviewed() {
    return reviewed || Preferences::GetBool(ReviewedKey, false);
}

void SetReviewed() {
    reviewed = true;
    Preferences::SetBool(ReviewedKey, true);
    Connections::Frontend().Send(Messages::SetStorageItem{.Key = ReviewedKey, .Value = {0}});
}

void Request() {
    // Without a store to send them to, a yes would lead nowhere: the question is not asked, and the day not spent.
    if (OutsideAddresses::Current().StoreReviewUrl.empty()) return;
    if (IsAlreadyReviewed() || !Preferences::CheckTimePassed(LastAskedKey, SecondsBetweenQuestions)) return;
    using Logic::PlayGuide::PlayGuideSystem;
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    if (!guide.FindFlowStack(ReviewFlow)) return;
    guide.ReloadFlow(std::string(ReviewFlow), {Forever(), [] {
                                                   // The second answer of its quiz is the wish to rate the game.
                                                   if (PlayGuideSystem::Instance()->LastQuizAnswer == 1) GoToRateUrl();
                                               }});
    guide.BeginFlow(std::string(ReviewFlow), true);
}

void GoToRateUrl() {
    SetReviewed();
    const std::string page = OutsideAddresses::Current().StoreReviewUrl;
    if (!page.empty()) Platform::Instance().ShowWeb({}, page);
}

} // namespace Tarvish::StoreReview
