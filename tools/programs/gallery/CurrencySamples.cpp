// The currency widgets, in the message box that asks before a payment, as on an online world.
#include "Samples.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/scene/Frame.h"
#include "ui/framework/controls/currency/CurrencyWidgetList.h"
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

/// As the PC's screens of the shop and of the skills would ask for them.
void FillWalletBar(Node& bar) {
    auto& list = *bar.Get<CurrencyWidgetList>();
    list.Init();
    const std::vector<CurrencyData> shop{{Shared::Economy::Currency::Gem}, {Shared::Economy::Currency::TStone}};
    list.Add(shop);
    list.Add(Shared::Economy::Currency::Gem);
    Frame::Step(0.3);
}

const bool registered = AddSample("ui/screens/messagebox/MessageBox", AskToPay, "pay") &&
                        AddSample("ui/controls/wallet_bar_PC", FillWalletBar);

} // namespace

} // namespace Tarvish::Gallery
