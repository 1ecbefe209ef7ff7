#include "ledgers/GJ.h"

#include "common/report/Preview.h"
#include "common/report/Report.h"
#include "common/session/Session.h"
#include "common/text/Format.h"

namespace kevra::ledgers {

void defineGJ(report::Report &r, const Session &session, const QDate &from, const QDate &to, const db::Recordset &rows)
{
    constexpr int width = 14380; // the whole width of the landscape page
    // The amount columns hold a total of 15 integer digits in the totals' bold type, ending a
    // little inside the totals box; the description gives way and grows.
    constexpr int kAmountWidth = 2150, kCreditLeft = width - 60 - kAmountWidth, kDebitLeft = kCreditLeft - kAmountWidth;
    // The code's column stands off the name's, whose head opens with a blank: the two heads
    // still read as two.
    constexpr int kCodeLeft = 2060;
    const QColor grey(224, 224, 224);
    const QString amount = QStringLiteral("#,##0.00;(#,##0.00)");
    const QString long_ = QStringLiteral("mmmm dd, yyyy");
    r.caption = QStringLiteral("General Journal");
    r.page.width = 16838; // A4 landscape
    r.page.height = 11906;
    r.page.leftMargin = 1440;
    r.page.rightMargin = 1000;
    r.page.topMargin = 300;
    r.page.bottomMargin = 300;

    report::Section &head = r.reportHeader;
    head.name = QStringLiteral("Section4");
    head.height = 1155;
    head.companyName(0, 0, width, 432, session.BizName).size(14.25).bold().center();
    head.label("ReportLabel", 0, 432, width, 285, "Journal Report").size(12).bold().italic().center();
    head.label("LedgerDate", 0, 720, width, 285,
               "For The Period From  " + text::Format(from, long_) + "  To  " + text::Format(to, long_))
        .size(12).bold().italic().center();

    report::Section &ph = r.pageHeader;
    ph.name = QStringLiteral("Section2");
    ph.height = 405;
    ph.box("Shape3", 0, 0, width, 285).filled(grey, false);
    ph.label("Label1", 0, 0, 1005, 285, "Tran. No.").size(9).bold().italic().center();
    ph.label("Label4", 1008, 0, kCodeLeft - 1008, 285, "Date").size(9).bold().italic().center();
    ph.label("Label5", kCodeLeft, 0, 1005, 285, " Acc Code").size(9).bold().italic().center();
    ph.label("Label3", 3168, 0, 3162, 285, " Account Name").size(9).bold().italic();
    ph.label("Label2", 6336, 0, kDebitLeft - 6336, 285, " Description").size(9).bold().italic();
    ph.label("Lbl1", kDebitLeft, 0, kAmountWidth, 285, "Debit " + session.CurrencySymbol).size(9).bold().italic().right();
    ph.label("Lbl2", kCreditLeft, 0, kAmountWidth, 285, "Credit " + session.CurrencySymbol).size(9).bold().italic().right();

    report::Section &d = r.detail;
    d.name = QStringLiteral("Section1");
    d.height = 285;
    // A prefix and an eight-digit serial ("CRV 99999998") are wider than the column: the serial
    // wraps under its prefix.
    d.field("Text2", "TranRefShort", 0, 0, 1005, 285).size(9).center().grows();
    d.field("Text7", "TranDate", 1008, 0, kCodeLeft - 1008, 285).format("dd-MM-yy").size(9).center();
    d.field("Text6", "AccCode", kCodeLeft, 0, 1008, 285).size(9).center();
    d.field("Text4", "AccName", 3168, 0, 3015, 285).size(9).grows();
    d.field("Text1", "Desc", 6336, 0, kDebitLeft - 6336 - 60, 285).size(9).grows();
    d.field("Text3", "Debit", kDebitLeft, 0, kAmountWidth, 285).money().format(amount).size(9).right();
    d.field("Text5", "Credit", kCreditLeft, 0, kAmountWidth, 285).money().format(amount).size(9).right();

    report::Section &foot = r.pageFooter;
    foot.name = QStringLiteral("Section3");
    foot.height = 390;
    foot.line("Line5", 0, 144, width);
    foot.label("Label13", 0, 144, 1725, 240, "Date %d").size(8.25).italic();
    foot.label("Label12", width / 2 - 1005, 144, 2010, 240, "Page  %p  of  %P").size(8.25).italic().center();
    foot.label("PrintByLbl", width - 4305, 144, 4305, 240, "Printed By: " + session.UName).size(8.25).italic().right();

    report::Section &end = r.reportFooter;
    end.name = QStringLiteral("Section5");
    end.height = 435;
    end.box("Shape2", 0, 144, width, 285).filled(grey, false);
    end.label("TtlLbl", kDebitLeft - 1500, 144, 1440, 285, "Totals  " + session.CurrencySymbol).size(9).bold().italic().right();
    // The totals show a negative the way the lines and the screen do: "(500.00)", not "-500.00".
    end.sum("Function1", "Debit", kDebitLeft, 144, kAmountWidth, 285).total().format(amount).size(9).bold().right();
    end.sum("Function2", "Credit", kCreditLeft, 144, kAmountWidth, 285).total().format(amount).size(9).bold().right();
    r.setData(report::ReportData(rows));
}

void PrintGJ(Session &session, QWidget *parent, const QDate &from, const QDate &to, const db::Recordset &rows)
{
    report::Report r;
    defineGJ(r, session, from, to, rows);
    report::ShowReport(r, parent);
}

} // namespace kevra::ledgers
