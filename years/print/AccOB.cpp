/*
 * Lays out and fills the printed list of opening balances. The constructor places fixed sections:
 * a report heading, a heading per main type, one per sub type within it, a line per posting, and
 * totals at the end. initialise then writes the session's texts into named controls and hands over
 * the data, so it has to run before the report is shown. ShowOpeningBalances performs these steps
 * in order.
 */
#include "years/print/AccOB.h"

#include "common/report/Preview.h"
#include "common/session/Session.h"
#include "common/text/Format.h"
#include "years/print/OpeningBalancesFeed.h"

namespace kevra::years::print {

namespace {
constexpr int kWidth = 10400;
// The amount columns hold a total of 15 integer digits in bold, "(999,999,999,999,999.99)", and
// end a little inside the totals box; a heading's balance ends two blanks short of its side
// ("Debit", "Credit") at the right edge.
constexpr int kAmountWidth = 2100, kCreditLeft = kWidth - 60 - kAmountWidth, kDebitLeft = kCreditLeft - kAmountWidth;
// This works out to kSideLeft 9740 and kBalanceLeft 7520. A balance therefore ends at 9620, 120
// short of its side. The credit column runs from 8240 to 10340, 60 inside the box.
constexpr int kSideWidth = 660, kSideLeft = kWidth - kSideWidth, kBalanceWidth = 2100,
              kBalanceLeft = kSideLeft - 120 - kBalanceWidth;
constexpr int kNameLeft = 1008;
// The second part formats negatives, so -1234.5 prints as (1,234.50).
const QString kAmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor kShade(224, 224, 224);
} // namespace

AccOB::AccOB() : report::Report(QStringLiteral("Accounts Opening Balances"))
{
    using namespace report;
    // Equal margins centre the kWidth block on the page. Widening kWidth narrows both.
    page.leftMargin = page.rightMargin = (page.width - kWidth) / 2;

    reportHeader.name = QStringLiteral("Section4");
    reportHeader.height = 1005;
    reportHeader.companyName(0, 0, kWidth, 435).size(15.75).bold().center();
    reportHeader.label("ReportLabel", 0, 432, kWidth, 285, "Accounts Opening Balances").size(11).bold().center();
    reportHeader.label("ReportDate", 0, 720, kWidth, 285).center();

    pageHeader.name = QStringLiteral("Section2");
    pageHeader.height = 0;

    Section &main = group(0).header; // one per main type
    main.name = QStringLiteral("Section6");
    main.height = 700;
    main.box("Shape1", 0, 288, kWidth, 330).filled(kShade, false);
    main.field("Text14", "Level1ID", 40, 288, 870, 285).bold();
    // The name stops 80 short of the balance: 7520 - 1008 - 80 leaves a width of 6432.
    main.field("Text2", "Type", kNameLeft, 288, kBalanceLeft - kNameLeft - 80, 285).bold().grows();
    main.field("Text7", "Bal", kBalanceLeft, 288, kBalanceWidth, 285).total().format(kAmountFormat).right().bold();
    main.field("Text8", "Status", kSideLeft, 288, kSideWidth, 285).bold();

    Section &sub = group(1).header; // one per sub type
    sub.name = QStringLiteral("Section8");
    sub.height = 575;
    sub.field("Text16", "Level2ID", 0, 0, 1005, 285).bold();
    sub.field("Text11", "L2AccName", kNameLeft, 0, kBalanceLeft - kNameLeft - 80, 285).bold().grows();
    sub.field("Text12", "Bal", kBalanceLeft, 0, kBalanceWidth, 285).total().format(kAmountFormat).right().bold();
    sub.field("Text13", "Status", kSideLeft, 0, kSideWidth, 285).bold();
    // The column titles belong to this heading, one row below the sub type's name, so they are
    // repeated for each sub type.
    sub.box("Shape3", 0, 288, kWidth, 285).filled(kShade, false);
    sub.label("Label3", 0, 288, 1005, 285, "Acc Code").bold();
    sub.label("Label2", kNameLeft, 288, 3570, 285, "Account Name").bold();
    sub.label("Lbl1", kDebitLeft, 288, kAmountWidth, 285, "Debit ").bold().right();
    sub.label("Lbl2", kCreditLeft, 288, kAmountWidth, 285, "Credit ").bold().right();

    detail.name = QStringLiteral("Section1"); // one per opening posting
    detail.height = 285;
    detail.field("Text4", "AccCode", 0, 0, 1005, 285);
    // The name ends before the debit column here, not before the balance, which leaves 6140 - 1008
    // - 80 = 5052.
    detail.field("Text1", "AccName", kNameLeft, 0, kDebitLeft - kNameLeft - 80, 285).grows();
    detail.field("Text3", "Debit", kDebitLeft, 0, kAmountWidth, 285).money().format(kAmountFormat).right();
    detail.field("Text5", "Credit", kCreditLeft, 0, kAmountWidth, 285).money().format(kAmountFormat).right();

    group(1).footer.name = QStringLiteral("Section9");
    group(0).footer.name = QStringLiteral("Section7");

    pageFooter.name = QStringLiteral("Section3");
    pageFooter.height = 384;
    pageFooter.line("Line1", 0, 60, kWidth);
    pageFooter.label("Label7", 0, 144, 1725, 240, "Date %d").size(8);
    pageFooter.label("Label10", kWidth / 2 - 1005, 144, 2010, 240, "Page  %p  of  %P").size(8).center();
    // Has no text until initialise fills in the user's name.
    pageFooter.label("PrintByLbl", kWidth - 3885, 144, 3885, 240).size(8).right();

    reportFooter.name = QStringLiteral("Section5");
    reportFooter.height = 435;
    reportFooter.box("Shape2", 0, 144, kWidth, 285).filled(kShade, false);
    reportFooter.label("TtlLbl", kDebitLeft - 1400, 144, 1290, 285, "Totals  ").bold();
    // Both sums use the left edge, width and format of the detail columns, so the totals line up
    // under the amounts they add.
    reportFooter.sum("Function1", "Debit", kDebitLeft, 144, kAmountWidth, 285).total().format(kAmountFormat).right().bold();
    reportFooter.sum("Function2", "Credit", kCreditLeft, 144, kAmountWidth, 285).total().format(kAmountFormat).right().bold();
}

void AccOB::initialise(const Session &session, report::ReportData data)
{
    // Controls are looked up by name, so renaming one in the constructor means changing it here
    // too. CoName is not spelled out there; the heading's companyName call is the one that places
    // the company's name.
    control("CoName").text = session.BizName;
    control("ReportDate").text = QStringLiteral("As On ") + text::Format(session.FYStart, QStringLiteral("mmm dd, yyyy"));
    // This and the next two lines replace the constructor's captions with ones that carry the
    // currency symbol.
    control("TtlLbl").text = QStringLiteral("Totals  ") + session.CurrencySymbol;
    control("Lbl1").text = QStringLiteral("Debit ") + session.CurrencySymbol;
    control("Lbl2").text = QStringLiteral("Credit ") + session.CurrencySymbol;
    control("PrintByLbl").text = QStringLiteral("Printed By: ") + session.UName;
    setData(std::move(data));
}

void ShowOpeningBalances(Session &session, qint64 headerTranNo, QWidget *parent)
{
    // The report is a local object, so nothing may go on using it once ShowReport has returned.
    AccOB report;
    report.initialise(session, OpeningBalancesData(session.Kevraconn, session.FYID, headerTranNo));
    report::ShowReport(report, parent);
}

} // namespace kevra::years::print
