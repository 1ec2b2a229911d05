/*
 * Exported C interface of the boot library. InitBootBuffer builds the data set and boot object for
 * a device class and loads the images; StartApplicationBoot and VerifyApplicationCode run the boot
 * object; DeleteBootBuffer releases it. One boot object is kept between calls, and it runs only
 * after an InitBootBuffer call has completed. Each layer's exceptions are caught here and mapped
 * to one-byte results: 0 for success and 255 for anything unmapped.
 */
#include "fwboot32.h"

#include "bootexpn.h"
#include "dxr4boot.h"
#include "dxr5xboot.h"

#include <memory>

namespace {

using namespace fwboot;

constexpr uint8_t kUnexpected = 255;
constexpr uint8_t kBadDeviceClass = 21;

// The one boot object, from InitBootBuffer to DeleteBootBuffer.
std::unique_ptr<BOOT> g_boot;
// Set when the last InitBootBuffer that built a boot object loaded all its images; a partly loaded object
// must not be sent to a device.
bool g_bootReady = false;

// Maps load-time codes to results, for example kBootHeaderKernel (21) to 31; a code without an
// entry gives 255.
uint8_t InitResult(uint8_t code)
{
    switch (code) {
    case 1:
        return 21;
    case 2:
        return 20;
    case 10:
        return 23;
    case 11:
        return 22;
    case 12:
        return 25;
    case 13:
        return 24;
    case 14:
        return 26;
    case 15:
        return 27;
    case 16:
        return 28;
    case 20:
        return 30;
    case 21:
        return 31;
    case 22:
        return 32;
    case 23:
        return 33;
    case 24:
        return 34;
    case 25:
        return 35;
    case 26:
        return 36;
    case 30:
        return 38;
    case 31:
        return 39;
    case 32:
        return 40;
    case 51:
        return 60;
    default:
        return kUnexpected;
    }
}

// kBootDifference (53) maps to 61 only when verifying; otherwise it counts as unexpected.
uint8_t RunResult(uint8_t code, bool verify)
{
    switch (code) {
    case 40:
        return 41;
    case 41:
        return 42;
    case 42:
        return 43;
    case 43:
        return 44;
    case 50:
        return 45;
    case 52:
        return 46;
    case 51:
        return 60;
    case 53:
        return verify ? 61 : kUnexpected;
    default:
        return kUnexpected;
    }
}

uint8_t RunBoot(uint8_t mode)
{
    // Without a completed InitBootBuffer nothing is sent to a device.
    if (!g_boot || !g_bootReady)
        return kUnexpected;
    // Mode 0 verifies and mode 1 starts the boot.
    const bool verify = mode == 0;
    try {
        g_boot->Run(mode);
        return 0;
    } catch (const TCOMM_EXPN& e) {
        // Serial-line codes 1 to 9 are returned unchanged.
        return e.code >= 1 && e.code <= 9 ? e.code : kUnexpected;
    } catch (const TSERIALFRAME_EXPN& e) {
        return e.code == 1 ? 10 : kUnexpected;
    } catch (const DXR_5X_BOOT_EXPN& e) {
        return RunResult(e.code, verify);
    } catch (const DXR_4_BOOT_EXPN& e) {
        return RunResult(e.code, verify);
    } catch (...) {
        return kUnexpected;
    }
}

} // namespace

extern "C" {

uint8_t InitBootBuffer(uint8_t deviceClass, TSERIALFRAME_SETTINGS serial, BOOT_DATA_SET_SETTINGS data)
{
    try {
        std::unique_ptr<BOOT_DATA_SET> set;
        std::unique_ptr<BOOT> boot;
        // Class 4 is the DXR 4 and other classes go through IndexOfClass; an unknown class returns
        // 21 without touching the current boot object.
        if (deviceClass == 4) {
            set = std::make_unique<DXR_4_BOOT_DATA_SET>(serial, data);
            boot = std::make_unique<DXR_4_BOOT>();
        } else if (uint8_t index = DXR_5X_BOOT_DATA_SET::IndexOfClass(deviceClass)) {
            set = std::make_unique<DXR_5X_BOOT_DATA_SET>(index, serial, data);
            boot = std::make_unique<DXR_5X_BOOT>();
        } else {
            return kBadDeviceClass;
        }
        // The old boot object is replaced before Attach, so after a failed load no earlier object
        // stays runnable and g_bootReady stays false.
        g_boot = std::move(boot);
        g_bootReady = false;
        g_boot->Attach(*set);
        g_bootReady = true;
        return 0;
    } catch (const DXR_5X_BOOT_EXPN& e) {
        return InitResult(e.code);
    } catch (const DXR_4_BOOT_EXPN& e) {
        return InitResult(e.code);
    } catch (...) {
        return kUnexpected;
    }
}

uint8_t StartApplicationBoot(void)
{
    return RunBoot(1);
}

uint8_t VerifyApplicationCode(void)
{
    return RunBoot(0);
}

uint8_t DeleteBootBuffer(void)
{
    // Returns 0 even when no boot object exists.
    g_boot.reset();
    g_bootReady = false;
    return 0;
}

} // extern "C"
