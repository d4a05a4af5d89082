// A guide flow: a named list of guide events, where it may play, and how far the player has come along it.
#pragma once

#include "core/shared/Region.h"
#include "engine/base/Callback.h"
#include "engine/reflect/Fields.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {
class Region;
}

namespace Tarvish::Logic::PlayGuide {

/// The islands on which a flow's events may start.
struct FlowRegion {
    std::string Role;
    int MaxLevel = 0;
    int MinLevel = 0;
    SNAKE_FIELDS(Role, MaxLevel, MinLevel)

    bool IsAllowed(const Tarvish::Region& region) const;
};

/// One flow of a guide file, as it stands there.
struct FlowJson {
    std::string Type;
    std::string Param;
    bool SkipLoad = false;
    bool CanRestart = false;
    std::optional<FlowRegion> Region;
    std::vector<std::string> Flow;
    SNAKE_FIELDS(Type, Param, SkipLoad, CanRestart, Region, Flow)
};

struct Flow {
    /// It came from the common guide, not from the role's own.
    bool Common = false;
    std::vector<std::string> List;
};

class FlowIterator {
public:
    explicit FlowIterator(std::shared_ptr<const Flow> flow) : _flow(std::move(flow)) {}
    void MoveNext() { ++_index; }
    /// Empty before the first event and past the last.
    std::string GetCurrent() const;
    bool IsPastEnd() const { return _index >= static_cast<int>(_flow->List.size()); }

private:
    std::shared_ptr<const Flow> _flow;
    int _index = -1;
};

/// The events a flow has passed, which the guide stores as its progress. It records nothing until it is switched on.
class GuideRecoder {
public:
    void Load(const std::vector<std::string>& names);
    std::string MoveNext();
    void Record(const std::string& name);
    /// The flow has run past its end.
    bool IsFinished() const { return !_flows.empty() && _flows.back() == "blank"; }
    void RemoveRemains();
    const std::vector<std::string>& GetFlows() const { return _flows; }
    bool IsRecordingEnabled = false;

private:
    int _flowIndex = -1;
    std::vector<std::string> _flows;
};

/// The running state of one flow.
class FlowStack {
public:
    FlowStack(std::string name, std::shared_ptr<const Flow> flow, Callback<> finished);

    bool Started = false;
    std::optional<FlowRegion> Region;
    std::string Name;
    GuideRecoder Recoder;

    bool Completed() const { return !_iterator; }
    bool Progressed() const { return Started || (_iterator && !_iterator->GetCurrent().empty()); }
    /// Empty when completed or not yet moved.
    std::string GetCurrent() const { return _iterator ? _iterator->GetCurrent() : std::string(); }
    /// The next event's name, or "blank" past the end.
    std::string MoveNext(bool canRecord, bool canRaiseEvent);

private:
    std::optional<FlowIterator> _iterator;
    Callback<> _finished;
};

} // namespace Tarvish::Logic::PlayGuide
