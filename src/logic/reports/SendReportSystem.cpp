/*
 * Sends two kinds of messages for the player and turns each outcome into a simple result for the
 * caller's callback. SendReport posts a set of fields to the gateway, with the session, and maps
 * the HTTP status to a Response. SendServerStatus wraps the player's words and some details of the
 * game in a code block and posts it as JSON to a configured hook. Neither keeps state between
 * calls, and both accept an empty callback.
 */
#include "logic/reports/SendReportSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/formatting/Format.h"
#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "core/web/OutsideAddresses.h"
#include "engine/base/Strings.h"

namespace Tarvish {

DEFINE_COMPONENT(SendReportSystem);

namespace {

constexpr int StatusBadRequest = 400;
constexpr int StatusNotFound = 404;
constexpr int StatusConflict = 409;

constexpr std::string_view Fence = "```";

/// The hook reads the message as one code block; a fence in the player's words would end it early.
std::string Unfenced(std::string text) {
    // Four backticks in a row show why the search resumes at the very next character: the first
    // insert parts one backtick from the other three, which are a fence again and are parted in
    // turn.
    for (std::size_t at = text.find(Fence); at != std::string::npos; at = text.find(Fence, at + 1))
        text.insert(at + 1, "\u200B");
    return text;
}

struct Payload {
    std::string Text;
    SNAKE_FIELDS(Text)
};

} // namespace

std::string SendReportSystem::StatusMessage(const std::string& text, const std::string& title,
                                            const std::string& cluster, const std::string& language,
                                            const std::string& name, const std::string& entityId,
                                            const std::string& lastErrors) {
    // Without a local player the name is empty but its slashes stay, so the first line keeps its
    // places: [title] cluster/language//id.
    return Concat(Fence,
                  Strings::Format("[{0}] {1}/{2}/{3}/{4}\n{5}{6}", title, cluster, language, name, entityId, lastErrors,
                                  Unfenced(text)),
                  Fence);
}

void SendReportSystem::SendServerStatus(const std::string& text, const std::string& title,
                                        Callback<void(bool)> callback) {
    // The hook's address, and the token in it, are configuration: the game ships neither.
    const std::string hook = OutsideAddresses::Current().ServerStatusWebhook;
    if (!HttpClient::IsWebAddress(hook)) {
        // Runs before this method returns, so a caller must have its own state ready before it
        // calls.
        if (callback) callback(false);
        return;
    }
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    const std::string message = StatusMessage(text, title, GameManager::ClusterKey, LocalizeSystem::SystemLanguage(),
                                              local ? local->GetName() : std::string(), GameManager::PlayerId,
                                              GameManager::Instance()->GetLastErrors());
    // The hook gets the message alone: no session, nothing of the game's own headers.
    HttpClient::Send({.Url = hook,
                      .Method = "POST",
                      .Headers = {{"Content-Type", "application/json"}},
                      .Body = Json::Write(Payload{message}),
                      .ConnectSeconds = Http::Answers::ConnectSeconds,
                      .TotalSeconds = Http::Answers::TotalSeconds,
                      .MaxResponseBytes = Http::Answers::MaxBytes,
                      .FollowRedirects = false},
                     {this, [callback](const HttpClient::Transfer& ended) {
                          // True needs both a finished transfer and a success status: a transfer
                          // that ended in another state, or a refusal by the hook, gives false.
                          if (callback)
                              callback(ended.State == HttpClient::State::Finished && ended.Response.IsSuccess());
                      }});
}

// The words are spelled out apart from the enumerators, so renaming an enumerator does not change
// what the gateway receives.
std::string SendReportSystem::CategoryWord(PlayerReportCategory category) {
    switch (category) {
    case PlayerReportCategory::ImproperName: return "improper_name";
    case PlayerReportCategory::Insult: return "insult";
    case PlayerReportCategory::Cheating: return "cheating";
    case PlayerReportCategory::Spam: return "spam";
    case PlayerReportCategory::Etc: return "etc";
    default: return "none";
    }
}

// Success is tested first, so the status matters only for a failure: 409 becomes Conflict, while
// 500, or any other status not listed, becomes Error.
SendReportSystem::Response SendReportSystem::ToResponse(bool succeeded, int status) {
    if (succeeded) return Response::Done;
    if (status == StatusBadRequest) return Response::BadRequest;
    if (status == StatusNotFound) return Response::NotFound;
    if (status == StatusConflict) return Response::Conflict;
    return Response::Error;
}

void SendReportSystem::SendReport(ReportType type, const std::string& entityId, PlayerReportCategory category,
                                  const std::string& content, Callback<void(Response)> callback) {
    // Unlike the category, the type goes out under its enumerator's name, so renaming a ReportType
    // value changes the request.
    HttpClient::Fields fields{{"type", std::string(EnumName(type))},
                              {"reporter_id", GameManager::PlayerId},
                              {"reportee_id", entityId},
                              {"category", CategoryWord(category)}};
    // A report without words carries no text field at all, rather than an empty one.
    if (!content.empty()) fields.emplace_back("text", content);
    const auto answered = [callback](const std::string* body, const HttpClient::Response& response) {
        // Having a body is what counts as success here, whatever it says; the status decides only
        // when there is none.
        if (callback) callback(ToResponse(body != nullptr, response.Status));
    };
    Http::Request(
        GameManager::GatewayUrl + "/reports", {this, answered},
        Http::SmallAnswer({.DisableCache = true, .AddSession = true, .Fields = std::move(fields), .Method = "POST"},
                          false));
}

} // namespace Tarvish
