/*
 * Serves first as the start screen during start-up and afterwards as the about box. The
 * constructor lays out fixed-geometry widgets, three device image lists and a one-second timer,
 * disables the box, and then calls FormCreate, which sets Tag and the version from the edition and
 * shows the box. Every showing sets the edition's texts and starts the timer, which cycles the
 * device pictures until a hide stops it. Start-up code reports progress through SetStatusText and
 * finishes with EndStartScreen. The global AboutBox points to this box from construction until its
 * destructor.
 */
#include "taboutbox.h"

#include "editions.h"
#include "programentry.h"
#include "qt/canvas.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/panelstatusbar.h"
#include "qt/picturewidget.h"
#include "qt/shellopen.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

// Set in the constructor, and cleared in the destructor only while it still points to that box.
TAboutBox* AboutBox = nullptr;

namespace {

struct Contact {
    const char* notice;
    const char* address;
    const char* link;
};

// The makers' contact blocks: Quarn for the reader and positioning editions, Velmor for the TQ20.
const Contact kQuarn = {"Copyright (c) Quarn Identification Systems",
                        "Quarn Identification Systems\nPostfach 12 40, 70734 Lindenfeld\n"
                        "Phone +49 7150 3030-0\nFax +49 7150 3030-99",
                        "https://www.quarn-ident.example"};
const Contact kVelmor = {"Copyright (c) Velmor Automation",
                         "Velmor Automation\nP.O. Box 2210, 4410 Brennholm\n"
                         "Phone +45 8612 4400\nFax +45 8612 4401",
                         "https://www.velmor-automation.example"};

// The fixed x of 8 and width of 324 centre the label inside Panel1's width of 340.
QLabel* CentredLabel(QWidget* parent, const char* name, int y, int height)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(8, y, 324, height);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : TDialogBase(parent)
{
    AboutBox = this;
    setObjectName("AboutBox");
    setWindowTitle("Info");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Panel1 sits at 8,8 with size 340 by 372, which leaves an 8-pixel margin: 8+340+8 = 356 and
    // 8+372+8 = 388.
    setFixedSize(356, 388);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 340, 372);
    // The wait cursor stays until EndStartScreen switches it to the arrow.
    Panel1->setCursor(Qt::WaitCursor);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(16, 16, 16, 16);
    ProgramIcon->setPixmap(QPixmap(":/pictures/programicon.png"));
    // Both icons share one spot, and FormShow makes exactly one of them visible by Tag.
    ProgramIconTQ = new QLabel(Panel1);
    ProgramIconTQ->setObjectName("ProgramIconTQ");
    ProgramIconTQ->setGeometry(16, 16, 16, 16);
    ProgramIconTQ->setPixmap(QPixmap(":/pictures/programicon_tq.png"));

    ProductName = CentredLabel(Panel1, "ProductName", 16, 24);
    QFont big = ProductName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    ProductName->setFont(big);
    Version = CentredLabel(Panel1, "Version", 44, 18);
    Version->setText("Version");
    DeviceImage = new plat::PictureWidget(Panel1);
    DeviceImage->setObjectName("DeviceImage");
    DeviceImage->setGeometry(135, 72, 70, 70);
    DeviceImage->SetPictureSize(70, 70);
    Copyright = CentredLabel(Panel1, "Copyright", 152, 18);
    Postfach = new QLabel(Panel1);
    Postfach->setObjectName("Postfach");
    Postfach->setWordWrap(true);
    Postfach->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Postfach->setGeometry(8, 178, 324, 90);
    InternetLink = CentredLabel(Panel1, "InternetLink", 276, 18);
    InternetLink->setCursor(Qt::PointingHandCursor);
    QPalette link = InternetLink->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    InternetLink->setPalette(link);
    QFont underline = InternetLink->font();
    underline.setUnderline(true);
    InternetLink->setFont(underline);
    // QLabel has no click signal, so eventFilter catches the mouse release on the link.
    InternetLink->installEventFilter(this);

    AboutBoxStatusBar = new plat::PanelStatusBar(Panel1);
    AboutBoxStatusBar->setObjectName("AboutBoxStatusBar");
    AboutBoxStatusBar->SetPanelCount(1);
    AboutBoxStatusBar->SetPanelWidth(0, 336);
    AboutBoxStatusBar->SetPanelAlignment(0, Qt::AlignHCenter);
    AboutBoxStatusBar->SetPanelText(0, "Init application");
    AboutBoxStatusBar->setGeometry(2, 346, 336, 24);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // The timer is not started here; FormShow starts it and hideEvent stops it.
    connect(Timer1, &QTimer::timeout, this, [this] { plat::RunGuarded([this] { Timer1Timer(); }); });

    // Each list is sized 70 by 70, the same as DeviceImage, so each image fills the picture.
    DXRDeviceImageList = new plat::ImageList(70, 70, this);
    DXRDeviceImageList->AddStrip(QImage(":/pictures/devices_dxr.png"));
    KMVDeviceImageList = new plat::ImageList(70, 70, this);
    KMVDeviceImageList->AddStrip(QImage(":/pictures/devices_kmv.png"));
    TQ20DeviceImageList = new plat::ImageList(70, 70, this);
    TQ20DeviceImageList->AddStrip(QImage(":/pictures/devices_tq20.png"));

    DeviceImage->hide();
    // The box stays disabled during start-up, and EndStartScreen enables it.
    setEnabled(false);
    // FormCreate calls show, so showEvent and FormShow already run during construction.
    FormCreate();
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::FormCreate()
{
    plat::RunGuarded([this] {
        deviceImageList = nullptr;
        // Starting at 1 means the first drawn picture is image 1, or image 0 when the list holds
        // only one image.
        deviceImageIndex = 1;
        const uint8_t edition = EditionFromTitle(ApplicationTitle());
        // With an unknown edition, Tag stays 0 and the version label keeps its placeholder text.
        if (const EditionInfo* info = FindEdition(edition)) {
            Tag = info->aboutTag;
            Version->setText(info->version);
        }
        show();
        // repaint paints at once instead of waiting for the event loop.
        repaint();
    });
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    plat::RunGuarded([this] { FormShow(); });
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    // The timer is stopped so that no picture steps run while the box is hidden.
    Timer1->stop();
    QDialog::hideEvent(event);
}

void TAboutBox::FormShow()
{
    // Tag 2 selects the second contact block, and any other Tag selects the first.
    const Contact& contact = Tag == 2 ? kVelmor : kQuarn;
    const char* names[3] = {"DXR Configuration Tool", "KMV Configuration Tool", "TQ20 Configuration Tool"};
    // A Tag outside 0 to 2 falls back to the first product name.
    ProductName->setText(names[Tag >= 0 && Tag <= 2 ? Tag : 0]);
    ProgramIcon->setVisible(Tag != 2);
    ProgramIconTQ->setVisible(Tag == 2);
    Copyright->setText(contact.notice);
    Postfach->setText(contact.address);
    InternetLink->setText(contact.link);
    // At the first showing the list is still null, so the first call only picks it and the second
    // draws at once rather than a second later. At later showings the list is already set, so both
    // calls draw and advance.
    Timer1Timer();
    Timer1Timer();
    Timer1->start();
}

void TAboutBox::Timer1Timer()
{
    // The list is picked from Tag at the first step and then kept, so Tag must already be set by
    // FormCreate.
    if (!deviceImageList) {
        deviceImageList = Tag == 1 ? KMVDeviceImageList : Tag == 2 ? TQ20DeviceImageList : DXRDeviceImageList;
        return;
    }
    plat::RunGuarded([this] {
        DeviceImage->show();
        // Wraps around; with 3 images the indexes run 1, 2, 0, 1 and so on.
        if (deviceImageIndex >= deviceImageList->Count())
            deviceImageIndex = 0;
        plat::Canvas& canvas = DeviceImage->canvas();
        canvas.fontColor = Qt::black;
        canvas.brush.color = palette().color(QPalette::Window);
        // Filling with the window colour erases the previous picture before the next one is drawn.
        canvas.FillRect(0, 0, 70, 70);
        deviceImageList->Draw(canvas, 0, 0, deviceImageIndex);
        DeviceImage->update();
        // Pending events are processed so the new picture is painted right away.
        QCoreApplication::processEvents();
        ++deviceImageIndex;
    });
}

void TAboutBox::InternetLinkClick()
{
    plat::ShellOpen::Open(InternetLink->text().toStdString());
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InternetLink && event->type() == QEvent::MouseButtonRelease)
        plat::RunGuarded([this] { InternetLinkClick(); });
    // The base result is returned, so the release still reaches the label.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::SetStatusText(const QString& text)
{
    AboutBoxStatusBar->SetPanelText(0, text);
    // repaint makes the start-up text appear at once.
    AboutBoxStatusBar->repaint();
}

void TAboutBox::HideStatusBar()
{
    AboutBoxStatusBar->hide();
}

void TAboutBox::EndStartScreen()
{
    setEnabled(true);
    // Closing hides the box, and hideEvent then stops the picture timer.
    close();
    Panel1->setCursor(Qt::ArrowCursor);
}
