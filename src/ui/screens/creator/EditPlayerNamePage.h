// The creator's last page, on which the character is named.
#pragma once

#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include <string_view>

namespace Tarvish {

class UIInput;
class UILabel;

/// It tidies a name as it is typed (`PlayerNames::Tidy`). The field limits its length, and the server has the last word
/// on the rest.
class EditPlayerNamePage : public IEditPlayerDisplayPage {
    COMPONENT(EditPlayerNamePage, IEditPlayerDisplayPage)

public:
    /// As it was last confirmed.
    const std::string& Name() const { return _name; }

private:
    void OnInitialize() override;
    void OnShow() override;
    void OnConfirm() override;

    void NameChanged();
    void OnClickExplainDetail();

    Link<UIInput> _textInput;
    Link<UILabel> _nameRoleHelpLabel;

    std::string _name;
};

} // namespace Tarvish
