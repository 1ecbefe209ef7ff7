// Batch voucher printing: the checks of the serial range, the dialog's presets and enabled
// boxes, and the vouchers each choice prints on laid-out pages (type, all of the year, a date
// range, a serial range; cancelled vouchers included; sale vouchers on Voucher2).
#include "PrintFixture.h"

#include "common/session/Codes.h"
#include "common/ui/Platform.h"
#include "payments/PrintVouchers.h"
#include "support/PlacedItems.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kevra;
using namespace kevra::payments;
using namespace kevra::test;

namespace {

// Shared by the check of batchSelection() and the dialog test, so both expect the same wording.
const QString kNotNumeric = "The document no. must be a numeric.";

// batchSelection() has three outcomes: a refusal, a selection, or neither, which means nothing to
// print. The serial range is judged first: with no type and empty boxes the answer is the refusal,
// while no type with a good range is silently nothing.
TEST(BatchSelection, SerialRangeIsCheckedOnlyWhenChosenAndBeforeTheType)
{
    struct Case {
        const char *name;
        BatchRequest request;
        // An empty string expects a refusal without comparing its text, as for "5 to 3".
        std::optional<QString> refusal; // nothing: no refusal
        bool selects = false;           // a selection (else nothing to print)
    };
    // The dates are filled in for every request, whatever range is chosen, so the checks can show
    // that values of a range not chosen are ignored.
    const auto req = [](std::optional<int> type, BatchRange range, QString from = {}, QString to = {}) {
        BatchRequest r;
        r.tranType = type;
        r.range = range;
        r.serialFrom = std::move(from);
        r.serialTo = std::move(to);
        r.dateFrom = QDate(2026, 7, 1);
        r.dateTo = QDate(2026, 7, 31);
        return r;
    };
    // Both ends belong to the range, so 5 to 5 is valid, while 5 to 3 is refused. Letters in the
    // boxes matter only with BatchRange::Serials.
    const std::vector<Case> cases = {
        {"5 to 5", req(29, BatchRange::Serials, "5", "5"), std::nullopt, true},
        {"5 to 3", req(29, BatchRange::Serials, "5", "3"), QString(), false},
        {"5 to nothing", req(29, BatchRange::Serials, "5", ""), kNotNumeric, false},
        {"letters", req(29, BatchRange::Serials, "a", "9"), kNotNumeric, false},
        {"no type, bad range", req(std::nullopt, BatchRange::Serials, "", ""), kNotNumeric, false},
        {"no type", req(std::nullopt, BatchRange::All), std::nullopt, false},
        {"all with letters in the boxes", req(41, BatchRange::All, "x", ""), std::nullopt, true},
        {"dates with letters in the boxes", req(41, BatchRange::Dates, "x", "y"), std::nullopt, true},
    };
    for (const Case &c : cases) {
        const BatchOutcome outcome = batchSelection(c.request);
        // get_if gives null when the outcome holds another alternative, so the pointer doubles as
        // the "was refused" flag.
        const auto *refusal = std::get_if<BatchRefusal>(&outcome);
        EXPECT_EQ(refusal != nullptr, c.refusal.has_value()) << c.name;
        if (refusal && c.refusal && !c.refusal->isEmpty()) {
            EXPECT_EQ(refusal->text, *c.refusal) << c.name;
        }
        EXPECT_EQ(std::holds_alternative<print::VoucherSelection>(outcome), c.selects) << c.name;
    }

    // What a selection carries: only the chosen range.
    const auto serials = std::get<print::VoucherSelection>(batchSelection(req(29, BatchRange::Serials, "3", "7")));
    EXPECT_EQ(serials.tranType, 29);
    EXPECT_EQ(serials.serialFrom, 3);
    EXPECT_EQ(serials.serialTo, 7);
    EXPECT_FALSE(serials.dateFrom.has_value());
    // The same serial texts are passed again, but with a date range they must not reach the
    // selection.
    const auto dates = std::get<print::VoucherSelection>(batchSelection(req(38, BatchRange::Dates, "3", "7")));
    EXPECT_EQ(dates.dateFrom, QDate(2026, 7, 1));
    EXPECT_EQ(dates.dateTo, QDate(2026, 7, 31));
    EXPECT_FALSE(dates.serialFrom.has_value());
}

// Adds to PrintTest a clock the test can set, since the dialog's date presets depend on today, and
// a shorthand for storing balanced vouchers.
class PrintVouchersTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        setToday(QDate(2026, 9, 15));
    }
    void TearDown() override
    {
        // Removes the fixed clock so that it does not outlast the test.
        ui::setPlatformHooks({});
        PrintTest::TearDown();
    }
    static void setToday(const QDate &d)
    {
        ui::PlatformHooks hooks;
        // d is captured by value because the hook is called long after setToday() has returned.
        hooks.now = [d] { return QDateTime(d, QTime(10, 0)); };
        ui::setPlatformHooks(hooks);
    }
    // Writes the same amount as a debit on rent and a credit on cash, so the voucher balances:
    // 30000 cents is 300.00 on each side. Only the rent line has a narration, which the LineDesc
    // checks rely on.
    qint64 voucher(int type, qint64 serial, const QString &date, qint64 cents, bool cancel = false, int fyid = 1)
    {
        StoredHeader h;
        h.type = type;
        h.docNo = serial;
        h.date = date;
        h.cancel = cancel;
        h.fyid = fyid;
        h.desc = QString("Voucher %1").arg(serial);
        h.wordsAmt = "words only.";
        return store(h, {{60001001, "Rent", "line narration", cents, {}}, {10001001, "Cash in Hand", "", {}, cents}});
    }
    // The serials of the vouchers printed, one per page, with each page's title.
    static QStringList printed(const report::Layout &l, const QString &title)
    {
        QStringList serials;
        for (const report::Page &page : l.pages) {
            if (const report::PlacedItem *docNo = page.find("DocNo")) {
                serials << docNo->text;
                EXPECT_EQ(itemNamed(page, "VLabel").text, title);
            }
        }
        return serials;
    }
};

// 15 September 2026 lies inside the logged-in year, 1 July 2026 to 30 June 2027, so both date
// boxes start at today.
TEST_F(PrintVouchersTest, OpensWithNoTypeAllRecordsAndTheDatesPresetByToday)
{
    PrintVouchers dialog(session());
    EXPECT_EQ(dialog.windowTitle(), "Print Vouchers");
    EXPECT_EQ(dialog.Label2->text(), "Print Vouchers");
    EXPECT_FALSE(dialog.SelectedVoucherType.has_value());
    QStringList captions;
    for (const BatchType &t : batchTypes()) {
        captions << dialog.TypeOpt.value(t.tranType)->text();
        EXPECT_FALSE(dialog.TypeOpt.value(t.tranType)->isChecked());
    }
    EXPECT_EQ(captions, QStringList({"Bank Payment Vouchers", "Cash Payment Vouchers", "Sale Vouchers",
                                     "Sale Return Vouchers", "Bank Receipt Vouchers", "Cash Receipt Vouchers",
                                     "General Journal Vouchers"}));
    EXPECT_TRUE(dialog.Selection[0]->isChecked());
    EXPECT_EQ(dialog.Selection[1]->text(), "Date From");
    EXPECT_EQ(dialog.Selection[2]->text(), "Serial From");
    EXPECT_EQ(dialog.PreviewBttn->text(), "Print ");
    EXPECT_EQ(dialog.DateFrom->date(), QDate(2026, 9, 15));
    EXPECT_EQ(dialog.DateTo->date(), QDate(2026, 9, 15));
    EXPECT_FALSE(dialog.SerialFrom->isEnabled());
    EXPECT_FALSE(dialog.DateFrom->isEnabled());
    EXPECT_EQ(dialog.SerialFrom->maxLength(), 8);

    // click() emits clicked() as a user's press does, whereas setChecked() would not.
    dialog.Selection[2]->click();
    EXPECT_TRUE(dialog.SerialFrom->isEnabled());
    EXPECT_TRUE(dialog.SerialTo->isEnabled());
    EXPECT_FALSE(dialog.DateTo->isEnabled());
    dialog.Selection[1]->click();
    EXPECT_TRUE(dialog.DateFrom->isEnabled());
    EXPECT_FALSE(dialog.SerialFrom->isEnabled());

    // A day outside the logged-in year presets the year's first and last days.
    setToday(QDate(2028, 1, 10));
    // A second dialog is opened after the clock has moved, as the presets are looked at on
    // opening.
    PrintVouchers later(session());
    EXPECT_EQ(later.DateFrom->date(), QDate(2026, 7, 1));
    EXPECT_EQ(later.DateTo->date(), QDate(2027, 6, 30));
}

// The vouchers are stored out of order, 3, 1, 2, and must print as 1, 2, 3. Number 4 has a date
// inside the same year and differs only in its FYID, so it is the FYID that keeps it out; number 5
// is left out by its type.
TEST_F(PrintVouchersTest, PrintsTheChosenTypesVouchersOfTheYearEachOnItsOwnPage)
{
    voucher(TranTypeCashPayment, 3, "2026-07-20", 30000);
    voucher(TranTypeCashPayment, 1, "2026-07-02", 10000);
    voucher(TranTypeCashPayment, 2, "2026-07-10", 20000, /*cancel=*/true);
    voucher(TranTypeCashPayment, 4, "2026-07-25", 40000, false, 2); // another year
    voucher(TranTypeGeneralJournal, 5, "2026-07-25", 50000);

    PrintVouchers dialog(session());
    dialog.PreviewBttn->click(); // no type chosen: nothing
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(boxes.count(), 0);

    dialog.TypeOpt.value(TranTypeCashPayment)->click();
    EXPECT_EQ(dialog.SelectedVoucherType, TranTypeCashPayment);
    dialog.PreviewBttn->click();
    report::Layout l = onlyPreview();
    EXPECT_EQ(printed(l, "CASH PAYMENT VOUCHER"), QStringList({"1", "2", "3"}));
    // Checked apart from the serials because printed() passes over pages without a DocNo and would
    // not notice an extra one.
    EXPECT_EQ(l.pages.size(), 3u);
    // The second page is serial 2, the cancelled voucher: it is printed and marked, not left out.
    EXPECT_EQ(itemNamed(l.pages[1], "CStatus").text, "CANCELLED");
    EXPECT_EQ(session().DocType, TranTypeCashPayment);

    dialog.Selection[1]->click();
    dialog.DateFrom->setDate(QDate(2026, 7, 5));
    // The last day counts: voucher 3 of 20 July is in, voucher 1 of 2 July is before the range.
    dialog.DateTo->setDate(QDate(2026, 7, 20));
    dialog.PreviewBttn->click();
    EXPECT_EQ(printed(onlyPreview(), "CASH PAYMENT VOUCHER"), QStringList({"2", "3"}));

    // A range from a later day to an earlier one selects nothing; it is not refused.
    dialog.DateFrom->setDate(QDate(2026, 7, 20));
    dialog.DateTo->setDate(QDate(2026, 7, 5));
    dialog.PreviewBttn->click();
    // onlyPreview() still requires one preview here, so an empty selection does open a print-out,
    // unlike the click with no type chosen.
    EXPECT_EQ(printed(onlyPreview(), "CASH PAYMENT VOUCHER"), QStringList());
    EXPECT_EQ(boxes.count(), 0);

    dialog.Selection[2]->click();
    dialog.SerialFrom->setText("3");
    dialog.SerialTo->setText("3");
    dialog.PreviewBttn->click();
    EXPECT_EQ(printed(onlyPreview(), "CASH PAYMENT VOUCHER"), QStringList({"3"}));

    dialog.TypeOpt.value(TranTypeGeneralJournal)->click();
    // The serial range stays chosen when the type changes. 1 to 9 also covers the cash payments 1
    // to 4, yet only the journal may print.
    dialog.SerialFrom->setText("1");
    dialog.SerialTo->setText("9");
    dialog.PreviewBttn->click();
    l = onlyPreview();
    EXPECT_EQ(printed(l, "GENERAL JOURNAL VOUCHER"), QStringList({"5"}));
    EXPECT_NE(l.pages[0].find("LineDesc"), nullptr);
}

// Voucher 5 exists and its type is chosen, so the lack of a preview comes from the refusal and not
// from missing data.
TEST_F(PrintVouchersTest, InvalidSerialRangesAreRefusedAndNothingPrints)
{
    voucher(TranTypeCashPayment, 5, "2026-07-20", 100);
    PrintVouchers dialog(session());
    dialog.show();
    dialog.TypeOpt.value(TranTypeCashPayment)->click();
    dialog.Selection[2]->click();
    for (const auto &[from, to] : std::vector<std::pair<QString, QString>>{{"5", ""}, {"5", "3"}, {"", ""}}) {
        // Cleared on each pass so that a count of 1 means one box for this pair alone.
        boxes.clear();
        dialog.SerialFrom->setText(from);
        dialog.SerialTo->setText(to);
        dialog.PreviewBttn->click();
        EXPECT_EQ(boxes.count(), 1) << from.toStdString() << "-" << to.toStdString();
        EXPECT_EQ(boxes.lastTitle(), "Invalid Document No.");
        if (to.isEmpty()) {
            EXPECT_EQ(boxes.lastText(), kNotNumeric);
        }
        EXPECT_TRUE(previews.empty());
    }

    // The boxes do not matter once another range is chosen.
    dialog.Selection[0]->click();
    // Both serial boxes are still empty from the last pair tried, which would be refused under the
    // serial range.
    dialog.PreviewBttn->click();
    EXPECT_EQ(printed(onlyPreview(), "CASH PAYMENT VOUCHER"), QStringList({"5"}));
}

// The invoice and the return share serial 1, so the chosen type alone decides which of them
// prints.
TEST_F(PrintVouchersTest, SaleVouchersPrintOnTheVoucherWithoutNarration)
{
    voucher(TranTypeSaleInvoice, 1, "2026-07-20", 100000);
    voucher(TranTypeSaleReturn, 1, "2026-07-21", 5000);
    PrintVouchers dialog(session());
    dialog.TypeOpt.value(TranTypeSaleInvoice)->click();
    dialog.PreviewBttn->click();
    report::Layout l = onlyPreview();
    EXPECT_EQ(printed(l, "SALE VOUCHER"), QStringList({"1"}));
    // The stored rent line does have a narration, so its absence here is down to the layout; the
    // journal voucher above places LineDesc for the same kind of line.
    EXPECT_EQ(l.pages[0].find("LineDesc"), nullptr);
    EXPECT_EQ(session().DocType, TranTypeSaleInvoice);

    dialog.TypeOpt.value(TranTypeSaleReturn)->click();
    dialog.PreviewBttn->click();
    EXPECT_EQ(printed(onlyPreview(), "SALE RETURN VOUCHER"), QStringList({"1"}));
}

} // namespace
