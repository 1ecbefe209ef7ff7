/*
 * Fits the shared sale document screen to invoices: it describes the kind to SaleDocumentFrame and
 * adds saving, printing, finding and the order date lookup. A save reads the screen, runs the rule
 * checks, asks the credit-limit question if it is due and then calls postSaleInvoice. The store
 * tests the limit again on current figures, so the question can also come back from there.
 */
#include "sales/SaleInvoicesSimple.h"

#include "common/db/Connection.h"
#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/MsgBox.h"
#include "sales/FindSalesSimple.h"
#include "sales/SaleInvoiceRules.h"
#include "sales/SaleInvoiceStore.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace kevra::sales {

const SaleDocumentKind &SaleInvoiceKind()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for every screen.
    static const SaleDocumentKind kind = [] {
        SaleDocumentKind k;
        k.tranType = TranTypeSaleInvoice;
        k.screenCaption = QStringLiteral("Invoices");
        k.heading = QStringLiteral("INVOICES");
        k.newRight = RightInvoicesNew;
        k.browseRight = RightInvoicesBrowse;
        k.gridCapacity = SaleInvoiceGridCapacity;
        k.defaultIncomeCode = AccSales;
        k.d1Label = QStringLiteral(" Order No.");
        k.receivedLabel = QStringLiteral("Amount Received ");
        k.d1DateIsText = true;
        k.hasD2 = true;
        k.hasPrintSettings = true;
        k.keepsCreditLimit = true;
        return k;
    }();
    return kind;
}

SaleInvoicesSimple::SaleInvoicesSimple(Session &session, QWidget *parent)
    : SaleDocumentFrame(session, SaleInvoiceKind(), parent)
{
    // Called from this constructor, not the base's, because virtual calls reach this class's
    // overrides only once the base is built.
    Form_Load();
}

// Returned by reference so that other code can assign the dialog. It is empty until then.
std::function<void(Session &, QWidget *)> &SaleInvoicesSimple::printSettingsDialog()
{
    static std::function<void(Session &, QWidget *)> dialog;
    return dialog;
}

void SaleInvoicesSimple::SetBttn_Click()
{
    // Calling an empty std::function throws, so without a dialog the button does nothing.
    if (printSettingsDialog())
        printSettingsDialog()(session(), this);
}

void SaleInvoicesSimple::D1_LostFocus()
{
    if (D1->text().isEmpty())
        return;
    // The typed reference is the LIKE pattern itself, no wildcard added: a whole match without
    // regard to case, unless the user typed "%" or "_". "+Cancel" leaves the year's documents by
    // date aside, so the serial index reads the sale orders alone.
    const QVariant date = session().Kevraconn.scalar(
        QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ? AND FYID = ? AND +Cancel = 0 "
                       "AND D1 LIKE ? ORDER BY TranNo LIMIT 1"),
        {TranTypeSaleOrder, session().FYID, D1->text()});
    // "2024-03-05" is shown as "05-03-2024". When no order matches, the date box keeps its text;
    // when several do, the lowest TranNo supplies the date.
    if (date.isValid())
        D1Dt->setText(QDate::fromString(date.toString(), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd-MM-yyyy")));
}

// Returns the TranNo, or 0 when a check refuses the invoice or the user declines the question.
qint64 SaleInvoicesSimple::saveDocument()
{
    SaleDocumentInput in = readDocument();
    if (refused(validateSaleInvoice(session().posting(), in)))
        return 0;
    const auto agreed = [this] {
        return ui::MsgYesNo(kCreditLimitQuestion, kCreditLimitTitle, this) == ui::MsgResult::Yes;
    };
    // Set even when the question is not due on the screen's figures, so that the store still tests
    // the limit on the current ones.
    in.creditLimitCheck = SaleDocumentInput::CreditLimit::Ask;
    if (creditLimitQuestionDue(in)) {
        if (!agreed())
            return 0;
        in.creditLimitCheck = SaleDocumentInput::CreditLimit::Agreed;
    }
    // Runs at most twice: the second pass carries Agreed, with which postSaleInvoice skips the
    // limit test and cannot throw CreditLimitReached.
    for (;;) {
        bool limitReached = false;
        const qint64 saved = postReporting(QStringLiteral("The invoice could not be saved. "), [&]() -> qint64 {
            try {
                return postSaleInvoice(session().posting(), in);
            } catch (const CreditLimitReached &) {
                // Caught inside the callback so that postReporting does not take it for a failed
                // save. The flag tells this 0 from the 0 of a save that failed.
                limitReached = true;
                return 0;
            }
        });
        // Another workstation took the customer past the limit since the question was due: ask it now.
        if (!limitReached)
            return saved;
        // Declining here loses nothing stored, as the refused attempt never committed.
        if (!agreed())
            return 0;
        in.creditLimitCheck = SaleDocumentInput::CreditLimit::Agreed;
    }
}

// Takes the texts as the boxes show them, without reading the stored header.
InvoicePrintValues SaleInvoicesSimple::printValues() const
{
    InvoicePrintValues v;
    fillPrintHeader(v);
    v.d1 = D1->text();
    v.d1Date = D1Dt->text();
    v.d2 = D2->text();
    v.d2Date = D2Dt->text();
    v.discountText = Discount->text();
    v.netTotalText = NetTotal->text();
    v.receivedText = Received->text();
    v.balanceText = Balance->text();
    v.amountInWords = AmtWords->text();
    v.cancel = CancelOption->checkState();
    return v;
}

void SaleInvoicesSimple::printDocument()
{
    // The lines come from printSavedLines, and the header values are read from the screen only
    // when those lines are handed over.
    printSavedLines([this](const db::Recordset &lines) { ShowInvoice0(session(), printValues(), lines, this); });
}

void SaleInvoicesSimple::openFindDialog()
{
    FindSalesSimple dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::sales
