#pragma once

// What the property dialogs of the DXR 19 form share: their group boxes and configuration controls
// placed by coordinates, a binding and a caption table filled in the constructor and applied when
// the dialog first shows, and markers that show the state of parameters behind a sub-dialog in the
// dialog's own neutral colour.

#include "captiontable.h"
#include "statemarker.h"
#include "tpropertydialogbase.h"

#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class TZEB_CfgNumeric;

namespace plat {
class PictureWidget;
}

class TDXR19PropertyDialog : public TPropertyDialogBase {
    Q_OBJECT
public:
    const TBindingTable& Bindings() const { return bindings_; }
    const TCaptionTable& Captions() const { return captions_; }
    // Set once the first showing has bound the controls; couplings between values act from then on.
    bool DialogShown() const { return dialogShown_; }

protected:
    TDXR19PropertyDialog(QWidget* parent, const char* objectName, const QString& caption, const QSize& clientSize);

    void InitExecute(QObject* sender) override;
    // Captions, OK/Cancel/Help, then the bindings in table order; a failure ends it silently.
    void InitControlExecute(QObject* sender) override;
    // The value the user changed yields: a minimum typed above its maximum becomes the maximum, a
    // maximum typed below its minimum becomes the minimum; equal values stay, and nothing acts before
    // the dialog has shown.
    void KeepMinimumBelowMaximum(const TZEB_CfgBase* sender, TZEB_CfgNumeric* minimum, TZEB_CfgNumeric* maximum);
    // A picture of the data's illustrations.
    static plat::PictureWidget* Illustration(QWidget* parent, const char* name, const char* picture, const QPoint& at);

    QGroupBox* Group(QWidget* parent, const char* name, const QRect& geometry);
    // The editors' height in a dialog's rows.
    static constexpr int RowHeight = 24;

    // A control of the dialog at (x, y) with its caption's and editor's widths and its height (0: the
    // kind's own), adopted and bound to path in the order of the calls.
    template <class Control>
    Control* Bound(QWidget* parent, const char* name, const std::string& path, int x, int y, int labelSize,
                   int componentSize = 0, int height = RowHeight)
    {
        auto* control = new Control(parent);
        control->setObjectName(name);
        control->SetCmpLabelSize(labelSize);
        if (componentSize > 0)
            control->SetCmpComponentSize(componentSize);
        if (height > 0)
            control->SetCmpComponentHeight(height);
        control->move(x, y);
        bindings_.push_back({Adopt(control), path});
        return control;
    }
    static QLabel* Unit(QWidget* parent, const char* name, const char* text, int x, int y);
    // The unit right of a control, named after it.
    static QLabel* UnitBehind(const QWidget* control, const char* text);
    // A button on its marker panel at geometry, captioned "properties".
    QPushButton* PropertyButton(QWidget* parent, const char* panel, const char* image, const char* button,
                                const QRect& geometry, TStateMarker& marker);
    // The marker shows the ORed state of the paths; neutral is the dialog's colour.
    void ShowState(const std::vector<std::string>& paths, const TStateMarker& marker);
    void Caption(QObject* target, const char* section, std::string key);

    TBindingTable bindings_;
    TCaptionTable captions_;

private:
    bool dialogShown_ = false;
};
