// The page of the structure information screen on which the owner picks how many items one audience may take out
// of a storage each period: unlimited, none, or 1, 10 or 30.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <array>
#include <string>

namespace Tarvish {

class SelectableButton;
class UILabel;
class UIWidget;

class ArtifactInventoryAccessWidget : public Component {
    COMPONENT(ArtifactInventoryAccessWidget, Component)

public:
    /// In stepping order; -1 is unlimited.
    static constexpr std::array<int, 5> Values{-1, 0, 1, 10, 30};

    /// The player asked to go back.
    Event<> Closed;

    void Init();
    void Set(std::string text, int value, Callback<void(int)> onChanged);
    void SetValue(int value);
    /// Hands the chosen value to the callback once, then forgets the edit.
    void InvokeChanged();
    void OnPrev();
    void OnNext();

    int Value() const { return _value; }
    UIWidget& Widget() const { return *_widget; }
    static int Previous(int value);
    static int Next(int value);
    /// The sentence that explains a limit for an audience.
    static std::string HelpText(const std::string& audience, int value);

private:
    void OnAwake() override;
    void OnBack();

    Link<UIWidget> _widget;
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    Link<SelectableButton> _prevButton;
    Link<SelectableButton> _nextButton;
    Link<UILabel> _valueLabel;
    Link<UILabel> _helpLabel;
    RectLayout _layout;

    std::string _text;
    int _value = -1;
    Callback<void(int)> _onChanged;
    bool _isInit = false;
};

} // namespace Tarvish
