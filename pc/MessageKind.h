#pragma once

namespace pc {

// What a message on the window's message bar is, which sets its look.
enum class Tone {
    Error,    // a refusal, a failure: nothing was done
    Warning,  // done, or opened, but something needs the user's eye
    Hint,     // what to do next (a member cut, waiting for its paste)
    Done,     // an action that succeeded: written, moved, exported
};

// How long a message stays: until what it spoke of is gone.
enum class Lasts {
    UntilChange,    // the save as it was when said: any change of its bytes ends it
    WhileCut,       // a member cut: its paste, or the cut ending, ends it
    UntilReplaced,  // what the save holds on disk (a torn write): the next message ends it
};

}  // namespace pc
