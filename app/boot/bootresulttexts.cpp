/*
 * Maps the boot library's one-byte result codes to a caption key and a message key of the BOOT
 * language section, by a linear search of a fixed table. Codes 1 to 10 and 41 to 46 use the boot
 * caption. Codes 20 to 40 and code 60 use the init caption, and code 61 has its own verify
 * caption. Gaps such as 0, 11 to 19, 29 or 37 give the unknown-error message.
 */
#include "bootresulttexts.h"

namespace {

struct Row {
    uint8_t code;
    BootResultText text;
};

constexpr const char* kBoot = "b_error_boot";
constexpr const char* kInit = "b_error_init";

// The search compares codes, so the row order does not matter; each code appears once.
constexpr Row kRows[] = {
    {1, {kBoot, "b_error_boot_inv_com_name"}},
    {2, {kBoot, "b_error_boot_inv_baud_rate"}},
    {3, {kBoot, "b_error_boot_inv_databits"}},
    {4, {kBoot, "b_error_boot_inv_start_stop"}},
    {5, {kBoot, "b_error_boot_inv_parity"}},
    {6, {kBoot, "b_error_boot_inv_com_handle"}},
    {7, {kBoot, "b_error_boot_inv_transmit"}},
    {8, {kBoot, "b_error_boot_inv_receive"}},
    {9, {kBoot, "b_error_boot_inv_purge_com"}},
    {10, {kBoot, "b_error_boot_inv_message_check_sum"}},
    {20, {kInit, "b_error_init_bad_record_type"}},
    {21, {kInit, "b_error_init_unknow_dxr_type"}},
    {22, {kInit, "b_error_init_cannot_open_kernel_file"}},
    {kBootResultCannotOpenApplication, {kInit, "b_error_init_cannot_open_file"}},
    {24, {kInit, "b_error_init_cannot_open_config_file"}},
    {25, {kInit, "b_error_init_cannot_open_eraze_file"}},
    {26, {kInit, "b_error_init_cannot_open_write_file"}},
    {27, {kInit, "b_error_init_cannot_open_read_file"}},
    {28, {kInit, "b_error_init_cannot_open_info_file"}},
    {30, {kInit, "b_error_init_invalid_decoder_file"}},
    {31, {kInit, "b_error_init_invalid_kernel_file"}},
    {32, {kInit, "b_error_init_invalid_erase_file"}},
    {33, {kInit, "b_error_init_invalid_config_file"}},
    {34, {kInit, "b_error_init_invalid_write_file"}},
    {35, {kInit, "b_error_init_invalid_read_file"}},
    {36, {kInit, "b_error_init_invalid_info_file"}},
    {38, {kInit, "b_error_init_bad_decoder_check_sum"}},
    {39, {kInit, "b_error_init_bad_bootloader_check_sum"}},
    {40, {kInit, "b_error_init_bad_record_string_check_sum"}},
    {41, {kBoot, "b_error_boot_cannot_sync_with_dxr"}},
    {42, {kBoot, "b_error_boot_cannot_receive_sync_address"}},
    {43, {kBoot, "b_error_boot_kernel_faild"}},
    {44, {kBoot, "b_error_boot_flash_not_errazed"}},
    {45, {kBoot, "b_error_boot_dxr_not_response"}},
    {46, {kBoot, "b_error_boot_cannot_find_dxr"}},
    {60, {kInit, "b_error_init_proc_was_canceled"}},
    {61, {"b_error_verify", "b_error_verify_not_identical"}},
};

} // namespace

BootResultText BootResultTextOf(uint8_t code)
{
    for (const auto& row : kRows)
        if (row.code == code)
            return row.text;
    // Any code not in the table, for example 0 or 255, lands here.
    return {kInit, "b_error_init_unknow_error"};
}
