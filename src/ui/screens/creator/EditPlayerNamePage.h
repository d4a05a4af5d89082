// The creator's last page, on which the character is named.
#pragma once

#include "ui/screens/creator/IEditPlayerDisplayPage.h"

#include <string_view>

namespace Tarvish {

class UIInput;
class UILabel;

/// It tidies a name as it is typed. The field limits its length, and the server has the last word on the rest.
class EditPlayerNamePage : public IEditPlayerDisplayPage {
    COMPONENT(EditPlayerNamePage, IEditPlayerDisplayPage)

public:
    /// As it was last confirmed.
    const std::string& Name() const { return _name; }

    /// Without the signs of markup and with single blanks; at most 10 characters if any is not of an alphabet.
    static std::string TidyName(std::string name);
    /// Whether it has a letter without case, as those of Korean, Chinese and Japanese are.
    static bool IsNotAlphabet(std::string_view text);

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
