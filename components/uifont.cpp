#include "uifont.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

// Installed by the set-up; fontconfig substitutes a near face where it is missing.
constexpr const char* kFamily = "Liberation Sans";
// 8 points at 96 dots per inch.
constexpr int kPixelSize = 11;

// Space a tab adds to its caption, both sides together.
constexpr int kTabSpace = 12;

class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return kTabSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QFont UiFont()
{
    QFont font(QString::fromLatin1(kFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kPixelSize);
    return font;
}

void UseUiFont(QWidget& window)
{
    window.setFont(UiFont());
}

void UseCompactTabs(QTabWidget& pages)
{
    QTabBar* bar = pages.tabBar();
    // The style goes with the bar.
    auto* style = new CompactTabStyle;
    style->setParent(bar);
    bar->setStyle(style);
    bar->setElideMode(Qt::ElideRight);
    bar->setUsesScrollButtons(false);
}
