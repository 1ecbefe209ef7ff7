/*
 * Adapts the shared sale document frame to orders and adds the conversion into an invoice. A save
 * reads the screen, runs the order checks and posts the result. Conversion has two stages: the
 * button's click asks its questions and saves with PrintMode 2, and a timer then converts the
 * stored order by its number. m_convertTranNo joins the stages: it is nonzero from the successful
 * save until the timer takes it, and Ctrl+S is swallowed during that time.
 */
#include "orders/SaleOrders.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "orders/FindSO.h"
#include "orders/OrderFrameCells.h"
#include "orders/OrderConversion.h"
#include "orders/SaleOrderRules.h"
#include "orders/SaleOrderStore.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kevra::orders {

// The lambda fills the kind once, on the first call. Being static, it outlives every screen that
// is handed the reference.
const sales::SaleDocumentKind &SaleOrderKind()
{
    static const sales::SaleDocumentKind kind = [] {
        sales::SaleDocumentKind k;
        k.tranType = TranTypeSaleOrder;
        k.screenCaption = QStringLiteral("Service / Work Orders");
        k.heading = QStringLiteral("SERVICE / WORK ORDERS");
        k.newRight = RightSaleOrdersNew;
        k.browseRight = RightSaleOrdersBrowse;
        k.gridCapacity = sales::SaleInvoiceGridCapacity;
        k.defaultIncomeCode = 0;
        k.d1Label = QStringLiteral("Customer Order Ref.");
        k.d1DateIsText = true;
        k.hasD2 = false;
        k.customersOnly = true;
        return k;
    }();
    return kind;
}

SaleOrders::SaleOrders(Session &session, QWidget *parent)
    : SaleDocumentFrame(session, SaleOrderKind(), parent),
      ConvertTimerInvoiceSimple(1000, [this] { ConvertTimerInvoiceSimple_Timer(); }, this)
{
    D1->setMaxLength(250);
    D1->setAlignment(Qt::AlignHCenter);
    D1Dt->setMaxLength(250);
    D1Dt->setAlignment(Qt::AlignHCenter);
    PartyCodeTxt->setAlignment(Qt::AlignHCenter);
    PartyBal->setAlignment(Qt::AlignRight);
    DocNo->setAlignment(Qt::AlignHCenter);
    QFont bold = DocNo->font();
    bold.setBold(true);
    DocNo->setFont(bold);
    setD1DateCaption(m_head, QStringLiteral("Delivery Date"));
    // An order has no income account, discount, receipt or balance of its own.
    hideCell(m_head, 4, 0);
    IncomeCode->hide();
    IncomeAcc->hide();
    hideTotalsBelowGross(qobject_cast<QGridLayout *>(TExc->parentWidget()->layout()));
    PrintBill[1]->hide();

    ConvertBttn4 = new QPushButton(QStringLiteral("Convert Invoice"), this);
    // The button row is taken to be the last item in the layout around the print button. If that
    // item is not a box layout the cast gives null and the new button is not placed in the row, so
    // a change to the frame's layout must be checked here.
    if (auto *buttons = qobject_cast<QBoxLayout *>(PrintBill[0]->parentWidget()->layout()->itemAt(
            PrintBill[0]->parentWidget()->layout()->count() - 1)->layout())) {
        buttons->insertWidget(buttons->indexOf(EditBttn), ConvertBttn4);
    }
    connect(ConvertBttn4, &QPushButton::clicked, this, &SaleOrders::ConvertBttn4_Click);
    // Loading comes last, once ConvertBttn4 exists, because clearExtra, showExtra and focusChain
    // all use that button.
    Form_Load();
}

// The order of this list is the order of the focus stops. ConvertBttn4 stands before EditBttn, as
// it does in the button row, and the hidden controls are left out.
QList<ui::FocusStop> SaleOrders::focusChain() const
{
    return {{"DocNo", DocNo},
            {"TrDate", TrDate},
            {"PartyCodeTxt", PartyCodeTxt},
            {"PartyNameTxt", PartyNameTxt},
            {"PartyAddress", PartyAddress},
            {"PartyTel", PartyTel},
            {"D1", D1},
            {"D1Dt", D1Dt},
            {"Terms", Terms},
            {"JobList", JobList},
            {"EmpList", EmpList},
            {"SerialBox", Grid->SerialBox},
            {"Grid", Grid},
            {"Desc", Desc},
            {"CancelOption", CancelOption},
            {"PrevBttn", PrevBttn},
            {"NextBttn", NextBttn},
            {"CA", CA},
            {"AddBttn", AddBttn},
            {"SaveBttn", SaveBttn},
            {"CancelBttn", CancelBttn},
            {"DelBttn", DelBttn},
            {"ConvertBttn4", ConvertBttn4},
            {"EditBttn", EditBttn},
            {"RetBttn", RetBttn},
            {"PrintBill", PrintBill[0]}};
}

// saveDocument turns the button off after a successful save; clearing the screen, or showing a
// stored order, turns it on again.
void SaleOrders::clearExtra()
{
    ConvertBttn4->setEnabled(true);
}

void SaleOrders::showExtra(const db::Recordset &)
{
    ConvertBttn4->setEnabled(true);
}

// Returns the order's number, or 0 when nothing was saved. The callers rely on that 0 to stop
// before converting.
qint64 SaleOrders::saveDocument()
{
    sales::SaleDocumentInput in = readDocument();
    if (refused(validateSaleOrder(session().posting(), in)))
        return 0;
    // Convert Invoice: an invoice the invoice screen would refuse stops the order's save too.
    const PostingContext ctx = session().posting();
    // The invoice is tried out before the order is posted, so a refusal leaves the order unsaved
    // as well. An ordinary save skips this test because PrintMode is not 2.
    if (PrintMode == 2 && refused(invoiceConversionRefusal(ctx, invoiceFromOrder(ctx, in))))
        return 0;
    const qint64 tranNo =
        postReporting(QStringLiteral("The order could not be saved. "), [&] { return postSaleOrder(session().posting(), in); });
    if (tranNo == 0)
        return 0;
    // These fields change only after the post has succeeded, so a refused or failed save leaves
    // the values of the previous one.
    CancelFlag = in.cancel ? 1 : 0;
    SelectedJobId = in.jobId.value_or(0);
    SelectedEmpId = in.empId.value_or(0);
    LineSummary = sales::LineSummary(in.lines);
    ConvertBttn4->setEnabled(false);
    return tranNo;
}

// Reads the live controls, so it must run before the screen is cleared. The total is worked out by
// the same function the store uses.
SaleOrderPrintValues SaleOrders::printValues() const
{
    SaleOrderPrintValues v;
    fillPrintHeader(v);
    v.d1 = D1->text();
    v.d1Date = D1Dt->text();
    v.total = saleOrderTotal(Lines->linesToSave()); // what the save just stored
    v.amountInWords = AmtWords->text();
    v.cancel = CancelOption->isChecked();
    return v;
}

void SaleOrders::printDocument()
{
    // The saved lines as stored: blank rows dropped, serials 1..n.
    session().VoucherRst = sales::SaleLinesOf(session().Kevraconn, PrintTranNo);
    ShowSaleOrder(session(), printValues(), this);
}

void SaleOrders::openFindDialog()
{
    FindSO dialog(session(), this);
    dialog.exec();
}

// The right, the cancel mark and the consent to a further invoice are settled before the save, so
// giving up at any of them stores nothing.
void SaleOrders::ConvertBttn4_Click()
{
    if (!session().CheckUserRight(RightInvoicesNew))
        return;
    if (CancelOption->isChecked()) {
        ui::MsgInfo(kCancelledOrderRefusal, sales::kSaleCannotSave, this);
        return;
    }
    // A new order has no stored number yet, so 0 is passed in place of the number on screen.
    const InvoiceConsent consent = anotherInvoiceWanted(
        session().posting(), NewRecord ? 0 : TranNo->text().toLongLong(), InvoiceMark::Order, kSaleOrderName, this);
    if (!consent.wanted)
        return;
    // Both values must be set before saveShown: saveDocument reads PrintMode, and the timer later
    // needs the agreed invoice.
    m_agreedInvoice = consent.agreed;
    PrintMode = 2;
    const qint64 saved = saveShown();
    if (saved == 0)
        return;
    // The number is stored before the timer starts, because a tick that finds 0 does nothing.
    m_convertTranNo = saved;
    ConvertTimerInvoiceSimple.setEnabled(true);
}

void SaleOrders::ConvertTimerInvoiceSimple_Timer()
{
    // Takes the number and zeroes it in one step, before any message box can open. With order 57
    // waiting, this tick gets 57 and a further tick gets 0 and returns; Ctrl+S also works again
    // from here.
    const qint64 order = std::exchange(m_convertTranNo, 0);
    if (order == 0)
        return;
    ConvertedInvoice invoice;
    try {
        // Built from the order as the click saved it, whatever the screen shows meanwhile.
        invoice = convertAsking(
            [&](std::optional<qint64> agreed) { return convertSaleOrderToInvoice(session().posting(), order, agreed); },
            m_agreedInvoice, kSaleOrderName, this);
    } catch (const db::DbError &e) {
        ui::MsgInfo(QStringLiteral("The sale order was saved but could not be converted into an invoice. ") +
                        e.message(),
                    sales::kSaleCannotSave, this);
        // The order is already committed at this point, so the screen is cleared even though the
        // conversion failed.
        NewVoucher();
        return;
    }
    // The refusal text and the missing number are tested apart: a result with neither text nor
    // number ends without a message.
    if (invoice.refusal)
        ui::MsgInfo(invoice.refusal->text, sales::kSaleCannotSave, this);
    if (invoice.tranNo == 0) {
        NewVoucher();
        return;
    }
    NewVoucher();
    session().OpenVoucherByTranType(TranTypeSaleInvoice, invoice.tranNo);
}

// Returning true stops the key before the frame sees it. Only exactly Ctrl+S inside this window is
// held back; the same key in another window, or with Shift added, goes on to the frame's filter.
bool SaleOrders::eventFilter(QObject *watched, QEvent *event)
{
    // Between the Convert Invoice save and the conversion the order on screen is spoken for.
    if (m_convertTranNo != 0 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *w = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier && w && (w == this || isAncestorOf(w)))
            return true;
    }
    return SaleDocumentFrame::eventFilter(watched, event);
}

} // namespace kevra::orders
