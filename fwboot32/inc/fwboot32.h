#pragma once

/* Interface of the firmware boot library, shared by the library and the program. Plain C. */

#include <stdint.h>

#if defined(FWBOOT32_BUILD)
#define FWBOOT32_API __attribute__((visibility("default")))
#else
#define FWBOOT32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Both records are packed; numbers are unsigned and little-endian. */
#pragma pack(push, 1)

/* Line and frame settings of the device's normal protocol (28 bytes). */
typedef struct TSERIALFRAME_SETTINGS {
    uint8_t Prefix[3];  /* sent before each frame in this order; 0 = none at that place */
    uint8_t Postfix[3]; /* sent after each frame; 0 = none */
    uint8_t Address;
    uint8_t AddressMode; /* 0 none, 1 "%02d", 2 "S%d"; others none */
    uint8_t BccMode;     /* 1..3: block check character after the text */
    uint8_t DataBits;    /* 5..8; others keep the port's setting */
    uint8_t Parity;      /* 0 none, 1 odd, 2 even; others keep the port's setting */
    uint8_t StopBits;    /* 0 one, 1 and 2 two; others keep the port's setting */
    uint16_t RxBufferSize;
    uint16_t TxBufferSize;
    uint16_t Timeout; /* ms per character read and written; 0 is taken as 100 */
    uint32_t BaudRate;
    char PortName[6]; /* zero-terminated, at most 5 characters, "COM1" .. "COM32" */
} TSERIALFRAME_SETTINGS;

/* Progress, identification texts, questions and cancel. text is valid only during the call (state 71: a
   block of bytes that may hold zeros). *answer is 0 on entry; 1 cancels; in state 81, 2 reports a
   difference. kind is always 2. State 8 comes before the error of an image line that is no usable
   record: text is the image file's path, value1 its line number (from 1); its answer is not asked. */
typedef void (*BOOT_PROGRESS_CALLBACK)(const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1,
                                       uint32_t value2);

/* Images, addresses, modes and the callback. The pointer at the end makes the record longer than 1837
   bytes on 64-bit systems; every other field keeps its offset. */
typedef struct BOOT_DATA_SET_SETTINGS {
    uint8_t FillCharacter; /* value of image bytes no S-record sets */
    uint8_t BootMode;      /* 0 user boot, 1 primary boot */
    uint32_t Reserved;
    uint32_t BootBaudRate;
    uint32_t ApplicationControlBlock; /* 0 = default (DXR 5X 0x3FF80, DXR 4 0xFC0000) */
    uint32_t BootControlBlock;        /* 0 = default 0x7F80 */
    uint32_t InfoStart;
    uint32_t ReadStart;
    uint32_t WriteStart;
    uint32_t EraseStart;
    uint32_t ConfigStart;
    uint32_t KernelStart;
    char PortName[6]; /* kept, not used: the port is the one of TSERIALFRAME_SETTINGS */
    char ApplicationPath[255];
    char InfoPath[255];
    char ReadPath[255];
    char WritePath[255];
    char ErasePath[255];
    char ConfigPath[255];
    char KernelPath[255];
    BOOT_PROGRESS_CALLBACK Callback; /* null for none */
} BOOT_DATA_SET_SETTINGS;

#pragma pack(pop)

/* Each returns 0 for success, 255 for an unexpected failure, else the code of what failed. */
FWBOOT32_API uint8_t InitBootBuffer(uint8_t deviceClass, TSERIALFRAME_SETTINGS serial, BOOT_DATA_SET_SETTINGS data);
FWBOOT32_API uint8_t StartApplicationBoot(void);
FWBOOT32_API uint8_t VerifyApplicationCode(void);
FWBOOT32_API uint8_t DeleteBootBuffer(void);

#ifdef __cplusplus
}
#endif
