#include "orders/SaleOrder.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace kevra::orders {

namespace pp = sales::printparts;

namespace {
using report::Item;
using report::Section;
using sales::printparts::greyBar;
using sales::printparts::kLineAmount;
using sales::printparts::kPageWidth;

Item &value(Section &s, const char *name, int left, int top, int width, int height)
{
    return sales::printparts::value(s, name, left, top, width, height).wrapped();
}

Item &greyBox(Section &s, const char *name, int left, int top, int width, int height)
{
    Item &box = s.box(QLatin1String(name), left, top, width, height);
    box.fill = QColor(); // border only
    return box;
}
} // namespace

SaleOrder::SaleOrder() : Report(QStringLiteral("Sale Order"))
{
    page.leftMargin = 1000;
    page.rightMargin = 500;
    page.topMargin = 300;
    page.bottomMargin = 200;

    reportHeader.name = QStringLiteral("Section6");
    pageFooter.name = QStringLiteral("Section3");

    Section &h = pageHeader;
    h.name = QStringLiteral("Section2");
    h.height = 4608;
    sales::printparts::addCompanyBlock(h, 7485);
    h.label(QStringLiteral("VLabel"), 5904, 1800, 4170, 435, QStringLiteral("SALE ORDER")).size(18).bold().italic().center();
    pp::caption(h, "INo", 0, 1872, 1155, 300, "Serial No.");
    value(h, "DocNo", 1152, 1872, 1575, 300);
    pp::caption(h, "IDt", 2880, 1872, 1290, 300, "Date");
    value(h, "TranDate", 4176, 1872, 1440, 300);
    greyBox(h, "Shape4", 0, 2448, 5610, 1295);
    pp::caption(h, "PartyLbl2", 144, 2592, 1155, 285, "From: M/s");
    value(h, "PartyName", 1296, 2592, 4170, 285);
    pp::caption(h, "Label62", 144, 2880, 1155, 300, "Address");
    value(h, "PartyAdd", 1296, 2880, 4170, 570);
    pp::caption(h, "Label12", 144, 3456, 1155, 285, "Telephone");
    value(h, "PartyTel", 1296, 3456, 4170, 285);
    greyBox(h, "Shape3", 5904, 2448, 4170, 1295);
    pp::caption(h, "Label10", 6048, 2592, 2025, 285, "Terms of Payment");
    value(h, "Nature", 8064, 2592, 2010, 285);
    pp::caption(h, "Label4", 6048, 2880, 2025, 300, "Customer Ref. No.");
    value(h, "D1Txt", 8064, 2880, 2010, 300);
    pp::caption(h, "D2", 6048, 3168, 2025, 285, "To Be Delivered on");
    value(h, "D1DtTxt", 8064, 3168, 2010, 285);
    h.label(QStringLiteral("CLbl"), 0, 3600, kPageWidth, 720, QStringLiteral("CANCELLED")).size(27.75).bold().italic().center();
    greyBar(h, "Shape5", 0, 4032, kPageWidth, 45);
    pp::caption(h, "Label2", 0, 4176, 720, 285, "Serial").bold().center();
    pp::caption(h, "Label13", 864, 4176, 2886, 285, "Particulars").bold();
    pp::caption(h, "Label3", 5904, 4176, 1020, 285, "Quantity").bold().right();
    pp::caption(h, "Lbl5", 7200, 4176, 1293, 285, "Rate").bold().right();
    pp::caption(h, "Lbl1", 8496, 4176, 1440, 285, "Amount").bold().right();
    h.line(QStringLiteral("Line1"), 0, 4464, kPageWidth);

    detail.name = QStringLiteral("Section1");
    detail.height = 310;
    detail.field(QStringLiteral("Text1"), QStringLiteral("serial"), 0, 50, 720, 250).center();
    detail.field(QStringLiteral("Text18"), QStringLiteral("itemname"), 864, 50, 4608, 250);
    detail.field(QStringLiteral("Text29"), QStringLiteral("stockout"), 5616, 50, 1005, 240).format(kLineAmount).right();
    detail.field(QStringLiteral("Text37"), QStringLiteral("unit"), 6624, 50, 570, 240).center();
    detail.field(QStringLiteral("Text30"), QStringLiteral("rate"), 7200, 50, 1293, 240).money().format(kLineAmount).right();
    detail.field(QStringLiteral("Text31"), QStringLiteral("itemvalue"), 8496, 50, 1440, 240).money().format(kLineAmount).right();

    Section &f = reportFooter;
    f.name = QStringLiteral("Section7");
    f.height = 2880;
    f.line(QStringLiteral("Line2"), 0, 288, kPageWidth);
    pp::caption(f, "TLbl", 5904, 288, 2448, 285, "Total").bold().right();
    f.label(QStringLiteral("Function1"), 8352, 288, 1575, 285).bold().right();
    greyBar(f, "Shape1", 0, 576, kPageWidth, 45);
    pp::caption(f, "Label15", 0, 864, 1875, 285, "Amount in Words :").bold();
    f.label(QStringLiteral("WrdsLbl"), 0, 1152, 10080, 855).wrapped();
    pp::caption(f, "Label17", 0, 2160, 2160, 285, "Authorized Signatures").bold();
    f.line(QStringLiteral("Line17"), 2160, 2448, 2880);
    pp::caption(f, "PrintByLbl", 0, 2592, 5040, 285, "");
}

void SaleOrder::initialise(const Session &session, const SaleOrderPrintValues &v, const db::Recordset &lines,
                           const QString &programFolder)
{
    // 1. Logo, or the company lines across the whole width.
    const QString logoPath = QDir(programFolder).filePath(QStringLiteral("mylogo.jpg"));
    if (QFileInfo::exists(logoPath)) {
        control(QStringLiteral("Logo")).image = QImage(logoPath);
    } else {
        sales::printparts::spreadCompanyLines(*this);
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
    // 3. Amount in words as the screen shows it.
    control(QStringLiteral("WrdsLbl")).text = v.amountInWords;
    // 4. Cancel mark.
    control(QStringLiteral("CLbl")).visible = v.cancel;
    // 5. Total caption; the total is the exact sum of the printed lines.
    control(QStringLiteral("TLbl")).text = QStringLiteral("Total  ") + session.CurrencySymbol;
    Money total;
    for (int r = 0; r < lines.recordCount(); ++r)
        total += Money::fromDb(lines.valueAt(r, QStringLiteral("ItemValue")));
    control(QStringLiteral("Function1")).text = text::Format(total, kLineAmount);
    // 6. Company lines.
    sales::printparts::fillCompanyLines(*this, session);
    // 7. Prepared by.
    control(QStringLiteral("PrintByLbl")).text = QStringLiteral("Prepared By: ") + session.UName;
    // 8. The rows.
    setData(report::ReportData(lines));
}

void ShowSaleOrder(Session &session, const SaleOrderPrintValues &values, QWidget *parent)
{
    SaleOrder printout;
    printout.initialise(session, values, session.VoucherRst);
    printout.onTerminate = [&session] { session.VoucherRst = db::Recordset(); };
    report::ShowReport(printout, parent);
}

} // namespace kevra::orders
