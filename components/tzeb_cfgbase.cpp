/*
 * Builds the shared frame of a parameter-bound control (status picture, caption label, component
 * frame and radix panel) and lays it out from the label position and sizes, while the derived kind
 * places its editor inside the component frame. Property setters skip equal values and re-lay out
 * only after finishInit has cleared the constructing state. A re-read from the manager runs with
 * the rereading flag set, which stops writes and change events. writeBack stores an edited value
 * only when it differs from the manager's actual text. Failures in manager calls are turned into
 * the member error by memberCall, and menu and key handlers run through plat::RunGuarded.
 */
#include "tzeb_cfgbase.h"

#include "langreader.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/packageloader.h"
#include "qt/picturewidget.h"
#include "qt/wincolor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>

namespace {

// The package pictures by resource id 1 to 4; clSilver is their transparent background.
std::array<QImage, 5>& Pictures()
{
    // A function-local static, built on first use and shared by all controls; slot 0 stays empty
    // so resource ids 1 to 4 index it directly.
    static std::array<QImage, 5> pictures;
    return pictures;
}

// Set once a load has been attempted, so a missing package is not searched for again on every
// call.
bool& PicturesTried()
{
    static bool tried = false;
    return tried;
}

// Returns a copy in which every pixel whose RGB equals silver is fully transparent; the mask with
// 0xFFFFFF ignores any alpha the source already had.
QImage DropSilver(const QImage& picture)
{
    if (picture.isNull())
        return picture;
    // Conversion to ARGB32 gives the copy an alpha channel that can be cleared; a null image has
    // already been returned unchanged.
    QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0);
    for (int y = 0; y < masked.height(); ++y)
        for (int x = 0; x < masked.width(); ++x)
            if ((masked.pixel(x, y) & 0xFFFFFF) == (silver & 0xFFFFFF))
                masked.setPixel(x, y, qRgba(0, 0, 0, 0));
    return masked;
}

// Sets the referenced bool for its own lifetime and restores the earlier value afterwards, even on
// an exception. A nested use on a flag that is already true leaves it true when it ends.
class Flag {
public:
    explicit Flag(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~Flag() { flag_ = previous_; }
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

TZEB_CfgBase::TZEB_CfgBase(QWidget* parent) : QWidget(parent)
{
    // Whatever init throws reaches the caller as EX_Component with the creation text.
    try {
        init();
    } catch (...) {
        throw EX_Component(EX_COMPONENT_CAN_NOT_BE_CREATED);
    }
}

TZEB_CfgBase::~TZEB_CfgBase() = default;

void TZEB_CfgBase::init()
{
    setAutoFillBackground(true);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The first control to be built loads the package pictures.
    if (!PicturesTried())
        LoadPictures();

    statusImage_ = new plat::PictureWidget(this);
    statusImage_->setObjectName("StatusImage");
    statusImage_->SetPictureSize(STATUS_IMAGE_SIZE, STATUS_IMAGE_SIZE);
    statusImage_->setVisible(statusImageVisible_);

    baseContainer_ = new QWidget(this);
    baseContainer_->setObjectName("ComponentBaseContainer");
    baseContainer_->setAutoFillBackground(true);

    label_ = new QLabel(baseContainer_);
    label_->setObjectName("ComponentLabel");
    // Captions come from language files: never read as markup.
    label_->setTextFormat(Qt::PlainText);
    // The width comes from labelSize_; the height is fixed, so the caption text never sizes the
    // label.
    label_->resize(labelSize_, LABEL_HEIGHT);

    componentContainer_ = new QFrame(baseContainer_);
    componentContainer_->setObjectName("ComponentContainer");
    componentContainer_->setAutoFillBackground(true);
    componentContainer_->resize(componentSize_, componentHeight_);

    radixPanel_ = new QLabel(componentContainer_);
    radixPanel_->setObjectName("RadixPanel");
    radixPanel_->setAlignment(Qt::AlignCenter);
    radixPanel_->resize(RADIX_SIZE, RADIX_SIZE);
    radixPanel_->setVisible(radixVisible_);
    radixMenu_ = new QMenu(radixPanel_);
    radixPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The radix menu pops up at the clicked point, mapped to screen coordinates.
    connect(radixPanel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { radixMenu_->popup(radixPanel_->mapToGlobal(pos)); });

    // constructing_ is still true here, so this lays out the frame without calling the kind's
    // resizeComponent; vsOk paints the frame in its window colour with no picture.
    resizeBasicComponent();
    displayValidState(vsOk);
}

void TZEB_CfgBase::finishInit()
{
    // From here on relayout, ComponentResize, CfgManagerChange and ComponentChange take effect;
    // one layout then takes in the kind's settings.
    constructing_ = false;
    resizeBasicComponent();
}

void TZEB_CfgBase::SetCmpStatusImageVisible(bool visible)
{
    // Store returns false for an unchanged value, so repeating a setting neither repaints nor
    // re-lays out.
    if (!Store(statusImageVisible_, visible))
        return;
    statusImage_->setVisible(visible);
    relayout();
}

void TZEB_CfgBase::SetCmpLabelCaption(const QString& caption)
{
    // The label keeps its fixed size, so a new caption needs no layout.
    if (caption == labelCaption_)
        return;
    labelCaption_ = caption;
    label_->setText(caption);
}

void TZEB_CfgBase::SetCmpLabelPosition(TCmpLabelPosition position)
{
    if (!Store(labelPosition_, position))
        return;
    relayout();
}

void TZEB_CfgBase::SetCmpLabelSize(int size)
{
    if (!Store(labelSize_, size))
        return;
    // Only the width changes; the label keeps its height.
    label_->resize(size, label_->height());
    relayout();
}

void TZEB_CfgBase::SetCmpComponentSize(int size)
{
    if (!Store(componentSize_, size))
        return;
    componentContainer_->resize(size, componentContainer_->height());
    relayout();
}

void TZEB_CfgBase::SetCmpComponentHeight(int height)
{
    if (!Store(componentHeight_, height))
        return;
    // placeEditor also comes here when an editor does not fit, so the frame grows through the same
    // layout path.
    componentContainer_->resize(componentContainer_->width(), height);
    relayout();
}

void TZEB_CfgBase::SetCmpRadixVisible(bool visible)
{
    if (!Store(radixVisible_, visible))
        return;
    radixPanel_->setVisible(visible);
    relayout();
}

void TZEB_CfgBase::relayout()
{
    if (ReLayoutAllowed())
        resizeBasicComponent();
}

void TZEB_CfgBase::reportState(TValidState state)
{
    // The state is shown before the event handler runs, so the handler sees the new frame colour;
    // vsOk raises no event.
    displayValidState(state);
    if (state == vsOutOfRange)
        ComponentOutOfRange();
    else if (state == vsStandardDiff)
        ComponentStdDifferent();
}

TZEB_CfgBase::MenuSwitch TZEB_CfgBase::RadixSwitch()
{
    // The item is checked as radixVisible_ stands when the switch is made; a click sets the
    // property to the item's new check state.
    return {"radix_visible", "Display radix mode", radixVisible_,
            [this](QAction* item) { ToggleSwitch(item, [this](bool on) { SetCmpRadixVisible(on); }); }};
}

void TZEB_CfgBase::SetCmpCfgManName(const std::string& path)
{
    if (path == cfgManName_)
        return;
    cfgManName_ = path;
    // An empty path unbinds without a re-read; a new non-empty one re-reads through
    // CfgManagerChange, which does nothing while constructing.
    if (!path.empty())
        CfgManagerChange();
}

void TZEB_CfgBase::SetCmpCfgManEnabled(bool enabled)
{
    if (enabled == cfgManEnabled_)
        return;
    cfgManEnabled_ = enabled;
    // While constructing, only the flag is stored; nothing is written.
    if (!constructing_)
        CfgManagerEnabled();
}

void TZEB_CfgBase::resizeBasicComponent()
{
    // Geometry is skipped until all five children exist, but ComponentResize still runs.
    if (statusImage_ && baseContainer_ && label_ && componentContainer_ && radixPanel_) {
        // Example with lpLeft, the status image shown, a 150x17 label and a 150x30 component:
        // baseLeft 18, labelTop (30+2-17)/2 = 7, compLeft 152, baseW 302, controlH 32, status
        // image at y 8, control 321x32.
        const int baseLeft = statusImageVisible_
                                 ? STATUS_IMAGE_OFFSET + STATUS_IMAGE_SIZE + COMPONENT_BASE_CONTAINER_OFFSET
                                 : COMPONENT_BASE_CONTAINER_OFFSET;
        const int compW = componentContainer_->width();
        const int compH = componentContainer_->height();
        const int labelW = label_->width();
        const int labelH = label_->height();
        int baseH = compH;
        int compTop = 0;
        int compLeft = COMPONENT_CONTAINER_OFFSET;
        int labelLeft = LABEL_POSITION_OFFSET;
        int labelTop = 0;
        int baseW = 0;
        switch (labelPosition_) {
        case lpLeft:
        case lpRight:
            // The label is centred in the control height, which is two pixels more than the base
            // container.
            labelTop = (baseH + 2 - labelH) / 2;
            if (labelPosition_ == lpLeft) {
                compLeft = labelLeft + labelW + COMPONENT_CONTAINER_OFFSET;
                baseW = compLeft + compW;
            } else {
                // The label follows the component after a 5-pixel gap.
                labelLeft = compLeft + compW + 5;
                baseW = labelLeft + labelW;
            }
            break;
        case lpTop:
        case lpBottom:
            baseH = labelH + compH;
            compTop = labelPosition_ == lpTop ? labelH : 0;
            labelTop = labelPosition_ == lpTop ? 0 : compH;
            // The base is as wide as the wider of label and component.
            baseW = compW > labelW ? compLeft + compW : labelLeft + labelW;
            break;
        }
        const int controlH = baseH + 2;
        statusImage_->move(STATUS_IMAGE_OFFSET, (controlH - STATUS_IMAGE_SIZE) / 2);
        // Placed one pixel down, so the control's two extra pixels of height frame it above and
        // below.
        baseContainer_->setGeometry(baseLeft, 1, baseW, baseH);
        componentContainer_->move(compLeft, compTop);
        label_->move(labelLeft, labelTop);
        // A hidden panel keeps its x and is only re-centred in height.
        radixPanel_->move(radixVisible_ ? RADIX_POSITION_OFFSET : radixPanel_->x(), (compH - RADIX_SIZE) / 2);
        resize(baseLeft + baseW + COMPONENT_BASE_CONTAINER_OFFSET, controlH);
    }
    ComponentResize();
}

// Example: x 20 with the panel shown puts it at 21 and returns 33 (20+1+12); hidden, it returns
// 22.
int TZEB_CfgBase::placeRadixPanel(int x)
{
    if (!radixVisible_)
        return x + 2;
    radixPanel_->move(RADIX_POSITION_OFFSET + x, radixPanel_->y());
    return x + RADIX_POSITION_OFFSET + RADIX_SIZE;
}

void TZEB_CfgBase::placeEditor(QWidget* editor, int left, bool bevel, int margin)
{
    QFrame* container = componentContainer_;
    container->setFrameStyle(bevel ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    // The editor keeps its own height and is centred in the frame; its width runs to 2 pixels
    // before the frame's right edge.
    editor->setGeometry(left, (container->height() - editor->height()) / 2, container->width() - left - 2,
                        editor->height());
    // Raising the frame goes through the setter, so the control is laid out again.
    if (editor->height() + margin > container->height())
        SetCmpComponentHeight(editor->height() + margin);
}

void TZEB_CfgBase::displayValidState(TValidState state)
{
    // Before init has made the status image nothing is shown, and validState_ is not changed.
    if (!statusImage_)
        return;
    validState_ = state;
    QImage picture;
    const bool marked = state == vsOutOfRange || state == vsStandardDiff;
    // Read from the frame while it is unmarked: once marked, it only knows the mark's colour, and
    // the frame would keep the mark after the value came right again.
    if (!unmarkedColour_)
        unmarkedColour_ = palette().color(QPalette::Window);
    QColor color = *unmarkedColour_;
    if (!marked)
        unmarkedColour_.reset();
    if (marked) {
        const int index =
            state == vsOutOfRange ? RECOURCE_IMAGE_STATE_INDEX_OUT_OF_RANGE : RECOURCE_IMAGE_STATE_INDEX_STANDARD_DIFF;
        // The stored colour number goes through plat::WinColor; CmpStatusColorOoR or
        // CmpStatusColorStdDiff choose it.
        color = plat::WinColor(state == vsOutOfRange ? colorOoR_ : colorStdDiff_);
        // An assigned image list wins when it has the index; otherwise the package picture is
        // used, which may be null.
        picture = statusImageList_ && statusImageList_->Count() > index ? statusImageList_->Masked(index)
                                                                        : StatusPicture(index);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // The picture is drawn over the frame colour, which its transparent pixels show.
    QImage image(STATUS_IMAGE_SIZE, STATUS_IMAGE_SIZE, QImage::Format_RGB32);
    image.fill(color);
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    statusImage_->SetPicture(image);
}

QColor TZEB_CfgBase::FrameColor() const
{
    return palette().color(QPalette::Window);
}

void TZEB_CfgBase::runReread()
{
    // Keeps rereading_ set while the kind re-reads, so the values it sets make writeBack and
    // ComponentChange do nothing, even when the re-read throws.
    Flag reading(rereading_);
    reInitComponentFromCfgManager();
}

bool TZEB_CfgBase::reInitFromCongigManager()
{
    // Any exception, not only EX_Component, becomes false.
    try {
        runReread();
        return true;
    } catch (...) {
        return false;
    }
}

bool TZEB_CfgBase::refreshProperty()
{
    const bool read = reInitFromCongigManager();
    // The layout runs whether or not the re-read succeeded.
    resizeBasicComponent();
    return read;
}

void TZEB_CfgBase::Loaded()
{
    refreshProperty();
}

void TZEB_CfgBase::ComponentResize()
{
    if (!constructing_)
        resizeComponent();
}

void TZEB_CfgBase::CfgManagerChange()
{
    // memberCall turns any failure into the member error, so a path that names no parameter throws
    // out of SetCmpCfgManName.
    if (!constructing_)
        memberCall([this] { runReread(); });
}

void TZEB_CfgBase::CfgManagerEnabled()
{
    // Switching writing off changes no value, so it announces nothing.
    if (!constructing_ && cfgManEnabled_)
        memberCall([this] { setActualValueToConfigManager(); });
}

void TZEB_CfgBase::ComponentChange()
{
    // No change event is raised while the control is being built or re-read.
    if (OnComponentChange && !constructing_ && !rereading_)
        OnComponentChange(this);
}

void TZEB_CfgBase::ComponentOutOfRange()
{
    if (OnComponentOutOfRange)
        OnComponentOutOfRange(this);
}

void TZEB_CfgBase::ComponentStdDifferent()
{
    if (OnComponentStdDifferent)
        OnComponentStdDifferent(this);
}

bool TZEB_CfgBase::CommitToChangeEntry(bool refresh)
{
    // With no current change entry or no binding this returns false; a path that names no
    // parameter still throws from BoundParameter.
    CfgChangeEntry* entry = CfgChangeEntry::Current();
    if (!entry || !IsBound())
        return false;
    entry->ChangeActualParameterValue(BoundParameter(), ValueText(), refresh);
    return true;
}

bool TZEB_CfgBase::IsBound() const
{
    // Both a non-empty path and an existing value source are needed.
    return !cfgManName_.empty() && CfgValueSource::Current().Exists();
}

const TZEB_CfgBase::Parameter& TZEB_CfgBase::BoundParameter() const
{
    const Parameter* parameter = nullptr;
    // The lookup runs inside memberCall; a null result is also turned into the member error.
    memberCall([&] { parameter = CfgValueSource::Current().FindParameter(cfgManName_); });
    if (!parameter)
        memberError();
    return *parameter;
}

std::string TZEB_CfgBase::ManagerValue(const Parameter& parameter, ConfigDataId id) const
{
    std::string text;
    // id selects which data set of the manager is read.
    memberCall([&] { text = CfgValueSource::Current().GetValue(parameter.GetFullName(), id); });
    return text;
}

const TZEB_CfgBase::Parameter& TZEB_CfgBase::beginReread(QWidget* editor, bool takeCaption)
{
    const Parameter& parameter = BoundParameter();
    // The caption is taken as Latin-1 text.
    if (takeCaption)
        SetCmpLabelCaption(QString::fromLatin1(parameter.GetCaption()));
    // A parameter colour of 0 leaves the editor's palette as it was; any other colour fills its
    // base, window and button roles.
    if (parameter.GetColor() != 0 && editor) {
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, plat::WinColor(parameter.GetColor()));
        pal.setColor(QPalette::Window, plat::WinColor(parameter.GetColor()));
        pal.setColor(QPalette::Button, plat::WinColor(parameter.GetColor()));
        editor->setPalette(pal);
        editor->setAutoFillBackground(true);
    }
    // The whole control is shown or hidden as the parameter says.
    setVisible(parameter.IsVisible());
    return parameter;
}

void TZEB_CfgBase::writeBack(const std::function<bool(const std::string& managerText)>& differs,
                             const std::string& text)
{
    // The checks run in this order: a re-read does nothing, a control without write-back only
    // raises its event, an unbound one does nothing.
    if (rereading_)
        return;
    if (!cfgManEnabled_) {
        ComponentChange();
        return;
    }
    if (!IsBound())
        return;
    const Parameter& parameter = BoundParameter();
    // The comparison is with the manager's actual data set; when differs says equal, nothing is
    // written and no event is raised.
    const std::string held = ManagerValue(parameter, VlCfgConfigManager::ActualConfigDataId());
    bool different = false;
    memberCall([&] { different = differs(held); });
    if (!different)
        return;
    memberCall([&] { CfgValueSource::Current().SetValue(parameter.GetFullName(), text); });
    ComponentChange();
}

void TZEB_CfgBase::memberCall(const std::function<void()>& body)
{
    // EX_Component passes through unchanged, so its own text survives; every other exception
    // becomes the member error.
    try {
        body();
    } catch (const EX_Component&) {
        throw;
    } catch (...) {
        memberError();
    }
}

void TZEB_CfgBase::memberError()
{
    throw EX_Component(EX_BASE_COMPONENT_PUBLISHED_MEMBER_ERROR);
}

std::int32_t TZEB_CfgBase::ToInt(const std::string& text)
{
    std::int32_t value = 0;
    // Text that ParseManagerInt rejects throws the member error instead of giving 0.
    if (!ParseManagerInt(text, value))
        memberError();
    return value;
}

QString TZEB_CfgBase::ComponentText(const char* key, const char* fallback)
{
    // The key is looked up in the COMPONENT section of the language texts.
    return LangTextsExist() ? LangText("COMPONENT", key) : QString::fromLatin1(fallback);
}

QString TZEB_CfgBase::PanelCaption(const char* key, const char* fallback)
{
    const QString text = ComponentText(key, fallback);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

void TZEB_CfgBase::ToggleSwitch(QAction* item, const std::function<void(bool)>& set)
{
    // The item flips itself when clicked; it stands for the state the user asked for.
    set(item->isChecked());
}

void TZEB_CfgBase::createPropertyPopupMenu(const std::vector<MenuSwitch>& switches,
                                           const std::vector<QWidget*>& editors)
{
    // Each handler runs through plat::RunGuarded, so an exception stays out of Qt's event
    // dispatch.
    propertyMenu_ = new QMenu(this);
    QAction* property = propertyMenu_->addAction(ComponentText("property", "Property"));
    connect(property, &QAction::triggered, this, [this] { plat::RunGuarded([this] { notifyPropertyPanel(true); }); });
    propertyMenu_->addSeparator();
    for (const MenuSwitch& s : switches) {
        QAction* item = propertyMenu_->addAction(ComponentText(s.key, s.fallback));
        item->setCheckable(true);
        item->setChecked(s.checked);
        // A copy of the handler is captured, so it outlives the switches vector.
        auto handler = s.handler;
        connect(item, &QAction::triggered, this, [item, handler] { plat::RunGuarded([&] { handler(item); }); });
    }
    if (!switches.empty())
        propertyMenu_->addSeparator();
    QAction* standard = propertyMenu_->addAction(ComponentText("set_std_value_item_text", "Set standard value"));
    connect(standard, &QAction::triggered, this, [this] { plat::RunGuarded([this] { copyStdParaToActPara(); }); });

    // The editors and the three own children all pop up the same menu at the clicked point.
    std::vector<QWidget*> targets = editors;
    targets.push_back(baseContainer_);
    targets.push_back(statusImage_);
    targets.push_back(label_);
    for (QWidget* target : targets) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint& pos) { propertyMenu_->popup(target->mapToGlobal(pos)); });
    }
}

void TZEB_CfgBase::createRadixPopupMenu(const std::vector<std::pair<const char*, const char*>>& items)
{
    // The panel shows no letter until markRadix sets one.
    radixPanel_->setText(QString());
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* item = radixMenu_->addAction(ComponentText(items[i].first, items[i].second));
        item->setCheckable(true);
        const int index = static_cast<int>(i);
        // The index is captured by value and matches the item's place in radixMenu_, which
        // markRadix relies on.
        connect(item, &QAction::triggered, this, [this, index] { plat::RunGuarded([&] { radixChosen(index); }); });
    }
}

void TZEB_CfgBase::markRadix(int index, const QString& letter)
{
    const QList<QAction*> items = radixMenu_->actions();
    // Exactly one item ends up checked; an index outside the menu unchecks all of them.
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i == index);
    radixPanel_->setText(letter);
}

QDialog* TZEB_CfgBase::createPropertyPanel()
{
    QDialog* panel = nullptr;
    memberCall([&] {
        // The panel is parented to the control; notifyPropertyPanel deletes it after use.
        panel = new QDialog(this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        panel->setObjectName("PropertyPanel");
        auto* memo = new QPlainTextEdit(panel);
        memo->setObjectName("Description");
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setGeometry(10, 10, 100, 100);
        // The description box is shown only when the parameter has a description; its base takes
        // the panel's window colour.
        memo->setHidden(true);
        QPalette pal = memo->palette();
        pal.setColor(QPalette::Base, panel->palette().color(QPalette::Window));
        memo->setPalette(pal);

        QString caption = QStringLiteral("Property");
        bool described = false;
        if (!cfgManName_.empty() && LangTextsExist() && CfgValueSource::Current().Exists()) {
            const Parameter& parameter = BoundParameter();
            const QString own = QString::fromLatin1(parameter.GetCaption());
            if (!own.isEmpty())
                caption = own;
            const QString description = QString::fromLatin1(
                LangReader::GetDescription(VlCfgConfigLayout::CaptionSection, parameter.GetFullName()));
            if (!description.isEmpty()) {
                memo->setPlainText(description);
                memo->setHidden(false);
            }
            described = true;
        }
        panel->setWindowTitle(caption);

        const std::vector<PanelRow> rows = propertyRows();
        // The rows start at 10 only when bound and without a description; otherwise they start at
        // 120, below the 100-pixel box, even when the box stays hidden because the control is
        // unbound.
        int top = described && memo->isHidden() ? 10 : memo->y() + memo->height() + 10;
        int captionWidth = 0;
        int valueWidth = 0;
        std::vector<std::pair<QLabel*, QLabel*>> labels;
        for (const PanelRow& row : rows) {
            auto* name = new QLabel(row.caption, panel);
            auto* value = new QLabel(row.value, panel);
            name->setTextFormat(Qt::PlainText);
            value->setTextFormat(Qt::PlainText);
            name->adjustSize();
            value->adjustSize();
            name->move(10, top);
            top += name->height() + 10;
            // Rows stack at 10 pixels apart; the widest caption and the widest value are kept to
            // size the columns.
            captionWidth = std::max(captionWidth, name->width());
            valueWidth = std::max(valueWidth, value->width());
            labels.emplace_back(name, value);
        }
        // Example: base 10 and a widest caption of 80 put every value at x 140; a widest value of
        // 60 gives w2 = 215.
        const int valueLeft = propertyValueBase() + captionWidth + 50;
        for (auto& [name, value] : labels)
            value->move(valueLeft, name->y());
        // The title's width is measured with a row label's font, plus 70; with no rows it is just
        // 70.
        const int w1 = labels.empty() ? 70 : labels.front().first->fontMetrics().horizontalAdvance(caption) + 70;
        const int w2 = valueLeft + valueWidth + 15;
        const int width = std::max(w1, w2);
        const QLabel* last = labels.empty() ? nullptr : labels.back().second;
        // The height reaches 30 pixels below the last value label, or below the description box
        // when there are no rows.
        const int height = (last ? last->y() + last->height() : memo->y() + memo->height()) + 30;
        panel->setFixedSize(width, height);
        // The box spans the panel width minus 25 and keeps its 100-pixel height.
        memo->resize(width - 25, memo->height());
    });
    return panel;
}

void TZEB_CfgBase::notifyPropertyPanel(bool show)
{
    if (!show)
        return;
    // unique_ptr deletes the panel when exec returns; false shows nothing.
    std::unique_ptr<QDialog> panel(createPropertyPanel());
    panel->exec();
}

void TZEB_CfgBase::installEditFilter(QLineEdit* edit)
{
    edit_ = edit;
    // Drag and drop are off, so text enters only by typing or paste, and both pass through the
    // filter.
    edit->setAcceptDrops(false);
    edit->setDragEnabled(false);
    edit->installEventFilter(this);
}

bool TZEB_CfgBase::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other objects, or all events when no edit is installed, go to the default
    // handling.
    if (watched != edit_ || !edit_)
        return QWidget::eventFilter(watched, event);
    // One typed character through the kind's filter: dropped, taken by the edit as typed, or put in
    // by hand when the filter replaced it.
    enum class Typed { Dropped, Take, Inserted };
    const auto type = [this](char typed) {
        char key = typed;
        if (!plat::RunGuarded([&] { editKeyPressed(key); }) || key == 0)
            return Typed::Dropped;
        // Selected text is replaced by typing and does not count. Example: max 5 with "abcde"
        // holding "cd" selected gives room 5-(5-2) = 2.
        const int room = editMaxLength_ - (int(edit_->text().size()) - int(edit_->selectedText().size()));
        // Control characters below 32, such as backspace, pass whatever the room; a negative max
        // length means no limit.
        if (static_cast<unsigned char>(key) >= 32 && editMaxLength_ >= 0 && room <= 0)
            return Typed::Dropped;
        if (key == typed)
            return Typed::Take;
        edit_->insert(QString(QChar(static_cast<unsigned char>(key))));
        return Typed::Inserted;
    };
    if (event->type() == QEvent::KeyPress) {
        auto* press = static_cast<QKeyEvent*>(event);
        if (press->matches(QKeySequence::Paste)) {
            // Pasted text counts as typed, character by character.
            for (QChar c : QApplication::clipboard()->text()) {
                // Characters beyond Latin-1 are shown to the filter as 0xFF; when taken, the
                // original character is inserted.
                const char key = c.unicode() > 0xFF ? char(0xFF) : char(c.unicode());
                if (type(key) == Typed::Take)
                    edit_->insert(QString(c));
            }
            // The paste is consumed, so only characters the filter kept reach the edit.
            return true;
        }
        // Editing shortcuts are the edit's own; only what they leave goes to the kind.
        if (press->matches(QKeySequence::SelectAll) || press->matches(QKeySequence::Copy))
            return false;
        const bool cut = press->matches(QKeySequence::Cut);
        const bool undo = press->matches(QKeySequence::Undo);
        if (cut || undo || press->matches(QKeySequence::Redo)) {
            if (!edit_->isReadOnly()) {
                if (cut)
                    edit_->cut();
                else if (undo)
                    edit_->undo();
                else
                    edit_->redo();
                plat::RunGuarded([this] { editTextReplaced(); });
            }
            // These keys are consumed even in a read-only edit.
            return true;
        }
        const QString text = press->text();
        // Keys with no text, and Tab, Backtab and Escape, go to the edit and its window untouched.
        if (text.isEmpty() || press->key() == Qt::Key_Tab || press->key() == Qt::Key_Backtab ||
            press->key() == Qt::Key_Escape)
            return false;
        // A key that produces several characters is dropped.
        if (text.size() != 1)
            return true;
        const char16_t code = text[0].unicode();
        // Returning false for Take lets the edit insert the key itself; dropped or already
        // inserted keys are consumed.
        return type(code > 0xFF ? char(0xFF) : char(code)) != Typed::Take;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window or to a popup such as the context menu does not count as
        // leaving the edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            plat::RunGuarded([this] { editFocusLost(); });
    }
    return false;
}

const QImage& TZEB_CfgBase::StatusPicture(int resourceId)
{
    if (!PicturesTried())
        LoadPictures();
    static const QImage none;
    // Ids outside 1 to 4 give a shared null image.
    return resourceId >= 1 && resourceId <= 4 ? Pictures()[resourceId] : none;
}

void TZEB_CfgBase::LoadPictures(const QString& folder)
{
    // Set before loading, so a failed load is not retried from StatusPicture.
    PicturesTried() = true;
    const plat::PackageLoader package(QString::fromLatin1(RECOURCE_FILE_NAME), folder);
    // Each picture is looked up by its id as a decimal name, and its silver pixels become
    // transparent.
    for (int id = 1; id <= 4; ++id)
        Pictures()[id] = DropSilver(package.Picture(QString::number(id)));
}
