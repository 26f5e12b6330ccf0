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
