// The screen that holds one copy of every template in content/Popup, and hands them out by class. It also owns the
// busy icon and the loading ring.
//
//     UIManager::Popup()->Tooltip<TextInputPopup>()->Show({this, &Pen::Rename}, comment);
#pragma once

#include "ui/framework/popups/TooltipBase.h"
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
    /// The popup as it is, perhaps visible; null if there is none. For a base class, the first of its family.
    template <class T>
    T* FindTooltip() {
        const auto [entry, isNew] = _tooltipDict.try_emplace(typeid(T));
        if (isNew) entry->second = GetNode()->GetInChildren<T>(Inactive::Include);
        return static_cast<T*>(entry->second.Get());
    }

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
    static void HideSilently(TooltipBase& popup);

    void OnAwake() override;
    void OnStart() override;

    void AddPopup(const std::string& name);
    Node& DepthPanel(TooltipBase::DepthEnum depth);
    TweenAlpha& LoadingIconFade() const;
    void FadeLoadingIconOut(float delay);
    void OnLoadingIconTweenFinished();

    Link<LoadingIconControl> _loadingIcon;
    Link<LoadingRingWidget> _loadingRing;
    Link<Tarvish::EstateOwnerWidget> _estateOwnerWidget;

    std::map<std::type_index, Ref<TooltipBase>> _tooltipDict;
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
