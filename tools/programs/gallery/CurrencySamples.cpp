// The currency widgets, in the message box that asks before a payment, as on an online world.
#include "Samples.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish::Gallery {

namespace {

void AskToPay(Node& screen) {
    GameManager::ClusterMode = ClusterMode::Online;
    auto& box = *screen.Get<MessageBox>();
    box.SetCurrencyInfo(Shared::Economy::Currency::TStone);
    box.ShowPayConfirm(120, Shared::Economy::Currency::Gem, L10N::T::_("구매하시겠습니까?"),
                       MessageBox::OnOkCancel{Forever(), [](bool) {}});
}

const bool registered = AddSample("ui/screens/messagebox/MessageBox", AskToPay, "pay");

} // namespace

} // namespace Tarvish::Gallery
