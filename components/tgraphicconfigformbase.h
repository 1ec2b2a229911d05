#pragma once

// What every graphical configuration form offers the graphical configuration manager, and the
// frame the forms share: an MDI child without border that sizes itself by the main window when it
// shows, keeps its page control centred, selects the graphic tool page when activated, hands the
// tool pages back when it closes, and initialises itself (language texts, bindings, the layout
// walks, the full redisplay) when shown and whenever the manager asks. Changes of its bound
// controls take one road to the central change entry.

#include <QColor>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QTabWidget;
class TFormPage;
class TZEB_CfgBase;

class TGraphicConfigFormBase : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicConfigFormBase(QWidget* parent = nullptr);

    // The initialisation steps below in their order; Initialising() holds for the whole run and is
    // cleared on every way out, a failing step included (the failure goes on to the caller).
    virtual void InitExecute(QObject* sender);
    // Redraws the pages and controls that the upper-case dotted path touches, nothing else.
    virtual void RefreshPagesForChangedParameter(std::string path) = 0;
    // The pages in tab order, for a form built of pages: the first three steps run over them unless
    // the form says otherwise.
    virtual std::vector<TFormPage*> PageList() const { return {}; }
    // Closes the form's MDI window (or the form itself outside one); it then frees itself.
    void CloseForm();

    bool Initialising() const { return initialising_; }
    QTabWidget* PageControl() const { return pageControl_; }
    // What the form's position and size apply to: its MDI window, else the form itself.
    QWidget* FrameWindow();
    // The colour of a state marker that shows neither error nor difference.
    QColor NeutralColour() const;

    // The frame's events.
    void FormShow();
    void FormResize();
    void FormActivate();
    void FormClose();

    // The change handler of the bound controls.
    void ComponentChangeActualValueExecute(TZEB_CfgBase* sender);
    // Plain controls carrying their parameter as tag. The check box is disabled while it writes and
    // then gets back the enabled state it had; without a configuration manager the failure leaves.
    void ChangeCheckboxStateExecute(QCheckBox* sender);
    void ChangeCharacterComboBoxExecute(QComboBox* sender);

    // The main window's free area is cut by these before the form fits in.
    static constexpr int FreeHeightMargin = 88;
    static constexpr int FreeWidthMargin = 12;

protected:
    virtual void InitLanguageExecute(QObject* sender);
    virtual void InitComponentExecute(QObject* sender);
    virtual void InitComponentWidthParametersExecute(QObject* sender);
    virtual void RefreshAndDisplayGUIWithGivenParameterExecute(QObject* sender) { (void)sender; }

    // The page control that FormResize centres; its tabs keep their captions whole where there is room.
    void SetPageControl(QTabWidget* pageControl);

    // FormShow, the first time the form shows.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // FormClose; the form frees itself.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void SubWindowActivates();

private:
    bool shown_ = false;
    bool initialising_ = false;
    bool resizing_ = false;
    QTabWidget* pageControl_ = nullptr;
};
