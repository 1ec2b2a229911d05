/*
 * Builds a small DXR 51 layout holding the parameters that the form's frame and the two decode
 * property dialogs bind. Dxr51TestLeaves collects leaves in a fixed order. Each leaf has a
 * lowercase dotted path and a data type. It also has a range text of the form "<low >high", or is
 * left empty for strings. Selections add name/value pairs, and strings add a fifth field.
 * Dxr51TestLayout hands that list to testsupport::LayoutText.
 */
#pragma once

// The DXR 51 parameters the frame and the two decode dialogs bind, as a small layout.

#include "support/layouttext.h"

#include <string>
#include <vector>

// The leaves come back in push order, so the code slots come first and the switch events come
// last.
inline std::vector<testsupport::LayoutLeaf> Dxr51TestLeaves()
{
    using testsupport::LayoutLeaf;
    // Both the decode slot types and the reference code types use these selections. Their values
    // leave gaps, such as 3 to 5, 7 and 10, so only the listed codes can be chosen.
    const std::vector<std::pair<std::string, int>> types{
        {"OFF", 0},         {"CODE2_5", 1},      {"CODE_39", 2}, {"CODE_UPCA_UPCE", 6}, {"CODE_128_EAN_128", 8},
        {"CODE_PHARMA", 9}, {"CODE_CODABAR", 11}};
    // The checksum groups, formatter modes, serial settings and teach-in save mode all share this
    // pair.
    const std::vector<std::pair<std::string, int>> onOff{{"OFF", 0}, {"ON", 1}};
    std::vector<LayoutLeaf> leaves;
    // Taking n = 3 as an example gives the prefix "decode.code3.", which carries type,
    // length_mode, length1, length2 and length3. With five leaves per slot, the eight slots give
    // 40 leaves.
    for (int n = 1; n <= 8; ++n) {
        const std::string slot = "decode.code" + std::to_string(n) + ".";
        leaves.push_back({slot + "type", "BYTE_SELECTION", "<0 >C", types});
        leaves.push_back({slot + "length_mode", "BYTE", "<0 >40"});
        for (const char* length : {"length1", "length2", "length3"})
            leaves.push_back({slot + length, "BYTE", "<0 >3F"});
    }
    // These eight byte properties share one range.
    for (const char* name :
         {"labels_to_decode", "ptx_quiet_zone_size", "max_element_relation", "scn_max_width_variation",
          "scn_max_inter_char_gap", "scans_between_labels", "pattern_position_tolerance", "equal_decode_result"})
        leaves.push_back({std::string("decode.property.") + name, "BYTE", "<1 >20"});
    for (const char* name :
         {"no_time_correlation", "no_position_correlation", "upc_trans_e2a", "ean_128_output_symbol_identifier",
          "pharmacode_label_direction", "ss_codabar_transmission"})
        leaves.push_back({std::string("decode.property.") + name, "BIT", "<0 >1"});
    // The two groups times nine codes give 18 selections. One of them is
    // "decode.property.check_summ_verification.codabar", which the code type dialog test expects
    // type 11 to bind.
    for (const char* group : {"check_summ_transmition", "check_summ_verification"})
        for (const char* code : {"2_5_interleaved", "code_39", "upc_e_a", "ean_8_13", "code128_ean128", "pharmacode",
                                 "ean_upc_add", "codabar", "code_93"})
            leaves.push_back({std::string("decode.property.") + group + "." + code, "BYTE_SELECTION", "<0 >1", onOff});
    // Here group[0] == 't' selects only title_header_modes, which gets mode1 to mode4. The two
    // label groups each get mode1 to mode6, so this loop adds 16 leaves.
    for (const char* group : {"title_header_modes", "label_header_modes", "label_footer_modes"})
        for (int n = 1; n <= (group[0] == 't' ? 4 : 6); ++n)
            leaves.push_back({std::string("output.") + group + ".mode" + std::to_string(n),
                              "BYTE_SELECTION",
                              "<0 >3",
                              {{"NONE", 0}, {"TOKEN1", 1}, {"TOKEN2", 2}, {"CR", 3}}});
    leaves.push_back({"output.formatter_modes.message_mode", "BYTE_SELECTION", "<0 >1", onOff});
    leaves.push_back({"output.formatter_modes.label_output", "BYTE_SELECTION", "<0 >1", onOff});
    // String leaves leave the range empty and have no selections. The fifth field is 8 here and 20
    // for the reference code info texts.
    leaves.push_back({"output.error_string", "STRING", "", {}, 8});
    leaves.push_back({"control.activation.sensor0_char_on", "CHARACTER", "<0 >7F"});
    leaves.push_back({"control.activation.autostart_after_decode", "BIT", "<0 >1"});
    leaves.push_back({"control.activation.decode_delay_time", "WORD", "<0 >FFFF"});
    leaves.push_back({"control.deactivation.sensor0_char_off", "CHARACTER", "<0 >7F"});
    leaves.push_back({"control.deactivation.output_mode", "BIT", "<0 >1"});
    leaves.push_back({"control.deactivation.decode_timeout_time", "WORD", "<0 >FFFF"});
    leaves.push_back({"control.deactivation.scans_without_data", "WORD", "<0 >FFFF"});
    for (const char* name : {"baudrate", "datamode", "handshake", "protocol"})
        leaves.push_back({std::string("communication.serial_0.") + name, "BYTE_SELECTION", "<0 >1", onOff});
    // Reference code info reuses the decode slot types, so both places offer the same codes.
    for (const char* code : {"refcode1", "refcode2"}) {
        leaves.push_back({std::string("reference_code.info.") + code + ".type", "BYTE_SELECTION", "<0 >C", types});
        leaves.push_back({std::string("reference_code.info.") + code + ".length", "BYTE", "<0 >14"});
        leaves.push_back({std::string("reference_code.info.") + code + ".info", "STRING", "", {}, 20});
    }
    for (const char* code : {"refcode1", "refcode2"}) {
        // The link paths are built under "reference_code.prororties." exactly as spelled here, and
        // the teach-in, don't-care and output mode leaves below use the same segment.
        const std::string link = std::string("reference_code.prororties.") + code + ".link_mode.";
        leaves.push_back({link + "compare_type", "BIT", "<0 >1"});
        // Each comparison has a BIT flag followed by a mode selection. The NOT_EQUAL and EQUAL
        // values differ per field: 0/2 for type, 0/8 for length and 1/2 for info.
        leaves.push_back({link + "type_mode", "BYTE_SELECTION", "<0 >2", {{"NOT_EQUAL", 0}, {"EQUAL", 2}}});
        leaves.push_back({link + "compare_length", "BIT", "<0 >1"});
        leaves.push_back({link + "length_mode", "BYTE_SELECTION", "<0 >8", {{"NOT_EQUAL", 0}, {"EQUAL", 8}}});
        leaves.push_back({link + "compare_info", "BIT", "<0 >1"});
        leaves.push_back({link + "info_mode", "BYTE_SELECTION", "<0 >2", {{"NOT_EQUAL", 1}, {"EQUAL", 2}}});
    }
    leaves.push_back({"reference_code.prororties.teach_in.activate_teach_in_character", "CHARACTER", "<0 >7F"});
    leaves.push_back({"reference_code.prororties.teach_in.deactivate_teach_in_character", "CHARACTER", "<0 >7F"});
    leaves.push_back({"reference_code.prororties.teach_in.save_mode", "BYTE_SELECTION", "<0 >1", onOff});
    leaves.push_back({"reference_code.prororties.dont_care_character", "CHARACTER", "<0 >7F"});
    leaves.push_back({"reference_code.prororties.output_mode.switches",
                      "BYTE_SELECTION",
                      "<0 >5",
                      {{"NONE", 0}, {"DIRECT", 1}, {"AND1", 2}, {"AND2", 3}, {"OR1", 4}, {"OR2", 5}}});
    leaves.push_back({"sensor.sensor0.inversion", "BIT", "<0 >1"});
    // The four sensor timings share one WORD range.
    for (const char* name : {"debounce_time", "delay_on_time", "activation_time", "delay_off"})
        leaves.push_back({std::string("sensor.sensor0.") + name, "WORD", "<0 >2710"});
    leaves.push_back({"sensor.sensor0.mode", "BYTE", "<0 >5"});
    leaves.push_back({"sensor.sensor0.function", "BYTE", "<0 >5"});
    leaves.push_back({"switch.switch0.inversion", "BIT", "<0 >1"});
    leaves.push_back({"switch.switch0.pulse_duration", "WORD", "<0 >3E8"});
    leaves.push_back({"switch.switch0.delay", "WORD", "<0 >3E8"});
    // The two lists times ten events give 20 BIT leaves under "switch.switch0.".
    for (const char* list : {"activation", "deactivation"})
        for (const char* event :
             {"stop_decoding", "start_decoding", "pos_ref_code_1", "neg_ref_code_1", "good_read", "bad_read",
              "pos_ref_code_2", "neg_ref_code_2", "bad_auto_control", "good_auto_control"})
            leaves.push_back({std::string("switch.switch0.") + list + "." + event, "BIT", "<0 >1"});
    return leaves;
}

inline std::string Dxr51TestLayout()
{
    // No state is kept, so each call rebuilds the leaf list before rendering it.
    return testsupport::LayoutText(Dxr51TestLeaves());
}
