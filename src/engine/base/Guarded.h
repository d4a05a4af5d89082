// The boundary around a callback: what it throws is logged, and the caller goes on.
#pragma once

namespace Tarvish {

/// Logs the exception being handled. Call it only inside a catch block.
void LogCurrentException();

/// Returns whether `action` ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

} // namespace Tarvish
