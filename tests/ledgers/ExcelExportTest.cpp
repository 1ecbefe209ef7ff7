// The Excel export: the workbook's cells read back from the written .xlsx file.
#include "LedgerFixture.h"

#include "common/session/Codes.h"
#include "ledgers/AccLedgers.h"
#include "ledgers/ExcelExport.h"
#include "support/WorkbookParts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kevra;
using namespace kevra::ledgers;

namespace {

constexpr qint64 kCash = AccCashInHand;

// Runs the export without starting another program: the openFile hook records each workbook's path
// in written, and the tests read the cells back from that file.
class ExcelExport : public kevra::test::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The written workbook is kept here instead of being opened.
        previous = ui::setPlatformHooks({});
        // setPlatformHooks returns the hooks it replaces, so installing an empty set first is how
        // the current ones are obtained. The copy keeps the others as they were and changes
        // openFile alone.
        ui::PlatformHooks hooks = previous;
        hooks.openFile = [this](const QString &path) {
            written << path;
            // Read when the hook is called, not when it is installed, so a test can switch opens
            // between two exports to play a desktop with no program for the file.
            return opens;
        };
        ui::setPlatformHooks(hooks);
    }
    void TearDown() override
    {
        // The installed hook captures this fixture, so it has to be taken out before the fixture
        // goes away.
        ui::setPlatformHooks(previous);
        for (const QString &p : written)
            QFile::remove(p);
        LedgerTest::TearDown();
    }
    // Sets the account code and leaves the period alone. A test that wants a date range clicks
    // DateOpt and sets both dates itself.
    std::unique_ptr<AccLedgers> ledgerOn(qint64 acc)
    {
        auto screen = std::make_unique<AccLedgers>(session());
        screen->ACodeTxt->setText(QString::number(acc));
        return screen;
    }
    ui::PlatformHooks previous;
    QStringList written;
    bool opens = true;
};

} // namespace

TEST_F(ExcelExport, LedgerWorkbookHoldsTitlesHeadingsOpeningLineRowsAndBoldTotals)
{
    // Amounts are posted in hundredths. The opening 1000.00 plus the receipt of 250.10 gives
    // 1250.10, and the payment of 1300.20 takes it to -50.10, shown as 50.10 with the status
    // Credit.
    addLines(openingTranNo(), {{kCash, 100000, {}, "Opening"}});
    post(TranTypeCashReceipt, 7, "2026-07-05", {{kCash, 25010, {}, "Receipt"}}, {false, 1, 0, "R-1"});
    post(TranTypeCashPayment, 3, "2026-08-01", {{kCash, {}, 130020, "Payment"}});
    auto screen = ledgerOn(kCash);
    screen->DateOpt->click();
    screen->LedgerDt[0]->setDate(QDate(2026, 7, 1));
    screen->LedgerDt[1]->setDate(QDate(2026, 12, 31));
    screen->ExcelBttn->click();
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The export rebuilt the screen first.
    EXPECT_EQ(screen->Balance->text(), "50.10");

    const kevra::test::XlsxCells x = kevra::test::ReadXlsx(written[0]);
    EXPECT_EQ(x.at("A1"), "Cash in Hand");
    EXPECT_EQ(x.at("A2"), "Ledger For The Period From July 01, 2026 To December 31, 2026");
    EXPECT_TRUE(x.bold.contains("A1") && x.blue.contains("A1") && x.blue.contains("A2"));
    const QStringList headings{"Date", "Tran No", "Reference No.", "Description", "Debit", "Credit", "Balance", "Status"};
    const QString cols = "ABCDEFGH";
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(x.at(cols[c] + QString("4")), headings[c]);
        EXPECT_TRUE(x.bold.contains(cols[c] + QString("4")));
    }
    // Widths are keyed by column from 0, so 3 is Description and 0 is Date. The cast drops the
    // fraction that the padding adds.
    EXPECT_EQ(int(x.widths.value(3)), 50); // Excel adds its padding
    EXPECT_EQ(int(x.widths.value(0)), 12);
    // Row 5: the opening line, plain; the balance brought forward a number like every figure.
    EXPECT_EQ(x.at("D5"), "Balance Brought Forward  ");
    // Compared as a number, since the file may store 1000 without the decimals the screen shows.
    EXPECT_EQ(x.at("G5").toDouble(), 1000);
    EXPECT_EQ(x.at("H5"), "Debit");
    EXPECT_FALSE(x.bold.contains("G5"));
    EXPECT_EQ(x.figuresAsText(), QStringList());
    // Rows 6 and 7: the postings; amounts are numbers, the date an Excel date (5 July 2026).
    EXPECT_EQ(x.at("A6"), "46208");
    EXPECT_EQ(x.at("B6"), "CRV 7");
    EXPECT_EQ(x.at("C6"), "R-1");
    EXPECT_EQ(x.at("E6").toDouble(), 250.1);
    EXPECT_EQ(x.at("F6"), "");
    EXPECT_EQ(x.at("G6").toDouble(), 1250.1);
    EXPECT_EQ(x.at("F7").toDouble(), 1300.2);
    EXPECT_EQ(x.at("H7"), "Credit");
    // Row 8 empty; totals in row N + 7 = 9, bold, entered as typed: amounts become numbers.
    EXPECT_EQ(x.at("E8"), "");
    EXPECT_EQ(x.at("E9").toDouble(), 250.1);
    EXPECT_EQ(x.at("F9").toDouble(), 1300.2);
    // The debit total of 250.10 leaves out the opening line, but the closing balance includes it:
    // 1000.00 + 250.10 - 1300.20 = -50.10, written without its sign beside Credit.
    EXPECT_EQ(x.at("G9").toDouble(), 50.1);
    EXPECT_EQ(x.at("H9"), "Credit");
    EXPECT_TRUE(x.bold.contains("E9") && x.bold.contains("H9"));
    // The totals under the screen's caption; the sheet named after the report; the rows' figures
    // in the totals' money format.
    EXPECT_EQ(x.at("A9"), screen->TtlLbl->text().trimmed());
    EXPECT_TRUE(x.at("A9").startsWith("Totals"));
    EXPECT_TRUE(x.bold.contains("A9"));
    EXPECT_EQ(kevra::test::FirstSheetName(written[0]), "Accounts Ledger");
    const QHash<QString, QString> formats = kevra::test::CellNumberFormats(written[0]);
    // Lists the cells that hold a figure in rows 5 to 9. E7 and F6 are absent because each posting
    // fills one side only.
    for (const char *figure : {"G5", "E6", "G6", "F7", "G7", "E9", "F9", "G9"})
        EXPECT_EQ(formats.value(figure), "#,##0.00") << figure;
}

// A report's name as a sheet may be named.
TEST(ExcelSheetName, KeepsToWhatExcelAllows)
{
    // The cases cover characters that are dropped, quotes taken off the ends, a cut to length, and
    // the fallback. "[]:*?/" loses every character and so ends as Sheet1, just like an empty name.
    // The long name is cut inside "Northern", where it reaches 31 characters.
    const struct {
        const char *report;
        const char *sheet;
    } cases[] = {
        {"Trial Balance", "Trial Balance"},
        {"Sales [North]: 2026/27?", "Sales North 202627"},
        {"A*B\\C", "ABC"},
        {"'Quoted'", "Quoted"},
        {"Party Sale Summary of the Northern Region", "Party Sale Summary of the North"},
        {"[]:*?/", "Sheet1"},
        {"", "Sheet1"},
    };
    for (const auto &c : cases) {
        const QString name = ExcelSheetName(QString::fromLatin1(c.report));
        EXPECT_EQ(name, QString::fromLatin1(c.sheet)) << c.report;
        // Excel accepts at most 31 characters in a sheet name.
        EXPECT_LE(name.size(), 31) << c.report;
    }
}

TEST_F(ExcelExport, EmptyWholeYearLedgerHasNoOpeningLineNoRowsAndNoTotals)
{
    // Nothing is posted to this account, and DateOpt is not clicked, so the title takes the
    // "Period Ended On" wording instead of From and To.
    auto screen = ledgerOn(AccSales);
    screen->ExcelBttn->click();
    ASSERT_EQ(written.size(), 1);
    const kevra::test::XlsxCells x = kevra::test::ReadXlsx(written[0]);
    EXPECT_EQ(x.at("A1"), "Sales");
    EXPECT_EQ(x.at("A2"), "Ledger For The Period Ended On December 15, 2026");
    EXPECT_EQ(x.at("H4"), "Status");
    QStringList beyondHeadings;
    // Cell names here are one column letter and a row number, so mid(1) leaves the row. Rows 1 to
    // 4 belong to the titles and headings; anything from row 5 on would be a data or totals cell.
    for (auto it = x.values.cbegin(); it != x.values.cend(); ++it)
        if (it.key().mid(1).toInt() >= 5)
            beyondHeadings << it.key();
    EXPECT_TRUE(beyondHeadings.isEmpty()) << beyondHeadings.join(',').toStdString();
}

TEST_F(ExcelExport, FailuresAreToldByFileOrReasonAndLeaveTheRebuiltScreen)
{
    // Gives the ledger a debit total of 250.10, which each case below looks for as proof that the
    // screen was rebuilt.
    post(TranTypeCashReceipt, 7, "2026-07-05", {{kCash, 25010, {}, "Receipt"}});
    // Kept for putting back after the loop, because the environment is shared by the whole test
    // process. A null value stands for a variable that was not set, which is then unset again.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    QTemporaryDir own;
    // A path inside the temporary folder that is never created, so the folder is missing while its
    // parent exists.
    const QString missing = own.filePath("gone");
    struct Case {
        const char *name;
        QString temporaryFolder;
        bool opens;
        QString told; // a part of the message
        bool kept;    // the written workbook stays for the user
    };
    const std::vector<Case> cases{
        {"no program opens it", own.path(), false, "no program opened it", true},
        {"temporary folder missing", missing, true, "The temporary folder " + missing + " does not exist", false},
        // Not even root may create a file there.
        {"temporary folder unwritable", "/proc", true, "cannot be written in the temporary folder /proc: ", false},
    };
    for (const Case &c : cases) {
        // On Unix, Qt takes its temporary folder from TMPDIR, so each case steers the export to
        // another place by changing the variable before the click.
        qputenv("TMPDIR", c.temporaryFolder.toLocal8Bit());
        opens = c.opens;
        written.clear();
        boxes.clear();
        // A fresh screen for each case, so the total and the wait picture checked below come from
        // this export and not from the one before.
        auto screen = ledgerOn(kCash);
        screen->ExcelBttn->click();
        ASSERT_EQ(boxes.count(), 1) << c.name;
        EXPECT_TRUE(boxes.lastText().contains(c.told)) << c.name << ": " << boxes.lastText().toStdString();
        EXPECT_EQ(boxes.lastTitle(), "Export to Excel") << c.name;
        EXPECT_EQ(boxes.shown().first().icon, ui::MsgIcon::Exclamation) << c.name;
        // The open hook is reached only after a workbook was written. Where writing fails, written
        // stays empty; where only the opening fails, the file is kept and the message must name it
        // so the user can find it.
        EXPECT_EQ(written.size(), c.kept ? 1 : 0) << c.name;
        if (c.kept) {
            EXPECT_TRUE(boxes.lastText().contains(written.first())) << c.name;
            EXPECT_TRUE(QFile::exists(written.first())) << c.name;
            EXPECT_TRUE(written.first().startsWith(own.path())) << c.name;
        }
        // The screen is rebuilt before the file is written, so a failed export still leaves the
        // new total showing and the wait picture hidden.
        EXPECT_EQ(screen->TotalDr->text(), "250.10") << c.name;
        EXPECT_TRUE(screen->WaitPic->isHidden()) << c.name;
    }
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    // Nothing was left in the temporary folder but the workbook handed over.
    EXPECT_EQ(QDir(own.path()).entryList(QDir::Files).size(), 1);

    // A path that cannot be written is a failure with its reason.
    QString reason;
    auto screen = ledgerOn(kCash);
    // Calls the writer directly with a folder that does not exist: it must return false and fill
    // in the reason, without the screen's message box.
    EXPECT_FALSE(WriteExcelWorkbook(screen->excelSheet(), "/nonexistent-folder/x.xlsx", &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(ExcelExport, SheetTotalsRowFollowsTheFirstDataRow)
{
    // The trial balance layout: data from row 5, totals at N + 6.
    ExcelSheet sheet;
    // Each column has a width, and the last two are marked as money. Money cells take hundredths,
    // so 150 is written as 1.5, while the account code in an unmarked column stays 10001001.
    sheet.columns = {{10}, {40}, {12, ExcelKind::Money}, {12, ExcelKind::Money}};
    sheet.title = "Trial Balance";
    sheet.period = "As On " + ExcelTitleDate(QDate(2027, 6, 30));
    sheet.headings = {"Acc Code", "Account Name", "Debit", "Credit"};
    sheet.rows = {{10001001, "Cash in Hand", 150, QVariant()}, {40001001, "Sales", QVariant(), 150}};
    // Totals come as the text the screen shows, and the writer turns "1.50" into the number 1.5.
    sheet.totals = {"", "", "1.50", "1.50"};
    // Two rows give 2 + 6 = 8, which leaves row 7 empty between the data and the totals. The
    // ledger sheet has an opening line as well, so its totals stand one row lower, at N + 7.
    EXPECT_EQ(sheet.totalsRow(), 8);
    QTemporaryDir dir;
    const QString path = dir.filePath("tb.xlsx");
    ASSERT_TRUE(WriteExcelWorkbook(sheet, path));
    const kevra::test::XlsxCells x = kevra::test::ReadXlsx(path);
    EXPECT_EQ(x.at("A2"), "As On June 30, 2027");
    EXPECT_EQ(x.at("A5"), "10001001");
    EXPECT_EQ(x.at("C5"), "1.5");
    EXPECT_EQ(x.at("D5"), "");
    EXPECT_EQ(x.at("B6"), "Sales");
    EXPECT_EQ(x.at("C8").toDouble(), 1.5);
    EXPECT_TRUE(x.bold.contains("D8"));
}
