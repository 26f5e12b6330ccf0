#pragma once
#include <emscripten/val.h>

#include <cstdint>
#include <span>
#include <vector>

// Bytes between the page's Uint8Array and the model's spans, copied both
// ways: the page keeps no view into the module's memory, which moves when
// it grows.
namespace web {

std::vector<uint8_t> BytesOf(const emscripten::val& array);
emscripten::val ArrayOf(std::span<const uint8_t> bytes);

}  // namespace web
