/*
 * Runs the boot dialog: it builds its widgets in code, loads saved settings and loads a boot
 * object through the boot library, then boots the application and optionally verifies it. Each
 * library call goes through RunCall, which hands it to the BootWorker; while the call waits on the
 * worker thread, the GUI keeps handling events. Each progress report arrives in
 * BootProgressCallback on the GUI thread. It updates the grid, the status line, the progress bar
 * and the flash map, and may write an answer back. The flags cancelFlag_, mapFlag_, bootReady_,
 * deleted_, closePending_, closed_ and activationFlag_ carry state between these handlers. Every
 * handler checks Running() first, because a slot may fire while a call is still under way.
 */
#include "tbootform.h"

#include "bootclassmap.h"
#include "boothost.h"
#include "bootpathtext.h"
#include "bootprogress.h"
#include "bootradiogroup.h"
#include "bootresulttexts.h"
#include "bootworker.h"
#include "fwboot32.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/picturewidget.h"
#include "qt/prompts.h"
#include "qt/settingsstore.h"
#include "qt/wincolor.h"
#include "tbootoptionsaccessform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

// kBoot and kButtons name the language sections passed to LangText; kBaudrateValue is the settings
// value that holds the baud rate as an integer.
constexpr const char* kBoot = "BOOT";
constexpr const char* kButtons = "BUTTONS";
constexpr const char* kBaudrateValue = "Baudrate";
// Index into the baud combo box. LoadLastRegistryOptionsExecute falls back to it whenever the
// settings key cannot be opened or a stored value cannot be read.
constexpr int kFailedBaudItem = 3; // 9600 when the settings cannot be read

// Windows colours of the flash map.
constexpr uint32_t clBlue = 0xFF0000;
// The values are in 0x00BBGGRR order, so 0xFF0000 is blue and 0x0000FF is red; they go through
// plat::WinColor before drawing. Teal marks the range about to be written, red each block written
// and green each block verified.
constexpr uint32_t clTeal = 0x808000;
constexpr uint32_t clRed = 0x0000FF;
constexpr uint32_t clGreen = 0x008000;

// One address column, then 16 hex columns and 16 character columns (1 + 16 + 16 = 33), as
// ShowFlashDataRows fills them at i + 1 and i + 17.
constexpr int kFlashDataColumns = 33;

// Maps each byte to one character, so the library's 8-bit text survives the round trip through
// Bytes unchanged.
QString Latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The reverse of Latin1; this is how every control text is handed to the library as a byte string.
std::string Bytes(const QString& s)
{
    return s.toLatin1().toStdString();
}

// Returns the same pointer after naming it, so a widget can be created, named and stored in one
// expression.
template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// Every widget helper below places its widget at an absolute position, because the dialog has a
// fixed size.
QGroupBox* Group(QWidget* parent, const char* name, const QString& title, int x, int y, int w, int h)
{
    auto* box = Named(new QGroupBox(title, parent), name);
    box->setGeometry(x, y, w, h);
    return box;
}

// Default size is 110 by 16 pixels.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 110, int h = 16)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->setGeometry(x, y, w, h);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h = 21)
{
    auto* edit = Named(new QLineEdit(text, parent), name);
    edit->setGeometry(x, y, w, h);
    return edit;
}

// Auto-default is off so Enter does not press whichever button has focus; ShowPanel chooses the
// default button explicitly.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 120, int h = 25)
{
    auto* button = Named(new QPushButton(text, parent), name);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    return button;
}

// A read-only table with its headers hidden. Titles, where needed, are written into row 0 or
// column 0 as ordinary cells through SetCell.
QTableWidget* Grid(QWidget* parent, const char* name, int rows, int columns)
{
    auto* grid = Named(new QTableWidget(rows, columns, parent), name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    return grid;
}

// Panels start hidden and are shown over the main group by ShowPanel. Filling the background keeps
// the controls beneath from showing through.
QFrame* Panel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    panel->setGeometry(x, y, w, h);
    panel->hide();
    return panel;
}

// The chip seen from above: a grey frame with yellow pins along its long sides around a blue body.
QImage ChipPicture()
{
    // The image is 170 by 310 pixels on the dialog's grey.
    QImage image(170, 310, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    plat::Canvas canvas(image);
    canvas.pen.color = canvas.brush.color = QColor(230, 200, 0);
    // Pins sit at a 16-pixel pitch from y = 30 while y < 276, which gives y = 30, 46, … 270, that
    // is 16 pins on each side.
    for (int y = 30; y < 276; y += 16) {
        canvas.Rectangle(4, y, 16, y + 7);
        canvas.Rectangle(154, y, 166, y + 7);
    }
    canvas.pen.color = canvas.brush.color = QColor(128, 128, 128);
    canvas.Rectangle(15, 15, 155, 284);
    canvas.pen.color = canvas.brush.color = plat::WinColor(clBlue);
    // The body covers kFlashField, the area ResetFlashMap repaints and the flash-map drawing
    // marks.
    canvas.Rectangle(kFlashField.left, kFlashField.top, kFlashField.right, kFlashField.bottom);
    return image;
}

} // namespace

// BuildExtendedOptions and BuildFlashData parent their panels to BootDisplayMainGroup, so
// BuildMainGroup has to run first.
TBootForm::TBootForm(BootHost& host, TBootOptionsAccessForm* access, QWidget* parent)
    : TDialogBase(parent), host_(host), access_(access)
{
    setObjectName("BootForm");
    setWindowTitle("BOOT UTILITY");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(692, 453);

    // The worker calls this handler on the GUI thread, so BootProgressCallback can touch widgets
    // directly.
    worker_ = std::make_unique<BootWorker>(
        [this](const char* text, uint8_t state, int32_t kind, uint8_t* answer, uint32_t value1, uint32_t value2) {
            BootProgressCallback(text, state, kind, answer, value1, value2);
        });

    BuildMainGroup();
    BuildExtendedOptions();
    BuildFlashData();

    // Without a given access form, one is created as this dialog's child.
    if (!access_)
        access_ = new TBootOptionsAccessForm(this);
    // accessAsked_ makes both handlers act only on a request made by BootAdwancedOptionClick, and
    // only once per request.
    connect(access_, &TBootOptionsAccessForm::accessGranted, this, [this] {
        if (!accessAsked_)
            return;
        accessAsked_ = false;
        ShowPanel(BootEnhancedFutures, 50, 50);
    });
    connect(access_, &TBootOptionsAccessForm::accessCancelled, this, [this] {
        if (!accessAsked_)
            return;
        accessAsked_ = false;
        BootEnhancedFutures->hide();
        SetOptionsGroupsEnabled(true);
    });
}

TBootForm::~TBootForm()
{
    // A call still running is cancelled and waited for before the boot object goes.
    worker_.reset();
    // deleted_ is true once FormClose has deleted the boot buffer, so the buffer is deleted only
    // once.
    if (!deleted_)
        DeleteBootBuffer();
}

// Wraps a member handler so that, when a signal fires, it runs through plat::RunGuarded.
std::function<void()> TBootForm::Guarded(void (TBootForm::*handler)())
{
    return [this, handler] { plat::RunGuarded([this, handler] { (this->*handler)(); }); };
}

void TBootForm::BuildMainGroup()
{
    // Holds everything above the bottom button row, including the two overlay panels.
    BootDisplayMainGroup = Group(this, "BootDisplayMainGroup", "", 5, 2, 680, 395);

    CommunicationOptions = Group(BootDisplayMainGroup, "CommunicationOptions", "Boot options", 10, 10, 440, 70);
    CommunicationOptionsAppFileLabel =
        Label(CommunicationOptions, "CommunicationOptionsAppFileLabel", "File name", 10, 22, 100);
    CommunicationOptionsAppFile = Edit(CommunicationOptions, "CommunicationOptionsAppFile", "", 115, 19, 180);
    CommunicationOptionsAppFile->setReadOnly(true);
    CommunicationOptionsAppFileButto =
        Button(CommunicationOptions, "CommunicationOptionsAppFileButto", "Browse ...", 305, 17, 120, 24);
    CommunicationOptionsBaudLabel = Label(CommunicationOptions, "CommunicationOptionsBaudLabel", "Baud rate", 10, 46);
    CommunicationOptionsBaudComboBox = Named(new QComboBox(CommunicationOptions), "CommunicationOptionsBaudComboBox");
    CommunicationOptionsBaudComboBox->setGeometry(115, 43, 180, 22);
    for (int i = 0; i < kBootBaudRateCount; ++i)
        CommunicationOptionsBaudComboBox->addItem(BootBaudRateText(i));
    // No rate is selected until LoadLastRegistryOptionsExecute picks one from the settings.
    CommunicationOptionsBaudComboBox->setCurrentIndex(-1);

    CommunicationMessage = Group(BootDisplayMainGroup, "CommunicationMessage", "Boot information", 10, 83, 440, 190);
    CommunicationMessage->setEnabled(false);
    BootMessageBoxStateDeviceStateLa =
        Label(CommunicationMessage, "BootMessageBoxStateDeviceStateLa", "Device state", 10, 24, 100);
    BootMessageBoxStateDeviceState =
        Named(new BootRadioGroup({"normal boot", "user boot", "primary boot"}, 3, CommunicationMessage),
              "BootMessageBoxStateDeviceState");
    BootMessageBoxStateDeviceState->setGeometry(115, 12, 315, 36);
    BootMessageBoxStateDeviceState->SetItemIndex(-1);
    // Row 0 holds the column titles and column 0 the row titles. Columns 1 to 3 hold the
    // identification of the file, the boot loader and the application, in rows 1 to 4: name,
    // version, date and checksum. BootProgressCallback writes column 1 on state 71, column 2 on
    // state 3 and column 3 on state 2.
    BootControllGrid = Grid(CommunicationMessage, "BootControllGrid", 5, 4);
    BootControllGrid->setGeometry(10, 52, 420, 129);
    // Four columns of 103 pixels (412) and five rows of 25 (125) fit the 420 by 129 grid, which is
    // why both scroll bars can stay off.
    BootControllGrid->horizontalHeader()->setDefaultSectionSize(103);
    BootControllGrid->verticalHeader()->setDefaultSectionSize(25);
    BootControllGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BootControllGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* rows[] = {"Name", "Version", "Date", "Checksum"};
    const char* columns[] = {"File", "Boot loader", "Application"};
    for (int i = 0; i < 4; ++i)
        SetCell(BootControllGrid, i + 1, 0, rows[i]);
    for (int i = 0; i < 3; ++i)
        SetCell(BootControllGrid, 0, i + 1, columns[i]);

    CommunicationStatus = Group(BootDisplayMainGroup, "CommunicationStatus", "Boot state", 10, 275, 440, 60);
    CommunicationStatus->setEnabled(false);
    BootStateProgressBarName = Label(CommunicationStatus, "BootStateProgressBarName", "Progress", 10, 17, 65);
    BootStateProgressBar = Named(new QProgressBar(CommunicationStatus), "BootStateProgressBar");
    BootStateProgressBar->setGeometry(80, 16, 350, 16);
    // The bar runs from 0 to 100, the percentages that SetProgress receives.
    BootStateProgressBar->setRange(0, 100);
    BootStateProgressBar->setValue(0);
    BootStateProgressBar->setTextVisible(false);
    BootStateLineName = Label(CommunicationStatus, "BootStateLineName", "Action", 10, 38, 65);
    BootStateLine = Edit(CommunicationStatus, "BootStateLine", "", 80, 35, 350, 20);
    BootStateLine->setReadOnly(true);
    BootStateLine->setFont(QFont("Courier"));
    BootStateLine->setStyleSheet("QLineEdit { color: yellow; background: blue; }");

    CommunicationButtons = Group(BootDisplayMainGroup, "CommunicationButtons", "", 10, 335, 440, 52);
    // Boot stays disabled until a fill succeeds; EndBootBufferInit and EvaluateBootResult enable
    // it only while bootReady_ is true.
    BootPerformBoot = Button(CommunicationButtons, "BootPerformBoot", "&Boot", 70, 17);
    BootPerformBoot->setEnabled(false);
    BootCancel = Button(CommunicationButtons, "BootCancel", "&Cancel", 250, 17);

    BootPictureTitle = Label(BootDisplayMainGroup, "BootPictureTitle", "FLASH MONITOR", 460, 26, 210, 24);
    BootPictureTitle->setAlignment(Qt::AlignCenter);
    BootPictureTitle->setStyleSheet("QLabel { color: blue; font-weight: bold; }");
    BootDisplayFlashPicture = Named(new plat::PictureWidget(BootDisplayMainGroup), "BootDisplayFlashPicture");
    BootDisplayFlashPicture->SetPicture(ChipPicture());
    BootDisplayFlashPicture->move(480, 70);

    BootDisplayButtonGroup = Group(this, "BootDisplayButtonGroup", "", 5, 400, 680, 49);
    BootDisplayFormExit = Button(BootDisplayButtonGroup, "BootDisplayFormExit", "&Close", 100, 15);
    BootDisplayFormAccess = Button(BootDisplayButtonGroup, "BootDisplayFormAccess", "&Options", 280, 15);
    BootDisplayFormHelp = Button(BootDisplayButtonGroup, "BootDisplayFormHelp", "&Help ", 460, 15);

    // activated fires only when the user makes a choice, so the setCurrentIndex calls in
    // LoadLastRegistryOptionsExecute do not trigger a fill.
    connect(CommunicationOptionsBaudComboBox, &QComboBox::activated, this,
            Guarded(&TBootForm::CommunicationOptionsBaudComboBoxChange));
    connect(CommunicationOptionsAppFileButto, &QPushButton::clicked, this,
            Guarded(&TBootForm::CommunicationOptionsAppFileButtoClick));
    connect(BootPerformBoot, &QPushButton::clicked, this, Guarded(&TBootForm::BootPerformBootClick));
    connect(BootCancel, &QPushButton::clicked, this, Guarded(&TBootForm::BootCancelClick));
    // Close goes through close(), so closeEvent can postpone it while a library call runs.
    connect(BootDisplayFormExit, &QPushButton::clicked, this, [this] { close(); });
    connect(BootDisplayFormAccess, &QPushButton::clicked, this, Guarded(&TBootForm::BootDisplayFormAccessClick));
    connect(BootDisplayFormHelp, &QPushButton::clicked, this, Guarded(&TBootForm::BootDisplayFormHelpClick));
}

void TBootForm::BuildExtendedOptions()
{
    // The options panel that appears once the access form grants access; OptionControls reads its
    // controls at every fill.
    BootEnhancedFutures = Panel(BootDisplayMainGroup, "BootEnhancedFutures", 50, 50, 600, 330);
    BootOptionsLabel = Label(BootEnhancedFutures, "BootOptionsLabel", "Boot Options", 10, 6, 580, 18);
    TabbedNotebook1 = Named(new QTabWidget(BootEnhancedFutures), "TabbedNotebook1");
    TabbedNotebook1->setGeometry(10, 28, 580, 230);

    auto* general = new QWidget;
    TabbedNotebook1->addTab(general, "General");
    BootAOBootModeLabel = Label(general, "BootAOBootModeLabel", "Boot mode", 10, 18, 150);
    BootAOBootMode = Named(new BootRadioGroup({"user boot", "primary boot"}, 2, general), "BootAOBootMode");
    BootAOBootMode->setGeometry(170, 6, 300, 40);
    // User boot is preselected.
    BootAOBootMode->SetItemIndex(0);
    BootAODeviceTypeLabel = Label(general, "BootAODeviceTypeLabel", "Device type", 10, 62, 150);
    BootAODeviceType = Named(new QComboBox(general), "BootAODeviceType");
    BootAODeviceType->setGeometry(170, 58, 150, 22);
    for (int i = 0; i < kBootDeviceTypeCount; ++i)
        BootAODeviceType->addItem(BootDeviceTypeText(i));
    // InitComponentsExecute selects the device type from the host's selection; BootClassOfItem
    // turns this index into the boot class.
    BootAODeviceType->setCurrentIndex(-1);
    BootAOFillCharacterLabel = Label(general, "BootAOFillCharacterLabel", "Fill character", 10, 98, 150);
    // Hex text, handed unchanged to the library as fillCharacter.
    BootAOFillCharacter = Edit(general, "BootAOFillCharacter", "FF", 170, 95, 30);

    auto* application = new QWidget;
    TabbedNotebook1->addTab(application, "Application");
    BootAOAppStartLabel = Label(application, "BootAOAppStartLabel", "Start address", 10, 12, 300);
    BootAOAppContBlockLabel = Label(application, "BootAOAppContBlockLabel", "Application control block", 10, 42, 200);
    // The defaults of both control blocks are replaced by those of the selected device type in
    // InitComponentsExecute.
    BootAOAppContBlockStart = Edit(application, "BootAOAppContBlockStart", "0003FF80", 220, 39, 100);
    BootAOBootContBlockLabel = Label(application, "BootAOBootContBlockLabel", "Boot loader control block", 10, 72, 200);
    BootAOBootContBlockStart = Edit(application, "BootAOBootContBlockStart", "00007F80", 220, 69, 100);

    auto* kernel = new QWidget;
    TabbedNotebook1->addTab(kernel, "Kernel");
    StartLabel = Label(kernel, "StartLabel", "Start", 120, 6, 100);
    PathLabel = Label(kernel, "PathLabel", "Path", 230, 6, 200);
    // Each row holds the addresses of the members to fill, so one loop can create, store and
    // connect the six kernel lines.
    struct Row {
        QLabel** label;
        QLineEdit** start;
        QLineEdit** path;
        QPushButton** browse;
        const char *labelName, *startName, *pathName, *browseName, *caption, *address, *file;
        void (TBootForm::*handler)();
    };
    const Row rows[] = {
        {&BootAOKernelLabel, &BootAOKernelStart, &BootAOKernelPath, &BootAOKernelPathBrowse, "BootAOKernelLabel",
         "BootAOKernelStart", "BootAOKernelPath", "BootAOKernelPathBrowse", "Boot kernel", "FFFFF000", "b_kernel.mot",
         &TBootForm::BootAOKernelPathBrowseClick},
        {&BootAOConfigLabel, &BootAOConfigStart, &BootAOConfigPath, &BootAOConfigPathBrowse, "BootAOConfigLabel",
         "BootAOConfigStart", "BootAOConfigPath", "BootAOConfigPathBrowse", "Config kernel", "FFFFF800", "b_config.mot",
         &TBootForm::BootAOConfigPathBrowseClick},
        {&BootAOEraseLabel, &BootAOEraseStart, &BootAOErasePath, &BootAOErasePathBrowse, "BootAOEraseLabel",
         "BootAOEraseStart", "BootAOErasePath", "BootAOErasePathBrowse", "Erase kernel", "FFFFF800", "b_erase.mot",
         &TBootForm::BootAOErasePathBrowseClick},
        {&BootAOWriteLabel, &BootAOWriteStart, &BootAOWritePath, &BootAOWritePathBrowse, "BootAOWriteLabel",
         "BootAOWriteStart", "BootAOWritePath", "BootAOWritePathBrowse", "Write kernel", "FFFFF800", "b_write.mot",
         &TBootForm::BootAOWritePathBrowseClick},
        {&BootAOReadLabel, &BootAOReadStart, &BootAOReadPath, &BootAOReadPathBrowse, "BootAOReadLabel",
         "BootAOReadStart", "BootAOReadPath", "BootAOReadPathBrowse", "Read kernel", "FFFFF800", "b_read.mot",
         &TBootForm::BootAOReadPathBrowseClick},
        {&BootAOInfoLabel, &BootAOInfoStart, &BootAOInfoPath, &BootAOInfoPathBrowse, "BootAOInfoLabel",
         "BootAOInfoStart", "BootAOInfoPath", "BootAOInfoPathBrowse", "Info kernel", "FFFFF800", "b_info.mot",
         &TBootForm::BootAOInfoPathBrowseClick},
    };
    // Rows are 30 pixels apart from y = 26, so the six rows take y = 26 to 176 and fit on the
    // 230-pixel tab.
    int y = 26;
    for (const Row& r : rows) {
        *r.label = Label(kernel, r.labelName, r.caption, 10, y + 3, 105);
        *r.start = Edit(kernel, r.startName, r.address, 120, y, 100);
        *r.path = Edit(kernel, r.pathName, r.file, 230, y, 220);
        (*r.path)->setReadOnly(true);
        *r.browse = Button(kernel, r.browseName, "Browse ...", 460, y - 1, 100, 23);
        // The handler runs through Guarded, as every other button does.
        connect(*r.browse, &QPushButton::clicked, this, Guarded(r.handler));
        y += 30;
    }

    auto* read = new QWidget;
    TabbedNotebook1->addTab(read, "Read");
    // Checked by default. EvaluateBootResult offers verification only while it is checked.
    CommunicationOptionsVerify = Named(new QCheckBox("Verification", read), "CommunicationOptionsVerify");
    CommunicationOptionsVerify->setGeometry(10, 12, 250, 20);
    CommunicationOptionsVerify->setChecked(true);
    // Gates both ShowFlashDataRows during verification and the showing of the FlashData panel
    // afterwards.
    CommunicationOptionsDisplayRead = Named(new QCheckBox("Display Read", read), "CommunicationOptionsDisplayRead");
    CommunicationOptionsDisplayRead->setGeometry(10, 42, 250, 20);

    FileNewOK = Button(BootEnhancedFutures, "FileNewOK", "&OK", 100, 280);
    FileNewCancel = Button(BootEnhancedFutures, "FileNewCancel", "&Cancel", 240, 280);
    FileNewHelp = Button(BootEnhancedFutures, "FileNewHelp", "&Help", 380, 280);
    connect(FileNewOK, &QPushButton::clicked, this, Guarded(&TBootForm::FileNewOKClick));
    connect(FileNewCancel, &QPushButton::clicked, this, Guarded(&TBootForm::FileNewCancelClick));
}

void TBootForm::BuildFlashData()
{
    // The read-back panel, shown by EvaluateBootResult after a verification when Display Read is
    // checked.
    FlashData = Panel(BootDisplayMainGroup, "FlashData", 10, 50, 660, 314);
    FlashDataLabel = Label(FlashData, "FlashDataLabel", "Flash Data", 10, 6, 300, 18);
    GroupBox7 = Group(FlashData, "GroupBox7", "", 5, 24, 650, 250);
    // A separate one-row table that serves as the header of the hex table; state 80 and
    // InitLanguageExecute write its three cells.
    FlashDataHexEditHead = Grid(GroupBox7, "FlashDataHexEditHead", 1, 3);
    FlashDataHexEditHead->setGeometry(5, 12, 640, 20);
    FlashDataHexEditHead->verticalHeader()->setDefaultSectionSize(18);
    const int headWidths[] = {73, 343, 206};
    for (int c = 0; c < 3; ++c)
        FlashDataHexEditHead->setColumnWidth(c, headWidths[c]);
    FlashDataHexEditHead->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlashDataHexEditHead->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts with one empty row; state 80 resets the table to that row and ShowFlashDataRows
    // appends after it.
    FlashDataHexEdit = Grid(GroupBox7, "FlashDataHexEdit", 1, kFlashDataColumns);
    FlashDataHexEdit->setGeometry(5, 34, 640, 210);
    FlashDataHexEdit->verticalHeader()->setDefaultSectionSize(15);
    FlashDataHexEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FlashDataHexEdit->setColumnWidth(0, 73);
    // Columns 1 to 16 are 18 pixels wide for two hex digits, and columns 17 to 32 are 11 pixels
    // wide for one character each.
    for (int c = 1; c <= 16; ++c) {
        FlashDataHexEdit->setColumnWidth(c, 18);
        FlashDataHexEdit->setColumnWidth(c + 16, 11);
    }
    FlashDataOK = Button(FlashData, "FlashDataOK", "&OK", 120, 282);
    FlashDataCancel = Button(FlashData, "FlashDataCancel", "&Cancel", 270, 282);
    FlashDataHelp = Button(FlashData, "FlashDataHelp", "&Help", 420, 282);
    connect(FlashDataOK, &QPushButton::clicked, this, Guarded(&TBootForm::FlashDataOKClick));
    connect(FlashDataCancel, &QPushButton::clicked, this, Guarded(&TBootForm::FlashDataCancelClick));
}

// ---- showing, captions, defaults, settings

void TBootForm::showEvent(QShowEvent* event)
{
    // Initialisation runs only while the dialog has not been activated and FormClose has not set
    // closed_.
    QDialog::showEvent(event);
    if (activationFlag_ != 0 || closed_)
        return;
    FormShow();
    // The first activation fills once the dialog is on the screen.
    QTimer::singleShot(0, this, [this] { plat::RunGuarded([this] { FormActivate(); }); });
}

void TBootForm::FormShow()
{
    // A failure in any step is handled by plat::RunGuarded and does not stop the dialog from
    // showing.
    plat::RunGuarded([this] { InitExecute(); });
}

// Saved settings come last, so the stored baud rate and file name win over the defaults set by the
// first two steps.
void TBootForm::InitExecute()
{
    InitLanguageExecute();
    InitComponentsExecute();
    LoadLastRegistryOptionsExecute();
}

void TBootForm::FormActivate()
{
    // Later activations (after a message box, the access dialog) leave the controls as the user set them.
    if (activationFlag_ != 0)
        return;
    // Set once. FormClose resets it, so the next opening fills again.
    activationFlag_ = 1;
    // Loads the boot object from the file and options now shown.
    FillBootDataSet();
}

void TBootForm::InitLanguageExecute()
{
    // Without language texts, the English captions set at build time stay.
    if (!LangTextsExist())
        return;
    plat::RunGuarded([this] {
        auto text = [](const char* key) { return LangText(kBoot, key); };
        setWindowTitle(LangHeadline(kBoot));
        BootPictureTitle->setText(text("flash_monitor_title"));
        CommunicationOptions->setTitle(text("boot_options"));
        CommunicationOptionsAppFileLabel->setText(text("boot_file"));
        CommunicationOptionsBaudLabel->setText(text("boot_baud_rate"));
        CommunicationMessage->setTitle(text("boot_info"));
        BootMessageBoxStateDeviceStateLa->setText(text("device_state"));
        BootMessageBoxStateDeviceState->SetItemText(0, text("device_state_normal_boot"));
        BootMessageBoxStateDeviceState->SetItemText(1, text("device_state_user_boot"));
        BootMessageBoxStateDeviceState->SetItemText(2, text("device_state_primary_boot"));
        const char* rows[] = {"boot_data_name", "boot_data_version", "boot_data_date", "boot_data_checksum"};
        for (int i = 0; i < 4; ++i)
            SetCell(BootControllGrid, i + 1, 0, text(rows[i]));
        const char* columns[] = {"boot_data_boot_file", "boot_data_boot_kernel", "boot_data_application"};
        for (int i = 0; i < 3; ++i)
            SetCell(BootControllGrid, 0, i + 1, text(columns[i]));
        CommunicationStatus->setTitle(text("boot_state"));
        BootStateProgressBarName->setText(text("boot_progress"));
        BootStateLineName->setText(text("boot_action"));
        BootOptionsLabel->setText(text("b_acc_dialog"));
        TabbedNotebook1->setTabText(0, text("b_acc_general"));
        BootAOBootModeLabel->setText(text("b_acc_boot_mode"));
        BootAOBootMode->SetItemText(0, text("b_acc_boot_mode_user"));
        BootAOBootMode->SetItemText(1, text("b_acc_boot_mode_primary_boot"));
        BootAODeviceTypeLabel->setText(text("b_acc_dev_type"));
        BootAOFillCharacterLabel->setText(text("b_acc_fill_character"));
        TabbedNotebook1->setTabText(1, text("b_acc_app"));
        BootAOAppStartLabel->setText(text("b_acc_kernel_start"));
        BootAOAppContBlockLabel->setText(text("b_acc_app_controll_block"));
        BootAOBootContBlockLabel->setText(text("b_acc_app_boot_loader"));
        TabbedNotebook1->setTabText(2, text("b_acc_kernel"));
        StartLabel->setText(text("b_acc_kernel_start"));
        PathLabel->setText(text("b_acc_kernel_path"));
        BootAOKernelLabel->setText(text("b_acc_boot_kernel"));
        BootAOConfigLabel->setText(text("b_acc_config_kernel"));
        BootAOEraseLabel->setText(text("b_acc_eraze_kernel"));
        BootAOWriteLabel->setText(text("b_acc_write_kernel"));
        BootAOReadLabel->setText(text("b_acc_read_kernel"));
        BootAOInfoLabel->setText(text("b_acc_info_kernel"));
        BootAOKernelPathBrowse->setText(text("browse_button"));
        // The other five browse buttons copy the first one's text, so all six share a single
        // lookup.
        for (auto* b : {BootAOConfigPathBrowse, BootAOErasePathBrowse, BootAOWritePathBrowse, BootAOReadPathBrowse,
                        BootAOInfoPathBrowse})
            b->setText(BootAOKernelPathBrowse->text());
        TabbedNotebook1->setTabText(3, text("b_acc_read"));
        CommunicationOptionsVerify->setText(text("b_acc_read_verification"));
        CommunicationOptionsDisplayRead->setText(text("b_acc_read_display"));
        FlashDataLabel->setText(text("b_flash_data"));
        const char* head[] = {"b_flash_data_address", "b_flash_data_hex", "b_flash_data_ascii"};
        for (int i = 0; i < 3; ++i)
            SetCell(FlashDataHexEditHead, 0, i, text(head[i]));
        CommunicationOptionsAppFileButto->setText(text("browse_button"));
        BootPerformBoot->setText(text("boot_button"));
        BootCancel->setText(LangText(kButtons, "cancel"));
        BootDisplayFormExit->setText(LangText(kButtons, "close"));
        BootDisplayFormAccess->setText(LangText(kButtons, "properties"));
        BootDisplayFormHelp->setText(LangText(kButtons, "help"));
        // The OK, Cancel and Help buttons of both panels take the same three captions.
        for (auto [ok, cancel, help] : {std::tuple{FileNewOK, FileNewCancel, FileNewHelp},
                                        std::tuple{FlashDataOK, FlashDataCancel, FlashDataHelp}}) {
            ok->setText(LangText(kButtons, "ok"));
            cancel->setText(LangText(kButtons, "cancel"));
            help->setText(LangText(kButtons, "help"));
        }
    });
}

void TBootForm::InitComponentsExecute()
{
    // Qt widgets are double-buffered already.
    const auto type = host_.SelectedDeviceType();
    // With no device type selected, the build-time defaults stay.
    if (!type)
        return;
    const auto defaults = BootDefaultsOfType(*type);
    // A type with no known defaults clears the device-type choice instead.
    if (!defaults) {
        BootAODeviceType->setCurrentIndex(-1);
        return;
    }
    BootAODeviceType->setCurrentIndex(defaults->item);
    BootAOAppContBlockStart->setText(defaults->appControlBlock);
    BootAOBootContBlockStart->setText(defaults->bootControlBlock);
}

// The value name depends on the selected device type, so each type keeps its own application path.
std::string TBootForm::PathValueName() const
{
    return BootPathValueName(host_.SelectedDeviceType());
}

// The baud rate and the path are read in turn, and a failed step skips the later ones. A missing
// value is created: the default baud item is written, or an empty path. A value that exists but
// cannot be read sets failed, and the block at the end then shows the fallback rate and an empty
// path.
void TBootForm::LoadLastRegistryOptionsExecute()
{
    plat::SettingsStore store;
    const std::string pathName = PathValueName();
    bool failed = !store.OpenKey(host_.BootKey(), true);
    if (!failed) {
        if (store.ValueExists(kBaudrateValue)) {
            const auto rate = store.ReadInteger(kBaudrateValue);
            failed = !rate;
            if (rate)
                CommunicationOptionsBaudComboBox->setCurrentIndex(
                    CommunicationOptionsBaudComboBox->findText(QString::number(*rate), Qt::MatchExactly));
        } else {
            CommunicationOptionsBaudComboBox->setCurrentIndex(kBootDefaultBaudItem);
            store.WriteInteger(kBaudrateValue, int(BootBaudRateOfItem(kBootDefaultBaudItem)));
        }
    }
    if (!failed) {
        if (store.ValueExists(pathName)) {
            const auto value = store.ReadString(pathName);
            failed = !value;
            if (value) {
                // The stored string is split into the shown text and a hint, and the hint goes
                // into the tooltip.
                const BootPathDisplay shown = StoredPathDisplay(*value);
                SetPath(CommunicationOptionsAppFile, shown.text, shown.hint);
            }
        } else {
            SetPath(CommunicationOptionsAppFile, "", "");
            store.WriteString(pathName, "");
        }
    }
    if (failed) {
        CommunicationOptionsBaudComboBox->setCurrentIndex(kFailedBaudItem);
        SetPath(CommunicationOptionsAppFile, "", "");
    }
}

void TBootForm::SaveRegistryOptionsExecute()
{
    // No selected rate, or text that does not parse as decimal, saves nothing at all, not even the
    // path.
    const auto rate = ReadDecimalText(Bytes(CommunicationOptionsBaudComboBox->currentText()));
    if (!rate)
        return;
    plat::SettingsStore store;
    if (!store.OpenKey(host_.BootKey(), true))
        return;
    store.WriteInteger(kBaudrateValue, *rate);
    // Text and tooltip together rebuild the stored form that StoredPathDisplay splits when
    // loading.
    store.WriteString(PathValueName(), StoredPathValue(Bytes(CommunicationOptionsAppFile->text()),
                                                       Bytes(CommunicationOptionsAppFile->toolTip())));
}

// ---- image files and the extended options

void TBootForm::SetPath(QLineEdit* edit, const std::string& text, const std::string& hint)
{
    // The tooltip is not only for show: OptionControls and SaveRegistryOptionsExecute read it back
    // with the text.
    edit->setText(Latin1(text));
    edit->setToolTip(Latin1(hint));
}

void TBootForm::ChooseImage(QLineEdit* edit)
{
    plat::FileDialogRequest request;
    // Description and pattern are separated by '|'.
    request.filter = "Motorola Hex Format|*.mot";
    request.defaultSuffix = "mot";
    request.mustExist = true;
    const auto chosen = plat::Prompts::Current().OpenFile(request);
    // A cancelled or empty choice leaves the field as it was.
    if (!chosen || chosen->isEmpty())
        return;
    const BootPathDisplay shown = ChosenPathDisplay(Bytes(*chosen));
    SetPath(edit, shown.text, shown.hint);
    // Only the application file refills at once; kernel paths take effect at the next fill, for
    // example through the options panel's OK.
    if (edit == CommunicationOptionsAppFile)
        FillBootDataSet();
}

void TBootForm::CommunicationOptionsAppFileButtoClick()
{
    ChooseImage(CommunicationOptionsAppFile);
    // Repaints the dialog after the file chooser and any fill have finished.
    update();
}

void TBootForm::BootAOKernelPathBrowseClick()
{
    ChooseImage(BootAOKernelPath);
}

void TBootForm::BootAOConfigPathBrowseClick()
{
    ChooseImage(BootAOConfigPath);
}

void TBootForm::BootAOErasePathBrowseClick()
{
    ChooseImage(BootAOErasePath);
}

void TBootForm::BootAOWritePathBrowseClick()
{
    ChooseImage(BootAOWritePath);
}

void TBootForm::BootAOReadPathBrowseClick()
{
    ChooseImage(BootAOReadPath);
}

void TBootForm::BootAOInfoPathBrowseClick()
{
    ChooseImage(BootAOInfoPath);
}

void TBootForm::CommunicationOptionsBaudComboBoxChange()
{
    FillBootDataSet();
}

void TBootForm::BootDisplayFormAccessClick()
{
    BootAdwancedOptionClick();
}

void TBootForm::BootAdwancedOptionClick()
{
    // The answer arrives later, through the accessGranted or accessCancelled handler connected in
    // the constructor.
    accessAsked_ = true;
    // The options, the boot buttons and the bottom buttons stay disabled while access is asked and
    // while a panel is shown.
    SetOptionsGroupsEnabled(false);
    access_->ShowFor(host_.BootKey());
}

void TBootForm::SetOptionsGroupsEnabled(bool enabled)
{
    CommunicationOptions->setEnabled(enabled);
    CommunicationButtons->setEnabled(enabled);
    BootDisplayButtonGroup->setEnabled(enabled);
}

void TBootForm::ShowPanel(QWidget* panel, int left, int top)
{
    panel->move(left, top);
    panel->show();
    panel->raise();
    (panel == FlashData ? FlashDataOK : FileNewOK)->setDefault(true);
}

void TBootForm::FileNewOKClick()
{
    // OK refills, so changed options reach the boot object; Cancel below only hides the panel.
    BootEnhancedFutures->hide();
    SetOptionsGroupsEnabled(true);
    FillBootDataSet();
}

void TBootForm::FileNewCancelClick()
{
    BootEnhancedFutures->hide();
    SetOptionsGroupsEnabled(true);
}

void TBootForm::FlashDataOKClick()
{
    FlashData->hide();
    SetOptionsGroupsEnabled(true);
    // Also enables the two controls that SetRunningControls disabled for the verification run.
    CommunicationOptionsAppFileButto->setEnabled(true);
    CommunicationOptionsBaudComboBox->setEnabled(true);
}

void TBootForm::FlashDataCancelClick()
{
    FlashDataOKClick();
}

// ---- the boot run

bool TBootForm::Running() const
{
    // True from the start of Run until the worker's call has returned.
    return worker_->Busy();
}

// Run keeps the event loop going, so slots such as BootCancelClick and closeEvent can run before
// it returns. runningChanged brackets the call so that others can follow it.
uint8_t TBootForm::RunCall(const std::function<uint8_t()>& call)
{
    emit runningChanged(true);
    const uint8_t result = worker_->Run(call);
    emit runningChanged(false);
    return result;
}

void TBootForm::AfterLibraryCall()
{
    // The close is queued to the next turn of the event loop, so the caller's remaining steps
    // finish first and closeEvent then finds no call running.
    if (closePending_ && !Running())
        QTimer::singleShot(0, this, [this] { close(); });
}

// Takes all controls as byte strings; each path combines the field's text with its tooltip through
// BootImagePath.
BootOptionControls TBootForm::OptionControls() const
{
    auto text = [](const QLineEdit* edit) { return Bytes(edit->text()); };
    auto path = [](const QLineEdit* edit) { return BootImagePath(Bytes(edit->text()), Bytes(edit->toolTip())); };
    BootOptionControls o;
    o.fillCharacter = text(BootAOFillCharacter);
    o.bootModeItem = BootAOBootMode->ItemIndex();
    o.baudItem = CommunicationOptionsBaudComboBox->currentIndex();
    o.appControlBlock = text(BootAOAppContBlockStart);
    o.bootControlBlock = text(BootAOBootContBlockStart);
    o.infoStart = text(BootAOInfoStart);
    o.readStart = text(BootAOReadStart);
    o.writeStart = text(BootAOWriteStart);
    o.eraseStart = text(BootAOEraseStart);
    o.configStart = text(BootAOConfigStart);
    o.kernelStart = text(BootAOKernelStart);
    o.applicationPath = path(CommunicationOptionsAppFile);
    o.infoPath = path(BootAOInfoPath);
    o.readPath = path(BootAOReadPath);
    o.writePath = path(BootAOWritePath);
    o.erasePath = path(BootAOErasePath);
    o.configPath = path(BootAOConfigPath);
    o.kernelPath = path(BootAOKernelPath);
    return o;
}

void TBootForm::FillBootDataSet()
{
    // A fill is refused while any call runs; the worker would answer such a call with 255 anyway.
    if (Running())
        return;
    const uint8_t bootClass = BootClassOfItem(BootAODeviceType->currentIndex());
    TSERIALFRAME_SETTINGS serial;
    BOOT_DATA_SET_SETTINGS data;
    try {
        const BootLineControls line = host_.LineControls();
        serial = FillSerialFrameSettings(line);
        // &BootWorker::Callback is the library's progress callback; it reaches
        // BootProgressCallback through the worker's handler.
        data = FillBootDataSetSettings(OptionControls(), line.port, &BootWorker::Callback);
    } catch (const BootFillRefused& refused) {
        // The boot object no longer matches what the dialog shows.
        bootReady_ = false;
        // This failure returns before BeginBootBufferInit, so the controls keep their state apart
        // from Boot.
        BootPerformBoot->setEnabled(false);
        plat::Prompts::Current().Message(LangText(kBoot, refused.Key()) + "\n" + Latin1(refused.Value()),
                                         LangText(kBoot, "b_error_init"), plat::MessageIcon::Error,
                                         plat::MessageButtons::Ok);
        return;
    }
    // Kept for state 71, which needs this length to read the file's identification.
    controlBlockLength_ = ControlBlockTextLength(bootClass, data.ApplicationControlBlock);
    // Cleared so that only a state 8 report of this fill can add a line reference to the error.
    imageErrorPath_.clear();
    imageErrorLine_ = 0;
    BeginBootBufferInit();
    // The lambda captures the class and both settings by value, so the worker uses copies that do
    // not depend on this stack frame.
    const uint8_t result = RunCall([bootClass, serial, data] { return InitBootBuffer(bootClass, serial, data); });
    // A buffer exists from here on, so FormClose and the destructor will delete it.
    deleted_ = false;
    // Before a file was chosen, that none can be opened is no news: Boot simply stays off.
    const bool noFileYet = data.ApplicationPath[0] == '\0';
    // For example, an empty path with result kBootResultCannotOpenApplication passes report =
    // false: no message, and bootReady_ stays false. Any other failure is reported.
    EndBootBufferInit(result, !(noFileYet && result == kBootResultCannotOpenApplication));
    AfterLibraryCall();
}

void TBootForm::SetWaitCursor(bool wait)
{
    // Covers the dialog and each of its groups; unsetCursor brings back the normal cursor.
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, BootDisplayMainGroup, CommunicationOptions, CommunicationMessage,
                                         CommunicationStatus, CommunicationButtons, BootDisplayButtonGroup}) {
        if (wait)
            w->setCursor(Qt::WaitCursor);
        else
            w->unsetCursor();
    }
}

void TBootForm::SetRunningControls()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{BootPerformBoot, BootDisplayFormExit, BootDisplayFormAccess,
                                         BootDisplayFormHelp, CommunicationOptionsAppFileButto, CommunicationOptions})
        w->setEnabled(false);
    BootCancel->setEnabled(true);
    // A Cancel pressed before this run must not cancel it at its first progress call.
    cancelFlag_ = 0;
    SetWaitCursor(true);
}

void TBootForm::BeginBootBufferInit()
{
    // mapFlag_ = 0 keeps state 6 from drawing on the flash map during a fill.
    mapFlag_ = 0;
    cancelFlag_ = 0;
    // The file and the device are read afresh, so all three identification columns are emptied
    // first.
    for (int column = 1; column <= 3; ++column)
        ClearIdentColumn(column);
    BootPerformBoot->setEnabled(false);
    BootCancel->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{CommunicationOptions, BootDisplayFormExit, BootDisplayFormAccess,
                                                      BootDisplayFormHelp})
        w->setEnabled(false);
    SetWaitCursor(true);
    update();
}

void TBootForm::EndBootBufferInit(uint8_t result, bool report)
{
    BootStateProgressBar->setValue(0);
    BootStateLine->clear();
    // Boot is allowed only after result 0; a nonzero result with report false is kept silent.
    bootReady_ = result == 0;
    if (result != 0 && report)
        ShowBootError(result,
                      imageErrorLine_ != 0
                          ? LangText(kBoot, "b_error_init_image_line").arg(Latin1(imageErrorPath_)).arg(imageErrorLine_)
                          : QString());
    BootPerformBoot->setEnabled(bootReady_);
    BootCancel->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{CommunicationOptions, BootDisplayFormExit, BootDisplayFormAccess,
                                                      BootDisplayFormHelp})
        w->setEnabled(true);
    SetWaitCursor(false);
    update();
}

void TBootForm::BootPerformBootClick()
{
    // Only after a fill that succeeded: the library must not run on a boot object that failed to load.
    if (Running() || !bootReady_)
        return;
    BeginBootRun();
    // Runs StartApplicationBoot on the worker; its result decides both the message and whether
    // verification is offered.
    const uint8_t result = RunCall(StartApplicationBoot);
    EvaluateBootResult(result);
    AfterLibraryCall();
}

void TBootForm::BeginBootRun()
{
    // Clears red, green and teal marks from an earlier run.
    ResetFlashMap();
    SetRunningControls();
    BootStateLine->clear();
    BootStateProgressBar->setValue(0);
    ClearIdentColumn(3);
    update();
}

void TBootForm::EvaluateBootResult(uint8_t result)
{
    // Verification is offered only after a successful boot and while no close is pending.
    bool verify = false;
    if (result != 0)
        ShowBootError(result);
    else if (!closePending_)
        verify = plat::Prompts::Current().Message(LangText(kBoot, "b_massage_data_verify"),
                                                  LangText(kBoot, "b_message_message"), plat::MessageIcon::Question,
                                                  plat::MessageButtons::YesNo) == plat::Answer::Yes;
    CommunicationOptionsAppFileButto->setEnabled(true);
    CommunicationOptions->setEnabled(true);
    // A boot loader that answered only at the boot rate left the boot object at that rate: load it afresh.
    if (BootMessageBoxStateDeviceState->ItemIndex() == 1 && !closePending_)
        FillBootDataSet();
    // The run needs the checkbox, a Yes to the question, and a boot object that the refill above
    // did not leave unloaded. For example, a Yes with Verification unchecked skips the run.
    if (CommunicationOptionsVerify->isChecked() && verify && bootReady_ && !closePending_) {
        SetRunningControls();
        const uint8_t verified = RunCall(VerifyApplicationCode);
        if (verified != 0)
            ShowBootError(verified);
        else if (!closePending_)
            plat::Prompts::Current().Message(LangText(kBoot, "b_message_data_identical"),
                                             LangText(kBoot, "b_message_message"), plat::MessageIcon::Information,
                                             plat::MessageButtons::Ok);
        // The panel keeps the rows that ShowFlashDataRows added during verification.
        if (CommunicationOptionsDisplayRead->isChecked() && !closePending_) {
            ShowPanel(FlashData, 10, 50);
            SetOptionsGroupsEnabled(false);
            update();
        }
    }
    // Every path ends here: the map, progress, status and flags go back to their idle state.
    ResetFlashMap();
    BootPerformBoot->setEnabled(bootReady_);
    for (QWidget* w : std::initializer_list<QWidget*>{BootDisplayFormExit, BootDisplayFormAccess, BootDisplayFormHelp})
        w->setEnabled(true);
    BootCancel->setEnabled(false);
    BootStateProgressBar->setValue(0);
    cancelFlag_ = 0;
    BootStateLine->clear();
    SetWaitCursor(false);
    // The device columns are cleared because the device may have changed; column 1, which
    // describes the file, stays.
    ClearIdentColumn(2);
    ClearIdentColumn(3);
    // -1 leaves no device state selected until the next report of state 1, 4 or 5.
    BootMessageBoxStateDeviceState->SetItemIndex(-1);
    update();
}

void TBootForm::BootCancelClick()
{
    // Sets the flag only; BootProgressCallback answers 1 at the library's next progress call.
    cancelFlag_ = 1;
}

// ---- progress display

void TBootForm::SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    // Table cells start without items, so the first write creates one.
    if (auto* item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

QString TBootForm::Cell(QTableWidget* grid, int row, int column) const
{
    const auto* item = grid->item(row, column);
    // A cell that was never written reads as an empty string.
    return item ? item->text() : QString();
}

void TBootForm::ClearIdentColumn(int column)
{
    // Rows 1 to 4 only; the title in row 0 stays.
    for (int row = 1; row <= 4; ++row)
        SetCell(BootControllGrid, row, column, "");
}

void TBootForm::SetStatus(const char* key)
{
    BootStateLine->setText(LangText(kBoot, key));
}

void TBootForm::SetProgress(std::optional<int> percent)
{
    // An empty percent leaves the bar where it was.
    if (percent)
        BootStateProgressBar->setValue(*percent);
}

void TBootForm::ResetFlashMap()
{
    // Repaints the whole body blue, which removes every mark.
    plat::Canvas& canvas = BootDisplayFlashPicture->canvas();
    canvas.pen.color = canvas.brush.color = plat::WinColor(clBlue);
    canvas.Rectangle(kFlashField.left, kFlashField.top, kFlashField.right, kFlashField.bottom);
}

void TBootForm::DrawBlock(uint32_t address, uint32_t bgrColor)
{
    // Marks a block as one line across its row in the map; only the line's top coordinate is used.
    const MapRect line = FlashBlockLine(address);
    plat::Canvas& canvas = BootDisplayFlashPicture->canvas();
    canvas.pen.color = plat::WinColor(bgrColor);
    canvas.MoveTo(line.left, line.top);
    canvas.LineTo(line.right, line.top);
}

void TBootForm::ShowFlashDataRows(uint32_t address, const std::string& device)
{
    const auto rows = ReadBackRows(device, address);
    // Starts at the last row, which is empty: the one row that state 80 leaves, or the spare row
    // left by the call before. For example, with one row and four new rows, first = 0 and the
    // count becomes 5. Rows 0 to 3 are filled and row 4 is left for the next block.
    const int first = FlashDataHexEdit->rowCount() - 1;
    FlashDataHexEdit->setRowCount(FlashDataHexEdit->rowCount() + int(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = first + int(r);
        SetCell(FlashDataHexEdit, row, 0, Latin1(rows[r].address));
        for (int i = 0; i < 16; ++i) {
            SetCell(FlashDataHexEdit, row, i + 1, Latin1(rows[r].hex[size_t(i)]));
            SetCell(FlashDataHexEdit, row, i + 17, Latin1(rows[r].chars[size_t(i)]));
        }
    }
}

// Runs on the GUI thread while the worker thread waits. Whatever is left in *answer goes back to
// the library when this returns.
void TBootForm::BootProgressCallback(const char* text, uint8_t state, int32_t, uint8_t* answer, uint32_t value1,
                                     uint32_t value2)
{
    // Any state sees a pending cancel; in state 72 the answer of 1 also suppresses the overwrite
    // question.
    if (cancelFlag_)
        *answer = 1;
    // A null text becomes empty. State 71 is given the raw pointer instead, so t stays empty
    // there.
    const std::string t = text && state != 71 ? text : "";
    switch (state) {
    case 8:
        // Kept for the error message that EndBootBufferInit shows after the fill.
        imageErrorPath_ = t;
        imageErrorLine_ = value1;
        break;
    case 0:
        SetStatus("b_state_evaluate_dxr_state");
        update();
        break;
    case 1:
    case 4:
    case 5:
        // State 1 selects normal boot, 4 user boot and 5 primary boot.
        BootMessageBoxStateDeviceState->SetItemIndex(state == 1 ? 0 : (state == 4 ? 1 : 2));
        update();
        break;
    case 2:
    case 3: {
        // State 2 reports the application (column 3) and state 3 the boot loader (column 2). Name
        // and version are written only when present; date and checksum always are.
        const int column = state == 2 ? 3 : 2;
        const BootIdentification id = DeviceIdentification(t, state == 3);
        if (id.name)
            SetCell(BootControllGrid, 1, column, Latin1(*id.name));
        if (id.version)
            SetCell(BootControllGrid, 2, column, Latin1(*id.version));
        SetCell(BootControllGrid, 3, column, Latin1(id.date));
        SetCell(BootControllGrid, 4, column, Latin1(id.checksum));
        update();
        break;
    }
    case 6:
        // Blocks in the map are drawn red and counted only between states 72 and 73, while
        // mapFlag_ is 1. Other blocks show their progress against 4096.
        if (IsMappedBlock(value1)) {
            if (mapFlag_ == 1) {
                DrawBlock(value1, clRed);
                SetProgress(ProgressPercent(value1, value2));
            }
        } else {
            SetProgress(ProgressPercent(value1, 4096));
        }
        break;
    case 7:
    case 12:
        // The progress is value1 out of value2.
        SetProgress(ProgressPercent(value1, value2));
        break;
    case 10:
        SetStatus("b_state_kernel_file_to_data");
        break;
    case 13:
        SetStatus("b_state_boot_kernel");
        break;
    case 20:
        SetStatus("b_state_erase_file_to_buffer");
        break;
    case 22:
        SetStatus("b_state_boot_erase_kernel");
        break;
    case 30:
        SetStatus("b_state_config_file_to_buffer");
        break;
    case 32:
        SetStatus("b_state_boot_konfig_kernel");
        break;
    case 40:
        SetStatus("b_state_write_file_to_buffer");
        break;
    case 42:
        SetStatus("b_state_boot_write_kernel");
        break;
    case 14:
    case 23:
    case 33:
    case 43:
    case 82:
    case 83:
        // These states end a phase, so the status line is emptied.
        BootStateLine->clear();
        break;
    case 11:
    case 21:
    case 31:
    case 41:
        // Nothing to show for these states.
        break;
    case 70:
        SetStatus("b_state_app_file_to_buffer");
        update();
        break;
    case 71: {
        // The file's identification fills column 1, read with the control block length from the
        // last fill.
        const auto id = ImageIdentification(text, controlBlockLength_);
        for (int row = 1; row <= 4; ++row)
            SetCell(BootControllGrid, row, 1, Latin1(id[size_t(row - 1)]));
        update();
        break;
    }
    case 72: {
        // The answer is already 1 here only when a cancel is pending.
        if (*answer != 0)
            break; // cancelled already: no question
        std::array<std::string, 4> device, file;
        for (int row = 1; row <= 4; ++row) {
            device[size_t(row - 1)] = Bytes(Cell(BootControllGrid, row, 3));
            file[size_t(row - 1)] = Bytes(Cell(BootControllGrid, row, 1));
        }
        // Compares the device's application column 3 with the file's column 1, row by row.
        const bool same = SameIdentification(device, file);
        if (same && plat::Prompts::Current().Message(LangText(kBoot, "b_message_data_overwrite"),
                                                     LangText(kBoot, "b_message_message"), plat::MessageIcon::Question,
                                                     plat::MessageButtons::YesNo) != plat::Answer::Yes) {
            *answer = 1;
            break;
        }
        // Shows the range to be written in teal, and mapFlag_ = 1 lets state 6 draw the written
        // blocks.
        const MapRect range = FlashRange(value1, value2);
        plat::Canvas& canvas = BootDisplayFlashPicture->canvas();
        canvas.pen.color = canvas.brush.color = plat::WinColor(clTeal);
        canvas.Rectangle(range.left, range.top, range.right, range.bottom);
        mapFlag_ = 1;
        if (same)
            SetStatus("b_state_boot_application");
        else
            BootStateLine->setText("Boot application.");
        update();
        break;
    }
    case 73:
        // Ends the drawing that state 72 started.
        mapFlag_ = 0;
        BootStateLine->clear();
        update();
        break;
    case 80:
        SetStatus("b_state_verify_flash_with_data");
        SetCell(FlashDataHexEditHead, 0, 0, LangText(kBoot, "b_flash_data_address"));
        SetCell(FlashDataHexEditHead, 0, 1, LangText(kBoot, "b_flash_data_hex"));
        SetCell(FlashDataHexEditHead, 0, 2, LangText(kBoot, "b_flash_data_ascii"));
        // Verification starts with an empty read-back table of one row.
        FlashDataHexEdit->setRowCount(1);
        update();
        break;
    case 81: {
        DrawBlock(value1, clGreen);
        const ReadBackBlock block = SplitReadBack(t);
        if (CommunicationOptionsDisplayRead->isChecked())
            ShowFlashDataRows(value1, block.device);
        // A block whose device data differs from the file's data is answered 2.
        if (block.device != block.file)
            *answer = 2;
        break;
    }
    default:
        // An unknown state shows its number in the status line.
        BootStateLine->setText(QString::number(state));
        break;
    }
}

void TBootForm::ShowBootError(uint8_t code, const QString& where)
{
    // A dialog that is closing says nothing more.
    if (closePending_)
        return;
    // Both texts come from the kBoot section under the keys chosen for the code.
    const BootResultText keys = BootResultTextOf(code);
    const QString caption = LangText(kBoot, keys.caption), message = LangText(kBoot, keys.message);
    // A code without both a caption and a message text shows no box at all.
    if (caption.isEmpty() || message.isEmpty())
        return;
    plat::Prompts::Current().Message(where.isEmpty() ? message : message + "\n" + where, caption,
                                     plat::MessageIcon::Error, plat::MessageButtons::Ok);
}

// ---- closing

void TBootForm::reject()
{
    // Escape answers the Cancel of what is shown; it never closes the dialog.
    if (!BootEnhancedFutures->isHidden())
        FileNewCancelClick();
    else if (!FlashData->isHidden())
        FlashDataCancelClick();
    else if (BootCancel->isEnabled())
        BootCancelClick();
}

void TBootForm::closeEvent(QCloseEvent* event)
{
    if (Running()) {
        // The boot object is in use: cancel, and close once the call has returned.
        cancelFlag_ = 1;
        closePending_ = true;
        // The ignored close is retried by AfterLibraryCall once the running call has returned and
        // the cancel has been answered.
        event->ignore();
        return;
    }
    // FormClose runs only once, however often close is asked.
    if (!closed_)
        FormClose();
    event->accept();
    // done is called directly because reject is overridden and does not close the dialog.
    QDialog::done(QDialog::Rejected);
}

void TBootForm::FormClose()
{
    closed_ = true;
    if (accessAsked_) {
        accessAsked_ = false;
        // Closes a pending access request, so its result can no longer open the options panel.
        access_->hide();
    }
    // A buffer still in use is not deleted here; the destructor resets the worker first and then
    // deletes it.
    if (!deleted_ && !Running()) {
        DeleteBootBuffer();
        deleted_ = true;
    }
    activationFlag_ = 0;
    // Saves the baud rate and the application path for the next opening.
    plat::RunGuarded([this] { SaveRegistryOptionsExecute(); });
}
