// Turns one timeline entry into its sentence: it learns who the acting and the target players are, or which
// structure was touched, then picks the event's template that fits the parties the entry names.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Owner.h"
#include "net/messages/social/Timeline.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class PlayerInfo;
namespace Building {
class Blueprint;
}
} // namespace Tarvish

namespace Tarvish::Logic::Timeline {

struct TimelineLog;

class TimelineLogBuilder : public Owner {
public:
    using PlayerPtr = std::shared_ptr<const PlayerInfo>;
    using Completed = Callback<void(TimelineLogBuilder&)>;

    explicit TimelineLogBuilder(Messages::TimelineLog log);
    explicit TimelineLogBuilder(const TimelineLog& log);

    const Messages::TimelineLog& Log() const { return _log; }
    double At() const { return _log.At; }
    /// None until built, and none for an event without a usable template.
    const std::optional<std::string>& Text() const { return _text; }
    const PlayerPtr& AgentPlayer() const { return _agentPlayer; }
    const PlayerPtr& TargetPlayer() const { return _targetPlayer; }
    const Building::Blueprint* Blueprint() const { return _blueprint; }
    bool IsLoadingParams() const { return _isLoadingAgentPlayer || _isLoadingTargetPlayer; }
    bool IsCompleted() const { return _text.has_value(); }
    bool IsNegative() const { return _log.Type == Shared::System::TimelineEvent::Destroy; }

    /// Answers at once when the text is there, else once the players it names are known.
    void Build(Completed completed);

private:
    void TryBuildText();
    std::string Argument(std::size_t index) const;
    std::optional<std::string> PickTemplate() const;

    Messages::TimelineLog _log;
    bool _isLoadingAgentPlayer = false;
    bool _isLoadingTargetPlayer = false;
    std::vector<Completed> _completed;
    std::optional<std::string> _text;
    PlayerPtr _agentPlayer;
    PlayerPtr _targetPlayer;
    const Building::Blueprint* _blueprint = nullptr;
};

} // namespace Tarvish::Logic::Timeline
