/*
 * Builds texts that count down to a server time and refreshes them on request. Get runs the stored
 * function on a copy of the base text; for a countdown, that function is a lambda calling one of
 * the update steps. A step starts from the expired text with period 0 and replaces both only while
 * time is left, so a finished countdown asks for no further refresh.
 */
#include "ui/toolkit/text/SyncString.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/session/Host.h"
#include "core/text/L10N.h"

#include <cmath>

namespace Tarvish {
namespace {

double Remaining(double endAt, std::string& text, float& period, std::string_view expired) {
    text = expired;
    period = 0;
    return endAt - Host::Current().ServerTime();
}

} // namespace

std::string SyncString::Get(float& period) const {
    period = 0;
    std::string text = _text;
    _func(text, period);
    return text;
}

SyncString SyncString::RemainTime(double endAt, std::string expired, std::string format, int scope,
                                  std::string granularity) {
    // Captures by value because the lambda runs long after this call, while the step receives mere
    // views of the strings.
    return UpdateDelegate(Forever(), [=](std::string& text, float& period) {
        UpdateRemainTimeMsg(endAt, format, text, period, expired, scope, granularity);
    });
}

SyncString SyncString::RemainTimeColon(double endAt, std::string expired) {
    return UpdateDelegate(
        Forever(), [=](std::string& text, float& period) { UpdateRemainTimeColonMsg(endAt, text, period, expired); });
}

double SyncString::UpdateRemainTimeMsg(double endAt, std::string& text, float& period, std::string_view expired) {
    return UpdateRemainTimeMsg(endAt, {}, text, period, expired);
}

double SyncString::UpdateRemainTimeMsg(double endAt, std::string_view format, std::string& text, float& period,
                                       std::string_view expired, int scope, std::string_view granularity) {
    const double remain = Remaining(endAt, text, period, expired);
    if (remain <= 0) return remain;
    text = format.empty() ? TimedeltaFormatter::Format(remain) : TimedeltaFormatter::Format(remain, scope, granularity);
    period = TimedeltaFormatter::NextPeriod(remain);
    if (!format.empty()) text = L10N::T::_(format, text);
    return remain;
}

double SyncString::UpdateRemainTimeColonMsg(double endAt, std::string& text, float& period, std::string_view expired) {
    const double remain = Remaining(endAt, text, period, expired);
    if (remain <= 0) return remain;
    text = TimedeltaFormatter::ColonFormat(remain);
    const auto fraction = static_cast<float>(remain - std::floor(remain));
    // With 12.3 seconds left the next refresh comes in 0.3, when 12 remain; from a whole number it
    // comes after 1, as 0 would end the updates.
    period = fraction > 0 ? fraction : 1;
    return remain;
}

} // namespace Tarvish
