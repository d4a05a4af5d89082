// A displayed text that can refresh itself: a plain string, or a function that also says when to ask again.
#pragma once

#include "engine/base/Callback.h"

#include <string>
#include <string_view>

namespace Tarvish {

class SyncString {
public:
    /// Sets the current text and the seconds until it must be asked for again; 0 means that the text is final.
    using UpdateDelegate = Callback<void(std::string& text, float& period)>;

    SyncString() = default;
    SyncString(std::string text) : _text(std::move(text)) {}
    SyncString(const char* text) : _text(text) {}
    SyncString(UpdateDelegate update) : _func(std::move(update)) {}

    bool HasText() const { return _func || !_text.empty(); }
    std::string Get(float& period) const;

    /// The time left until the server time `endAt`, in words; with a format (a source text), as its {0}.
    static SyncString RemainTime(double endAt, std::string expired = {}, std::string format = {}, int scope = 2,
                                 std::string granularity = "sec");
    /// The time left as a clock.
    static SyncString RemainTimeColon(double endAt, std::string expired = {});

    /// The steps of those countdowns, for update functions that add something. Each returns the seconds left.
    static double UpdateRemainTimeMsg(double endAt, std::string& text, float& period, std::string_view expired = {});
    static double UpdateRemainTimeMsg(double endAt, std::string_view format, std::string& text, float& period,
                                      std::string_view expired = {}, int scope = 2,
                                      std::string_view granularity = "sec");
    static double UpdateRemainTimeColonMsg(double endAt, std::string& text, float& period,
                                           std::string_view expired = {});

private:
    UpdateDelegate _func;
    std::string _text;
};

} // namespace Tarvish
