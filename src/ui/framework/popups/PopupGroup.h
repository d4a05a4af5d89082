// The screen that holds one copy of every template in content/Popup, and hands them out by class. Each is made the
// first time something asks for it, under the panel of its depth class. It also owns the busy icon and the loading
// ring.
//
//     UIManager::Popup()->Tooltip<TextInputPopup>()->Show({this, &Pen::Rename}, comment);
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/screens/TemplateProbes.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarvish {

class EstateOwnerWidget;
class LoadingIconControl;
class LoadingRingWidget;

class PopupGroup : public UIBase {
    COMPONENT(PopupGroup, UIBase)

public:
    /// The popup as it is, perhaps visible, made now if it is yet to be; null if there is none. For a base class, the
    /// first of its family.
    template <class T>
    T* FindTooltip() {
        return static_cast<T*>(FindTooltip(typeid(T), &Part<T>));
    }

    /// The popup if it has been made, to hide it should it show; null otherwise, and nothing is made.
    template <class T>
    T* FindMadeTooltip() const {
        return GetNode()->GetInChildren<T>(Inactive::Include);
    }

    /// The popup of that template's instance name (without "_PC"), made now if it is yet to be; null if there is none.
    Node* FindPopup(std::string_view name);

    /// The popup, hidden and ready for a new showing. Its last one ends without a sound.
    template <class T>
    T* Tooltip() {
        T* popup = FindTooltip<T>();
        if (popup) HideSilently(*popup);
        return popup;
    }

    /// Tooltip of the scene's holder, for code that also runs in scenes without one, where it gives null.
    template <class T>
    static T* Take() {
        PopupGroup* holder = UIManager::Popup();
        return holder ? holder->Tooltip<T>() : nullptr;
    }

    LoadingRingWidget* LoadingRing() const { return _loadingRing; }
    /// The owner's banner of the estate the player walks into; it hides itself when it wakes.
    Tarvish::EstateOwnerWidget* EstateOwnerWidget() const;

    bool IsLoading() const { return _isLoading; }
    /// The busy icon stays at least half a second, and goes by itself after five.
    void SetLoading(bool loading);

protected:
    /// The names of the templates that this interface uses.
    virtual std::vector<std::string> GetPopupList() const;
    static std::vector<std::string> AllTemplates();

private:
    /// The popup's component of the class in a made popup (`below`), or on a probe's root.
    using Finder = TooltipBase* (*)(const Node& node, bool below);

    template <class T>
    static TooltipBase* Part(const Node& node, bool below) {
        return below ? node.GetInChildren<T>(Inactive::Include) : node.Get<T>();
    }

    static void HideSilently(TooltipBase& popup);
    TooltipBase* FindTooltip(std::type_index type, Finder find);
    /// Whether the template's root has the class, asked of its probe or else of its original.
    bool IsOf(const std::string& name, Finder find);
    /// Null for a template without a popup on its root.
    Node* MakePopup(std::string name);

    void OnAwake() override;
    void OnStart() override;

    Node& DepthPanel(TooltipBase::DepthEnum depth);
    TweenAlpha& LoadingIconFade() const;
    void FadeLoadingIconOut(float delay);
    void OnLoadingIconTweenFinished();

    Link<LoadingIconControl> _loadingIcon;
    Link<LoadingRingWidget> _loadingRing;
    Link<Tarvish::EstateOwnerWidget> _estateOwnerWidget;

    std::map<std::type_index, Ref<TooltipBase>> _tooltipDict;
    /// The templates of this interface's popups that have not been made yet, in their order.
    std::vector<std::string> _unmade;
    TemplateProbes _probes;
    bool _listed = false;
    double _loadingIconActiveTime = 0;
    bool _isLoading = false;
};

/// On the PC interface, NAME_PC takes the place of NAME.
class PopupGroup_PC : public PopupGroup {
    COMPONENT(PopupGroup_PC, PopupGroup)

protected:
    std::vector<std::string> GetPopupList() const override;
};

} // namespace Tarvish
