#pragma once

#include "bootrecordfill.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;
class TBootOptionsAccessForm;

// What the boot dialog needs of the main window. The main window implements it; tests fake it.
class BootHost {
public:
    virtual ~BootHost();

    // Settings key of the dialog: the edition's base key followed by "Boot".
    virtual std::string BootKey() const = 0;
    // Type code (low 16 bits of the device id) of the device selected in the project tree; none when no
    // project is open or the selected node is no device.
    virtual std::optional<uint16_t> SelectedDeviceType() const = 0;
    // The communication dialog's line and frame controls as they stand now.
    virtual BootLineControls LineControls() const = 0;
    // Closes the device link, so that the port belongs to the boot library while the dialog is open.
    virtual void CloseDeviceLink() = 0;
    // Selects the current project node again, which rebuilds the device link.
    virtual void RebuildDeviceLink() = 0;
};

// The Boot tool page: closes the device link, shows the boot dialog modally, deletes it, lets pending events
// run and rebuilds the link. The access form may be the program's long-lived one, or none.
void ShowBootDialog(BootHost& host, QWidget* parent, TBootOptionsAccessForm* access = nullptr);
