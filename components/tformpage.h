#pragma once

// One tab page of a graphical form: its tab sheet on the form's page control, its binding table,
// caption table and state markers, and the frame every page display runs in. A page class builds
// its widgets on Sheet() in its constructor and fills the tables there, in the order the page binds
// and captions; the form calls InitLanguage and InitComponent at each initialisation and the page's
// own display entries. Widgets paint double-buffered already, so nothing asks for it.

#include "captiontable.h"
#include "formbindings.h"
#include "plainbinding.h"
#include "statemarker.h"

#include <QObject>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace plat {
class PictureWidget;
}

class TGraphicConfigFormBase;

class TFormPage : public QObject {
    Q_OBJECT
public:
    // Adds the tab sheet, named sheetName and captioned designCaption until the texts come, as the
    // next tab of the form's page control.
    TFormPage(TGraphicConfigFormBase& form, const char* sheetName, const QString& designCaption);

    QWidget* Sheet() const { return sheet_; }
    TGraphicConfigFormBase& Form() const { return form_; }
    const TBindingTable& Bindings() const { return bindings_; }
    // The controls of the binding table that have a path, in table order.
    std::vector<TZEB_CfgBase*> BoundControls() const;
    const TCaptionTable& Captions() const { return captions_; }
    const TPlainBindingTable& PlainBindings() const { return plainBindings_; }

    // The caption table.
    virtual void InitLanguage();
    // The binding table in order, then the markers back to neutral. A failing binding leaves.
    virtual void InitComponent();
    // The plain widgets' table resolved against the layout now in use, every tag cleared first; the
    // walk ends silently when it cannot run.
    virtual void InitComponentWidthParameters();

signals:
    // A page display has run its steps (or failed in them).
    void PageDisplayed();

protected:
    // A row of the binding table; a bound control's changes go to the form's change handler.
    void Bind(TZEB_CfgBase* control, std::string path, bool routeChanges = true);
    // A row of the plain binding table: the widget's parameter by its exact upper-case path.
    void BindPlain(QObject* widget, std::string path, TPlainKind kind = TPlainKind::Value);
    void Caption(QObject* target, const char* section, std::string key, TCaption::Kind kind = TCaption::Kind::Text,
                 const char* suffix = "", const char* joinKey = nullptr);
    // A widget of the page, named as the form's design names it, where it stands.
    template <class W>
    static W* Named(QWidget* parent, const QString& name)
    {
        auto* widget = new W(parent);
        widget->setObjectName(name);
        return widget;
    }
    template <class W>
    static W* Named(QWidget* parent, const QString& name, const QRect& geometry)
    {
        W* widget = Named<W>(parent, name);
        widget->setGeometry(geometry);
        return widget;
    }
    // A picture of the geometry's size, placed at its top-left corner.
    static plat::PictureWidget* NamedPicture(QWidget* parent, const QString& name, const QRect& geometry);
    // A popup menu with items actions named itemName1, itemName2, ...
    static QMenu* NamedMenu(QWidget* parent, const QString& name, const QString& itemName, int items);
    // A state marker on parent that InitComponent resets to the neutral colour of neutralFrom.
    TStateMarker AddMarker(QWidget* parent, const QString& panelName, const QString& imageName,
                           const QWidget* neutralFrom = nullptr);
    // An older-generation value panel (CreateValuePanel) that InitComponent resets like a marker.
    TStateMarker AddValuePanel(QWidget* parent, const QString& panelName, const QString& imageName,
                               const QRect& geometry, const QWidget* neutralFrom = nullptr);
    // The markers back to their neutral colours, pictures hidden.
    void ResetMarkers();

    // A page display: hourglass; the tab's picture -1, then 0 when groupPath (may be null) holds an
    // error; the controls re-read; the page's own steps. The cursor comes back on every way out;
    // failures go on to the caller.
    void DisplayFrame(const char* groupPath, const std::vector<TZEB_CfgBase*>& reread,
                      const std::function<void()>& steps);
    // The marker shows state; its neutral colour is that of neutralFrom, or the form's.
    void ShowMarker(std::uint8_t state, const TStateMarker& marker, const QWidget* neutralFrom = nullptr);
    QColor NeutralColour(const QWidget* from) const;

    TBindingTable bindings_;
    TPlainBindingTable plainBindings_;
    TCaptionTable captions_;

private:
    struct Marker {
        TStateMarker marker;
        const QWidget* neutralFrom;
    };

    TGraphicConfigFormBase& form_;
    QWidget* sheet_;
    std::vector<Marker> markers_;
};
