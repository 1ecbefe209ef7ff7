/*
 * Lays out and fills the printed quotation. The constructor builds the page header, the item and
 * detail bands and the footer out of named controls; initialise then finds those controls by name,
 * puts in the screen's values and attaches the rows last. A control renamed in one place must
 * therefore be renamed in the other. ShowQuotation runs both steps on a new report and previews
 * it.
 */
#include "orders/Quotation.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"


namespace kevra::orders {

namespace {
using report::Section;
using namespace sales::printparts;
namespace pp = sales::printparts;

constexpr int kWidth = kPageWidth;
// Used for both the detail band and its one field, so the two stay equally high.
constexpr int kDetailsLineHeight = 225;
// A reference to the shared line format, so the total in the footer is written in the same format.
const QString &kAmount = kLineAmount;
// Calls through a function pointer cannot use default arguments, so each call of these two
// shorthands gives all its arguments.
constexpr auto growing = &growingValue;
constexpr auto outline = &outlineBox;
} // namespace

Quotation::Quotation() : Report(QStringLiteral("Quotation"))
{
    setUpMargins(*this, 1000);
    addPageNumbers(*this);

    Section &h = pageHeader;
    h.name = QStringLiteral("Section2");
    // Leaves room below the lowest item, the rule at 5040; anything added under it needs a greater
    // height.
    h.height = 5175;
    addCompanyBlock(h, 7485);
    outline(h, "PartyBox", 0, 1872, 5610, 1875);
    pp::caption(h, "PartyLbl", 144, 2016, 1008, 300, "To: M/s");
    growing(h, "PartyName", 1152, 2016, 4320, 288);
    pp::caption(h, "ContactLbl", 144, 2304, 1008, 285, "Attention");
    growing(h, "PartyContact", 1152, 2304, 4320, 285);
    pp::caption(h, "AddLbl", 144, 2592, 1008, 300, "Address");
    // The address gets 720 where the other rows get about 285, and ends at 2592 + 720 = 3312,
    // exactly where the telephone row starts.
    growing(h, "PartyAdd", 1152, 2592, 4320, 720);
    pp::caption(h, "TelLbl", 144, 3312, 1008, 285, "Telephone");
    growing(h, "PartyTel", 1152, 3312, 4320, 285);
    // Starts at 5904, clear of the party box, which ends at 5610. The values inside end at 7776 +
    // 2160 = 9936, within the box's right edge at 10074.
    outline(h, "DocBox", 5904, 1872, 4170, 1860);
    pp::caption(h, "RefLbl", 6048, 2016, 1725, 285, "Reference. No.");
    h.label(QStringLiteral("DocNo"), 7776, 2016, 2160, 285).bold();
    pp::caption(h, "DateLbl", 6048, 2448, 1725, 300, "Date");
    h.label(QStringLiteral("TranDate"), 7776, 2448, 2160, 300).bold();
    pp::caption(h, "TermsCaption", 6048, 2880, 1725, 285, "Terms of Payment");
    growing(h, "Nature", 7776, 2880, 2160, 285);
    pp::caption(h, "ValidLbl", 6048, 3312, 1725, 285, "Valid Till");
    growing(h, "D1DtTxt", 7776, 3312, 2160, 285);
    h.label(QStringLiteral("SubjLbl"), 0, 4032, kWidth, 285).size(12).bold().italic().underline().center().grows();
    addCancelMark(h, 4320);
    greyBar(h, "Shape5", 0, 4608, kWidth, 45);
    // The captions take their left edges from the shared column constants, so a column moved there
    // moves its caption too. The footer total uses kAmountColumn as well and so stays under the
    // Amount caption.
    pp::caption(h, "Label2", kSerialColumn.left, 4752, kSerialColumn.width, 285, "Serial").bold().center();
    pp::caption(h, "Label13", kItemColumn.left, 4752, 2886, 285, "Particulars").bold();
    pp::caption(h, "Label3", kQuantityColumn.left, 4752, kQuantityColumn.width, 285, "Quantity").bold().right();
    pp::caption(h, "Lbl5", kRateColumn.left, 4752, kRateColumn.width, 285, "Rate").bold().right();
    pp::caption(h, "Lbl1", kAmountColumn.left, 4752, kAmountColumn.width, 285, "Amount").bold().right();
    h.line(QStringLiteral("Line1"), 0, 5040, kWidth);

    // One item line; its details follow as bands of their own, so a line grows by its details.
    Section &line = group(0).header;
    line.name = QStringLiteral("Section1");
    line.height = 315;
    addItemFields(line);
    detail.name = QStringLiteral("Section1Details");
    detail.height = kDetailsLineHeight;
    // Reads productserials from the related detail rows, not from the item line itself, and grows
    // when the text needs more than one line.
    detail.field(QStringLiteral("Text2"), QStringLiteral("productserials"), 1008, 0, 3890, kDetailsLineHeight).italic().grows();

    Section &f = reportFooter;
    f.name = QStringLiteral("Section7");
    f.height = 3165;
    f.line(QStringLiteral("Line2"), 0, 288, kWidth);
    pp::caption(f, "TLbl", 6768, 288, 1440, 285, "Total").bold().right();
    // A plain label, not a sum over the printed rows: it stays without a value until initialise
    // writes the total into it.
    f.label(QStringLiteral("Function1"), kAmountColumn.left, 288, kAmountColumn.width, 285).bold().right().money().format(kAmount);
    greyBar(f, "Shape1", 0, 576, kWidth, 45);
    pp::caption(f, "Label15", 0, 864, 1860, 285, "Amount in Words :").bold();
    // Ends at 864 + 570 = 1434, just above the terms row at 1440, so two lines of words fit before
    // it has to grow.
    f.label(QStringLiteral("WrdsLbl"), 1872, 864, 8208, 570).grows();
    pp::caption(f, "Label16", 0, 1440, 1875, 285, "Terms & Condtions :").bold();
    f.label(QStringLiteral("TermsLbl"), 1872, 1440, 8205, 285).grows();
    addSignatures(f, 2448);
}

// Expects the controls the constructor made. The item rows and their details are joined where a
// line's Serial equals a detail's DetailSerial, so a detail row with another number would not
// print under its line.
void Quotation::initialise(const Session &session, const QuotationPrintValues &v, const db::Recordset &lines,
                           const QString &programFolder)
{
    // 1. Logo, or the company lines across the whole width.
    showLogo(*this, programFolder);
    // 2. Header values from the screen.
    fillPartyHeader(*this, v.docNo, v.tranDate, v.terms, v.partyName, v.partyAddress, v.partyTel);
    // Contact, validity and subject are set one by one because fillPartyHeader is given only the
    // number, date, terms and the party's name, address and telephone.
    control(QStringLiteral("PartyContact")).text = v.partyContact;
    control(QStringLiteral("D1DtTxt")).text = v.validTill;
    control(QStringLiteral("SubjLbl")).text = v.subject;
    // 3. Footer values from the screen.
    control(QStringLiteral("WrdsLbl")).text = v.amountInWords;
    control(QStringLiteral("TermsLbl")).text = v.conditions;
    // 4. Cancel mark.
    control(QStringLiteral("CLbl")).visible = v.cancelled;
    // 5. Total caption and the stored total, the one the amount in words spells out.
    control(QStringLiteral("TLbl")).text = QStringLiteral("Total  ") + session.CurrencySymbol;
    control(QStringLiteral("Function1")).text = text::Format(v.total, kAmount);
    // 6. Company block and quantity columns by print format.
    applyPrintFormat(*this, session.QuoteType, session.QuoteTM, session);
    // 7. Prepared by.
    fillPreparedBy(*this, session);
    // 8. The rows, last.
    setData(report::ReportData(lines).relate(detailRows(lines), QStringLiteral("Serial"), QStringLiteral("DetailSerial")));
}

void ShowQuotation(const Session &session, const QuotationPrintValues &values, const db::Recordset &lines,
                   QWidget *parent)
{
    // The report is a local object and ends with this call, so the preview cannot use it after
    // ShowReport returns. Each call starts from a fresh layout, and no values carry over from an
    // earlier print.
    Quotation printout;
    printout.initialise(session, values, lines);
    report::ShowReport(printout, parent);
}

} // namespace kevra::orders
