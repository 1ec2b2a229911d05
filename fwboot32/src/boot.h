#pragma once

#include "bootdataset.h"

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace fwboot {

// A boot object: probes the device, downloads the images through the boot protocol and reads them back.
//
// A run is a sequence of states:
//
//   EvaluateDeviceState --"DXR" answer---> 1 application --script 0------------------------------+
//        |            \---"U"/"S" answer-> 2 boot loader --script 1------------------------------+--> done
//        |             \--boot-rate probe answers "U"/"S" -> 2                                    |
//        +--silent, primary boot--> 3 empty --kernel, erase, config, write loaders, script 2------+
//        +--silent, user boot-----> 0 --> no usable state (code 52)
//
// Every boot command is a script step: purge, send, notify 6, receive; "US0" acknowledges, anything else
// sends the command once more, and a second failure ends the script (code 50).
class BOOT {
public:
    virtual ~BOOT() = default;
    virtual void EvaluateDeviceState() = 0;
    // 1 download, 0 verify; other modes do nothing. The mode byte is restored at the end, also on errors.
    virtual void Run(uint8_t mode);
    // Copies the data set (it must be of the procedure's own kind) and loads the images its mode asks for.
    virtual void Attach(const BOOT_DATA_SET& set) = 0;

    // Calls the callback; any answer but 0 cancels (code 51). Nothing happens without a callback.
    void Notify(uint8_t state, uint32_t value1 = 0, uint32_t value2 = 0, const std::string& text = {});
    // Throws the procedure's error kind.
    [[noreturn]] virtual void Fail(uint8_t code) const = 0;
    // Names the image file and the line that is no usable record (state 8), then fails with code.
    [[noreturn]] void FailAtLine(uint8_t code, const std::string& path, uint32_t line);

protected:
    // Character waits of the boot protocol, per read.
    static constexpr uint32_t kProbeReads = 99;

    virtual BOOT_DATA_SET& Set() = 0;
    const BOOT_DATA_SET& Set() const { return const_cast<BOOT*>(this)->Set(); }

    // What differs between the procedures in the script engine.
    virtual uint32_t BlockSize() const = 0;
    virtual uint32_t FrameReads() const = 0;
    virtual std::string EraseCommand() const = 0;
    virtual bool HasScript(int script) const = 0;
    // Where the image byte of a device address lies: address minus this base.
    virtual uint32_t ImageBase() const = 0;
    // The download for the device state that the evaluation found.
    virtual void Download() = 0;
    // The bytes state 71 hands on, the control block's.
    virtual std::string ControlBlockText() const = 0;

    // Takes a copy of a data set of the procedure's own kind; true when its mode asks for images.
    template <class DataSet>
    static bool TakeDataSet(DataSet& own, const BOOT_DATA_SET& given)
    {
        const auto* same = dynamic_cast<const DataSet*>(&given);
        if (!same)
            throw std::bad_cast();
        own = *same;
        return own.mode == 0 || own.mode == 1;
    }
    // Loads the application image and reads its control blocks, with states 70 and 71.
    void LoadApplication();
    // The evaluation's first steps: state 0, device state 0, "V" on the caller's line settings. Returns the
    // answer; bootMode is the mode byte as it was.
    std::string ProbeOnLineSettings(uint8_t& bootMode);
    // A running application: state 1, then the two identification answers as states 2 and 3.
    void Identify(TSERIALFRAME& frame, const char* first, const char* second);
    // No application answered: the boot loader (state 2) if it answered or answers at the boot rate, else an
    // empty device in primary boot (state 3), else no usable state.
    void FindBootLoader(bool answered, uint8_t bootMode);

    // The caller's answer to a question; 0 without a callback.
    uint8_t Ask(uint8_t state, const std::string& text, uint32_t value1, uint32_t value2);
    // Refuses a boot rate the device cannot be switched to, before anything is sent (code 2).
    void CheckBootRate() const;
    // Probe with a plain standard frame at the boot rate; true when the boot loader answered, and the data
    // set's frame then speaks the probe's settings.
    bool ProbeAtBootRate();
    void RunScript(int script);
    // Sends one text on an open frame and receives one answer.
    static std::string Exchange(TSERIALFRAME& frame, const std::string& text, uint32_t reads);
    // The boot protocol frame on the data set's port (code 1 for a name longer than 5 characters).
    TSERIALFRAME BootFrame(uint32_t rate) const;

private:
    std::string BlockHex(uint32_t position, const uint8_t* slot, uint32_t slotBase) const;
    bool AnswerHoldsBlock(const std::string& answer) const;
};

// Restores the data set's mode byte when a run ends, also by an error.
class ModeGuard {
public:
    explicit ModeGuard(uint8_t& mode) : mode_(mode), saved_(mode) {}
    ~ModeGuard() { mode_ = saved_; }
    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;

private:
    uint8_t& mode_;
    uint8_t saved_;
};

// The rate switch command for a boot rate; empty when the device has none for it.
std::string RateSwitchCommand(uint32_t rate);

} // namespace fwboot
