/*
 * Builds a fixed-size, application-modal dialog for entering a code, translates its texts each
 * time it is shown, and reports the outcome through the accessGranted and accessCancelled signals.
 * ShowFor stores the settings key and returns at once. OK checks the typed code against that key
 * with CheckBootAccessCode. Cancel, Escape (through reject) and closing by the frame all end in
 * CancelBtnClick. Every way out clears the password field. A refused code leaves the dialog open
 * without a word, while a damaged one is reported in a message.
 */
#include "tbootoptionsaccessform.h"

#include "bootaccesscode.h"
#include "langtext.h"
#include "qt/guardedslot.h"
#include "qt/prompts.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TBootOptionsAccessForm::TBootOptionsAccessForm(QWidget* parent) : TDialogBase(parent)
{
    setObjectName("BootOptionsAccessForm");
    setWindowTitle("Access code");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Above the modal boot dialog, which it acts on.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(392, 133);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(5, 0, 382, 80);
    BootOptionsAccessLabel = new QLabel("Enter access code", GroupBox1);
    BootOptionsAccessLabel->setObjectName("BootOptionsAccessLabel");
    BootOptionsAccessLabel->setGeometry(10, 15, 362, 20);
    Password = new QLineEdit(GroupBox1);
    Password->setObjectName("Password");
    Password->setGeometry(10, 43, 362, 24);
    Password->setEchoMode(QLineEdit::Password);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(5, 79, 382, 49);
    QFont bold = font();
    bold.setBold(true);
    OKBtn = new QPushButton("&OK", GroupBox2);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(47, 15, 120, 25);
    OKBtn->setFont(bold);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("&Cancel", GroupBox2);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(215, 15, 120, 25);
    CancelBtn->setFont(bold);
    CancelBtn->setAutoDefault(false);

    // Each click runs its handler inside plat::RunGuarded, just as the language setup in FormShow
    // does.
    connect(OKBtn, &QPushButton::clicked, this, [this] { plat::RunGuarded([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { plat::RunGuarded([this] { CancelBtnClick(); }); });
}

void TBootOptionsAccessForm::ShowFor(const std::string& settingsKey)
{
    // The key is kept for OKBtnClick, which checks the typed code against it. Clearing the field
    // drops any code typed during an earlier showing.
    settingsKey_ = settingsKey;
    Password->clear();
    show();
    activateWindow();
}

void TBootOptionsAccessForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TBootOptionsAccessForm::FormShow()
{
    // Focus is set before the language block, so it holds even when no language texts exist and
    // the lambda returns early.
    Password->setFocus();
    plat::RunGuarded([this] {
        if (!LangTextsExist())
            return;
        // The title is emptied, and the labels replaced, only when language texts exist. Otherwise
        // the English texts from the constructor stay.
        setWindowTitle("");
        BootOptionsAccessLabel->setText(LangText("BOOT", "enter_access_code"));
        OKBtn->setText(LangText("BUTTONS", "ok"));
        CancelBtn->setText(LangText("BUTTONS", "cancel"));
    });
}

void TBootOptionsAccessForm::OKBtnClick()
{
    const BootAccessCheck check = CheckBootAccessCode(settingsKey_, Password->text());
    // The field is cleared before the result is acted on, so no typed code stays in it whatever
    // the check returned.
    Password->clear();
    if (check == BootAccessCheck::Damaged) {
        // Without a word the options would stay locked for good.
        plat::Prompts::Current().Message(LangText("BOOT", "b_error_access_code_damaged")
                                             .arg(QString::fromLatin1(kBootAccessCodeValue))
                                             .arg(QString::fromLatin1(settingsKey_.c_str())),
                                         LangText("BOOT", "b_error_boot"), plat::MessageIcon::Error,
                                         plat::MessageButtons::Ok);
        return;
    }
    // Any other result leaves the dialog shown with an empty field and emits no signal, so the
    // user may try again.
    if (check != BootAccessCheck::Granted)
        return;
    // The dialog is hidden before the signal is emitted, so a receiver already finds it hidden.
    hide();
    emit accessGranted();
}

void TBootOptionsAccessForm::CancelBtnClick()
{
    Password->clear();
    hide();
    emit accessCancelled();
}

void TBootOptionsAccessForm::reject()
{
    // This replaces QDialog's own reject, so Escape only hides the dialog and still emits
    // accessCancelled.
    CancelBtnClick();
}

void TBootOptionsAccessForm::closeEvent(QCloseEvent* event)
{
    // Without this the boot dialog's groups would stay disabled.
    event->accept();
    // Only a visible dialog cancels. Because CancelBtnClick hides it, a close after OK or Cancel
    // emits nothing more.
    if (isVisible())
        CancelBtnClick();
}
