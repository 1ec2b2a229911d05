/*
 * Shows a small window while a transfer runs: a drawn PC picture, a drawn device picture chosen
 * from the device identifier, a bit-pattern label that a timer steps through kFrames, and a
 * progress bar. The label's "Tag" property holds the direction: kLoad plays the frames backward,
 * and any other value plays them forward. The timer starts in the constructor through FormCreate,
 * so the frames run before FormShow is called. FormShow only picks the starting frame and the
 * picture. Each tick also reads the transfer's progress into the bar. A context menu on the PC
 * picture creates the command tool window.
 */
#include "ttransferanimation.h"

#include "langtext.h"
#include "mscsysteminfo.h"
#include "qt/guardedslot.h"
#include "tterminalcmdexecuteform.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

// Indexed by frameCounter_, which always stays in 0..kFrameCount-1. A save walks the frames upward
// and a load walks them downward.
const char* const TKommunikationAVIForm::kFrames[kFrameCount] = {
    "100111011101101                                      ", "10011101110110      1                                ",
    "1001110111011       0       1                        ", "100111011101        1       0       1                ",
    "10011101110         1       1       0       1        ", "1001110111          0       1       1       0       1",
    "100111011           1       0       1       1      01", "10011101            1       1       0       1     101",
    "1001110      1      1       1       0       1     101", "100111       0      1       1       1           01101",
    "10011        1      0       1       1          101101", "1001         1      1       0       1         1101101",
    "100          1      1       1       0        11101101", "10           0      1       1       1       011101101",
    "1            0      0       1       1      1011101101", "             1      0       0       1     11011101101",
    "                    1       0       0    111011101101", "                            1       0   0111011101101",
    "                            1          00111011101101", "                                      100111011101101",
};

namespace {

// Pairs a 16-bit type code with an index into kPictureNames.
struct PictureOf {
    uint16_t typeCode;
    int index;
};

// Several codes share one index. DevicePictureIndex returns the index of the first entry whose
// code equals the low 16 bits of the identifier.
constexpr PictureOf kPictures[] = {
    {0x510, 0}, {0x520, 0}, {0x610, 1}, {0x620, 1},  {0x640, 1},   {0x441, 1},   {0x471, 1},  {0x700, 1},
    {0x710, 1}, {0x750, 1}, {0x140, 2}, {0x3040, 3}, {0x3340, 4},  {0x3440, 5},  {0x3441, 5}, {0xB00, 6},
    {0xA00, 7}, {0x190, 8}, {0x191, 9}, {0x040, 10}, {0x1201, 11}, {0x1202, 11},
};

// The names are indexed by PictureOf::index. The table's indices run 0..11, so each has one of
// these twelve names.
const char* const kPictureNames[] = {"DXR 5x", "DXR 6x", "DXR 14", "DXR 304", "DXR 334", "DXR 344",
                                     "NX 90",  "NX 81",  "DXR 19", "DXR 19Q", "DXR 4",   "TQ20"};

// Our own 80 x 80 drawings: a housing with the model's name.
QPixmap Drawing(const QString& text, const QColor& colour)
{
    // A new QImage holds undefined pixels, so it is filled white before the housing is drawn.
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setBrush(colour);
    p.setPen(Qt::black);
    p.drawRoundedRect(8, 12, 63, 55, 6, 6);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    p.setFont(font);
    // The text rectangle covers the rounded housing, so the name is centred inside it.
    p.drawText(QRect(8, 12, 64, 56), Qt::AlignCenter, text);
    return QPixmap::fromImage(image);
}

} // namespace

TKommunikationAVIForm::TKommunikationAVIForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("KommunikationAVIForm");
    PCImage = new QLabel(this);
    PCImage->setObjectName("PCImage");
    PCImage->setPixmap(Drawing("PC", QColor(0x40, 0x40, 0x80)));
    PCImagePopupMenu = new QMenu(this);
    PCImagePopupMenu->setObjectName("PCImagePopupMenu");
    // The caption starts empty and is set each time the menu opens.
    KommunikationPlayer = PCImagePopupMenu->addAction(QString());
    KommunikationPlayer->setObjectName("KommunikationPlayer");
    connect(KommunikationPlayer, &QAction::triggered, this,
            [this] { plat::RunGuarded([this] { KommunikationPlayerClick(); }); });
    PCImage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PCImage, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // In the language of the moment.
        KommunikationPlayer->setText(LangText("KOMMUNIKATION_AVI_FORM", "action_command_execute"));
        PCImagePopupMenu->popup(PCImage->mapToGlobal(at));
    });
    DXRImage = new QLabel(this);
    DXRImage->setObjectName("DXRImage");
    DXRImage->setFixedSize(80, 80);
    AnimateCommunicationLabel = new QLabel(this);
    AnimateCommunicationLabel->setObjectName("AnimateCommunicationLabel");
    // A typewriter font keeps every character the same width, so the pattern's columns do not
    // shift from one frame to the next.
    QFont mono("Monospace");
    mono.setStyleHint(QFont::TypeWriter);
    AnimateCommunicationLabel->setFont(mono);
    AnimateCommunicationLabel->setText(kFrames[0]);
    BlockBar = new QProgressBar(this);
    BlockBar->setObjectName("BlockBar");
    // The bar's value is a percentage, but its text is replaced by the block position (see the
    // setFormat calls), so it does not read as a percent.
    BlockBar->setRange(0, 100);
    AnimateTimer = new QTimer(this);
    AnimateTimer->setObjectName("AnimateTimer");
    // The window stays responsive during a transfer, so the frames need a pace a person can follow.
    AnimateTimer->setInterval(60);
    connect(AnimateTimer, &QTimer::timeout, this, &TKommunikationAVIForm::AnimateTimerTimer);

    auto* row = new QHBoxLayout;
    row->addWidget(PCImage);
    row->addWidget(AnimateCommunicationLabel, 1);
    row->addWidget(DXRImage);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(BlockBar);
    // This starts the timer at once, so the label animates from construction onward.
    FormCreate();
}

void TKommunikationAVIForm::FormCreate()
{
    // Tag 0 is neither kSave nor kLoad, so until a caller sets the direction the frames play
    // forward.
    AnimateCommunicationLabel->setProperty("Tag", 0);
    AnimateTimer->start();
}

int TKommunikationAVIForm::DevicePictureIndex(uint32_t deviceId)
{
    // Only identifiers whose top byte is 0x01 or 0x02 can have a picture. For example, 0x03000140
    // gives -1 without looking at the table.
    const uint32_t top = deviceId >> 24;
    if (top != 0x01 && top != 0x02)
        return -1;
    // Example: 0x01000140 has top byte 0x01 and code 0x0140, which matches the entry {0x140, 2},
    // so it returns 2.
    const auto code = static_cast<uint16_t>(deviceId & 0xFFFF);
    for (const PictureOf& p : kPictures)
        if (p.typeCode == code)
            return p.index;
    return -1;
}

void TKommunikationAVIForm::FormShow(uint32_t deviceId)
{
    // The direction must be in "Tag" before this call. A load starts at frame 19 and a save starts
    // at frame 0.
    frameCounter_ = AnimateCommunicationLabel->property("Tag").toInt() == kLoad ? kFrameCount - 1 : 0;
    pictureIndex_ = DevicePictureIndex(deviceId);
    // An unknown device clears the picture rather than leaving the previous device's drawing in
    // place.
    if (pictureIndex_ >= 0)
        DXRImage->setPixmap(Drawing(kPictureNames[pictureIndex_], QColor(0x20, 0x70, 0x40)));
    else
        DXRImage->clear();
    BlockBar->setValue(0);
    BlockBar->setFormat("0");
    adjustSize();
    // Pending events, including this window's resize and paint, are handled before control returns
    // to the caller.
    QCoreApplication::processEvents();
}

void TKommunikationAVIForm::KommunikationPlayerClick()
{
    // Nothing shows it, so nothing would close it: this window owns it, and one is enough.
    delete commandTool_;
    // commandTool_ is a QPointer, so a window already destroyed elsewhere reads as null, and the
    // delete above does nothing.
    commandTool_ = new TTerminalCmdExecuteForm(this);
}

TTerminalCmdExecuteForm* TKommunikationAVIForm::CommandTool() const
{
    return commandTool_;
}

void TKommunikationAVIForm::AnimateTimerTimer()
{
    // The current frame is shown first and then the counter moves. On a load, 0 wraps to 19. On a
    // save, 19 wraps to 0.
    AnimateCommunicationLabel->setText(kFrames[frameCounter_]);
    const int tag = AnimateCommunicationLabel->property("Tag").toInt();
    if (tag == kLoad)
        frameCounter_ = frameCounter_ == 0 ? kFrameCount - 1 : frameCounter_ - 1;
    else
        frameCounter_ = (frameCounter_ + 1) % kFrameCount;
    // The block the transfer has reached.
    BlockBar->setValue(static_cast<int>(MscProgressPercentage()));
    // The bar's text shows the raw position number, while its fill shows the percentage.
    BlockBar->setFormat(QString::number(MscProgressPosition()));
}
