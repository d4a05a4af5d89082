#include "app/StoreReview.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/web/OutsideAddresses.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/Storage.h"

namespace Tarvish::StoreReview {

namespace {

constexpr const char* ReviewedKey = "store_review";
constexpr const char* LastAskedKey = "last_store_review";
constexpr int SecondsBetweenQuestions = 24 * 60 * 60;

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
    if (IsAlreadyReviewed() || !Preferences::CheckTimePassed(LastAskedKey, SecondsBetweenQuestions)) return;
    // TODO(play guide): reload and begin the flow "store_review"; when it ends with quiz answer 1, GoToRateUrl
}

void GoToRateUrl() {
    SetReviewed();
    const std::string page = OutsideAddresses::Current().StoreReviewUrl;
    if (!page.empty()) Platform::Instance().ShowWeb({}, page);
}

} // namespace Tarvish::StoreReview
