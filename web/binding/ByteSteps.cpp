/*
 * Keeps the undo history as before and after byte pairs, where done_ counts the steps applied.
 * Undo steps done_ back and Redo steps it forward; Push drops anything beyond it.
 */
#include "ByteSteps.h"

namespace web {

void ByteSteps::Push(std::vector<uint8_t> before, std::vector<uint8_t> after) {
    // With 3 steps and 1 undone, done_ is 2; the resize drops the third step before the new one
    // goes in.
    steps_.resize(done_);
    steps_.push_back({std::move(before), std::move(after)});
    done_ = steps_.size();
}

void ByteSteps::Clear() {
    steps_.clear();
    done_ = 0;
}

// done_ drops first, so the last applied step is the one read.
const std::vector<uint8_t>& ByteSteps::Undo() { return steps_[--done_].before; }

const std::vector<uint8_t>& ByteSteps::Redo() { return steps_[done_++].after; }

}  // namespace web
