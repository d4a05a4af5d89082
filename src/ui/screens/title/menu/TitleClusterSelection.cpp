/*
 * Shows the servers as rows and hands the chosen key to a callback. ShowClusters fills the rows,
 * asks for each server's account and selects the current server. A click then moves the selection,
 * and the OK button or a double click confirms the key it left in _selectedClusterKey.
 */
#include "ui/screens/title/menu/TitleClusterSelection.h"

#include "core/text/ManualTranslator.h"
#include "offline/clusters/Clusters.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/screens/title/menu/TitleClusterInfo.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleClusterSelection, _clusterListScroll, _okButton, _titleLabel);

void TitleClusterSelection::OnAwake() {
    _titleLabel->SetText(L10N::ManualTranslator::ServerSelection());
    _okButton->SetText(L10N::ManualTranslator::Confirm());
    _okButton->Clicked.Add(this, &TitleClusterSelection::ConfirmCluster);
}

void TitleClusterSelection::ShowClusters(Logic::Clusters::Clusters& clusters, OnConfirm confirm,
                                         const std::string& currentKey) {
    _confirmCluster = std::move(confirm);
    const std::vector<std::string> keys = clusters.GetClusterKeys();
    auto& rows = _clusterListScroll->Nodes;
    rows.Set(static_cast<int>(keys.size()));
    for (int index = 0; index < rows.Count(); ++index) {
        auto* row = rows.Get<TitleClusterInfo>(index);
        row->Init(keys[index], clusters);
        // A row kept from an earlier opening would still hold that opening's handlers, and one
        // double click would confirm more than once.
        row->Clicked.RemoveAll(this);
        row->Clicked.Add(this, [this, index] { SelectCluster(index); });
        row->DoubleClicked.RemoveAll(this);
        row->DoubleClicked.Add(this, &TitleClusterSelection::ConfirmCluster);

        // This goes before the request, so that an answer given at once is not overwritten by the
        // older count.
        row->SetPlayerInfo(clusters.GetPlayerCount(keys[index]));
        const auto onAccount = [row](std::shared_ptr<Logic::Clusters::Account> account) {
            // A server that cannot be reached says so rather than stay "checking" for ever.
            row->SetPlayerInfo(account ? static_cast<int>(account->Players.size()) : TitleClusterInfo::Unreachable);
        };
        clusters.GetOrRequestAccounts(keys[index], {row, onAccount});
    }
    // A key that is not in the list gives the index one past the last row, such as 3 for three
    // servers, and SelectCluster ignores it.
    SelectCluster(static_cast<int>(std::ranges::find(keys, currentKey) - keys.begin()));
    _clusterListScroll->ResetPosition();
}

void TitleClusterSelection::SelectCluster(int index) {
    const auto& rows = _clusterListScroll->Nodes;
    if (index < 0 || index >= rows.Count()) return;
    for (int row = 0; row < rows.Count(); ++row) rows.Get<TitleClusterInfo>(row)->SetSelected(row == index);
    _selectedClusterKey = rows.Get<TitleClusterInfo>(index)->ClusterKey();
}

} // namespace Tarvish
