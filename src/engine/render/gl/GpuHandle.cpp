/*
 * Makes, counts and deletes GL objects for handles that remember the context they were made in.
 * Contexts are numbered from 1 as they open, with 0 for none, so comparing two integers tells a
 * name left over from a closed context from a live one.
 */
#include "engine/render/gl/GpuHandle.h"

#include <epoxy/gl.h>

#include <array>
#include <numeric>
#include <utility>

namespace Tarvish {
namespace {

int contextsOpened = 0;
int currentContext = 0;
std::array<int, static_cast<size_t>(GpuHandle::Kind::Program) + 1> liveCounts{};

} // namespace

// Takes nothing from the other handle: it only lets go of its own object, which Ensure can make
// anew.
GpuHandle& GpuHandle::operator=(const GpuHandle& other) {
    if (this != &other) Release();
    return *this;
}

// True means the object is new and still has to be filled. A handle made in context 1 and asked
// again in context 2 gets a fresh name.
bool GpuHandle::Ensure() {
    if (_name != 0 && _context == currentContext) return false;
    _context = currentContext;
    ++liveCounts[static_cast<size_t>(_kind)];
    switch (_kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
    return true;
}

void GpuHandle::Release() {
    if (_name != 0 && _context == currentContext) {
        --liveCounts[static_cast<size_t>(_kind)];
        switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
        }
    }
    _name = 0;
}

void GpuHandle::Swap(GpuHandle& other) {
    // The kinds are not exchanged, so both handles must be of one kind.
    std::swap(_name, other._name);
    std::swap(_context, other._context);
}

int GpuHandle::LiveCount() {
    return std::accumulate(liveCounts.begin(), liveCounts.end(), 0);
}

int GpuHandle::LiveCount(Kind kind) {
    return liveCounts[static_cast<size_t>(kind)];
}

int GpuHandle::Context() {
    return currentContext;
}

bool GpuHandle::HasContext() {
    return currentContext != 0;
}

void GpuHandle::ContextOpened() {
    currentContext = ++contextsOpened;
}

void GpuHandle::ContextClosed() {
    currentContext = 0;
    // The objects went with the context. Release later only forgets their names, so no count falls
    // below 0.
    liveCounts.fill(0);
}

} // namespace Tarvish
