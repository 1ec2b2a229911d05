#pragma once

// The framed text protocol: prefix, optional address, payload, optional block check character
// (BCC), suffix.

#include "protocol/ptkbase.h"
#include "protocol/ptkmessage.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

class PtkDXRFrame : public PtkDXRBase {
public:
    // One set of framing settings and all work that depends on them. A plain value; none of the
    // frame operations changes it, so the sending and the reading thread share one.
    class FramingParameter {
    public:
        enum : uint8_t { ADDRESS_NONE = 0, ADDRESS_MULTINET = 1, ADDRESS_DAISY_CHAIN = 2 };
        enum : uint8_t { FORMAT_NONE = 0, FORMAT_DIGITS = 1, FORMAT_BYTE = 2 };

        FramingParameter();
        FramingParameter(const std::string& prefix, const std::string& suffix, uint8_t checksumMode, uint8_t checksum,
                         uint8_t addressMode, uint8_t addressFormat, uint8_t address);

        std::string GetPrefix() const { return prefix_; }
        std::string GetSuffix() const { return suffix_; }
        uint8_t GetChecksumMode() const { return checksumMode_; }
        uint8_t GetChecksum() const { return checksum_; }
        uint8_t GetAddressMode() const { return addressMode_; }
        uint8_t GetAddressFormat() const { return addressFormat_; }
        uint8_t GetAddress() const { return address_; }

        // 0, 1 or 2, anything else 0.
        void SetAddressMode(uint8_t value);
        void SetAddressFormat(uint8_t value);
        // Limited by the address mode in force: 0 stores 0, multinet at most 31, daisy chain at most 9.
        void SetAddress(uint8_t value);

        // The address as it stands in a frame: "07", one raw byte, "S3" or nothing.
        std::string AddressText() const;
        uint8_t ComputeChecksum(const std::string& text) const;
        std::string Compose(const std::string& payload) const;
        // Checks a received body (between prefix and suffix) against the checksum and the address; when
        // valid the body is left holding the payload alone. Posts nothing.
        bool Unwrap(std::string& body) const;
        // Checks a received body (between prefix and suffix) and posts the received-frame
        // notification; when valid the body is left holding the payload alone.
        bool Validate(std::string& body) const;
        // Posts the sent-frame notification; never throws.
        void PostSent(const std::string& payload) const;

        // "{ 01 02 02 0d 0a 00000000 ... } " in lower-case hexadecimal.
        bool Write(std::ostream& out) const;
        // All or nothing: false (the record unchanged) for a form that is incomplete or has no suffix.
        // The address mode, format and address are bounded as their setters bound them.
        bool Read(std::istream& in);

        bool operator==(const FramingParameter&) const = default;

    private:
        std::string prefix_;
        std::string suffix_;
        uint8_t checksumMode_;
        uint8_t checksum_;
        uint8_t addressMode_;
        uint8_t addressFormat_;
        uint8_t address_;
    };

    // A body that never meets its suffix is cut here and reported as an invalid frame.
    static constexpr size_t MAX_BODY = 65536;

    PtkDXRFrame(ComSerialItf* serialInterface, const FramingParameter& framing, PtkInterface* protocolInterface);
    ~PtkDXRFrame() noexcept(false) override;

    // Called by the read thread with every chunk; recognises frames byte by byte.
    int Receive(const uint8_t* bytes, uint32_t count) override;
    uint8_t Send(const PtkMessage* message) override;
    void ReportError(MscBase::Error* error) override;
    void OnConnected() override {}
    virtual void ResetReceiver();

    const FramingParameter& GetFraming() const { return framing_; }

private:
    void ReceiveByte(uint8_t b);
    void FrameComplete();

    FramingParameter framing_;
    size_t prefixMatched_ = 0;
    size_t suffixMatched_ = 0;
    std::unique_ptr<PtkMsgDXRFrameOutputMessage> outputMessage_;
    std::string body_;
};
