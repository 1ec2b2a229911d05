#pragma once

#include "qt/cwgraph.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ZEB_PolygonManager;

namespace plat {
class ImageList;
class PackageLoader;
} // namespace plat

// What a button of the graph or a call of doGraphAction performs.
enum TButtonAction {
    baNone = 0,
    baClear = 1,
    baZoomIn = 2,
    baZoomOut = 3,
    baZoomAll = 4,
    baZoomMouse = 5,
    baOwnButton = 6,
};

// Kinds of tool bar buttons.
enum TToolButtonStyle : std::uint8_t {
    tbsButton = 0,
    tbsCheck = 1,
    tbsDropDown = 2,
    tbsSeparator = 3,
    tbsDivider = 4,
};

// Named polygons in a plot with two axes, a bar of zoom buttons and the zoom actions. The button
// pictures come from the chartparts package, loaded once for every graph and kept loaded; without the
// package the bar has no standard buttons.
class TZEB_Graph : public QWidget {
    Q_OBJECT
public:
    // Names of the standard buttons, also the names of their pictures in the package.
    static constexpr const char* kButtonClear = "TZEB_GRAPH_BUTTON_CLEAR";
    static constexpr const char* kButtonZoomAll = "TZEB_GRAPH_BUTTON_ZOOM_ALL";
    static constexpr const char* kButtonZoomIn = "TZEB_GRAPH_BUTTON_ZOOM_IN";
    static constexpr const char* kButtonZoomOut = "TZEB_GRAPH_BUTTON_ZOOM_OUT";
    static constexpr const char* kButtonZoomMouse = "TZEB_GRAPH_BUTTON_ZOOM_MOUSE";
    // The package that carries them.
    static constexpr const char* kPackageName = "chartparts";

    class PolarPoint;

    // A point in axis units.
    class XYPoint {
    public:
        XYPoint() = default;
        XYPoint(const double& x, const double& y) : x_(x), y_(y) {}
        explicit XYPoint(const PolarPoint& point);

        const double& x() const { return x_; }
        const double& y() const { return y_; }
        void x(const double& value) { x_ = value; }
        void y(const double& value) { y_ = value; }

        PolarPoint polar() const;
        // Quadrant 1 to 4; a coordinate that is not a number counts as negative.
        std::int16_t section() const;

    private:
        double x_ = 0.0;
        double y_ = 0.0;
    };

    // A point as angle in degrees and radius.
    class PolarPoint {
    public:
        PolarPoint() = default;
        PolarPoint(const double& angle, const double& radius) : angle_(angle), radius_(radius) {}
        explicit PolarPoint(const XYPoint& point);

        const double& angle() const { return angle_; }
        const double& radius() const { return radius_; }
        void angle(const double& value) { angle_ = value; }
        void radius(const double& value) { radius_ = value; }

        XYPoint xy() const;
        static double rad(const double& degrees);
        static double grad(const double& radians);

    private:
        double angle_ = 0.0;
        double radius_ = 0.0;
    };

    enum TControlPosition { crTop = 0, crBottom = 1, crLeft = 2, crRight = 3 };

    // The range of one plot axis, in whole units; setting a value drives the plot axis.
    class TAxesParameter {
    public:
        TAxesParameter(TZEB_Graph* graph, int axisIndex) : graph_(graph), axisIndex_(axisIndex) {}

        int Min() const { return min_; }
        int Max() const { return max_; }
        bool AutoScale() const { return autoScale_; }
        void SetMin(int value);
        void SetMax(int value);
        void SetAutoScale(bool value);

    private:
        // Stores the value and hands it to the plot axis, when there is one.
        template <typename T, typename Drive>
        void Store(T& member, T value, Drive drive);

        int min_ = 0;
        int max_ = 100;
        bool autoScale_ = false;
        TZEB_Graph* graph_;
        int axisIndex_;
    };

    class ButtonItem;
    class ToolButton;
    using ButtonCallback = void (*)(ButtonItem* item, TZEB_Graph* graph, TButtonAction action);

    // The panel that lays the buttons out, newest (highest key) leftmost.
    class ToolBar : public QFrame {
    public:
        ToolBar(TZEB_Graph* graph, QWidget* parent);
        ~ToolBar() override;

        // Takes the button; one already under the key is deleted first.
        void addButton(ToolButton* button, int key);
        // Deletes the button (and its control) and closes the gap.
        void removeButton(const ToolButton* button);
        void arrange();
        void setImages(plat::ImageList* images);

        int buttonHeight() const { return buttonHeight_; }
        int buttonWidth() const { return buttonWidth_; }
        const std::map<int, std::unique_ptr<ToolButton>>& buttons() const { return buttons_; }
        // Width of all buttons side by side.
        int contentWidth() const;

    protected:
        void mousePressEvent(QMouseEvent* event) override;
        void mouseMoveEvent(QMouseEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;
        void mouseDoubleClickEvent(QMouseEvent* event) override;
        void focusInEvent(QFocusEvent* event) override;
        void focusOutEvent(QFocusEvent* event) override;

    private:
        TZEB_Graph* graph_;
        std::map<int, std::unique_ptr<ToolButton>> buttons_;
        int buttonHeight_ = 16;
        int buttonWidth_ = 16;
        plat::ImageList* images_ = nullptr;
    };

    // One control on the bar: a speed button, or a plain panel for a separator. Owns the control.
    class ToolButton {
    public:
        ToolButton(QWidget* control, ToolBar* toolBar, TToolButtonStyle style, int imageIndex);
        ~ToolButton();
        ToolButton(const ToolButton&) = delete;
        ToolButton& operator=(const ToolButton&) = delete;

        bool isDown() const;
        void setDown(bool down);
        // Runs the control's click handler without changing its state.
        void click();

        QWidget* control() const { return control_; }
        TToolButtonStyle style() const { return style_; }
        int imageIndex() const { return imageIndex_; }

    private:
        ToolBar* toolBar_;
        int imageIndex_;
        TToolButtonStyle style_;
        QWidget* control_;
    };

    // One named button with its action; its tool button belongs to the bar.
    class ButtonItem {
    public:
        ButtonItem(const std::string& name, int imageIndex, TZEB_Graph* graph, TButtonAction action,
                   ButtonCallback callback, TToolButtonStyle style, int key);
        ButtonItem(const ButtonItem&) = delete;
        ButtonItem& operator=(const ButtonItem&) = delete;

        void setVisible(bool visible);
        void execute();

        const std::string& name() const { return name_; }
        int imageIndex() const { return imageIndex_; }
        bool visible() const { return visible_; }
        ToolButton* toolButton() const { return toolButton_; }
        TButtonAction action() const { return action_; }
        int key() const { return key_; }

    private:
        std::string name_;
        int imageIndex_;
        bool visible_ = false;
        TZEB_Graph* graph_;
        ToolButton* toolButton_ = nullptr;
        TButtonAction action_;
        ButtonCallback callback_;
        int key_;
    };

    // The graph's button items, with the five standard buttons as properties.
    class TControlButtonsParameter {
    public:
        TControlButtonsParameter(TZEB_Graph* graph, const plat::PackageLoader* resourceModule);
        ~TControlButtonsParameter();
        TControlButtonsParameter(const TControlButtonsParameter&) = delete;
        TControlButtonsParameter& operator=(const TControlButtonsParameter&) = delete;

        ButtonItem* findButton(const std::string& name) const;
        // A standard button, its picture taken by name from the package; none without the picture.
        void installButton(const std::string& name, TButtonAction action, TToolButtonStyle style,
                           ButtonCallback callback);
        // A user button; a null bitmap gives a button without a picture.
        bool installOwnButton(const std::string& name, TToolButtonStyle style, const QImage& bitmap);
        ButtonItem* setButtonHint(const std::string& name, const QString& hint);
        // Sets the state and clicks, so the action runs also when the state did not change.
        void setButtonDown(const std::string& name, bool down);
        void setButtonVisible(const std::string& name, bool visible);
        void clear();

        const std::map<int, std::unique_ptr<ButtonItem>>& items() const { return items_; }
        int imageCount() const { return imageCount_; }

        bool ControlButtonClear() const { return ControlButton(kButtonClear); }
        void SetControlButtonClear(bool on) { SetControlButton(kButtonClear, on); }
        QString HintClear() const { return Hint(kButtonClear); }
        void SetHintClear(const QString& hint) { SetHint(kButtonClear, hint); }
        bool ControlButtonZoomAll() const { return ControlButton(kButtonZoomAll); }
        void SetControlButtonZoomAll(bool on) { SetControlButton(kButtonZoomAll, on); }
        QString HintZoomAll() const { return Hint(kButtonZoomAll); }
        void SetHintZoomAll(const QString& hint) { SetHint(kButtonZoomAll, hint); }
        bool ControlButtonZoomIn() const { return ControlButton(kButtonZoomIn); }
        void SetControlButtonZoomIn(bool on) { SetControlButton(kButtonZoomIn, on); }
        QString HintZoomIn() const { return Hint(kButtonZoomIn); }
        void SetHintZoomIn(const QString& hint) { SetHint(kButtonZoomIn, hint); }
        bool ControlButtonZoomOut() const { return ControlButton(kButtonZoomOut); }
        void SetControlButtonZoomOut(bool on) { SetControlButton(kButtonZoomOut, on); }
        QString HintZoomOut() const { return Hint(kButtonZoomOut); }
        void SetHintZoomOut(const QString& hint) { SetHint(kButtonZoomOut, hint); }
        bool ControlButtonZoomMouse() const { return ControlButton(kButtonZoomMouse); }
        void SetControlButtonZoomMouse(bool on) { SetControlButton(kButtonZoomMouse, on); }
        QString HintZoomMouse() const { return Hint(kButtonZoomMouse); }
        void SetHintZoomMouse(const QString& hint) { SetHint(kButtonZoomMouse, hint); }

    private:
        bool ControlButton(const char* name) const;
        void SetControlButton(const char* name, bool on);
        QString Hint(const char* name) const;
        void SetHint(const char* name, const QString& hint);

        TZEB_Graph* graph_;
        std::map<int, std::unique_ptr<ButtonItem>> items_;
        const plat::PackageLoader* resourceModule_;
        int imageCount_ = 0;
    };

    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TActionEvent = std::function<void(QObject* sender, TButtonAction& action, bool status)>;
    using TOwnButtonEvent = std::function<void(QObject* sender, const std::string& buttonName, bool status)>;
    using TMouseEvent =
        std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
    using TMouseMoveEvent = std::function<void(QObject* sender, Qt::KeyboardModifiers shift, int x, int y)>;

    explicit TZEB_Graph(QWidget* parent = nullptr);
    ~TZEB_Graph() override;

    // The folder the chartparts package is loaded from (default: the program's folder), for graphs
    // initialised from now on.
    static void SetPackageFolder(const QString& folder);
    static QString PackageFolder();

    bool Border() const { return border_; }
    virtual void SetBorder(bool on);
    TControlButtonsParameter* ControlButtons() const { return controlButtons_; }
    bool ControlPanel() const { return controlPanel_; }
    virtual void SetControlPanel(bool on);
    TControlPosition ControlPosition() const { return controlPosition_; }
    virtual void SetControlPosition(TControlPosition position);
    std::uint32_t PlotAreaColor() const { return plotAreaColor_; }
    virtual void SetPlotAreaColor(std::uint32_t color);
    TAxesParameter* XAxis() const { return xAxis_; }
    TAxesParameter* YAxis() const { return yAxis_; }
    unsigned ZoomFactor() const { return zoomFactor_; }
    void SetZoomFactor(unsigned percent) { zoomFactor_ = percent; }
    double ZoomMinimum() const { return zoomMinimum_; }
    virtual void SetZoomMinimum(double span);

    // The parts, for callers that look at what is shown.
    plat::CWGraph* PlotControl() const { return cwGraph_; }
    ToolBar* ControlToolBar() const { return toolBar_; }
    QFrame* FramePanel() const { return framePanel_; }
    plat::ImageList* ImageList() const { return imageList_; }

    void UpdateControl();
    void BeginUpdate();
    void EndUpdate();

    void InsertPolygon(const std::string& name, const std::vector<XYPoint>& points, int size);
    void RemovePolygon(const std::string& name);
    void UpdatePolygon(const std::string& name);
    std::vector<XYPoint>& GetPolygon(const std::string& name);
    void PolygonColor(const std::string& name, std::uint32_t color);
    void PolygonLineStyle(const std::string& name, plat::CWLineStyles style);
    void PolygonPointStyle(const std::string& name, plat::CWPointStyles style);
    void PolygonLineWidth(const std::string& name, int width);

    void doGraphAction(TButtonAction action, double value);

    void ButtonDown(TButtonAction action, bool down);
    void ButtonVisible(TButtonAction action, bool visible);
    bool InstallOwnButton(const std::string& name, TToolButtonStyle style, const QImage& bitmap);
    void OwnButtonHint(const std::string& name, const QString& hint);
    void OwnButtonVisible(const std::string& name, bool visible);
    void OwnButtonDown(const std::string& name, bool down);

    TActionEvent OnAction;
    TOwnButtonEvent OnOwnButtonAction;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    virtual void DoItemClick(QObject* sender);
    virtual void DoItemDblClick(QObject* sender);
    virtual void DoItemEnter(QObject* sender);
    virtual void DoItemExit(QObject* sender);
    virtual void DoItemMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void DoItemMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    virtual void DoItemMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void DoItemResize(QObject* sender);
    virtual void DoButtonClick(QObject* sender);
    virtual void DoAction(ButtonItem* item, TButtonAction action);
    virtual void DoOwnButtonAction(ButtonItem* item);
    virtual void DoPlotAreaMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                     const QVariant& xPos, const QVariant& yPos);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ZEB_PolygonManager;

    void init();
    void parentChanged();
    void layoutParts();
    void installAllButtons();
    void removeAllButtons();
    ButtonItem* standardItem(TButtonAction action) const;
    void zoom(double factor);
    void checkZoom();

    static void immediateButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction action);
    static void zoomButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction action);
    static void ownButtonAction(ButtonItem* item, TZEB_Graph* graph, TButtonAction action);

    static int instance_counter_;

    bool initialised_ = false;
    ZEB_PolygonManager* polygonManager_ = nullptr;
    plat::ImageList* imageList_ = nullptr;
    QFrame* framePanel_ = nullptr;
    plat::CWGraph* cwGraph_ = nullptr;
    ToolBar* toolBar_ = nullptr;
    TAxesParameter* xAxis_ = nullptr;
    TAxesParameter* yAxis_ = nullptr;
    TControlButtonsParameter* controlButtons_ = nullptr;
    bool controlPanel_ = false;
    std::uint32_t plotAreaColor_ = 0;
    TControlPosition controlPosition_ = crTop;
    unsigned zoomFactor_ = 20;
    double zoomMinimum_ = 1.0;
    bool border_ = true;
    double zoomCentreX_ = 0.0;
    double zoomCentreY_ = 0.0;
    bool buttonsInstalled_ = false;
    bool updating_ = false;
};
