/*
 * Lays out the printed credit note and fills it for one saved note. The constructor builds the
 * page header, the item line and the report footer as named controls; initialise then finds those
 * controls by name and gives them their texts, so a name changed in a build function must be
 * changed there too. The item lines travel separately, as a recordset whose columns the detail
 * fields name. ShowSReturn runs the whole sequence: construct, initialise, preview.
 */
#include "sales/SReturn.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"
#include "sales/SaleTotals.h"

namespace kevra::sales {

namespace {

using report::Item;
using report::Section;

using printparts::caption;
using printparts::kLineAmount;
using printparts::value;
constexpr int kFullWidth = printparts::kPageWidth;

// A thin grey rule, 45 units high, across the full page width; it sets off the column headings and
// the totals.
Item &bar(Section &s, const char *name, int top)
{
    return printparts::greyBar(s, name, 0, top, kFullWidth, 45);
}

// Positions are left, top, width and height within the section. Texts given here are fixed
// captions, while the controls made by value are filled later by initialise.
void buildPageHeader(Section &s)
{
    s.name = QStringLiteral("Section2");
    s.height = 5475;
    printparts::addCompanyBlock(s, 7488);
    s.label(QStringLiteral("VLabel"), 5904, 1800, 4170, 435, QStringLiteral("CREDIT NOTE"))
        .size(18)
        .bold()
        .italic()
        .center();
    s.box(QStringLiteral("VLabelBorder"), 5904, 1800, 4170, 435);
    caption(s, "INo", 0, 1872, 1140, 300, "Serial No.");
    value(s, "DocNo", 1152, 1872, 1575, 300);
    caption(s, "IDt", 3312, 1872, 720, 300, "Date");
    value(s, "TranDate", 4032, 1872, 1590, 300);

    // The customer's frame ends at 5610 and the invoice's frame starts at 5904, which leaves a gap
    // between them. The captions and values placed below each frame lie inside its bounds.
    s.box(QStringLiteral("Shape4"), 0, 2448, 5610, 1581);
    caption(s, "PartyLbl", 50, 2592, 1245, 285, "From: M/s");
    value(s, "PartyName", 1296, 2592, 4176, 285).grows();
    caption(s, "Label6", 50, 2880, 1245, 300, "Address");
    value(s, "PartyAdd", 1296, 2880, 4176, 720).grows();
    caption(s, "Label1", 50, 3600, 1245, 285, "Telephone");
    value(s, "PartyTel", 1296, 3600, 4176, 285).grows();

    s.box(QStringLiteral("Shape3"), 5904, 2448, 4170, 1584);
    caption(s, "Label10", 6048, 2592, 1725, 285, "Terms of Payment");
    value(s, "Nature", 7776, 2592, 2160, 285).grows();
    caption(s, "D1", 6048, 3096, 1725, 300, "Sale Invoice No.");
    value(s, "D1Txt", 7776, 3096, 2160, 300).grows();
    caption(s, "D2", 6048, 3600, 1725, 285, "Sale Invoice Date");
    value(s, "D1DtTxt", 7776, 3600, 2160, 285).grows();

    caption(s, "Label5", 50, 4320, 1246, 300, "Description");
    value(s, "DescLbl", 1296, 4320, 8784, 285).grows();
    s.line(QStringLiteral("Line3"), 1296, 4626, 8784);
    printparts::addCancelMark(s, 4640);
    bar(s, "Shape5", 4896);
    using namespace printparts;
    // The headings take their left edges from the same column constants as the fields in
    // buildDetail, so headings and figures stay aligned when a column is moved. The unit column
    // has no heading of its own.
    caption(s, "Label2", kSerialColumn.left, 5040, kSerialColumn.width, 285, "Serial").bold().center();
    caption(s, "Label13", kItemColumn.left, 5040, 2886, 285, "Particulars").bold();
    caption(s, "Label3", kQuantityColumn.left, 5040, kQuantityColumn.width, 285, "Quantity").bold().right();
    caption(s, "Lbl5", kRateColumn.left, 5040, kRateColumn.width, 285, "Rate").bold().right();
    caption(s, "Lbl2", kAmountColumn.left, 5040, kAmountColumn.width, 285, "Amount").bold().right();
    s.line(QStringLiteral("Line1"), 0, 5328, kFullWidth);
}

// One band of this section is printed for each item line. The section is 285 high, exactly the
// height of its fields, so successive lines follow without a gap.
void buildDetail(Section &s)
{
    s.name = QStringLiteral("Section1");
    s.height = 285;
    using namespace printparts;
    // The first name identifies the control, the second is the recordset column it shows. That
    // column must exist in the lines passed to initialise.
    const auto at = [&](const char *name, const char *column, Column c) -> Item & {
        return s.field(QLatin1String(name), QLatin1String(column), c.left, 0, c.width, 285);
    };
    at("Text1", "serial", kSerialColumn).center().grows();
    at("Text18", "itemname", kItemColumn).grows();
    at("Text29", "stockout", kQuantityColumn).format(kLineAmount).right();
    at("Text37", "unit", kUnitColumn).center();
    at("Text30", "rate", kRateColumn).money().format(kLineAmount).right();
    at("Text36", "itemvalue", kAmountColumn).money().format(kLineAmount).right();
}

void buildReportFooter(Section &s)
{
    s.name = QStringLiteral("Section7");
    // The printed-by line starts at 3168 and is 285 high, which makes 3453: the section ends
    // exactly where its last control does.
    s.height = 3453;
    s.line(QStringLiteral("Line2"), 0, 288, kFullWidth);
    caption(s, "TLbl", 5904, 288, 2400, 285, "Totals").bold().right();
    // This total is not summed by the report itself. It stays without text until initialise writes
    // the rounded sum of the lines into it.
    s.label(QStringLiteral("Function3"), printparts::kAmountColumn.left, 288, printparts::kAmountColumn.width, 285)
        .money()
        .format(kLineAmount)
        .bold()
        .right();
    bar(s, "Shape1", 576);
    caption(s, "Label15", 0, 864, 1875, 285, "Amount in Words :").bold();
    s.label(QStringLiteral("WrdsLbl"), 0, 1152, 5040, 1155).grows();
    s.box(QStringLiteral("TBox"), 5904, 864, 4185, 1584);
    // The four rows lie between 864 and 2448, the top and bottom of TBox. The wider step from 1296
    // to 1728 sets the received amount and balance apart from the net total.
    printparts::addTotalsRow(s, "TLbl1", "Additional Discount", "T1", 1008);
    printparts::addTotalsRow(s, "TLbl4", "Net Total", "T4", 1296);
    printparts::addTotalsRow(s, "TLbl5", "Amount Received", "T5", 1728);
    printparts::addTotalsRow(s, "TLbl6", "Balance", "T6", 2016);
    caption(s, "Label17", 0, 2736, 2160, 285, "Authorized Signatures").bold();
    s.line(QStringLiteral("Line17"), 2160, 3024, 2880);
    caption(s, "PrintByLbl", 0, 3168, 5040, 285, "");
}

} // namespace

SReturn::SReturn() : report::Report(QStringLiteral("Sale Return / Credit Note"))
{
    printparts::setUpPage(*this, 700);
    buildPageHeader(pageHeader);
    buildDetail(detail);
    buildReportFooter(reportFooter);
}

// Call once, after construction and before the preview. The lines are taken by value because the
// report keeps them at the end.
void SReturn::initialise(const Session &session, const SReturnFields &f, db::Recordset lines,
                         const QImage &logo)
{
    if (!logo.isNull()) {
        control(QStringLiteral("Logo")).image = logo;
    } else {
        printparts::spreadCompanyLines(*this);
    }
    const QString dateFormat = QStringLiteral("dd-MM-yyyy");
    control(QStringLiteral("DocNo")).text = f.docNo;
    // An invalid date turns into an empty text, so a missing date prints as a blank; the same
    // holds for the invoice date below.
    control(QStringLiteral("TranDate")).text = f.date.toString(dateFormat);
    control(QStringLiteral("Nature")).text = f.terms;
    control(QStringLiteral("PartyName")).text = f.partyName;
    control(QStringLiteral("PartyAdd")).text = f.partyAddress;
    control(QStringLiteral("PartyTel")).text = f.partyTel;
    control(QStringLiteral("D1Txt")).text = f.invoiceNo;
    control(QStringLiteral("D1DtTxt")).text = f.invoiceDate.toString(dateFormat);
    control(QStringLiteral("DescLbl")).text = f.desc;

    printparts::fillTotals(*this, f.discount, f.netTotal, f.received, f.balance);
    // The gross total as the screen shows and the note stores it: the lines' sum in whole units,
    // not their exact sum.
    control(QStringLiteral("Function3")).text =
        text::Format(roundToWholeEven(printparts::linesTotal(lines)), kLineAmount);
    control(QStringLiteral("WrdsLbl")).text = f.amountInWords;
    control(QStringLiteral("CLbl")).visible = f.cancelled;

    // The gross line and the received row get the credit note's own wording here, in place of the
    // captions set in the footer.
    printparts::fillTotalsCaptions(*this, session.CurrencySymbol, QStringLiteral("Gross Totals"),
                                   QStringLiteral("Amount Paid"));

    printparts::fillCompanyLines(*this, session);
    printparts::fillPreparedBy(*this, session);
    // Must come after linesTotal has read the lines: the move hands them to the report, and the
    // local recordset must not be used afterwards.
    setData(report::ReportData(std::move(lines)));
}

void ShowSReturn(const Session &session, const SReturnFields &fields, db::Recordset lines, const QImage &logo,
                 QWidget *parent)
{
    // The report lives on this stack frame, which works because the preview is modal and returns
    // only when closed.
    SReturn printout;
    printout.initialise(session, fields, std::move(lines), logo);
    report::ShowReport(printout, parent);
}

} // namespace kevra::sales
