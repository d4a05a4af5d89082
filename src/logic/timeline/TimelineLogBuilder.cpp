/*
 * Turns a timeline entry into one line of text. Build queues the caller, asks for the agent's and
 * target's player info where the entry has ids, and each answer calls TryBuildText, which goes on
 * only when nothing is still loading. It then gathers the arguments, picks a template by the event
 * type and the ids present, and runs the queued callbacks. Finished text is kept, so later calls
 * to Build are answered at once.
 */
#include "logic/timeline/TimelineLogBuilder.h"

#include "actors/player/PlayerInfo.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/shared/ClanFund.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/social/Timeline.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/timeline/TimelineLog.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::Logic::Timeline {

namespace {

using Shared::System::TimelineEvent;

// An empty id counts as absent, so it neither starts a request nor affects the choice of template.
bool IsSet(const std::optional<std::string>& id) {
    return id && !id->empty();
}

/// The words for what a tribe's fund paid for, by `FundType`.
constexpr const char* FundLabels[] = {L10N::T::N_("연구비"), L10N::T::N_("영토 유지비 적립"), L10N::T::N_("선전포고"),
                                      L10N::T::N_("영토 확장"), L10N::T::N_("영토 선언")};

// The parameter is an index into FundLabels: "1" gives the second label. Text that isn't a number,
// or a number outside the table such as "9", is shown as it came.
std::string FundLabel(const std::string& parameter) {
    const auto value = Strings::TryInt(parameter);
    if (!value || *value < 0 || *value >= static_cast<int>(std::size(FundLabels))) return parameter;
    return L10N::T::_(FundLabels[*value]);
}

// A parameter that doesn't parse as a number is returned unchanged.
std::string Duration(const std::string& parameter) {
    const auto seconds = Strings::TryDouble(parameter);
    return seconds ? TimedeltaFormatter::Format(*seconds, 2, "sec") : parameter;
}

Messages::TimelineLog FromPage(const TimelineLog& log) {
    Messages::TimelineLog record{
        .Type = log.Type, .At = log.At, .TargetEntityId = log.TargetEntityId, .AgentEntityId = log.AgentEntityId};
    if (log.TargetArtifact) record.TargetArtifact = log.TargetArtifact->ToArtifactDigest();
    if (log.Params)
        for (const std::string& parameter : *log.Params) record.Params.emplace_back(parameter);
    return record;
}

} // namespace

TimelineLogBuilder::TimelineLogBuilder(Messages::TimelineLog log) : _log(std::move(log)) {}

// Entries from a page are converted first, so the rest of the class works with the message form
// alone.
TimelineLogBuilder::TimelineLogBuilder(const TimelineLog& log) : TimelineLogBuilder(FromPage(log)) {}

void TimelineLogBuilder::Build(Completed completed) {
    if (_text) {
        completed(*this);
        return;
    }
    // Queued before the loading check, so a caller that comes while requests are under way joins
    // them instead of sending its own.
    _completed.push_back(std::move(completed));
    if (IsLoadingParams()) return;
    // Both marks go up before either request, so that an answer from the cache cannot build half-known text.
    _isLoadingAgentPlayer = IsSet(_log.AgentEntityId) && !_agentPlayer;
    // A player already received isn't asked for again when Build runs a second time.
    _isLoadingTargetPlayer = IsSet(_log.TargetEntityId) && !_targetPlayer;
    const auto players = PlayerInfoManager::Instance();
    if (_isLoadingAgentPlayer) {
        players->RequestPlayerInfo(*_log.AgentEntityId, {this, [this](const PlayerInfoManager::Info& info) {
                                                             // The mark must be cleared before TryBuildText,
                                                             // which returns at once while anything is loading.
                                                             _isLoadingAgentPlayer = false;
                                                             _agentPlayer = info;
                                                             TryBuildText();
                                                         }});
    }
    if (_isLoadingTargetPlayer) {
        players->RequestPlayerInfo(*_log.TargetEntityId, {this, [this](const PlayerInfoManager::Info& info) {
                                                              _isLoadingTargetPlayer = false;
                                                              _targetPlayer = info;
                                                              TryBuildText();
                                                          }});
    }
    // Needed for entries without player ids, where no answer would ever start the build. If
    // requests are still open it does nothing, and the last answer builds the text.
    TryBuildText();
}

std::string TimelineLogBuilder::Argument(std::size_t index) const {
    // The index isn't checked here; it must be below the size of Params, as the loop in
    // TryBuildText ensures.
    const std::string& parameter = _log.Params[index];
    if (_log.Type == TimelineEvent::HelpPostprocess && index == 0) return Duration(parameter);
    if (_log.Type == TimelineEvent::ClanFundUsed && index == 1) return FundLabel(parameter);
    return parameter;
}

// Empty when the table is absent, has no message for the event type, or has neither a fitting nor
// a simple template.
std::optional<std::string> TimelineLogBuilder::PickTemplate() const {
    const auto* table = Yaml::TimelineMessagesYaml::Instance();
    if (!table) return std::nullopt;
    const auto found = table->messages.find(_log.Type);
    if (found == table->messages.end()) return std::nullopt;
    const Yaml::TimelineMessage& message = found->second;
    // The template follows the ids the entry carries, not which of them could be found.
    const bool hasAgent = IsSet(_log.AgentEntityId);
    // A structure counts as a target too: an entry with an agent and an artifact takes
    // third_person_side, one with the artifact alone takes agent_side.
    const bool hasTarget = IsSet(_log.TargetEntityId) || _log.TargetArtifact.has_value();
    std::string chosen;
    if (hasAgent && hasTarget)
        chosen = message.third_person_side;
    else if (hasAgent)
        chosen = message.target_side;
    else if (hasTarget)
        chosen = message.agent_side;
    // Covers entries with neither side as well as messages that leave the chosen side blank.
    if (chosen.empty()) chosen = message.simple_state;
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

void TimelineLogBuilder::TryBuildText() {
    // A late call after the text exists must not build it again.
    if (IsLoadingParams() || _text) return;
    // Names, and parameters such as a structure's new name or a scribble, are players' words: no markup of theirs.
    FormatValue::List arguments;
    // The order is fixed by the templates' placeholders: agent, target, then parameters. With both
    // names present they are 0 and 1, and the first parameter is 2.
    if (_agentPlayer && _agentPlayer->Valid) arguments.emplace_back(EscapeMarkup(_agentPlayer->Name));
    if (_targetPlayer && _targetPlayer->Valid) {
        arguments.emplace_back(EscapeMarkup(_targetPlayer->Name));
    } else if (_log.TargetArtifact) {
        // The structure's blueprint name stands in as the target only when there is no valid
        // target player. It comes from the game's own data, so it isn't escaped.
        _blueprint = RecipeSystem::GetBlueprint(_log.TargetArtifact->PrototypeId);
        if (_blueprint) arguments.emplace_back(_blueprint->Name);
    }
    for (std::size_t index = 0; index < _log.Params.size(); ++index)
        arguments.emplace_back(EscapeMarkup(Argument(index)));
    // Without a template the text stays unset, yet the callbacks below still run, so they must
    // cope with an entry that has no text. A later Build tries again with the players already
    // received.
    if (const auto chosen = PickTemplate()) _text = L10N::T::FormatArguments(*chosen, arguments);
    // A callback may ask again, or drop this builder's list: hand out a copy.
    for (const Completed& completed : std::exchange(_completed, {})) completed(*this);
}

} // namespace Tarvish::Logic::Timeline
