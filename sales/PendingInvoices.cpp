/*
 * Shows one customer's open invoices in a grid with totals below, and hands the chosen one back to
 * the receipt that opened it. ShowPendingInvoices checks the customer, sets the session's document
 * type and runs the dialog; the constructor builds the widgets and then loads them through
 * Form_Load, so the list is filled before the dialog appears. Grid and totals are both drawn from
 * m_rows, and a grid row number is used directly as an index into it. A choice goes through
 * InvoicesGrid_DblClick, which writes the allocation, asks for a re-sum and closes.
 */
#include "sales/PendingInvoices.h"

#include "common/ui/AmountBox.h"
#include "common/ui/GridColumns.h"

#include "common/session/Session.h"
#include "common/ui/LockedBox.h"
#include "common/ui/MsgBox.h"
#include "common/ui/VoucherLineModel.h"
#include "payments/VoucherRules.h"
#include "sales/SaleTotals.h"
#include "common/ui/FocusChain.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace kevra::sales {

namespace {

// Widths are in twips, 1440 to the inch. The constructor divides them by 15 to get pixels at 96
// per inch, so 1440 becomes 96 and 1095 becomes 73.
struct ListColumn {
    const char *caption;
    int widthTwips;
};
// The order is shared by position: Form_Load fills its cells in this order and the totals take
// their captions from index 2 onwards. A column moved here must be moved in the cells, values and
// boxes arrays too.
constexpr ListColumn kColumns[] = {
    {"Invoice No.", 1095},    {"Invoice Date", 1200},   {"Invoice Amount", 1440}, {"Returns", 1200},
    {"Amount Rec.", 1200},    {"W.H. Tax", 1095},       {"Advance Adj.", 1200},   {"Discount", 1095},
    {"Total Credited", 1440}, {"Balance Amount", 1440},
};

QLineEdit *totalBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    ui::LockBox(box);
    box->setAlignment(Qt::AlignRight);
    ui::keepWideEnoughForAmounts(box);
    return box;
}

} // namespace

PendingInvoices::PendingInvoices(Session &session, PendingInvoicesTarget &receipt, QWidget *parent)
    : QDialog(parent), m_session(session), m_receipt(receipt)
{
    setWindowTitle(QStringLiteral("Pending Sale Invoices"));
    setModal(true);
    Label2 = new QLabel(QStringLiteral("PENDING SALE INVOICES"), this);
    QFont f = Label2->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    Label2->setFont(f);
    PartyCodeLbl = new QLabel(this);
    PartyNameLbl = new QLabel(this);

    InvoicesGrid = new QTableWidget(this);
    ui::ChooseWholeRows(InvoicesGrid);
    InvoicesGrid->verticalHeader()->hide();
    InvoicesGrid->setColumnCount(int(std::size(kColumns)));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        InvoicesGrid->setHorizontalHeaderItem(c,
                                              new QTableWidgetItem(QString::fromLatin1(kColumns[c].caption)));
        // The invoice date and the amounts are never cut.
        ui::sizeColumn(InvoicesGrid, c, kColumns[c].widthTwips / 15, c == 0 ? QString() : c == 1 ? ui::TypicalDate : ui::TypicalAmount);
    }
    InvoicesGrid->installEventFilter(this);

    DetailTotals = new QGroupBox(this);
    InvTxt = totalBox(DetailTotals);
    RetTxt = totalBox(DetailTotals);
    RecTxt = totalBox(DetailTotals);
    WHTxt = totalBox(DetailTotals);
    AdvTxt = totalBox(DetailTotals);
    DisTxt = totalBox(DetailTotals);
    TotTxt = totalBox(DetailTotals);
    BalTxt = totalBox(DetailTotals);
    auto *totals = new QGridLayout(DetailTotals);
    QLineEdit *const boxes[] = {InvTxt, RetTxt, RecTxt, WHTxt, AdvTxt, DisTxt, TotTxt, BalTxt};
    const int firstTotal = 2; // the totals stand under the amount columns
    // i runs from 0 to 7, so the captions come from kColumns[2], Invoice Amount, to kColumns[9],
    // Balance Amount.
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        totals->addWidget(new QLabel(QString::fromLatin1(kColumns[firstTotal + i].caption), DetailTotals), 0,
                          i);
        totals->addWidget(boxes[i], 1, i);
    }
    NoLbl = new QLabel(this);

    auto *party = new QHBoxLayout;
    party->addWidget(PartyCodeLbl);
    party->addWidget(PartyNameLbl, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addLayout(party);
    page->addWidget(InvoicesGrid, 1);
    page->addWidget(DetailTotals);
    page->addWidget(NoLbl);
    int columns = 0;
    for (int c = 0; c < int(std::size(kColumns)); ++c)
        columns += InvoicesGrid->columnWidth(c);
    // The widths in kColumns add up to 827 pixels, 887 with the margin, so 920 applies; columns
    // sized wider than that make the window grow.
    resize(std::max(920, columns + 60), 480);

    connect(InvoicesGrid, &QTableWidget::cellDoubleClicked, this, &PendingInvoices::InvoicesGrid_DblClick);
    // Loading comes last because Form_Load writes into the labels, the grid and the total boxes,
    // which must exist by then.
    Form_Load();
}

void PendingInvoices::Form_Load()
{
    // The receipt's customer box holds a number naming an account whenever its name is shown;
    // anything else lists nothing.
    const qint64 party = payments::serialValue(m_receipt.pendingPartyCode()).value_or(0);
    m_rows = pendingInvoices(m_session.Kevraconn, m_session.FYID, party);
    PartyCodeLbl->setText(m_receipt.pendingPartyCode());
    PartyNameLbl->setText(m_receipt.pendingPartyName());

    // The rows must exist before setItem is called: a table widget takes no item outside its row
    // count.
    InvoicesGrid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const InvoiceBalanceRow &row = m_rows[size_t(r)];
        const QString cells[] = {
            QString::number(row.docNo),        row.tranDate.toString(QStringLiteral("dd-MM-yyyy")),
            ui::formatAmount(row.trAmounts),   ui::formatAmount(row.returns),
            ui::formatAmount(row.payments),    ui::formatAmount(row.whTaxs),
            ui::formatAmount(row.advAdjs),     ui::formatAmount(row.discounts),
            ui::formatAmount(row.totPayments), ui::formatAmount(row.balance()),
        };
        for (int c = 0; c < int(std::size(cells)); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c < 2 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            InvoicesGrid->setItem(r, c, item);
        }
    }
    // Selecting the first row lets Enter allocate at once. An empty list leaves no current row,
    // and InvoicesGrid_DblClick then does nothing.
    if (!m_rows.empty())
        InvoicesGrid->setCurrentCell(0, 0);
    ShowPendingTotals();
}

// Sums the Money values in m_rows rather than the grid's formatted text. The values, the sums and
// the boxes match by position, so their order must stay the same.
void PendingInvoices::ShowPendingTotals()
{
    Money sums[8];
    for (const InvoiceBalanceRow &row : m_rows) {
        const Money values[] = {row.trAmounts, row.returns,   row.payments,    row.whTaxs,
                                row.advAdjs,   row.discounts, row.totPayments, row.balance()};
        for (int i = 0; i < 8; ++i)
            sums[i] += values[i];
    }
    QLineEdit *const boxes[] = {InvTxt, RetTxt, RecTxt, WHTxt, AdvTxt, DisTxt, TotTxt, BalTxt};
    for (int i = 0; i < 8; ++i)
        boxes[i]->setText(formatTotal(sums[i]));
    NoLbl->setText(QString::number(m_rows.size()) + QStringLiteral(" Invoices"));
}

// Takes the grid's current row instead of the row the signal carries, so that a double click and
// Enter can share this slot.
void PendingInvoices::InvoicesGrid_DblClick()
{
    const int r = InvoicesGrid->currentRow();
    if (r < 0 || r >= int(m_rows.size()))
        return;
    const InvoiceBalanceRow &row = m_rows[size_t(r)];
    // Only the number, date, customer and the two balance amounts are set; tax, advance and
    // discount keep their zero defaults. A balance of 600.00 gives a payment of 600.00 and a total
    // credited of 600.00.
    InvoiceAllocation a;
    a.docNo = row.docNo;
    a.tranDate = row.tranDate;
    a.payment = row.balance();
    a.totPayment = row.balance();
    a.partyCode = row.partyCode;
    m_receipt.allocateInvoice(a);
    // The re-sum must follow the write, or the receipt's totals would miss the new allocation.
    m_receipt.TotalValue2();
    accept();
}

bool PendingInvoices::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == InvoicesGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the keypad's. Returning true keeps the key from the
        // grid and the dialog, which may be closing already.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            InvoicesGrid_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowPendingInvoices(Session &session, PendingInvoicesTarget &receipt, int receiptType, QWidget *parent)
{
    if (receipt.pendingPartyName().isEmpty()) {
        ui::MsgInfo(QStringLiteral("Select correct customer to view pending invoices."),
                    QStringLiteral("Select Customer"), parent);
        return;
    }
    // Set before the dialog is built, because its constructor already reads the invoices. A
    // refusal above leaves the session's type as it was.
    session.DocType = receiptType;
    PendingInvoices dialog(session, receipt, parent);
    dialog.exec();
}

} // namespace kevra::sales
