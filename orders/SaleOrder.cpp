/*
 * Lays out the printed order in the constructor as named controls in a page header, an item band
 * and a report footer, then fills those controls by name in initialise. The names are the only
 * link between the two steps, so a control renamed in one must be renamed in the other, including
 * those the shared helpers add. ShowSaleOrder joins both to the session: it builds the report,
 * fills it from the session's saved lines, arranges their release and opens the preview.
 */
#include "orders/SaleOrder.h"

#include "common/db/Money.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "sales/SalePrintParts.h"


namespace kevra::orders {

namespace pp = sales::printparts;

namespace {
using report::Section;
using sales::printparts::kPageWidth;
// These are constant function pointers, so the layout below calls the shared helpers under short
// local names.
constexpr auto value = &sales::printparts::growingValue;
constexpr auto greyBox = &sales::printparts::outlineBox;
} // namespace

SaleOrder::SaleOrder() : Report(QStringLiteral("Sale Order"))
{
    pp::setUpPage(*this, 1000);

    Section &h = pageHeader;
    h.name = QStringLiteral("Section2");
    h.height = 4608;
    sales::printparts::addCompanyBlock(h, 7485);
    h.label(QStringLiteral("VLabel"), 5904, 1800, 4170, 435, QStringLiteral("SALE ORDER")).size(18).bold().italic().center();
    pp::caption(h, "INo", 0, 1872, 1155, 300, "Serial No.");
    value(h, "DocNo", 1152, 1872, 1575, 300);
    pp::caption(h, "IDt", 2880, 1872, 1290, 300, "Date");
    value(h, "TranDate", 4176, 1872, 1440, 300);
    // The box runs from 2448 to 3743 (2448 + 1295), and the telephone row ends at 3741 (3456 +
    // 285), so a further row needs a taller box and lower column heads.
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
    pp::addCancelMark(h, 3750);
    pp::addColumnHeads(h, 4176);

    detail.name = QStringLiteral("Section1");
    detail.height = 310;
    pp::addItemFields(detail);

    Section &f = reportFooter;
    f.name = QStringLiteral("Section7");
    f.height = 2880;
    pp::addTotalLine(f);
    // The words start at 1152 and are 855 high, so they end at 2007, clear of the signatures
    // placed at 2160.
    f.label(QStringLiteral("WrdsLbl"), 0, 1152, 10080, 855).grows();
    pp::addSignatures(f, 2160);
}

void SaleOrder::initialise(const Session &session, const SaleOrderPrintValues &v, const db::Recordset &lines,
                           const QString &programFolder)
{
    // 1. Logo, or the company lines across the whole width.
    pp::showLogo(*this, programFolder);
    // 2. Header values from the screen.
    pp::fillPartyHeader(*this, v.docNo, v.tranDate, v.terms, v.partyName, v.partyAddress, v.partyTel);
    control(QStringLiteral("D1Txt")).text = v.d1;
    control(QStringLiteral("D1DtTxt")).text = v.d1Date;
    // 3. Amount in words as the screen shows it.
    control(QStringLiteral("WrdsLbl")).text = v.amountInWords;
    // 4. Cancel mark.
    control(QStringLiteral("CLbl")).visible = v.cancel;
    // 5. Total caption and the stored total, the one the amount in words spells out.
    control(QStringLiteral("TLbl")).text = QStringLiteral("Total  ") + session.CurrencySymbol;
    control(QStringLiteral("Function1")).text = text::Format(v.total, pp::kLineAmount);
    // 6. Company lines.
    pp::fillCompanyLines(*this, session);
    // 7. Prepared by.
    pp::fillPreparedBy(*this, session);
    // 8. The rows.
    setData(report::ReportData(lines));
}

void ShowSaleOrder(Session &session, const SaleOrderPrintValues &values, QWidget *parent)
{
    // The report can live on the stack because the preview is modal. The release callback is set
    // before the preview opens and holds the session by reference, so the session must outlive the
    // preview.
    SaleOrder printout;
    printout.initialise(session, values, session.VoucherRst);
    printout.onTerminate = [&session] { session.VoucherRst = db::Recordset(); };
    report::ShowReport(printout, parent);
}

} // namespace kevra::orders
