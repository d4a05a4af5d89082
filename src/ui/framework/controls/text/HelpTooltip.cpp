#include "ui/framework/controls/text/HelpTooltip.h"

#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/PointerEvents.h"

namespace Tarvish {

DEFINE_COMPONENT(HelpTooltip, Keyed("text", _text), _clickArea);

void HelpTooltip::OnAwake() {
    UISprite::OnAwake();
    if (_clickArea) PointerEvents::Get(_clickArea->GetNode())->Clicked.Add(this, &HelpTooltip::OnClick);
    CoverParent();
}

LinkLayoutOption HelpTooltip::UpdateLayout(const TextBuilder&, int size) {
    SetDimensions(size, size);
    CoverParent();
    return {};
}

void HelpTooltip::CoverParent() {
    const auto* parent = UIUtility::FindComponentInParent<UIWidget>(GetNode());
    const bool covers = parent && _text.find("resize_collider") != std::string::npos;
    if (covers && !_clickArea) {
        _clickArea = TesselTools::AddChild<UIWidget>(GetNode());
        _clickArea->SetAnchor(parent->GetNode(), 0, 0, 0, 0);
        _clickArea->UpdateAnchorsOn = AnchorUpdate::OnChange;
        TesselTools::AddWidgetCollider(_clickArea->GetNode());
        PointerEvents::Get(_clickArea->GetNode())->Clicked.Add(this, &HelpTooltip::OnClick);
    }
    if (_clickArea) _clickArea->GetNode()->SetActive(covers);
}

void HelpTooltip::OnClick() {
    if (_text.empty()) return;
    const auto parameters = ParamsDictionary::MakeParams(_text);
    if (parameters && !parameters->Get("uri").empty()) return UIUtility::OpenUri({}, parameters->Get("uri"));
    // TODO(popups): show WidgetTooltipControl beside this widget, with the parameters "title" and "comment" (without
    // parameters, _text as the comment), "width" (400), "direction" (Vertical), "sign" (0) and "duration" (10 seconds)
}

} // namespace Tarvish
