#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace plat {

// A status bar of panels side by side, each with a width, a text and an alignment; the last panel
// takes the rest of the bar. An owner-drawn panel shows no text: drawPanel is emitted for it on every
// paint, for a lamp or the like. A panel index out of range throws std::out_of_range.
class PanelStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit PanelStatusBar(QWidget* parent = nullptr);

    void SetPanelCount(int count);
    int PanelCount() const { return int(panels_.size()); }
    void SetPanelWidth(int index, int width);
    int PanelWidth(int index) const;
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;
    void SetPanelAlignment(int index, Qt::Alignment alignment);
    void SetPanelOwnerDraw(int index, bool ownerDraw);
    // The panel's area in the bar's coordinates, inside its bevel.
    QRect PanelRect(int index) const;

    QSize sizeHint() const override;

signals:
    void drawPanel(QPainter* painter, int index, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Panel {
        int width = 50;
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool ownerDraw = false;
    };
    Panel& At(int index);
    const Panel& At(int index) const;

    std::vector<Panel> panels_;
};

} // namespace plat
