#pragma once

// The library's one-byte result codes as language keys of section BOOT: a caption and a message.

#include <cstdint>

struct BootResultText {
    const char* caption;
    const char* message;
};

// The application file could not be opened (also when none was chosen).
constexpr uint8_t kBootResultCannotOpenApplication = 23;

// Every code has a text; codes without one of their own give "b_error_init_unknow_error".
BootResultText BootResultTextOf(uint8_t code);
