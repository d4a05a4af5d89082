#include "ui/framework/controls/text/HelpTooltip.h"

#include "ui/framework/controls/text/ParamsDictionary.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/events/PointerEvents.h"

namespace Tarvish {

DEFINE_COMPONENT(HelpTooltip, Keyed("text", _text), _clickArea);

namespace {

constexpr int DefaultWidth = 400;
constexpr float DefaultSeconds = 10;

} // namespace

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

    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    const ParamsDictionary options = parameters.value_or(ParamsDictionary());
    tooltip->Direction = options.GetEnum("direction", TooltipBase::TooltipDirection::Vertical);
    tooltip->Sign = options.GetInt("sign", 0);
    tooltip->Set(options.Get("title"), parameters ? options.Get("comment") : _text,
                 options.GetInt("width", DefaultWidth));
    tooltip->Show(this, {}, options.GetFloat("duration", DefaultSeconds));
}

} // namespace Tarvish
