#pragma once

// The common base of the parameter-bound configuration controls. A control shows one parameter,
// found by its dotted path: a caption, the editing control of its kind and a status picture with a
// coloured frame that marks a value out of range or different from standard. Values the user
// commits go into the actual data set; values re-read from the manager are only shown.

#include "cfgvaluesource.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;

namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

enum TCmpLabelPosition { lpLeft = 0, lpRight = 1, lpTop = 2, lpBottom = 3 };
enum TCmpRangeChecking { rcIgnore = 0, rcCoerce = 1, rcNotify = 2 };

class TZEB_CfgBase : public QWidget {
    Q_OBJECT
public:
    using Parameter = VlCfgConfigLayout::Parameter;
    using TNotifyEvent = std::function<void(TZEB_CfgBase* sender)>;

    // Every failure of a control reaches its caller as this, with one of the two texts below.
    class EX_Component : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int STATUS_IMAGE_OFFSET = 1;
    static constexpr int STATUS_IMAGE_SIZE = 16;
    static constexpr int COMPONENT_BASE_CONTAINER_OFFSET = 1;
    static constexpr int LABEL_POSITION_OFFSET = 1;
    static constexpr int COMPONENT_CONTAINER_OFFSET = 1;
    static constexpr int RADIX_SIZE = 12;
    static constexpr int RADIX_POSITION_OFFSET = 1;
    static constexpr int RECOURCE_IMAGE_STATE_INDEX_OUT_OF_RANGE = 1;
    static constexpr int RECOURCE_IMAGE_STATE_INDEX_STANDARD_DIFF = 2;
    static constexpr int RECOURCE_BUTTON_ARROW_DOWN = 3;
    static constexpr int RECOURCE_BUTTON_ARROW_UP = 4;
    static constexpr const char* RECOURCE_FILE_NAME = "vazode";
    static constexpr const char* EX_COMPONENT_CAN_NOT_BE_CREATED = "Can not create a TZEB_CfgBase component";
    static constexpr const char* EX_BASE_COMPONENT_PUBLISHED_MEMBER_ERROR = "Error in a base component member function";
    // Height the caption label keeps (its text does not size it).
    static constexpr int LABEL_HEIGHT = 17;
    // clRed and clYellow.
    static constexpr std::uint32_t DEFAULT_COLOR_OUT_OF_RANGE = 0x0000FF;
    static constexpr std::uint32_t DEFAULT_COLOR_STANDARD_DIFF = 0x00FFFF;

    ~TZEB_CfgBase() override;

    // Published properties.
    bool CmpStatusImageVisible() const { return statusImageVisible_; }
    void SetCmpStatusImageVisible(bool visible);
    plat::ImageList* CmpStatusImageList() const { return statusImageList_; }
    void SetCmpStatusImageList(plat::ImageList* list) { statusImageList_ = list; }
    QString CmpLabelCaption() const { return labelCaption_; }
    void SetCmpLabelCaption(const QString& caption);
    TCmpLabelPosition CmpLabelPosition() const { return labelPosition_; }
    void SetCmpLabelPosition(TCmpLabelPosition position);
    int CmpLabelSize() const { return labelSize_; }
    void SetCmpLabelSize(int size);
    int CmpComponentSize() const { return componentSize_; }
    void SetCmpComponentSize(int size);
    int CmpComponentHeight() const { return componentHeight_; }
    void SetCmpComponentHeight(int height);
    bool CmpRadixVisible() const { return radixVisible_; }
    void SetCmpRadixVisible(bool visible);
    TCmpRangeChecking CmpRangeChecking() const { return rangeChecking_; }
    void SetCmpRangeChecking(TCmpRangeChecking checking) { rangeChecking_ = checking; }
    const std::string& CmpCfgManName() const { return cfgManName_; }
    // Binds the control: a new non-empty path re-reads at once (a path that names no parameter throws).
    void SetCmpCfgManName(const std::string& path);
    bool CmpCfgManEnabled() const { return cfgManEnabled_; }
    // True: the control writes its value into the manager itself; switching to true writes it now.
    void SetCmpCfgManEnabled(bool enabled);
    std::uint32_t CmpStatusColorOoR() const { return colorOoR_; }
    void SetCmpStatusColorOoR(std::uint32_t color) { colorOoR_ = color; }
    std::uint32_t CmpStatusColorStdDiff() const { return colorStdDiff_; }
    void SetCmpStatusColorStdDiff(std::uint32_t color) { colorStdDiff_ = color; }

    TNotifyEvent OnComponentChange;
    TNotifyEvent OnComponentOutOfRange;
    TNotifyEvent OnComponentStdDifferent;

    void resizeBasicComponent();
    void displayValidState(TValidState state);
    // Re-reads the bound parameter; false when that failed (nothing is thrown).
    bool reInitFromCongigManager();
    bool refreshProperty();
    // What a loaded form runs once its properties are set: re-read and lay out.
    virtual void Loaded();

    virtual void ComponentResize();
    virtual void CfgManagerChange();
    virtual void CfgManagerEnabled();
    virtual void ComponentChange();
    virtual void ComponentOutOfRange();
    virtual void ComponentStdDifferent();

    // The actual value as the manager's text ("1"/"0", decimal digits, the characters).
    virtual std::string ValueText() const = 0;
    // Hands the bound parameter and ValueText to the central change entry (the forms' usual
    // OnComponentChange handler); false when the control is unbound or there is no entry.
    bool CommitToChangeEntry(bool refresh);

    // Builds the property panel (the caller owns it) and shows it modally.
    QDialog* createPropertyPanel();
    void notifyPropertyPanel(bool show);

    // The last state shown and the frame colour.
    TValidState ValidState() const { return validState_; }
    QColor FrameColor() const;
    // The sub-controls, for forms and tests.
    plat::PictureWidget* StatusImage() const { return statusImage_; }
    QWidget* BaseContainer() const { return baseContainer_; }
    QLabel* CaptionLabel() const { return label_; }
    QFrame* ComponentContainer() const { return componentContainer_; }
    QLabel* RadixPanel() const { return radixPanel_; }
    QMenu* RadixMenu() const { return radixMenu_; }
    QMenu* PropertyMenu() const { return propertyMenu_; }

    // The four package pictures, loaded once per process from the vazode package beside the program.
    static const QImage& StatusPicture(int resourceId);
    // Loads them again from the package in folder (empty: the program's folder); a missing package
    // leaves them empty.
    static void LoadPictures(const QString& folder = QString());

protected:
    explicit TZEB_CfgBase(QWidget* parent);

    // What each kind supplies.
    virtual void resizeComponent() {}
    virtual void reInitComponentFromCfgManager() = 0;
    virtual void setActualValueToConfigManager() = 0;
    virtual void copyStdParaToActPara() = 0;
    // The caption/value pairs of the property panel, the captions already in the current language.
    struct PanelRow {
        QString caption;
        QString value;
    };
    virtual std::vector<PanelRow> propertyRows() = 0;
    // Left of the value column is taken from here plus the widest caption + 50.
    virtual int propertyValueBase() const { return 10; }
    // The key filter of the kind's edit: change key, or set it to 0 to drop it.
    virtual void editKeyPressed(char& key) { (void)key; }
    // The edit's text was changed by Cut, Undo or Redo rather than typed.
    virtual void editTextReplaced() {}
    virtual void editFocusLost() {}
    virtual void radixChosen(int index) { (void)index; }

    // The kind's part of construction is done: layouts and events are live from here on.
    void finishInit();
    bool IsConstructing() const { return constructing_; }
    bool ReLayoutAllowed() const { return !constructing_; }
    // Lays the control out again unless it is still being built.
    void relayout();
    // Stores value in field; false when it was the same.
    template <class T>
    static bool Store(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }
    // Shows the state and raises its event (out of range, differs from standard).
    void reportState(TValidState state);

    // True when bound and the source exists.
    bool IsBound() const;
    // The bound parameter; throws the member error when the path names none.
    const Parameter& BoundParameter() const;
    std::string ManagerValue(const Parameter& parameter, ConfigDataId id) const;
    // The common first steps of a re-read: the parameter, its caption (when asked), colour of
    // editor and visibility.
    const Parameter& beginReread(QWidget* editor, bool takeCaption = true);
    // The write-back rule: without CmpCfgManEnabled only ComponentChange; else, when bound and
    // differs(manager's actual text) holds, text is written and ComponentChange follows. A re-read
    // never writes and raises nothing.
    void writeBack(const std::function<bool(const std::string& managerText)>& differs, const std::string& text);
    // Runs body; any failure becomes the member error.
    static void memberCall(const std::function<void()>& body);
    [[noreturn]] static void memberError();
    // A signed decimal manager text; throws the member error when it holds no number.
    static std::int32_t ToInt(const std::string& text);

    // Menus. A switch is a checkable item of the property menu with its handler.
    struct MenuSwitch {
        const char* key;
        const char* fallback;
        bool checked;
        std::function<void(QAction* item)> handler;
    };
    // The switch that shows or hides the radix panel.
    MenuSwitch RadixSwitch();
    // "property", separator, the switches and a separator when there are any, "set standard value";
    // the menu is the context menu of the editors, the base container, the status image and the label.
    void createPropertyPopupMenu(const std::vector<MenuSwitch>& switches, const std::vector<QWidget*>& editors);
    // The radix menu: one checkable item per (key, fallback); a click calls radixChosen(index).
    void createRadixPopupMenu(const std::vector<std::pair<const char*, const char*>>& items);
    // Checks item index of the radix menu and writes letter into the radix panel.
    void markRadix(int index, const QString& letter);
    // The text of (COMPONENT, key), or fallback without language texts.
    static QString ComponentText(const char* key, const char* fallback);
    // The same, with fallback also for an empty text.
    static QString PanelCaption(const char* key, const char* fallback);
    // Flips a display switch item and the property it stands for.
    static void ToggleSwitch(QAction* item, const std::function<void(bool)>& set);

    // The key filter and focus-out handling of the kind's edit.
    void installEditFilter(QLineEdit* edit);
    void SetEditMaxLength(int length) { editMaxLength_ = length; }
    int EditMaxLength() const { return editMaxLength_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Puts the radix panel at x + 1 when it is shown; gives the left edge of the editor after it (or
    // after a 2-pixel gap when it is hidden).
    int placeRadixPanel(int x);
    // The editor from left to 2 pixels before the container's right edge, centred in height; the
    // container has a raised bevel when bevel holds, and is raised to the editor's height + margin
    // when it is lower.
    void placeEditor(QWidget* editor, int left, bool bevel, int margin);

    // Set while values come from the manager.
    bool IsRereading() const { return rereading_; }

private:
    void init();
    void runReread();
    void showContextMenu(QWidget* source, const QPoint& pos);

    bool statusImageVisible_ = true;
    plat::ImageList* statusImageList_ = nullptr;
    QString labelCaption_;
    TCmpLabelPosition labelPosition_ = lpLeft;
    int labelSize_ = 150;
    int componentSize_ = 150;
    int componentHeight_ = 30;
    bool radixVisible_ = false;
    TCmpRangeChecking rangeChecking_ = rcCoerce;
    std::string cfgManName_;
    bool cfgManEnabled_ = true;
    std::uint32_t colorOoR_ = DEFAULT_COLOR_OUT_OF_RANGE;
    std::uint32_t colorStdDiff_ = DEFAULT_COLOR_STANDARD_DIFF;

    plat::PictureWidget* statusImage_ = nullptr;
    QWidget* baseContainer_ = nullptr;
    QLabel* label_ = nullptr;
    QFrame* componentContainer_ = nullptr;
    QLabel* radixPanel_ = nullptr;
    QMenu* radixMenu_ = nullptr;
    QMenu* propertyMenu_ = nullptr;
    QLineEdit* edit_ = nullptr;
    int editMaxLength_ = -1;

    bool constructing_ = true;
    bool rereading_ = false;
    TValidState validState_ = vsOk;
    // The control's own frame colour while no mark shows (the surroundings' or a colour of its own),
    // taken before the first mark paints over it.
    std::optional<QColor> unmarkedColour_;
};
