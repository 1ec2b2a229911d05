#pragma once

#include <QWidget>

// An empty control that reserves a place on a form; it draws nothing of its own.
class TZEB_VL8Graph : public QWidget {
    Q_OBJECT
public:
    explicit TZEB_VL8Graph(QWidget* parent = nullptr);
    ~TZEB_VL8Graph() override;
};

namespace Zeb_vl8graph {
void Register();
} // namespace Zeb_vl8graph
