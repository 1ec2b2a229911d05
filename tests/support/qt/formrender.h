#pragma once

// What form tests look at: a page or dialog rendered to build/<fileName> for a reviewer, and the
// mark a state panel shows.

#include "formhost.h"
#include "statemarker.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// The widget as it shows, saved as build/<fileName>.
inline QImage SaveRender(QWidget& widget, const std::string& fileName)
{
    QApplication::processEvents();
    const QImage shot = widget.grab().toImage();
    EXPECT_FALSE(shot.isNull()) << fileName;
    EXPECT_TRUE(shot.save(QString::fromStdString(BinDir() + "/../" + fileName), "PNG")) << fileName;
    return shot;
}

// The page control showing the sheet's tab, saved as build/<fileName>.
inline QImage SaveTabRender(QTabWidget& tabs, QWidget* sheet, const std::string& fileName)
{
    tabs.setCurrentWidget(sheet);
    return SaveRender(tabs, fileName);
}

// The mark a panel shows: 2 error, 1 differs, 0 neutral.
inline int PanelMark(const TStateMarker& marker)
{
    const QColor colour = PanelColour(marker.panel);
    if (colour == TFormHost::Colour(TFormHost::ColourRole::ErrorPanel))
        return 2;
    if (colour == TFormHost::Colour(TFormHost::ColourRole::StandardPanel))
        return 1;
    return 0;
}

} // namespace testsupport
