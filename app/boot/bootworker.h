#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class QEventLoop;

// Runs one boot library call at a time on a thread of its own, so that the dialog stays responsive while the
// library waits on the serial line. Each progress call of the library is handed to the GUI thread and the
// library waits there until the GUI has answered it; the text it passes stays valid that long, and
// questions and the cancel answer reach the library in step:
//
//   GUI    Run(call) ----------------------------------------------- event loop runs --- Run returns
//   worker      call() ... Callback() .. waits .. Callback() .. waits ... call returns -^
//   GUI                        '-> handler answers   '-> handler answers
class BootWorker : public QObject {
public:
    // Called on the GUI thread for every progress call; may write *answer as the library's callback would.
    using Handler = std::function<void(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1,
                                       uint32_t value2)>;

    explicit BootWorker(Handler handler, QObject* parent = nullptr);
    // A call still running is answered "cancel" at its next progress call and waited for.
    ~BootWorker() override;
    BootWorker(const BootWorker&) = delete;
    BootWorker& operator=(const BootWorker&) = delete;

    // Runs call on the worker thread while the GUI's events go on and returns its result; 255 when a call is
    // running already or the call throws.
    uint8_t Run(const std::function<uint8_t()>& call);
    bool Busy() const { return busy_; }

    // The progress callback to hand to the library; it serves the worker whose call is running.
    static void Callback(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1,
                         uint32_t value2);

private:
    struct Request {
        const char* text;
        uint8_t state;
        int32_t kind;
        uint8_t answer;
        uint32_t value1, value2;
        bool done = false;
    };

    void Forward(Request& request);
    void Serve();

    Handler handler_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Request* pending_ = nullptr;
    bool finished_ = false;
    bool abandoned_ = false;
    bool busy_ = false;
    QEventLoop* loop_ = nullptr;
    std::thread thread_;

    static std::atomic<BootWorker*> active_;
};
