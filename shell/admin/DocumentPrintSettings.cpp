/*
 * Provides one dialog for two printed documents: the subclasses at the end supply only the
 * PrintedDocument value and the titles, and that value goes to m_settings, which does the loading
 * and saving. Form_Load turns the stored settings into a radio button, a tick and a margin;
 * SaveBttn_Click gathers them again. A save can fail by a DbError or by a refusal text, and either
 * keeps the dialog open.
 */
#include "shell/admin/DocumentPrintSettings.h"

#include "common/ui/InputFilters.h"
#include "common/ui/MsgBox.h"
#include "shell/admin/AdminWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kevra {

DocumentPrintSettings::DocumentPrintSettings(Session &session, PrintedDocument document, const QString &caption,
                                             const QString &headingText, QWidget *parent)
    : QDialog(parent), m_settings(session, document)
{
    setWindowTitle(caption);
    setModal(true);
    auto *group = new QButtonGroup(this);
    // Slot 0 stays null so that the index equals the option number, which chosenOption() returns
    // and Form_Load uses to pick a button.
    InvType[1] = new QRadioButton(QStringLiteral("Print Quantity Column"), this);
    InvType[2] = new QRadioButton(QStringLiteral("Do Not Print Quantity Column"), this);
    group->addButton(InvType[1], 1);
    group->addButton(InvType[2], 2);
    HeadCheck = new QCheckBox(QStringLiteral("Do not show headers. I want to print on my own letterhead."), this);
    MarginLbl = new QLabel(QStringLiteral("Top Margin (Value between 300 and 4000)"), this);
    TM = new QLineEdit(this);
    // Four characters hold the largest value in the label, 4000. The box also takes 0, 9999 or
    // nothing, and the text goes to m_settings.save() as typed.
    TM->setMaxLength(4);
    TM->setAlignment(Qt::AlignCenter);
    // Only digits can be typed (Backspace still works).
    TM->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), TM));
    ui::SelectAllOnFocus(TM);
    SaveBttn = admin::button(QStringLiteral("Save"), this);
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(admin::heading(headingText, this));
    layout->addWidget(InvType[1]);
    layout->addWidget(InvType[2]);
    layout->addWidget(HeadCheck);
    auto *margin = new QHBoxLayout;
    margin->addWidget(MarginLbl);
    margin->addWidget(TM);
    layout->addLayout(margin);
    layout->addLayout(admin::buttonRow({SaveBttn, CancelBttn}));

    // Connected before Form_Load runs, which relies on this signal to show the margin box.
    connect(HeadCheck, &QCheckBox::toggled, this, &DocumentPrintSettings::HeadCheck_Click);
    connect(SaveBttn, &QPushButton::clicked, this, &DocumentPrintSettings::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &DocumentPrintSettings::CancelBttn_Click);
    Form_Load();
}

void DocumentPrintSettings::Form_Load()
{
    // toggled is sent only when the tick changes. In a new dialog without letterhead it is not
    // sent at all, so the margin has to be hidden here first.
    MarginLbl->hide();
    TM->hide();
    const StoredPrintSettings s = m_settings.load();
    m_sit = s.code;
    TM->setText(s.margin);
    // Option 0 means that no layout is chosen; InvType[0] is null and must not be used.
    if (s.option != 0)
        InvType[size_t(s.option)]->setChecked(true);
    // Ticking runs the click handler, which shows the margin box.
    HeadCheck->setChecked(s.letterhead);
}

void DocumentPrintSettings::HeadCheck_Click()
{
    MarginLbl->setVisible(HeadCheck->isChecked());
    TM->setVisible(HeadCheck->isChecked());
}

int DocumentPrintSettings::chosenOption() const
{
    // Gives 0 when neither button is checked, and that 0 is passed on to save() like a real
    // choice.
    return InvType[1]->isChecked() ? 1 : InvType[2]->isChecked() ? 2 : 0;
}

void DocumentPrintSettings::SaveBttn_Click()
{
    const PrintSettingsInput input{chosenOption(), HeadCheck->isChecked(), TM->text()};
    QString refusal;
    // Two results come back: false for a database error already shown to the user, and the refusal
    // text for input that save() turned down.
    if (!admin::saveOrReport([&] { refusal = m_settings.save(input); }, this))
        return;
    if (!refusal.isEmpty()) {
        ui::MsgInfo(refusal, QStringLiteral("Cannot Save"), this);
        return;
    }
    // Reached only after a successful save, so a refused or failed one leaves storedCode() at its
    // earlier value.
    if (const auto code = PrintSettings::codeFor(input.option, input.letterhead))
        m_sit = *code;
    accept();
}

void DocumentPrintSettings::CancelBttn_Click()
{
    // Only closes: the widgets keep what was typed until Form_Load runs again.
    reject();
}

InvoiceSettings::InvoiceSettings(Session &session, QWidget *parent)
    : DocumentPrintSettings(session, PrintedDocument::Invoice, QStringLiteral("Sale Invoice Settings"),
                            QStringLiteral("Invoice Settings"), parent)
{
}

QuoteSettings::QuoteSettings(Session &session, QWidget *parent)
    : DocumentPrintSettings(session, PrintedDocument::Quote, QStringLiteral("Quotation Settings"),
                            QStringLiteral("Quotation Settings"), parent)
{
}

} // namespace kevra
