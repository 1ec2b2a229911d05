#pragma once

// Entry functions of the fuzz targets. Each *_fuzz.cpp defines one; built with DCT_LIBFUZZER it
// also defines LLVMFuzzerTestOneInput over it, and the corpus test calls them all directly.
// An entry returns 0 and aborts when it finds a broken promise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#define DCT_FUZZ_ENTRY(function)                                                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)                                            \
    {                                                                                                                  \
        return function(data, size);                                                                                   \
    }

#define DCT_FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            std::abort();                                                                                              \
    } while (false)

namespace dctfuzz {
int Container(const uint8_t* data, size_t size);
int Language(const uint8_t* data, size_t size);
int Layout(const uint8_t* data, size_t size);
int DataBlock(const uint8_t* data, size_t size);
int Description(const uint8_t* data, size_t size);
int GroupConversion(const uint8_t* data, size_t size);
int Project(const uint8_t* data, size_t size);
int CommandXml(const uint8_t* data, size_t size);
int CommandTxt(const uint8_t* data, size_t size);
int SRecord(const uint8_t* data, size_t size);
int Framing(const uint8_t* data, size_t size);
int ReceiveFramer(const uint8_t* data, size_t size);
// These two need Qt: built where it is.
int Ini(const uint8_t* data, size_t size);
int Rtf(const uint8_t* data, size_t size);
} // namespace dctfuzz
