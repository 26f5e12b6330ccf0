#include "ui/BusyWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "ui/BusyCursor.h"

namespace {

// Work done within this is waited for as any call is: no event of the
// window runs meanwhile, so a key typed ahead is not lost.
constexpr std::chrono::milliseconds kMoment{100};

bool underWay = false;

// The one thread the work runs on, made at the first work and kept: a
// read of a save takes some tens of microseconds, which starting a thread
// each time would add to.
class WorkThread {
public:
    static WorkThread& Get() {
        static WorkThread thread;
        return thread;
    }
    ~WorkThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Start(const std::function<void()>& work) {
        std::lock_guard lock(mutex_);
        work_ = &work;
        done_ = false;
        failure_ = nullptr;
        whenDone_ = nullptr;
        wake_.notify_all();
    }
    // Whether the work ended within wait.
    bool WaitFor(std::chrono::milliseconds wait) {
        std::unique_lock lock(mutex_);
        return ended_.wait_for(lock, wait, [this] { return done_; });
    }
    // Calls onDone, from the work's thread, when the work ends; at once when it has.
    void WhenDone(std::function<void()> onDone) {
        std::unique_lock lock(mutex_);
        if (done_) {
            lock.unlock();
            onDone();
            return;
        }
        whenDone_ = std::move(onDone);
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return done_; });
    }
    std::exception_ptr Failure() {
        std::lock_guard lock(mutex_);
        return failure_;
    }

private:
    WorkThread() : thread_([this] { Serve(); }) {}

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || work_; });
            if (stop_) return;
            const std::function<void()>* work = std::exchange(work_, nullptr);
            lock.unlock();
            std::exception_ptr failure;
            try {
                (*work)();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            failure_ = failure;
            done_ = true;
            ended_.notify_all();
            if (whenDone_) std::exchange(whenDone_, nullptr)();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, ended_;
    const std::function<void()>* work_ = nullptr;
    bool done_ = false, stop_ = false;
    std::exception_ptr failure_;
    std::function<void()> whenDone_;
    std::thread thread_;
};

// Keeps input from the window while longer work runs: keys, clicks, the
// wheel, drops, and closing it. Painting, timers and a screen reader's questions
// go on.
class InputHeldBack : public QObject {
public:
    InputHeldBack() { QApplication::instance()->installEventFilter(this); }
    ~InputHeldBack() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                return true;
            case QEvent::Close:
                if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()) {
                    event->ignore();
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
};

}  // namespace

bool BusyWorkUnderWay() { return underWay; }

void RunBusyWork(const std::function<void()>& work) {
    const BusyCursor busy;
    underWay = true;
    struct Over {
        ~Over() { underWay = false; }
    } over;
    WorkThread& thread = WorkThread::Get();
    thread.Start(work);
    if (!thread.WaitFor(kMoment)) {
        const InputHeldBack heldBack;
        QEventLoop loop;
        thread.WhenDone([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
        loop.exec();
        thread.Wait();
    }
    if (std::exception_ptr failure = thread.Failure()) std::rethrow_exception(failure);
}
