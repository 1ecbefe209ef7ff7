/*
 * Prints a voucher as one report group: the header carries the heading and cheque, the detail one
 * account line per row, the footer the total, words, remarks and signatures. The constructor fixes
 * the layout; initialise then sets texts by control name and hands over the rows, an order
 * ShowStored keeps.
 */
#include "payments/print/RecPayPetty.h"

#include "common/session/Session.h"
#include "payments/print/PrintParts.h"

namespace kevra::payments::print {

RecPayPetty::RecPayPetty()
{
    using namespace report;
    Section &header = group(0).header; // once per voucher, and again on each page it runs on to
    header.name = QStringLiteral("Section4");
    header.repeatOnEachPage = true;
    header.height = 2880;
    AddNoteHeading(header);
    AddChequeRows(header, 1872, 2160, 1440);
    AddStatusBand(header, 2448); // under the cheque, over the column heads
    Caption(header, "PartyName", 0, 2592, 4000, "Received From").bold();
    Caption(header, "AmtLbl", 7920, 2592, kContentWidth - 7920, "Amount").bold().right();
    header.line("ColumnRule", 0, 2870, kContentWidth);

    detail.name = QStringLiteral("Section1"); // once per line
    // The name's 210 plus the description's 225, so the lines follow each other without a gap.
    detail.height = 435;
    // The name is one line high so that the description under it moves down as it grows.
    Value(detail, "AccName", "AccName", 0, 0, 7800).grows().height = 210;
    // Has a name of its own though bound to Desc, because the footer holds a control called Desc.
    detail.field("LineDesc", "Desc", 144, 210, 7650, 225).size(8.25).italic().grows();
    Amount(detail, "Amt", "Amt", 7920, 0, kContentWidth - 7920);

    Section &footer = group(0).footer; // once per voucher
    footer.name = QStringLiteral("Section5");
    // Ends where the printing user's name does: signature line at 2448, name 288 below it and 285
    // high, 3021 in all.
    footer.height = 3021;
    footer.line("TotalRule", 0, 144, kContentWidth);
    Caption(footer, "TLbl", 6336, 288, 1290, "Total").bold();
    // Read from its own column, not summed from the Amt lines.
    Amount(footer, "TrAmount", "TrAmount", 7632, 288, kContentWidth - 7632).size(9.75);
    Caption(footer, "WordsLbl", 0, 720, 1580, "Amount in Words");
    Value(footer, "WordsAmount", "WordsAmount", 1584, 720, kContentWidth - 1584).grows().height = 420;
    Caption(footer, "RemarksLbl", 0, 1152, 1580, "Remarks");
    Value(footer, "Desc", "Desc", 1584, 1152, kContentWidth - 1584).grows().height = 840;
    AddSignatures(footer, 2448, {{"Prepared By", 0}, {"Received By", 4032}, {"Approved By", 8064}});
    AddPageNumbers(*this);
}

void RecPayPetty::initialise(const Session &session, int docType, report::ReportData data)
{
    FillCompanyLines(*this, session);
    // The returned kind is not needed, as the amount caption set next is the same for payments and
    // receipts.
    SetNoteCaptions(*this, docType);
    control("AmtLbl").text = QStringLiteral("Amount ") + session.CurrencySymbol;
    control("TLbl").text = QStringLiteral("Total ") + session.CurrencySymbol;
    control("PrintByLbl").text = session.UName;
    setData(std::move(data));
}

bool ShowRecPayPetty(Session &session, qint64 tranNo, QWidget *parent)
{
    return ShowStored<RecPayPetty>(session, tranNo, parent, NoteData);
}

} // namespace kevra::payments::print
