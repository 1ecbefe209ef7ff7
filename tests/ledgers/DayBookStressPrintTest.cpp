// The printed day book of a book at its limits, through the screen that prints it: references of
// a prefix and an eight-digit serial, names at full length, narrations, every line at the
// ceiling of one amount and the year's totals past 15 integer digits. Nothing may be cut, drawn
// over its neighbour or on a border.
#include "common/report/Faults.h"
#include "common/report/Painter.h"
#include "common/report/Preview.h"
#include "ledgers/DailyJournal.h"
#include "support/PlacedItems.h"
#include "support/PrintStressBook.h"

#include <QDateEdit>
#include <QDir>
#include <QPushButton>

using namespace kevra;
using namespace kevra::test;
using namespace kevra::test::stress;

namespace {

class StressedDayBook : public StressBookTest {
protected:
    void SetUp() override
    {
        StressBookTest::SetUp();
        previousPreview = report::SetPreviewHook([this](const report::Layout &l) { layouts.push_back(l); });
    }
    void TearDown() override
    {
        report::SetPreviewHook(previousPreview);
        StressBookTest::TearDown();
    }
    // A document of two lines at the ceiling: the debit on one account, the credit on another.
    void post(int type, qint64 docNo, const QDate &date, qint64 debitCode, qint64 creditCode, const QString &desc)
    {
        const qint64 tranNo = db().insert("Transactions", {"DocNo", "TranDate", "TranType", "FYID", "Cancel"},
                                          {docNo, date.toString(Qt::ISODate), type, session().FYID, 0});
        for (const bool debit : {true, false}) {
            const qint64 code = debit ? debitCode : creditCode;
            db().insert("SubTransactions", {"TranNo", "AccCode", "AccName", "Desc", "Debit", "Credit"},
                        {tranNo, code, AccountName(db(), code), desc, debit ? QVariant(kCeiling) : QVariant(),
                         debit ? QVariant() : QVariant(kCeiling)});
        }
    }

    std::vector<report::Layout> layouts;
    report::PreviewHook previousPreview;
};

TEST_F(StressedDayBook, PrintsReferencesNamesAndTotalsPastTheCeilingWhole)
{
    // 101 documents at the ceiling: each total is 100,999,999,999,998.99.
    constexpr int kDocuments = 101;
    const int types[] = {38, 39, 28, 41}; // BRV, CRV, BPV, JV
    for (int i = 0; i < kDocuments; ++i)
        post(types[i % 4], 99999999 - i, QDate(2026, 7, 1 + i % 28), i % 2 ? kCustomer : kBank,
             i % 3 ? kCapital : kIncome, i % 5 ? narration() : QStringLiteral("Cash sale"));

    ledgers::DailyJournal screen(session());
    screen.LedgerDt[0]->setDate(QDate(2026, 7, 1));
    screen.LedgerDt[1]->setDate(QDate(2026, 7, 31));
    screen.PrintBttn->click();
    ASSERT_EQ(layouts.size(), 1u);
    const report::Layout &l = layouts[0];
    EXPECT_EQ(report::LayoutFaults(l).join('\n').toStdString(), "");

    QStringList references;
    for (const report::Page &page : l.pages)
        for (const report::PlacedItem &item : page.items)
            if (item.name == "Text2")
                references << item.lines.join(' ');
    EXPECT_EQ(references.size(), 2 * kDocuments);
    EXPECT_TRUE(references.contains("CRV 99999998"));
    EXPECT_TRUE(references.contains("BRV 99999999"));
    const report::Page &last = l.pages.back();
    EXPECT_EQ(itemNamed(last, "Function1").text, "100,999,999,999,998.99");
    EXPECT_EQ(itemNamed(last, "Function2").text, "100,999,999,999,998.99");

    // KEVRA_PRINT_PDF_DIR keeps the print-out as a PDF file, to look at by eye.
    const QString pdfFolder = qEnvironmentVariable("KEVRA_PRINT_PDF_DIR");
    if (!pdfFolder.isEmpty())
        report::WritePdf(l, QDir(pdfFolder).filePath("stressed-day-book.pdf"));
}

} // namespace
