#pragma once

// The older-generation property dialogs on their own: the fake main window for the mark colours and
// pictures, the shipped English texts, and a dialog rendered to build/<fileName> for a reviewer.

#include "formhost.h"
#include "langreader.h"
#include "statemarker.h"
#include "support/qt/fakemainwindow.h"
#include "support/qt/formrender.h"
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
    static int Mark(const TStateMarker& marker) { return testsupport::PanelMark(marker); }
    static void Render(QWidget& dialog, const std::string& fileName) { testsupport::SaveRender(dialog, fileName); }

    testsupport::FakeMainWindow main;
    LangReader language{testsupport::BinDir() + "/language/dct_language_eng.cfg"};
};
