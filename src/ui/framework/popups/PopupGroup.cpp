/*
 * Holds the popups of the scene, makes them on demand and runs the busy icon. OnAwake lists the
 * template names that are still to be made; FindTooltip and FindPopup look among the made popups
 * first, then go through that list and let MakePopup build the match under the panel of its depth
 * class. Answers by class are kept in _tooltipDict. The busy icon is driven by SetLoading and by
 * the end of its own fade, which together decide when its node is switched off.
 */
#include "ui/framework/popups/PopupGroup.h"

#include "core/scene/LayerHelper.h"
#include "core/text/Strings.h"
#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "engine/scene/Stage.h"
#include "engine/templates/Templates.h"
#include "ui/framework/controls/gauges/LoadingIconControl.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/screens/AnchorRefresh.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/screens/map/estate/EstateOwnerWidget.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>
#include <set>

namespace Tarvish {

DEFINE_COMPONENT(PopupGroup, _loadingIcon, _loadingRing, _estateOwnerWidget);
DEFINE_COMPONENT(PopupGroup_PC);

EstateOwnerWidget* PopupGroup::EstateOwnerWidget() const {
    return _estateOwnerWidget;
}

namespace {

using DepthEnum = TooltipBase::DepthEnum;

constexpr std::string_view Folder = "Popup";
constexpr std::string_view Extension = ".xml";
constexpr const char* PcSuffix = "_PC";
constexpr const char* LoadingKey = "Loading";
constexpr float ShortestLoadingSeconds = 0.5f;
constexpr float LongestLoadingSeconds = 5;

int PanelDepthOf(DepthEnum depth) {
    switch (depth) {
    case DepthEnum::Over1: return 7010;
    case DepthEnum::Over2: return 7020;
    case DepthEnum::Over3: return 7030;
    case DepthEnum::Floor: return -100;
    case DepthEnum::OverUI: return 10100;
    case DepthEnum::Default: break;
    }
    return 7000;
}

} // namespace

std::vector<std::string> PopupGroup::AllTemplates() {
    std::vector<std::string> names = Content::List(Folder, Extension);
    for (std::string& name : names) name = Strings::RemoveFromEnd(name, Extension);
    return names;
}

std::vector<std::string> PopupGroup::GetPopupList() const {
    std::vector<std::string> names = AllTemplates();
    // Drops a name with the suffix anywhere in it, in whatever case.
    std::erase_if(names, [](const std::string& name) { return Strings::ContainsIgnoreCase(name, PcSuffix); });
    return names;
}

std::vector<std::string> PopupGroup_PC::GetPopupList() const {
    std::vector<std::string> names = AllTemplates();
    std::set<std::string> known;
    for (const std::string& name : names) known.insert(Strings::ToUpper(name));
    // Compared in upper case: with "Shop" and "Shop_PC" both there, "Shop" goes and "Shop_PC"
    // stays.
    std::erase_if(names, [&](const std::string& name) { return known.contains(Strings::ToUpper(name) + PcSuffix); });
    return names;
}

void PopupGroup::OnAwake() {
    LoadingIconFade().SetOnFinished({this, &PopupGroup::OnLoadingIconTweenFinished});
    _loadingIcon->GetNode()->SetActive(false);
    _unmade = GetPopupList();
    // From here on a search that finds nothing is final, and FindTooltip may remember the null.
    _listed = true;
    _loadingRing->Init();
}

void PopupGroup::OnStart() {
    // Hidden under its own key until the loading curtain has gone.
    SetVisible(false, LoadingKey);
    UIManager::OnLoadingCurtainHidden({this, [this] { SetVisible(true, LoadingKey); }});
}

TooltipBase* PopupGroup::FindTooltip(std::type_index type, Finder find) {
    // A remembered null is returned as well, so a class without a popup costs one search only.
    if (const auto known = _tooltipDict.find(type); known != _tooltipDict.end()) return known->second;
    TooltipBase* popup = find(*GetNode(), true);
    // Making one takes it off the list, and so does finding it broken.
    for (std::size_t index = 0; !popup && index < _unmade.size();) {
        // The size shows whether IsOf removed the entry. If it did, the next name has moved to
        // this index and the index must stay.
        const std::size_t unmade = _unmade.size();
        if (IsOf(_unmade[index], find)) {
            if (const Node* made = MakePopup(_unmade[index])) popup = find(*made, true);
        } else if (_unmade.size() == unmade) {
            ++index;
        }
    }
    // One asked for before the list is known may be made later.
    if (popup || _listed) _tooltipDict[type] = popup;
    return popup;
}

// The name is an element of _unmade itself, hence the copy for the erase, which would otherwise
// compare with a text that shifts under it.
bool PopupGroup::IsOf(const std::string& name, Finder find) {
    if (const Node* probe = _probes.Of(name)) return find(*probe, false) != nullptr;
    if (const Node* original = Templates::Original(name)) return find(*original, false) != nullptr;
    // A template that cannot be read is logged once, and asked of no more.
    std::erase(_unmade, std::string(name));
    return false;
}

Node* PopupGroup::FindPopup(std::string_view name) {
    if (Node* made = GetNode()->FindDescendant(name)) return made;
    const auto found = std::ranges::find(_unmade, name, &LinkedPrefabs::GetUIPrefabName);
    return found == _unmade.end() ? nullptr : MakePopup(*found);
}

// Taken by value, because callers pass an element of _unmade and the first step erases it.
Node* PopupGroup::MakePopup(std::string name) {
    // Off the list before it is built, so that a search started by the building cannot make it a
    // second time. A template that fails is not tried again either.
    std::erase(_unmade, name);
    Node* copy = nullptr;
    // As when the screens are made: nested templates are set up with the popup. A broken template is logged.
    const bool late = !std::exchange(UIManager::UIInitializing, true);
    Guarded([&] {
        const Node* original = Templates::Original(name);
        const auto* popup = original ? original->Get<TooltipBase>() : nullptr;
        if (!popup) return;
        // The original itself becomes the popup.
        const auto depth = popup->Depth;
        Node& panel = DepthPanel(depth);
        copy = LinkedPrefabs::AddChild(name, &panel);
        if (!copy) return;
        copy->SetLayerRecursively(panel.Layer);
        copy->Get<TooltipBase>()->InitializePanelDepth(PanelDepthOf(depth));
    });
    // Puts back the former value, of which `late` is the opposite.
    UIManager::UIInitializing = !late;
    if (!copy || !late) return copy;
    // What those made with the scene's screens went through before anything could show them; its start hides it.
    IUIInitializable::InitAll(*copy);
    Stage::Get().RunStartsBelow(*copy);
    if (UIManager::IsFitted()) RefreshAnchorsBelow(*copy);
    return copy;
}

// The name of the depth class is the key: the first popup of a class creates the panel, and later
// ones find it by that name.
Node& PopupGroup::DepthPanel(DepthEnum depth) {
    const std::string name(EnumName(depth));
    if (Node* known = GetNode()->Find(name)) return *known;

    Node* panel = Node::Create(name, GetNode());
    panel->Layer = depth == DepthEnum::OverUI ? LayerHelper::UIOverLayer() : LayerHelper::UILayer();
    panel->Add<UIPanel>()->SetDepth(PanelDepthOf(depth));
    return *panel;
}

void PopupGroup::HideSilently(TooltipBase& popup) {
    popup.MuteOpenCloseSound = true;
    // Hide returns at once for a popup that is not visible; otherwise it reads the mute flag on
    // its way, so the flag has to be set around the call.
    popup.Hide();
    popup.MuteOpenCloseSound = false;
}

TweenAlpha& PopupGroup::LoadingIconFade() const {
    return *Ref(_loadingIcon->GetNode()->Get<TweenAlpha>());
}

void PopupGroup::SetLoading(bool loading) {
    _isLoading = loading;
    if (loading) {
        _loadingIcon->GetNode()->SetActive(true);
        LoadingIconFade().Delay = 0;
        LoadingIconFade().PlayForward();
        // Asking again while the icon shows restarts this clock, and with it the shortest showing.
        _loadingIconActiveTime = Time::Now();
    } else if (_loadingIcon->GetNode()->IsActiveSelf()) {
        const auto shownFor = static_cast<float>(Time::Now() - _loadingIconActiveTime);
        // An icon shown for 0.2 seconds waits another 0.3 before it fades; one shown for 3 seconds
        // fades without delay.
        FadeLoadingIconOut(std::max(0.f, ShortestLoadingSeconds - shownFor));
    }
}

void PopupGroup::FadeLoadingIconOut(float delay) {
    TweenAlpha& fade = LoadingIconFade();
    fade.Delay = delay;
    fade.PlayReverse();
    fade.ResetToBeginning();
}

void PopupGroup::OnLoadingIconTweenFinished() {
    // A factor of 1 means that the fade in has ended, so the fade out is set to follow after the
    // longest showing. At the end of the fade out the node is switched off. _isLoading is not
    // touched by either.
    if (LoadingIconFade().GetFactor() >= 1)
        FadeLoadingIconOut(LongestLoadingSeconds);
    else
        _loadingIcon->GetNode()->SetActive(false);
}

} // namespace Tarvish
