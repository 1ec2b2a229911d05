#pragma once

// The older-generation property dialogs on their own: the fake main window for the mark colours and
// pictures, the shipped English texts, and a dialog rendered to build/<fileName> for a reviewer.

#include "formhost.h"
#include "langreader.h"
#include "statemarker.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/whenshown.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

class ValueDialogFixture : public ::testing::Test {
protected:
    ~ValueDialogFixture() noexcept override = default;
    // The mark a panel shows: 2 error, 1 differs, 0 neutral.
    static int Mark(const TStateMarker& marker)
    {
        const QColor colour = PanelColour(marker.panel);
        if (colour == TFormHost::Colour(TFormHost::ColourRole::ErrorPanel))
            return 2;
        if (colour == TFormHost::Colour(TFormHost::ColourRole::StandardPanel))
            return 1;
        return 0;
    }
    static void Render(QWidget& dialog, const std::string& fileName)
    {
        QApplication::processEvents();
        const QImage shot = dialog.grab().toImage();
        EXPECT_FALSE(shot.isNull()) << fileName;
        EXPECT_TRUE(shot.save(QString::fromStdString(testsupport::BinDir() + "/../" + fileName), "PNG")) << fileName;
    }

    testsupport::FakeMainWindow main;
    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
};
