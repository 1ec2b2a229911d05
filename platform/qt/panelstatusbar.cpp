/*
 * Keeps panels in a vector laid out left to right. Each accessor and setter checks its index
 * through At, and each setter schedules a repaint. PanelRect is the one place that turns the
 * widths into geometry; paintEvent and the partial repaint after a text change both use it.
 * Owner-drawn panels get a clipped painter through drawPanel instead of their text.
 */
#include "qt/panelstatusbar.h"

#include <QFontMetrics>
#include <QPainter>

#include <stdexcept>
#include <string>

namespace plat {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PanelStatusBar::Panel& PanelStatusBar::At(int index)
{
    // Every index from outside comes through here, so a bad index throws before the vector is
    // touched.
    if (index < 0 || index >= PanelCount())
        throw std::out_of_range("status panel " + std::to_string(index) + " of " + std::to_string(PanelCount()));
    return panels_[std::size_t(index)];
}

const PanelStatusBar::Panel& PanelStatusBar::At(int index) const
{
    // Reuses the range check of the non-const overload, which changes nothing itself.
    return const_cast<PanelStatusBar*>(this)->At(index);
}

void PanelStatusBar::SetPanelCount(int count)
{
    // A negative count gives no panels. Panels kept by the resize keep their settings, and new
    // ones start at width 50.
    panels_.resize(std::size_t(std::max(0, count)));
    update();
}

void PanelStatusBar::SetPanelWidth(int index, int width)
{
    At(index).width = std::max(0, width);
    update();
}

int PanelStatusBar::PanelWidth(int index) const
{
    return At(index).width;
}

void PanelStatusBar::SetPanelText(int index, const QString& text)
{
    At(index).text = text;
    update(PanelRect(index));
}

QString PanelStatusBar::PanelText(int index) const
{
    return At(index).text;
}

void PanelStatusBar::SetPanelAlignment(int index, Qt::Alignment alignment)
{
    At(index).alignment = alignment;
    update();
}

void PanelStatusBar::SetPanelOwnerDraw(int index, bool ownerDraw)
{
    At(index).ownerDraw = ownerDraw;
    update();
}

QRect PanelStatusBar::PanelRect(int index) const
{
    // Called only for its range check.
    At(index);
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += panels_[std::size_t(i)].width;
    // The last panel stretches to the bar's right edge. Widths 50, 50, 50 on a bar 200 wide put it
    // at x 100 with width 100, giving QRect(101, 1, 97, height - 2).
    const int w = index == PanelCount() - 1 ? std::max(0, width() - x) : panels_[std::size_t(index)].width;
    return QRect(x + 1, 1, std::max(0, w - 3), std::max(0, height() - 2));
}

QSize PanelStatusBar::sizeHint() const
{
    int w = 0;
    for (const Panel& p : panels_)
        w += p.width;
    return QSize(w, fontMetrics().height() + 6);
}

void PanelStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect r = PanelRect(i);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, 0, -1));
        const Panel& panel = panels_[std::size_t(i)];
        if (panel.ownerDraw) {
            p.save();
            // Saving, clipping and restoring keep a handler inside its panel and stop its pen or
            // clip changes from reaching the next panel.
            p.setClipRect(r);
            emit drawPanel(&p, i, r);
            p.restore();
        } else {
            p.setPen(palette().color(QPalette::WindowText));
            // Vertical centring is always added to the panel's alignment, and the text is inset 2
            // pixels on each side.
            p.drawText(r.adjusted(2, 0, -2, 0), int(panel.alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                       panel.text);
        }
    }
}

} // namespace plat
