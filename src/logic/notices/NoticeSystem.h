// The official notices: the address of the latest one from the gateway, whether this device has opened it, and the
// badge that lights while it has not.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/reflect/Fields.h"
#include "logic/notification/ToggleNotification.h"
#include "ui/framework/controls/badges/NotificationControl.h"

#include <string>

namespace Tarvish {

class NoticeSystem : public GameSystem<NoticeSystem>, public INotificationable {
    COMPONENT(NoticeSystem, GameSystem)

public:
    NESTED_ENUM(NoticeState, None, Read, New);
    static constexpr auto LastReadNoticeKey = "last_read_notice";

    struct Notice {
        std::string Url;
        SNAKE_FIELDS(Url)
    };

    Event<> StateUpdated;

    NoticeState State() const { return _state; }
    Notification* GetNotification() override { return &_notification; }
    void UpdateNotice(const Notice& notice);
    /// Only a new notice becomes read, and is remembered on the device.
    void SetRead();
    /// The platform's own notice view.
    void Show();
    /// The latest notice's page, when there is one.
    void ShowLastest();

protected:
    void OnAwake() override;

private:
    void SetState(NoticeState state);

    Notification::Toggle _notification{NotificationType::Normal};
    NoticeState _state = NoticeState::None;
    Notice _notice;
};

} // namespace Tarvish
