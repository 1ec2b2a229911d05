#pragma once

// What every graphical configuration form offers the graphical configuration manager: an MDI
// child that initialises itself when shown, redraws what a changed parameter touches, and tells
// the manager when it closes.

#include <QWidget>

#include <string>

class TGraphicConfigFormBase : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicConfigFormBase(QWidget* parent = nullptr);

    // Re-reads language texts, binds the controls and redraws every page.
    virtual void InitExecute(QObject* sender) = 0;
    // Redraws the pages and controls that the upper-case dotted path touches, nothing else.
    virtual void RefreshPagesForChangedParameter(std::string path) = 0;
    // Closes the form's MDI window (or the form itself outside one); it then frees itself.
    void CloseForm();

protected:
    // Runs InitExecute once, the first time the form shows.
    void showEvent(QShowEvent* event) override;
    // The manager forgets the form; the form frees itself.
    void closeEvent(QCloseEvent* event) override;

private:
    bool initialised_ = false;
};
