// Asks before a point of the world map is shared in chat; meanwhile the point carries the player's portrait on the
// map, and it keeps it once shared.
#pragma once

#include "core/shared/Chat.h"
#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class Selectable;
class SelectableButton;

class SharePointConfirmPopup : public TooltipBase {
    COMPONENT(SharePointConfirmPopup, TooltipBase)

public:
    /// An absent channel shares on the current one.
    void Set(Vector2 tilePos, Callback<> onConfirm, Callback<> onCancel, Callback<> onClose,
             std::optional<Shared::Chat::ChannelType> channelType = {}, std::string conversationId = {});
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    const std::string& BalloonEntityId() const { return _balloonEntityId; }
    void Confirm();
    void Cancel();
    void Close();

protected:
    void OnAwake() override;
    void FillData() override;
    void OnTryConfirmOnModal() override { Confirm(); }
    void OnTryCancelOnModal() override { Cancel(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton, true}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton, true}; }

private:
    void DetachRing();
    void RemoveBalloon();

    Link<Selectable> _close;
    Link<SelectableButton> _confirmButton;
    Link<SelectableButton> _cancelButton;
    Vector2 _tilePos{};
    Callback<> _onConfirm;
    Callback<> _onCancel;
    Callback<> _onClose;
    std::optional<Shared::Chat::ChannelType> _channelType;
    std::string _conversationId;
    bool _showLoadingRing = false;
    std::string _balloonEntityId;
};

} // namespace Tarvish
