/*
 * Copies bytes between JavaScript Uint8Arrays and C++ byte vectors and spans, so nothing on the
 * page points into module memory.
 */
#include "ByteArrays.h"

namespace web {

std::vector<uint8_t> BytesOf(const emscripten::val& array) {
    return emscripten::convertJSArrayToNumberVector<uint8_t>(array);
}

emscripten::val ArrayOf(std::span<const uint8_t> bytes) {
    // The view is only valid until the new Uint8Array below copies the bytes out of it.
    const emscripten::val view(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    return emscripten::val::global("Uint8Array").new_(view);
}

}  // namespace web
