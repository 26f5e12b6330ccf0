#pragma once
#include <cstdint>
#include <vector>

// The page's undo and redo: each change the save's bytes before and after
// it, as Quorvane PC keeps its steps, so that undo and redo give back
// exactly those bytes.
namespace web {

class ByteSteps {
public:
    struct Step {
        std::vector<uint8_t> before, after;
    };

    // A change made: the steps undone before it are gone.
    void Push(std::vector<uint8_t> before, std::vector<uint8_t> after);
    void Clear();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The bytes to put back; only when CanUndo (CanRedo).
    const std::vector<uint8_t>& Undo();
    const std::vector<uint8_t>& Redo();

private:
    std::vector<Step> steps_;
    size_t done_ = 0;
};

}  // namespace web
