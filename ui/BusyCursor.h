#pragma once

// Shows the busy cursor over the window for as long as it exists: while a
// file is read or written, which a slow disk can make the user wait for.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// What work answers, with the busy cursor shown while it runs.
template <class Work>
auto WhileBusy(Work&& work) {
    BusyCursor busy;
    return work();
}
