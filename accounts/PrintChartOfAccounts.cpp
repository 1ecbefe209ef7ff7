/*
 * Reads the main types, sub types and accounts of one scope with three queries, links them into
 * nested rows, and lays out a report whose two groups and detail line follow the same three
 * levels. PrintChartOfAccounts ties this together: it clears the session's previous result, reads
 * the rows, defines the layout, hands the rows to the report and opens the preview. The nesting in
 * chartOfAccountsRows and the groups in defineAccList must stay in step.
 */
#include "accounts/PrintChartOfAccounts.h"

#include "common/db/Connection.h"
#include "common/report/Preview.h"
#include "common/session/Session.h"

namespace kevra::accounts {

// A sub type outranks a main type in the second and third queries, but the first looks at typeId
// alone, so a caller that passes level2Id passes its typeId too. With typeId 3 and level2Id 12,
// main type 3, sub type 12 and the accounts under 12 are read.
report::ReportData chartOfAccountsRows(db::Connection &conn, qint64 typeId, qint64 level2Id)
{
    db::Recordset mainTypes =
        typeId == 0 ? conn.query(QStringLiteral("SELECT * FROM AccLevel1 ORDER BY TypeID"))
                    : conn.query(QStringLiteral("SELECT * FROM AccLevel1 WHERE TypeID = ?"), {typeId});
    db::Recordset subTypes =
        level2Id != 0 ? conn.query(QStringLiteral("SELECT * FROM AccLevel2 WHERE Level2ID = ?"), {level2Id})
        : typeId != 0 ? conn.query(QStringLiteral("SELECT * FROM AccLevel2 WHERE TypeID = ? ORDER BY Level2ID"), {typeId})
                      : conn.query(QStringLiteral("SELECT * FROM AccLevel2 ORDER BY Level2ID"));
    // Accounts hold their main type in Level1ID, while AccLevel2 holds it in TypeID, so the two
    // filters differ although both are given typeId.
    db::Recordset accounts =
        level2Id != 0 ? conn.query(QStringLiteral("SELECT * FROM AccLevel3 WHERE Level2ID = ? ORDER BY AccCode"), {level2Id})
        : typeId != 0 ? conn.query(QStringLiteral("SELECT * FROM AccLevel3 WHERE Level1ID = ? ORDER BY AccCode"), {typeId})
                      : conn.query(QStringLiteral("SELECT * FROM AccLevel3 ORDER BY AccCode"));
    // The main types come first and are the rows that rows(0) gives back; each relate then adds
    // the next level down.
    report::ReportData data(mainTypes);
    data.relate(subTypes, QStringLiteral("TypeID"), QStringLiteral("TypeID"));
    data.relate(accounts, QStringLiteral("Level2ID"), QStringLiteral("Level2ID"));
    return data;
}

void defineAccList(report::Report &r, const Session &session)
{
    // The code at the left and the name to its right, at the same places on all three levels;
    // a name longer than its line grows onto the next lines and pushes the rest down.
    constexpr int codeLeft = 120, codeWidth = 1300, nameLeft = 1560, nameWidth = 8100, lineHeight = 285;
    // The code column ends at 120 + 1300 = 1420, which leaves a gap of 140 before the names at
    // 1560.
    const int width = r.page.contentWidth();
    r.caption = QStringLiteral("Chart of Accounts");
    r.reportHeader.name = QStringLiteral("Section4");
    r.reportHeader.height = 900;
    r.reportHeader.companyName(0, 0, width, 420, session.BizName).size(15.75).bold().center();
    r.reportHeader.label("RptLbl", 0, 450, width, 360, "Chart of Accounts").size(12).bold().center();
    r.pageHeader.name = QStringLiteral("Section2");

    report::Section &mainType = r.group(0).header;
    mainType.name = QStringLiteral("Section6");
    mainType.height = 450;
    mainType.box("Shape1", 0, 60, width, 345);
    mainType.field("Text3", "typeid", codeLeft, 90, codeWidth, lineHeight).bold();
    mainType.field("Text1", "type", nameLeft, 90, nameWidth, lineHeight).bold().grows();
    r.group(0).footer.name = QStringLiteral("Section7");

    report::Section &subType = r.group(1).header;
    subType.name = QStringLiteral("Section8");
    subType.height = 330;
    subType.field("Text5", "level2id", codeLeft, 30, codeWidth, lineHeight).bold().italic();
    subType.field("Text4", "l2accname", nameLeft, 30, nameWidth, lineHeight).bold().italic().grows();
    r.group(1).footer.name = QStringLiteral("Section9");

    r.detail.name = QStringLiteral("Section1");
    r.detail.height = lineHeight;
    r.detail.field("Text6", "acccode", codeLeft, 0, codeWidth, lineHeight);
    r.detail.field("Text2", "accname", nameLeft, 0, nameWidth, lineHeight).grows();

    r.pageFooter.name = QStringLiteral("Section3");
    r.pageFooter.height = 500;
    r.pageFooter.line("Line1", 0, 60, width);
    r.pageFooter.label("Label10", 0, 140, 3000, lineHeight, "Page  %p  of  %P");
    r.pageFooter.label("Label7", 3300, 140, 2600, lineHeight, "Date %d");
    // Takes what is left of the page from 6000 on, so its right-aligned text ends at the margin;
    // the date label ends before it, at 3300 + 2600 = 5900.
    r.pageFooter.label("PrintByLbl", 6000, 140, width - 6000, lineHeight, "Printed By: " + session.UName).right();
    r.reportFooter.name = QStringLiteral("Section5");
}

void PrintChartOfAccounts(Session &session, QWidget *parent, qint64 typeId, qint64 level2Id)
{
    if (session.CARst.isOpen())
        session.CARst.close();
    report::ReportData rows = chartOfAccountsRows(session.Kevraconn, typeId, level2Id);
    // Has to be taken before setData, because the move there gives the rows away.
    session.CARst = rows.rows(0);
    report::Report r;
    defineAccList(r, session);
    r.setData(std::move(rows));
    r.onTerminate = [&session] { session.CARst.close(); };
    report::ShowReport(r, parent);
}

} // namespace kevra::accounts
