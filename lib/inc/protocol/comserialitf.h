#pragma once

// The byte channel under a protocol: the attached protocol, the read thread that hands received
// blocks to it, and the channel operations a concrete line implements.

#include "mscthread.h"
#include "protocol/ptkcallbacks.h"

#include <atomic>
#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

class PtkBase;

// Set by the last protocol stack built; reports failures of the serial read threads.
extern std::atomic<PtkErrorCallback> SerialReadErrorHook;

class ComSerialItf : public MscBase {
public:
    class EX_ProtocolIsSet : public EX_Base {
    public:
        explicit EX_ProtocolIsSet(const ComSerialItf* itf) : EX_Base("ComSerialItf::EX_ProtocolIsSet"), itf_(itf)
        {
            GetStream() << "The serial interface is already connected to a protocol.\n"
                        << "A serial interface cannot be disconnected from "
                        << "a protocol.";
        }
        const ComSerialItf* GetInterface() const { return itf_; }

    private:
        const ComSerialItf* itf_;
    };
    class EX_ReadError : public EX_Base {
    public:
        explicit EX_ReadError(const std::string& text) : EX_Base("ComSerialItf::EX_ReadError") { GetStream() << text; }
    };
    class EX_ItfInitFailed : public EX_Base {
    public:
        EX_ItfInitFailed() : EX_Base("ComSerialItf::EX_ItfInitFailed") {}
    };

    // Waits for its protocol, then reads while the interface is active; it sleeps until bytes arrive.
    class ReadThread : public MscThread {
    public:
        explicit ReadThread(ComSerialItf* itf) : MscThread("reading serial-itf"), itf_(itf) {}
        ~ReadThread() noexcept(false) override { Stop(); }

    protected:
        void Run() override;

    private:
        void Pass(PtkBase* protocol, uint8_t* buffer);
        ComSerialItf* itf_;
    };

    ComSerialItf(uint32_t readBufferSize, bool autoStart, uint16_t pollInterval);
    ComSerialItf(const ComSerialItf&) = delete;
    ComSerialItf& operator=(const ComSerialItf&) = delete;
    ~ComSerialItf() noexcept(false) override;

    virtual std::string GetDescription() const { return {}; }
    virtual uint16_t Read(uint8_t* buffer, uint16_t maximum);
    // Queues the bytes and returns without waiting for them to leave.
    virtual void Write(const uint8_t* bytes, uint32_t count);
    virtual uint8_t ReadChar() { return 0; }
    virtual void WriteChar(uint8_t) {}
    virtual void SetMode(int32_t) {}
    virtual void SetOption(int32_t) {}
    virtual void SetCharacterDelay(uint32_t) {}
    virtual void EnableAutoStart() { autoStart_ = 1; }
    virtual void DisableAutoStart() { autoStart_ = 0; }
    virtual bool IsDataAvailable() { return false; }
    virtual bool IsPortOpen() { return false; }
    virtual void ReadSettings(std::istream&) {}
    virtual void WriteSettings(std::ostream&) {}

    // Starts reading; called once per interface.
    void Activate();
    // Stops reading for good (the read thread does not start again).
    void Deactivate();
    // One protocol for the interface's whole life; a second call throws EX_ProtocolIsSet.
    void AttachProtocol(PtkBase* protocol);

    // True when the line wakes the read thread for every input (WakeReader) and for its loss: the thread
    // then sleeps until woken, else it looks every poll interval.
    virtual bool WakesReader() const { return false; }
    // For the line below: bytes have arrived.
    void WakeReader();
    // For the line below: the port went away. The read thread reports it once to SerialReadErrorHook and
    // ends the protocol's waits, after the bytes that came before.
    void ReportPortLost(const std::string& reason);
    // The reason of a loss not yet reported, or nothing; clears it.
    bool TakePortLost(std::string& reason);

    PtkBase* GetProtocol() const { return protocol_.load(); }
    bool IsActive() const { return active_.load(); }
    uint32_t GetReadBufferSize() const { return readBufferSize_; }
    uint16_t GetPollInterval() const { return pollInterval_; }
    const ReadThread* GetReadThread() const { return readThread_.get(); }

protected:
    MscLockable& GetLockHandle() { return *lockHandle_; }

private:
    std::atomic<PtkBase*> protocol_{nullptr};
    bool protocolSet_ = false;
    uint32_t readBufferSize_;
    std::unique_ptr<ReadThread> readThread_;
    std::atomic<uint8_t> active_{0};
    std::unique_ptr<MscLockable> lockHandle_;
    std::mutex lostMutex_;
    bool lost_ = false;
    std::string lostReason_;
    uint16_t pollInterval_;
    uint8_t autoStart_;
};
