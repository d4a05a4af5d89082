/*
 * Decides on which islands a flow may play, and walks it event by event while keeping a record of
 * the names passed. FlowStack::MoveNext drives the walk: it steps the iterator, drops it past the
 * last event, and offers the resulting name to the recorder. A "blank" at the end of that record
 * marks the flow as finished.
 */
#include "logic/playguide/Flow.h"

#include "core/text/Strings.h"
#include "logic/explore/Region.h"

namespace Tarvish::Logic::PlayGuide {

namespace {
constexpr std::string_view Blank = "blank";
constexpr std::string_view VeryBeginning = "very_beginning";
} // namespace

bool FlowRegion::IsAllowed(const Tarvish::Region& region) const {
    for (const auto role : EnumValues<Shared::Region::Role>()) {
        if (!Role.empty() && Strings::EqualsIgnoreCase(EnumName(role), Role) && role != region.Role()) return false;
    }
    // A limit of 0 means none. With MinLevel 3 and MaxLevel 5, levels 3 to 5 pass.
    if (MinLevel != 0 && region.Level() < MinLevel) return false;
    return MaxLevel == 0 || MaxLevel >= region.Level();
}

std::string FlowIterator::GetCurrent() const {
    if (_index < 0 || IsPastEnd()) return {};
    return _flow->List[_index];
}

void GuideRecoder::Load(const std::vector<std::string>& names) {
    _flowIndex = -1;
    IsRecordingEnabled = false;
    _flows.clear();
    for (const auto& name : names)
        if (!name.empty()) _flows.push_back(name);
}

std::string GuideRecoder::MoveNext() {
    ++_flowIndex;
    return _flowIndex < static_cast<int>(_flows.size()) ? _flows[_flowIndex] : std::string();
}

void GuideRecoder::Record(const std::string& name) {
    if (!name.empty() && IsRecordingEnabled) _flows.push_back(name);
}

void GuideRecoder::RemoveRemains() {
    // Cuts the entry at the current position too: [a, b, c] at index 1 leaves [a].
    if (_flowIndex >= 0 && _flowIndex < static_cast<int>(_flows.size())) _flows.resize(_flowIndex);
}

FlowStack::FlowStack(std::string name, std::shared_ptr<const Flow> flow, Callback<> finished)
    : Name(std::move(name)), _iterator(FlowIterator(std::move(flow))), _finished(std::move(finished)) {}

std::string FlowStack::MoveNext(bool canRecord, bool canRaiseEvent) {
    if (_iterator) {
        _iterator->MoveNext();
        if (_iterator->IsPastEnd()) {
            // Reset before the callback, which therefore finds the flow completed; later calls
            // skip this block.
            _iterator.reset();
            if (canRaiseEvent) _finished();
        }
    }
    std::string result = GetCurrent();
    if (result.empty()) result = Blank;
    if (canRecord) {
        // "very_beginning" only switches recording on and is not recorded itself.
        if (Recoder.IsRecordingEnabled)
            Recoder.Record(result);
        else if (result == VeryBeginning)
            Recoder.IsRecordingEnabled = true;
    }
    return result;
}

} // namespace Tarvish::Logic::PlayGuide
