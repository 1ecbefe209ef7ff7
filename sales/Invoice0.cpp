#include "sales/Invoice0.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kevra::sales {

namespace {
using report::Item;
using report::Section;

// Report has a caption of its own, so the invoice names its fixed texts differently.
constexpr auto fixedText = &printparts::caption;
using printparts::greyBar;
using printparts::kLineAmount;
constexpr int kWidth = printparts::kPageWidth;
constexpr int kDetailsLineHeight = 225;

// The invoice's values wrap within their boxes.
Item &value(Section &s, const char *name, int left, int top, int width, int height)
{
    return printparts::value(s, name, left, top, width, height).wrapped();
}

Item &greyBox(Section &s, const char *name, int left, int top, int width, int height)
{
    Item &box = s.box(QLatin1String(name), left, top, width, height);
    box.fill = QColor(); // border only
    return box;
}

// The details of each line, one row per line of text, related to the line by its serial.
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
    value(h, "D1Txt", 8064, 2816, 2010, 300);
    fixedText(h, "D2", 6048, 3104, 2025, 285, "Order Date");
    value(h, "D1DtTxt", 8064, 3104, 2010, 285);
    fixedText(h, "D3", 6048, 3392, 2025, 285, "Delivery Challan No.");
    value(h, "D2Txt", 8064, 3392, 2010, 285);
    fixedText(h, "D4", 6048, 3680, 2025, 285, "Delivery Challan Date");
    value(h, "D2DtTxt", 8064, 3680, 2010, 285);
    h.label(QStringLiteral("CLbl"), 0, 3888, kWidth, 720, QStringLiteral("CANCELLED")).size(27.75).bold().italic().center();
    greyBar(h, "Shape5", 0, 4320, kWidth, 45);
    fixedText(h, "Label2", 0, 4464, 720, 285, "Serial").bold().center();
    fixedText(h, "Label13", 864, 4464, 2886, 285, "Particulars").bold();
    fixedText(h, "Label3", 5904, 4464, 1020, 285, "Quantity").bold().right();
    fixedText(h, "Lbl5", 7200, 4464, 1293, 285, "Rate").bold().right();
    fixedText(h, "Lbl1", 8496, 4464, 1440, 285, "Amount").bold().right();
    h.line(QStringLiteral("Line1"), 0, 4752, kWidth);

    // One item line; its details follow as bands of their own, so a line grows by its details.
    Section &line = group(0).header;
    line.name = QStringLiteral("Section1");
    line.height = 310;
    line.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 50, 720, 250).center();
    line.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 864, 50, 4608, 250);
    line.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 5616, 50, 1005, 240).format(kLineAmount).right();
    line.field(QStringLiteral("Text37"), QStringLiteral("unit"), 6624, 50, 570, 240).center();
    line.field(QStringLiteral("Text30"), QStringLiteral("rate"), 7200, 50, 1293, 240).money().format(kLineAmount).right();
    line.field(QStringLiteral("Text31"), QStringLiteral("itemvalue"), 8496, 50, 1440, 240).money().format(kLineAmount).right();
    detail.name = QStringLiteral("Section1Details");
    detail.height = kDetailsLineHeight;
    detail.field(QStringLiteral("Text2"), QStringLiteral("productserials"), 1008, 0, 4461, kDetailsLineHeight).italic();

    Section &f = reportFooter;
    f.name = QStringLiteral("Section7");
    f.height = 3453;
    f.line(QStringLiteral("Line2"), 0, 288, kWidth);
    fixedText(f, "TLbl", 5904, 288, 2448, 285, "Total").bold().right();
    f.label(QStringLiteral("Function1"), 8352, 288, 1575, 285).bold().right();
    greyBar(f, "Shape1", 0, 576, kWidth, 45);
    fixedText(f, "Label15", 0, 864, 1875, 285, "Amount in Words :").bold();
    f.label(QStringLiteral("WrdsLbl"), 0, 1152, 5040, 1155).wrapped();
    greyBox(f, "TBox", 5904, 864, 4185, 1584);
    fixedText(f, "TLbl1", 6048, 1008, 2295, 285, "Discount").bold().right();
    f.label(QStringLiteral("T1"), 8352, 1008, 1590, 285).bold().right();
    fixedText(f, "TLbl4", 6048, 1296, 2295, 285, "Net Total").bold().right();
    f.label(QStringLiteral("T4"), 8352, 1296, 1590, 285).bold().right();
    fixedText(f, "TLbl5", 6048, 1728, 2295, 285, "Amount Received").bold().right();
    f.label(QStringLiteral("T5"), 8352, 1728, 1590, 285).bold().right();
    fixedText(f, "TLbl6", 6048, 2016, 2295, 285, "Balance").bold().right();
    f.label(QStringLiteral("T6"), 8352, 2016, 1590, 285).bold().right();
    fixedText(f, "Label17", 0, 2736, 2160, 285, "Authorized Signatures").bold();
    f.line(QStringLiteral("Line17"), 2160, 3024, 2880);
    fixedText(f, "PrintByLbl", 0, 3168, 5040, 285, "");
}

void Invoice0::initialise(const Session &session, const InvoicePrintValues &v, const db::Recordset &lines,
                          const QString &programFolder)
{
    // 1. Logo, or the company lines across the whole width.
    const QString logoPath = QDir(programFolder).filePath(QStringLiteral("mylogo.jpg"));
    if (QFileInfo::exists(logoPath)) {
        control(QStringLiteral("Logo")).image = QImage(logoPath);
    } else {
        printparts::spreadCompanyLines(*this);
    }
    // 2. Header values from the screen.
    control(QStringLiteral("DocNo")).text = v.docNo;
    control(QStringLiteral("TranDate")).text = text::Format(v.tranDate, QStringLiteral("dd-mm-yyyy"));
    control(QStringLiteral("Nature")).text = v.terms;
    control(QStringLiteral("PartyName")).text = v.partyName;
    control(QStringLiteral("PartyAdd")).text = v.partyAddress;
    control(QStringLiteral("PartyTel")).text = v.partyTel;
    control(QStringLiteral("D1Txt")).text = v.d1;
    control(QStringLiteral("D1DtTxt")).text = v.d1Date;
    control(QStringLiteral("D2Txt")).text = v.d2;
    control(QStringLiteral("D2DtTxt")).text = v.d2Date;
    // 3. Totals and words as the screen shows them.
    printparts::fillTotals(*this, v.discountText, v.netTotalText, v.receivedText, v.balanceText);
    control(QStringLiteral("WrdsLbl")).text = v.amountInWords;
    // The gross total is the exact sum of the printed lines.
    Money gross;
    for (int r = 0; r < lines.recordCount(); ++r)
        gross += Money::fromDb(lines.valueAt(r, QStringLiteral("ItemValue")));
    control(QStringLiteral("Function1")).text = text::Format(gross, kLineAmount);
    // 4. Cancel mark.
    if (v.cancel == Qt::Unchecked)
        control(QStringLiteral("CLbl")).visible = false;
    else if (v.cancel == Qt::Checked)
        control(QStringLiteral("CLbl")).visible = true;
    // 5. Totals captions.
    printparts::fillTotalsCaptions(*this, session.CurrencySymbol, QStringLiteral("Gross Total"),
                                   QStringLiteral("Amount Received"));
    // 6. Company block by print format.
    const int format = session.InvoiceType;
    const QStringList companyBlock = {"CoName", "CoAdd", "CoTel", "CoEMail", "Logo", "HeadLine"};
    if (format == 11 || format == 12) {
        page.topMargin = session.InvoiceTM;
        for (const QString &name : companyBlock)
            control(name).visible = false;
    } else if (format == 1 || format == 2) {
        for (const QString &name : companyBlock)
            control(name).visible = true;
        printparts::fillCompanyLines(*this, session);
    }
    // 7. Quantity columns by print format.
    if (format == 2 || format == 12 || format == 1 || format == 11) {
        const bool shown = format == 1 || format == 11;
        for (const char *name : {"Label3", "Lbl5", "Text29", "Text37", "Text30"})
            control(QLatin1String(name)).visible = shown;
    }
    // 8. Without a discount only the received and balance rows stay, moved up into a smaller box.
    if (Money::parseOrZero(v.discountText).isZero()) {
        for (const char *name : {"TLbl1", "T1", "TLbl4", "T4"})
            control(QLatin1String(name)).visible = false;
        for (const char *name : {"TLbl5", "T5", "TLbl6", "T6"})
            control(QLatin1String(name)).top -= 720;
        control(QStringLiteral("TBox")).height = 864;
    }
    // 9. Printed by.
    control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Prepared By: ") + session.UName;
    // 10. The rows.
    setData(report::ReportData(lines).relate(detailRows(lines), QStringLiteral("Serial"), QStringLiteral("DetailSerial")));
}

void ShowInvoice0(const Session &session, const InvoicePrintValues &values, const db::Recordset &lines, QWidget *parent)
{
    Invoice0 printout;
    printout.initialise(session, values, lines);
    report::ShowReport(printout, parent);
}

} // namespace kevra::sales
