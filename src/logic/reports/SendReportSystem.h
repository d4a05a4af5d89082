// Reports to the operators about a player, a drawing, a name or a tribe, filed with the web gateway.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"

#include <string>

namespace Tarvish {

class SendReportSystem : public GameSystem<SendReportSystem> {
    COMPONENT(SendReportSystem, GameSystem)

public:
    NESTED_ENUM(ReportType, Players, Scribbles, Nameables, Clans, ServerStatus, Suggestion);
    NESTED_ENUM(PlayerReportCategory, None, ImproperName, Insult, Cheating, Spam, Etc);
    NESTED_ENUM(Response, Done, BadRequest, NotFound, Conflict, Error);

    /// The word the gateway knows for a category; "none" for any other value.
    static std::string CategoryWord(PlayerReportCategory category);
    static Response ToResponse(bool succeeded, int status);

    void SendReport(ReportType type, const std::string& entityId, PlayerReportCategory category,
                    const std::string& content, Callback<void(Response)> callback);
    /// Posts the player's words to the operators' status hook, where one is configured; false without one.
    void SendServerStatus(const std::string& text, const std::string& title, Callback<void(bool)> callback);
    /// The message of a status report: a code block whose first line tells who sent it from where.
    static std::string StatusMessage(const std::string& text, const std::string& title, const std::string& cluster,
                                     const std::string& language, const std::string& name, const std::string& entityId,
                                     const std::string& lastErrors);
};

} // namespace Tarvish
