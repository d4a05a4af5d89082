// Phones whose players answer the game's every question alike: one allows whatever it asks, such as keeping pictures
// or using the microphone, and the other allows nothing.
#pragma once

#include "engine/app/Handset.h"

namespace Tarvish::Testing {

class AllowingHandset : public Handset {
public:
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view, Callback<void(bool)> done) override { done(true); }
};

class RefusingHandset : public Handset {
public:
    bool HasPermission(std::string_view) const override { return false; }
    void RequestPermission(std::string_view, Callback<void(bool)> done) override { done(false); }
};

} // namespace Tarvish::Testing
