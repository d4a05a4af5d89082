// The kinds that watch the factions: a faction mission started, a support request fulfilled.
#pragma once

#include "logic/playguide/ToDoBase.h"

#include <string>

namespace Tarvish::Messages {
struct AcceptedSupportRewards;
}

namespace Tarvish::Logic::PlayGuide {

/// Completes once a faction's mission of that id, or any when the id is empty, has started, or its sequence is
/// reported cleared.
class MissionStartToDo : public ToDoBase {
public:
    explicit MissionStartToDo(std::string id) : _id(std::move(id)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

    static bool IsStarted(const std::string& id);

private:
    void Test();

    std::string _id;
};

/// Completes when a support request is fulfilled, or at once when no faction offers one.
class FactionSupportRequestToDo : public ToDoBase {
public:
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnAccepted(const Messages::AcceptedSupportRewards&) { CallComplete(); }
};

} // namespace Tarvish::Logic::PlayGuide
