/*
 * Installs the held ops only around act, while a 10 ms timer waits for a held call, runs
 * whileWaiting and then releases.
 */
#include "support/WithTheDiskHeld.h"

#include <QObject>
#include <QTimer>

#include "support/HeldFileOps.h"
#include "support/ScopedFileOps.h"

bool WithTheDiskHeld(const std::function<void()>& act, const std::function<void()>& whileWaiting) {
    HeldFileOps slow;
    slow.Hold();
    bool waited = false;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (!slow.Waiting()) return;
        check.stop();
        waited = true;
        whileWaiting();
        slow.Release();
    });
    check.start(10);
    ScopedFileOps use(slow);
    act();
    // Releases again for a run where no call ever waited, so no hold is left behind.
    slow.Release();
    return waited;
}
