// The serial and framing settings texts of a device record over arbitrary text: what is read is within
// the setters' bounds, has a suffix, and reads back the same once written.

#include "fuzztargets.h"
#include "protocol/comwinntserialparameter.h"
#include "protocol/ptkdxrframe.h"

#include <sstream>
#include <string>

// Each input is read twice, first as framing settings and then from the start again as serial
// settings.
int dctfuzz::Framing(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    using Framing = PtkDXRFrame::FramingParameter;

    std::istringstream text(input);
    // Set to values other than a default-constructed Framing's, so a refused Read that still
    // changed any field fails the check at 113.
    const Framing before("x", "y", 3, 3, 2, 2, 2);
    Framing framing = before;
    if (framing.Read(text)) {
        DCT_FUZZ_CHECK(!framing.GetSuffix().empty());
        DCT_FUZZ_CHECK(framing.GetAddressMode() <= Framing::ADDRESS_DAISY_CHAIN);
        DCT_FUZZ_CHECK(framing.GetAddressFormat() <= Framing::FORMAT_BYTE);
        // The highest address each mode allows: 31 for multinet, 9 for daisy chain and only 0 for
        // any other mode; a daisy-chain record read with address 12 aborts here.
        const uint8_t most = framing.GetAddressMode() == Framing::ADDRESS_MULTINET
                                 ? 31
                                 : (framing.GetAddressMode() == Framing::ADDRESS_DAISY_CHAIN ? 9 : 0);
        DCT_FUZZ_CHECK(framing.GetAddress() <= most);
        std::stringstream written;
        DCT_FUZZ_CHECK(framing.Write(written));
        Framing back;
        // The written text is read into a default-constructed Framing and must compare equal, so
        // Write has to emit every field Read accepts.
        DCT_FUZZ_CHECK(back.Read(written));
        DCT_FUZZ_CHECK(back == framing);
    } else {
        DCT_FUZZ_CHECK(framing == before);
    }

    std::istringstream serialText(input);
    // The values passed here are overwritten by a successful Read.
    ComWinNTSerialParameter serial(1, 57600, 0, 1, 8, 0, 0);
    try {
        ComWinNTSerialParameter::Read(serialText, serial);
    } catch (const ComWinNTSerialParameter::EX_ErrorWhileLoading&) {
        // A refusal by EX_ErrorWhileLoading is an accepted outcome; any other exception leaves the
        // entry and reaches the fuzzer.
        return 0;
    }
    std::stringstream written;
    ComWinNTSerialParameter::Write(written, serial);
    ComWinNTSerialParameter back(1, 57600, 0, 1, 8, 0, 0);
    // Not guarded: text that Write produced must always load again.
    ComWinNTSerialParameter::Read(written, back);
    // The port is written in 16 bits.
    DCT_FUZZ_CHECK((back.GetPort() & 0xFFFF) == (serial.GetPort() & 0xFFFF));
    DCT_FUZZ_CHECK(back.GetBaudrate() == serial.GetBaudrate());
    DCT_FUZZ_CHECK(back.GetParity() == serial.GetParity() && back.GetDatabits() == serial.GetDatabits());
    DCT_FUZZ_CHECK(back.GetStartStopBits() == serial.GetStartStopBits());
    DCT_FUZZ_CHECK(back.GetDTR() == serial.GetDTR() && back.GetRTS() == serial.GetRTS());
    return 0;
}

#ifdef DCT_LIBFUZZER
DCT_FUZZ_ENTRY(dctfuzz::Framing)
#endif
