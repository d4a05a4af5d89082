/*
 * Holds the one handset that the game asks: the installed one, or else a plain desktop instance.
 */
#include "engine/app/Handset.h"

namespace Tarvish {
namespace {

std::unique_ptr<Handset> installed;

} // namespace

Handset& Handset::Current() {
    static Handset desktop;
    return installed ? *installed : desktop;
}

void Handset::Install(std::unique_ptr<Handset> handset) {
    installed = std::move(handset);
}

} // namespace Tarvish
