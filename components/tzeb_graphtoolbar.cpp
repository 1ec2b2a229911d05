/*
 * Builds and runs the graph's button bar. A ButtonItem creates its control (a QToolButton, or a
 * bare QFrame for a separator), wraps it in a ToolButton and hands it to the ToolBar, which owns
 * it under a bar key. TControlButtonsParameter owns the items under a separate button key. A click
 * goes from the control through DoButtonClick to the item's callback, which raises OnAction or
 * OnOwnButtonAction and, for zoom buttons, sets the plot's track mode. The graph's tool bar must
 * exist before any item is built, and its image list before any button is installed.
 */
#include "tzeb_graph.h"

#include "qt/guardedslot.h"
#include "qt/imagelist.h"
#include "qt/packageloader.h"

#include <QMouseEvent>
#include <QToolButton>

namespace {

// Shared by all graphs of the process; keys only grow, so the newest button stands leftmost.
int nextButtonKey = 0;
// Key for the bar's map. It grows once per ButtonItem built, so arrange places buttons in order of
// creation, not by their item keys.
int nextToolBarKey = 0;

// A separator takes 8 pixels; every other button takes buttonWidth_ + 7, which is 23 with the
// default width of 16.
constexpr int kSeparatorWidth = 8;

// An unchecked cast, so callers pass only controls of non-separator buttons; a separator's control
// is a QFrame.
QToolButton* SpeedButton(QWidget* control)
{
    return static_cast<QToolButton*>(control);
}

} // namespace

// ---- ToolBar

TZEB_Graph::ToolBar::ToolBar(TZEB_Graph* graph, QWidget* parent) : QFrame(parent), graph_(graph)
{
    // With the default height of 16 the bar is 23 pixels high; buttons are placed 22 high, one
    // pixel less.
    resize(width(), buttonHeight_ + 7);
}

TZEB_Graph::ToolBar::~ToolBar()
{
    // The buttons' controls go before the panel that parents them.
    buttons_.clear();
}

void TZEB_Graph::ToolBar::addButton(ToolButton* button, int key)
{
    if (!button)
        return;
    // Assigning through reset deletes any button already under this key, and with it that button's
    // control.
    buttons_[key].reset(button);
    arrange();
}

void TZEB_Graph::ToolBar::removeButton(const ToolButton* button)
{
    // Searched by address. A pointer that is not in the map is left untouched and the layout is
    // not redone.
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
        if (it->second.get() == button) {
            buttons_.erase(it);
            arrange();
            return;
        }
    }
}

int TZEB_Graph::ToolBar::contentWidth() const
{
    int width = 0;
    // Example: two buttons and one separator give 23 + 23 + 8 = 54.
    for (const auto& entry : buttons_)
        width += entry.second->style() == tbsSeparator ? kSeparatorWidth : buttonWidth_ + 7;
    return width;
}

void TZEB_Graph::ToolBar::arrange()
{
    for (const auto& entry : buttons_)
        entry.second->control()->hide();
    // Walks from the highest key down, so with keys 3, 5 and 7 the button under key 7 sits at x 0,
    // key 5 at x 23 and key 3 at x 46.
    int left = 0;
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        const int width = it->second->style() == tbsSeparator ? kSeparatorWidth : buttonWidth_ + 7;
        it->second->control()->setGeometry(left, 0, width, buttonHeight_ + 6);
        left += width;
    }
    for (const auto& entry : buttons_)
        entry.second->control()->show();
}

void TZEB_Graph::ToolBar::setImages(plat::ImageList* images)
{
    // A null list is stored as well. It stops this and any later icon refresh.
    images_ = images;
    if (!images_)
        return;
    for (const auto& entry : buttons_) {
        ToolButton& button = *entry.second;
        if (button.style() != tbsSeparator)
            SpeedButton(button.control())->setIcon(images_->Icon(button.imageIndex()));
    }
}

void TZEB_Graph::ToolBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Coordinates are local to the bar, not to the plot.
    plat::RunGuarded([&] { graph_->DoItemMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y()); });
}

void TZEB_Graph::ToolBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    plat::RunGuarded([&] { graph_->DoItemMouseMove(this, event->modifiers(), pos.x(), pos.y()); });
}

void TZEB_Graph::ToolBar::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    plat::RunGuarded([&] {
        graph_->DoItemMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y());
        // A click counts only for a left-button release inside the bar, so dragging off the bar
        // before releasing cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(pos))
            graph_->DoItemClick(this);
    });
}

void TZEB_Graph::ToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click first reports a mouse down, then the double click.
    mousePressEvent(event);
    plat::RunGuarded([&] { graph_->DoItemDblClick(this); });
}

void TZEB_Graph::ToolBar::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    plat::RunGuarded([&] { graph_->DoItemEnter(this); });
}

void TZEB_Graph::ToolBar::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    plat::RunGuarded([&] { graph_->DoItemExit(this); });
}

// ---- ToolButton

TZEB_Graph::ToolButton::ToolButton(QWidget* control, ToolBar* toolBar, TToolButtonStyle style, int imageIndex)
    : toolBar_(toolBar), imageIndex_(imageIndex), style_(style), control_(control)
{
    // The control becomes a child of the bar even if it was created with another parent.
    control_->setParent(toolBar_);
}

TZEB_Graph::ToolButton::~ToolButton()
{
    // The ToolButton owns its control. Removing the ToolButton from the bar's map deletes the
    // widget through this destructor.
    delete control_;
}

bool TZEB_Graph::ToolButton::isDown() const
{
    if (style_ == tbsSeparator)
        return false;
    const QToolButton* button = SpeedButton(control_);
    // A check button reports its checked state. A plain button reports the pressed state, which is
    // true only while the mouse holds it.
    return button->isCheckable() ? button->isChecked() : button->isDown();
}

void TZEB_Graph::ToolButton::setDown(bool down)
{
    if (style_ == tbsSeparator)
        return;
    QToolButton* button = SpeedButton(control_);
    // A button outside a group cannot stay down.
    if (button->isCheckable())
        button->setChecked(down);
    else
        button->setDown(false);
}

void TZEB_Graph::ToolButton::click()
{
    if (style_ == tbsSeparator)
        return;
    QToolButton* button = SpeedButton(control_);
    // Emits the signal directly with the current checked state, so the button does not toggle. The
    // connection made in the ButtonItem constructor routes it to DoButtonClick.
    emit button->clicked(button->isChecked());
}

// ---- ButtonItem

TZEB_Graph::ButtonItem::ButtonItem(const std::string& name, int imageIndex, TZEB_Graph* graph, TButtonAction action,
                                   ButtonCallback callback, TToolButtonStyle style, int key)
    : name_(name), imageIndex_(imageIndex), graph_(graph), action_(action), callback_(callback), key_(key)
{
    // Used without a null check, so the graph's tool bar must already exist.
    ToolBar* bar = graph_->toolBar_;
    QWidget* control = nullptr;
    if (style == tbsSeparator) {
        auto* panel = new QFrame(bar);
        panel->setFrameShape(QFrame::NoFrame);
        control = panel;
    } else {
        auto* button = new QToolButton(bar);
        // Each check button has a group of its own and may be released: a plain toggle.
        button->setCheckable(style == tbsCheck);
        button->setIconSize(QSize(bar->buttonWidth(), bar->buttonHeight()));
        button->setFocusPolicy(Qt::NoFocus);
        // The graph is the connection's context object, so the connection ends when the graph is
        // destroyed. DoButtonClick matches the captured button against the items' controls.
        QObject::connect(button, &QToolButton::clicked, graph_,
                         [graph, button] { plat::RunGuarded([&] { graph->DoButtonClick(button); }); });
        control = button;
    }
    // The item keeps only a pointer to its tool button; the bar owns it.
    toolButton_ = new ToolButton(control, bar, style, imageIndex);
    bar->addButton(toolButton_, nextToolBarKey);
    ++nextToolBarKey;
}

void TZEB_Graph::ButtonItem::setVisible(bool visible)
{
    // The flag is recorded even when there is no tool button. ControlButton reads this flag, not
    // the widget.
    visible_ = visible;
    if (toolButton_)
        toolButton_->control()->setVisible(visible);
}

void TZEB_Graph::ButtonItem::execute()
{
    // With a null callback a click does nothing.
    if (callback_)
        callback_(this, graph_, action_);
}

// ---- TControlButtonsParameter

TZEB_Graph::TControlButtonsParameter::TControlButtonsParameter(TZEB_Graph* graph,
                                                               const plat::PackageLoader* resourceModule)
    : graph_(graph), resourceModule_(resourceModule)
{}

TZEB_Graph::TControlButtonsParameter::~TControlButtonsParameter()
{
    // Deleting the items does not take their tool buttons off the bar; removeAllButtons removes
    // those separately.
    clear();
}

TZEB_Graph::ButtonItem* TZEB_Graph::TControlButtonsParameter::findButton(const std::string& name) const
{
    // A linear search by name. If two items share a name, the one with the lower key wins.
    for (const auto& entry : items_)
        if (entry.second->name() == name)
            return entry.second.get();
    return nullptr;
}

void TZEB_Graph::TControlButtonsParameter::installButton(const std::string& name, TButtonAction action,
                                                         TToolButtonStyle style, ButtonCallback callback)
{
    // Without the image list or the package, the button is silently not installed.
    if (!graph_ || !graph_->imageList_ || !resourceModule_)
        return;
    const QImage picture = resourceModule_->Picture(QString::fromLatin1(name.data(), qsizetype(name.size())));
    if (picture.isNull())
        return;
    graph_->imageList_->Add(picture);
    // Each Add is paired with one increment, so the index equals the picture's position in the
    // list. Example: the first picture gets index 0 and the count becomes 1.
    const int index = imageCount_++;
    // Building the item already puts its tool button on the bar. The item is stored only after
    // that.
    auto item = std::make_unique<ButtonItem>(name, index, graph_, action, callback, style, nextButtonKey);
    SpeedButton(item->toolButton()->control())->setIcon(graph_->imageList_->Icon(index));
    items_[nextButtonKey] = std::move(item);
    ++nextButtonKey;
}

bool TZEB_Graph::TControlButtonsParameter::installOwnButton(const std::string& name, TToolButtonStyle style,
                                                            const QImage& bitmap)
{
    if (!graph_ || !graph_->imageList_)
        return false;
    // The value -1 marks a button without a picture, and it is passed to Icon unchanged.
    int index = -1;
    if (!bitmap.isNull()) {
        graph_->imageList_->Add(bitmap);
        index = imageCount_++;
    }
    auto item = std::make_unique<ButtonItem>(name, index, graph_, baOwnButton, &TZEB_Graph::ownButtonAction, style,
                                             nextButtonKey);
    ButtonItem* added = item.get();
    items_[nextButtonKey] = std::move(item);
    ++nextButtonKey;
    if (style != tbsSeparator)
        SpeedButton(added->toolButton()->control())->setIcon(graph_->imageList_->Icon(index));
    // User buttons become visible at once. Standard buttons keep their visible flag false until
    // SetControlButton sets it.
    added->setVisible(true);
    return true;
}

TZEB_Graph::ButtonItem* TZEB_Graph::TControlButtonsParameter::setButtonHint(const std::string& name,
                                                                            const QString& hint)
{
    ButtonItem* item = findButton(name);
    // Returns null when no item has the name.
    if (item)
        item->toolButton()->control()->setToolTip(hint);
    return item;
}

void TZEB_Graph::TControlButtonsParameter::setButtonDown(const std::string& name, bool down)
{
    if (ButtonItem* item = findButton(name)) {
        // For a plain button setDown always releases it, so the click that follows is what runs
        // the action.
        item->toolButton()->setDown(down);
        item->toolButton()->click();
    }
}

void TZEB_Graph::TControlButtonsParameter::setButtonVisible(const std::string& name, bool visible)
{
    if (ButtonItem* item = findButton(name))
        item->setVisible(visible);
}

void TZEB_Graph::TControlButtonsParameter::clear()
{
    items_.clear();
}

bool TZEB_Graph::TControlButtonsParameter::ControlButton(const char* name) const
{
    const ButtonItem* item = findButton(name);
    // True only for an installed button whose visible flag is set.
    return item && item->visible();
}

void TZEB_Graph::TControlButtonsParameter::SetControlButton(const char* name, bool on)
{
    ButtonItem* item = findButton(name);
    if (!item || !graph_)
        return;
    item->setVisible(on);
    graph_->UpdateControl();
}

QString TZEB_Graph::TControlButtonsParameter::Hint(const char* name) const
{
    const ButtonItem* item = findButton(name);
    return item ? item->toolButton()->control()->toolTip() : QString();
}

void TZEB_Graph::TControlButtonsParameter::SetHint(const char* name, const QString& hint)
{
    if (!findButton(name) || !graph_)
        return;
    setButtonHint(name, hint);
    graph_->UpdateControl();
}

// ---- the graph's button operations

void TZEB_Graph::installAllButtons()
{
    // The flag is set before the controlButtons_ check, so a graph without controlButtons_ still
    // counts as installed.
    if (buttonsInstalled_)
        return;
    buttonsInstalled_ = true;
    if (!controlButtons_)
        return;
    // Bar keys grow with each install, so the bar reads left to right: Clear, ZoomAll, ZoomOut,
    // ZoomIn, ZoomMouse. A button whose picture is missing leaves no gap.
    controlButtons_->installButton(kButtonZoomMouse, baZoomMouse, tbsCheck, &TZEB_Graph::immediateButtonAction);
    controlButtons_->installButton(kButtonZoomIn, baZoomIn, tbsCheck, &TZEB_Graph::zoomButtonAction);
    controlButtons_->installButton(kButtonZoomOut, baZoomOut, tbsCheck, &TZEB_Graph::zoomButtonAction);
    controlButtons_->installButton(kButtonZoomAll, baZoomAll, tbsButton, &TZEB_Graph::immediateButtonAction);
    controlButtons_->installButton(kButtonClear, baClear, tbsButton, &TZEB_Graph::immediateButtonAction);
    layoutParts();
}

void TZEB_Graph::removeAllButtons()
{
    if (!buttonsInstalled_)
        return;
    buttonsInstalled_ = false;
    if (!controlButtons_)
        return;
    // Their buttons go off the bar as well: without an item a click would do nothing.
    std::vector<const ToolButton*> orphans;
    for (const auto& entry : controlButtons_->items())
        orphans.push_back(entry.second->toolButton());
    controlButtons_->clear();
    if (toolBar_)
        for (const ToolButton* button : orphans)
            toolBar_->removeButton(button);
}

TZEB_Graph::ButtonItem* TZEB_Graph::standardItem(TButtonAction action) const
{
    if (!controlButtons_)
        return nullptr;
    // baNone and baOwnButton have no standard item, so they give null.
    switch (action) {
    case baClear:
        return controlButtons_->findButton(kButtonClear);
    case baZoomIn:
        return controlButtons_->findButton(kButtonZoomIn);
    case baZoomOut:
        return controlButtons_->findButton(kButtonZoomOut);
    case baZoomAll:
        return controlButtons_->findButton(kButtonZoomAll);
    case baZoomMouse:
        return controlButtons_->findButton(kButtonZoomMouse);
    default:
        return nullptr;
    }
}

void TZEB_Graph::ButtonDown(TButtonAction action, bool down)
{
    if (ButtonItem* item = standardItem(action))
        controlButtons_->setButtonDown(item->name(), down);
}

void TZEB_Graph::ButtonVisible(TButtonAction action, bool visible)
{
    if (ButtonItem* item = standardItem(action))
        controlButtons_->setButtonVisible(item->name(), visible);
}

bool TZEB_Graph::InstallOwnButton(const std::string& name, TToolButtonStyle style, const QImage& bitmap)
{
    // False when there is no controlButtons_ or no image list.
    return controlButtons_ && controlButtons_->installOwnButton(name, style, bitmap);
}

void TZEB_Graph::OwnButtonHint(const std::string& name, const QString& hint)
{
    if (controlButtons_)
        controlButtons_->setButtonHint(name, hint);
}

void TZEB_Graph::OwnButtonVisible(const std::string& name, bool visible)
{
    if (controlButtons_)
        controlButtons_->setButtonVisible(name, visible);
}

void TZEB_Graph::OwnButtonDown(const std::string& name, bool down)
{
    if (controlButtons_)
        controlButtons_->setButtonDown(name, down);
}

// ---- clicks

void TZEB_Graph::DoButtonClick(QObject* sender)
{
    if (!controlButtons_)
        return;
    // Keys first: a handler may add or delete items while the clicks run.
    std::vector<int> keys;
    // Matches every item whose control sent the signal. Keys are gathered before any callback
    // runs, and each key is looked up again before its call.
    for (const auto& entry : controlButtons_->items())
        if (entry.second->toolButton() && entry.second->toolButton()->control() == sender)
            keys.push_back(entry.first);
    for (int key : keys) {
        const auto& items = controlButtons_->items();
        const auto it = items.find(key);
        if (it != items.end())
            it->second->execute();
    }
}

void TZEB_Graph::immediateButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction action)
{
    if (!graph)
        return;
    // The handler gets a reference to the local action, so a change it makes is what DoAction
    // receives.
    if (graph->OnAction)
        graph->OnAction(graph, action, item->toolButton()->isDown());
    graph->DoAction(item, action);
}

void TZEB_Graph::zoomButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction action)
{
    if (!graph)
        return;
    if (graph->OnAction) {
        // What the handler writes here is not used.
        TButtonAction ignored = action;
        graph->OnAction(graph, ignored, item->toolButton()->isDown());
    }
    // Track modes need both the button collection and the plot.
    if (!graph->controlButtons_ || !graph->cwGraph_)
        return;
    auto release = [graph](const char* name) {
        if (ButtonItem* other = graph->controlButtons_->findButton(name))
            other->toolButton()->setDown(false);
    };
    // A pressed zoom button makes the plot report its area's events; releasing it returns the plot
    // to XY panning.
    auto modeFor = [](const ButtonItem* button) {
        return button->toolButton()->isDown() ? plat::cwGTrackPlotAreaEvents : plat::cwGTrackPanPlotAreaXY;
    };
    // Pressing zoom in releases zoom out and mouse zoom, so at most one of the three stays down.
    // Zoom mouse itself goes through immediateButtonAction and releases neither.
    if (item->name() == kButtonZoomIn) {
        release(kButtonZoomOut);
        release(kButtonZoomMouse);
        graph->cwGraph_->SetTrackMode(modeFor(item));
    } else if (item->name() == kButtonZoomOut) {
        release(kButtonZoomIn);
        release(kButtonZoomMouse);
        graph->cwGraph_->SetTrackMode(modeFor(item));
    }
}

void TZEB_Graph::ownButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction)
{
    if (graph)
        graph->DoOwnButtonAction(item);
}

void TZEB_Graph::DoOwnButtonAction(ButtonItem* item)
{
    // Reports the button's name and whether it is down after the click.
    if (item && OnOwnButtonAction)
        OnOwnButtonAction(this, item->name(), item->toolButton()->isDown());
}
