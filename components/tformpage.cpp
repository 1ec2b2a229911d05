/*
 * Holds one tab page of a graphical form: its sheet, binding tables, caption table and state
 * markers. The page's constructor fills the tables through Bind, BindPlain, Caption, AddMarker and
 * AddValuePanel; later the form calls InitLanguage, InitComponent and
 * InitComponentWidthParameters, which hand the tables on in the order they were filled.
 * DisplayFrame wraps each page display in an hourglass, resets the tab's error picture and
 * re-reads the given controls before running the page's steps, and announces the display on every
 * way out.
 */
#include "tformpage.h"

#include "formhost.h"
#include "parameterstate.h"
#include "qt/cursorguard.h"
#include "qt/picturewidget.h"
#include "tgraphicconfigformbase.h"

#include <QMenu>
#include <QTabWidget>

TFormPage::TFormPage(TGraphicConfigFormBase& form, const char* sheetName, const QString& designCaption)
    : QObject(&form), form_(form), sheet_(new QWidget)
{
    setObjectName(QString::fromLatin1(sheetName) + QStringLiteral("Page"));
    sheet_->setObjectName(QString::fromLatin1(sheetName));
    // addTab reparents the sheet into the page control; without a page control the sheet is placed
    // directly on the form.
    if (QTabWidget* tabs = form.PageControl())
        tabs->addTab(sheet_, designCaption);
    else
        sheet_->setParent(&form);
}

std::vector<TZEB_CfgBase*> TFormPage::BoundControls() const
{
    std::vector<TZEB_CfgBase*> bound;
    for (const TBinding& row : bindings_)
        if (!row.path.empty())
            bound.push_back(row.control);
    return bound;
}

void TFormPage::InitLanguage()
{
    ApplyCaptions(captions_);
}

void TFormPage::InitComponent()
{
    // Binding comes before the reset, so a binding that throws leaves the markers as they were.
    BindControls(bindings_);
    ResetMarkers();
}

void TFormPage::InitComponentWidthParameters()
{
    ResolvePlainBindings(plainBindings_);
}

void TFormPage::ResetMarkers()
{
    for (const Marker& m : markers_)
        ResetStateMarker(m.marker, NeutralColour(m.neutralFrom));
}

void TFormPage::Bind(TZEB_CfgBase* control, std::string path, bool routeChanges)
{
    // A control bound without a path or with routeChanges false keeps whatever change handler it
    // had; the row is added either way.
    if (routeChanges && !path.empty()) {
        TGraphicConfigFormBase* form = &form_;
        // The form's address is captured rather than the page's, since the form owns the page.
        control->OnComponentChange = [form](TZEB_CfgBase* sender) { form->ComponentChangeActualValueExecute(sender); };
    }
    bindings_.push_back({control, std::move(path)});
}

void TFormPage::BindPlain(QObject* widget, std::string path, TPlainKind kind)
{
    plainBindings_.push_back({widget, std::move(path), kind});
}

void TFormPage::Caption(QObject* target, const char* section, std::string key, TCaption::Kind kind, const char* suffix,
                        const char* joinKey)
{
    captions_.push_back({target, section, std::move(key), kind, suffix, joinKey});
}

plat::PictureWidget* TFormPage::NamedPicture(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* picture = Named<plat::PictureWidget>(parent, name);
    picture->move(geometry.topLeft());
    picture->SetPictureSize(geometry.width(), geometry.height());
    return picture;
}

QMenu* TFormPage::NamedMenu(QWidget* parent, const QString& name, const QString& itemName, int items)
{
    auto* menu = Named<QMenu>(parent, name);
    // Three items give actions itemName1 to itemName3 with empty texts.
    for (int i = 1; i <= items; ++i)
        menu->addAction(QString())->setObjectName(itemName + QString::number(i));
    return menu;
}

TStateMarker TFormPage::AddMarker(QWidget* parent, const QString& panelName, const QString& imageName,
                                  const QWidget* neutralFrom)
{
    const TStateMarker marker = CreateStateMarker(parent, panelName, imageName);
    // The neutralFrom widget is kept by address and read at each reset, so it has to live as long
    // as the page.
    markers_.push_back({marker, neutralFrom});
    return marker;
}

TStateMarker TFormPage::AddValuePanel(QWidget* parent, const QString& panelName, const QString& imageName,
                                      const QRect& geometry, const QWidget* neutralFrom)
{
    const TStateMarker marker = CreateValuePanel(parent, panelName, imageName, geometry);
    markers_.push_back({marker, neutralFrom});
    return marker;
}

void TFormPage::DisplayFrame(const char* groupPath, const std::vector<TZEB_CfgBase*>& reread,
                             const std::function<void()>& steps)
{
    // The hourglass lasts until the frame returns or throws.
    const plat::CursorGuard hourglass;
    struct Announce {
        TFormPage* page;
        // The destructor emits the signal on every way out, a throwing step included; being
        // declared after the hourglass, it runs while the hourglass still shows.
        ~Announce() { emit page->PageDisplayed(); }
    } announce{this};
    // Clearing first removes an error picture left by an earlier display before the group is
    // checked again.
    SetTabImageIndex(sheet_, -1);
    // A null groupPath skips the check, leaving the tab without a picture.
    if (groupPath && (GetParameterTreeState(FindParameterByPath(groupPath)) & StateError))
        SetTabImageIndex(sheet_, TFormHost::ErrorPicture);
    for (TZEB_CfgBase* control : reread)
        control->reInitFromCongigManager();
    if (steps)
        steps();
}

void TFormPage::ShowMarker(std::uint8_t state, const TStateMarker& marker, const QWidget* neutralFrom)
{
    ShowPageStateMarker(state, sheet_, marker, NeutralColour(neutralFrom));
}

QColor TFormPage::NeutralColour(const QWidget* from) const
{
    // A null widget falls back to the form's own window colour.
    return from ? from->palette().color(QPalette::Window) : form_.NeutralColour();
}
