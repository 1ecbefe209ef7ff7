/*
 * Lays out and fills the blocks that printed sale documents have in common. The layout functions
 * add named controls to a section; the fill functions look those controls up by name and set their
 * text. A block therefore has to be added before it is filled, and a control renamed in one place
 * has to be renamed in the other. applyPrintFormat works the same way, showing or hiding controls
 * by name. linesTotal and detailRows work instead on the document's stored lines, giving their sum
 * and the rows of their details.
 */
#include "sales/SalePrintParts.h"

#include "common/db/Money.h"
#include "common/session/Session.h"
#include "common/text/Format.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kevra::sales::printparts {

using report::Item;
using report::Section;

// The two patterns differ by a space before a bracketed negative: -1500 prints as "(1,500.00)"
// with the first and " (1,500.00)" with the second.
const QString kLineAmount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kTotalAmount = QStringLiteral("#,##0.00; (#,##0.00)");

namespace {
const QColor kGrey(0x80, 0x80, 0x80);
// The text lines of the company block, as spreadCompanyLines moves them. Logo and HeadLine are
// left out because they keep their place.
constexpr const char *kCompanyLines[] = {"CoName", "CoAdd", "CoTel", "CoEMail"};
} // namespace

Item &caption(Section &s, const char *name, int left, int top, int width, int height, const char *text)
{
    return s.label(QLatin1String(name), left, top, width, height, QString::fromLatin1(text)).italic();
}

// Left without text here; the fill functions find it by its name and set it.
Item &value(Section &s, const char *name, int left, int top, int width, int height)
{
    return s.label(QLatin1String(name), left, top, width, height).bold();
}

Item &greyBar(Section &s, const char *name, int left, int top, int width, int height)
{
    return s.box(QLatin1String(name), left, top, width, height).filled(kGrey, false);
}

Item &growingValue(Section &s, const char *name, int left, int top, int width, int height)
{
    return value(s, name, left, top, width, height).grows();
}

// The height starts at 0 and grows() lets the text take the room it needs.
Item &addCancelMark(Section &s, int top)
{
    return s.label(QStringLiteral("CLbl"), 0, top, kPageWidth, 0, QStringLiteral("CANCELLED"))
        .size(27.75).bold().italic().center().grows();
}

Item &outlineBox(Section &s, const char *name, int left, int top, int width, int height)
{
    Item &box = s.box(QLatin1String(name), left, top, width, height);
    // A default QColor is invalid, which is different from black and leaves the box without a
    // fill.
    box.fill = QColor(); // border only
    return box;
}

void setUpMargins(report::Report &r, int leftMargin)
{
    r.page.leftMargin = leftMargin;
    r.page.rightMargin = 500;
    r.page.topMargin = 300;
    r.page.bottomMargin = 200;
}

// Already adds the page number, so calling addPageNumbers as well would put a second PageLbl in
// the footer.
void setUpPage(report::Report &r, int leftMargin)
{
    setUpMargins(r, leftMargin);
    r.reportHeader.name = QStringLiteral("Section6");
    r.pageFooter.name = QStringLiteral("Section3");
    addPageNumbers(r);
}

void addPageNumbers(report::Report &r)
{
    r.pageFooter.height = 300;
    r.pageFooter.label(QStringLiteral("PageLbl"), 0, 0, kPageWidth, 285, QStringLiteral("Page %p of %P"))
        .size(8)
        .italic()
        .right();
}

// The text lines start at 2592, just right of the 2580 wide logo, and the grey bar at 1584 clears
// its 1575 height. The image is empty until showLogo sets it.
void addCompanyBlock(Section &s, int lineWidth)
{
    s.image(QStringLiteral("Logo"), QImage(), 0, 0, 2580, 1575);
    s.companyName(2592, 0, lineWidth, 435).size(18).bold().italic().right();
    s.companyLine(QStringLiteral("CoAdd"), 2592, 432, lineWidth, 285).size(9.75).right();
    s.companyLine(QStringLiteral("CoTel"), 2592, 672, lineWidth, 285).size(9.75).right();
    s.companyLine(QStringLiteral("CoEMail"), 2592, 912, lineWidth, 285).size(9.75).right();
    greyBar(s, "HeadLine", 0, 1584, kPageWidth, 45);
}

// For a block without a logo: the lines give up the indent kept for it and are centred over the
// page width. Their tops stay, so they remain stacked.
void spreadCompanyLines(report::Report &r)
{
    for (const char *name : kCompanyLines) {
        Item &line = r.control(QLatin1String(name));
        line.left = 0;
        line.width = kPageWidth;
        line.alignment = report::Align::Center;
    }
}

void fillCompanyLines(report::Report &r, const Session &session)
{
    r.control(QStringLiteral("CoName")).text = session.BizName;
    r.control(QStringLiteral("CoAdd")).text = session.BizAdd;
    r.control(QStringLiteral("CoTel")).text = session.BizTel;
    r.control(QStringLiteral("CoEMail")).text = session.BizEMail;
}

// A missing or unreadable file gives a null image instead of an error, and showLogo tests for
// that.
QImage companyLogo(const QString &programFolder)
{
    return QImage(QDir(programFolder).filePath(QStringLiteral("mylogo.jpg")));
}

void showLogo(report::Report &r, const QString &programFolder)
{
    const QImage logo = companyLogo(programFolder);
    if (!logo.isNull()) {
        r.control(QStringLiteral("Logo")).image = logo;
    } else {
        spreadCompanyLines(r);
    }
}

// Formats 11 and 12 hide the company block and take the given top margin; 1 and 2 show the block
// and fill it. In both pairs the first shows quantity, unit and rate with their heads and the
// second hides them, leaving the amount. Another number changes nothing. The company block, column
// heads and item fields have to be in the report already.
void applyPrintFormat(report::Report &r, int format, int letterheadTopMargin, const Session &session)
{
    const QStringList companyBlock = {"CoName", "CoAdd", "CoTel", "CoEMail", "Logo", "HeadLine"};
    if (format == 11 || format == 12) {
        r.page.topMargin = letterheadTopMargin;
        for (const QString &name : companyBlock)
            r.control(name).visible = false;
    } else if (format == 1 || format == 2) {
        for (const QString &name : companyBlock)
            r.control(name).visible = true;
        fillCompanyLines(r, session);
    }
    if (format == 1 || format == 2 || format == 11 || format == 12) {
        const bool shown = format == 1 || format == 11;
        // The heads of quantity and rate from addColumnHeads, then the quantity, unit and rate
        // fields from addItemFields. The unit has no head of its own.
        for (const char *name : {"Label3", "Lbl5", "Text29", "Text37", "Text30"})
            r.control(QLatin1String(name)).visible = shown;
    }
}

void addColumnHeads(Section &s, int top)
{
    greyBar(s, "Shape5", 0, top - 144, kPageWidth, 45);
    caption(s, "Label2", kSerialColumn.left, top, kSerialColumn.width, 285, "Serial").bold().center();
    caption(s, "Label13", kItemColumn.left, top, 2886, 285, "Particulars").bold();
    caption(s, "Label3", kQuantityColumn.left, top, kQuantityColumn.width, 285, "Quantity").bold().right();
    caption(s, "Lbl5", kRateColumn.left, top, kRateColumn.width, 285, "Rate").bold().right();
    caption(s, "Lbl1", kAmountColumn.left, top, kAmountColumn.width, 285, "Amount").bold().right();
    s.line(QStringLiteral("Line1"), 0, top + 288, kPageWidth);
}

void addItemFields(Section &s)
{
    // Gives the fields of a row one top and takes left and width from the column, so they stand
    // under their heads.
    const auto at = [&](const char *name, const char *column, Column c, int height) -> Item & {
        return s.field(QLatin1String(name), QLatin1String(column), c.left, 50, c.width, height);
    };
    at("Text1", "serial", kSerialColumn, 250).center().grows();
    // Serial and description may grow, so a long description wraps instead of being cut; the
    // number fields keep their height.
    at("Text18", "itemname", kItemColumn, 250).grows();
    // Formatted like the amounts but without money(), as a quantity is a plain number.
    at("Text29", "stockout", kQuantityColumn, 240).format(kLineAmount).right();
    at("Text37", "unit", kUnitColumn, 240).center();
    at("Text30", "rate", kRateColumn, 240).money().format(kLineAmount).right();
    at("Text31", "itemvalue", kAmountColumn, 240).money().format(kLineAmount).right();
}

void addTotalLine(Section &s)
{
    s.line(QStringLiteral("Line2"), 0, 288, kPageWidth);
    caption(s, "TLbl", 5904, 288, 2400, 285, "Total").bold().right();
    s.label(QStringLiteral("Function1"), kAmountColumn.left, 288, kAmountColumn.width, 285)
        .bold().right().money().format(kLineAmount);
    greyBar(s, "Shape1", 0, 576, kPageWidth, 45);
    caption(s, "Label15", 0, 864, 1875, 285, "Amount in Words :").bold();
}

// label and total are control names and text is the printed caption. fillTotals and
// fillTotalsCaptions look for names such as T1 and TLbl1, so rows meant for them have to be added
// under those names.
void addTotalsRow(Section &s, const char *label, const char *text, const char *total, int top)
{
    caption(s, label, 6048, top, 2130, 285, text).bold().right();
    value(s, total, 8200, top, 1790, 285).right().money().format(kTotalAmount);
}

void addSignatures(Section &s, int top)
{
    caption(s, "Label17", 0, top, 2160, 285, "Authorized Signatures").bold();
    // Starts where the caption's 2160 width ends, leaving a line to sign on beside it.
    s.line(QStringLiteral("Line17"), 2160, top + 288, 2880);
    // Empty until fillPreparedBy puts in the user's name.
    caption(s, "PrintByLbl", 0, top + 432, 5040, 285, "");
}

void fillPartyHeader(report::Report &r, const QString &docNo, const QDate &tranDate, const QString &terms,
                     const QString &partyName, const QString &partyAddress, const QString &partyTel)
{
    r.control(QStringLiteral("DocNo")).text = docNo;
    // In this pattern mm is the month, where Qt's own formats write MM: 5 March 2024 prints as
    // 05-03-2024.
    r.control(QStringLiteral("TranDate")).text = text::Format(tranDate, QStringLiteral("dd-mm-yyyy"));
    r.control(QStringLiteral("Nature")).text = terms;
    r.control(QStringLiteral("PartyName")).text = partyName;
    r.control(QStringLiteral("PartyAdd")).text = partyAddress;
    r.control(QStringLiteral("PartyTel")).text = partyTel;
}

// Adds the amounts as stored instead of multiplying again, so the sum matches the printed lines to
// the cent. No lines give zero.
Money linesTotal(const db::Recordset &lines)
{
    Money total;
    for (int r = 0; r < lines.recordCount(); ++r)
        total += Money::fromDb(lines.valueAt(r, QStringLiteral("ItemValue")));
    return total;
}

void fillPreparedBy(report::Report &r, const Session &session)
{
    r.control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Prepared By: ") + session.UName;
}

db::Recordset detailRows(const db::Recordset &lines)
{
    std::vector<db::Recordset::Row> rows;
    for (int r = 0; r < lines.recordCount(); ++r) {
        const QString details = lines.valueAt(r, QStringLiteral("ProductSerials")).toString();
        if (details.isEmpty())
            continue;
        const QVariant serial = lines.valueAt(r, QStringLiteral("Serial"));
        for (const QString &text : details.split(QLatin1Char('\n')))
            rows.push_back({serial, text});
    }
    return db::Recordset({QStringLiteral("DetailSerial"), QStringLiteral("productserials")}, std::move(rows));
}

// Takes the text of a screen box and puts it in the print pattern: 1500 becomes 1,500.00. Text
// that is no amount prints as nothing instead of as zero.
QString totalText(const QString &boxText)
{
    const std::optional<Money> m = Money::parse(boxText);
    return m ? text::Format(*m, kTotalAmount) : QString();
}

void fillTotals(report::Report &r, const QString &discount, const QString &netTotal, const QString &received,
                const QString &balance)
{
    r.control(QStringLiteral("T1")).text = totalText(discount);
    r.control(QStringLiteral("T4")).text = totalText(netTotal);
    r.control(QStringLiteral("T5")).text = totalText(received);
    r.control(QStringLiteral("T6")).text = totalText(balance);
}

// The caller words the gross and received captions, while the other three are fixed. With the
// symbol Rs. the net caption reads "Net Total  Rs."; an empty symbol leaves the two spaces at the
// end.
void fillTotalsCaptions(report::Report &r, const QString &symbol, const QString &gross, const QString &received)
{
    const QString gap = QStringLiteral("  ");
    r.control(QStringLiteral("TLbl")).text = gross + gap + symbol;
    r.control(QStringLiteral("TLbl1")).text = QStringLiteral("Discount") + gap + symbol;
    r.control(QStringLiteral("TLbl4")).text = QStringLiteral("Net Total") + gap + symbol;
    r.control(QStringLiteral("TLbl5")).text = received + gap + symbol;
    r.control(QStringLiteral("TLbl6")).text = QStringLiteral("Balance") + gap + symbol;
}

} // namespace kevra::sales::printparts
