#pragma once
// What the terminal window needs of the main window. The main window implements it; tests fake it.
// The main window follows the window's activation and closing itself (its Terminal page).
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

class TerminalHost {
public:
    virtual ~TerminalHost();

    // 1 the reader edition, 2 the positioning edition, 3 the TQ20 edition.
    virtual uint8_t Edition() const = 0;
    // Type code (low 16 bits of the device id) of the device selected in the project tree; none when no
    // project is open or the selected node is no device.
    virtual std::optional<uint16_t> SelectedDeviceType() const = 0;
    // A panel of the main window's status bar: 8 shows "Rx", 9 "Tx" while a line is appended.
    virtual void SetStatusPanel(int index, const QString& text) = 0;
    // The Terminal page's line count.
    virtual void SetLineCount(const QString& text) = 0;
    // The main window's size less the height of its tool bar and the width of its project pane.
    virtual QSize ToolArea() const = 0;
    // The enabled state of the main window's action of that name.
    virtual bool ActionEnabled(const QString& name) const = 0;
};
