#pragma once

#include <cstdint>

namespace fwboot {

// Each layer throws one-byte error objects by value; the exported functions turn the code into their result.
template <class Layer>
struct LayerError {
    uint8_t code;
};
using TCOMM_EXPN = LayerError<struct SerialLineLayer>;
using TSERIALFRAME_EXPN = LayerError<struct FrameLayer>;
using DXR_5X_BOOT_EXPN = LayerError<struct Dxr5xLayer>;
using DXR_4_BOOT_EXPN = LayerError<struct Dxr4Layer>;

// Internal codes of the serial line.
enum CommCode : uint8_t {
    kCommPortName = 1,
    kCommBaudRate = 2,
    kCommDataBits = 3,
    kCommStopBits = 4,
    kCommParity = 5,
    kCommOpen = 6,
    kCommSend = 7,
    kCommReceive = 8,
    kCommPurge = 9,
};

// Internal codes of the data sets and the boot procedures.
enum BootCode : uint8_t {
    kBootBadRecord = 2,
    kBootOpenApplication = 10,
    kBootOpenKernel = 11,
    kBootOpenErase = 12,
    kBootOpenConfig = 13,
    kBootOpenWrite = 14,
    kBootOpenRead = 15,
    kBootOpenInfo = 16,
    kBootHeaderApplication = 20,
    kBootHeaderKernel = 21,
    kBootHeaderErase = 22,
    kBootHeaderConfig = 23,
    kBootHeaderWrite = 24,
    kBootHeaderRead = 25,
    kBootHeaderInfo = 26,
    kBootApplicationCrc = 30,
    kBootBootCrc = 31,
    kBootRecordChecksum = 32,
    kBootKernelSync = 40,
    kBootKernelLength = 41,
    kBootKernelEcho = 42,
    kBootKernelStart = 43,
    kBootNoAcknowledge = 50,
    kBootCancelled = 51,
    kBootNoDeviceState = 52,
    kBootDifference = 53,
};

} // namespace fwboot
