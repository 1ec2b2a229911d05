#pragma once

#include <QFrame>

class QLineEdit;

// A panel with an edit box that the Edit property attaches and detaches.
class TZEB_TestComponent : public QFrame {
    Q_OBJECT
public:
    // Edges of the panel the edit box keeps its distance to when the panel is resized.
    enum Anchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

    explicit TZEB_TestComponent(QWidget* parent = nullptr);
    ~TZEB_TestComponent() override;

    bool Edit() const { return edit_; }
    // True shows the edit box inside the panel, false takes it out.
    virtual void SetEdit(bool on);

    QLineEdit* EditBox() const { return editBox_; }
    int EditAnchors() const { return editAnchors_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* editBox_;
    int editAnchors_;
    bool edit_ = false;
};

namespace Zeb_testcomponent {
void Register();
} // namespace Zeb_testcomponent
