/*
 * Asks the gateway, whenever the main scene loads in an online game, when support last answered,
 * and compares that time with the moment the player last opened the support view. The outcome is a
 * single flag. A change of it passes through SetHasUnreadAnswer, which has the to-do card added or
 * removed and then tells the listeners. Opening the support view moves the read time to the
 * present, which normally lowers the flag.
 */
#include "logic/reports/CustomerServiceSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/platform/Platform.h"
#include "core/json/JsonValue.h"
#include "core/web/Http.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/reports/CustomerServiceToDoCollection.h"
#include "net/Connections.h"
#include "ui/framework/screens/UIManager.h"

#include <charconv>
#include <exception>

namespace Tarvish {

DEFINE_COMPONENT(CustomerServiceSystem);

using Logic::CustomerServiceToDoCollection;
using Logic::PlayGuide::ToDoListSystem;

void CustomerServiceSystem::OnAwake() {
    GameManager::Instance()->MainSceneLoaded.Add(this, &CustomerServiceSystem::OnMainSceneLoaded);
}

void CustomerServiceSystem::OnMainSceneLoaded() {
    if (GameManager::ClusterMode != ClusterMode::Online || GameManager::GatewayUrl.empty()) return;
    const std::string url = Concat(GameManager::GatewayUrl, "/cs/answer");
    Http::Request(url,
                  {this,
                   [this, url](const std::string* body, const HttpClient::Response&) {
                       // Without a body nothing is touched: the last answer time and the flag stay
                       // as they were.
                       if (body && !OnAnswer(*body)) Http::CouldNotRead("GET", url);
                   }},
                  Http::SmallAnswer({.DisableCache = true, .AddSession = true}, false));
}

// A time of the server is near two thousand million seconds, where a float keeps only every 128th: the read time is
// kept as text with all its digits. A float that an older game stored is still read.
double CustomerServiceSystem::ReadTime() {
    const std::string text = Preferences::GetString(LastCsReadTime, {}, Preferences::Level::Player);
    double time = 0;
    if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), time).ec == std::errc()) return time;
    // Zero when nothing was ever stored, so an answer with any time above zero counts as unread.
    return Preferences::GetFloat(LastCsReadTime, 0, Preferences::Level::Player);
}

bool CustomerServiceSystem::OnAnswer(const std::string& body) {
    // Dropped before parsing, so that an unreadable body ends below with no time and a lowered
    // flag, not with the time from an earlier request.
    _lastAnswerTime.reset();
    bool readable = false;
    try {
        const JsonValue answer = JsonValue::Parse(body);
        const JsonValue* updated = answer.IsObject() ? answer.Find("updated_at") : nullptr;
        if (updated && updated->IsNumber()) _lastAnswerTime = updated->AsDouble();
        // Support that never answered leaves the time out, or null.
        readable = answer.IsObject() && (!updated || updated->IsNull() || updated->IsNumber());
    } catch (const std::exception&) {
        // Not a document: no answer time.
    }
    SetHasUnreadAnswer(_lastAnswerTime && *_lastAnswerTime > ReadTime());
    return readable;
}

void CustomerServiceSystem::ShowCustomerServiece() {
    Platform::Instance().ShowCustomerServiece();
    const double now = Connections::Frontend().GetPredictedServerTime();
    Preferences::SetString(LastCsReadTime, std::to_string(now), Preferences::Level::Player);
    // Not simply false: an answer stamped after the predicted server time stays unread. With now
    // at 1000, one from 990 is read and one from 1005 is not.
    SetHasUnreadAnswer(_lastAnswerTime && *_lastAnswerTime > now);
}

void CustomerServiceSystem::SetHasUnreadAnswer(bool unread) {
    // Only a change goes on, so the same result twice neither touches the list nor raises the
    // event.
    if (unread == _hasUnreadAnswer) return;
    _hasUnreadAnswer = unread;
    OnUpdated();
}

void CustomerServiceSystem::OnUpdated() {
    auto& list = *ToDoListSystem::Instance();
    const auto card = list.FindCollection(CustomerServiceToDoCollection::ToDoKey);
    if (!card && _hasUnreadAnswer)
        list.Add(std::make_shared<CustomerServiceToDoCollection>(), UIManager::IsLoadingCurtain());
    else if (card && !_hasUnreadAnswer)
        list.Remove(card, false);
    // The flag is already set here, because listeners such as ReadCustomerServiceToDo read it back
    // through HasUnreadAnswer.
    HasUnreadAnswerUpdated.Raise();
}

} // namespace Tarvish
