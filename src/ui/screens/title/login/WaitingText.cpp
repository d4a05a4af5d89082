/*
 * Builds the queue message from the position in line and, when an estimate is given, a second line
 * with the expected wait.
 */
#include "ui/screens/title/login/WaitingText.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"

namespace Tarvish {

std::string MakeWaitingText(int position, std::optional<double> waitSeconds) {
    constexpr double LongestEstimate = 3600;
    const std::string count = L10N::T::_("현재 {0}명이 접속 대기 중입니다.", position);
    if (!waitSeconds) return count;
    // Exactly 3600 seconds is still given as it is; 3601 gives the capped text.
    const std::string wait = *waitSeconds > LongestEstimate
                                 ? L10N::T::_("{0} 이상", TimedeltaFormatter::Format(LongestEstimate))
                                 : TimedeltaFormatter::Format(*waitSeconds);
    return count + L10N::T::_("\n예상 대기 시간은 {0} 입니다.", wait);
}

} // namespace Tarvish
