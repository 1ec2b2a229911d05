/*
 * Opens a serial port, builds a framed protocol stack over it and hands both to the process, which
 * keeps them until ReleaseStack closes and deletes them.
 */
#include "cfgcommunication.h"

#include "protocol/ptkitfdxrframe.h"

#include <sstream>

namespace CfgCommunication {

// The user handle is dropped before the delete, and the serial interface is fetched first because
// only the stack knows it; any exception is swallowed.
void ReleaseStack()
{
    try {
        PtkInterface* itf = nullptr;
        {
            auto user = MscSingleInstance<PtkInterface>::GetUser();
            itf = user.GetInstance();
        }
        itf->Close();
        ComSerialItf* serial = itf->GetSerialInterface();
        delete itf;
        delete serial;
    } catch (...) {}
}

namespace {

std::unique_ptr<ComWinNTSerialItf> KeepWhenOpen(std::unique_ptr<ComWinNTSerialItf> serial, std::string* settingsText)
{
    // The settings text is captured even when the port did not open; the caller then gets null.
    if (settingsText)
        *settingsText = SettingsText(*serial);
    if (!serial->IsPortOpen())
        serial.reset();
    return serial;
}

} // namespace

std::unique_ptr<ComWinNTSerialItf> OpenSerial(const ComWinNTSerialParameter& settings, bool autoStart,
                                              std::string* settingsText)
{
    return KeepWhenOpen(std::make_unique<ComWinNTSerialItf>(settings, autoStart), settingsText);
}

std::unique_ptr<ComWinNTSerialItf> OpenSerial(std::istream& settingsText, bool autoStart, std::string* storedText)
{
    return KeepWhenOpen(std::make_unique<ComWinNTSerialItf>(settingsText, autoStart), storedText);
}

std::string SettingsText(ComWinNTSerialItf& serial)
{
    std::ostringstream out;
    serial.WriteSettings(out);
    return out.str();
}

std::string FramingText(const PtkDXRFrame::FramingParameter& framing)
{
    std::ostringstream out;
    framing.Write(out);
    return out.str();
}

void StartProtocol(std::unique_ptr<ComWinNTSerialItf> serial, PtkErrorCallback errorCallback,
                   const PtkDXRFrame::FramingParameter& framing, bool setMode)
{
    if (!serial)
        return;
    // If SetMode or Open throws, both unique pointers still own their objects: the stack is
    // deleted first, then the serial port it uses.
    auto stack = std::make_unique<PtkItfDXRFrame>(serial.get(), nullptr, errorCallback, framing);
    if (setMode)
        stack->SetMode(1);
    stack->Open();
    // From here on the process owns both; ReleaseStack deletes them.
    stack.release();
    serial.release();
}

} // namespace CfgCommunication
