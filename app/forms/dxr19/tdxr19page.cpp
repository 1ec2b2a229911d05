/*
 * Holds the helpers the DXR 19 pages share: captioned unit labels, property buttons on marker
 * panels, link buttons, guarded click handlers, tab switching, and the refresh rule that re-reads
 * single controls. Markers take their neutral colour from the Decode page's code group box through
 * NeutralFrom. Both PropertyButton, which creates a marker, and ShowPropertyState, which later
 * updates it, pass through the same fallback. A marker therefore keeps one neutral colour unless
 * the caller hands both calls its own widget.
 */
#include "tdxr19page.h"

#include "parameterstate.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "refreshdispatch.h"
#include "tdxr19decodepage.h"
#include "tgraphicconfigformbase.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

TDXR19Page::TDXR19Page(TGraphicConfigFormBase& form, const TDXR19Pages& pages, const char* sheetName,
                       const QString& designCaption)
    : TFormPage(form, sheetName, designCaption), pages_(pages)
{}

const QWidget* TDXR19Page::NeutralFrom() const
{
    // When the form has no Decode page, a null widget is returned and handed on to the marker
    // calls as it is.
    return pages_.decode ? pages_.decode->CodeGroupBox : nullptr;
}

void TDXR19Page::ShowPropertyState(const std::vector<std::string>& paths, const TStateMarker& marker,
                                   const QWidget* neutralFrom)
{
    // An explicit neutralFrom wins over the form-wide one, so a group box of another colour can
    // serve as its own marker's neutral.
    ShowMarker(GatherParameterState(paths), marker, neutralFrom ? neutralFrom : NeutralFrom());
}

void TDXR19Page::RereadRows(const std::string& path, bool& handled, const std::vector<RereadRow>& rows)
{
    // Every row is tested, not only the first match, so a path holding several keys re-reads each
    // matching control; handled is only ever set to true here, never cleared.
    for (const RereadRow& row : rows) {
        if (!PathContains(path, row.key))
            continue;
        // A re-read shows the control; one the page's layout hid stays hidden.
        const bool hidden = row.control->isHidden();
        row.control->reInitFromCongigManager();
        if (hidden)
            row.control->hide();
        // The follow-up runs after the re-read, so it sees the control's new value.
        if (row.then)
            row.then();
        handled = true;
    }
}

void TDXR19Page::ShowPage(const TFormPage* page) const
{
    // A null page, or a form without a tab control, leaves the current tab as it is.
    if (page && Form().PageControl())
        Form().PageControl()->setCurrentWidget(page->Sheet());
}

QLabel* TDXR19Page::Unit(QWidget* parent, const char* name, const char* text, int x, int y)
{
    auto* label = Named<QLabel>(parent, name);
    label->setText(QString::fromUtf8(text));
    label->adjustSize();
    label->move(x, y);
    return label;
}

QPushButton* TDXR19Page::PropertyButton(QWidget* parent, const QString& panelName, const QString& imageName,
                                        const QString& buttonName, const QRect& geometry, TStateMarker& marker,
                                        const QWidget* neutralFrom)
{
    // The marker goes back through the caller's reference, so the page can update it later.
    // Example: geometry 118x27 puts the 16-pixel image at (1, 5) and the button at (19, 1), sized
    // 97x25.
    marker = AddMarker(parent, panelName, imageName, neutralFrom ? neutralFrom : NeutralFrom());
    marker.panel->setGeometry(geometry);
    marker.image->move(1, (geometry.height() - 16) / 2);
    return Named<QPushButton>(marker.panel, buttonName, {19, 1, geometry.width() - 21, geometry.height() - 2});
}

QPushButton* TDXR19Page::LinkButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = Named<QPushButton>(parent, name, geometry);
    button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowRight));
    // Right-to-left layout puts the arrow icon after the caption, on the button's right.
    button->setLayoutDirection(Qt::RightToLeft);
    return button;
}

void TDXR19Page::OnClick(QPushButton* button, std::function<void()> handler)
{
    // The handler is moved into the connection's lambda, and each click runs it inside
    // plat::RunGuarded.
    connect(button, &QPushButton::clicked, this,
            [handler = std::move(handler)] { plat::RunGuarded([&handler] { handler(); }); });
}
