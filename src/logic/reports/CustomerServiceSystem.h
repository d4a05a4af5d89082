// Whether customer support has answered the player since the player last looked, as the gateway tells, and the
// to-do card that says so until the player opens the support view.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"

#include <optional>

namespace Tarvish {

class CustomerServiceSystem : public GameSystem<CustomerServiceSystem> {
    COMPONENT(CustomerServiceSystem, GameSystem)

public:
    /// The player's preference that holds when the support view was last opened, in server seconds.
    static constexpr auto LastCsReadTime = "last_read_cs_time";

    Event<> HasUnreadAnswerUpdated;

    bool HasUnreadAnswer() const { return _hasUnreadAnswer; }
    void SetHasUnreadAnswer(bool unread);
    /// Opens the platform's support view, where it has one, and counts every answer so far as read.
    void ShowCustomerServiece();
    /// The answer of "/cs/answer": when support last answered, if it says. False when the body is not a document
    /// whose "updated_at" is a number, null or absent, which leaves no unread answer.
    bool OnAnswer(const std::string& body);

    static double ReadTime();

protected:
    void OnAwake() override;

private:
    void OnMainSceneLoaded();
    void OnUpdated();

    std::optional<double> _lastAnswerTime;
    bool _hasUnreadAnswer = false;
};

} // namespace Tarvish
