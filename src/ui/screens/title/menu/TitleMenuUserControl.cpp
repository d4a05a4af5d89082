/*
 * Gives the logout button its action, which clears the cluster data before the login's own handler
 * runs.
 */
#include "ui/screens/title/menu/TitleMenuUserControl.h"

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(TitleMenuUserControl);

void TitleMenuUserControl::ShowCluster(Callback<> onConfirm, Callback<> onPlayerSelection, Callback<> onLogout,
                                       bool autoConfirm) {
    // ShowCluster can run again, and a leftover handler would log out twice.
    _logoutButton->Clicked.RemoveAll(this);
    _logoutButton->Clicked.Add(this, [this, onLogout] {
        _clusters.Clear();
        onLogout();
    });
    // The base ignores its logout parameter, so an empty callback will do.
    Base::ShowCluster(std::move(onConfirm), std::move(onPlayerSelection), {}, autoConfirm);
}

} // namespace Tarvish
