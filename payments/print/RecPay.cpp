#include "payments/print/RecPay.h"

#include "common/db/Money.h"
#include "common/session/Session.h"
#include "payments/print/PrintParts.h"

namespace kevra::payments::print {

namespace {
constexpr int kCaptionLeft = 4752, kCaptionWidth = 2880;
constexpr int kValueLeft = 7632, kValueWidth = 2160;
constexpr int kRowHeight = 285;

// The caption and value of one row of the amount block.
void amountRow(report::Section &s, const char *label, const char *value, const char *column,
               int top, const QString &text)
{
    Caption(s, label, kCaptionLeft, top, kCaptionWidth, text).bold();
    Amount(s, value, column, kValueLeft, top, kValueWidth).size(9.75);
}
} // namespace

RecPay::RecPay()
{
    using namespace report;
    // The heading is the page header, so a note whose texts run on to a second page still
    // shows there whose note it is.
    constexpr int kHeadingHeight = 1872;
    pageHeader.height = kHeadingHeight;
    AddNoteHeading(pageHeader);
    AddPageNumbers(*this);

    detail.name = QStringLiteral("Section1"); // printed once, for the one row
    detail.height = 6480;
    Section &s = detail;
    Caption(s, "PartyName", 0, 1872, 1580, "Received From");
    Value(s, "Text1", "Text1", 1584, 1872, kContentWidth - 1584).grows();
    AddChequeRows(s, 2160, 2448, 1584);
    AddStatusBand(s, 2736); // under the cheque, over the invoices
    Caption(s, "InvoicesLbl", 0, 2736, 1580, "Against Invoices");
    Value(s, "Text8", "Text8", 1584, 2736, kContentWidth - 1584).grows();
    Caption(s, "RemarksLbl", 0, 3024, 1580, "Remarks");
    Value(s, "Desc", "Desc", 1584, 3024, kContentWidth - 1584).grows().height = 420;
    s.line("AmountRule", 0, 3456, kContentWidth);
    Caption(s, "WordsLbl", 0, 3600, 2880, "Amount in Words").bold();
    amountRow(s, "AmtLbl", "Amt1", "Received", 3600, "Amount");
    s.field("WordsAmount", "WordsAmount", 0, 3888, 4320, 870).size(9.75).grows();
    amountRow(s, "ITLbl", "Amt2", "Carriage", 3888, "With-holding Tax Deducted");
    control("Amt2").format("#,##0.00");
    amountRow(s, "AdvLbl", "Amt5", "AdditionalTax", 4176, "Advance Adjusted");
    amountRow(s, "DiscLbl", "Amt6", "Discount", 4464, "Discount");
    amountRow(s, "TLbl", "Amt7", "TrAmount", 4752, "Total");
    AddSignatures(s, 5904, {{"Prepared By", 0}, {"Received By", 4032}, {"Approved By", 8064}});
    // Designed as one page under the heading: its controls start where the heading ends.
    s.height -= kHeadingHeight;
    for (Item &item : s.items)
        item.top -= kHeadingHeight;
}

void RecPay::initialise(const Session &session, int docType, db::Recordset row)
{
    FillCompanyLines(*this, session);
    const QString &symbol = session.CurrencySymbol;
    control("ITLbl").text = QStringLiteral("With-holding Tax Deducted ") + symbol;
    control("AdvLbl").text = QStringLiteral("Advance Adjusted ") + symbol;
    control("DiscLbl").text = QStringLiteral("Discount ") + symbol;
    control("TLbl").text = QStringLiteral("Total ") + symbol;
    switch (SetNoteCaptions(*this, docType)) {
    case NoteKind::Receipt: control("AmtLbl").text = QStringLiteral("Amount Received ") + symbol; break;
    case NoteKind::Payment: control("AmtLbl").text = QStringLiteral("Amount Paid ") + symbol; break;
    case NoteKind::Other: break;
    }
    collapseAmountLines(row);
    control("PrintByLbl").text = session.UName;
    setData(report::ReportData(std::move(row)));
}

void RecPay::collapseAmountLines(const db::Recordset &row)
{
    auto amount = [&row](const char *column) {
        return row.eof() ? Money() : Money::fromDb(row.value(QString::fromLatin1(column)));
    };
    // Each line without an amount is hidden and takes no room; the next line moves up to the
    // foot of the one above it.
    struct Line {
        const char *label, *value, *column;
    };
    const Line lines[] = {{"ITLbl", "Amt2", "Carriage"},
                          {"AdvLbl", "Amt5", "AdditionalTax"},
                          {"DiscLbl", "Amt6", "Discount"}};
    int top = control("ITLbl").top;
    for (const Line &line : lines) {
        for (const char *name : {line.label, line.value})
            control(name).top = top;
        if (amount(line.column).isZero()) {
            for (const char *name : {line.label, line.value}) {
                control(name).visible = false;
                control(name).height = 0;
            }
        }
        top += control(line.label).height;
    }
    for (const char *name : {"TLbl", "Amt7"}) {
        control(name).top = top;
        if (amount("TrAmount") == amount("Received"))
            control(name).visible = false;
    }
}

bool ShowRecPay(Session &session, qint64 tranNo, QWidget *parent)
{
    return ShowStored<RecPay>(session, tranNo, parent, ReceiptNoteRow);
}

} // namespace kevra::payments::print
