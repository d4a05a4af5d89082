// What the title's message box says, and what its buttons do.
#pragma once

#include "engine/base/Callback.h"

#include <string>

namespace Tarvish {

struct TitleMessage {
    std::string Title;
    std::string Text;
    /// A button without an action closes the box; an action has to do that itself.
    Callback<> OnOk;
    /// Without it there is no such button.
    Callback<> OnCancel;
    /// Empty for "OK" and "Cancel".
    std::string OkCaption;
    std::string CancelCaption;
};

} // namespace Tarvish
