// The bar at the top of a screen: its title, a back button and a close button.
#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class UIBase;
class UILabel;
class UISprite;

class UITitleWidget : public UIWidget {
    COMPONENT(UITitleWidget, UIWidget)

public:
    /// While nobody listens, the close button closes all screens and the back button its own.
    Event<> OnClose;
    Event<> OnBack;
    Event<bool> CloseButtonVisibilityChanged;
    Event<bool> BackButtonVisibilityChanged;

    Link<UISprite> Background;
    Link<UILabel> TitleLabel;

    /// Upright, the room at the right end of every bar, beside the close button, that something standing over the
    /// bars takes (the developer bar): the title leaves it.
    static inline int OverlaidRoom = 0;

    /// The screen that holds the bar.
    UIBase* Parent() const;
    void SetTitle(const std::string& title);
    void SetTitleLabelPivot(Pivot pivot);
    /// Keeps a node of the screen's right after the title's text.
    void SetTitleNext(Node* container, Vector2 offset = {});
    void RefreshTitleNextContainer();

    void ShowCloseButton(bool show);
    void ShowBackButton(bool show);
    bool IsCloseButtonVisible() const;
    bool IsBackButtonVisible() const;
    /// The stretch of the bar, measured in the space of `relativeTo`, from the end of the title's text to the first
    /// thing right of it that shows there: a button, or what the screen keeps in its bar. What stands over the bar
    /// there hides nothing of it.
    Bounds RoomBesideTitle(const Node* relativeTo) const;

    virtual void UpdateLayout();

protected:
    void OnEnable() override;
    void OnStart() override;

    /// Gives the title what the buttons leave, less that much on its right.
    void ArrangeTitle(int reserved);
    /// What the close button takes up at the right end.
    int CloseButtonRoom() const;

private:
    void OnCloseClicked();
    void OnBackClicked();

    Ref<UIWidget> _closeButton;
    Ref<UIWidget> _backButton;
    /// From the bar's ends to the title, where there is no button.
    int _padding = 24;
    Ref<Node> _titleNextContainer;
    Vector2 _titleNextOffset;
};

} // namespace Tarvish
