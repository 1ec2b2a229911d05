/*
 * Runs a blocking boot library call on its own thread while the calling thread spins a local event
 * loop, and brings the library's progress callbacks back to the worker object's thread. The static
 * Callback finds the running worker through active_. Forward parks the request in pending_ and
 * blocks the library thread until Serve has run the handler and set done; Serve is queued to the
 * worker object's thread. Only one worker runs at a time: a second or nested Run returns 255 at
 * once. The destructor answers 1 to any pending request, makes later requests answer 1 at once,
 * and joins the thread.
 */
#include "bootworker.h"

#include <QEventLoop>

std::atomic<BootWorker*> BootWorker::active_{nullptr};

BootWorker::BootWorker(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

BootWorker::~BootWorker()
{
    // The thread is joinable only while a Run has not yet joined it.
    if (!thread_.joinable())
        return;
    std::unique_lock lock(mutex_);
    abandoned_ = true;
    // Each request that arrives before the call ends is answered 1 here, since no event loop will
    // serve it any more.
    while (!finished_) {
        if (pending_) {
            pending_->answer = 1;
            pending_->done = true;
            pending_ = nullptr;
            changed_.notify_all();
        }
        changed_.wait(lock, [this] { return finished_ || pending_; });
    }
    lock.unlock();
    thread_.join();
    active_ = nullptr;
}

uint8_t BootWorker::Run(const std::function<uint8_t()>& call)
{
    // busy_ stops a Run from inside this worker's own loop, and active_ stops one on another
    // worker.
    if (busy_ || active_)
        return 255;
    busy_ = true;
    finished_ = false;
    abandoned_ = false;
    active_ = this;
    uint8_t result = 255;
    QEventLoop loop;
    loop_ = &loop;
    // result is written under the mutex before the quit is queued, so it is set by the time exec
    // returns.
    thread_ = std::thread([this, call, &result] {
        uint8_t r = 255;
        try {
            r = call();
        } catch (...) {}
        {
            std::lock_guard lock(mutex_);
            result = r;
            finished_ = true;
        }
        changed_.notify_all();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (loop_)
                    loop_->quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    thread_.join();
    loop_ = nullptr;
    active_ = nullptr;
    busy_ = false;
    return result;
}

void BootWorker::Callback(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1,
                          uint32_t value2)
{
    BootWorker* worker = active_.load();
    // Without a worker or an answer pointer, the library's answer is left as it is.
    if (!worker || !answer)
        return;
    Request request{text ? text : "", state, kind, *answer, value1, value2};
    worker->Forward(request);
    *answer = request.answer;
}

void BootWorker::Forward(Request& request)
{
    std::unique_lock lock(mutex_);
    // Once the worker is abandoned, every callback is answered 1 without waiting.
    if (abandoned_) {
        request.answer = 1;
        return;
    }
    pending_ = &request;
    QMetaObject::invokeMethod(
        this, [this] { Serve(); }, Qt::QueuedConnection);
    changed_.notify_all();
    changed_.wait(lock, [&] { return request.done; });
}

void BootWorker::Serve()
{
    Request* request = nullptr;
    {
        std::lock_guard lock(mutex_);
        request = pending_;
        pending_ = nullptr;
    }
    // The destructor may already have taken and answered the request.
    if (!request)
        return;
    uint8_t answer = request->answer;
    try {
        handler_(request->text, request->state, request->kind, &answer, request->value1, request->value2);
    } catch (...) {
        answer = 1; // a display that fails stops the run rather than let it go on unseen
    }
    {
        std::lock_guard lock(mutex_);
        request->answer = answer;
        request->done = true;
    }
    changed_.notify_all();
}
