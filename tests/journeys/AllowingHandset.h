// A phone whose player allows the game whatever it asks, such as keeping pictures or using the microphone.
#pragma once

#include "engine/app/Handset.h"

namespace Tarvish::Testing {

class AllowingHandset : public Handset {
public:
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view, Callback<void(bool)> done) override { done(true); }
};

} // namespace Tarvish::Testing
