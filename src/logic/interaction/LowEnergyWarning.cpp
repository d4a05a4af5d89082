/*
 * Puts a server warning before the player as a question in the shared confirm popup, and turns the
 * choice into a Confirm for the server and a Result for the caller. Each way out sends the Confirm
 * first and only then calls the caller back, so the answer is on its way before the caller acts on
 * the result. Only the first button answers yes.
 */
#include "logic/interaction/LowEnergyWarning.h"

#include "core/text/L10N.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/InventoryGroup.h"

namespace Tarvish::LowEnergyWarning {
namespace {

constexpr float LongestQuestion = 3600;

/// Answers the request that drew the warning.
void Answer(uint32_t request, bool goOn) {
    Connections::Frontend().Send(Messages::Confirm{.Confirmation = goOn}, true, request);
}

} // namespace

void Show(const Network::PacketHeader& warning, Callback<void(Result)> onResult) {
    // Copied out of the header, because the buttons answer later, when the reference may be gone.
    const uint32_t request = warning.ReplyOf;
    // The player is still asked about an earlier action, which keeps its question; this one goes no further.
    ConfirmPopup* popup = ConfirmPopup::Next();
    if (!popup || popup->HoldsQuestion()) {
        Answer(request, false);
        // Runs before Show returns, so the caller must be ready for a result during the call.
        if (onResult) onResult(Result::Cancel);
        return;
    }
    popup->AddButton({L10N::T::_("실행"), PresetButton::Style::Solid}, {Forever(), [request, onResult] {
                                                                            Answer(request, true);
                                                                            if (onResult)
                                                                                onResult(Result::IgnoreWarning);
                                                                        }});
    popup->AddButton({L10N::T::_("음식 먹기"), PresetButton::Style::Border},
                     {Forever(), [request, onResult] {
                          // Eating means no to the server; nothing here starts the action again
                          // after the meal.
                          Answer(request, false);
                          if (onResult) onResult(Result::EatFoodPopupOpened);
                          InventoryGroup::OpenEatFoodPopup();
                      }});
    popup->OnCancel({Forever(), [request, onResult] {
                         Answer(request, false);
                         if (onResult) onResult(Result::Cancel);
                     }});
    popup->ShowInTurn(L10N::T::_("에너지가 모자라는 상태로 이 행동을 하면 건강이 줄어듭니다."), LongestQuestion);
}

void Hide() {
    if (ConfirmPopup* popup = ConfirmPopup::Next(); popup && popup->GetNode()->IsActive()) popup->Hide();
}

} // namespace Tarvish::LowEnergyWarning
