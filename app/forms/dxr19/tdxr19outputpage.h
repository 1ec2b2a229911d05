#pragma once

// The Output page of the DXR 19 form: the header, separator and terminator of the reader's telegram
// as three coloured main panels, each opening a choice row of ten drop-down element buttons; the
// order of label and separator; the telegram drawn as a strip of glyphs (the monitor); the markers
// of the three element groups and of the output properties, whose dialog the page opens.

#include "dxr19outputelements.h"
#include "tdxr19page.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QToolButton;
class TZEB_CfgRadioGroup;
class TZEB_CfgString;

namespace plat {
class ImageList;
class PictureWidget;
} // namespace plat

class TDXR19OutputPage : public TDXR19Page {
    Q_OBJECT
public:
    // What belongs to one kind of element: kind k is index k of the arrays below.
    struct KindWidgets {
        TStateMarker mainMarker;
        QFrame* mainPanel = nullptr;
        QFrame* coloredPanel = nullptr;
        QFrame* choicePanel = nullptr;
        QWidget* toolBar = nullptr;
        std::array<QToolButton*, OutputElementCount> buttons{};
        plat::ImageList* buttonImages = nullptr;
        QMenu* menu = nullptr;
        // Entry 0, entry 1 (the character table), then the functions from code 128.
        std::vector<QAction*> menuItems;
    };

    TDXR19OutputPage(TGraphicConfigFormBase& form, const TDXR19Pages& pages);

    QGroupBox* OutputGroupBox;
    QLabel* OutputHeaderLabel;
    QLabel* OutputSeparatorLabel;
    QLabel* OutputBarcodeLabel;
    QLabel* OutputTerminatorLabel;
    QFrame* OutputSeperatorMainLabelPanel;
    plat::PictureWidget* OutputSeperatorMainLabelImage;
    plat::PictureWidget* OutputImage;
    TZEB_CfgRadioGroup* OutputLabelOutputMode;
    QScrollArea* OutputMonitorScrollBox;
    plat::PictureWidget* OutputMonitorImage;
    TZEB_CfgString* OutputErrorString;
    TStateMarker OutputPropertyErrorPanel;
    QPushButton* OutputProperty;
    plat::ImageList* OutputImageList;
    plat::ImageList* LabelBigImageList;
    std::array<KindWidgets, 3> Kinds;

    const KindWidgets& Kind(TOutputElementKind kind) const { return Kinds[size_t(kind)]; }
    // The element code a button shows, 0 for an empty element.
    static int ElementTag(const QToolButton* button);

    void InitComponent() override;

    virtual void DisplayPageOutputExecute();
    // The label order's layout, the thirty element buttons, the monitor.
    virtual void DisplayOutputFormatterMonitorExecute();
    virtual void DisplayOutputPropertyStateExecute();
    virtual void DisplayElementStateExecute(TOutputElementKind kind);
    // The telegram picture from the buttons' codes and pictures.
    virtual void PaintOutputMonitorExecute();

    // The element under the mouse (1 to 10) becomes the kind's choice, and its menu marks what the
    // element holds.
    virtual void SelectElementExecute(TOutputElementKind kind, int element);
    // The kind's choice row shows under the main panels, the others hide; the funnel joins it to its
    // main panel.
    virtual void ShowChoiceRowExecute(TOutputElementKind kind);
    // Entry 0 or a function entry of the kind's menu, for the chosen element.
    void MenuEntryExecute(TOutputElementKind kind, int entry);
    // The chosen element's character in the special character dialog; OK writes it.
    void EditElementCharacterExecute(TOutputElementKind kind);
    // The output properties dialog; after OK the marker follows.
    void DisplayOutputPropertyPanelExecute();
    // The element the kind's menu acts on (the choice panel's Tag): 1 to 10, 0 before the first.
    int ChosenElement(TOutputElementKind kind) const;
    // The picture of OutputImageList that entry 1 of the kind's menu shows: the chosen character.
    static int CharacterGlyphIndex(TOutputElementKind kind);

    // The code of the element at an upper-case path ("OEM_OUTPUT.LH.H1"); 0 when it cannot be read.
    static std::uint8_t FindOutputElementCharacter(const std::string& path);
    // One button's picture, code and hint.
    void DisplayOutputElementGlyph(QToolButton* button, const std::string& path, TOutputElementKind kind, int index);
    // A function's abbreviation on picture index of OutputImageList.
    void PaintTextOnImageListGlyph(const QString& text, int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A glyph's text in its font on picture index of images.
    static void PaintGlyph(plat::ImageList& images, int index, const TOutputElementGlyph& glyph);
    void CreateKind(TOutputElementKind kind, const QRect& marker, const QRect& inner, const QColor& colour,
                    const char* name);
};
