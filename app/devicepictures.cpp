/*
 * Paints three presentation slides for a device type code, using one drawing routine per device
 * family. DevicePresentationPictures looks the code up in kModels and creates a blank image for
 * each slide. Reader, Positioning or Unit then draws the family's scene, with the slide index
 * choosing the variant, and the model name is added as a caption. Unknown type codes give an empty
 * list. The helpers share one painter, so each sets the pen and brush it needs before drawing.
 */
#include "devicepictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Family { Reader, Positioning, Unit };

struct Model {
    uint16_t typeCode;
    const char* name;
    Family family;
};

// Type codes are matched exactly; the name becomes the caption and the family selects the scene.
const Model kModels[] = {
    {0x040, "DXR 4", Family::Reader},         {0x510, "DXR 51", Family::Reader},
    {0x520, "DXR 52", Family::Reader},        {0x610, "DXR 61", Family::Reader},
    {0x620, "DXR 62", Family::Reader},        {0x640, "DXR 64", Family::Reader},
    {0x441, "KMV 44", Family::Positioning},   {0x471, "KMV 47", Family::Positioning},
    {0x700, "DXR 70", Family::Reader},        {0x710, "DXR 71", Family::Reader},
    {0x140, "DXR 14", Family::Reader},        {0x190, "DXR 19", Family::Reader},
    {0x191, "DXR 19 QAV", Family::Reader},    {0xA00, "NX 81", Family::Unit},
    {0xB00, "NX 90", Family::Unit},           {0x1201, "TQ20 SSI", Family::Positioning},
    {0x1202, "TQ20 PB", Family::Positioning},
};

const QColor kHousing(70, 74, 82);
const QColor kHousingEdge(30, 32, 36);
const QColor kWindow(30, 60, 120);
const QColor kLaser(220, 30, 30);

QImage Blank()
{
    QImage image(kDevicePictureWidth, kDevicePictureHeight, QImage::Format_RGB32);
    image.fill(QColor(236, 238, 242));
    return image;
}

void Caption(QPainter& p, const char* name)
{
    QFont font = p.font();
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    // The caption band runs from y 340 to 390 across the full width; the bold font stays set on
    // the painter afterwards.
    p.drawText(QRect(0, 340, kDevicePictureWidth, 50), Qt::AlignCenter, QString::fromLatin1(name));
}

void Barcode(QPainter& p, const QRect& area, int seed)
{
    p.fillRect(area, Qt::white);
    int x = area.left() + 6;
    for (int i = 0; x < area.right() - 6; ++i) {
        // Bar widths cycle through 2, 4 and 6 px by (i * 7 + seed) % 3, and only even i are
        // filled, so odd ones leave white gaps. Seed 0 gives a 2 px bar, a 4 px gap, then a 6 px
        // bar.
        const int w = 2 + ((i * 7 + seed) % 3) * 2;
        if (i % 2 == 0)
            p.fillRect(QRect(x, area.top() + 4, w, area.height() - 8), Qt::black);
        x += w;
    }
}

void Housing(QPainter& p, const QRect& box)
{
    p.setPen(QPen(kHousingEdge, 3));
    p.setBrush(kHousing);
    p.drawRoundedRect(box, 12, 12);
}

// A reader: the housing with its reading window and the scan fan on a code.
void Reader(QPainter& p, int slide)
{
    const QRect box(90, 70, 230, 150);
    Housing(p, box);
    const QRect window(box.right() - 10, box.top() + 40, 18, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(kWindow);
    p.drawRect(window);
    p.setBrush(QColor(60, 200, 90));
    p.drawEllipse(QPoint(box.left() + 30, box.top() + 25), 7, 7);
    // Slide 0 shows the scan fan, slide 1 the cable to a PC, and any other slide the bracket and
    // reading distance.
    if (slide == 0) {
        p.setPen(QPen(kLaser, 2));
        // Five laser lines run from the window's middle to x 470, ending at y 70, 108, 146, 184
        // and 222.
        for (int k = 0; k <= 4; ++k)
            p.drawLine(window.right(), window.center().y(), 470, 70 + k * 38);
        // The code, its bars across the fan.
        p.fillRect(QRect(470, 60, 24, 172), Qt::white);
        // Bar heights cycle 2, 4, 6 with y / 9: at y 64, 64 / 9 = 7 and 7 % 3 = 1, giving a 4 px
        // bar.
        for (int y = 64; y < 226; y += 9)
            p.fillRect(QRect(474, y, 16, 2 + (y / 9) % 3 * 2), Qt::black);
    } else if (slide == 1) {
        // The connector and its cable to a PC.
        p.setPen(QPen(Qt::black, 4));
        p.drawLine(box.left() + 60, box.bottom(), box.left() + 60, 290);
        p.drawLine(box.left() + 60, 290, 420, 290);
        p.setPen(QPen(kHousingEdge, 2));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRect(420, 200, 120, 80));
        p.setBrush(kWindow);
        p.drawRect(QRect(430, 210, 100, 60));
        p.setBrush(QColor(160, 160, 170));
        p.drawRect(QRect(455, 282, 50, 12));
    } else {
        // Mounting bracket and the reading distance.
        p.setPen(QPen(kHousingEdge, 3));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRect(box.left() + 40, box.bottom(), 150, 20));
        p.drawRect(QRect(box.left() + 100, box.bottom() + 20, 30, 80));
        p.setPen(QPen(QColor(40, 40, 40), 2, Qt::DashLine));
        p.drawLine(window.right() + 4, window.center().y(), 540, window.center().y());
        Barcode(p, QRect(540, 90, 40, 110), 2);
    }
}

// A positioning system: the head over a coded tape with position marks.
void Positioning(QPainter& p, int slide)
{
    const QRect tape(30, 250, 540, 46);
    // The seed slide + 3 gives each slide's tape its own bar pattern.
    Barcode(p, tape, slide + 3);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    // Position marks every 90 px below the tape.
    for (int x = tape.left(); x <= tape.right(); x += 90)
        p.drawLine(x, tape.bottom() + 2, x, tape.bottom() + 14);
    // The head moves 150 px right per slide, to x 90, 240 and 390.
    const int headX = 90 + slide * 150;
    const QRect head(headX, 80, 180, 110);
    Housing(p, head);
    p.setPen(Qt::NoPen);
    p.setBrush(kWindow);
    p.drawRect(QRect(head.left() + 40, head.bottom() - 8, 100, 14));
    p.setPen(QPen(kLaser, 2));
    // Five beams leave the head's bottom centre and reach the tape 35 px apart.
    for (int k = 0; k < 5; ++k)
        p.drawLine(head.center().x(), head.bottom() + 6, head.left() + 20 + k * 35, tape.top());
    // The travel of the head along the tape.
    p.setPen(QPen(QColor(40, 40, 40), 3));
    // The double arrow across the top marks the head's travel; both arrowheads are filled
    // triangles in one path.
    p.drawLine(40, 40, 560, 40);
    QPainterPath arrows;
    arrows.moveTo(40, 40);
    arrows.lineTo(56, 32);
    arrows.lineTo(56, 48);
    arrows.closeSubpath();
    arrows.moveTo(560, 40);
    arrows.lineTo(544, 32);
    arrows.lineTo(544, 48);
    arrows.closeSubpath();
    p.fillPath(arrows, QColor(40, 40, 40));
}

// A connection unit: the box with its terminal blocks and cable glands.
void Unit(QPainter& p, int slide)
{
    const QRect box(150, 60, 300, 220);
    Housing(p, box);
    p.setPen(QPen(kHousingEdge, 1));
    for (int i = 0; i < 8; ++i) {
        p.setBrush(QColor(40, 120, 200));
        p.drawRect(QRect(box.left() + 30 + i * 30, box.top() + 40, 24, 40));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QPoint(box.left() + 42 + i * 30, box.top() + 52), 6, 6);
    }
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(30, 30, 30));
        p.drawRect(QRect(box.left() + 50 + i * 80, box.bottom(), 40, 24));
        // Cables appear from slide 1 on; the pen is reset afterwards so the next gland keeps its
        // thin edge.
        if (slide > 0) {
            p.setPen(QPen(Qt::black, 6));
            // The cable ends spread out: with box.left() 150, the three cables run from x 220, 300
            // and 380 down to x 180, 300 and 420 at y 330.
            p.drawLine(box.left() + 70 + i * 80, box.bottom() + 24, box.left() + 70 + i * 80 - 40 + i * 40, 330);
            p.setPen(QPen(kHousingEdge, 1));
        }
    }
    p.setPen(Qt::NoPen);
    // The status light is green on slide 2 and amber on the others.
    p.setBrush(slide == 2 ? QColor(60, 200, 90) : QColor(230, 180, 40));
    p.drawEllipse(QPoint(box.right() - 30, box.bottom() - 30), 9, 9);
}

} // namespace

std::vector<QImage> DevicePresentationPictures(uint16_t typeCode)
{
    const Model* model = nullptr;
    // The search does not stop at a match, so the last matching entry is used.
    for (const Model& m : kModels)
        if (m.typeCode == typeCode)
            model = &m;
    if (!model)
        return {};
    std::vector<QImage> slides;
    for (int slide = 0; slide < 3; ++slide) {
        QImage image = Blank();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        switch (model->family) {
        case Family::Reader:
            Reader(p, slide);
            break;
        case Family::Positioning:
            Positioning(p, slide);
            break;
        case Family::Unit:
            Unit(p, slide);
            break;
        }
        Caption(p, model->name);
        // The painter is ended before the image is stored, so the stored copy holds the finished
        // painting.
        p.end();
        slides.push_back(image);
    }
    return slides;
}
