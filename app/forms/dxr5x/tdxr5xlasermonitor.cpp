/*
 * Lays out and paints the laser monitor: a group box with a background picture, three position
 * fields (reflector, laser on, laser off) with percent units, an arrow for each, a reflector
 * picture and the beam strip. PlaceArrow moves an arrow from its field's value and maximum, and
 * the reflector picture follows its arrow. Paint redraws the background picture, the arrows'
 * leaders and the scale, and sizes the beam between the off and on arrows. Arrow and Position
 * index parallel arrays by TLaserArrow, so the two must keep the same order.
 */
#include "tdxr5xlasermonitor.h"

#include "dragarrow.h"
#include "dxr5xiopictures.h"
#include "formhost.h"
#include "qt/picturewidget.h"
#include "tzeb_cfgnumeric.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

// The reflector picture is 20 pixels; the beam strip sits at y 73 and is 3 pixels high; the scale
// and the beam are drawn with a 3-pixel pen.
constexpr int ReflectorSize = 20;
constexpr int BeamTop = 73;
constexpr int BeamHeight = 3;
constexpr int ScalePen = 3;

// The geometry width is split into caption and edit, e.g. {113, 14, 150, 25} with caption 100
// leaves an edit of 50.
TZEB_CfgNumeric* PositionField(QWidget* box, const char* name, const QRect& geometry, int captionWidth)
{
    auto* field = new TZEB_CfgNumeric(box);
    field->setObjectName(name);
    field->SetCmpLabelSize(captionWidth);
    field->SetCmpComponentSize(geometry.width() - captionWidth);
    field->SetCmpComponentHeight(geometry.height());
    field->move(geometry.topLeft());
    return field;
}

// The unit label sits 3 pixels to the right of the field and 4 pixels below its top, 20 x 17 in
// size.
QLabel* Unit(QWidget* box, const char* name, const QWidget* field, const QString& text)
{
    auto* label = new QLabel(text, box);
    label->setObjectName(name);
    label->setGeometry(field->x() + field->width() + 3, field->y() + 4, 20, 17);
    return label;
}

} // namespace

TDXR5xLaserMonitor::TDXR5xLaserMonitor(QWidget* parent, int left, int top) : QObject(parent)
{
    LaserMonitorGroupBox = new QGroupBox(parent);
    LaserMonitorGroupBox->setObjectName("LaserMonitorGroupBox");
    LaserMonitorGroupBox->setGeometry(left, top, 513, 130);
    QWidget* box = LaserMonitorGroupBox;
    // The picture first: everything else stands above it.
    LaserImage = new plat::PictureWidget(box);
    LaserImage->setObjectName("LaserImage");
    LaserImage->move(2, 15);
    LaserImage->SetPictureSize(509, 113);

    const QString percent = QStringLiteral("%");
    // Each field's edit stands where its leader leaves it.
    LaserReflectorPosition = PositionField(box, "LaserReflectorPosition", {113, 14, 150, 25}, 100);
    LaserReflectorPositionUnit = Unit(box, "LaserReflectorPositionUnit", LaserReflectorPosition, percent);
    LaserOffPosition = PositionField(box, "LaserOffPosition", {12, 93, 120, 25}, 70);
    LaserOffPositionUnit = Unit(box, "LaserOffPositionUnit", LaserOffPosition, percent);
    LaserOnPosition = PositionField(box, "LaserOnPosition", {324, 93, 140, 25}, 90);
    LaserOnPositionUnit = Unit(box, "LaserOnPositionUnit", LaserOnPosition, percent);

    LaserBeam = new plat::PictureWidget(box);
    LaserBeam->setObjectName("LaserBeam");
    // The beam starts across the whole scale; Paint later narrows it to the span between the
    // arrows.
    LaserBeam->move(Scale.Left() + 4, BeamTop);
    LaserBeam->SetPictureSize(Scale.width, BeamHeight);
    LaserBeamLabel = new QLabel(box);
    LaserBeamLabel->setObjectName("LaserBeamLabel");
    LaserBeamLabel->setGeometry(185, 97, 140, 17);
    LaserBeamLabel->setAlignment(Qt::AlignCenter);
    LaserBeamLabel->setTextFormat(Qt::PlainText);

    LaserReflector = new plat::PictureWidget(box);
    LaserReflector->setObjectName("LaserReflector");
    LaserReflector->move(251, 64);
    // The reflector picture is built with the box's window colour as its background.
    LaserReflector->SetPicture(LaserReflectorPicture(ReflectorSize, box->palette().color(QPalette::Window)));
    LaserReflector->setCursor(Qt::SplitHCursor);
    LaserReflectorPositionArrow = CreateArrowImage(box, "LaserReflectorPositionArrow", 256, 49);
    LaserOnPositionArrow = CreateArrowImage(box, "LaserOnPositionArrow", 480, 77);
    LaserOffPositionArrow = CreateArrowImage(box, "LaserOffPositionArrow", 48, 77);
}

plat::PictureWidget* TDXR5xLaserMonitor::Arrow(TLaserArrow arrow) const
{
    // The order Reflector, On, Off must match Position below and the TLaserArrow values.
    return std::array{LaserReflectorPositionArrow, LaserOnPositionArrow, LaserOffPositionArrow}[int(arrow)];
}

TZEB_CfgNumeric* TDXR5xLaserMonitor::Position(TLaserArrow arrow) const
{
    return std::array{LaserReflectorPosition, LaserOnPosition, LaserOffPosition}[int(arrow)];
}

void TDXR5xLaserMonitor::ShowReflector(bool shown)
{
    // The flag decides whether Paint draws the reflector's leader; the four widgets are shown or
    // hidden with it.
    reflectorShown_ = shown;
    for (QWidget* widget : std::initializer_list<QWidget*>{LaserReflectorPosition, LaserReflectorPositionUnit,
                                                           LaserReflectorPositionArrow, LaserReflector})
        widget->setVisible(shown);
}

void TDXR5xLaserMonitor::PlaceArrow(TLaserArrow arrow)
{
    const TZEB_CfgNumeric* field = Position(arrow);
    plat::PictureWidget* image = Arrow(arrow);
    // Only the horizontal position changes; the arrow keeps its own y.
    image->move(LaserArrowLeft(Scale, arrow, field->CmpValueActual(), field->CmpValueMaximum()), image->y());
    if (arrow == TLaserArrow::Reflector)
        LaserReflector->move(image->x() + LaserReflectorPictureOffset, LaserReflector->y());
}

QColor TDXR5xLaserMonitor::Background() const
{
    return LaserMonitorGroupBox->palette().color(QPalette::Window);
}

void TDXR5xLaserMonitor::PaintArrow(TLaserArrow arrow, const QColor& colour, const QColor& background)
{
    plat::PictureWidget* image = Arrow(arrow);
    const bool reflector = arrow == TLaserArrow::Reflector;
    // The reflector arrow points down because its field is above the scale; the on and off arrows
    // point up toward their fields below.
    PaintArrowGlyph(image->canvas(), reflector ? TArrowPointing::Down : TArrowPointing::Up, colour, background);
    // Both edges are in LaserImage coordinates: for the reflector, the bottom of its field; for
    // the others, 7 pixels below the bottom of the arrow.
    const int edge = reflector ? LaserReflectorPosition->y() + LaserReflectorPosition->height() - LaserImage->y()
                               : image->y() + image->height() - LaserImage->y() + 7;
    plat::Canvas& canvas = LaserImage->canvas();
    canvas.pen = {colour, 1};
    // The leader is drawn on the background picture from the arrow's horizontal centre, translated
    // into LaserImage coordinates.
    canvas.Polyline(LaserLeader(arrow, edge, image->x() - LaserImage->x() + image->width() / 2));
}

void TDXR5xLaserMonitor::Paint()
{
    const QColor background = Background();
    plat::Canvas& canvas = LaserImage->canvas();
    // The whole background picture is cleared first, so leaders from earlier arrow positions
    // disappear.
    canvas.brush = {background, plat::BrushStyle::Solid};
    canvas.pen = {background, 1};
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const QColor signal = TFormHost::Colour(TFormHost::ColourRole::PaintSignal);
    if (reflectorShown_)
        PaintArrow(TLaserArrow::Reflector, TFormHost::Colour(TFormHost::ColourRole::PaintGeneral), background);
    PaintArrow(TLaserArrow::On, signal, background);
    PaintArrow(TLaserArrow::Off, signal, background);
    canvas.pen = {signal, ScalePen};
    // The scale line runs from Scale.right back to the scale's left edge shifted by LaserImage's
    // x.
    canvas.MoveTo(Scale.right, Scale.lineY);
    canvas.LineTo(Scale.Left() + LaserImage->x(), Scale.lineY);

    // The beam spans from the off arrow to the on arrow; an empty or negative width hides it and
    // ends the paint.
    const TLaserBeamSpan beam = LaserBeamSpan(LaserOffPositionArrow->x(), LaserOnPositionArrow->x());
    LaserBeam->setVisible(beam.width > 0);
    if (beam.width <= 0)
        return;
    LaserBeam->SetPictureSize(beam.width, BeamHeight);
    LaserBeam->move(beam.left, LaserBeam->y());
    plat::Canvas& ray = LaserBeam->canvas();
    ray.brush = {background, plat::BrushStyle::Solid};
    ray.pen = {TFormHost::Colour(TFormHost::ColourRole::PaintSignalInvert), ScalePen};
    ray.FillRect(0, 0, ray.Width(), ray.Height());
    // The line is drawn at y 1, the middle of the 3-pixel strip.
    ray.MoveTo(0, 1);
    ray.LineTo(beam.width, 1);
}
