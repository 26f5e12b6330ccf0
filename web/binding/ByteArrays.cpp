#include "ByteArrays.h"

namespace web {

std::vector<uint8_t> BytesOf(const emscripten::val& array) {
    return emscripten::convertJSArrayToNumberVector<uint8_t>(array);
}

std::vector<uint8_t> Copied(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

emscripten::val ArrayOf(std::span<const uint8_t> bytes) {
    const emscripten::val view(emscripten::typed_memory_view(bytes.size(), bytes.data()));
    return emscripten::val::global("Uint8Array").new_(view);
}

emscripten::val TextOf(std::string_view text) {
    static const emscripten::val decoder = emscripten::val::global("TextDecoder").new_();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return decoder.call<emscripten::val>("decode", emscripten::val(emscripten::typed_memory_view(text.size(), bytes)));
}

}  // namespace web
