// Shows one of several options between two arrows, which step through them in a circle.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class Selectable;
class UILabel;
enum class SettingType : int;
struct SettingItem;

/// By itself it shows its options as they are. In a settings row it only reports a step, and shows the row's value.
class ToggleWidget : public Component {
    COMPONENT(ToggleWidget, Component)

public:
    /// Raised only in a row.
    Event<const std::string&> ValueChanged;
    /// Raised only by itself, once it shows the option stepped to.
    Event<const std::string&> Stepped;
    Link<UILabel> Text;
    Link<Selectable> Left;
    Link<Selectable> Right;
    std::shared_ptr<SettingItem> Parent;

    /// No options at all are ignored.
    void SetOptions(std::vector<std::string> options);
    /// 0 when the value is none of the options.
    int Index() const;
    void MoveIndex(int offset);
    /// Shows the displayed text of the row's value.
    void OnLocalize(SettingType type);

private:
    void OnAwake() override;

    std::vector<std::string> _options;
};

} // namespace Tarvish
