#include "sales/Invoice0.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"
#include "sales/SaleTotals.h"


namespace kevra::sales {

namespace {
using report::Section;

// Report has a caption of its own, so the invoice names its fixed texts differently.
constexpr auto fixedText = &printparts::caption;
constexpr int kWidth = printparts::kPageWidth;
constexpr int kDetailsLineHeight = 225;

// The invoice's values wrap within their boxes.
constexpr auto value = &printparts::growingValue;
constexpr auto greyBox = &printparts::outlineBox;
} // namespace

Invoice0::Invoice0() : Report(QStringLiteral("Sale Invoice"))
{
    printparts::setUpPage(*this, 1000);

    Section &h = pageHeader;
    h.name = QStringLiteral("Section2");
    h.height = 4896;
    printparts::addCompanyBlock(h, 7485);
    h.label(QStringLiteral("VLabel"), 5904, 1800, 4170, 435, QStringLiteral("INVOICE")).size(18).bold().italic().center();
    greyBox(h, "VLabelBox", 5904, 1800, 4170, 435);
    fixedText(h, "INo", 0, 1872, 1155, 300, "Invoice No.");
    value(h, "DocNo", 1152, 1872, 1575, 300);
    fixedText(h, "IDt", 2880, 1872, 1290, 300, "Invoice Date");
    value(h, "TranDate", 4176, 1872, 1440, 300);
    greyBox(h, "Shape4", 0, 2448, 5610, 1575);
    fixedText(h, "PartyLbl", 144, 2592, 1155, 285, "To: M/s");
    value(h, "PartyName", 1296, 2592, 4170, 285);
    fixedText(h, "Label6", 144, 2880, 1155, 300, "Address");
    value(h, "PartyAdd", 1296, 2880, 4170, 720);
    fixedText(h, "Label1", 144, 3600, 1155, 285, "Telephone");
    value(h, "PartyTel", 1296, 3600, 4170, 285);
    greyBox(h, "Shape3", 5904, 2448, 4170, 1575);
    fixedText(h, "Label10", 6048, 2528, 2025, 285, "Terms of Payment");
    value(h, "Nature", 8064, 2528, 2010, 285);
    fixedText(h, "D1", 6048, 2816, 2025, 300, "Order No.");
    value(h, "D1Txt", 8064, 2816, 2010, 288); // ends where the order date starts, so it pushes it down
    fixedText(h, "D2", 6048, 3104, 2025, 285, "Order Date");
    value(h, "D1DtTxt", 8064, 3104, 2010, 285);
    fixedText(h, "D3", 6048, 3392, 2025, 285, "Delivery Challan No.");
    value(h, "D2Txt", 8064, 3392, 2010, 285);
    fixedText(h, "D4", 6048, 3680, 2025, 285, "Delivery Challan Date");
    value(h, "D2DtTxt", 8064, 3680, 2010, 285);
    printparts::addCancelMark(h, 4032);
    printparts::addColumnHeads(h, 4464);

    // One item line; its details follow as bands of their own, so a line grows by its details.
    Section &line = group(0).header;
    line.name = QStringLiteral("Section1");
    line.height = 310;
    printparts::addItemFields(line);
    detail.name = QStringLiteral("Section1Details");
    detail.height = kDetailsLineHeight;
    detail.field(QStringLiteral("Text2"), QStringLiteral("productserials"), 1008, 0, 3890, kDetailsLineHeight).italic().grows();

    Section &f = reportFooter;
    f.name = QStringLiteral("Section7");
    f.height = 3453;
    printparts::addTotalLine(f);
    f.label(QStringLiteral("WrdsLbl"), 0, 1152, 5040, 1155).grows();
    greyBox(f, "TBox", 5904, 864, 4185, 1584);
    printparts::addTotalsRow(f, "TLbl1", "Discount", "T1", 1008);
    printparts::addTotalsRow(f, "TLbl4", "Net Total", "T4", 1296);
    printparts::addTotalsRow(f, "TLbl5", "Amount Received", "T5", 1728);
    printparts::addTotalsRow(f, "TLbl6", "Balance", "T6", 2016);
    printparts::addSignatures(f, 2736);
}

void Invoice0::initialise(const Session &session, const InvoicePrintValues &v, const db::Recordset &lines,
                          const QString &programFolder)
{
    // 1. Logo, or the company lines across the whole width.
    printparts::showLogo(*this, programFolder);
    // 2. Header values from the screen.
    printparts::fillPartyHeader(*this, v.docNo, v.tranDate, v.terms, v.partyName, v.partyAddress, v.partyTel);
    control(QStringLiteral("D1Txt")).text = v.d1;
    control(QStringLiteral("D1DtTxt")).text = v.d1Date;
    control(QStringLiteral("D2Txt")).text = v.d2;
    control(QStringLiteral("D2DtTxt")).text = v.d2Date;
    // 3. Totals and words as the screen shows them.
    printparts::fillTotals(*this, v.discountText, v.netTotalText, v.receivedText, v.balanceText);
    control(QStringLiteral("WrdsLbl")).text = v.amountInWords;
    // The gross total as the screen shows and the invoice stores it: the printed lines' sum in whole
    // units. Without a discount it is the only total printed beside the amount in words.
    control(QStringLiteral("Function1")).text =
        text::Format(roundToWholeEven(printparts::linesTotal(lines)), printparts::kLineAmount);
    // 4. Cancel mark.
    if (v.cancel == Qt::Unchecked)
        control(QStringLiteral("CLbl")).visible = false;
    else if (v.cancel == Qt::Checked)
        control(QStringLiteral("CLbl")).visible = true;
    // 5. Totals captions.
    printparts::fillTotalsCaptions(*this, session.CurrencySymbol, QStringLiteral("Gross Total"),
                                   QStringLiteral("Amount Received"));
    // 6. Company block and quantity columns by print format.
    printparts::applyPrintFormat(*this, session.InvoiceType, session.InvoiceTM, session);
    // 7. Without a discount only the received and balance rows stay, moved up into a smaller box.
    if (Money::parseOrZero(v.discountText).isZero()) {
        for (const char *name : {"TLbl1", "T1", "TLbl4", "T4"})
            control(QLatin1String(name)).visible = false;
        for (const char *name : {"TLbl5", "T5", "TLbl6", "T6"})
            control(QLatin1String(name)).top -= 720;
        control(QStringLiteral("TBox")).height = 864;
    }
    // 8. Printed by.
    printparts::fillPreparedBy(*this, session);
    // 9. The rows.
    setData(report::ReportData(lines).relate(printparts::detailRows(lines), QStringLiteral("Serial"), QStringLiteral("DetailSerial")));
}

void ShowInvoice0(const Session &session, const InvoicePrintValues &values, const db::Recordset &lines, QWidget *parent)
{
    Invoice0 printout;
    printout.initialise(session, values, lines);
    report::ShowReport(printout, parent);
}

} // namespace kevra::sales
