/*
 * Builds the player's texts about a failed save. The two Describe functions put the folder and the
 * words of Reason into a longer message.
 */
#include "ui/screens/alarms/SaveFailure.h"

#include "core/text/L10N.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <cmath>

namespace Tarvish::SaveFailure {

std::string Title() {
    return L10N::T::_("섬을 저장하지 못했습니다.");
}

std::string SavedAgain() {
    return L10N::T::_("섬을 다시 저장했습니다.");
}

// Comparing with std::errc matches by meaning, so a system's own error codes count too where they
// map to these conditions.
std::string Reason(std::error_code error) {
    using enum std::errc;
    if (error == no_space_on_device || error == file_too_large) return L10N::T::_("디스크에 남은 자리가 없습니다.");
    if (error == no_such_file_or_directory || error == not_a_directory)
        return L10N::T::_("저장하던 폴더가 없어졌습니다.");
    if (error == permission_denied || error == operation_not_permitted || error == read_only_file_system)
        return L10N::T::_("이 폴더에 쓸 권한이 없습니다.");
    // Whatever matched nothing above ends here.
    return L10N::T::_("디스크가 쓰기를 거부했습니다.");
}

std::string Describe(const std::string& folder, std::error_code error, double retrySeconds) {
    // The seconds are rounded to a whole number: 29.6 reads as 30. The folder is escaped, as its
    // name could hold markup of its own.
    return L10N::T::_("<em>{0}</em>\n{1}\n{2}초마다 다시 저장합니다. 그 전에 게임을 끄면 그동안 한 일은 남지 않습니다.",
                      EscapeMarkup(folder), Reason(error), std::lround(retrySeconds));
}

std::string DescribeUnsavedCharacter(const std::string& folder, std::error_code error) {
    return L10N::T::_(
        "캐릭터를 저장하지 못해 만들 수 없었습니다.\n<em>{0}</em>\n{1}\n이 폴더에 쓸 수 있게 되면 다시 만들어 주세요.",
        EscapeMarkup(folder), Reason(error));
}

} // namespace Tarvish::SaveFailure
