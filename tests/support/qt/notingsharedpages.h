#pragma once

// The sensor and switch pages the DXR 5x/6x and the positioning forms share, noting which of their
// displays run, for the tests of the forms' refresh tables. Header only: a suite that includes it
// links the shared pages.

#include "qt/picturewidget.h"
#include "tdxr5xsensorpage.h"
#include "tdxr5xswitchpage.h"

#include <string>
#include <vector>

namespace testsupport {

// What the noting pages ran, oldest first.
inline std::vector<std::string>& NotedDisplays()
{
    static std::vector<std::string> noted;
    return noted;
}

struct NotingSensorPage : TDXR5xSensorPage {
    using TDXR5xSensorPage::TDXR5xSensorPage;
    void DisplayPageSensorExecute() override { NotedDisplays().push_back("Sensor"); }
    void SetSensorDebounceArrowToActualPositionExecute(QObject* sender) override { Note("DebounceArrow", sender); }
    void ClearSensorTimeExecute(QObject* sender) override { Note("ClearTime", sender); }
    void PaintSensorDebounceTimeExecute(QObject* sender) override { Note("PaintTime", sender); }
    // The first input's picture goes unnamed; another input's picture is named.
    void Note(const char* what, QObject* sender)
    {
        std::string note = what;
        if (sender != Sensor1TimeImage)
            note += InputOfTimeImage(sender) ? " " + sender->objectName().toStdString() : " (other sender)";
        NotedDisplays().push_back(note);
    }
    bool InputOfTimeImage(const QObject* sender) const
    {
        for (const TSensorInput& input : Sensors)
            if (sender && sender == input.TimeImage)
                return true;
        return false;
    }
};

struct NotingSwitchPage : TDXR5xSwitchPage {
    using TDXR5xSwitchPage::TDXR5xSwitchPage;
    void DisplayPageSwitchExecute(QObject* sender) override { Note("Switch", sender); }
    void SwitchZoomInFunctionPanelExecute(QObject* sender) override { Note("SwitchZoomIn", sender); }
    // The page of the second output notes its number.
    void Note(const char* what, QObject* sender)
    {
        std::string note = std::string(what) + (Output > 0 ? std::to_string(Output + 1) : "");
        NotedDisplays().push_back(sender == Sheet() ? note : note + " (other sender)");
    }
};

} // namespace testsupport
