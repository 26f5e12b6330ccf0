#pragma once
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Bytes between the page's Uint8Array and the model's spans, copied both
// ways: the page keeps no view into the module's memory, which moves when
// it grows.
namespace web {

std::vector<uint8_t> BytesOf(const emscripten::val& array);
std::vector<uint8_t> Copied(std::span<const uint8_t> bytes);
emscripten::val ArrayOf(std::span<const uint8_t> bytes);
// UTF-8 text as a JavaScript string, decoded by the engine's TextDecoder:
// embind's own conversion of a std::string walks it byte by byte in
// JavaScript, which for a whole export was most of its time.
emscripten::val TextOf(std::string_view text);

}  // namespace web
