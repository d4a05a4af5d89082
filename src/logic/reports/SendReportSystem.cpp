#include "logic/reports/SendReportSystem.h"

#include "app/GameManager.h"
#include "core/web/Http.h"

namespace Tarvish {

DEFINE_COMPONENT(SendReportSystem);

namespace {

constexpr int StatusBadRequest = 400;
constexpr int StatusNotFound = 404;
constexpr int StatusConflict = 409;

} // namespace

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

SendReportSystem::Response SendReportSystem::ToResponse(bool succeeded, int status) {
    if (succeeded) return Response::Done;
    if (status == StatusBadRequest) return Response::BadRequest;
    if (status == StatusNotFound) return Response::NotFound;
    if (status == StatusConflict) return Response::Conflict;
    return Response::Error;
}

void SendReportSystem::SendReport(ReportType type, const std::string& entityId, PlayerReportCategory category,
                                  const std::string& content, Callback<void(Response)> callback) {
    HttpClient::Fields fields{{"type", std::string(EnumName(type))},
                              {"reporter_id", GameManager::PlayerId},
                              {"reportee_id", entityId},
                              {"category", CategoryWord(category)}};
    if (!content.empty()) fields.emplace_back("text", content);
    const auto answered = [callback](const std::string* body, const HttpClient::Response& response) {
        if (callback) callback(ToResponse(body != nullptr, response.Status));
    };
    Http::Request(GameManager::GatewayUrl + "/reports", {this, answered},
                  Http::SmallAnswer({.DisableCache = true, .AddSession = true, .Fields = std::move(fields),
                                     .Method = "POST"},
                                    false));
}

} // namespace Tarvish
