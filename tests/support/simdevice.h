#pragma once

// A simulated device on a pseudo-terminal. The program opens the terminal side as its COM port
// (DCT_COM<n> points at it); the device reads frames from its own side with a given framing, and
// answers from a script or a handler. Written from the line protocol alone, not from the program's
// sender code.
//
// Frame: prefix, address text, payload, block check character (BCC), suffix. The BCC is the XOR of
// address and payload, masked to 7 bits and moved into the printable range of its mode.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// The framing the simulated device speaks.
struct SimFraming {
    std::string prefix = "\x02";
    std::string suffix = "\r\n";
    int bccMode = 0;     // 0 none, 1, 2, 3
    std::string address; // as it stands in the frame: "07", one raw byte, "S3", or none
};

class SimDevice {
public:
    using Framing = SimFraming;

    // How the device answers a frame it accepted.
    enum class Mode {
        Answer,      // the handler's answers, as proper frames
        Silent,      // nothing
        Garbage,     // bytes without any frame structure
        BadChecksum, // the answers with a wrong BCC
        CloseLine,   // the line goes away (the device side is closed) before answering
    };

    // Payload in, answer payloads out.
    using Handler = std::function<std::vector<std::string>(const std::string& payload)>;

    explicit SimDevice(const Framing& framing = Framing());
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    // The terminal side the program opens.
    const std::string& PortPath() const { return slavePath_; }
    // Points COM n at this device until the device goes.
    void BindCom(unsigned port);

    void SetHandler(Handler handler);
    // Fixed answers: a payload found in the script is answered with its list, others not at all.
    void SetScript(const std::map<std::string, std::vector<std::string>>& script);
    void SetMode(Mode mode) { mode_ = mode; }

    // Payloads of the accepted frames, oldest first.
    std::vector<std::string> Received() const;
    // Frames refused for their BCC or address (body as received).
    std::vector<std::string> Refused() const;
    // Every byte that arrived, framed or not.
    std::string RawReceived() const;
    bool WaitReceived(size_t count, std::chrono::milliseconds timeout) const;
    bool WaitRaw(size_t bytes, std::chrono::milliseconds timeout) const;

    // Sends without being asked.
    void SendFrame(const std::string& payload);
    void SendRaw(const std::string& bytes);
    // The line goes away now.
    void CloseLine();
    bool IsLineClosed() const { return master_.load() < 0; }

    // The BCC of a text under a mode, from the line protocol.
    static char Checksum(const std::string& text, int mode);
    std::string Frame(const std::string& payload, bool badChecksum = false) const;

private:
    void Loop();
    void Feed(char c);
    void Accept(std::string body);
    void Write(const std::string& bytes);

    Framing framing_;
    std::atomic<int> master_{-1};
    std::string slavePath_;
    std::vector<std::string> boundVars_;
    std::atomic<Mode> mode_{Mode::Answer};
    Handler handler_;

    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    std::vector<std::string> refused_;
    std::string raw_;

    // Receiver state: bytes of the prefix seen, body, bytes of the suffix seen.
    size_t prefixSeen_ = 0;
    size_t suffixSeen_ = 0;
    std::string body_;

    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
