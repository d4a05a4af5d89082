/*
 * Runs one search for hosts and leads to the question whether to connect. Start makes the node,
 * Begin opens the list and sends the knock, OnUpdate adds a row for each new host, and End drops
 * both search and node. Row 0 is for typing an address and row n is host n - 1 of the search,
 * which holds because rows and hosts are added in the same order. Picked and typed addresses meet
 * in ConfirmConnectTo.
 */
#include "ui/screens/finder/TryKnockLoaclNetwork.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "offline/server/Server.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TryKnockLoaclNetwork);

namespace {

using L10N::T::_;

constexpr const char* LastAddressKey = "last_connect_ip";
/// The hosts follow the item for typing an address.
constexpr int ManualEntryIndex = 0;

bool IsThisDevice(const std::string& address) {
    return std::ranges::count(OwnAddresses(), address) > 0;
}

} // namespace

void TryKnockLoaclNetwork::Start(const Endpoint& target) {
    Node::Create("Island Finder")->Add<TryKnockLoaclNetwork>()->Begin(target);
}

void TryKnockLoaclNetwork::Begin(const Endpoint& target) {
    _selector = UIManager::Popup()->Tooltip<GenericSelector>();
    _selector->ResetArguments();
    _selector->SetTitle(_("접속할 섬의 ip를 입력하세요."));
    // The hosts come in while the list stands open, so it says that it is still listening.
    _selector->SetInfo(_("같은 네트워크의 섬이 응답하는 대로 여기에 나타납니다."));
    _selector->AddItem(_("직접 입력"));
    _selector->SetSelected(Callback<void(int)>{this, &TryKnockLoaclNetwork::OnSelectItem});
    _selector->AddOnFinished({this, &TryKnockLoaclNetwork::End});
    _selector->Show();
    // Constructing the search sends the knock; until then OnUpdate has nothing to poll.
    _search.emplace(GameManager::PlayerId, target);
}

void TryKnockLoaclNetwork::OnUpdate() {
    if (!_search) return;
    for (const IslandSearch::Host& host : _search->Poll()) {
        // The name is whatever the host sent, so it is escaped to be shown as plain text and not
        // read as markup.
        _selector->AddItem(
            Concat("<em>", EscapeMarkup(host.Name), "</em> [size=*0.8]<weak>", host.Address, "</weak>[/size]"));
        _selector->MarkAsChanged();
    }
}

void TryKnockLoaclNetwork::OnSelectItem(int index) {
    if (index == ManualEntryIndex) {
        End();
        return ShowConnectIpInput();
    }
    // The last host's row equals the host count, hence no >= here: with two hosts, rows 1 and 2
    // are valid and row 2 reads Hosts()[1].
    if (!_search || index < 0 || index > std::ssize(_search->Hosts())) return;
    // A copy, because End destroys the search that owns the hosts.
    const std::string address = _search->Hosts()[index - 1].Address;
    End();
    if (!IsThisDevice(address)) ConfirmConnectTo(address);
}

void TryKnockLoaclNetwork::End() {
    _search.reset();
    GetNode()->Destroy();
}

void TryKnockLoaclNetwork::ShowConnectIpInput() {
    // An address pasted from elsewhere often brings a blank or a line break with it, which no host's name holds.
    const auto onSubmit = [](const std::string& typed) {
        const std::string ip(Trimmed(typed));
        // Stored before the question is asked, so an address the player then declines is still
        // offered next time.
        Preferences::SetString(LastAddressKey, ip);
        ConfirmConnectTo(ip);
    };
    // Not bound to a component: when the list leads here, End has already given up its node.
    UIManager::Popup()->Tooltip<TextInputPopup>()->Show({Forever(), onSubmit}, _("접속할 섬의 ip를 입력하세요."),
                                                        Preferences::GetString(LastAddressKey));
}

void TryKnockLoaclNetwork::ConfirmConnectTo(const std::string& ip) {
    if (ip.empty()) return;
    // Holds its own copy of the address, as the answer comes after this function has returned.
    const auto onAnswer = [ip](bool confirmed) {
        if (confirmed) Offline::Server::ConnectTo(ip);
    };
    UIManager::GetMessageBox()->Show(_("<em>{0}</em> 섬으로 이동합니다.", EscapeMarkup(ip)),
                                     _("<alert_icon/> 친구 섬에서 획득한 아이템은 내 섬으로 돌아오면 사라집니다.\n"
                                       "<alert_icon/> 친구 섬에서 만든 건축물은 친구 섬에 저장됩니다."),
                                     {Forever(), onAnswer});
}

} // namespace Tarvish
