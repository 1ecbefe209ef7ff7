/*
 * Runs the modal entry of one customer's opening invoices. The constructor builds the widgets,
 * connects the signals and loads the stored rows; from then on the model holds the data, the grid
 * edits it and TotalValue shows the sum. Save writes all rows through the store and keeps the
 * opening line it returns. The dialog is accepted only after that call has returned, so
 * savedLine() is meaningful to the caller once exec() gives Accepted.
 */
#include "years/OBInvoices.h"

#include "common/db/DbError.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "common/ui/AmountBox.h"
#include "common/ui/LockedBox.h"
#include "common/ui/GridColumns.h"
#include "common/ui/MsgBox.h"
#include "years/InvoiceEntryGrid.h"
#include "years/OpeningInvoiceModel.h"
#include "years/OpeningInvoiceStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kevra::years {

OBInvoices::~OBInvoices()
{
    // An open cell editor would store into this dialog as the focus leaves it during the
    // dialog's own destruction.
    InvoicesGrid->abandonEdit();
}

OBInvoices::OBInvoices(Session &session, qint64 openingTranNo, qint64 partyCode, const QString &partyName,
                       QWidget *parent)
    : QDialog(parent), OpeningTranNo(openingTranNo), OpeningPartyCode(partyCode), m_session(session)
{
    setWindowTitle(QStringLiteral("Detail of Sale Invoices"));
    Label1 = new QLabel(QStringLiteral("Pending Sale Invoices:"), this);
    PartyTxt = new QLineEdit(partyName, this);
    ui::LockBox(PartyTxt);
    PartyTxt->setFocusPolicy(Qt::NoFocus);
    InvoicesGrid = new InvoiceEntryGrid(this);
    Invoices = new OpeningInvoiceModel(this);
    // This also sizes the columns, so it has to come before the resize below, which measures them.
    InvoicesGrid->setInvoiceModel(Invoices);
    Tot = new QLineEdit(this);
    ui::LockBox(Tot);
    Tot->setFocusPolicy(Qt::NoFocus);
    Tot->setAlignment(Qt::AlignRight);
    ui::keepWideEnoughForAmounts(Tot);
    SaveBttn = new QPushButton(QStringLiteral("Save"), this);
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);

    auto *party = new QHBoxLayout;
    party->addWidget(Label1);
    party->addWidget(PartyTxt, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Total"), this));
    bottom->addWidget(Tot);
    bottom->addStretch();
    bottom->addWidget(SaveBttn);
    bottom->addWidget(CancelBttn);
    auto *page = new QVBoxLayout(this);
    page->addLayout(party);
    page->addWidget(InvoicesGrid, 1);
    page->addLayout(bottom);
    // As wide as the invoice columns need, captions and the largest amounts whole.
    resize(std::max(420, ui::widthToShowColumns(InvoicesGrid) + page->contentsMargins().left() +
                             page->contentsMargins().right()),
           480);

    connect(Invoices, &OpeningInvoiceModel::valueTaken, this, &OBInvoices::TotalValue);
    connect(InvoicesGrid, &InvoiceEntryGrid::totalNeeded, this, &OBInvoices::TotalValue);
    connect(SaveBttn, &QPushButton::clicked, this, &OBInvoices::SaveBttn_Click);
    connect(CancelBttn, &QPushButton::clicked, this, &OBInvoices::CancelBttn_Click);
    Form_Load();
}

void OBInvoices::Form_Load()
{
    Invoices->load(loadOpeningInvoices(m_session.Kevraconn, OpeningTranNo, OpeningPartyCode));
    // Entry starts in column 0, the invoice number, because the model refuses a date or an amount
    // while the number is missing.
    InvoicesGrid->setCurrentIndex(Invoices->index(0, 0));
    TotalValue();
}

void OBInvoices::TotalValue()
{
    // The part after the semicolon is the format for a negative total: -12.5 shows in brackets as
    // (12.50).
    Tot->setText(text::Format(Invoices->total(), QStringLiteral("0.00; (0.00)")));
}

void OBInvoices::SaveBttn_Click()
{
    // A value still being typed is stored with the rest; one the cell refused stops the save.
    if (!InvoicesGrid->commitOpenCell())
        return;
    // A result here is the reason to show. Returning before accept() keeps the dialog open with
    // its rows, and the database has not been touched.
    if (const std::optional<QString> refusal = openingInvoicesRefusal(Invoices->rows())) {
        ui::MsgInfo(*refusal, QStringLiteral("Cannot Save"), this);
        return;
    }
    try {
        // m_savedLine is assigned only when the call returns; if it throws, the old value stays
        // and accept() is not reached.
        m_savedLine = saveOpeningInvoices(m_session.Kevraconn, OpeningTranNo, OpeningPartyCode, PartyTxt->text(),
                                           m_session.FYID, Invoices->rows());
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The invoices could not be saved. ") + e.message(), QStringLiteral("Cannot Save"),
                    this);
        return;
    }
    accept();
}

void OBInvoices::CancelBttn_Click()
{
    // The caller updates its own grid only on Accepted, so its line stays as it was.
    reject();
}

} // namespace kevra::years
