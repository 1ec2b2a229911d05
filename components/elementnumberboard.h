#pragma once

#include <QGroupBox>
#include <QPointer>
#include <vector>

class QLabel;

// The board of numbered 30x30 panels of the element-number pickers, eight to a row, with the
// three looks and the press / drag / release gestures reported to its owner.
class ElementNumberBoard : public QGroupBox {
    Q_OBJECT
public:
    enum class Look { Offered, NotOffered, Chosen };

    ElementNumberBoard(int count, QWidget* parent);

    int Count() const { return static_cast<int>(buttons_.size()); }
    QLabel* Button(int number) const { return buttons_.at(static_cast<size_t>(number - 1)); }
    void SetLook(int number, Look look);
    Look GetLook(int number) const;
    bool IsEnabled(int number) const;
    // Green while enabled (drag highlight), or back to the button face.
    void SetHighlighted(int number, bool on);
    bool IsHighlighted(int number) const;
    // Disables every number, keeping its colour, with the refusing cursor.
    void DisableAll();
    // The number under a point of the board, or 0.
    int NumberAt(const QPoint& boardPos) const;

signals:
    void Pressed(int number);
    // Dragged over target (0: no number); the owner answers whether it accepts the drop.
    void DraggedOver(int target, int dragged, bool* accept);
    // Released: target 0 when no accepting number was under the cursor (a click included).
    void Released(int dragged, int target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(int number);

    std::vector<QLabel*> buttons_;
    std::vector<Look> looks_;
    std::vector<bool> highlighted_;
    int dragged_ = 0;
    bool moved_ = false;
    QPoint pressPos_;
    int acceptedTarget_ = 0;
    bool dragEnabled_ = true;

public:
    // A press acts as a click at once (no drag) while this is off.
    void SetDragEnabled(bool on) { dragEnabled_ = on; }
};
