// Every page of the DXR 61 form, drawn from the sample project's reader.
#include "dxr61models.h"
#include "tdxr5xcommunicationpage.h"
#include "tdxr5xlaserpage.h"
#include "tformpage.h"

#include <QTabWidget>

TEST_F(Dxr61Sample, EveryPageRendersFromTheSampleProject)
{
    for (TFormPage* page : Pages().InTabOrder()) {
        const std::string name =
            form->GraphicConfigPageControl->tabText(form->GraphicConfigPageControl->indexOf(page->Sheet()))
                .toLower()
                .remove(' ')
                .toStdString();
        EXPECT_FALSE(Render(page->Sheet(), page->Sheet()->objectName().toLower().toStdString()).isNull()) << name;
    }
}
