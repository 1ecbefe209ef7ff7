// The drill-downs from report rows: which rows open a document, and the order of the checks
// before an account's ledger opens.
#include "LedgerFixture.h"

#include "common/session/Codes.h"
#include "ledgers/DrillDown.h"
#include "ledgers/DrillDownGrid.h"

#include <QAbstractItemModelTester>

using namespace kevra;
using namespace kevra::ledgers;

namespace {
class DrillDown : public kevra::test::LedgerTest {};
} // namespace

// Every call goes through OpenVoucherByTranType with plain strings, as a report row supplies them,
// and the fixture's drills list shows what was handed on.
TEST_F(DrillDown, OnlyTheTypesWithAnEntryScreenOpenTheirDocument)
{
    // handedKey is compared only where opens is true, so the 0 in the refusing rows is just a
    // filler. In the row of type 11 the 0 does count: 15 goes in and 0 must come out.
    struct Case {
        QString tranNo, type;
        bool opens;
        qint64 handedKey;
    } cases[] = {
        {"", "28", false, 0},     // no current row
        {"15", "28", true, 15},  {"15", "29", true, 15},  {"15", "32", true, 15},  {"15", "35", true, 15},
        {"15", "38", true, 15},  {"15", "39", true, 15},  {"15", "41", true, 15},
        {"15", "11", true, 0},   // the year's opening balances, by no key
        {"15", "31", false, 0},  {"15", "91", false, 0},  {"15", "93", false, 0}, {"15", "", false, 0},
    };
    for (const Case &c : cases) {
        drills.clear();
        OpenVoucherByTranType(session(), c.tranNo, c.type);
        // Stops the test on a wrong count, because drills[0] below needs an entry to read.
        ASSERT_EQ(drills.size(), c.opens ? 1u : 0u) << c.type.toStdString();
        if (c.opens) {
            EXPECT_EQ(drills[0].type, c.type.toInt());
            EXPECT_EQ(drills[0].tranNo, c.handedKey);
        }
    }
}

TEST_F(DrillDown, LedgerRequestChecksTheRightBeforeOrAfterTheEmptyCode)
{
    relogin(3);
    // Here true withholds the right: the request below ends in "Not Allowed", and after the same
    // call with false the ledgers open.
    setRight(RightAccountLedgers, 3, true);
    // The account balances screen stops quietly on an empty grid...
    OpenLedgerByCode(session(), "", LedgerCheckOrder::EmptyCodeFirst);
    EXPECT_EQ(boxes.count(), 0);
    // ...the customer and cash balances tell a refused user first.
    OpenLedgerByCode(session(), "", LedgerCheckOrder::RightFirst);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), "Not Allowed");
    EXPECT_TRUE(boxes.lastText().startsWith("You do not have access to "));
    EXPECT_TRUE(ledgerRequests.isEmpty());

    setRight(RightAccountLedgers, 3, false);
    boxes.clear();
    // With the right given, the empty code still opens nothing and shows no box, so only the two
    // real codes reach ledgerRequests, in the order of the calls.
    OpenLedgerByCode(session(), "", LedgerCheckOrder::RightFirst);
    OpenLedgerByCode(session(), "10001001", LedgerCheckOrder::RightFirst);
    OpenLedgerByCode(session(), "12001001", LedgerCheckOrder::EmptyCodeFirst);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ledgerRequests, (QStringList{"10001001", "12001001"}));
}

TEST_F(DrillDown, GridModelShowsFormattedCellsAndPassesTheModelTester)
{
    RecordsetTableModel model;
    // Attached before the columns and rows are set, so it watches those changes too; in Fatal mode
    // the first broken model rule aborts the test run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setColumns({{"Date", "TranDate", "dd-MM-yy", 1000, Qt::AlignHCenter},
                      {"Debit", "Debit", "0.00;(0.00)", 1000, Qt::AlignRight, true},
                      {"Text", "Desc", QString(), 1000, Qt::AlignLeft}});
    // Amounts are whole hundredths: -1250 becomes 12.50 and takes the bracketed second half of the
    // format. A null amount stays blank instead of reading 0.00.
    model.setRows(db::Recordset({"TranDate", "Debit", "Desc"},
                                {{"2026-07-05", qlonglong(-1250), "a"}, {"2026-12-31", QVariant(), QVariant()}}));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.cellText(0, 0), "05-07-26");
    EXPECT_EQ(model.cellText(0, 1), "(12.50)");
    EXPECT_EQ(model.cellText(1, 1), "");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Debit");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A default recordset has no field names either, yet the model must accept it as zero rows.
    model.setRows(db::Recordset());
    EXPECT_EQ(model.rowCount(), 0);
}
