/*
 * Lays out and previews the voucher form that lists postings as debits and credits. The base
 * constructor places named controls with their column bindings, and initialise later finds some of
 * them by name to fill in what depends on the session and the document type. The two subclasses
 * differ in title, narration and line height. Both public entry points fetch their rows from the
 * PrintFeeds functions and meet in show, which picks the subclass, initialises it and opens the
 * preview.
 */
#include "payments/print/AccountingVoucher.h"

#include "common/report/Preview.h"
#include "common/session/Codes.h"
#include "common/session/Session.h"
#include "payments/print/PrintParts.h"

#include <memory>

namespace kevra::payments::print {

namespace {
// The columns leave a gap of 50 between them: debit runs from 6200 to 7950 and credit starts at
// 8000, taking what is left of the content width.
constexpr int kCodeLeft = 0, kNameLeft = 1300, kDebitLeft = 6200, kCreditLeft = 8000;
constexpr int kDebitWidth = 1750, kCreditWidth = kContentWidth - kCreditLeft;
const QColor kShade(224, 224, 224);
} // namespace

// lineHeight has to fit withNarration. With narration a posting takes two rows of 285, hence the
// 570 Voucher1 passes; Voucher2 passes 435 for one row of 285 and 150 of space.
AccountingVoucher::AccountingVoucher(bool withNarration, int lineHeight)
    : report::Report(QStringLiteral("Voucher"))
{
    using namespace report;
    maximised = true;

    Section &header = group(0).header; // once per voucher, and again on each page it runs on to
    header.name = QStringLiteral("Section4");
    header.height = 2920;
    header.repeatOnEachPage = true;
    AddCompanyLines(header);
    header.box("Shape6", 0, 1100, kContentWidth, 400).filled(kShade, false);
    // Left without text here because title() is pure virtual and the subclass part does not exist
    // yet while this constructor runs; initialise fills it.
    header.label("VLabel", 0, 1150, kContentWidth, 340).size(12).bold().center();
    Caption(header, "DateLbl", 0, 1600, 1000, "Date :");
    Value(header, "TranDate", "TranDate", 1000, 1600, 1800).format("dd-MM-yyyy");
    Caption(header, "SerialLbl", 7000, 1600, 1150, "Serial No :");
    Value(header, "DocNo", "DocNo", 8200, 1600, kContentWidth - 8200).format("0");
    Caption(header, "DescLbl", 0, 1900, 1250, "Description :");
    // The height of 600 ends the description at 2500, just above the status band at 2510. Moving
    // either means moving the other.
    Value(header, "Desc", "Desc", 1300, 1900, kContentWidth - 1300).grows().height = 600;
    AddStatusBand(header, 2510); // under the description, over the column heads
    header.line("HeadLine", 0, 2560, kContentWidth);
    Caption(header, "CodeLbl", kCodeLeft, 2610, 1250, "Acc Code").bold();
    Caption(header, "NameLbl", kNameLeft, 2610, 4800, "Account Name").bold();
    Caption(header, "DrLbl", kDebitLeft, 2610, kDebitWidth, "Debit").bold().right();
    Caption(header, "CrLbl", kCreditLeft, 2610, kCreditWidth, "Credit").bold().right();

    detail.name = QStringLiteral("Section1"); // once per posting
    detail.height = lineHeight;
    detail.field("AccCode", "AccCode", kCodeLeft, 0, 1250, 285);
    detail.field("AccName", "AccName", kNameLeft, 0, kDebitLeft - kNameLeft - 50, 285).grows();
    // The narration runs on under the amounts, which take only the first line.
    if (withNarration)
        detail.field("LineDesc", "Desc", kNameLeft, 285, kContentWidth - kNameLeft, 285).size(8).italic().grows();
    detail.field("Debit", "Debit", kDebitLeft, 0, kDebitWidth, 285).money().format(kAmountFormat).right();
    detail.field("Credit", "Credit", kCreditLeft, 0, kCreditWidth, 285).money().format(kAmountFormat).right();

    Section &footer = group(0).footer; // once per voucher, then a new page
    footer.name = QStringLiteral("Section5");
    footer.height = 2700;
    footer.pageBreakAfter = true;
    footer.box("Shape2", 0, 100, kContentWidth, 360).filled(kShade, false);
    Caption(footer, "TotalsLbl", kNameLeft, 140, 2000, "Totals").bold();
    footer.sum("DrTotal", "Debit", kDebitLeft, 140, kDebitWidth, 285).money().format(kAmountFormat).right().bold();
    footer.sum("CrTotal", "Credit", kCreditLeft, 140, kCreditWidth, 285).money().format(kAmountFormat).right().bold();
    Caption(footer, "WordsLbl", 0, 650, 1800, "Amount in Words :");
    Value(footer, "WordsAmt", "WordsAmt", 1800, 650, kContentWidth - 1800).grows().height = 570;
    AddSignatures(footer, 2000, {{"Prepared By", 0}, {"Checked By", 4032}, {"Approved By", 8055}});

    AddPageNumbers(*this);
}

// Call this once on a constructed voucher before showing it. The control names must match those
// given in the layout, so a control renamed there has to be renamed here too.
void AccountingVoucher::initialise(const Session &session, int docType, report::ReportData data)
{
    FillCompanyLines(*this, session);
    control("DrLbl").text = QStringLiteral("Debit (") + session.CurrencySymbol + QLatin1Char(')');
    control("CrLbl").text = QStringLiteral("Credit (") + session.CurrencySymbol + QLatin1Char(')');
    // There is one title for the whole report, so all vouchers in the data must be of this one
    // type; a batch keeps to that through its single tranType.
    control("VLabel").text = title(docType);
    setData(std::move(data));
    control("PrintByLbl").text = session.UName;
}

// A type not listed gives an empty string, which leaves the shaded heading band blank.
QString Voucher1::title(int docType) const
{
    switch (docType) {
    case TranTypeCashPayment: return QStringLiteral("CASH PAYMENT VOUCHER");
    case TranTypeBankPayment: return QStringLiteral("BANK PAYMENT VOUCHER");
    case TranTypeCashReceipt: return QStringLiteral("CASH RECEIPT VOUCHER");
    case TranTypeBankReceipt: return QStringLiteral("BANK RECEIPT VOUCHER");
    case TranTypeGeneralJournal: return QStringLiteral("GENERAL JOURNAL VOUCHER");
    default: return QString();
    }
}

// These cases must cover the types PrintsOnVoucher2 accepts. A type added there alone would print
// on this form without a heading.
QString Voucher2::title(int docType) const
{
    switch (docType) {
    case TranTypeSaleInvoice: return QStringLiteral("SALE VOUCHER");
    case TranTypeSaleReturn: return QStringLiteral("SALE RETURN VOUCHER");
    default: return QString();
    }
}

bool PrintsOnVoucher2(int docType)
{
    return docType == TranTypeSaleInvoice || docType == TranTypeSaleReturn;
}

namespace {
// The voucher is owned here and destroyed on return, so ShowReport has to be finished with it by
// then.
void show(Session &session, int docType, report::ReportData data, QWidget *parent)
{
    std::unique_ptr<AccountingVoucher> voucher;
    if (PrintsOnVoucher2(docType))
        voucher = std::make_unique<Voucher2>();
    else
        voucher = std::make_unique<Voucher1>();
    voucher->initialise(session, docType, std::move(data));
    report::ShowReport(*voucher, parent);
}
} // namespace

bool ShowAccountingVoucher(Session &session, qint64 tranNo, QWidget *parent)
{
    // The form and title follow the type stored with the document, not one the caller supplies. A
    // header whose type is null counts as not found.
    const std::optional<int> type = StoredDocType(session, tranNo);
    if (!type)
        return false;
    show(session, *type, VoucherData(session, tranNo), parent);
    return true;
}

void ShowVoucherBatch(Session &session, const VoucherSelection &selection, QWidget *parent)
{
    show(session, selection.tranType, VoucherBatchData(session, selection), parent);
}

} // namespace kevra::payments::print
