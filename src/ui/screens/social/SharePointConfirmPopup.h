// Asks before a point that the player touched on the world map goes into a chat channel as a map pin. While it asks,
// the point is marked on the map with the player's portrait.
#pragma once

#include "core/shared/Chat.h"
#include "ui/framework/popups/TooltipBase.h"

#include <optional>
#include <string>

namespace Tarvish {

class SelectableButton;

class SharePointConfirmPopup : public TooltipBase {
    COMPONENT(SharePointConfirmPopup, TooltipBase)

public:
    /// Without a channel the pin goes to the chat's current one. The caller then shows the popup.
    void Set(Vector2 tilePos, Callback<> onConfirm, Callback<> onCancel, Callback<> onClose,
             std::optional<Shared::Chat::ChannelType> channelType, std::string conversationId);
    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}
    Vector2 TilePos() const { return _tilePos; }

    void Confirm();
    void Cancel();
    void Close();

protected:
    void OnAwake() override;
    void FillData() override;
    void OnHide() override;
    void OnTryConfirmOnModal() override { Confirm(); }
    void OnTryCancelOnModal() override { Cancel(); }
    ShortcutButton GetConfirmButton() const override;
    ShortcutButton GetCancelButton() const override;

private:
    void DetachRing();
    void Dismiss(Callback<> then);

    Link<Node> _close;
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
