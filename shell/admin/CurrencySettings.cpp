/*
 * Lets an administrator edit the currency name and symbol. The boxes are filled from the stored
 * row when the dialog is built, and Save hands both texts to BusinessSettings, closing the dialog
 * only when the write succeeded.
 */
#include "shell/admin/CurrencySettings.h"

#include "common/ui/AdministratorOnly.h"
#include "common/ui/InputFilters.h"
#include "shell/admin/AdminWidgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra {

CurrencySettings::CurrencySettings(Session &session, QWidget *parent) : QDialog(parent), m_settings(session)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::CurrencySettings);
    setWindowTitle(QStringLiteral("Currency Settings"));
    setModal(true);
    CName = new QLineEdit(this);
    CName->setMaxLength(100);
    ui::SelectAllOnFocus(CName);
    CSymbol = new QLineEdit(this);
    // The hint "(Maximum 3 characters)" below is fixed text, so it has to be changed together with
    // SymbolLength.
    CSymbol->setMaxLength(CurrencyDetails::SymbolLength);
    CSymbol->setAlignment(Qt::AlignCenter);
    ui::SelectAllOnFocus(CSymbol);
    SaveBttn = admin::button(QStringLiteral("Save"), this);
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);

    auto *form = new QFormLayout(this);
    form->addRow(admin::heading(QStringLiteral("Currency Settings"), this));
    form->addRow(QStringLiteral("Currency Name "), CName);
    auto *symbol = new QHBoxLayout;
    symbol->addWidget(CSymbol);
    symbol->addWidget(new QLabel(QStringLiteral("(Maximum 3 characters)"), this));
    form->addRow(QStringLiteral("Currency Symbol "), symbol);
    form->addRow(admin::buttonRow({SaveBttn, CancelBttn}));

    connect(SaveBttn, &QPushButton::clicked, this, &CurrencySettings::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &CurrencySettings::CancelBttn_Click);
    Form_Load();
}

void CurrencySettings::Form_Load()
{
    const CurrencyDetails d = m_settings.loadCurrency();
    CName->setText(d.name);
    // The length limit also applies to setText: a stored symbol of more than three characters
    // would show only its first three.
    CSymbol->setText(d.symbol);
}

void CurrencySettings::SaveBttn_Click()
{
    if (!m_admin->admitted())
        return;
    // The boxes are read inside the lambda and never cleared, so after a failed write the typed
    // texts are still there.
    if (admin::saveOrReport([&] { m_settings.saveCurrency({CName->text(), CSymbol->text()}); }, this))
        accept();
}

void CurrencySettings::CancelBttn_Click()
{
    // Reads the row again, so this dialog object would start from the stored values if it were
    // shown once more.
    Form_Load();
    reject();
}

} // namespace kevra
