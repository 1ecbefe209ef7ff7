/*
 * Puts the credit note screen on top of the shared sale document frame: SaleReturnKind sets the
 * frame's captions, rights and options, and the overrides add the date box for the credited
 * invoice. That box is written when the screen is cleared, when a stored note is shown or when the
 * invoice number is left, and is read back for saving and printing. Saving checks the screen's
 * input before posting it. Printing takes the header from the boxes but the lines from the
 * database.
 */
#include "sales/SaleReturns.h"

#include "common/db/DbError.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "common/ui/Platform.h"
#include "payments/EntryControls.h"
#include "sales/CreditNotePosting.h"
#include "sales/CreditNoteRules.h"
#include "sales/FindSReturns.h"
#include "sales/SReturn.h"
#include "sales/SalePrintParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace kevra::sales {

namespace {
// Shared by readDocument and showExtra: if only one of them changed its format, stored dates would
// no longer parse and the box would keep its previous date.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

SaleDocumentKind SaleReturnKind()
{
    SaleDocumentKind k;
    k.tranType = TranTypeSaleReturn;
    k.screenCaption = QStringLiteral("Credit Notes");
    k.heading = QStringLiteral("CREDIT NOTES");
    k.newRight = RightCreditNotesNew;
    k.browseRight = RightCreditNotesBrowse;
    k.gridCapacity = CreditNoteGridCapacity;
    k.defaultIncomeCode = AccSaleReturns;
    k.d1Label = QStringLiteral("Invoice No.");
    k.receivedLabel = QStringLiteral("Amount Paid ");
    // The date comes from the picker placed in the constructor, and readDocument overwrites the
    // frame's d1Date with it.
    k.d1DateIsText = false;
    k.hasD2 = false;
    k.hasPrintSettings = false;
    k.keepsCreditLimit = false;
    return k;
}

SaleReturns::SaleReturns(Session &session, QWidget *parent)
    : SaleDocumentFrame(session, SaleReturnKind(), parent)
{
    // The picker must exist before Form_Load, since clearExtra and showExtra use it without a null
    // check. Form_Load runs here because virtual calls made in the frame's own constructor would
    // not reach this class's overrides.
    D1DtPicker = payments::documentDateBox(this);
    placeD1Date(D1DtPicker);
    Form_Load();
}

SaleDocumentInput SaleReturns::readDocument() const
{
    SaleDocumentInput in = SaleDocumentFrame::readDocument();
    in.d1Date = D1DtPicker->date().toString(kDateFormat);
    return in;
}

void SaleReturns::clearExtra()
{
    D1DtPicker->setDate(ui::Today());
}

void SaleReturns::showExtra(const db::Recordset &header)
{
    // The date stays as stored with the note, even when the invoice's date changed since.
    const QDate stored = QDate::fromString(header.text(QStringLiteral("D1Date")), kDateFormat);
    if (stored.isValid())
        D1DtPicker->setDate(stored);
}

void SaleReturns::D1_LostFocus()
{
    // A number that yields no date leaves the box as it was.
    if (const std::optional<QDate> date = creditedInvoiceDate(session().posting(), D1->text()))
        D1DtPicker->setDate(*date);
}

qint64 SaleReturns::saveDocument()
{
    // One snapshot is both checked and posted, so what is stored is exactly what passed the
    // checks; a refusal returns 0 before anything is posted.
    const SaleDocumentInput in = readDocument();
    if (refused(validateCreditNote(session().posting(), in)))
        return 0;
    return postReporting(QStringLiteral("The credit note could not be saved. "),
                         [&] { return postCreditNote(session().posting(), in); });
}

SReturnFields SaleReturns::printFields() const
{
    SReturnFields f;
    f.docNo = DocNo->text();
    f.date = TrDate->date();
    f.terms = Terms->text();
    f.partyName = PartyNameTxt->text();
    f.partyAddress = PartyAddress->text();
    f.partyTel = PartyTel->text();
    f.invoiceNo = D1->text();
    f.invoiceDate = D1DtPicker->date();
    f.desc = Desc->text();
    f.discount = Discount->text();
    f.netTotal = NetTotal->text();
    f.received = Received->text();
    f.balance = Balance->text();
    f.amountInWords = AmtWords->text();
    f.cancelled = CancelOption->isChecked();
    return f;
}

void SaleReturns::printDocument()
{
    // The lines as just saved, blank rows gone, in their order 1..n.
    ShowSReturn(session(), printFields(), SaleLinesOf(session().Kevraconn, PrintTranNo), printparts::companyLogo(QCoreApplication::applicationDirPath()), this);
}

void SaleReturns::openFindDialog()
{
    FindSReturns dialog(session(), this);
    dialog.exec();
}

} // namespace kevra::sales
