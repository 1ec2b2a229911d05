#pragma once

// What the pages of the DXR 19 form share: their neighbours, the model, the neutral colour of their
// markers (that of the Decode page's code group box) and the property-state rule of their property
// buttons.

#include "dxr19pages.h"
#include "tformpage.h"

class QLabel;
class QPushButton;

#include <functional>
#include <string>
#include <vector>

class TDXR19Page : public TFormPage {
    Q_OBJECT
public:
    TDXR19Page(TGraphicConfigFormBase& form, const TDXR19Pages& pages, const char* sheetName,
               const QString& designCaption);

    const TDXR19Pages& Pages() const { return pages_; }

    // The widget whose colour every marker of the form shows in the neutral state.
    const QWidget* NeutralFrom() const;
    // The property-state rule: the states of the paths ORed (a missing path adds nothing, a failure
    // keeps what was gathered), shown on the marker; an error also marks this page's tab. Without a
    // neutralFrom the form's neutral colour.
    void ShowPropertyState(const std::vector<std::string>& paths, const TStateMarker& marker,
                           const QWidget* neutralFrom = nullptr);
    // A single-control row of a refresh: a path that contains the key re-reads the control (a hidden
    // one stays hidden), then runs the follow-up, and tells later rows that it was handled.
    struct RereadRow {
        const char* key;
        TZEB_CfgBase* control;
        std::function<void()> then = nullptr;
    };
    static void RereadRows(const std::string& path, bool& handled, const std::vector<RereadRow>& rows);
    // Makes a neighbour's tab the current one.
    void ShowPage(const TFormPage* page) const;

protected:
    // A configuration control of the page at (x, y) with its caption's and its editor's widths (0: the
    // kind's own).
    template <class Control>
    Control* Placed(QWidget* parent, const char* name, int x, int y, int labelSize, int componentSize, int height = 0)
    {
        auto* control = Named<Control>(parent, name);
        control->SetCmpLabelSize(labelSize);
        if (componentSize > 0)
            control->SetCmpComponentSize(componentSize);
        if (height > 0)
            control->SetCmpComponentHeight(height);
        control->move(x, y);
        return control;
    }
    // A fixed text of the page (a unit), not from the language texts.
    static QLabel* Unit(QWidget* parent, const char* name, const char* text, int x, int y);
    // A property button on its marker panel at geometry: the marker picture at the panel's left edge,
    // the button beside it. The marker's neutral colour is that of neutralFrom, else the form's.
    QPushButton* PropertyButton(QWidget* parent, const QString& panelName, const QString& imageName,
                                const QString& buttonName, const QRect& geometry, TStateMarker& marker,
                                const QWidget* neutralFrom = nullptr);
    // A button that leads to another page.
    QPushButton* LinkButton(QWidget* parent, const char* name, const QRect& geometry);
    // A click runs handler; what fails in it goes no further.
    void OnClick(QPushButton* button, std::function<void()> handler);

    const TDXR19Pages& pages_;
};
