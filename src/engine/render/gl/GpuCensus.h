// What the current context holds, kind by kind, for telling a leak from a cache that fills.
#pragma once

#include "engine/render/gl/GpuHandle.h"

namespace Tarvish::GpuCensus {

/// How many objects of the kind the current context holds.
int Live(GpuHandle::Kind kind);

} // namespace Tarvish::GpuCensus
