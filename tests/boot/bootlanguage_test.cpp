/*
 * Loads each of the three language configuration files from the test binary directory and checks
 * that the BOOT panel holds every caption, state and message key the boot dialog looks up. It also
 * checks the caption and message key returned for each of the 256 result codes, and that the
 * BUTTONS panel holds the shared button keys. The first language read fixes the reference set of
 * BOOT ids, which the other languages must match exactly. No BOOT text in any language may contain
 * the default access code.
 */
#include "bootresulttexts.h"
#include "langreader.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// Keys of captions, states and messages the dialog looks up besides the result texts.
const char* const kBootKeys[] = {"flash_monitor_title",
                                 "boot_options",
                                 "boot_file",
                                 "boot_baud_rate",
                                 "boot_info",
                                 "device_state",
                                 "device_state_normal_boot",
                                 "device_state_user_boot",
                                 "device_state_primary_boot",
                                 "boot_data_name",
                                 "boot_data_version",
                                 "boot_data_date",
                                 "boot_data_checksum",
                                 "boot_data_boot_file",
                                 "boot_data_boot_kernel",
                                 "boot_data_application",
                                 "boot_state",
                                 "boot_progress",
                                 "boot_action",
                                 "b_acc_dialog",
                                 "b_acc_general",
                                 "b_acc_boot_mode",
                                 "b_acc_boot_mode_user",
                                 "b_acc_boot_mode_primary_boot",
                                 "b_acc_dev_type",
                                 "b_acc_fill_character",
                                 "b_acc_app",
                                 "b_acc_kernel_start",
                                 "b_acc_app_controll_block",
                                 "b_acc_app_boot_loader",
                                 "b_acc_kernel",
                                 "b_acc_kernel_path",
                                 "b_acc_boot_kernel",
                                 "b_acc_config_kernel",
                                 "b_acc_eraze_kernel",
                                 "b_acc_write_kernel",
                                 "b_acc_read_kernel",
                                 "b_acc_info_kernel",
                                 "browse_button",
                                 "b_acc_read",
                                 "b_acc_read_verification",
                                 "b_acc_read_display",
                                 "b_flash_data",
                                 "b_flash_data_address",
                                 "b_flash_data_hex",
                                 "b_flash_data_ascii",
                                 "boot_button",
                                 "enter_access_code",
                                 "b_message_message",
                                 "b_massage_data_verify",
                                 "b_message_data_identical",
                                 "b_message_data_overwrite",
                                 "b_state_evaluate_dxr_state",
                                 "b_state_kernel_file_to_data",
                                 "b_state_boot_kernel",
                                 "b_state_erase_file_to_buffer",
                                 "b_state_boot_erase_kernel",
                                 "b_state_config_file_to_buffer",
                                 "b_state_boot_konfig_kernel",
                                 "b_state_write_file_to_buffer",
                                 "b_state_boot_write_kernel",
                                 "b_state_app_file_to_buffer",
                                 "b_state_boot_application",
                                 "b_state_verify_flash_with_data",
                                 "b_error_fill_no_decimal_number",
                                 "b_error_fill_no_hex_number",
                                 "b_error_fill_path_too_long",
                                 "b_error_fill_port_name_too_long"};
// These keys are looked up in the separate BUTTONS panel, not in BOOT, so they are kept apart from
// kBootKeys.
const char* const kButtonKeys[] = {"ok", "cancel", "help", "close", "properties"};

// Gathers the id each item reports into a sorted set, so two panels compare by their keys alone,
// whatever order GetItems yields them in. An id held by two items counts once.
std::set<std::string> Ids(const LangContainer& panel)
{
    std::set<std::string> ids;
    for (const auto& [id, item] : panel.GetItems())
        ids.insert(item->GetId());
    return ids;
}

} // namespace

TEST(BootLanguageTexts, EveryKeyIsInAllThreeLanguages)
{
    // Stays empty until a language with BOOT items has been read, and from then on holds that
    // language's ids as the reference.
    std::set<std::string> first;
    for (const char* lang : {"eng", "de", "fr"}) {
        // Each language gets its own reader for dct_language_<lang>.cfg, so a key present in one
        // file cannot hide its absence in another.
        auto reader = std::make_unique<LangReader>(testsupport::BinDir() + "/language/dct_language_" + lang + ".cfg");
        const LangContainer* boot = reader->FindPanel("BOOT");
        const LangContainer* buttons = reader->FindPanel("BUTTONS");
        // ASSERT ends the test here, because the lookups below would go through a null panel
        // pointer.
        ASSERT_TRUE(boot && buttons) << lang;
        for (const char* key : kBootKeys)
            EXPECT_TRUE(boot->FindItem(key)) << lang << ": " << key;
        // Every byte value is tried, not only the known codes, so the fallback pair given for
        // unknown codes must exist too.
        for (int code = 0; code < 256; ++code) {
            const BootResultText t = BootResultTextOf(uint8_t(code));
            EXPECT_TRUE(boot->FindItem(t.caption)) << lang << ": " << t.caption;
            EXPECT_TRUE(boot->FindItem(t.message)) << lang << ": " << t.message;
        }
        for (const char* key : kButtonKeys)
            EXPECT_TRUE(buttons->FindItem(key)) << lang << ": " << key;
        // The same keys in every language, and no access code among the texts.
        const std::set<std::string> ids = Ids(*boot);
        // Only the first pass fills the reference. If that language had no BOOT items, first would
        // stay empty and the next language would become the reference.
        if (first.empty())
            first = ids;
        EXPECT_EQ(ids, first) << lang;
        // Reports the id of any item whose text contains the default access code, for each
        // language separately.
        for (const auto& [id, item] : boot->GetItems())
            EXPECT_EQ(item->GetText().find("bixor"), std::string::npos) << lang << ": " << id;
        // Drops the reader before the next pass builds another; the boot and buttons pointers came
        // from this reader and are not used after this line.
        reader.reset();
    }
}
