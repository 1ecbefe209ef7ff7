/*
 * Shows the nine company texts as a form, fills it from the stored row when the dialog is built,
 * and writes all nine back on Save. The dialog closes as accepted only after a successful write; a
 * refused or failed one leaves it open with the typed texts.
 */
#include "shell/admin/CompanyInfo.h"

#include "common/ui/AdministratorOnly.h"
#include "common/ui/BoundForm.h"
#include "common/ui/InputFilters.h"
#include "shell/admin/AdminWidgets.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kevra {

CompanyInfo::CompanyInfo(Session &session, QWidget *parent) : QDialog(parent), m_settings(session)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::CompanyInfo);
    setWindowTitle(QStringLiteral("Company Setup"));
    setModal(true);
    // The order is that of CompanyDetails::columns(): label 5, "E-Mail", belongs to the column
    // email. A label moved alone would send its text to another column.
    static const std::array<const char *, CompanyDetails::Count> labels{
        "Business Name", "Address", "Phone(s)", "Fax", "Website", "E-Mail", "N.T.N.", "G.S.T. Regn. No.",
        "Deals In"};
    auto *form = new QFormLayout(this);
    form->addRow(admin::heading(QStringLiteral("My Company"), this));
    for (int i = 0; i < CompanyDetails::Count; ++i) {
        Info[size_t(i)] = new QLineEdit(this);
        Info[size_t(i)]->setMaxLength(CompanyDetails::maxLengths()[size_t(i)]);
        Info[size_t(i)]->setMinimumWidth(360);
        ui::SelectAllOnFocus(Info[size_t(i)]);
        form->addRow(QString::fromLatin1(labels[size_t(i)]), Info[size_t(i)]);
    }
    SaveBttn = admin::button(QStringLiteral("Save"), this);
    CancelBttn = admin::button(QStringLiteral("Cancel"), this);
    form->addRow(admin::buttonRow({SaveBttn, CancelBttn}));

    // The boxes are entered in the order the company's papers list them, not the column order.
    const std::array<int, CompanyDetails::Count> focusOrder{0, 1, 2, 3, 5, 4, 7, 6, 8};
    // setTabOrder links two widgets at a time, so the chain is built from front to back: 0-1, 1-2,
    // 2-3, 3-5, 5-4, 4-7, 7-6, 6-8. E-Mail thus comes before Website.
    for (size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(Info[size_t(focusOrder[i - 1])], Info[size_t(focusOrder[i])]);
    setTabOrder(Info[8], SaveBttn);
    setTabOrder(SaveBttn, CancelBttn);

    connect(SaveBttn, &QPushButton::clicked, this, &CompanyInfo::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &CompanyInfo::CancelBttn_Click);
    // Has to follow the loop above, because it writes into the boxes created there.
    Form_Load();
}

void CompanyInfo::Form_Load()
{
    const CompanyDetails d = m_settings.loadCompany();
    for (int i = 0; i < CompanyDetails::Count; ++i)
        ui::setStoredText(Info[size_t(i)], d.values[size_t(i)]);
}

void CompanyInfo::SaveBttn_Click()
{
    if (!m_admin->admitted())
        return;
    CompanyDetails d;
    for (int i = 0; i < CompanyDetails::Count; ++i)
        d.values[size_t(i)] = Info[size_t(i)]->text();
    // The lambda runs before saveOrReport returns, so d is still alive when it is used through the
    // reference.
    if (admin::saveOrReport([&] { m_settings.saveCompany(d); }, this))
        accept();
}

void CompanyInfo::CancelBttn_Click()
{
    // Nothing typed was written, so dropping it is re-showing the stored row.
    Form_Load();
    reject();
}

} // namespace kevra
