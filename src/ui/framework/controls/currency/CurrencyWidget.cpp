#include "ui/framework/controls/currency/CurrencyWidget.h"

#include "app/GameManager.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CurrencyWidget);
DEFINE_COMPONENT(CurrencyWidget_PC);

// Local and creative islands keep no wallet.
bool CurrencyWidget::MakeComponent() {
    if (GameManager::ClusterMode != ClusterMode::Online) return false;
    const bool isNew = !_component;
    if (!Instantiate()) return false;
    if (isNew) _component->HideExtraButton(_hideExtraButton);
    Refresh();
    return true;
}

bool CurrencyWidget_PC::MakeComponent() {
    const bool isNew = !_component;
    if (!Instantiate()) return false;
    if (isNew) {
        _component->LayoutUpdated.Add(this, &CurrencyWidget_PC::FollowSize);
        _component->HideExtraButton(_hideExtraButton);
    }
    Refresh();
    LayoutUpdated.Raise();
    return true;
}

// The holder takes the widget's size, hands it back, and tells the bar, which may move it.
void CurrencyWidget_PC::FollowSize() {
    auto* own = GetNode()->Get<UIWidget>();
    if (!own || !_component) return;
    own->SetDimensions(_component->Width(), _component->Height());
    _component->SetDimensions(own->Width(), own->Height());
    _component->UpdateAnchors();
    LayoutUpdated.Raise();
    _component->SetDimensions(own->Width(), own->Height());
    _component->UpdateAnchors();
}

} // namespace Tarvish
