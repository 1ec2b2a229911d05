#pragma once
// Selecting a node of the project tree: the current path, the commands and tool pages of the
// node, and for a device its layout file, the configuration manager pointed at it and its form.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CfgDXRConfigManager;
class TMainForm;

// The configuration manager of the selected devices, or null before the first selection.
CfgDXRConfigManager* CurrentConfigManager();

// The terminal's five device-command texts (factory default, reset, info, activation, deactivation).
enum class TerminalTextSet { Unchanged, Reader, Positioning };
std::array<const char*, 5> TerminalDeviceTexts(TerminalTextSet set);

// What a device type code shows and where its layouts lie below ".\cfg_data\".
struct DeviceModelEntry {
    uint16_t typeCode;
    // Terminal, Tree Configuration, Graphic Configuration, Assistant, Boot.
    std::array<bool, 5> pages;
    const char* folder;      // "dxr51\"
    const char* pattern;     // "dxr51\dxr51v*.cfg"
    const char* defaultFile; // "dxr51v0301.cfg"
    TerminalTextSet texts;
};

// The model of a type code, or null for a code not in the table.
const DeviceModelEntry* FindDeviceModel(uint16_t typeCode);

// The layout file among the names listed for the model's pattern: the first whose name contains the
// version (without regard to case), else the default file (upper case) when one was listed, else empty.
std::string ChooseLayoutFile(const DeviceModelEntry& model, const std::string& version,
                             const std::vector<std::string>& listed);
// The same over the files the model's folder holds.
std::string FindLayoutFile(const DeviceModelEntry& model, const std::string& version);

// The project tree's caret moved to row (-1: none); fromTree when the user moved it in the tree itself.
void SelectProjectTreeNode(TMainForm& form, int row, bool fromTree);
